#pragma once

#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"

namespace screens {

/// Seven props for the house dealer of a Hi-Lo table, in a half ring on a tray that hangs below her (or from the top
/// of the screen).
class DealerProsPopu : public hall::Popup<hall::DealerProsArgs> {
public:
    using Popup::Popup;

    /// The dealer is nobody's account.
    static constexpr int kDealerId = 0;

private:
    void initView(const hall::DealerProsArgs& args) override;
    void onProp(int number);

    hall::DealerProsArgs m_args;
};

} // namespace screens
