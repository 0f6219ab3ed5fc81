#pragma once

#include "hall/net/web_answer.h"

#include <string>

// What the handlers of this folder share.
namespace hall::answers {

using base::Json;

inline constexpr int kCodeOk = 1;

/// True for a good answer. The reason of one that the server refused is shown to the player.
bool acceptOrTell(const WebAnswer& answer);

/// Takes the answer's `money` as the player's chips. An answer without a number there leaves them alone.
void takeMoney(const Json& data);

/// A dialog with nothing but a text and a button that closes it.
void showDialog(std::string content);

} // namespace hall::answers
