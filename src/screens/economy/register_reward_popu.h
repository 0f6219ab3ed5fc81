#pragma once

#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"

namespace screens {

/// A new player's first three days, today's marked, and one button that takes today's reward. The common answer
/// handler credits it and closes the popup, whatever the answer.
class RegisterRewardPopu : public hall::Popup<hall::RegisterRewardArgs> {
public:
    using Popup::Popup;

    /// Every way of closing comes here: a new account's beginner guide starts once the popup has gone.
    bool dismiss(const hall::Dismissal& how = {}) override;

    /// Days 1 to 3; any other marks none.
    void selectReward(int day);

private:
    void initView(const hall::RegisterRewardArgs& args) override;
};

} // namespace screens
