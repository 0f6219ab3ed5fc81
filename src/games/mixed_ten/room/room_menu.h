#pragma once

#include "games/mixed_ten/room/models.h"
#include "table/more_menu.h"

namespace table {
class PrivateRoom;
class Stay;
} // namespace table

namespace mixed_ten {

/// The menu behind the more button: leaving, the rules, and in a private room the renewal of its time.
class RoomMenu : public core::Object {
public:
    RoomMenu(Table& table, table::PrivateRoom& privateRoom, table::Stay& stay);

    void open();
    /// Folds the menu, then runs `then`.
    void close(std::function<void()> then = {});

private:
    void askToLeave();

    Table& m_table;
    table::PrivateRoom& m_private;
    table::Stay& m_stay;
    table::MoreMenu m_menu;
};

} // namespace mixed_ten
