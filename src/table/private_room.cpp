/*
 * Runs a private room at a table: creating or entering it, counting down and renewing its time,
 * showing its bill and leaving it. enter() sends the request, and onEnter() turns the answer into
 * the room's state in the shared Table, which invitations and renewals then use. Times that the
 * server reports go through setPrivateRoomLeftTime, which restarts a local clock. Leaving takes
 * two steps: askToLeave() asks for the bill, and onLeavingBill() decides by it whether to show it,
 * ask the player or go. What depends on the game, such as the exit request, goes through the
 * hooks.
 */
#include "table/private_room.h"

#include "common/constants.h"
#include "common/image_number.h"
#include "common/toolkit.h"
#include "common/toolkit_nodes.h"
#include "effects/alarm_tip.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/messages.h"
#include "hall/net/php_manager.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "screens/kit/empty_note.h"
#include "screens/popups/private_room_popus.h"
#include "strings/common.h"
#include "strings/private_room.h"
#include "strings/private_table.h"
#include "strings/table.h"
#include "table/stay.h"
#include "ui/node.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <algorithm>

namespace table {

using namespace hall;
namespace AlarmTip = effects::AlarmTip;

namespace {

constexpr float kBillNickWidth = 130;
constexpr float kBillCostInset = 10;
constexpr auto kOwnRow = core::Color::hex(0x189f5c);
constexpr auto kOtherRow = core::Color::hex(0xf9e8c0);
constexpr core::Millis kBannerFade = 500ms;
constexpr core::Millis kBannerShown = 2500ms;
// How long askToLeave waits for the leaving bill before it goes without one.
constexpr core::Millis kLeaveFallback = 10s;
constexpr int kBannerFadeSlot = 1;
// The same number as the banner's slot, without a clash: the banner and the tip are different
// widgets. The tip's own two animations need separate slots, because the fade starts while the
// growth is still applied.
constexpr int kTipGrowSlot = 1;
constexpr int kTipFadeSlot = 2;
constexpr core::Millis kTipGrowth = 200ms;
// Used as the delay of the fade, so it counts from the end of the growth.
constexpr core::Millis kTipShown = 5000ms;
constexpr core::Millis kTipFade = 300ms;
constexpr int kBillTipsShown = 2;
constexpr int kBillSlideSlot = 100;
constexpr core::Millis kBillSlide = 300ms;
constexpr core::Ease kBillEase = core::Ease::SinOut;

} // namespace

void enterAcceptedInvitation(States from, const AcceptedInvitation& invitation) {
    leaveThen(from, [from, invitation] {
        // The game is looked up when the leaving is done, and for an id that the app does not have
        // nothing is entered.
        if (BaseGame* game = app().getGame(invitation.gameId))
            game->enterPrivateRoom(from, false, invitation.code);
    });
}

void enterOtherGame(States from, int gameId) {
    // Looked up before leaving as well, since the message needs the game's name. An unknown game
    // sends the player back to where he came from instead.
    BaseGame* game = app().getGame(gameId);
    if (!game) {
        StateChange::changeState(from);
        return;
    }
    AlarmTip::play(STR_PLAYING_OTHER_GAME(game->getName()));
    // Only the id is captured, and the game is looked up anew once the leaving is done.
    leaveThen(from, [gameId] {
        if (BaseGame* other = app().getGame(gameId))
            other->enterRoom();
    });
}

PrivateRoom::PrivateRoom(Table& table, Hooks hooks) : m_table(table), m_hooks(std::move(hooks)) {
    auto& screen = m_table.screen;
    screen.find<ui::Text>("img_billBg/text_title").setText(STR_PRIVATE_ROOM_REAL_TIME_BILL);
    screen.find<ui::Text>("img_billBg/text_nick").setText(STR_NICK);
    screen.find<ui::Text>("img_billBg/text_bill").setText(STR_PRIVATE_ROOM_REAL_TIME_BILL);
    screen.find("img_billBg").hide();
    screen.find("img_leaveTimeBg").hide();
    screen.find("img_billTip").hide();
    screen.find("btn_hidebillList").hide();
    // The panel comes in from beyond the right edge, by its own width, and goes back there.
    const float width = screen.find("img_billBg").getSize().width;
    screen.onClick("btn_bill", [this, width] {
        // Asked at each opening; the rows come later through onRunningBill, and until then the
        // panel shows what it had.
        m_hooks.askBill();
        // The tip that points at the bill has done its work.
        if (m_hooks.billCoversTip) {
            auto& tip = m_table.screen.find("img_billTip");
            // Both animations go, or the tip would keep a half-done scale or transparency when it
            // is shown the next time.
            tip.removeProp(kTipGrowSlot);
            tip.removeProp(kTipFadeSlot);
            tip.hide();
        }
        m_table.screen.find("btn_hidebillList").show();
        m_hooks.billShown(true);
        auto& panel = m_table.screen.find("img_billBg");
        panel.show();
        // The offset runs from the panel's own width to nothing, so the panel ends at its place in
        // the layout. A panel 400 wide starts 400 to the right of it.
        panel.addPropTranslate(kBillSlideSlot,
                               {.duration = kBillSlide, .from = {width, 0}, .to = {}, .ease = kBillEase});
    });
    screen.onClick("btn_hidebillList", [this, width] {
        m_table.screen.find("btn_hidebillList").hide();
        m_hooks.billShown(false);
        auto& panel = m_table.screen.find("img_billBg");
        panel.addPropTranslate(kBillSlideSlot, {.duration = kBillSlide, .to = {width, 0}, .ease = kBillEase})
            .setEvent({panel, [&panel] {
                           // The panel is hidden only when the slide has ended, and the offset is
                           // removed, which puts the hidden panel back at its layout place.
                           panel.removeProp(kBillSlideSlot);
                           panel.hide();
                       }});
    });
    // Gives the clock's label a text before the server has named any time.
    showClock();
}

std::string PrivateRoom::profile() const {
    return Profile::ofUser().text();
}

void PrivateRoom::enter() {
    const Room& room = m_table.room;
    const auto game = static_cast<wire::Short>(m_table.gameId);
    // A room still to be created has no code yet, so its stakes go out instead; a room that exists
    // is joined by the code in tableId.
    if (room.isCreate) {
        // The request offers one room card, but the local count stays as it is until onEnter hears
        // that the room was created.
        table::send(wire::PrivateRoomCreateReq{.gameId = game,
                                               .baseChips = static_cast<wire::Int>(room.listed.ante),
                                               .requireChips = static_cast<wire::Int>(room.listed.minchip),
                                               .guid = phpManager().getDevice_id(),
                                               .userInfo = profile(),
                                               .propType = common::kIDPrivateRoomCard,
                                               .propNum = 1,
                                               .money = MyUserData().getMoney()});
        return;
    }
    table::send(wire::PrivateRoomEnterReq{
        .gameId = game, .showTid = room.tableId, .guid = phpManager().getDevice_id(), .userInfo = profile()});
}

void PrivateRoom::reenter() {
    // Names no code and never creates, whatever the room's isCreate says. onEnter then takes the
    // room's code from the answer.
    table::send(wire::PrivateRoomEnterReq{.gameId = static_cast<wire::Short>(m_table.gameId),
                                          .guid = phpManager().getDevice_id(),
                                          .userInfo = profile()});
}

void PrivateRoom::leaveTo(States state) {
    // The game's exit goes out while this table is still the current state; the change of state
    // comes after it.
    m_hooks.exitRoom();
    StateChange::changeState(state);
}

void PrivateRoom::onEnter(const wire::PrivateRoomEnterRsp& answer) {
    gameSetting().setShowPrivateRoomPopu(true);
    using wire::EnterAction;
    const auto leave = [this] { leaveTo(m_table.stateFrom); };
    switch (answer.actionType) {
    case EnterAction::TooFewChips:
        // Confirming and cancelling both leave, because a player without the chips cannot stay in
        // the room.
        windowManager().showWindow(WindowTag::LobbyConfirmPopu, {.title = STR_NOT_ENOUGH_MONEY_TITLE,
                                                                 .content = STR_MONEY_NOT_ENOUGH,
                                                                 .confirm = STR_EXIT_GAME_CONFIRM,
                                                                 .confirmFunc = {*this, leave},
                                                                 .cancelFunc = {*this, leave}});
        return;
    case EnterAction::NoRoomLeft:
        // Closing it leaves the player on the empty table, free to go by the menu.
        windowManager().showWindow(WindowTag::LobbyConfirmPopu, {.content = STR_PRIVATE_ROOM_CREATE_NO_ROOM,
                                                                 .confirm = STR_EXIT_GAME_CONFIRM,
                                                                 .confirmFunc = {*this, leave}});
        return;
    case EnterAction::Created:
    case EnterAction::Entered:
        break;
    default:
        // An answer of an unknown kind ends in the lobby, not at the place that the player came
        // from.
        leaveTo(States::Lobby);
        return;
    }
    // Checked before anything of the answer is stored, so that another game's code and server id
    // do not land in this room.
    if (answer.gameId() != m_table.gameId) {
        // The server holds the player in another game's room: that game has to take them there.
        enterOtherGame(m_table.stateFrom, answer.gameId());
        return;
    }
    m_table.tableId.init({answer.showTid, false, kPrivateRoomLevel, answer.gameId()});
    Room& room = m_table.room;
    room.serverId = answer.serverId();
    room.tableId = answer.showTid;
    room.showTid = answer.showTid;
    room.baseAntes = answer.antes;
    // From here isPrivate() is true: MoreMenu shows its private entries, and followUsersChips
    // stops treating the seat's chips as the user's money.
    room.level.set(kPrivateRoomLevel);
    setPrivateRoomLeftTime(answer.leftTime);
    if (answer.actionType == EnterAction::Created) {
        // Only the creator pays with a card; entering by code costs none.
        MyUserData().addPropNum(common::kIDPrivateRoomCard, -1);
        const std::string content =
            std::string(STR_PRIVATE_ROOM_CREATE_CODE) + "        " + std::to_string(answer.showTid) + "\n\n" +
            std::string(STR_PRIVATE_ROOM_CREATE_ROOM_TIME) + "        " + ToolKit::formatTimeLength(answer.leftTime) +
            "\n\n\n" + std::string(STR_PRIVATE_ROOM_CREATE_SUC_TIP);
        // Plain copies for the handler below: it is bound to the app and not to this room, so it
        // must not reach back into the room when the player presses the button.
        const int gameId = m_table.gameId;
        const int code = answer.showTid;
        windowManager().showWindow(WindowTag::PrivateRoomCreateSucPopu,
                                   {.title = STR_PRIVATE_ROOM_CREATE_SUC_TITLE,
                                    .content = content,
                                    .confirm = STR_PRIVATE_ROOM_CREATE_INVITE,
                                    .confirmFunc = {app(), [gameId, code] {
                                                        windowManager().showWindow(WindowTag::BuddyRoomInvitePopu,
                                                                                   {.gameId = gameId, .showTid = code});
                                                    }}});
        m_hooks.created();
    }
    auto& codeView = m_table.screen.find("view_code");
    // A later answer, as after reenter(), would otherwise draw a second number over the first.
    codeView.removeAllChildren();
    codeView.add<common::ImageNumber>(common::digitsOf("pintu/expNumber")).setNumber(std::to_string(answer.showTid));
    // The room exists now. With the mark still set, a further enter() would ask for another room,
    // and a failed renewal would be taken for a failed creation.
    room.isCreate = false;
}

void PrivateRoom::setPrivateRoomLeftTime(int leftTime, std::optional<std::string> banner) {
    // A negative time from the server counts as none left.
    m_secondsLeft = std::max(0, leftTime);
    showClock();
    // The new timer takes the place of the former one, so repeated reports do not make the clock
    // run twice as fast.
    m_clock = every(1s, [this] {
        // The count stops at 0 and nothing ends here: 2, 1, 0, 0. That the time is up is for the
        // server to say, through onLeftTime or a leaving bill.
        m_secondsLeft = std::max(0, m_secondsLeft - 1);
        showClock();
    });
    if (banner)
        showBanner(*banner);
}

void PrivateRoom::showClock() {
    m_table.screen.find<ui::Text>("img_billBg/text_leftTime")
        .setText(std::string(STR_PRIVATE_ROOM_LEFT_TIME) + ToolKit::formatTimeLength(m_secondsLeft));
}

void PrivateRoom::showBanner(const std::string& text) {
    auto& banner = m_table.screen.find("img_leaveTimeBg");
    auto& label = banner.find<ui::Text>("text_leftTime");
    label.setText(text);
    // The banner is fitted to its text, so the text has to be set first: a label 240 wide makes a
    // banner of 340.
    banner.setSize(label.getSize().width + 100, banner.getSize().height);
    banner.show();
    banner.addPropTransparency(kBannerFadeSlot, {.duration = kBannerFade, .from = 0, .to = 1});
    // One timer serves both steps, so a new banner replaces whichever step of the old one is
    // pending. The fade-in takes the first 500 ms, the fade-out starts at 2500 ms and the banner
    // is hidden at 3000 ms.
    m_banner = after(kBannerShown, [this] {
        auto& shown = m_table.screen.find("img_leaveTimeBg");
        shown.addPropTransparency(kBannerFadeSlot, {.duration = kBannerFade, .from = 1, .to = 0});
        m_banner = after(kBannerFade, [this] { m_table.screen.find("img_leaveTimeBg").hide(); });
    });
}

bool PrivateRoom::billTipDue() const {
    return m_table.room.isPrivate() && gameSetting().getPrivateBillCount() < kBillTipsShown;
}

void PrivateRoom::showPrivateRoomTips() {
    // Two results closed together still show it no more than twice.
    if (!billTipDue())
        return;
    // A count of 0 picks the first text and 1 the second; from 2 on billTipDue has already said
    // no.
    const int shown = gameSetting().getPrivateBillCount();
    auto& tip = m_table.screen.find("img_billTip");
    tip.find<ui::Text>("text_tip")
        .setText(shown == 0 ? STR_PRIVATE_ROOM_BILL_TIP_FIRST : STR_PRIVATE_ROOM_BILL_TIP_SECOND);
    // A fade left from the showing before would make the tip vanish while it grows.
    tip.removeProp(kTipFadeSlot);
    tip.show();
    tip.addPropScale(
           kTipGrowSlot,
           {.duration = kTipGrowth, .from = 0, .to = 1, .pivot = core::kCenterDrawing, .ease = core::Ease::SinInOut})
        .setEvent({tip, [&tip] {
                       // Starts when the growth ends, so the whole showing takes 200 + 5000 + 300
                       // = 5500 ms.
                       tip.addPropTransparency(kTipFadeSlot,
                                               {.duration = kTipFade, .delay = kTipShown, .from = 1, .to = 0})
                           .setEvent({tip, [&tip] {
                                          tip.removeProp(kTipGrowSlot);
                                          tip.removeProp(kTipFadeSlot);
                                          tip.hide();
                                      }});
                   }});
    // Counted when the tip starts, so a tip cut short by opening the bill has used up one of the
    // two showings.
    gameSetting().setPrivateBillCount(shown + 1).save();
}

void PrivateRoom::invite() const {
    windowManager().showWindow(WindowTag::BuddyRoomInvitePopu,
                               {.gameId = m_table.gameId, .showTid = m_table.room.showTid});
}

void PrivateRoom::askRenewal() {
    // A card count that is not known is treated as no card, and the shop opens at its props.
    if (MyUserData().getPropNum(common::kIDPrivateRoomCard).value_or(0) <= 0) {
        AlarmTip::play(STR_PRIVATE_ROOM_NO_CARD_TIP);
        windowManager().showWindow(WindowTag::ShopPopu, {.to = ShopPage::Props});
        return;
    }
    windowManager().showWindow(WindowTag::PrivateRoomRenewalPopu, {.content = STR_PRIVATE_ROOM_RENEWAL_CONFIRM,
                                                                   .confirmFunc = {*this, [this] { sendRenewal(); }}});
}

void PrivateRoom::sendRenewal() {
    const Room& room = m_table.room;
    // Reached from the player's own wish and from the time-up dialog. The latter does not look at
    // the cards first, so a missing card may come to light only in onRenewal. The local count
    // changes there too, and only for a renewal that succeeded.
    table::send(wire::PrivateRoomRenewalReq{.gameId = static_cast<wire::Short>(m_table.gameId),
                                            .serverId = room.serverId,
                                            .showTid = room.showTid,
                                            .guid = phpManager().getDevice_id(),
                                            .userInfo = profile(),
                                            .propType = common::kIDPrivateRoomCard,
                                            .propNum = 1});
}

void PrivateRoom::onRenewal(const wire::PrivateRoomRenewalRsp& answer) {
    gameSetting().setShowPrivateRoomPopu(true);
    using wire::RenewalResult;
    // The mark is still set only while no onEnter has confirmed the room, which tells a failed
    // creation from a failed renewal.
    const bool creating = m_table.room.isCreate;
    std::optional<std::string> banner;
    switch (answer.result) {
    case RenewalResult::Renewed:
        MyUserData().addPropNum(common::kIDPrivateRoomCard, -1);
        banner = std::string(STR_PRIVATE_ROOM_RENEWAL_SUC_1) + ToolKit::formatTimeLength(answer.leftTime);
        break;
    case RenewalResult::LimitReached:
        AlarmTip::play(STR_PRIVATE_ROOM_RENEWAL_FAIL_1);
        break;
    case RenewalResult::NoCard:
    case RenewalResult::Failed:
        AlarmTip::play(answer.result == RenewalResult::NoCard ? STR_PRIVATE_ROOM_RENEWAL_FAIL_2
                                                              : STR_PRIVATE_ROOM_RENEWAL_FAIL_3);
        // A creation whose card could not be taken is answered here, before any room exists.
        if (creating) {
            // No exit goes out first, unlike in leaveTo, as there is no room to exit.
            StateChange::changeState(States::Lobby);
            return;
        }
        break;
    case RenewalResult::NoHandPlayed:
        AlarmTip::play(STR_PRIVATE_ROOM_RENEWAL_FAIL_4);
        break;
    default:
        break;
    }
    // A refused renewal of an existing room sets the clock as well, to the time that the answer
    // gives; only a successful one brings a banner.
    setPrivateRoomLeftTime(answer.leftTime, banner);
}

void PrivateRoom::onLeftTime(const wire::PrivateRoomLeftTimeRsp& broadcast) {
    // An id marks the news of a renewal. Without one the broadcast is about the time itself,
    // either run out or still running.
    if (broadcast.id) {
        // The banner opens with the nick of whoever renewed, which is read from the seat; with
        // nobody of that id seated the broadcast is dropped.
        const Player* renewer = m_table.seats.getUserByUid(*broadcast.id);
        if (!renewer)
            return;
        setPrivateRoomLeftTime(broadcast.leftTime, renewer->getNick() + " " +
                                                       std::string(STR_PRIVATE_ROOM_RENEWAL_SUC_1) + " " +
                                                       ToolKit::formatTimeLength(broadcast.leftTime));
        return;
    }
    if (broadcast.leftTime <= 0) {
        // The time is up, and the player is offered a renewal straight away. The local clock is
        // left as it stands until an answer brings a new time.
        windowManager().showWindow(
            WindowTag::PrivateRoomRenewalPopu,
            {.content = timeUpAsks, .confirmFunc = {*this, [this] { sendRenewal(); }}, .autoDisappear = true});
        return;
    }
    setPrivateRoomLeftTime(broadcast.leftTime,
                           std::string(STR_PRIVATE_ROOM_LEFT_TIME) + ToolKit::formatTimeLength(broadcast.leftTime));
}

void PrivateRoom::onRunningBill(const wire::RunningBill& bill) {
    // Each bill also corrects the local clock, quietly, without a banner.
    setPrivateRoomLeftTime(bill.leftTime);
    showBillRows(bill.billList);
}

void PrivateRoom::showBillRows(const std::vector<wire::BillRow>& rows) {
    auto& list = m_table.screen.find<ui::ScrollView>("img_billBg/sv_bill");
    // The nicks stand under their column's head.
    const float nickX = m_table.screen.find("img_billBg/text_nick").getPos().x - list.getPos().x;
    screens::showBill(
        list, rows, {.nickX = nickX, .nickWidth = kBillNickWidth, .costInset = kBillCostInset, .colourOf = [](int uid) {
                         return uid == MyUserData().getId() ? kOwnRow : kOtherRow;
                     }});
    // Before the first hand's end the bill has nobody in it, and says so where its rows would stand.
    auto& panel = m_table.screen.find("img_billBg");
    // The holder of the note is made at the first bill, over the list's own place, and found by
    // its name afterwards, so later bills add no further ones.
    core::DrawingBase* well = panel.getChildByName("view_billEmpty");
    if (!well) {
        well = &panel.add<ui::Node>();
        well->setName("view_billEmpty");
        well->setPos(list.getPos());
        well->setSize(list.getSize());
    }
    // Called for a filled bill as well, so that a note shown earlier can go once there are rows.
    screens::showEmptyNote(*well, rows.empty(), STR_PRIVATE_ROOM_BILL_EMPTY.text());
}

void PrivateRoom::askToLeave() {
    // Tells onLeavingBill that the player asked to go. A bill that comes without this mark means
    // that the room's time ran out.
    m_manualBack = true;
    m_hooks.askLeavingBill();
    // If no bill arrives in ten seconds, the player goes back to where he came from without one.
    // onLeavingBill calls this off.
    m_leaveFallback = after(kLeaveFallback, [this] { StateChange::changeState(m_table.stateFrom); });
}

void PrivateRoom::dtor() {
    // Told as the room goes away, after the bill popup that set the mark has had the screen.
    if (m_billLaterDue)
        AlarmTip::play(STR_PRIVATE_ROOM_LEAVE_HAS_GAME);
    core::Object::dtor();
}

bool PrivateRoom::someoneElseSits() const {
    return std::ranges::any_of(m_table.seats.all(),
                               [](const Player* player) { return !player->isEmpty() && !player->isUser(); });
}

void PrivateRoom::onLeavingBill(const wire::LeavingBill& bill) {
    // Dropped first: the timer could otherwise take the player away while he reads the bill or
    // answers the question below.
    m_leaveFallback = {};
    if (bill.money)
        MyUserData().setMoney(*bill.money);
    const int me = MyUserData().getId();
    // A row with the user's id means that he has something to settle, and this case comes before
    // all the others.
    const auto mine = std::ranges::find(bill.billList, me, &wire::BillRow::id);
    if (mine != bill.billList.end()) {
        // The seat is given up at once, not when the popup closes; its callback therefore only
        // changes the state and sends no second exit.
        m_hooks.exitRoom();
        const auto toLobby = [] { StateChange::changeState(States::Lobby); };
        windowManager().showWindow(WindowTag::PrivateRoomBillPopu, {.money = mine->cost,
                                                                    .gameId = m_table.gameId,
                                                                    .billList = bill.billList,
                                                                    .leaveFlag = bill.leaveFlag,
                                                                    .callbackFunc = {app(), toLobby}});
        // The word that the bill can be found again waits for the way out: over the bill it would hide its title.
        m_billLaterDue = true;
        return;
    }
    // The user has no row here. Unless the answer marks him as the creator with 1 and nobody at
    // all has a row, he leaves without a question.
    if (bill.isCreate != 1 || !bill.billList.empty()) {
        leaveTo(States::Lobby);
        return;
    }
    // An unplayed room of his own with others at the table: they can play on, so he is told of the
    // bill to come and leaves without being asked.
    if (someoneElseSits()) {
        AlarmTip::play(STR_PRIVATE_ROOM_LEAVE_HAS_GAME);
        leaveTo(States::Lobby);
        return;
    }
    if (!m_manualBack) {
        // The room's time ran out.
        leaveTo(States::Lobby);
        return;
    }
    // Cleared before the question. If the player stays, a bill that comes later because the time
    // ran out must not be mistaken for his own wish to leave.
    m_manualBack = false;
    // Somebody may have come in meanwhile: the server seats the player on the first of these that is free.
    const auto stay = [this] {
        // One request goes out for each seat free at that moment. With seats 2, 4 and 5 free and 2
        // taken meanwhile, the request for 4 can still seat him.
        for (const int seat : m_table.seats.emptySeatIds())
            m_hooks.sitDown(seat);
    };
    windowManager().showWindow(WindowTag::LobbyConfirmPopu, {.content = STR_PRIVATE_ROOM_LEAVE_NO_GAME,
                                                             .confirm = STR_EXIT_GAME_CONFIRM,
                                                             .cancel = std::string(STR_EXIT_GAME_CANCEL),
                                                             .confirmFunc = {*this, [this] { leaveTo(States::Lobby); }},
                                                             .cancelFunc = {*this, stay}});
}

void PrivateRoom::acceptInvitation(const message::acceptPrivateRoomInvite& invitation) {
    // In the middle of a hand the invitation is refused with a message, and nothing is stored,
    // unless the game allows leaving then.
    if (m_table.inThisGame && !acceptsInHand) {
        AlarmTip::play(STR_PRIVATE_ROOM_CANT_BE_INVITED);
        return;
    }
    // Stored before the exit is asked for, so that it is there for takeInvitation when the exit is
    // answered. An invitation without a code is kept with code 0.
    m_accepted = AcceptedInvitation{invitation.gameId, invitation.code.value_or(0)};
    m_hooks.exitRoom();
}

std::optional<AcceptedInvitation> PrivateRoom::takeInvitation() {
    // Handing it over empties the store, so one acceptance leads to one move and a later exit
    // finds none.
    return std::exchange(m_accepted, std::nullopt);
}

} // namespace table
