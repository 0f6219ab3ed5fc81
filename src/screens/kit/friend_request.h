#pragma once

#include <string>

namespace screens {

/// What a friend request and a chips gift say of their sender: Base64 of {"id", "name"}.
std::string friendRequestContent();

} // namespace screens
