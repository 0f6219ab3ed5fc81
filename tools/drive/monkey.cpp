#include "drive/monkey.h"

#include "app/hall.h"
#include "base/json.h"
#include "common/constants.h"
#include "common/toolkit.h"
#include "core/event_dispatcher.h"
#include "core/hit_test.h"
#include "engine/images.h"
#include "engine/text_editor.h"
#include "games/dummy/protocol/commands.h"
#include "games/dummy/room/popups.h"
#include "games/hilo/room/dealer_controller.h"
#include "games/hilo/room/popups.h"
#include "hall/data/user_data.h"
#include "hall/shell/base_controller.h"
#include "hall/shell/game_window.h"
#include "hall/shell/messages.h"
#include "hall/shell/window_config.h"
#include "hall/shell/window_manager.h"
#include "sandbox/dummy/dummy_game.h"
#include "sandbox/server.h"
#include "sandbox/table/private_rooms.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace drive {

namespace {

using hall::StateChange;
using hall::windowManager;

constexpr const char* kStateNames[] = {"none", "Load", "Lobby", "GameLobby", "GameRoom"};
constexpr int kStates = 4;
constexpr long kReportEvery = 10'000;
constexpr long kExploredAfter = 30;
constexpr long kBoredAfter = 150;
constexpr base::UnixTime kDay = 24 * 60 * 60;
// Among friends: someone accepts the invitation, a hand is sat out with the phone put down, the menu leaves.
constexpr double kFriendArrives = 0.03;
constexpr double kSitsOutAHand = 0.15;
constexpr double kLeavesByTheMenu = 0.05;
constexpr Millis kLongestDealWait = 15s;
constexpr Millis kLongestHand = 15min;

// What a child types, and what a tester would: nothing, digits of every length, Thai with its marks, emoji, format
// directives, quotes and markup, and more than any field holds.
const std::string kTexts[] = {
    "",          " ",           "0",
    "-1",        "123456",      "99999999999999999999",
    "สวัสดีครับ",   "กิ๊ก ก๊าก ก๋า",   "😀🎉",
    "%s%n{}{0}", "' OR 1=1 --", "<b>ตัวหนา</b>",
    "\\n\\t\"",  "a\nb",        std::string(300, 'x'),
    "ABCD-1234",
};

constexpr const char* kWorldSwitches[] = {"new-player on", "sign-in on", "urgent-notices on", "special-activity on"};

// What the world does on its own: a cut connection, chips and cash points changed as an activity would change them,
// a bot at the table, a private room that runs out of time.
const char* const kWorldEvents[] = {
    "drop",         "drop 5",       "chips 0",  "chips 1000",    "chips 2500000", "cash-points 100000",
    "activity 1",   "activity 3",   "bot join", "bot chat สวัสดี", "bot face 3",    "bot prop 1",
    "bot gift 1 1", "room-time 20", "invite 1",
};

const char* const kPrivateRoomEvents[] = {"bot join", "bot join", "room-time 20", "room-time 0"};

std::string demangled(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? name.get() : type.name();
}

std::string screenKey(int state) {
    return fmt::format("screen {}", kStateNames[state]);
}

std::string popupKey(int tag) {
    const hall::WindowConfig* config = hall::hallWindowConfig(hall::AnyTag{tag});
    return config ? fmt::format("popup {} {}", tag, config->layout) : fmt::format("popup {}", tag);
}

// Rows and cards are one control each however many there are: "friend_3" and "friend_12" are "friend_#", and the
// card "hand_Qs" is "hand_card", or every new hand would look like a screen full of buttons never tapped.
std::string kindOf(std::string path) {
    std::string kind;
    for (std::size_t at = 0; at < path.size(); ++at) {
        const bool card = path[at] == '_' && at + 2 < path.size() && (at + 3 == path.size() || path[at + 3] == '/') &&
                          std::string_view("23456789TJQKA").find(path[at + 1]) != std::string_view::npos &&
                          std::string_view("cdhs").find(path[at + 2]) != std::string_view::npos;
        if (card) {
            kind += "_card";
            at += 2;
        } else if (path[at] >= '0' && path[at] <= '9') {
            if (kind.empty() || kind.back() != '#')
                kind += '#';
        } else {
            kind += path[at];
        }
    }
    return kind;
}

} // namespace

