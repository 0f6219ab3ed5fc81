/*
 * Shows the bank's queue and sends the user's request to join it. The window opens without lines
 * and fills when the server's list arrives. That list replaces m_queue whole, while an accepted
 * request adds the user to it on the spot without asking for the list again; both then redraw
 * through showQueue(). A refusal leaves the queue as it is and only brings up a notice.
 */
#include "games/hilo/room/bank_queue_popup.h"

#include "common/toolkit.h"
#include "common/toolkit_nodes.h"
#include "core/event_dispatcher.h"
#include "effects/alarm_tip.h"
#include "games/hilo/protocol/requests.h"
#include "games/hilo/room/players_popup.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"
#include "strings/hilo/room.h"
#include "table/table.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/mask.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <algorithm>

namespace hilo {

namespace {

constexpr int kNickLength = 12;
constexpr int kTipsSize = 22;

} // namespace

void RoomBeDealerPopu::initView(const BeDealerArgs& args) {
    // Kept for later: the check before asking and the notice of a refusal both need it.
    m_fee = args.dealerFee;
    closeOnClick("btn_close");
    onClick("btn_bedealer", [this] { askForTheBank(); });
    // The condition in three runs: the fee stands out in pink between the words.
    find("text_tips").setVisible(false);
    const ToolKit::TextStyle words{kTipsSize, base::Color::hex(0xffffff)};
    const ToolKit::TextStyle fee{kTipsSize, base::Color::hex(0xff50f5)};
    find("view_tips")
        .addChild(ToolKit::createTexts({{std::string(strings::hilo::BE_DEALER_ROB_TIP1), words},
                                        {ToolKit::formatChip(m_fee), fee},
                                        {std::string(strings::hilo::BE_DEALER_ROB_TIP2), words}}))
        .setAlign(core::kAlignCenter);
    // Both listeners stand before the request goes out, so that its answer finds them in place.
    core::listen<GetDealersRsp>(*this, [this](const GetDealersRsp& reply) { onGetDealers(reply); });
    core::listen<BeDealerRsp>(*this, [this](const BeDealerRsp& reply) { onBeDealer(reply); });
    table::send(GetDealersReq{});
}

// Money equal to the fee is enough; with less the shop is offered before anything is asked.
void RoomBeDealerPopu::askForTheBank() {
    // Spares a request that is bound to fail, but does not decide: the server may still refuse,
    // and onBeDealer() tells the user why.
    if (hall::MyUserData().getMoney() < m_fee) {
        // The confirm action is tied to the window manager and takes nothing from this popup, so
        // it does not depend on the popup staying open.
        hall::windowManager().showWindow(
            hall::WindowTag::LobbyExitPopu,
            {.title = strings::hilo::TIPS,
             .content = strings::hilo::NO_MONEY_TO_PLAY,
             .confirm = STR_EXIT_GAME_CONFIRM,
             .cancel = std::string(STR_EXIT_GAME_CANCEL),
             .confirmFunc = {hall::windowManager(),
                             [] { hall::windowManager().showWindow(hall::WindowTag::ShopPopu, hall::ShopArgs{}); }}});
        return;
    }
    table::send(BeDealerReq{});
    // Counts each request sent, whatever the answer; "beDealer" below counts only those that the
    // server accepts.
    hall::app().postFrontStaticstics("competeDealer");
}

void RoomBeDealerPopu::onGetDealers(const GetDealersRsp& reply) {
    m_queue = bankQueue(reply, strings::hilo::DEFAULT_DEALER_NAME.view());
    showQueue();
}

void RoomBeDealerPopu::onBeDealer(const BeDealerRsp& reply) {
    if (reply.error_code == BeDealerCode::Queued) {
        const hall::UserData& user = hall::MyUserData();
        // The user's line is made from his own data here, not from the reply, of which only the
        // code is read.
        joinBankQueue(m_queue, {.id = user.getId(), .chips = user.getMoney(), .profile = table::Profile::ofUser()});
        showQueue();
        hall::app().postFrontStaticstics("beDealer");
        return;
    }
    // A code without a text passes in silence.
    if (const auto notice = beDealerNotice(reply.error_code, m_fee))
        effects::AlarmTip::play(*notice);
}

// Every line of the queue, however long: the banker's wears his mark, the others their place.
void RoomBeDealerPopu::showQueue() {
    auto& content = find("view_content");
    // Built anew each time, since one richer player who joins shifts the place and number of the
    // lines below him.
    content.removeAllChildren();
    const core::Size size = content.getSize();
    auto& list = content.add<ui::ScrollView>(ui::Rect{0, 0, size.width, size.height}, true);
    list.setName("sc_queue");
    for (const QueueEntry& entry : m_queue) {
        auto row = ui::SceneLoader::load("view/hilo/roomBeDealerItemLayout");
        // Named by place, which differs for every line and starts at 1; the number would be 0 for
        // the banker.
        row->setName("queue_" + std::to_string(entry.place));
        row->find("img_dealer").setVisible(entry.banker);
        row->find<ui::Text>("text_num").setText(entry.banker ? std::string() : std::to_string(entry.number));
        showListedPlayer(*row, entry.id, entry.profile, entry.chips, kNickLength);
        list.addChild(std::move(row));
    }
}

} // namespace hilo
