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
class Table;
class Talk;

/// What every table screen has around its game: the game's packets heard while the screen lives, its music while it
/// shows, the back key's question, and the stay, the talk, the seats and the loading shade that the game makes.
class RoomScreen : public hall::BaseController {
public:
    void resume(const core::Bundle& bundle) override;

    /// The same question in every room; a room without its stay yet has none to ask.
    void onBack() override;

    /// The portraits are still flying after the user sat down: the seats may yet turn.
    virtual bool seatsMoving() const;

protected:
    /// The game is recorded as played; `music`, when there is one, plays while the screen shows and stops when it
    /// closes.
    RoomScreen(std::string_view layout, hall::BaseState& state, int gameId, std::string_view music = {});

    /// The game's packet readers, heard until the screen closes.
    void hear(hall::SocketProcesser& readers);

    void dtor() override;

    /// The way in that every ordinary table takes, heard from now on: the table's id and the table it names, a failed
    /// follow and being followed, the server's retirement, and the logout back to the lobby. `table` lives as long as
    /// the screen, and the stay is made.
    void hearTheWayIn(Table& table);

    /// Asks for a table of the room, or none for one who follows a friend.
    virtual void getTableId();

    /// At the table that the table id names: logs in or follows there.
    virtual void onPlaced();

    /// The server's retirement, once the hall has told it: back to the lobby from an ordinary table. A room that
    /// stays at its table through it overrides this.
    virtual void onServerRetire();

    /// The friend could not be followed: the loading shade goes, and the ordinary table is offered. A room that keeps
    /// its seats unseen under the shade shows them here.
    virtual void onFollowRefused();

    Stay* m_stay = nullptr;
    Talk* m_talk = nullptr;
    SeatViews* m_seats = nullptr;
    effects::ToastShade* m_loading = nullptr; ///< until the first snapshot paints the table

private:
    std::string_view m_music;
    Table* m_way = nullptr; ///< the table that the way in leads to
    core::Weak<hall::SocketProcesser> m_processer;
};

} // namespace table
