/*
 * Loads and saves the device's settings, and edits the small lists that some of them hold as text.
 * One table of keys and fields serves both directions: load() walks it with a Reader, save() with
 * a Writer. The session key takes another path, through the protected store. Loading also starts
 * the daily counters afresh when the day has changed. The recent games and the shared emblems are
 * split, changed and joined again on each edit, so their separators are part of the stored format.
 */
#include "hall/data/game_setting.h"

#include "base/strings.h"
#include "core/dict.h"
#include "core/engine_io.h"
#include "hall/data/now.h"

#include <algorithm>
#include <chrono>

namespace hall {

namespace {

using core::Dict;
using core::Property;

constexpr const char* kStore = "gameSetting";
constexpr const char* kSessionKey = "sesskey";

/// The fields of the plain store, each under its own name.
template <class Settings, class Visitor>
void forEachStored(Settings& settings, Visitor visit) {
    // A stored field needs just one line here to be both read and written. The text is the key on
    // the device: changing it would orphan the values already stored under the old one.
    visit("updateTime", settings.updateTime);
    visit("soundVolume", settings.soundVolume);
    visit("musicVolume", settings.musicVolume);
    visit("loginType", settings.loginType);
    visit("millionaireGuest", settings.millionaireGuest);
    visit("multimillionaireGuest", settings.multimillionaireGuest);
    visit("millionaireFb", settings.millionaireFb);
    visit("multimillionaireFb", settings.multimillionaireFb);
    visit("level", settings.level);
    visit("dateFb", settings.dateFb);
    visit("shareTimesFb", settings.shareTimesFb);
    visit("inviteIdFb", settings.inviteIdFb);
    visit("callbackIdFb", settings.callbackIdFb);
    visit("dateGuest", settings.dateGuest);
    visit("shareTimesGuest", settings.shareTimesGuest);
    visit("inviteIdGuest", settings.inviteIdGuest);
    visit("callbackIdGuest", settings.callbackIdGuest);
    visit("totalNewsNumFb", settings.totalNewsNumFb);
    visit("totalNoticeNumFb", settings.totalNoticeNumFb);
    visit("totalNewsNumGuest", settings.totalNewsNumGuest);
    visit("totalNoticeNumGuest", settings.totalNoticeNumGuest);
    visit("gcmToken", settings.gcmToken);
    visit("registerGame", settings.registerGame);
    visit("recentPlayGame", settings.recentPlayGame);
    visit("shareHonourEmblem", settings.shareHonourEmblem);
    visit("privateBillCount", settings.privateBillCount);
}

// For volumes and texts the plain overloads win over the template, which is left with the integers
// and the enum.
struct Reader {
    const Dict& store;

    /// An absent number is 0, whatever the field's default.
    template <class Number>
    void operator()(const char* key, Property<Number>& field) const {
        field = Number(store.getInt(key));
    }

    void operator()(const char* key, Property<double>& volume) const {
        // Unlike the other numbers, an absent volume gets a default of its own; as 0 it would
        // leave a new device silent.
        volume = store.getDouble(key, GameSetting::kDefaultVolume);
    }

    void operator()(const char* key, Property<std::string>& field) const { field = store.getString(key); }
};

struct Writer {
    Dict& store;

    template <class Number>
    void operator()(const char* key, const Property<Number>& field) const {
        // The cast lets the enum `loginType` be stored like a plain integer; Reader casts it back.
        store.setInt(key, int(field.get()));
    }

