#pragma once

#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"

namespace screens {

/// The page that a share of this edition links to.
std::string shareLink();

/// Congratulates the player on a feat and offers to share it on Facebook. It closes by itself after a while and stays
/// through a change of screen, so that a feat at the table is still shown in the lobby.
class SharePopu : public hall::Popup<hall::ShareArgs> {
public:
    using Popup::Popup;

private:
    void initView(const hall::ShareArgs& args) override;
    void showReward(const hall::ShareArgs& args, const std::string& text);
    static float packRewardRow(core::DrawingBase& row, std::string_view picture, std::string_view amount);
    void onShare(const hall::ShareArgs& args);

    core::Timer m_autoClose;
};

} // namespace screens
