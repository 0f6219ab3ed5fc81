#include "screens/economy/task_popu.h"

namespace screens {

void TaskPopu::initView(const hall::TaskArgs& args) {
    closeOnClick("btn_close");
    m_list.emplace(*this, TaskListOptions{.itemLayout = "taskItemLayout",
                                          .shadeParent = "view_inner",
                                          .signInEntry = true,
                                          .inRoom = args.inRoom});
}

void TaskPopu::onShowEnd() {
    m_list->request();
    Popup::onShowEnd();
    // The list of the last answer shows until this one's arrives.
    m_list->initTask();
}

void TaskPopu::dtor() {
    m_list->keep();
    Popup::dtor();
}

} // namespace screens