    void operator()(const char* key, const Property<double>& volume) const { store.setDouble(key, volume.get()); }
    void operator()(const char* key, const Property<std::string>& field) const { store.setString(key, field.get()); }
};

engine::Secrets& secrets() {
    return core::engineIo().secrets;
}

/// Earlier versions kept the key in the plain store.
void takeOverSessionKey(Dict& store) {
    const std::string plain = store.getString(kSessionKey);
    // The plain copy is blanked only after the protected store has accepted the key. If that
    // fails, the copy stays and the next load() tries again.
    if (plain.empty() || !secrets().set(kSessionKey, plain))
        return;
    store.setString(kSessionKey, "");
    store.save();
}

int utcDayOfMonth() {
    using namespace std::chrono;
    // Cuts the seconds down to whole days since 1970 and takes the day from the calendar date, 1
    // to 31. For example, 90000 seconds fall on 2 January 1970 and give 2.
    return int(unsigned(year_month_day(floor<days>(sys_seconds(seconds(unixNow())))).day()));
}

/// Every run of digits.
std::vector<std::string> numbersIn(std::string_view text) {
    // Works on a copy, in which every other character becomes a space. Neighbouring separators
    // leave empty pieces, which are erased afterwards: "12##7" gives "12" and "7".
    std::string spaced(text);
    std::replace_if(
        spaced.begin(), spaced.end(), [](char c) { return c < '0' || c > '9'; }, ' ');
    std::vector<std::string> numbers = base::split(spaced, " ");
    std::erase(numbers, "");
    return numbers;
}

/// The first few games, each once.
std::vector<int> recentOf(std::string_view text) {
    // Keeps the order of the text, so whatever stands first counts as newest.
    // "1009#1008#1009#1007" gives 1009, 1008, 1007; once kRecentGames are held, further ones are
    // ignored.
    std::vector<int> games;
    for (const std::string& number : numbersIn(text)) {
        const int game = base::Json(number).asInt();
        if (games.size() < GameSetting::kRecentGames && std::find(games.begin(), games.end(), game) == games.end())
            games.push_back(game);
    }
    return games;
}

std::vector<std::string> emblemFields(std::string_view entry) {
    return base::split(base::trim(entry), "_");
}

// Takes the entries by mutable reference because the setter writes through the iterator. Only
// entries with at least two fields match, so callers may read field 1 of a match without checking.
auto findEmblemEntry(std::vector<std::string>& entries, int userId) {
    return std::find_if(entries.begin(), entries.end(), [&](const std::string& entry) {
        const auto fields = emblemFields(entry);
        return fields.size() >= 2 && fields[0] == std::to_string(userId);
    });
}

} // namespace

void GameSetting::load() {
    Dict store(kStore);
    store.load();
    forEachStored(*this, Reader{store});

    const int today = utcDayOfMonth();
    // A new day clears the count and both id lists together with the date. This changes only the
    // fields in memory; the store follows at the next save().
    if (getDateFb() != today)
        setDateFb(today).setShareTimesFb(0).setInviteIdFb("").setCallbackIdFb("");
    if (getDateGuest() != today)
        setDateGuest(today).setShareTimesGuest(0).setInviteIdGuest("").setCallbackIdGuest("");

    // Has to come before the read below, or a key still lying in the plain store would be missed
    // in this run.
    takeOverSessionKey(store);
    setSesskey(secrets().get(kSessionKey));
}

void GameSetting::save() const {
    Dict store(kStore);
    forEachStored(*this, Writer{store});
    secrets().set(kSessionKey, getSesskey());
    store.save();
}

// Puts the id in front and lets recentOf drop its older copy and any surplus. Adding 1007 to
// "1009#1008#1007" stores "1007#1009#1008". The "#" keeps the new id from running into the next
// one.
void GameSetting::addGameRecord(int gameId) {
    std::vector<std::string> games;
    for (const int game : recentOf(std::to_string(gameId) + "#" + getRecentPlayGame()))
        games.push_back(std::to_string(game));
    setRecentPlayGame(base::join(games, "#")).save();
}

std::vector<int> GameSetting::playRecord() const {
    return recentOf(getRecentPlayGame());
}

std::optional<std::string> GameSetting::getCurrentUIDShareHonourEmblemInfo(int userId) const {
    auto entries = base::split(getShareHonourEmblem(), "|");
    const auto entry = findEmblemEntry(entries, userId);
    return entry == entries.end() ? std::nullopt : std::optional(emblemFields(*entry)[1]);
}

// Rewrites the user's entry in place or appends a new one; the other users' entries stay. With
// "42_20240115|77_20240102", user 77 and "20240301" the result is "42_20240115|77_20240301".
// Unlike addGameRecord, this doesn't save, so the caller has to.
void GameSetting::setCurrentUIDShareHonourEmblemInfo(int userId, std::string_view date) {
    auto entries = base::split(getShareHonourEmblem(), "|");
    const auto found = findEmblemEntry(entries, userId);
    std::string& entry = found == entries.end() ? entries.emplace_back() : *found;
    entry = std::to_string(userId).append("_").append(date);
    setShareHonourEmblem(base::join(entries, "|"));
}

} // namespace hall
