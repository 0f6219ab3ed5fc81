#pragma once

#include "hall/data/tasks.h"

#include <memory>
#include <string>
#include <utility>

namespace core {
class DrawingBase;
}

namespace hall {
class GameWindow;
struct WebAnswer;
} // namespace hall

namespace screens {

/// The fill of a task's bar: from the shortest to the longest, by the first "done/total" in the text. A done count
/// above the total fills no further than the track.
float progressLength(std::string_view process);

/// What tells the two hosts of the task list apart.
struct TaskListOptions {
    std::string itemLayout;
    std::string shadeParent;  ///< of the list's loading shade
    bool signInEntry = false; ///< the sign-in as the first or the last row
    bool inRoom = false;      ///< the go buttons and the sign-in button are hidden
};

/// The task list in a host's `sc_task`: a row per task with its bar, reward and button, which goes where the task
/// is done or takes its reward. The list lives in the user model between openings.
class TaskList {
public:
    static constexpr float kProgressLenMax = 135;
    static constexpr float kProgressLenMin = 28;

    TaskList(hall::GameWindow& host, TaskListOptions options);

    /// Asks for the list; the host calls it once it has opened.
    void request();

    /// Rebuilds the rows.
    void initTask();

    /// Hands the list back to the user model, from the host's dtor().
    void keep();

    std::shared_ptr<hall::Task> findTaskById(int id) const;

private:
    void onGetTask(const hall::WebAnswer& answer);
    void onGetTaskAward(const base::Json& data);
    core::DrawingBase& createItem(const std::shared_ptr<hall::Task>& task);
    core::DrawingBase& initAttendenceItem();
    void press(const hall::Task& task);
    void go(const hall::TaskJump& jump);

    hall::GameWindow& m_host;
    TaskListOptions m_options;
    std::shared_ptr<hall::TaskData> m_task;
    float m_bottom = 0;
};

} // namespace screens
