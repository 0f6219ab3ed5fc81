#pragma once

#include "games/dummy/room/models.h"

namespace dummy {

/// The table's number and ante, the hints left on the hint button and the dot on the task button, each following its
/// model for as long as the table lives.
void followTableHeader(Table& table);

/// The task button opens the tasks as the table shows them; the hidden feedback button opens the feedback popup.
void wireTableButtons(Table& table);

/// The arrow on the pile turns once the way the hand goes round, whenever the direction is told.
void followDirection(Table& table);

} // namespace dummy
