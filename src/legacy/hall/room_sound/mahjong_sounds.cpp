/*
 * Names the calls of a mahjong table, plays them in the chosen voice, and gathers the full paths
 * of effect files. A sound name joins the speaker to a claim, a tile code or a phrase index.
 * voiceTableOf() and the naming functions must spell these names alike, since a name that the
 * table lacks plays nothing and reports nothing. The table is built afresh for each call played,
 * so a change of voice takes effect with the next one.
 */
#include "legacy/hall/room_sound/mahjong_sounds.h"

#include "base/log.h"
#include "base/random.h"
#include "common/sound_players.h"
#include "core/runtime.h"
#include "core/system.h"
#include "engine/engine.h"
#include "legacy/hall/mahjong/claims.h"
#include "strings/phrases.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace legacy {

namespace {

using namespace mahjong;

// These are the endings that operateSoundName() gives out; a claim named there but absent here
// would stay silent.
constexpr const char* kClaims[] = {"Chi", "Peng", "GangAG", "Gang", "Hu", "ZiMo", "BuHua"};

const char* speaker(int sex) {
    return sex == 0 ? "Man" : "Woman";
}

const char* folderOf(SoundType type) {
    switch (type) {
    case SoundType::GDMJ:
        return "gdmj";
    case SoundType::SHMJ:
        return "shmj";
    case SoundType::Common:
        break;
    }
    return "common";
}

// A suited tile is its suit's base plus a rank from 1 to 9, so 0x10 + 1 is 0x11. With 27 suited
// codes, four from 0x31 and three from 0x41, there are 34 in all.
std::vector<int> tileCodes() {
    std::vector<int> codes;
    for (const int suit : {0x00, 0x10, 0x20}) {
        for (int rank = 1; rank <= 9; ++rank)
            codes.push_back(suit + rank);
    }
    for (int code = 0x31; code <= 0x34; ++code)
        codes.push_back(code);
    for (int code = 0x41; code <= 0x43; ++code)
        codes.push_back(code);
    return codes;
}

void playFrom(const std::string& name) {
    const VoiceTable table = voiceTableOf(VoiceSetting::getSoundType());
    const auto found = table.find(name);
    // An empty list must stop here, as the upper bound of the random pick would otherwise be -1.
    if (found == table.end() || found->second.empty())
        return;
    const std::vector<std::string>& files = found->second;
    const int pick = core::runtime().engine().random().between(0, static_cast<int>(files.size()) - 1);
    common::kEffectPlayer().play(files[static_cast<std::size_t>(pick)]);
}

/// Adds the ogg file's full path once.
void collect(const std::string& name, std::set<std::string>& seen, std::vector<std::string>& paths) {
    const std::string file = "ogg/" + name + ".ogg";
    // The set only filters out repeats; the vector keeps the order in which names first appear.
    if (!seen.insert(file).second)
        return;
    paths.push_back(core::System::getAudioFullPath(file));
}

bool usable(SoundType type) {
    // The common voice counts as usable without asking for a pack's state.
    return type == SoundType::Common || packState(type) == PackState::Usable;
}

} // namespace

VoiceTable voiceTableOf(SoundType type) {
    VoiceTable table;
    const std::string folder = std::string("mahjong/") + folderOf(type) + "/";
    for (const char* who : {"Man", "Woman"}) {
        // Key and file share an ending: for GDMJ, "ManPeng" leads to "mahjong/gdmj/ManPeng".
        for (const char* claim : kClaims)
            table[std::string(who) + claim] = {folder + who + claim};
    }
    // A dialect's table ends with its claims, so tile and phrase names find nothing in it.
    if (type != SoundType::Common)
        return table;
    for (const char* who : {"Man", "Woman"}) {
        // The code is written in decimal on both sides: 0x11 gives the key "ManCard17" and a file
        // name with the same ending.
        for (const int code : tileCodes())
            table[fmt::format("{}Card{}", who, code)] = {fmt::format("{}{}Card{}", folder, who, code)};
    }
    // The quick phrases are said by the hall's own voices, a man's and a woman's alike.
    const std::size_t phrases = SysChatArray.texts().size();
    // Keys count from 0 and files from 1: the first phrase is "ManChat0" and plays
    // "chat_common_1". chatSoundName() relies on the same numbering from 0.
    for (std::size_t k = 0; k < phrases; ++k) {
        const std::string file = fmt::format("chat_common_{}", k + 1);
        table[fmt::format("ManChat{}", k)] = {file};
        table[fmt::format("WomanChat{}", k)] = {file};
    }
    return table;
}

