#pragma once

#include "core/events.h"
#include "hall/shell/game_window.h"
#include "legacy/hall/mahjong/game_type.h"

#include <optional>
#include <string>
#include <string_view>

namespace legacy {

/// The voice that speaks a mahjong room's calls: Mandarin, or a dialect whose pack is downloaded first.
enum class SoundType { Common = 0, GDMJ = 1, SHMJ = 2 };

/// The chosen voices, kept with the device's settings: the one in use, and the last choice at each dialect's table.
class VoiceSetting {
public:
    static SoundType getSoundType();
    static void setSoundType(SoundType type);
    static SoundType getGdmjSoundType();
    static void setGdmjSoundType(SoundType type);
    static SoundType getShmjSoundType();
    static void setShmjSoundType(SoundType type);
    static void load();
    static void save();
};

/// A dialect's row of the voice table.
struct RoomSound {
    std::string_view str; ///< the label of the dialect choice
    SoundType soundType;
    void (*setMethod)(SoundType);
};

/// The dialect of a room's game type; none for a table that speaks only Mandarin.
std::optional<RoomSound> roomSoundOf(int gameType);

/// A dialect pack's state, as the web configuration keeps it.
enum class PackState { Absent = 0, Usable = 1, Downloading = 2 };
PackState packState(SoundType type);
void setPackState(SoundType type, PackState state);

/// Downloads a dialect's pack and unpacks it into the update folder; the pack is usable once unpacked, and absent
/// again when either step fails.
void downloadVoicePack(SoundType type);

/// The address of a dialect's pack, with the time as its version so that no cache keeps an old one.
std::string voicePackUrl(SoundType type);

/// A mahjong room's sound: the two volumes, and the voice of the calls.
class RoomSetting : public hall::Popup<> {
public:
    using Popup::Popup;

protected:
    void onHidenEnd(bool isOtherDismiss) override;

private:
    void initView() override;
    void initSlider(std::string_view view, bool music);
    void chooseDialect();
    void chooseMandarin();
    void showChoice(bool dialect);

    std::optional<RoomSound> m_sound;
};

struct UserRuleArgs {
    std::string title;
    std::string url;
};

/// The frame of the native terms page: a title, a back button and a swinging ornament. While it is open the hall
/// counts a second page as shown.
class UserRulePopu : public hall::Popup<UserRuleArgs> {
public:
    explicit UserRulePopu(std::string_view layout);

    bool dismiss(const hall::Dismissal& how = {}) override;

private:
    void initView(const UserRuleArgs& args) override;
    void onNativeCallBack(const core::Event::Call& call);
    void stopLoading();

    core::Weak<core::DrawingBase> m_loading;
};

inline constexpr hall::Tag<> kRoomSetting{914};
inline constexpr hall::Tag<UserRuleArgs> kUserRulePopu{915};

/// Gives the two popups their tags for as long as the window manager lives.
void linkRoomSound();

} // namespace legacy
