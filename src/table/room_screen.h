#pragma once

#include "hall/shell/base_controller.h"

#include <string_view>

namespace hall {
class SocketProcesser;
}

namespace effects {
class ToastShade;
}

namespace table {

class SeatViews;
class Stay;
class Talk;

/// What every table screen has around its game: the game's packets heard while the screen lives, its music while it
/// shows, the back key's question, and the stay, the talk, the seats and the loading shade that the game makes.
class RoomScreen : public hall::BaseController {
public:
    void resume(const core::Bundle& bundle) override;

    /// The same question in every room; a room without its stay yet has none to ask.
    void onBack() override;

    /// The portraits are still flying after the user sat down: the seats may yet turn.
    bool seatsMoving() const;

protected:
    /// The game is recorded as played; `music`, when there is one, plays while the screen shows and stops when it
    /// closes.
    RoomScreen(std::string_view layout, hall::BaseState& state, int gameId, std::string_view music = {});

    /// The game's packet readers, heard until the screen closes.
    void hear(hall::SocketProcesser& readers);

    void dtor() override;

    Stay* m_stay = nullptr;
    Talk* m_talk = nullptr;
    SeatViews* m_seats = nullptr;
    effects::ToastShade* m_loading = nullptr; ///< until the first snapshot paints the table

private:
    std::string_view m_music;
    core::Weak<hall::SocketProcesser> m_processer;
};

} // namespace table
