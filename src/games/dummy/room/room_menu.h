#pragma once

#include "core/object.h"
#include "games/dummy/room/models.h"
#include "table/more_menu.h"

namespace table {
class PrivateRoom;
class Stay;
} // namespace table

namespace dummy {

/// The menu behind the more button: leaving, the rules and, in a private room, the renewal.
class RoomMenu : public core::Object {
public:
    RoomMenu(Table& table, table::PrivateRoom& privateRoom, table::Stay& stay);

    /// The user has asked to leave the table: a login that comes back meanwhile must not seat the user again.
    bool leaving() const { return m_leaving; }

private:
    void open();
    void close();
    void askToLeave();
    void leave();

    Table& m_table;
    table::PrivateRoom& m_private;
    table::Stay& m_stay;
    table::MoreMenu m_menu;
    bool m_leaving = false;
};

} // namespace dummy
