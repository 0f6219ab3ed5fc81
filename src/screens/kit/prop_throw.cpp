/*
 * Sends an interactive prop to a player once the user's seat and stock have been checked, and
 * offers the shop when the stock is out. throwProp() shows only the not-seated tip itself; on
 * NoStock the caller is expected to call offerProps().
 */
#include "screens/kit/prop_throw.h"

#include "common/constants.h"
#include "effects/alarm_tip.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"
#include "strings/player_card.h"

namespace screens {

using namespace hall;

PropThrow throwProp(int targetId, int prop, int seatId) {
    if (seatId <= 0) {
        effects::AlarmTip::play(STR_SORRY_FOR_SEND_PROP_BEFORE_SITDOWN);
        return PropThrow::NotSeated;
    }
    // A stock that is not known counts as none.
    if (MyUserData().getPropNum(common::kIDInterProp).value_or(0) <= 0)
        return PropThrow::NoStock;
    // Throws may overlap: each answer only tells the stock that is left.
    httpModule().execute(WebCommand::GET_SEND_PROP, {{"fid", targetId}, {"id", prop}}, Earlier::Keep);
    // Sent means that the request was handed over, not that the server has accepted it.
    return PropThrow::Sent;
}

void offerProps() {
    windowManager().showWindow(
        WindowTag::LobbyConfirmPopu,
        {.content = STR_SORRY_FOR_NO_PROP.text(),
         .confirm = STR_BUY.text(),
         .cancel = STR_EXIT_GAME_CANCEL.text(),
         .confirmFunc = {windowManager(),
                         [] { windowManager().showWindow(WindowTag::ShopPopu, {.to = ShopPage::Props}); }}});
}

} // namespace screens
