#pragma once

#include "common/string_id.h"
#include "core/callback.h"
#include "hall/data/login_records.h"

#include <optional>
#include <string>

// What the hall's services open popups with. Arguments that only screens fill in lie with those screens.
namespace hall {

struct ConfirmArgs {
    std::string title{};
    std::string content{};
    std::string confirm{};
    std::optional<std::string> cancel{}; ///< without one there is no cancel button

    // They run once the dialog has closed, and not after the back key.
    core::Callback<void()> confirmFunc{};
    core::Callback<void()> cancelFunc{};

    bool close = true; ///< shows the cross in the corner
    bool autoDisappear = false;
    core::Millis disappearTime{3000};
};

struct LevelReward {
    base::Chips chips = 0;
    int props = 0;
};

struct ShareArgs {
    common::StringId content{""}; ///< one of the share texts, which also chooses the picture
    common::FormatValues strParam{};
    LevelReward reward{}; ///< only for a new level
};

enum class ActCenterTab { Any = 0, Notices = 1, Tasks = 2, SignIn = 3, Activities = 4 };

struct ActCenterArgs {
    ActCenterTab tab = ActCenterTab::Any;
};

struct RegisterRewardArgs : RegisterReward {};

} // namespace hall
