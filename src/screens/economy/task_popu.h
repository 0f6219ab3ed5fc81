#pragma once

#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"
#include "screens/kit/task_list.h"

#include <optional>

namespace screens {

/// The task list on a popup of its own, with the daily sign-in as one of its rows.
class TaskPopu : public hall::Popup<hall::TaskArgs> {
public:
    using Popup::Popup;

private:
    void initView(const hall::TaskArgs& args) override;
    void onShowEnd() override;
    void dtor() override;

    std::optional<TaskList> m_list;
};

} // namespace screens
