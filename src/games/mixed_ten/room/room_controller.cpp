#include "games/mixed_ten/room/room_controller.h"

#include "common/sound_names.h"
#include "common/sound_players.h"
#include "core/runtime.h"
#include "effects/alarm_tip.h"
#include "effects/toast_shade.h"
#include "engine/engine.h"
#include "engine/images.h"
#include "games/mixed_ten/room/hand_end.h"
#include "games/mixed_ten/room/hand_play.h"
#include "games/mixed_ten/room/popups.h"
#include "games/mixed_ten/room/room_menu.h"
#include "games/mixed_ten/room/seat_looks.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/messages.h"
#include "hall/net/socket_mgr.h"
#include "hall/net/socket_processer.h"
#include "hall/shell/app.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"
#include "strings/mixedTen/room.h"
#include "strings/phrases.h"
#include "strings/table.h"
#include "table/entry.h"
#include "table/private_room.h"
#include "table/seat_views.h"
#include "table/stay.h"
#include "table/talk.h"
#include "table/widgets/digits.h"
#include "table/widgets/head_progress.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

#include <algorithm>

namespace mixed_ten {

using namespace hall;

namespace {

// The voices of the first six quick phrases.
const std::vector<std::optional<std::string_view>> kPhraseSounds{
    common::Effects::AudioChatCommon1, common::Effects::AudioChatCommon2,  common::Effects::AudioChatCommon7,
    common::Effects::AudioChatCommon8, common::Effects::AudioChatCommon10, common::Effects::AudioChatCommon11};

// A hand whose wild card has not been named yet holds 0 in its place.
CardList namedWild(const HandInPlay& hand) {
    return hand.wildCard.byte > 0 ? CardList{hand.wildCard} : CardList{};
}

bool isSeat(int seatId) {
    return seatId >= 1 && seatId <= SEAT_COUNT;
}

// The new pile and the wild card lie beside the lower left seat's head, and the discard row beside the lower right
// one's: their lines open lower, level with the seat's name plate, between the plate and the discard and win buttons,
// clear of both, their tails pointing at the plate.
constexpr int kLowerRightSeat = 2;
constexpr int kLowerLeftSeat = 4;
constexpr float kBetweenPlateAndButtons = 250;
constexpr core::Vec2 kBesideTheRightPlate{-22, 150};
constexpr core::Vec2 kBesideTheLeftPlate{22, 150};

// How long the first look waits at most for the faces of those seated, and how often it looks.
constexpr base::Millis kFacesWait{3000};
constexpr base::Millis kFacesCheck{100};

} // namespace

RoomController::RoomController(BaseState& state, const RoomEntry& entry)
    : RoomScreen("view/mixedTen/roomLayout", state, kGameId, common::Music::AudioGame3hBack), m_table(*this, entry) {
    mixedTenPopuInit(*this);
    hear(own<SocketProcesser>(ServerPackets{}));
    table::countFirstEntry(kGameId);

    m_stay = &own<table::Stay>(m_table);
    m_stay->takenSeatLeaves = true;
    m_stay->texts = {.stoodUpShort = STR_MONEY_LESS_THAN_MIN, .shortSeatNamesStake = false};
    hearTheWayIn(m_table);
    m_talk = &own<table::Talk>(m_table, table::Talk::Setup{.phrases = SysChatArrayMixedTen.texts(),
                                                           .phraseSounds = kPhraseSounds,
                                                           .places = SEAT_COUNT,
                                                           .bubbleShifts = {{kLowerRightSeat, kBesideTheRightPlate},
                                                                            {kLowerLeftSeat, kBesideTheLeftPlate}},
                                                           .bubbleWidths = {{kLowerRightSeat, kBetweenPlateAndButtons},
                                                                            {kLowerLeftSeat, kBetweenPlateAndButtons}},
                                                           .chipGiftsCredit = true});
    m_talk->seatRect = [this](int seatId) { return m_seats->rectOf(seatId); };
    m_private = &own<table::PrivateRoom>(
        m_table,
        table::PrivateRoom::Hooks{
            .askBill = [] { table::send(GetBillReq{}); },
            .askLeavingBill = [] { table::send(LeaveBillReq{}); },
            .sitDown = [](int seat) { table::send(SitDownReq{.seatId = seat}); },
            // The last bill opens over the corner where the tip to the bill's button grows: the tip goes first.
            .exitRoom =
                [this] {
                    table::send(wire::ExitRoomReq{});
                    find("img_billTip").hide();
                },
            .created = [] { effects::AlarmTip::play(strings::mixedTen::STR_PRIVATE_ROOM_CREATE_SUC_CARD.text()); },
            // The bill opens over the tip that points at its button and over the end of the count's band.
            .billCoversTip = true,
            .billShown = [this](bool open) { m_end->keepWaitingUnderTheBill(open); }});
    // The server plays out the hand of a player who leaves it for an invitation.
    m_private->acceptsInHand = true;
    m_private->timeUpAsks = STR_PRIVATE_ROOM_RENEWAL_CONFIRM;
    own<RoomMenu>(m_table, *m_private, *m_stay);
    m_table.seats.clear();
    buildSeats();
    m_play = &own<HandPlay>(*this, m_table, HandPlay::Hooks{.seatPos = [this](int seat) { return seatPos(seat); }});
    m_end = &own<HandEnd>(*this, m_table, *m_play,
                          HandEnd::Hooks{.seatPos = [this](int seat) { return seatPos(seat); },
                                         .leave = [this] { m_stay->exit(); },
                                         .privateHandOver =
                                             [this] {
                                                 if (m_private->billTipDue())
                                                     m_private->showPrivateRoomTips();
                                             }});
    bindTable();
    table::followUsersChips(*this, m_table, {});
    find<ui::Text>("text_my_wait").setText(strings::mixedTen::STR_WAIT_NEXT.text() + "...");

    on(&RoomController::onLoginError);
    on(&RoomController::onHallLogin);
    on(&RoomController::onLoginSnapshot);
    on(&RoomController::onReconnectSnapshot);
    on(&RoomController::onSitDown);
    on(&RoomController::onBroadcastSitDown);
    on(&RoomController::onStandUp);
    on(&RoomController::onBroadcastStandUp);
    on(&RoomController::onExitRoom);
    on(&RoomController::onGameStarted);
    on<DealBegun>([this](const auto& deal) {
        if (cardsRead({deal.wildCard}))
            m_play->onDealBegun(deal);
    });
    on<HandDealt>([this](const auto& dealt) {
        if (cardsRead(dealt.cards))
            m_play->onHandDealt(dealt);
    });
    on<TurnBegun>([this](const auto& turn) { m_play->onTurnBegun(turn); });
    on<Drew>([this](const auto& drew) {
        // Another player's card from the new pile is never shown, and comes as 0.
        const bool shown = drew.uid == MyUserData().getId() || drew.cardWhere == DrawFrom::DiscardPile;
        if (!shown || cardsRead({drew.card}))
            m_play->onDrew(drew);
    });
    on<Discarded>([this](const auto& discarded) {
        if (cardsRead({discarded.card}))
            m_play->onDiscarded(discarded);
    });
    on<WinTips>([this](const auto&) { m_play->onWinTips(); });
    on<Won>([this](const auto& won) {
        if (cardsRead(won.cards))
            m_end->onWon(won);
    });
    on<GameOver>([this](const auto& over) { m_end->onGameOver(over); });
    on<TrusteeRsp>([this](const auto& trustee) { m_end->onTrustee(trustee); });
    on<wire::PrivateRoomEnterRsp>([this](const auto& answer) {
        // A refused room paints no table: its notice stands over the empty one, without the loading shade.
        if (answer.actionType == wire::EnterAction::TooFewChips || answer.actionType == wire::EnterAction::NoRoomLeft)
            showFaces();
        m_private->onEnter(answer);
    });
    on<wire::PrivateRoomRenewalRsp>([this](const auto& answer) { m_private->onRenewal(answer); });
    on<wire::PrivateRoomLeftTimeRsp>([this](const auto& broadcast) { m_private->onLeftTime(broadcast); });
    on<GetBillRsp>([this](const auto& bill) { m_private->onRunningBill(bill); });
    on<LeaveBillRsp>([this](const auto& bill) { m_private->onLeavingBill(bill); });
    on<message::acceptPrivateRoomInvite>([this](const auto& invitation) { m_private->acceptInvitation(invitation); });

    m_seats->showAll();
    // Until the login's answer paints the table, which shows no seat read empty that may have its player.
    m_loading = &table::showLoading(find("view_anim"));
    find("view_players").hide();
    find("view_rings").hide();
    getTableId();
}

// ---- What the table's models show

void RoomController::bindTable() {
    OnlineData& online = m_table.onlineData;
    // An empty pot shows no plate at all, rather than a plate with nothing on it.
    UIEx::follow(*this, online.totalChip, [this](Chips total) {
        find("img_pot").setVisible(total != 0);
        auto& pot = find("view_totalchip");
        pot.removeAllChildren();
        pot.setVisible(total != 0);
        if (total != 0)
            table::showMoney(pot, "mixedTen/room/bet/", total);
    });
    UIEx::follow(*this, online.remaincards, [this](int count) {
        find<ui::Button>("btn_remainCards")
            .setFile(count == 0 ? "mixedTen/room/remain_card_empty.png" : "mixedTen/room/remain_card.png");
        table::showNumber(find("view_remain"), "mixedTen/room/remain/", std::max(count, 0));
    });
    // The new pile is the server's to draw from while it plays for the user.
    const auto newPileEnabled = [this] {
        const OnlineData& now = m_table.onlineData;
        find<ui::Button>("btn_remainCards").setEnable(now.getRemainBtnEnable() && !now.getTrustee());
    };
    UIEx::follow(*this, online.remainBtnEnable, [newPileEnabled](bool) { newPileEnabled(); });
    UIEx::follow(*this, online.disBtnEnable,
                 [this](bool enable) { setActionEnable(find<ui::Button>("btn_dis"), enable); });
    UIEx::follow(*this, online.outChecked, [this](bool checked) {
        find<ui::Button>("btn_checkbox")
            .setFile(checked ? "mixedTen/room/check_true.png" : "mixedTen/room/check_false.png");
    });
    UIEx::follow(*this, online.trustee, [this, newPileEnabled](bool trustee) {
        find("img_trustee_bg").setVisible(trustee);
        m_play->setCovered(trustee);
        newPileEnabled();
    });
    onClick("btn_checkbox", [this] { m_table.onlineData.setOutChecked(!m_table.onlineData.getOutChecked()); });
    // A mark on the task button while rewards wait.
    UIEx::follow(*this, MyUserData().taskAward, [this](int count) {
        find("btn_task/img_hasAward").setVisible(count > 0);
        find("btn_task/img_noAward").setVisible(count <= 0);
    });
    onClick("btn_task", [] { windowManager().showWindow(hall::WindowTag::TaskPopu, {.inRoom = true}); });
    onClick("btn_addChip", [] { windowManager().showWindow(hall::WindowTag::ShopPopu, hall::ShopArgs{}); });
    auto& trustee = find("img_trustee_bg");
    trustee.swallowTouches();
}

core::Vec2 RoomController::seatPos(int seatId) const {
    const core::DrawingBase* seat = m_seats->viewOf(seatId);
    return seat ? seat->getAbsolutePos() : core::Vec2{};
}

// ---- The seats

void RoomController::buildSeats() {
    table::SeatViews::Hooks hooks{
        .place = [this](int local) { return seatPlace(root().getSize(), local, m_table.seats.getMySeatId() != 0); },
        .showOwn =
            [this](core::DrawingBase& seat, int seatId) {
                showOwnSeat(root(), seat, *m_table.seats.at(seatId));
                // The bar's plate goes as the user stands, with his nick, his chips and the button for more, so
                // that the bar slides away bare rather than with an empty plate on it.
                const bool seated = m_table.seats.getMySeatId() != 0;
                for (const std::string_view node :
                     {"img_my_bg", "text_nick", "img_chip", "view_chipnumber", "btn_addChip"})
                    find("view_bottom/" + std::string(node)).setVisible(seated);
            },
        .saidReady = [](int) { return true; },
        .tapped = [this](int seatId) { onSeatTapped(seatId); },
        .invite = [this] { m_private->invite(); },
        .turned = [this] { m_seats->showAll(); },
        .landed =
            [this](int) {
                m_seats->showAll();
                if (!seatsMoving())
                    m_end->keepWaitingAside(false);
            }};
    m_seats = &own<table::SeatViews>(m_table, *m_talk, seatSetup(), std::move(hooks));
    for (Player* player : m_table.seats.all())
        bindSeat(*player);
}

// What the handlers write on a seat's player, its seat shows.
void RoomController::bindSeat(Player& player) {
    // A field keeps one listener for each owner, and the controller listens to the chips already.
    core::DrawingBase& seat = *m_seats->viewOf(player.getSeatId());
    const auto redraw = [this](const auto&, const auto&) { m_seats->showAll(); };
    UIEx::bind(seat, player.id, redraw);
    UIEx::bind(seat, player.chip, redraw);
    UIEx::bind(seat, player.nick, redraw);
    UIEx::bind(seat, player.waitBegin, redraw);
    UIEx::bind(seat, player.giftId, redraw);
    UIEx::bind(seat, player.win, [this, &player](const std::optional<Chips>& win, const auto&) {
        auto& holder = find("view_chipwin/view_" + std::to_string(player.getSeatId()));
        showResult(holder, seatPos(player.getSeatId()), player.getLocalSeatId(), win.value_or(0));
    });
    UIEx::bind(seat, player.timeAnim, [this, &player](int seconds, int) {
        const int local = player.getLocalSeatId();
        if (local < 1 || local > SEAT_COUNT)
            return;
        table::HeadProgress& ring = m_seats->ring(local);
        if (seconds <= 0) {
            ring.stopTimerAnim();
            ring.hide();
            return;
        }
        ring.show();
        ring.playTimerAnim(seconds);
    });
    UIEx::bind(seat, player.winAnim, [this, &player](bool now, bool) {
        if (core::DrawingBase* seat = m_seats->viewOf(player.getSeatId()); now && seat)
            playHeadWin(*seat);
        if (now)
            player.winAnim.set(false);
    });
}

// Mixed Ten's sit-down names only the seat: the server brings the chips that the room allows, and judges whether the
// user has enough, with its own answer.
void RoomController::onSeatTapped(int seatId) {
    const Player* player = m_table.seats.at(seatId);
    if (!player || !player->isEmpty()) {
        m_talk->showPlayerCard(seatId);
        return;
    }
    if (m_table.seats.getMySeatId() == 0)
        table::send(SitDownReq{.seatId = seatId});
}

// ---- The stay at the table

void RoomController::getTableId() {
    if (m_table.room.isPrivate()) {
        m_private->enter();
        return;
    }
    // No table painted yet, as when a refused follow's offer of an ordinary one is taken: its seats wait unseen
    // under the loading shade again rather than read empty.
    if (m_snapshots == 0 && find("view_players").getVisible())
        awaitTheTable();
    RoomScreen::getTableId();
}

void RoomController::awaitTheTable() {
    m_loading->play();
    find("view_players").hide();
    find("view_rings").hide();
}

void RoomController::onPlaced() {
    // A table of another game is left for that game: no table of this one answers a fetch.
    if (m_table.tableId.getGameId() != kGameId)
        m_fetchingForABadCard = false;
    if (m_table.tableId.getGameId() == kGameId && m_table.room.isPrivate()) {
        // Otherwise the server logs the player into a private table by itself.
        if (m_table.tableId.getIsInTable())
            m_private->reenter();
        return;
    }
    RoomScreen::onPlaced();
}

// The empty table stands under the offer of an ordinary one, which the player may also close. A fetch of the table
// ends here without one, so the next unreadable byte fetches again.
void RoomController::onFollowRefused() {
    m_fetchingForABadCard = false;
    showFaces();
}

void RoomController::onLoginError(const LoginErrorRsp&) {
    m_fetchingForABadCard = false;
    showFaces();
    m_stay->onLoginError();
}

void RoomController::onHallLogin(const message::loginserver& login) {
    // After a reconnect the hall says whether the player still has a table; one who had none and sat nowhere here
    // leaves, one who sat here asks for a table again.
    if (table::backAtTable(m_table, login)) {
        onPlaced();
        return;
    }
    if (table::leaveLostPrivateRoom(m_table))
        return;
    if (m_table.seats.getMySeatId() == 0) {
        StateChange::changeState(m_table.stateFrom);
        return;
    }
    getTableId();
}

void RoomController::onLoginSnapshot(const LoginSnapshot& answer) {
    if (answer.status == TableStatus::Playing && !snapshotRead({answer.hand.disCardTable, namedWild(answer.hand)}))
        return;
    LoginSnapshot snapshot = answer;
    dropUnreadable(snapshot.hand);
    m_table.inThisGame = false;
    showTable(snapshot, std::nullopt, {});
}

// The user's own cards come back only while the hand still holds him.
void RoomController::onReconnectSnapshot(const ReconnectSnapshot& answer) {
    if (answer.status == TableStatus::Playing &&
        !snapshotRead({answer.hand.disCardTable, answer.myCardTable, namedWild(answer.hand)}))
        return;
    ReconnectSnapshot snapshot = answer;
    dropUnreadable(snapshot.hand);
    std::erase_if(snapshot.myCardTable, [](Card card) { return !card.valid(); });
    const bool holdsCards = snapshot.status == TableStatus::Playing && !snapshot.myCardTable.empty();
    m_table.inThisGame = holdsCards;
    if (holdsCards && snapshot.hand.wildCard.byte > 0)
        m_table.wildCard = snapshot.hand.wildCard;
    showTable(snapshot, snapshot.playStatus, holdsCards ? snapshot.myCardTable : CardList{});
    if (holdsCards)
        m_table.onlineData.setTrustee(snapshot.isTrustee == 1);
}

// Every seat and the middle of the table are taken again from the snapshot; whatever was on its way is dropped, as
// the snapshot's chips already hold it.
void RoomController::showTable(const TableSnapshot& snapshot, std::optional<int> ownPlayStatus,
                               const CardList& myCards) {
    ++m_snapshots;
    m_fetchingForABadCard = false;
    showFaces();
    m_end->dropPending();
    for (Player* player : m_table.seats.all())
        player->clear();
    clearGame();
    m_play->removeMyCards();
    m_play->forgetWinTip();
    if (snapshot.gameLevel >= 0)
        m_table.room.level.set(snapshot.gameLevel);
    for (const PlayerRecord& record : snapshot.user) {
        Player* player = m_table.seats.at(record.seatId);
        if (!isSeat(record.seatId) || !player || record.uid <= 0)
            continue;
        table::seatOther(*player, record.uid, record.userInfo, std::max<Chips>(record.chip, 0));
        player->setWaitBegin(record.playStatus == 1 ? 1 : 0);
    }
    m_table.seats.reLocateSeat();
    if (m_table.seats.getMySeatId() != 0) {
        find("img_my_wait_bg").setVisible(ownPlayStatus && *ownPlayStatus != 1);
        m_seats->playSitdownAnim(true);
    } else {
        awaitFaces();
        sitDownAnywhere();
    }
    m_seats->showAll();
    m_end->keepWaitingAside(seatsMoving());
    m_table.baseChip = snapshot.baseChip >= 0 ? std::optional<Chips>(snapshot.baseChip) : std::nullopt;
    // Nothing lies in the pot between hands, whatever it held when the connection went.
    if (snapshot.status != TableStatus::Playing)
        m_table.onlineData.setTotalChip(0);
    if (snapshot.status == TableStatus::Waiting && snapshot.startTime > 0) {
        m_end->showWaitingBeginAnim(snapshot.startTime);
    } else if (snapshot.status == TableStatus::Playing) {
        m_end->hideWaitingBeginAnim();
        m_play->restore(snapshot, myCards);
        // The stakes went in before the user came back, so no flight will show the pot's picture again.
        auto& pot = find<ui::Image>("img_chip_bg");
        pot.setFile("mixedTen/room/chip_pic.png");
        m_table.onlineData.setTotalChip(std::max<Chips>(snapshot.hand.totalChip, 0));
        pot.setVisible(m_table.onlineData.getTotalChip() > 0);
    }
}

// The portraits of those already seated are fetched as the table is painted, and the user's sit-down flies every
// head round the table at once: the first look waits a moment for the faces, so that no stand-in flies.
bool RoomController::facesIn() const {
    return std::ranges::all_of(m_table.seats.all(), [](Player* player) {
        return player->isEmpty() || player->isUser() ||
               (player->checkHeadImage() && core::runtime().engine().images().exists(player->getHeadName()));
    });
}

void RoomController::awaitFaces() {
    if (facesIn())
        return;
    m_loading->play();
    find("view_players").hide();
    find("view_rings").hide();
    m_facesChecksLeft = static_cast<int>(kFacesWait / kFacesCheck);
    m_facesWait = every(kFacesCheck, [this] {
        // A portrait that never comes shows its stand-in after all.
        if (facesIn() || --m_facesChecksLeft <= 0)
            showFaces();
    });
}

void RoomController::showFaces() {
    m_loading->stop();
    m_facesWait = {};
    find("view_players").show();
    find("view_rings").show();
    if (std::exchange(m_shuffleHeld, false)) {
        m_seats->playSitdownAnim(false);
        m_end->keepWaitingAside(seatsMoving());
    }
}

bool RoomController::seatsMoving() const {
    return RoomScreen::seatsMoving() || awaitingFaces();
}

// Mixed Ten's sit-down names only the seat: the server brings the chips that the room allows.
void RoomController::sitDownAnywhere() {
    const std::vector<int> free = m_table.seats.emptySeatIds();
    if (!free.empty())
        table::send(SitDownReq{.seatId = free.front()});
}

// In a private room the answer's money is the stake carried to the table, not the wallet, which the server's money
// fields keep.
void RoomController::onSitDown(const wire::SitDownRsp& answer) {
    nativeEvent().vantrelAd(AdEvent::Play, std::to_string(MyUserData().getId()));
    if (!table::answerSitDown(m_table, *m_stay, answer.retcode, answer.seatId, answer.money, answer.money))
        return;
    Player* player = m_table.seats.at(answer.seatId);
    player->setWaitBegin(answer.playStatus == 1 ? 1 : 0);
    find("img_my_wait_bg").setVisible(answer.playStatus != 1);
    if (awaitingFaces())
        m_shuffleHeld = true;
    else
        m_seats->playSitdownAnim(false);
    m_end->keepWaitingAside(seatsMoving());
}

// A seat that the table does not have means the table is not what the server holds: it is asked for again.
void RoomController::onBroadcastSitDown(const wire::BroadcastSitDown& sat) {
    if (!isSeat(sat.seatId)) {
        m_table.followId.reset();
        getTableId();
        return;
    }
    if (table::otherSatDown(m_table, sat.seatId, sat.uid, sat.userInfo, std::max<Chips>(sat.money, 0)))
        m_table.seats.at(sat.seatId)->setWaitBegin(sat.playStatus == 1 ? 1 : 0);
}

// Without its money the answer leaves the money as it is, and the bankruptcy question follows the money held.
void RoomController::onStandUp(const StandUpRsp& answer) {
    m_play->removeMyCards();
    m_table.onlineData.setTrustee(false);
    if (answer.code != 0)
        return;
    if (Player* me = m_table.seats.at(answer.seatId); me && me->isUser())
        me->clear();
    m_table.inThisGame = false;
    m_seats->showBottomBar();
    if (m_table.seats.getPlayerCount() == 0)
        clearGame();
    m_stay->onStoodUp({.code = 0,
                       .seatId = answer.seatId,
                       .reason = answer.reason,
                       .money = answer.money.value_or(MyUserData().getMoney())});
}

void RoomController::onBroadcastStandUp(const wire::BroadcastStandUp& stood) {
    if (Player* player = m_table.seats.at(stood.seatId))
        player->clear();
    if (m_table.seats.getPlayerCount() <= 1)
        m_end->hideWaitingBeginAnim();
}

// A payout or a returned stake still on its way is the user's already: he leaves with it, as the server paid it.
void RoomController::dtor() {
    m_end->creditPending();
    const Player* me = m_table.seats.getMyPlayer();
    if (!m_table.room.isPrivate() && me)
        MyUserData().setMoney(me->getChip());
    RoomScreen::dtor();
}

void RoomController::onExitRoom(const wire::ExitRoomRsp& answer) {
    if (answer.money >= 0)
        MyUserData().setMoney(answer.money);
    if (const auto invitation = m_private->takeInvitation()) {
        table::enterAcceptedInvitation(m_table.stateFrom, *invitation);
        return;
    }
    // A private room is left through its bill, which comes after this answer.
    if (!m_table.room.isPrivate())
        StateChange::changeState(m_table.stateFrom);
}

// A byte that is no card means the table on the screen is not the server's: it is fetched again, once, and drawn anew
// from the login's answer.
bool RoomController::cardsRead(const CardList& cards) {
    if (std::all_of(cards.begin(), cards.end(), [](Card card) { return card.valid(); }))
        return true;
    if (!m_fetchingForABadCard) {
        m_fetchingForABadCard = true;
        app().postFrontStaticstics("cardInvail");
        getTableId();
    }
    return false;
}

// A snapshot that comes while the table is being fetched for such a byte is the server's table: when it holds one
// too, it is drawn without it, rather than fetched again and again under the loading shade.
bool RoomController::snapshotRead(std::initializer_list<CardList> lists) {
    if (m_fetchingForABadCard)
        return true;
    return std::all_of(lists.begin(), lists.end(), [this](const CardList& cards) { return cardsRead(cards); });
}

void RoomController::dropUnreadable(HandInPlay& hand) {
    std::erase_if(hand.disCardTable, [](Card card) { return !card.valid(); });
    if (hand.wildCard.byte > 0 && !hand.wildCard.valid())
        hand.wildCard = Card{};
}

void RoomController::clearGame() {
    m_play->clearGame();
    find("img_chip_bg").hide();
}

// ---- The hand

void RoomController::onGameStarted(const GameStarted& started) {
    m_end->onStarted(started);
    m_play->startHand();
    for (Player* player : m_table.seats.all()) {
        player->setWin(std::nullopt);
        if (player->isEmpty())
            continue;
        player->setWaitBegin(1);
        if (player->isUser())
            m_table.inThisGame = true;
    }
    find("img_my_wait_bg").hide();
    m_end->hideWaitingBeginAnim();
}

} // namespace mixed_ten
