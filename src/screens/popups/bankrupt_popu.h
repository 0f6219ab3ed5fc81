#pragma once

#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"

#include <set>

namespace hall {
class PayMode;
}

namespace screens {

/// Every way back to chips for a player who has run out: the grant, one chip offer, inviting and calling back
/// friends, and asking them for help.
class BankruptPopu : public hall::Popup<hall::BankruptArgs> {
public:
    using Popup::Popup;

private:
    void initView(const hall::BankruptArgs& args) override;

    void restack();
    void showGrant(std::optional<base::Chips> amount);
    void setCallbackText(base::Chips perReward, const std::string& second);
    void chooseChannel();
    void showOffer(const hall::PayMode& channel);

    hall::BankruptArgs m_args;
    std::set<int> m_askedChannels; ///< the chip lists asked for during this opening
};

} // namespace screens
