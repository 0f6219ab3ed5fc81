/*
 * Runs the sound popup of a mahjong room and the frame around the native terms page, and fetches
 * the dialect voice packs. RoomSetting loads the stored voices, looks up the dialect of the room's
 * game type and applies the stored choice through the same methods as a tap. A dialect is taken
 * only when its pack state is Usable; an absent pack starts downloading instead. PhpManager keeps
 * that state, so it outlasts the popup and the download's callbacks can still update it. Volumes
 * and voices are saved once the popup is hidden.
 */
#include "legacy/hall/room_sound/room_setting.h"

#include "base/clock.h"
#include "base/json.h"
#include "common/sound_players.h"
#include "core/dict.h"
#include "core/event_dispatcher.h"
#include "core/runtime.h"
#include "core/system.h"
#include "effects/alarm_tip.h"
#include "effects/toast_shade.h"
#include "engine/engine.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_setting.h"
#include "hall/data/room_state.h"
#include "hall/net/php_manager.h"
#include "hall/settings.h"
#include "hall/shell/window_manager.h"
#include "hall/update/update.h"
#include "legacy/hall/mahjong/ornament.h"
#include "ui/button.h"
#include "ui/slider.h"
#include "ui/text.h"

#include <fmt/format.h>

namespace legacy {

namespace {

// load, save and every getter and setter build their own Dict from this name, so the name alone
// ties a value written by one to a read by another.
constexpr const char* kVoiceStore = "RoomVoice";
constexpr const char* kFolder = "popu/room/roomSetting/";
constexpr core::Color kChosenLabel{255, 239, 155};
constexpr core::Color kOtherLabel{100, 45, 15};
constexpr const char* kMandarin = "普通话";
constexpr int kDoneStatus = 1;
constexpr int kWorkingStatus = 2;

/// The dialects' packs: their download tags, files and notices.
struct Pack {
    SoundType type;
    const char* tag;
    const char* file;
    const char* starting;
    const char* running;
};

constexpr Pack kPacks[] = {
    {SoundType::GDMJ, "广东声音", "gdmj.zip", "开始下载广东声音", "广东声音正在下载中，请稍后"},
    {SoundType::SHMJ, "上海声音", "shmj.zip", "开始下载上海声音", "上海声音正在下载中，请稍后"},
};

// Gives a pointer into the static table, valid for the whole run, or nullptr for a type without a
// pack, such as Common.
const Pack* packOf(SoundType type) {
    for (const Pack& pack : kPacks) {
        if (pack.type == type)
            return &pack;
    }
    return nullptr;
}

// A key that was never written reads as Common, so Mandarin is the choice until a dialect is
// taken.
SoundType readType(const char* key) {
    const core::Dict store(kVoiceStore);
    return static_cast<SoundType>(store.getInt(key, static_cast<int>(SoundType::Common)));
}

void writeType(const char* key, SoundType type) {
    core::Dict(kVoiceStore).setInt(key, static_cast<int>(type));
}

std::string folderFile(std::string_view name) {
    return std::string(kFolder).append(name);
}

} // namespace

SoundType VoiceSetting::getSoundType() {
    return readType("soundType");
}

void VoiceSetting::setSoundType(SoundType type) {
    writeType("soundType", type);
}

SoundType VoiceSetting::getGdmjSoundType() {
    return readType("gdmjSoundType");
}

void VoiceSetting::setGdmjSoundType(SoundType type) {
    writeType("gdmjSoundType", type);
}

SoundType VoiceSetting::getShmjSoundType() {
    return readType("shmjSoundType");
}

void VoiceSetting::setShmjSoundType(SoundType type) {
    writeType("shmjSoundType", type);
}

void VoiceSetting::load() {
    core::Dict(kVoiceStore).load();
}

void VoiceSetting::save() {
    core::Dict(kVoiceStore).save();
}

// The switch has no default: a number outside the enumerators ends in nullopt just as GBMJ and
// HBMJ do. Each row pairs the dialect with its own setter, so RoomSetting can record a choice
// without asking which dialect it holds.
std::optional<RoomSound> roomSoundOf(int gameType) {
    switch (static_cast<MahjongGame>(gameType)) {
    case MahjongGame::GDMJ:
        return RoomSound{"广东话", SoundType::GDMJ, &VoiceSetting::setGdmjSoundType};
    case MahjongGame::SHMJ:
        return RoomSound{"上海话", SoundType::SHMJ, &VoiceSetting::setShmjSoundType};
    case MahjongGame::GBMJ:
    case MahjongGame::HBMJ:
        break;
    }
    return std::nullopt;
}

// Every type but GDMJ reads the Shanghai state, so pass only a type that has a pack, as
// chooseDialect does.
PackState packState(SoundType type) {
    const hall::PhpManager& php = hall::phpManager();
    return static_cast<PackState>(type == SoundType::GDMJ ? php.getGdmjCanUse() : php.getShmjCanUse());
}

void setPackState(SoundType type, PackState state) {
    if (type == SoundType::GDMJ)
        core::service<hall::PhpManager>().setGdmjCanUse(static_cast<int>(state));
    else if (type == SoundType::SHMJ)
        core::service<hall::PhpManager>().setShmjCanUse(static_cast<int>(state));
}

std::string voicePackUrl(SoundType type) {
    const Pack* pack = packOf(type);
    // With a host H and a clock value of 500, GDMJ gives H/gdmj.zip?v=500; a type without a pack
    // gives an empty string.
    const auto seconds = core::runtime().engine().clock().now();
    return pack ? fmt::format("{}/{}?v={}", hall::settings().voicePackHost, pack->file, seconds) : std::string();
}

void downloadVoicePack(SoundType type) {
    const Pack* pack = packOf(type);
    if (!pack)
        return;
    // Set before the request goes out, so that a second tap meets Downloading and gets the notice
    // instead of starting the download again.
    setPackState(type, PackState::Downloading);
    const std::string file = pack->file;
    // The hall's window manager outlives any popup: a pack that arrives after the popup closed is still unpacked.
    hall::MyUpdate().download("audio", voicePackUrl(type), file,
                              {hall::windowManager(), [type, file](const base::Json& answer) {
                                   const int status = answer["status"].asInt(0);
                                   // A working status is only progress: the pack stays Downloading
                                   // and a later answer decides.
                                   if (status == kWorkingStatus)
                                       return;
                                   if (status != kDoneStatus) {
                                       setPackState(type, PackState::Absent);
                                       return;
                                   }
                                   // The state stays Downloading while the file is unpacked; only
                                   // this second answer can make the pack Usable.
                                   hall::MyUnzip().unzip("update", file, "",
                                                         {hall::windowManager(), [type](const base::Json& unpacked) {
                                                              setPackState(type,
                                                                           unpacked["status"].asInt(0) == kDoneStatus
                                                                               ? PackState::Usable
                                                                               : PackState::Absent);
                                                          }});
                               }});
}

void RoomSetting::initView() {
    closeOnClick("close_btn");
    VoiceSetting::load();
    initSlider("effect_view", false);
    initSlider("music_view", true);
    for (const char* name : {"left_btn", "right_btn"})
        find<ui::Button>(name).enableAnim(false);
    // Must precede the choice at the end: chooseDialect and chooseMandarin both read m_sound.
    m_sound = roomSoundOf(hall::G_RoomCfg().getGameType());
    find<ui::Text>("left_text").setText(m_sound ? std::string(m_sound->str) : std::string());
    find<ui::Text>("right_text").setText(kMandarin);
    onClick("left_btn", [this] { chooseDialect(); });
    onClick("right_btn", [this] { chooseMandarin(); });
    // The voice in use decides, not the table's own last choice. If SHMJ was stored and this room
    // is GDMJ, chooseDialect runs with this room's dialect and, if its pack is Usable, stores GDMJ
    // in its place.
    if (VoiceSetting::getSoundType() == SoundType::Common)
        chooseMandarin();
    else
        chooseDialect();
}

void RoomSetting::initSlider(std::string_view view, bool music) {
    auto& box = find(view);
    auto& slider = box.find<ui::Slider>("slider");
    slider.setImages({core::ImageSource(folderFile("process_bg.png")), core::ImageSource(folderFile("process_bar.png")),
                      core::ImageSource(folderFile("slider.png"))});
    // Changes the stored setting and the player together, so the saved level and the one being
    // played agree. It captures only the flag, by value, because the handlers that copy it outlive
    // this call.
    const auto apply = [music](double volume) {
        if (music) {
            hall::gameSetting().setMusicVolume(volume);
            common::kMusicPlayer().setVolume(static_cast<float>(volume));
        } else {
            hall::gameSetting().setSoundVolume(volume);
            common::kEffectPlayer().setVolume(static_cast<float>(volume));
        }
    };
    // Done before the change handler is attached, so that showing the stored volume cannot run
    // apply.
    slider.setProgress(music ? hall::gameSetting().getMusicVolume() : hall::gameSetting().getSoundVolume());
    slider.setOnChange({slider, apply});
    auto& least = box.find<ui::Button>("min");
    // apply is called outright, so the new volume does not depend on whether setProgress reports a
    // change.
    least.setOnClick({least, [&slider, apply] {
                          apply(0.0);
                          slider.setProgress(0);
                      }});
    auto& most = box.find<ui::Button>("max");
    most.setOnClick({most, [&slider, apply] {
                         apply(1.0);
                         slider.setProgress(1);
                     }});
}

// Until the pack is Usable this returns before showChoice and the setters, so the buttons and the
// stored voice stay as they were. The end of a download makes no choice: the dialect has to be
// chosen again.
void RoomSetting::chooseDialect() {
    if (!m_sound)
        return;
    if (const Pack* pack = packOf(m_sound->soundType)) {
        switch (packState(pack->type)) {
        case PackState::Absent:
            effects::AlarmTip::play(pack->starting);
            downloadVoicePack(pack->type);
            return;
        case PackState::Downloading:
            effects::AlarmTip::play(pack->running);
            return;
        case PackState::Usable:
            break;
        }
    }
    showChoice(true);
    VoiceSetting::setSoundType(m_sound->soundType);
    m_sound->setMethod(m_sound->soundType);
}

void RoomSetting::chooseMandarin() {
    showChoice(false);
    VoiceSetting::setSoundType(SoundType::Common);
    if (m_sound)
        m_sound->setMethod(SoundType::Common);
}

void RoomSetting::showChoice(bool dialect) {
    const core::ImageSource chosen(folderFile("select_btn.png"));
    const core::ImageSource blank("ui/blank.png");
    find<ui::Button>("left_btn").setFile(dialect ? chosen : blank);
    find<ui::Button>("right_btn").setFile(dialect ? blank : chosen);
    find<ui::Text>("left_text").setTextColor(dialect ? kChosenLabel : kOtherLabel);
    find<ui::Text>("right_text").setTextColor(dialect ? kOtherLabel : kChosenLabel);
}

void RoomSetting::onHidenEnd(bool isOtherDismiss) {
    Popup::onHidenEnd(isOtherDismiss);
    hall::gameSetting().save();
    VoiceSetting::save();
}

UserRulePopu::UserRulePopu(std::string_view layout) : Popup(layout) {
    hall::gameSetting().setIsSecondScene(true);
    core::listen<core::Event::Call>(*this, [this](const core::Event::Call& call) { onNativeCallBack(call); });
}

void UserRulePopu::initView(const UserRuleArgs& args) {
    auto& back = find<ui::Button>("btn_back");
    back.enableAnim(false);
    back.setOnClick({*this, [this] { dismiss({.direct = true}); }});
    find<ui::Text>("text_title").setText(args.title);
    hall::nativeEvent().openRule(args.url);
    // The page may take a moment: a spinner waits for it over the frame.
    auto& loading = add<effects::ToastShade>();
    loading.play();
    // Held weakly because stopLoading may destroy the spinner on ruleFinish and be called again by
    // dismiss; the second call then finds nothing.
    m_loading = loading;

    swingOrnament(find("img_decorate_r2"), find("img_decorate_r"));
}

// On Android this only asks the native page to close and returns true with the popup still up; the
// popup goes when ruleClose arrives. Elsewhere it closes through the base in the same call.
bool UserRulePopu::dismiss(const hall::Dismissal& how) {
    hall::gameSetting().setIsSecondScene(false);
    hall::nativeEvent().closeRule();
    stopLoading();
    // On Android the page closes first, and says so.
    if (core::runtime().engine().platform() == engine::Platform::Android)
        return true;
    return Popup::dismiss(how);
}

// ruleClose calls the base dismiss directly: through the override, Android would ask the page to
// close again and return without closing the popup. keyBack takes the override, as the back button
// does, because the page has yet to be closed.
void UserRulePopu::onNativeCallBack(const core::Event::Call& call) {
    if (call.key == "ruleFinish")
        stopLoading();
    else if (call.key == "ruleClose")
        Popup::dismiss({.direct = true});
    else if (call.key == "keyBack")
        dismiss({.direct = true});
}

void UserRulePopu::stopLoading() {
    if (auto* loading = m_loading.get())
        loading->destroy();
}

void linkRoomSound() {
    using hall::windowManager;
    windowManager().addWindow<RoomSetting>(windowManager(), kRoomSetting,
                                           {.layout = "roomSettingLayout", .zOrder = 220});
    windowManager().addWindow<UserRulePopu>(windowManager(), kUserRulePopu,
                                            {.layout = "userRulePopuLayout", .zOrder = 220});
}

} // namespace legacy
