#pragma once

#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"

namespace screens {

/// What the general confirm dialog and the purchase confirmation share: a title, a text, a confirm button, an
/// optional cancel button and cross, and an optional timer that closes it.
///
/// A control whose function is given closes the dialog at once, so that the function may open another one under the
/// same tag; one without a function closes it with the animation. The back key and the timer run no function.
template <class Args>
class ConfirmDialog : public hall::Popup<Args> {
public:
    using hall::Popup<Args>::Popup;

protected:
    /// Where a layout keeps the title and the panel that holds the timer.
    struct Nodes {
        std::string_view title = "view_title/text_title";
        std::string_view panel = "img_popuBg";
    };

    void wire(const Args& args) { wire(args, Nodes{}); }
    void wire(const Args& args, const Nodes& nodes);

private:
    void closeThen(const core::Callback<void()>& then);

    core::Callback<void()> m_confirmFunc;
    core::Callback<void()> m_cancelFunc;
    bool m_closing = false;
};

/// Tags 103 and 119: the one confirm dialog of the whole hall.
class LobbyConfirmPopu : public ConfirmDialog<hall::ConfirmArgs> {
public:
    using ConfirmDialog::ConfirmDialog;

private:
    void initView(const hall::ConfirmArgs& args) override;
};

/// Tag 130: what is about to be bought, with its picture.
class ShopBuyConfirmPopu : public ConfirmDialog<hall::ShopBuyConfirmArgs> {
public:
    using ConfirmDialog::ConfirmDialog;

private:
    void initView(const hall::ShopBuyConfirmArgs& args) override;
};

/// Tag 129: whether to leave the app. Its confirm button only asks the lobby to end it.
class LobbyExitGamePopu : public hall::Popup<> {
public:
    using Popup::Popup;

private:
    void initView() override;
};

/// Tag 128: the PIN of a prepaid card. The popup neither checks nor keeps it.
class ShopPinNoEdit : public hall::Popup<hall::ShopPinNoEditArgs> {
public:
    using Popup::Popup;

private:
    void initView(const hall::ShopPinNoEditArgs& args) override;
};

} // namespace screens
