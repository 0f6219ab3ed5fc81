/*
 * Fills a box from its arguments and ties each button to a stored action that runs before the box
 * closes. initView() copies the callbacks into members, and the click handlers read those members
 * when pressed. linkMessageBoxes() binds the classes to window tags, two of which share
 * MessageBox.
 */
#include "legacy/hall/message_boxes/message_boxes.h"

#include "hall/shell/window_manager.h"
#include "ui/button.h"
#include "ui/text.h"
#include "ui/text_view.h"

namespace legacy {

void MessageBox::initView(const hall::MessageBoxArgs& args) {
    if (args.singleBtn)
        showSingleBtn();
    m_leftFunc = args.leftFunc;
    m_rightFunc = args.rightFunc;
    m_closeFunc = args.closeFunc;
    // A present but empty string still replaces the layout's text; only an absent one leaves it.
    const auto put = [this](std::string_view name, const std::optional<std::string>& text) {
        if (text)
            find<ui::Text>(name).setText(*text);
    };
    put("left_btn/left_text", args.leftText);
    put("right_btn/right_text", args.rightText);
    put("img_bg/title_text", args.titleText);
    if (args.text)
        find<ui::TextView>("content_text").setText(*args.text);

    onClick("close_btn", [this] { runThenClose(m_closeFunc); });
    onClick("left_btn", [this] { runThenClose(m_leftFunc); });
    onClick("right_btn", [this] { runThenClose(m_rightFunc); });
}

void MessageBox::showSingleBtn() {
    auto& left = find("left_btn");
    left.setPos(0, left.getPos().y);
    // Hidden rather than removed, because initView() still looks up the button and its text
    // afterwards.
    find("right_btn").setVisible(false);
}

void MessageBox::runThenClose(const core::Callback<void()>& action) {
    // Taken before the action runs, since the action may destroy the box; dismiss() is then
    // skipped.
    const core::Weak<MessageBox> self(*this);
    if (action) {
        // The action may open another box, even this one's tag: the open box only hears updateView() then.
        const core::Callback<void()> run = action; // NOLINT(performance-unnecessary-copy-initialization): it may go
        run();
    }
    if (self)
        dismiss({.direct = true});
}

void linkMessageBoxes() {
    using namespace hall;
    windowManager().link<MessageBox>(WindowTag::MessageBox);
    windowManager().link<MessageBox>(WindowTag::ReconnMessageBox);
    windowManager().link<MessageBox1>(WindowTag::MessageBox1);
    windowManager().link<MessagePopu>(WindowTag::MessagePopu);
}

} // namespace legacy
