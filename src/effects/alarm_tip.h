#pragma once

#include "core/callback.h"

#include <string_view>

namespace core {
class DrawingBase;
}

/// The bar at the top of the screen that tells the player something short. It belongs to no screen.
namespace effects::AlarmTip {

enum class Choice { First = 1, Second = 2 };

/// A row of a blocking item keeps touches from what lies under the bar.
enum class ItemKind { Blocking = 1, Plain = 2 };

/// Shows a finished text at once, in place of whatever is on show. An empty text does nothing.
void play(std::string_view msg);

/// As play(), with up to two picture buttons beside a text that fits. `onChoice` usually ends with stop().
void play2Btn(std::string_view msg, std::string_view btnFile1, std::string_view btnFile2,
              const core::Callback<void(Choice)>& onChoice);

/// Queues a prepared row of coloured texts. Rows wait for each other and for the notices of play().
void add_textnode(core::Owned<core::DrawingBase> node, ItemKind kind = ItemKind::Plain);

/// Takes away what is on show; the rows that wait go on.
void stop();

/// stop(), only while this very text is on show: a notice that has lost its reason goes, another stays.
void stopShowing(std::string_view msg);

/// Destroys the bar, with the rows that wait. The next notice builds it again.
void release();

} // namespace effects::AlarmTip
