#pragma once

#include "core/callback.h"
#include "hall/shell/game_window.h"

#include <string>

namespace legacy {

struct PayComfirmArgs {
    std::string text;
    core::Callback<void()> leftFunc{};  ///< the confirm button's
    core::Callback<void()> closeFunc{}; ///< the close button's
};

/// Asks whether to pay. Confirm or close runs its function once an opening, however often the finger comes down
/// while the popup grows or shrinks, and then closes it.
class PayComfirmPopu : public hall::Popup<PayComfirmArgs> {
public:
    using Popup::Popup;

private:
    void initView(const PayComfirmArgs& args) override;
    void runOnceThenClose(const core::Callback<void()>& action);

    core::Callback<void()> m_leftFunc;
    core::Callback<void()> m_closeFunc;
    bool m_done = false;
};

inline constexpr hall::Tag<PayComfirmArgs> kPayComfirmPopu{908};

void linkPayComfirm();

} // namespace legacy