std::string outCardSoundName(int card, int sex) {
    return fmt::format("{}Card{}", speaker(sex), card);
}

std::optional<std::string> operateSoundName(int opValue, int sex) {
    const char* claim = nullptr;
    // The value is matched whole, not bit by bit, so a combination of operations that equals no
    // single case gets no name.
    switch (static_cast<Operation>(opValue)) {
    case kOpeLeftChi:
    case kOpeMiddleChi:
    case kOpeRightChi:
        claim = "Chi";
        break;
    case kOpePeng:
        claim = "Peng";
        break;
    case kOpeAnGang:
        claim = "GangAG";
        break;
    case kOpePengGang:
    case kOpeBuGang:
        claim = "Gang";
        break;
    case kOpeHu:
    case kOpeHuaHu:
    case kOpePengGangHu:
        claim = "Hu";
        break;
    case kOpeZiMo:
        claim = "ZiMo";
        break;
    case kOpeBuHua:
        claim = "BuHua";
        break;
    default:
        return std::nullopt;
    }
    return std::string(speaker(sex)) + claim;
}

std::optional<std::string> chatSoundName(const std::string& chatInfo, int sex) {
    const std::vector<std::string> phrases = SysChatArray.texts();
    // The whole text must match. The position found becomes the number in the name, and a repeated
    // phrase takes its first position.
    const auto found = std::ranges::find(phrases, chatInfo);
    if (found == phrases.end())
        return std::nullopt;
    return fmt::format("{}Chat{}", speaker(sex), found - phrases.begin());
}

void playOutCardSound(int card, int sex) {
    playFrom(outCardSoundName(card, sex));
}

void playOperateSound(int opValue, int sex) {
    if (const auto name = operateSoundName(opValue, sex))
        playFrom(*name);
}

void playChatSound(const std::string& chatInfo, int sex) {
    const auto name = chatSoundName(chatInfo, sex);
    if (!name)
        return;
    const VoiceTable table = voiceTableOf(VoiceSetting::getSoundType());
    const auto found = table.find(*name);
    // Unlike playFrom(), this never picks among variants: a phrase with no file or with several
    // stays silent.
    if (found != table.end() && found->second.size() == 1)
        common::kEffectPlayer().play(found->second.front());
}

std::vector<std::string> getFullEffectPath(const std::vector<FullEffectEntry>& fileMap) {
    std::set<std::string> seen;
    std::vector<std::string> paths;
    for (const FullEffectEntry& entry : fileMap) {
        // A plain name is collected whatever the state of the voice packs.
        if (const auto* name = std::get_if<std::string>(&entry)) {
            collect(*name, seen, paths);
            continue;
        }
        for (const VoiceFiles& voices : std::get<std::vector<VoiceFiles>>(entry)) {
            for (const auto& [type, files] : voices) {
                // Leaves only the current table; the entry's next table is still walked. If a
                // table lists Common, GDMJ and SHMJ and the GDMJ pack is not usable, Common's
                // files are kept and SHMJ's are skipped even when its own pack is usable, so the
                // order of the voices matters.
                if (!usable(type))
                    break;
                for (const std::string& file : files)
                    collect(file, seen, paths);
            }
        }
    }
    return paths;
}

std::vector<std::string> getMutiEffectPath(const std::vector<MutiEffectEntry>& fileMap) {
    std::set<std::string> seen;
    std::vector<std::string> paths;
    for (const MutiEffectEntry& entry : fileMap) {
        if (const auto* name = std::get_if<std::string>(&entry)) {
            collect(*name, seen, paths);
            continue;
        }
        // These lists carry no voice, so no pack is checked and every file is collected.
        for (const SoundFiles& files : std::get<std::vector<SoundFiles>>(entry)) {
            for (const std::string& file : files)
                collect(file, seen, paths);
        }
    }
    base::log::info("legacy: {} effect paths", paths.size());
    return paths;
}

} // namespace legacy
