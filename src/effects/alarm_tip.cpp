/*
 * Forwards each call to one NoticeBar, looked up by name under the root node. Calls that show
 * something build the bar if it is missing; those that stop or release it do nothing without one.
 */
#include "effects/alarm_tip.h"

#include "core/root_node.h"
#include "core/runtime.h"
#include "effects/notice_bar.h"

namespace effects::AlarmTip {

namespace {

NoticeBar* builtBar() {
    return dynamic_cast<NoticeBar*>(core::getRootNode().getChildByName(NoticeBar::kName));
}

NoticeBar& bar() {
    NoticeBar* built = builtBar();
    // The runtime's owner holds the bar, while builtBar() searches the root node's children, so
    // reuse depends on the bar standing there under NoticeBar::kName.
    return built ? *built : core::runtime().owner().own<NoticeBar>();
}

} // namespace

void play(std::string_view msg) {
    play2Btn(msg, {}, {}, {});
}

void play2Btn(std::string_view msg, std::string_view btnFile1, std::string_view btnFile2,
              const core::Callback<void(Choice)>& onChoice) {
    if (!msg.empty())
        bar().showText(msg, {btnFile1, btnFile2}, onChoice);
}

void add_textnode(core::Owned<core::DrawingBase> node, ItemKind kind) {
    bar().enqueue(std::move(node), kind);
}

void stop() {
    if (NoticeBar* built = builtBar())
        built->finish();
}

void stopShowing(std::string_view msg) {
    if (NoticeBar* built = builtBar(); built && built->showsText(msg))
        built->finish();
}

void release() {
    if (NoticeBar* built = builtBar())
        built->destroy();
}

} // namespace effects::AlarmTip
