#include "screens/popups/confirm_popu.h"

#include "core/event_dispatcher.h"
#include "core/image_source.h"
#include "hall/shell/messages.h"
#include "strings/common.h"
#include "ui/button.h"
#include "ui/edit_box.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/text_view.h"

namespace screens {

using namespace hall;

namespace {

constexpr int kTimerSlot = 1002; // beside the opening and closing animation of the popup

/// "shop.chip_1.png" is a frame of the atlas "pintu/shop"; anything else is a file.
core::ImageSource imageOf(const std::string& name) {
    if (const auto dot = name.find('.'); dot != std::string::npos && name.find('/') == std::string::npos) {
        if (auto frame = core::atlas("pintu/" + name.substr(0, dot)).find(name))
            return *frame;
    }
    return name;
}

} // namespace

template <class Args>
void ConfirmDialog<Args>::wire(const Args& args, const Nodes& nodes) {
    m_confirmFunc = args.confirmFunc;
    m_cancelFunc = args.cancelFunc;

    this->find("btn_close").setVisible(args.close);
    auto& cancel = this->template find<ui::Button>("btn_cancel");
    auto& confirm = this->template find<ui::Button>("btn_confirm");
    if (!args.cancel) {
        cancel.setVisible(false);
        confirm.align(core::kAlignCenter, 0, 0);
    }
    auto& title = this->template find<ui::Text>(nodes.title);
    title.setText(args.title);
    // A dialog without a title shows no empty ribbon above it.
    if (core::DrawingBase* ribbon = title.getParent(); ribbon && ribbon != &this->find(nodes.panel))
        ribbon->setForceHide(args.title.empty());
    this->template find<ui::TextView>("text_content").setText(args.content);
    cancel.template find<ui::Text>("text_title").setText(args.cancel.value_or(""));
    confirm.template find<ui::Text>("text_title").setText(args.confirm);

    if (args.autoDisappear) {
        this->find(nodes.panel)
            .addPropTranslate(kTimerSlot, {.duration = args.disappearTime})
            .setEvent({*this, [this] {
                           if (!m_closing)
                               m_closing = this->dismiss();
                       }});
    }

    this->onClick("btn_confirm", [this] { closeThen(m_confirmFunc); });
    this->onClick("btn_cancel", [this] { closeThen(m_cancelFunc); });
    this->onClick("btn_close", [this] { closeThen(m_cancelFunc); });
    this->find("img_bg").setEventTouch({*this, [this](const core::TouchEvent& touch) {
                                            if (touch.action == core::kFingerDown)
                                                closeThen(m_cancelFunc);
                                        }});
}

template <class Args>
void ConfirmDialog<Args>::closeThen(const core::Callback<void()>& then) {
    if (m_closing)
        return;
    if (!then) {
        m_closing = this->dismiss();
        return;
    }
    // The dialog is gone once it has closed at once, so the function is held here.
    const core::Callback<void()> run = then; // NOLINT(performance-unnecessary-copy-initialization): see above
    if (this->dismiss({.direct = true}))
        run();
}

template class ConfirmDialog<ConfirmArgs>;
template class ConfirmDialog<ShopBuyConfirmArgs>;

void LobbyConfirmPopu::initView(const ConfirmArgs& args) {
    wire(args);
}

void ShopBuyConfirmPopu::initView(const ShopBuyConfirmArgs& args) {
    wire(args);
    if (args.imgIcon.empty())
        return;
    // The picture keeps the node's height and its own proportions.
    auto& icon = find<ui::Image>("view_content/img_icon");
    const float height = icon.getSize().height;
    icon.setFile(imageOf(args.imgIcon));
    const core::Size own = icon.getResSize();
    if (own.height > 0)
        icon.setSize(height * own.width / own.height, height);
}

void LobbyExitGamePopu::initView() {
    find<ui::Text>("text_content").setText(STR_EXIT_GAME_CONTENT);
    closeOnClick("btn_close");
    closeOnClick("btn_cancel");
    // The popup stays: the lobby ends the app.
    onClick("btn_confirm", [] { core::dispatch(message::LobbyExitGame{}); });
}

void ShopPinNoEdit::initView(const ShopPinNoEditArgs& args) {
    find<ui::Text>("shopPinNoTitle").setText(args.title);
    find<ui::EditText>("shopPinNoEditBK/shopPinNoEdit").setHintText(args.placeHolder);
    find("shopPinNoCancel").find<ui::Text>("btn_cancelTitle").setText(args.cancel);
    find("shopPinNoSure").find<ui::Text>("btn_sureTitle").setText(args.confirm);
    closeOnClick("shopPinNoCancel");
    onClick("shopPinNoSure", [this, confirmFunc = args.confirmFunc] {
        // As the box reports it: one blank when nothing was typed.
        const std::string pin = find<ui::EditText>("shopPinNoEditBK/shopPinNoEdit").getText();
        if (!confirmFunc) {
            dismiss();
            return;
        }
        // The popup and this handler are gone once it has closed at once, so the function is held here.
        const auto run = confirmFunc; // NOLINT(performance-unnecessary-copy-initialization): see above
        if (dismiss({.direct = true}))
            run(pin);
    });
}

} // namespace screens