Monkey::Monkey(HallDriver& driver, std::uint64_t seed, int chaosPercent)
    : m_driver(driver), m_random(seed ^ 0x6d6f6e6b6579ULL) {
    m_driver.passQuietFrames();
    // A new account's rewards, the daily sign-in and the urgent notices, as a fresh player meets them.
    for (const char* line : kWorldSwitches)
        m_driver.sandboxServer().console.run(line);
    if (chaosPercent > 0) {
        m_driver.sandboxServer().faults.beChaotic({.share = chaosPercent / 100.0}, m_random.fork());
        // A portrait or an icon whose download failed stays empty until it is asked for again.
        for (const std::string_view folder : {common::kHeadImageFolder, common::kIconImageFolder})
            m_driver.allowMissingIn(std::string(folder));
    }
}

void Monkey::walk(long steps) {
    for (long step = 0; step < steps; ++step, ++m_steps) {
        act();
        m_driver.wait(Millis(m_random.between(16, 200)));
        startAgainIfLeft();
        notice();
        if (m_stillSteps >= kStuckAfter)
            proveLeavable();
        if ((m_steps + 1) % kReportEvery == 0) {
            const auto missing = neverReached();
            std::string names;
            for (const std::string& name : missing)
                names += (names.empty() ? "" : ", ") + name;
            fmt::print("monkey: {} steps, {} of {} reached; never {}\n", m_steps + 1, reached().size(),
                       reached().size() + missing.size(), names);
            std::fflush(stdout);
        }
    }
}

void Monkey::act() {
    const int roll = m_random.between(1, 100);
    // Where every control has been tapped, staying long finds nothing new; and a table, whose hands never end, would
    // keep the walk for good.
    const bool explored = m_stillSteps > kExploredAfter && !hasUntapped(placeKey(m_place));
    const bool atTable = m_place.state == static_cast<int>(hall::States::GameRoom);
    const bool inPrivateRoom = atTable && privateRoomCode();
    if (inPrivateRoom && playAmongFriends())
        return;
    // A private room is stayed in longer: its bill and its renewal come only after hands and time.
    const long boredAfter = inPrivateRoom ? 3 * kBoredAfter : kBoredAfter;
    const double bored =
        atTable ? std::clamp(static_cast<double>(m_screenSteps - boredAfter) / boredAfter, 0.0, 0.4) : 0.0;
    // Going back because the screen is worn out and going back at random are two rolls that end alike.
    if ((explored && m_random.chance(0.3)) || m_random.chance(bored)) { // NOLINT(bugprone-branch-clone): see above
        m_driver.back();
    } else if (m_driver.engine().editor().isOpen()) {
        if (roll <= 75)
            typeSomething();
        else if (roll <= 90)
            m_driver.back();
        else
            m_driver.tapAt(anyPoint());
    } else if (roll <= 58) {
        tapSomething();
    } else if (roll <= 64) {
        m_driver.tapAt(anyPoint());
    } else if (roll <= 72) {
        dragSomewhere();
    } else if (roll <= 80) {
        m_driver.back();
    } else if (roll <= 82) {
        napWhilePaused();
    } else if (roll <= 98) {
        wander(3s);
    } else {
        troubleTheServer();
    }
}

void Monkey::tapSomething() {
    std::vector<Control> candidates;
    auto& known = m_controlsAt[placeKey(m_place)];
    for (core::DrawingBase* control : controls()) {
        candidates.push_back({control, keyOf(*control)});
        known.insert(candidates.back().key);
    }
    for (int tries = 0; tries < 6 && !candidates.empty(); ++tries) {
        const Control control = pickControl(candidates);
        ++m_taps[control.key];
        if (const auto point = reachablePoint(*control.drawing)) {
            m_lastTap = control.key;
            return m_driver.tapAt(*point);
        }
    }
    m_driver.tapAt(anyPoint());
}

// Half the drags start on a control, so that cards are pulled out of the hand and lists are flung.
void Monkey::dragSomewhere() {
    core::Vec2 from = anyPoint();
    std::vector<core::DrawingBase*> candidates = controls();
    if (!candidates.empty() && m_random.chance(0.5)) {
        if (const auto point = reachablePoint(*m_random.pick(candidates)))
            from = *point;
    }
    m_driver.drag(from, anyPoint(), Millis(m_random.between(50, 600)));
}

void Monkey::typeSomething() {
    std::string text = m_random.pick(kTexts);
    if (m_random.chance(0.4)) {
        text.clear();
        for (int digit = m_random.between(1, 12); digit > 0; --digit)
            text += static_cast<char>('0' + m_random.between(0, 9));
    }
    m_driver.type(text);
}

