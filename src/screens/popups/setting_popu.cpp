/*
 * Shows the player's details and the version, and lets the player switch music and effects on or
 * off, log out or follow links out of the game. A tap on a switch changes the stored volume and
 * the matching player; the switch's picture follows the stored volume through a binding. The
 * settings are saved once, when the popup has finished hiding.
 */
#include "screens/popups/setting_popu.h"

#include "common/sound_players.h"
#include "common/toolkit_nodes.h"
#include "core/event_dispatcher.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/php_manager.h"
#include "hall/settings.h"
#include "hall/shell/messages.h"
#include "screens/economy/duijiang_popu.h"
#include "screens/kit/portrait.h"
#include "strings/common.h"
#include "strings/settings.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

#include <fmt/format.h>

namespace screens {

using namespace hall;

void SettingPopu::initView() {
    closeOnClick("btn_close");
    const auto& user = MyUserData();
    find<ui::Text>("text_uid").setText(fmt::format("ID:{}", user.getId()));
    // Fits the nick into the width the layout gives its node.
    ToolKit::formatTextLength(user.getNick(), find<ui::Text>("text_nick"), find("text_nick").getSize().width);
    find<ui::Text>("text_level").setText(fmt::format("Lv.{}", user.getLevel()));
    showPortrait(find("view_portrait"), user.getHeadName());

    const std::pair<const char*, common::StringId> captions[]{
        {"text_version", STR_VERSION}, {"text_shake", STR_SHAKE},       {"text_music", STR_MUSIC},
        {"text_sound", STR_SOUND},     {"text_fanspage", STR_FANSPAGE}, {"text_follow", STR_FOLLOW},
        {"text_score", STR_SCORE},     {"text_score_check", STR_CHECK}, {"text_about", STR_ABOUT},
        {"text_check", STR_CHECK},     {"text_more", STR_MORE_GAME},    {"text_moreCheck", STR_CHECK},
    };
    for (const auto& [name, caption] : captions)
        find<ui::Text>(name).setText(caption);
    find<ui::Text>("text_ver").setText(settings().versionName);
    // The portrait is a button in the layout but only a picture here, so it takes no taps.
    find<ui::Button>("btn_portrait").setEnable(false);

    onClick("btn_logout", [this] {
        dismiss({.direct = true});
        nativeEvent().logout();
        core::dispatch(message::Logout{});
    });
    auto& setting = gameSetting();
    bindSwitch("btn_music", setting.musicVolume);
    bindSwitch("btn_effect", setting.soundVolume);
    onClick("btn_music", [] {
        // The switch knows only off and full: a volume of 0.4 goes to 0, and the next tap brings
        // 1.0, not 0.4.
        const double volume = gameSetting().getMusicVolume() > 0 ? 0.0 : 1.0;
        gameSetting().setMusicVolume(volume);
        // The binding redraws the switch only; the player has to be told the new volume
        // separately.
        common::kMusicPlayer().setVolume(static_cast<float>(volume));
    });
    onClick("btn_effect", [] {
        const double volume = gameSetting().getSoundVolume() > 0 ? 0.0 : 1.0;
        gameSetting().setSoundVolume(volume);
        common::kEffectPlayer().setVolume(static_cast<float>(volume));
    });
    // Writes each volume back unchanged; it has to come after bindSwitch for the switches to hear
    // it.
    setting.setMusicVolume(setting.getMusicVolume());
    setting.setSoundVolume(setting.getSoundVolume());

    onClick("btn_follow", [this] {
        // The popup closes even when the game has no fan page; only the link depends on one.
        dismiss({.direct = true});
        if (const auto page = fanPageOf(phpManager().getGame()))
            nativeEvent().openLink(*page);
    });
    onClick("btn_score", [] { nativeEvent().score(); });
    onClick("btn_more", [this] {
        dismiss();
        nativeEvent().showAd(false);
    });
    onClick("btn_about", [] {});
}

void SettingPopu::bindSwitch(std::string_view name, const core::Property<double>& volume) {
    auto& button = find(name);
    UIEx::bind(button, volume, [&button](double now, double) {
        // Exactly one of the two pictures shows, and a volume of 0 counts as off.
        button.find("img_on").setVisible(now > 0);
        button.find("img_off").setVisible(now <= 0);
    });
}

void SettingPopu::onHidenEnd(bool isOtherDismiss) {
    Popup::onHidenEnd(isOtherDismiss);
    // Runs whatever isOtherDismiss says, so the switches are saved however the popup was hidden.
    gameSetting().save();
}

} // namespace screens
