#pragma once

#include "core/callback.h"
#include "hall/shell/game_window.h"

#include <optional>
#include <string>

namespace hall {

/// Tags 1 and 80. An absent field leaves the layout's text, or a button that only closes the box.
struct MessageBoxArgs {
    bool singleBtn = false; ///< one red button in the middle
    std::optional<std::string> titleText{};
    std::optional<std::string> text{};
    std::optional<std::string> leftText{};
    std::optional<std::string> rightText{};
    core::Callback<void()> leftFunc{};
    core::Callback<void()> rightFunc{};
    core::Callback<void()> closeFunc{};
};

} // namespace hall

namespace legacy {

/// A titled box with two buttons whose texts and actions the caller gives. A button runs its action first and then
/// closes the box at once; the back key and a touch on the panel close it with the animation and run nothing.
class MessageBox : public hall::Popup<hall::MessageBoxArgs> {
public:
    using Popup::Popup;

    /// The left button alone, moved to the middle.
    void showSingleBtn();

private:
    void initView(const hall::MessageBoxArgs& args) override;
    void runThenClose(const core::Callback<void()>& action);

    core::Callback<void()> m_leftFunc;
    core::Callback<void()> m_rightFunc;
    core::Callback<void()> m_closeFunc;
};

/// Tag 2: the same layout as it stands; no button acts.
class MessageBox1 : public hall::Popup<> {
public:
    using Popup::Popup;

private:
    void initView() override {}
};

/// Tag 10: the second message panel as it stands; no button acts.
class MessagePopu : public hall::Popup<> {
public:
    using Popup::Popup;

private:
    void initView() override {}
};

/// Gives tags 1, 2, 10 and 80 their classes.
void linkMessageBoxes();

} // namespace legacy
