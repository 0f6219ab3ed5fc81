/*
 * Judges a web answer by its envelope, and narrows the dispatched WebAnswer events to one command
 * or to its good answers.
 */
#include "hall/net/web_answer.h"

#include "core/event_dispatcher.h"
#include "wire/envelope.h"

#include <utility>

namespace hall {

bool WebAnswer::ok() const {
    // A success code alone is not enough: an answer whose data is falsy never reaches an
    // onGoodAnswer() handler.
    return isSuccess && envelope["code"] == wire::kWebSuccess && data().truthy();
}

std::optional<int> WebAnswer::code() const {
    const base::Json& code = envelope["code"];
    // A code that is missing or not a number gives nullopt.
    return code.isNumber() ? code.toInt() : std::nullopt;
}

core::Object& onAnswer(core::Object& owner, WebCommand command, std::function<void(const WebAnswer&)> handler) {
    return core::listen<WebAnswer>(owner, [command, handler = std::move(handler)](const WebAnswer& answer) {
        if (answer.command == command)
            handler(answer);
    });
}

core::Object& onGoodAnswer(core::Object& owner, WebCommand command, std::function<void(const base::Json&)> handler) {
    return onAnswer(owner, command, [handler = std::move(handler)](const WebAnswer& answer) {
        if (answer.ok())
            handler(answer.data());
    });
}

} // namespace hall