// Mostly a glance at another app; sometimes long enough for the server to give up on the connection.
void Monkey::napWhilePaused() {
    m_driver.pause();
    m_driver.wait(Millis(m_random.chance(0.9) ? m_random.between(50, 5000) : m_random.between(5000, 60'000)));
    m_driver.resume();
}

void Monkey::troubleTheServer() {
    const int events = static_cast<int>(std::size(kWorldEvents));
    const int pick = m_random.between(0, events + 1);
    // A new start leaves any screen, so it comes only soon after one was reached: leaving one where the walk has
    // stayed is the player's to prove.
    if (pick >= events && m_stillSteps > kExploredAfter)
        return;
    if (pick == events)
        return comeBackTomorrow();
    if (pick > events)
        return followMessengerInvite();
    // A private room's life is short and full of its own events: company arrives and its time runs out.
    const bool inPrivateRoom = privateRoomCode().has_value();
    happen(inPrivateRoom && m_random.chance(0.5) ? m_random.pick(kPrivateRoomEvents) : kWorldEvents[pick]);
}

void Monkey::happen(const std::string& event) {
    try {
        m_driver.server(event);
    } catch (const Failure&) {
        throw;
    } catch (const std::exception&) {
        // Nobody is logged in, connected or at a table yet, or every bot is busy.
    }
}

// The player closes the app and opens it the next day, when the sign-in and the day's rewards are offered anew.
void Monkey::comeBackTomorrow() {
    base::Clock& clock = m_driver.engine().clock();
    clock.setNow(clock.now() + kDay);
    startAgain();
}

// A friend's invitation to a private room, tapped in Messenger, opens the app on it: the room that the player is in,
// if any, or a code that may have gone.
void Monkey::followMessengerInvite() {
    const base::Json metadata{{"gameId", dummy::kGameId},
                              {"nick", "น้ำฝน"},
                              {"showTid", privateRoomCode().value_or(m_random.between(100'000, 999'999))}};
    startAgain(base::Json{{"startWay", "fbmessenger"}, {"metadata", metadata.dump()}}.dump());
}

// The back key leaves a private room at once, without its bill, and long before a hand there could end by chance: as a
// player would, the walk has a friend come in, now and then lets a hand play out, and after one leaves through the
// menu. Only a hand played to its end puts the player on the room's bill.
bool Monkey::playAmongFriends() {
    auto* rooms = m_driver.sandboxServer().findModule<sandbox::PrivateRooms>();
    const sandbox::Table* table = rooms ? rooms->tableOf(privateRoomCode().value_or(0)) : nullptr;
    if (!table)
        return false;
    const int me = hall::MyUserData().getId();
    const bool company = std::ranges::any_of(table->seated(), [me](int uid) { return uid != me; });
    if (!company && m_random.chance(kFriendArrives)) {
        happen("bot join");
        return true;
    }
    if (m_place.popup != 0 || table->seatOf(me) == 0)
        return false;
    if (company && m_random.chance(kSitsOutAHand)) {
        sitOutTheHand();
        return true;
    }
    if (m_playedIn == privateRoomCode() && !handInPlay() && m_random.chance(kLeavesByTheMenu)) {
        leaveByTheMenu();
        return true;
    }
    return false;
}

// The back key leaves a table at once; the menu's leave entry is the way that settles a private room's bill.
void Monkey::leaveByTheMenu() {
    tapIfShown("btn_more");
    m_driver.wait(500ms);
    tapIfShown("img_moreBg/btn_back");
}

void Monkey::tapIfShown(std::string_view path) {
    for (const core::DrawingBase* control : findShown(path))
        if (const auto point = reachablePoint(*control))
            return m_driver.tapAt(*point);
}

// The player says ready, if still asked to, and puts the phone down until the hand is over: the server plays each turn
// that runs out.
void Monkey::sitOutTheHand() {
    if (!handInPlay())
        tapIfShown("btn_ready");
    const Place from = place();
    const auto waitWhile = [&](const std::function<bool()>& holds, Millis most) {
        for (Millis waited = 0ms; waited < most && holds() && place() == from; waited += 1s)
            m_driver.wait(1s);
    };
    waitWhile([this] { return !handInPlay(); }, kLongestDealWait);
    waitWhile([this] { return handInPlay(); }, kLongestHand);
    if (!handInPlay())
        m_playedIn = privateRoomCode();
}

bool Monkey::handInPlay() {
    const auto* game = m_driver.sandboxServer().findModule<sandbox::dummy::DummyGame>();
    const sandbox::dummy::Round* round = game ? game->roundOf(hall::MyUserData().getId()) : nullptr;
    return round && !round->over();
}

std::optional<int> Monkey::privateRoomCode() {
    auto* rooms = m_driver.sandboxServer().findModule<sandbox::PrivateRooms>();
    return rooms ? rooms->codeOf(hall::MyUserData().getId()) : std::nullopt;
}

void Monkey::wander(Millis most) {
    const double roll = m_random.real();
    const Millis longest = roll < 0.7 ? 200ms : roll < 0.95 ? 1500ms : most;
    m_driver.wait(Millis(m_random.between64(0, longest.count())));
}

std::vector<core::DrawingBase*> Monkey::controls() const {
    std::vector<core::DrawingBase*> found;
    forEachShown([&found](core::DrawingBase& drawing) {
        if (drawing.touchHandlers() && !core::visibleRect(drawing).empty())
            found.push_back(&drawing);
    });
    return found;
}

// A control that was tapped less often on this screen is likelier, one never tapped likelier still, and so is one
// that led to a screen with controls never tapped: the walk spreads over every button, and goes back to where there
// is something new.
Monkey::Control Monkey::pickControl(std::vector<Control>& candidates) {
    std::vector<double> weights;
    double total = 0;
    for (const auto& [control, key] : candidates) {
        const auto found = m_taps.find(key);
        const int taps = found == m_taps.end() ? 0 : found->second;
        double weight = taps == 0 ? 8.0 : 1.0 / ((1.0 + taps) * (1.0 + taps));
        if (const auto led = m_leadsTo.find(key); taps > 0 && led != m_leadsTo.end() && hasUntapped(led->second))
            weight = 4.0;
        weights.push_back(weight);
        total += weight;
    }
    double left = m_random.real(0, total);
    std::size_t chosen = 0;
    while (chosen + 1 < candidates.size() && left >= weights[chosen])
        left -= weights[chosen++];
    Control control = std::move(candidates[chosen]);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
    return control;
}

std::string Monkey::keyOf(const core::DrawingBase& control) const {
    return fmt::format("{}:{}", placeKey(m_place), kindOf(pathOf(control)));
}

std::string Monkey::placeKey(const Place& place) {
    return fmt::format("{}+{}", place.state, place.popup);
}

bool Monkey::hasUntapped(const std::string& place) const {
    const auto controls = m_controlsAt.find(place);
    return controls != m_controlsAt.end() && std::ranges::any_of(controls->second, [this](const std::string& key) {
               const auto found = m_taps.find(key);
               return found == m_taps.end() || found->second == 0;
           });
}

core::Vec2 Monkey::anyPoint() {
    const engine::PixelSize screen = m_driver.engine().screen();
    const float scale = engine::layoutScaleOf(screen);
    return {static_cast<float>(m_random.real(0, screen.width / scale)),
            static_cast<float>(m_random.real(0, screen.height / scale))};
}

Monkey::Place Monkey::place() const {
    Place here;
    if (const auto state = StateChange::currentState())
        here.state = static_cast<int>(*state);
    if (const auto popups = windowManager().getVisibleTb(); !popups.empty())
        here.popup = popups.back()->tag().number;
    return here;
}

void Monkey::notice() {
    const Place now = place();
    ++m_stepsOn[screenKey(now.state)];
    m_screenSteps = now.state == m_place.state ? m_screenSteps + 1 : 0;
    if (const auto* controller = StateChange::currentController(); controller && now.state > 0)
        m_shown[screenKey(now.state)].insert(classNameOf(typeid(*controller)));
    for (const hall::GameWindow* popup : windowManager().getVisibleTb())
        m_shown[popupKey(popup->tag().number)].insert(classNameOf(typeid(*popup)));
    if (now == m_place) {
        ++m_stillSteps;
        return;
    }
    if (!m_lastTap.empty())
        m_leadsTo[m_lastTap] = placeKey(now);
    m_lastTap.clear();
    // A game links its popups when its room opens; a popup whose tag is new says that something linked it later.
    if (now.state != m_place.state || (now.popup != 0 && !m_linkedTags.contains(now.popup)))
        learnLinkedTags();
    m_place = now;
    m_stillSteps = 0;
}

void Monkey::learnLinkedTags() {
    // A room may register rows that nothing in it opens; they are not for a player to reach.
    const auto neverOpened = [](int tag) {
        return std::ranges::any_of(dummy::WindowTag::kNeverOpened,
                                   [tag](hall::AnyTag unopened) { return unopened.number == tag; });
    };
    // The nine-seat Hi-Lo room links the banker table's popups as well.
    const bool atABankerTable = dynamic_cast<const ::hilo::DealerController*>(StateChange::currentController());
    const auto bankerOnly = [atABankerTable](int tag) {
        return !atABankerTable && std::ranges::any_of(::hilo::WindowTag::kBankerTableOnly,
                                                      [tag](hall::AnyTag only) { return only.number == tag; });
    };
    for (const hall::AnyTag tag : windowManager().linkedTags())
        if (!neverOpened(tag.number) && !bankerOnly(tag.number))
            m_linkedTags.insert(tag.number);
}

const std::string& Monkey::classNameOf(const std::type_info& type) {
    auto [place, added] = m_classNames.try_emplace(std::type_index(type));
    if (added)
        place->second = demangled(type);
    return place->second;
}

void Monkey::proveLeavable() {
    const Place from = m_place;
    if (m_driver.engine().editor().isOpen())
        typeSomething();
    if (leavesBy([this] { m_driver.back(); }, from))
        return;
    std::vector<std::string> paths;
    for (const core::DrawingBase* control : controls())
        paths.push_back(pathOf(*control));
    for (const std::string& path : paths) {
        if (leavesBy([&] { tapIfShown(path); }, from))
            return;
    }
    throw Failure(fmt::format("{} steps on {} with {} and neither the back key nor any of its {} controls leaves it",
                              m_stillSteps, screenKey(from.state), from.popup ? popupKey(from.popup) : "no popup",
                              paths.size()));
}

bool Monkey::leavesBy(const std::function<void()>& action, const Place& from) {
    action();
    m_driver.wait(1500ms);
    startAgainIfLeft();
    notice();
    return !(m_place == from);
}

// The player left the app; the phone starts it again.
void Monkey::startAgainIfLeft() {
    if (m_driver.engine().quitting())
        startAgain();
}

void Monkey::startAgain(std::string startWay) {
    m_driver.hall().phone().setStartWay(std::move(startWay));
    m_driver.engine().stayOpen();
    core::dispatch(hall::message::Restart{});
    m_driver.step();
}

void Monkey::checkChips() {
    // Without the trouble every picture must arrive, and none that the walk left in the cache may be broken.
    m_driver.sandboxServer().faults.clear();
    m_driver.disallowMissingIn();
    m_driver.engine().images().forgetMissing();
    startAgain();
    m_driver.logIn();
    m_driver.wait(2500ms);
    notice();
    const base::Chips wallet = m_driver.sandboxServer().wallet.balance(hall::MyUserData().getId());
    const std::string shown = m_driver.textOf("view_imgMoney");
    if (shown != ToolKit::formatMoney(wallet))
        throw Failure(
            fmt::format("after the next login the lobby shows {} chips, and the sandbox holds {}", shown, wallet));
}

std::map<std::string, std::string> Monkey::reached() const {
    std::map<std::string, std::string> found;
    for (const auto& [name, classes] : m_shown) {
        std::string list;
        for (const std::string& each : classes)
            list += (list.empty() ? "" : ", ") + each;
        found[name] = list;
    }
    return found;
}

std::vector<std::string> Monkey::neverReached() const {
    std::vector<std::string> missing;
    for (int state = 1; state <= kStates; ++state)
        if (!m_shown.contains(screenKey(state)))
            missing.push_back(screenKey(state));
    for (const int tag : m_linkedTags)
        if (!m_shown.contains(popupKey(tag)))
            missing.push_back(popupKey(tag));
    return missing;
}

std::string Monkey::report() const {
    const auto found = reached();
    const auto missing = neverReached();
    std::string text = fmt::format("monkey: {} steps, {} of {} screens and popups reached\n", m_steps, found.size(),
                                   found.size() + missing.size());
    for (const auto& [name, classes] : found)
        text += fmt::format("reached {}: {}\n", name, classes);
    for (const std::string& name : missing)
        text += fmt::format("never reached {}\n", name);
    for (const auto& [name, steps] : m_stepsOn)
        text += fmt::format("steps on {}: {}\n", name, steps);
    return text;
}

} // namespace drive
