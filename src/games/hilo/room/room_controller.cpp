#include "games/hilo/room/room_controller.h"

#include "base/random.h"
#include "common/sound_names.h"
#include "common/sound_players.h"
#include "common/toolkit.h"
#include "core/runtime.h"
#include "effects/alarm_tip.h"
#include "effects/animation_friend.h"
#include "effects/toast_shade.h"
#include "engine/engine.h"
#include "games/hilo/protocol/requests.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/bowl.h"
#include "games/hilo/room/chip_flights.h"
#include "games/hilo/room/history.h"
#include "games/hilo/room/payout.h"
#include "games/hilo/room/popups.h"
#include "games/hilo/room/result_step.h"
#include "games/hilo/room/room_parts.h"
#include "games/hilo/room/seat_looks.h"
#include "games/hilo/room/server_readers.h"
#include "games/hilo/room/told_sum.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/messages.h"
#include "hall/net/socket_processer.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"
#include "strings/gifts.h"
#include "strings/hilo/room.h"
#include "strings/phrases.h"
#include "strings/table.h"
#include "table/entry.h"
#include "table/private_room.h"
#include "table/seat_views.h"
#include "table/stay.h"
#include "table/talk.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <algorithm>
#include <set>

namespace hilo {

using namespace hall;
using base::Millis;

namespace {

constexpr Millis kThanksTime = 2500ms;
constexpr std::size_t kTipColumn = 10; ///< a tip is the row's smallest chip

// The props that the croupier takes kindly: the rose, the kiss and the cheers.
const std::set<int> kFriendlyProps{static_cast<int>(effects::PropId::Rose), static_cast<int>(effects::PropId::Kiss),
                                   static_cast<int>(effects::PropId::Cheers)};

// The hall's quick phrases, each with its voice.
bool isSeat(int seatId) {
    return seatId >= 1 && seatId <= SEAT_COUNT;
}

} // namespace

RoomController::RoomController(BaseState& state, const RoomEntry& entry)
    : HiloScreen(state, entry, kGameId, SEAT_COUNT, MY_LOCAL_SEAT_ID) {
    hear(ownServerReaders(*this));
    hiloPopuInit(*this);

    m_stay = &own<table::Stay>(m_table);
    m_stay->texts.stoodUpIdle = strings::hilo::STR_STANDUP_NOTICE;
    m_stay->texts.seatShort = STR_MONEY_NOT_ENOUGH;
    m_stay->fullWhileFollowing = SIT_NO_SEAT_TO_SIT_DOWN;
    hearTheWayIn(m_table);
    m_talk = &own<table::Talk>(m_table, table::Talk::Setup{.phrases = SysChatArray.texts(),
                                                           .phraseSounds = kHallPhraseSounds,
                                                           .places = SEAT_COUNT,
                                                           .leftFrom = MY_LOCAL_SEAT_ID,
                                                           .bubbleShifts = {{MY_LOCAL_SEAT_ID, kOwnBubbleShift}},
                                                           .bubbleWidths = {{MY_LOCAL_SEAT_ID, kOwnBubbleWidth}},
                                                           .presentColumns = kPresentColumns});
    m_talk->seatRect = [this](int seatId) { return m_seats->rectOf(seatId); };
    m_table.seats.clear();
    buildSeats();
    buildTable({.paid = [this] { settle(); },
                .result =
                    [this](const GameEnd& end) {
                        showReturns(end.user);
                        m_result->show(end);
                    }});
    wireButtons();

    on(&RoomController::onLoginError);
    on(&RoomController::onHallLogin);
    on(&RoomController::onLoginSnapshot);
    on(&RoomController::onReloginSnapshot);
    on(&RoomController::onSitDown);
    on(&RoomController::onBroadcastSitDown);
    on(&RoomController::onStandUp);
    on(&RoomController::onBroadcastStandUp);
    on(&RoomController::onExitRoom);
    on(&RoomController::onGameStart);
    on(&RoomController::onStartBet);
    on(&RoomController::onGameEnd);
    on<BetRsp>([this](const BetRsp& answer) {
        m_board->onBet(answer);
        show();
    });
    // Other games use the same command number for their own packets.
    on<OtherBet>([this](const OtherBet& bet) {
        if (m_table.tableId.getGameId() != kGameId)
            return;
        m_board->onOtherBet(bet);
        show();
    });
    // Chips fly from seat to seat and to the croupier as the talk throws the props.
    on<wire::SendPropRsp>([this](const wire::SendPropRsp& prop) { onThrown(prop); });
    on<message::acceptPrivateRoomInvite>([this](const auto& invitation) {
        // The room goes once the server has let the player leave.
        m_accepted = table::AcceptedInvitation{invitation.gameId, invitation.code.value_or(0)};
        table::send(wire::ExitRoomReq{});
    });

    show();
    // Until the first snapshot paints the table.
    m_loading = &table::showLoading(find("view_anim"));
    getTableId();
}

// ---- The stay at the table

// A table entered while it settles lists the round's bets, whose stakes the replay takes off the seats: they are paid
// again from the last throw, as after a reconnection, or every bettor would show his chips short of his win.
void RoomController::onLoginSnapshot(const LoginSnapshot& snapshot) {
    applyTable(snapshot.table, snapshot.pokerLog);
    m_moneyTold = false; // the snapshot's chips come before the round's bets and result
    m_addedSinceEnd = 0;
    m_settleWatch.drop();
    if (snapshot.table.gameStatus == TableStatus::Settling)
        settleSnapshot(snapshot.table, snapshot.pokerLog, std::nullopt);
    show();
}

// The history takes the snapshot's list too: rounds that ended while the connection was away belong in it. One who
// bet in the round that settles is told how it ended for him.
void RoomController::onReloginSnapshot(const ReloginSnapshot& snapshot) {
    applyTable(snapshot.table, snapshot.history);
    m_moneyTold = false; // the snapshot's chips come before the round's bets and result
    m_addedSinceEnd = 0;
    m_settleWatch.drop();
    if (snapshot.isSettling())
        settleSnapshot(snapshot.table, snapshot.history, snapshot.lightArea);
    showMissedResult(snapshot);
    show();
}

// Whoever the table no longer lists has gone, the user too; the chips listed come before this round's bets, which
// are then taken off again as they are replayed.
void RoomController::applyTable(const TableRecord& table, const std::vector<PastThrow>& history) {
    m_loading->stop();
    clearGame();
    for (Player* player : m_table.seats.all())
        player->clear();
    for (const SeatRecord& record : table.user) {
        Player* player = m_table.seats.at(record.seatId);
        if (!isSeat(record.seatId) || !player || record.uid <= 0)
            continue;
        player->setId(record.uid);
        player->setProfile(table::Profile::parse(record.userInfo).value_or(table::Profile{}));
        player->setChip(record.chip);
    }
    m_table.seats.reLocateSeat();
    for (const SeatRecord& record : table.user) {
        if (isSeat(record.seatId))
            m_board->replay(record);
    }
    m_history->replace(history);
    m_table.hasGamePlaying = table.gameStatus != TableStatus::Idle;
    // A table seen in the middle of a round shows where the round is, not its opening again: the clock with the
    // seconds left while it takes bets, and the croupier at her place while she shakes.
    if (table.gameStatus == TableStatus::Betting)
        m_bowl->showClock(table.left_time);
    if (m_table.seats.getMySeatId() != 0)
        m_seats->playSitdownAnim(true);
    else
        table::sitDownAnywhere(m_table, true);
    show();
}

// Every answer to a seat request counts as a play for the adverts, whatever its code.
void RoomController::onSitDown(const SitDownRsp& answer) {
    nativeEvent().vantrelAd(AdEvent::Play, std::to_string(MyUserData().getId()));
    if (!table::answerSitDown(m_table, *m_stay, answer.retcode, answer.seatId, answer.money, answer.chip))
        return;
    m_seats->playSitdownAnim(false);
    show();
}

void RoomController::onBroadcastSitDown(const BroadcastSitDown& sat) {
    if (table::otherSatDown(m_table, sat.seatId, sat.uid, sat.userInfo, sat.chip))
        show();
}

// Without its money the answer leaves the money as it is.
void RoomController::onStandUp(const StandUpRsp& answer) {
    if (answer.code != 0)
        return;
    table::userStoodUp(m_table, answer.seatId);
    show();
    tellStoodUp(*m_stay, answer);
}

void RoomController::onBroadcastStandUp(const BroadcastStandUp& stood) {
    Player* player = m_table.seats.at(stood.seatId);
    if (!isSeat(stood.seatId) || !player)
        return;
    player->clear();
    if (m_table.seats.getPlayerCount() == 0)
        clearGame();
    show();
}

void RoomController::onExitRoom(const wire::ExitRoomRsp& answer) {
    if (answer.money >= 0)
        MyUserData().setMoney(answer.money);
    if (const auto invitation = std::exchange(m_accepted, std::nullopt))
        table::enterAcceptedInvitation(m_table.stateFrom, *invitation);
    else
        StateChange::changeState(m_table.stateFrom);
}

void RoomController::onSeatTapped(int seatId) {
    table::tapSeat(m_table, *m_talk, *m_stay, seatId);
}

// ---- The round

void RoomController::onGameStart(const GameStarted&) {
    // A round end still on its way to the seats pays them now, once, before the new round takes the board.
    settle();
    clearGame();
    m_table.hasGamePlaying = true;
    m_bowl->shake();
    show();
}

// The end tip, the bowl set down and opened, and then the croupier's payout, which pays the seats as the players
// collect their chips.
void RoomController::onGameEnd(const GameEnd& end) {
    // Other games use the same command number for their own packets.
    if (m_table.tableId.getGameId() != kGameId)
        return;
    settle();
    m_bowl->stopClock();
    common::kEffectPlayer().play(common::Effects::AudioEndBet);
    m_board->closeBetting();
    m_pending = end;
    m_moneyTold = false;
    m_addedSinceEnd = 0;
    m_settleWatch.open();
    m_outcomeShown = false;
    m_bowl->open(end.dice.dice(),
                 {.shown = {*this, [this] { showOutcome(); }}, .done = {*this, [this, end] { m_payout->start(end); }}});
}

void RoomController::showOutcome() {
    if (!m_pending || std::exchange(m_outcomeShown, true))
        return;
    m_board->light(m_pending->lightArea, m_pending->winTimesData);
    m_history->add(m_pending->dice.dice());
}

// Each record pays the seat only while the seat still holds its player: a newcomer never gets another's win.
void RoomController::settle() {
    if (!m_pending)
        return;
    showOutcome();
    const GameEnd end = *std::exchange(m_pending, std::nullopt);
    ++m_roundsPaid;
    const bool told = m_moneyTold;
    for (const EndSeat& record : end.user) {
        Player* player = m_table.seats.at(record.seatId);
        if (!isSeat(record.seatId) || !player || player->getId() != record.uid || (player->isUser() && told))
            continue;
        Chips paid = 0;
        for (const EndBet& bet : record.bet)
            paid = toldSum(paid, std::max<Chips>(bet.win, 0));
        player->addChip(paid);
    }
    m_board->closeBook();
    m_table.hasGamePlaying = false;
    m_settleWatch.close();
    show();
}

// Once the round is told, each seat that still holds its player shows what came back to him, stakes and all.
void RoomController::showReturns(const std::vector<EndSeat>& records) {
    for (const EndSeat& record : records) {
        Player* player = m_table.seats.at(record.seatId);
        if (!isSeat(record.seatId) || !player || player->getId() != record.uid)
            continue;
        Chips returned = 0;
        for (const EndBet& bet : record.bet)
            returned = toldSum(returned, std::max<Chips>(bet.win, 0));
        player->setWin(returned);
    }
    show();
}

// A table seen again while it settles has its bets and its dice, the last of the history: the seats are paid from
// them by the board's own rules, since what the end told is gone with the connection.
void RoomController::settleSnapshot(const TableRecord& table, const std::vector<PastThrow>& history,
                                    const std::optional<std::vector<AreaRecord>>& lit) {
    if (history.empty() || !history.back().isThrow())
        return;
    const Dice dice = history.back().dice();
    const std::vector<AreaId> winners = calPoint(dice);
    for (const SeatRecord& record : table.user) {
        Player* player = m_table.seats.at(record.seatId);
        if (!isSeat(record.seatId) || !player || player->getId() != record.uid)
            continue;
        Chips paid = 0;
        for (const BetRecord& bet : record.bet)
            paid = toldSum(paid, payout(bet.id(), bet.money, winners));
        player->addChip(paid);
        player->setWin(paid);
    }
    m_bowl->showOpened(dice);
    std::vector<AreaRecord> won;
    for (const AreaId id : winners)
        won.push_back({id.type, id.param});
    m_board->light(lit.value_or(won), {});
    m_board->closeBook();
}

// Stakes, lights, wins and the bowl go; the history and the seats stay.
void RoomController::clearGame() {
    m_pending.reset();
    clearTable();
}

// ---- The table's buttons

void RoomController::wireButtons() {
    onClick("btn_back", [this] { onBack(); });
    // The ring of props hangs just below the croupier, clear of her face, where the round's start banner lies: the
    // banner runs its time unseen while the ring is open.
    m_bowl->hushed = [] { return windowManager().containsWindowByTag(hall::WindowTag::DealerProsPopu); };
    onClick("btn_dealer", [this] {
        m_bowl->hushStartTip();
        const core::Rect croupier = find("btn_dealer").getScreenRect();
        windowManager().showWindow(hall::WindowTag::DealerProsPopu,
                                   {.getMySeatId = {*this, [this] { return m_table.seats.getMySeatId(); }},
                                    .top = croupier.y + croupier.height},
                                   WindowStyle::NORMAL);
    });
    onClick("btn_send_chips_to_dealer", [this] { tipTheCroupier(); });
    find<ui::Text>("btn_send_chips_to_dealer/text_tip")
        .setText(strings::hilo::TIP_PRICE.format({ToolKit::formatMoney(m_table.room.listed.column(kTipColumn))}));
    wireCorners(*this, WindowTag::HiloRulePopu);
}

// A tip is the room's smallest chip; the server tells the table, and the chip flies to the croupier then.
void RoomController::tipTheCroupier() {
    if (m_table.seats.getMySeatId() == 0) {
        effects::AlarmTip::play(strings::hilo::STR_SORRY_FOR_SEND_CHIPS_TO_DEALER_BEFORE_SITDOWN);
        return;
    }
    const Chips tip = m_table.room.listed.column(kTipColumn);
    if (tip <= 0 || MyUserData().getMoney() < tip) {
        effects::AlarmTip::play(STR_SORRY_FOR_NO_MONEY);
        return;
    }
    httpModule().execute(WebCommand::GIVING_TIPS,
                         {{"fid", 0}, {"mid", MyUserData().getId()}, {"gid", kGameId}, {"money", tip}}, Earlier::Keep);
}

// Chips thrown from a seat fly as one chip: to the croupier, who thanks the tipper, or to another seated player, whose
// seat takes them. A prop thrown at the croupier flies to her, and she answers it. A throw from or to somebody without
// a seat shows nothing; the talk throws the props between players.
void RoomController::onThrown(const wire::SendPropRsp& prop) {
    const Player* sender = m_table.seats.getUserByUid(prop.mid);
    const core::DrawingBase* seat = sender ? m_seats->viewOf(sender->getSeatId()) : nullptr;
    if (!seat)
        return;
    const base::Json info = base::Json::parse(prop.msg_info);
    if (prop.type == wire::ThrowType::Prop && prop.dest_mid == 0) {
        const int id = info["id"].toInt().value_or(0);
        const core::DrawingBase& croupier = find("btn_dealer");
        effects::AnimationFriend(find("view_anim"))
            .play(id, seat->getAbsolutePos(), croupier.getAbsolutePos() + core::Vec2{15, 20});
        croupierSays(kFriendlyProps.contains(id) ? strings::hilo::STR_DEALER_POSITIVE
                                                 : strings::hilo::STR_DEALER_NEGATIVE);
        return;
    }
    if (prop.type != wire::ThrowType::Chips)
        return;
    const Chips amount = std::max<Chips>(info["addMoney"].toInt64().value_or(0), 0);
    if (prop.dest_mid == 0) {
        m_chips->give(*seat, find("btn_dealer"), amount);
        croupierSays(MyUserData().getSex() == Sex::Male ? strings::hilo::DEALER_MAN : strings::hilo::DEALER_WOMAN);
        return;
    }
    Player* receiver = m_table.seats.getUserByUid(prop.dest_mid);
    const core::DrawingBase* target = receiver ? m_seats->viewOf(receiver->getSeatId()) : nullptr;
    if (!target || receiver == sender)
        return;
    receiver->addChip(amount);
    m_chips->give(*seat, *target, amount);
    show();
}

// A line picked at random shows in the croupier's bubble for a while.
void RoomController::croupierSays(const common::StringListId& lines) {
    const std::vector<std::string> said = lines.texts();
    auto& bubble = find("img_dealer_bubble");
    if (!said.empty()) {
        const std::string& line = said[static_cast<std::size_t>(
            core::runtime().engine().random().between(0, static_cast<int>(said.size()) - 1))];
        // Two lines or three, her words stand in the middle of the bubble, which grows down to hold them and no
        // further: its tail keeps pointing at her from its stretch-free top.
        constexpr float kLeast = 64;
        constexpr float kMargin = 10;
        auto& thanks = bubble.find<ui::TextView>("text_thanks");
        thanks.setText(breakAtSpaces(thanks, line), {.height = 0});
        bubble.setHeight(std::max(kLeast, thanks.getSize().height + 2 * kMargin));
        thanks.setY((bubble.getSize().height - thanks.getSize().height) / 2);
    }
    bubble.setVisible(true);
    m_thanks = after(kThanksTime, [&bubble] { bubble.setVisible(false); });
}

// ---- Drawing

void RoomController::show() {
    m_seats->showAll();
    m_seats->showBottomBar();
}

void RoomController::buildSeats() {
    table::SeatViews::Hooks hooks{
        .place = [this](int local) { return seatPlace(root().getSize(), local, m_table.seats.getMySeatId() != 0); },
        .showOwn =
            [this](core::DrawingBase& seat, int seatId) {
                showOwnSeat(root(), seat, *m_table.seats.at(seatId), MY_LOCAL_SEAT_ID, barChipDigits());
            },
        .saidReady = [](int) { return true; },
        .tapped = [this](int seatId) { onSeatTapped(seatId); },
        .invite = [] {},
        .turned = [this] { show(); },
        .landed = [this](int) { show(); }};
    m_seats = &own<table::SeatViews>(m_table, *m_talk, seatSetup(), std::move(hooks));
}

} // namespace hilo
