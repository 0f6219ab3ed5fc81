#pragma once

#include "base/geometry.h"

#include <cstddef>
#include <functional>
#include <string>

namespace ui {
class EditText;
}

namespace legacy {

/// The grey of the account forms' hints.
inline constexpr base::Color kHintColor{0x96, 0x96, 0x96};

/// Every edit cuts the box to its first `bytes` bytes, at the last whole character, so that no half of a Thai or
/// Chinese character is ever shown or sent.
void limitBytes(ui::EditText& box, std::size_t bytes, std::function<void()> afterEdit = {});

/// What the player typed: empty while the box shows its hint.
std::string typedText(const ui::EditText& box);

} // namespace legacy
