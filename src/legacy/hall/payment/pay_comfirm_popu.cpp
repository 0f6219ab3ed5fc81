/*
 * Fills the payment confirmation popup and routes both buttons through one guarded path, so that a
 * single opening accepts one answer.
 */
#include "legacy/hall/payment/pay_comfirm_popu.h"

#include "hall/shell/window_manager.h"
#include "ui/text_view.h"

namespace legacy {

void PayComfirmPopu::initView(const PayComfirmArgs& args) {
    m_leftFunc = args.leftFunc;
    m_closeFunc = args.closeFunc;
    find<ui::TextView>("content_text").setText(args.text);
    onClick("btn_comfirm", [this] { runOnceThenClose(m_leftFunc); });
    onClick("btn_close", [this] { runOnceThenClose(m_closeFunc); });
    onClick("btn_tel", [] {});
}

void PayComfirmPopu::runOnceThenClose(const core::Callback<void()>& action) {
    if (m_done)
        return;
    // Set before the callback runs, so a second click, or one raised from inside the callback,
    // returns early.
    m_done = true;
    const core::Weak<PayComfirmPopu> self(*this);
    if (action) {
        const core::Callback<void()> run = action; // NOLINT(performance-unnecessary-copy-initialization): it may go
        run();
    }
    // The callback may have destroyed the popup, so the handle is tested first; the direct form is
    // tried only when dismiss() yields false.
    if (self && !dismiss())
        dismiss({.direct = true});
}

void linkPayComfirm() {
    hall::windowManager().addWindow<PayComfirmPopu>(hall::windowManager(), kPayComfirmPopu,
                                                    {.layout = "payComfirmPopu", .zOrder = 290});
}

} // namespace legacy
