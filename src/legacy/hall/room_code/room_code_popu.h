#pragma once

#include "core/callback.h"
#include "hall/shell/game_window.h"

namespace legacy {

struct RoomCodeArgs {
    core::Callback<void(int code)> confirm{}; ///< given a code of six digits
};

/// A small panel on which the player types a private room's code and confirms it.
class PrivateRoomInputCodePopu : public hall::Popup<RoomCodeArgs> {
public:
    static constexpr std::size_t kCodeLength = 6;

    using Popup::Popup;

private:
    void initView(const RoomCodeArgs& args) override;
    void confirm();

    core::Callback<void(int code)> m_confirm;
};

inline constexpr hall::Tag<RoomCodeArgs> kPrivateRoomInputCodePopu{918};

/// Gives the panel its tag for as long as the window manager lives.
void linkRoomCode();

} // namespace legacy
