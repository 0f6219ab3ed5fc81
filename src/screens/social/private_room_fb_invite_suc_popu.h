#pragma once

#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"

namespace screens {

/// Greets a player who came from a private-room invitation shared by Messenger, and takes them into that room.
class PrivateRoomFbInviteSucPopu : public hall::Popup<hall::PrivateRoomFbInviteSucArgs> {
public:
    using Popup::Popup;

private:
    void initView(const hall::PrivateRoomFbInviteSucArgs& args) override;
    void enter();

    hall::PrivateRoomFbInviteSucArgs m_args;
};

} // namespace screens
