#include "games/dummy/room/room_controller.h"

#include "common/constants.h"
#include "common/sound_names.h"
#include "common/sound_players.h"
#include "core/logging.h"
#include "effects/alarm_tip.h"
#include "effects/toast_shade.h"
#include "games/dummy/protocol/requests.h"
#include "games/dummy/room/action_panel.h"
#include "games/dummy/room/between_hands.h"
#include "games/dummy/room/card_bindings.h"
#include "games/dummy/room/hand_moves.h"
#include "games/dummy/room/popups.h"
#include "games/dummy/room/room_menu.h"
#include "games/dummy/room/seat_fields.h"
#include "games/dummy/room/seat_looks.h"
#include "games/dummy/room/server_readers.h"
#include "games/dummy/room/sounds.h"
#include "games/dummy/room/table_header.h"
#include "games/dummy/rules/knock.h"
#include "hall/data/game_config.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/messages.h"
#include "hall/net/socket_processer.h"
#include "hall/net/web_answer.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"
#include "strings/dummy/room.h"
#include "strings/dummy/seating.h"
#include "strings/table.h"
#include "table/entry.h"
#include "table/level_reward.h"
#include "table/private_room.h"
#include "table/seat_views.h"
#include "table/stay.h"
#include "table/talk.h"
#include "table/widgets/digits.h"
#include "ui/button.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

namespace dummy {

using namespace hall;
using namespace strings::dummy;
using namespace CardTools;

namespace {

constexpr int kOwnReadyMargin = 2;
constexpr core::Color kNothingToSort{130, 130, 130};
/// The seconds to get ready at a table whose snapshot names none.
constexpr int kDefaultReadyTime = 15;

// Dummy's own id at the feedback service, sent by the feedback popup while a table is open.
constexpr std::string_view kFeedbackAppId = "5013";

// The web API knows the tables' level rewards by this number; the server expects it so, not as the game's id.
constexpr int kLevelRewardSid = 108;

/// The size of the table's layout; a taller or wider screen gives the cloth more felt.
constexpr float kLayoutWidth = 1280;
constexpr float kLayoutHeight = 720;

// The voices of the quick phrases, in their order; the last four are silent.
const std::vector<std::optional<std::string_view>> kPhraseSounds{
    common::Effects::AudioChatCommon2, common::Effects::AudioChatCommon14, common::Effects::AudioChatMakhos1,
    common::Effects::AudioChatMakhos2, common::Effects::AudioChatCommon7,  common::Effects::AudioChatCommon8,
    common::Effects::AudioChatMakhos4, common::Effects::AudioChatCommon11};

/// A player listed twice keeps the first time the list gives them.
const ReadyRecord* firstReadyOf(std::span<const ReadyRecord> readyTimes, int uid) {
    const auto found = std::ranges::find(readyTimes, uid, &ReadyRecord::uid);
    return found == readyTimes.end() ? nullptr : &*found;
}

// The user's portrait is the one the lobby shows; another player's comes with their profile. The result keeps a copy,
// which may still be fetched after the player has left the table.
std::shared_ptr<hall::HeadData> portraitOf(const Player& player) {
    const hall::HeadData& from = player.isUser() ? static_cast<const hall::HeadData&>(MyUserData()) : player;
    auto head = std::make_shared<hall::HeadData>();
    head->setSex(from.getSex()).setHeadUrl(from.getHeadUrl());
    return head;
}

// On a screen taller than the layout's, the felt grows above and below the pile: the meld panels above it rise by a
// quarter of the extra height and those below it sink as far, so that the gaps between the rim, the panels and the
// pile's strip stay alike, and the panels below keep near the action buttons, which keep to the screen's foot. The
// strip keeps its place between the seats on either side.
void spreadCloth(core::DrawingBase& cloth, float screenHeight) {
    const float extra = screenHeight - kLayoutHeight;
    if (extra <= 0)
        return;
    for (const char* name : {"view_panel_1", "view_panel_4"}) {
        auto& panel = cloth.find(name);
        panel.setPos(panel.getPos().x, panel.getPos().y - extra / 4);
    }
    for (const char* name : {"view_panel_2", "view_panel_3"}) {
        auto& panel = cloth.find(name);
        panel.setPos(panel.getPos().x, panel.getPos().y + extra / 4);
    }
}

// On a screen wider than the layout's the seats keep to its edges, so the cloth widens as much: each pair of panels
// and the pile's strip take their share; the faint number and ante keep their place left of the strip.
void widenCloth(core::DrawingBase& cloth, float screenWidth) {
    const float extra = screenWidth - kLayoutWidth;
    if (extra <= 0)
        return;
    cloth.setWidth(cloth.getSize().width + extra);
    auto& strip = cloth.find("img_dis_bg");
    strip.setWidth(strip.getSize().width + extra);
    for (const char* name : {"view_panel_1", "view_panel_2", "view_panel_3", "view_panel_4"}) {
        auto& panel = cloth.find(name);
        panel.setWidth(panel.getSize().width + extra / 2);
    }
    for (const char* name : {"view_panel_1", "view_panel_2"}) {
        auto& panel = cloth.find(name);
        panel.setX(panel.getPos().x + extra / 2);
    }
}

// The start's count and picture stand over the panels above the pile, which are empty while a hand begins, so that
// the rising picture hides neither the pile nor a hand being dealt.
void placeStart(core::DrawingBase& start, const core::DrawingBase& cloth, float screenHeight) {
    const auto& panel = cloth.find("view_panel_1");
    const float middle = cloth.getUnalignPos().y + panel.getPos().y + panel.getSize().height / 2;
    start.setY(middle - screenHeight / 2);
}

} // namespace

RoomController::RoomController(BaseState& state, const RoomEntry& entry)
    : RoomScreen("view/dummy/roomLayout", state, kGameId, AUDIO::MUSIC_BGM), m_table(*this, entry) {
    hear(ownServerReaders(*this));

    spreadCloth(find("view_cloth"), root().getSize().height);
    widenCloth(find("view_cloth"), root().getSize().width);
    placeStart(find("view_start"), find("view_cloth"), root().getSize().height);
    m_hand = &addHandRow(find("view_handcards"), root().getSize());
    // While the server plays for the user, its bar lies over the hand, with the button that takes the cards back; the
    // cards beneath are the server's to play.
    auto& trustee = find("img_trustee_bg");
    trustee.setLevel(1);
    trustee.swallowTouches();
    m_pile = &addPileRow(find("img_dis_bg"));
    m_pile->setPickable(false);
    // Under the bursts of the same layer, above everything else on the table.
    auto& flights = find("view_anim").add<CardFlights>();
    m_panel = &own<ActionPanel>(m_table, *m_hand, *m_pile, m_melds);
    m_panel->changed = [this] { show(); };

    m_stay = &own<table::Stay>(m_table);
    m_stay->texts.stoodUpIdle = STR_STANDUP_NOTICE;
    hearTheWayIn(m_table);
    // The lower seats' bubbles open beside their faces rather than at their top edges, which lie level with the pile;
    // the upper left one a little lower than its top edge, clear of the ante beside the more button.
    constexpr core::Vec2 kBesideTheFace{0, 90};
    constexpr core::Vec2 kBelowTheAnte{0, 12};
    m_talk = &own<table::Talk>(
        m_table, table::Talk::Setup{.phrases = CHAT.texts(),
                                    .phraseSounds = kPhraseSounds,
                                    .bubbleShifts = {{2, kBesideTheFace}, {3, kBesideTheFace}, {4, kBelowTheAnte}}});
    m_talk->seatRect = [this](int seatId) { return m_seats->rectOf(seatId); };
    m_private = &own<table::PrivateRoom>(
        m_table,
        table::PrivateRoom::Hooks{
            .askBill = [] { table::send(GetBillReq{}); },
            .askLeavingBill = [] { table::send(LeaveBillReq{}); },
            .sitDown = [](int seat) { table::send(wire::SitDownReq{.seatId = seat, .ante = MyUserData().getMoney()}); },
            .exitRoom = [] { table::send(wire::ExitRoomReq{}); },
            .billCoversTip = true});
    find("view_privateRoom").setVisible(m_table.room.isPrivate());
    UIEx::bind(*this, m_table.room.level,
               [this](int level, int) { find("view_privateRoom").setVisible(level == kPrivateRoomLevel); });

    m_table.seats.clear();
    buildSeats();
    own<SeatFields>(m_table, *m_seats, *m_panel, *m_hand);
    m_between = &own<BetweenHands>(m_table, *m_seats);
    m_flights.emplace(m_table, flights, *m_hand, *m_seats, m_melds);
    own<CardBindings>(m_table, *m_hand, *m_pile, m_melds, *m_flights, *m_seats);
    m_moves = &own<HandMoves>(m_table, *m_hand, *m_pile, m_melds, *m_flights, *m_panel, *m_seats);
    m_moves->changed = [this] { show(); };

    onClick("btn_cancle_trustee", [] { table::send(CancelTrusteeReq{MyUserData().getId()}); });

    on(&RoomController::onLoginError);
    on(&RoomController::onHallLogin);
    on(&RoomController::onLoginSnapshot);
    on(&RoomController::onReconnectSnapshot);
    on(&RoomController::onSitDown);
    on(&RoomController::onBroadcastSitDown);
    on(&RoomController::onStandUp);
    on(&RoomController::onBroadcastStandup);
    on(&RoomController::onUserLoggedIn);
    on(&RoomController::onExitRoom);
    on(&RoomController::onUserReady);
    on(&RoomController::onBroadcastGameStart);
    on(&RoomController::onBroadcastBeginDealCard);
    on(&RoomController::onDealCard);
    on(&RoomController::onBroadcastGameOver);
    on(&RoomController::onCardError);
    on(&RoomController::onTrustee);
    on(&RoomController::onAutoPlay);
    on<wire::PrivateRoomEnterRsp>([this](const auto& answer) { m_private->onEnter(answer); });
    on<wire::PrivateRoomRenewalRsp>([this](const auto& answer) { m_private->onRenewal(answer); });
    on<wire::PrivateRoomLeftTimeRsp>([this](const auto& broadcast) { m_private->onLeftTime(broadcast); });
    on<GetBillRsp>([this](const auto& bill) { m_private->onRunningBill(bill); });
    on<LeaveBillRsp>([this](const auto& bill) { m_private->onLeavingBill(bill); });
    on(&RoomController::onAcceptInvitation);
    onAnswer(*this, WebCommand::DUMMY_GET_TIPS_COUNT, [](const WebAnswer& answer) {
        // An answer without its data says nothing; a refusal means the hints are used up.
        if (answer.arrived() && answer.data().exists())
            MyUserData().setDummyTipsCount(answer.code() == 1 ? answer.data()["pcnter"].asInt() : 0);
    });

    // The room list's ante stands until the table's own arrives.
    m_table.tableId.setAnte(m_table.room.listed.ante);
    followTableHeader(m_table);
    followDirection(m_table);
    dummyPopuInit(*this);
    m_menu = &own<RoomMenu>(m_table, *m_private, *m_stay);
    wireTableButtons(m_table);
    m_feedbackAppIdBefore = std::exchange(FEEDBACK_APPID(), std::string(kFeedbackAppId));
    followUsersChips();
    show();
    // Until the first snapshot paints the table.
    m_loading = &table::showLoading(find("view_anim"));
    getTableId();
}

void RoomController::dtor() {
    FEEDBACK_APPID() = m_feedbackAppIdBefore;
    RoomScreen::dtor();
}

const MeldPanel::Groups& RoomController::meldsOf(int seatId) const {
    return m_melds.of(seatId);
}

// ---- The stay at the table

void RoomController::getTableId() {
    if (m_table.room.isPrivate()) {
        m_private->enter();
        return;
    }
    table::askForTable(m_table, [this] { onPlaced(); });
}

void RoomController::onPlaced() {
    const int game = m_table.tableId.getGameId();
    // The server may still hold the player at another game's table: that game has to finish it.
    if (game != kGameId) {
        table::enterOtherGame(m_table.stateFrom, game);
        return;
    }
    if (m_table.room.isPrivate()) {
        // Otherwise the server logs the player into a private table by itself.
        if (m_table.tableId.getIsInTable())
            m_private->reenter();
        return;
    }
    table::logInOrFollow(m_table);
}

void RoomController::onLoginError(const wire::LoginGameErrorRsp&) {
    m_loading->stop();
    m_stay->onLoginError();
}

void RoomController::onHallLogin(const message::loginserver& login) {
    // After a reconnect the hall says whether the player still has a table; without one the stay starts over.
    if (m_menu->leaving())
        return;
    if (table::backAtTable(m_table, login)) {
        onPlaced();
        return;
    }
    if (table::leaveLostPrivateRoom(m_table))
        return;
    if (login.isInMatch > 0)
        return;
    clearSeats();
    clearGame();
    show();
    getTableId();
}

void RoomController::onLoginSnapshot(const LoginSnapshot& snapshot) {
    m_loading->stop();
    clearGame();
    applyTable(snapshot, snapshot.userReadyTimes);
    if (snapshot.status == TableStatus::Playing)
        applyHand(snapshot.hand);
    // Each listed player who has not said ready counts down from the time the list gives them.
    for (Player* player : m_table.seats.all()) {
        const ReadyRecord* ready = firstReadyOf(snapshot.userReadyTimes, player->getId());
        if (player->isEmpty() || !ready)
            continue;
        if (player->isUser() && ready->readyTime > 0)
            showReadyIfNotReady(ready->readyTime);
        if (!player->getBeReady())
            m_seats->countDownToReady(player->getSeatId(), player->getReadyTime());
    }
    if (m_table.seats.getMySeatId() == 0)
        table::sitDownAnywhere(m_table);
    else
        m_seats->playSitdownAnim(true);
    show();
}

void RoomController::onReconnectSnapshot(const ReconnectSnapshot& snapshot) {
    ++m_waysBack;
    if (core::DEBUG_MODE)
        effects::AlarmTip::play("onReLoginGame");
    // Whatever the last hand left must go before the snapshot paints the table anew, and while it paints, nothing
    // replays how the table came to be so.
    m_loading->stop();
    m_table.tableId.clear();
    m_table.tableId.setReconn(true);
    clearGame();
    applyTable(snapshot);
    if (snapshot.status == TableStatus::Playing) {
        applyHand(snapshot.hand);
        // Whether the user is in the hand is the user's record's to say (a count of cards above 0), not the cards
        // the snapshot shows; a list read with a count of 0 or below is empty.
        Player* me = m_table.seats.getMyPlayer();
        if (me && !snapshot.myCardTable.empty())
            me->setCards(snapshot.myCardTable);
        // The auto-play cover goes on before the phase, whose draw and meld steps give the hand its touch back
        // beneath it, as on a live turn.
        if (me)
            me->setTrustee(snapshot.isTrustee != 0);
        const bool once =
            !m_table.onlineData.getHasMaked() && isCanKnockOnce(m_hand->cards(), m_melds.getAllPanelGroups());
        // The draw flag says whether the turn is the user's, and overrides whoever the turn's clock names; a flag
        // it does not know leaves the turn without buttons.
        const bool drawn = snapshot.isHasIncard == OwnTurn::HasDrawn;
        m_panel->enter(snapshot.isHasIncard == OwnTurn::MustDraw ? Section::SECTION_IN_CARD
                       : !drawn                                  ? Section::SECTION_OTHER
                       : m_hand->cards().size() <= 1             ? Section::SECTION_KNOCK
                       : once                                    ? Section::SECTION_ONCE_KNOCK
                                                                 : Section::SECTION_MAKE_DIS);
        for (const AutoPlayChanged& changed : snapshot.usersAi) {
            if (Player* player = m_table.moverOf(changed.uid, changed.seatId))
                player->setAi(changed.aiType == 1);
        }
    }
    // A hand being settled ends as a game over ends it; the snapshot's chips are those from before the settlement.
    if (snapshot.status == TableStatus::Settling && snapshot.resultData) {
        if (namesACard(snapshot.resultData->firstCard))
            m_table.onlineData.setFirstCardByte(snapshot.resultData->firstCard);
        onBroadcastGameOver(GameOver{.user = snapshot.resultData->user, .alarmTime = snapshot.resultData->alarmTime});
    } else if (snapshot.status != TableStatus::Playing && snapshot.roomReadyTime > 0) {
        showReadyIfNotReady(snapshot.roomReadyTime);
    }
    // A player the server no longer seats takes the first free seat, as on the first login.
    if (m_table.seats.getMySeatId() != 0)
        m_seats->playSitdownAnim(true);
    else
        table::sitDownAnywhere(m_table);
    m_table.tableId.setReconn(false);
    show();
}

void RoomController::applyTable(const TableSnapshot& snapshot, std::span<const ReadyRecord> readyTimes) {
    // A hand that ended while the connection was away must not hold the player at the table.
    m_table.hasGamePlaying = snapshot.status == TableStatus::Playing;
    m_table.inThisGame = false;
    m_table.tableId.setGameLevel(snapshot.gameLevel).setAnte(snapshot.baseChip);
    m_table.tableId.setReadyTime(snapshot.roomReadyTime >= 0 ? snapshot.roomReadyTime : kDefaultReadyTime);
    m_table.onlineData.setDirection(snapshot.direction);
    clearSeats();
    for (const PlayerRecord& record : snapshot.user) {
        Player* player = m_table.seats.at(record.seatId);
        if (!player)
            continue;
        player->setId(record.uid);
        player->setChip(record.chip);
        // A profile that does not read leaves a nameless player, never the look of whoever sat there before.
        player->setProfile(table::Profile::parse(record.userInfo).value_or(table::Profile{}));
        // The ready time goes first: the ready state counts down from it.
        if (const ReadyRecord* ready = firstReadyOf(readyTimes, record.uid))
            player->setReadyTime(ready->readyTime);
        player->setBeReady(record.playerStatus != 0);
    }
    m_table.seats.reLocateSeat();
    countSeats();
}

void RoomController::applyHand(const HandInPlay& hand) {
    m_table.hasGamePlaying = true;
    if (namesACard(hand.firstCard))
        m_table.onlineData.setFirstCardByte(hand.firstCard);
    m_table.onlineData.setRemainCount(hand.remainCount);
    m_pile->setCards({});
    for (const Card card : hand.disCardTable)
        m_moves->addDisCardByValue(card);
    for (const TableRecord& record : hand.updateUsers) {
        Player* player = m_table.seats.at(record.seatId);
        if (!player)
            continue;
        player->setCardNumber(record.cardNumber).setCurScore(record.curScore);
        if (isMe(record.uid) && record.cardNumber > 0)
            m_table.inThisGame = true;
        player->setInitPanelCards(record);
    }
    // A table come back mid-turn runs that turn's clock again; a hand between turns names no seat.
    if (hand.current.seatId > 0)
        m_moves->onBroadcastCurrentPlayer(hand.current);
}

// Whoever sat here is gone, the server's play for the user with them.
void RoomController::clearSeats() {
    for (Player* player : m_table.seats.all())
        player->clear();
    countSeats();
}

void RoomController::countSeats() {
    m_table.tableId.setCount(m_table.seats.getPlayerCount());
}

void RoomController::onSitDown(const wire::SitDownRsp& answer) {
    // In a private room the chips at the table are a stake carried in, not the player's wealth.
    if (!m_table.room.isPrivate() && answer.money >= 0)
        MyUserData().setMoney(answer.money);
    if (answer.retcode != wire::SitDownCode::Seated) {
        m_stay->onSitDownRefused(answer.retcode);
        return;
    }
    Player* player = m_table.seats.at(answer.seatId);
    if (!player)
        return;
    player->setId(MyUserData().getId());
    player->setChip(answer.money);
    player->setProfile(table::Profile::ofUser());
    // Seated between hands, the player has the table's time to say they are ready, less two seconds so that the
    // ready request reaches the server before its own clock runs out.
    player->setReadyTime(std::max(0, m_table.tableId.getReadyTime() - kOwnReadyMargin));
    m_seats->playSitdownAnim(false);
    countSeats();
    show();
}

void RoomController::onSeatLanded(int seatId) {
    Player* player = m_table.seats.at(seatId);
    // The user may have stood up, or a hand begun, while the portraits were in the air.
    if (player && player->isUser() && !player->getBeReady() && !m_table.hasGamePlaying)
        m_between->showReady(player->getReadyTime());
    // The cards on the panels take the colours of the seats as they now are.
    m_melds.show(m_table.onlineData.getFirstCardByte());
}

void RoomController::onBroadcastSitDown(const wire::BroadcastSitDown& sat) {
    Player* player = m_table.seats.at(sat.seatId);
    if (!player)
        return;
    player->clear();
    player->setId(sat.uid);
    player->setChip(sat.money);
    // A profile that does not read leaves a nameless player, never the look of whoever sat there before.
    player->setProfile(table::Profile::parse(sat.userInfo).value_or(table::Profile{}));
    m_table.seats.reLocateSeat();
    // Another player has the table's whole time to get ready.
    player->setReadyTime(m_table.tableId.getReadyTime());
    m_seats->countDownToReady(player->getSeatId(), player->getReadyTime());
    countSeats();
    show();
    if (core::DrawingBase* seat = m_seats->viewOf(sat.seatId))
        markSeatChange(*seat);
}

void RoomController::onStandUp(const wire::StandUpRsp& answer) {
    if (answer.code != 0)
        return;
    if (Player* player = m_table.seats.at(answer.seatId))
        player->clear();
    countSeats();
    find("view_ready").hide();
    m_panel->putAway();
    show();
    m_stay->onStoodUp(answer);
}

// The seat empties whoever the server last put there; melds already laid stay on the table for the hand.
void RoomController::onBroadcastStandup(const wire::BroadcastStandUp& stood) {
    Player* player = m_table.seats.at(stood.seatId);
    const bool someone = player && !player->isEmpty();
    if (player)
        player->clear();
    countSeats();
    show();
    if (core::DrawingBase* seat = m_seats->viewOf(stood.seatId); seat && someone)
        markSeatChange(*seat);
}

void RoomController::onUserLoggedIn(const UserLoggedIn& login) {
    if (Player* player = m_table.seats.at(login.seatId)) {
        player->setId(login.uid);
        // A broadcast without a profile names only who sits there.
        if (const auto profile = table::Profile::parse(login.userInfo)) {
            player->setProfile(*profile);
            player->setChip(login.money);
        }
    }
    countSeats();
    show();
}

// An empty seat takes a player who sits nowhere; an occupied one shows who sits there.
void RoomController::onSeatTapped(int seatId) {
    table::tapSeat(m_table, *m_talk, *m_stay, seatId);
}

// Outside a private room the user's seat and the user's chips are one figure: whatever the server writes on the seat
// (a login, a reconnect, a settlement) is the user's money, and chips that reach the user while seated (a purchase or a
// gift) go onto the seat, or the next settlement would start from the seat's old figure. A private room's seat holds a
// stake of its own. The two inequality tests keep the bindings from feeding each other.
void RoomController::followUsersChips() {
    for (Player* player : m_table.seats.all()) {
        UIEx::bind(*this, player->chip, [this, player](base::Chips now, base::Chips) {
            if (!m_table.room.isPrivate() && player->isUser() && MyUserData().getMoney() != now)
                MyUserData().setMoney(now);
        });
    }
    UIEx::bind(*this, MyUserData().money, [this](base::Chips now, base::Chips) {
        Player* me = m_table.seats.getMyPlayer();
        if (m_table.room.isPrivate() || !me || me->getChip() == now)
            return;
        me->setChip(now);
        m_seats->showAll();
    });
}

void RoomController::onExitRoom(const wire::ExitRoomRsp& answer) {
    // The answer names the player's own chips, in a private room too: only a seat's chips are the room's stake.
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

void RoomController::onAcceptInvitation(const message::acceptPrivateRoomInvite& invitation) {
    m_private->acceptInvitation(invitation);
}

// ---- Between hands

void RoomController::onUserReady(const UserReady& ready) {
    if (Player* player = m_table.seats.getUserByUid(ready.uid)) {
        player->setBeReady(true);
        m_seats->stopCountdown(player->getSeatId());
    }
    if (isMe(ready.uid))
        find("view_ready").hide();
    m_seats->showAll();
}

// A table that comes back keeps the server's word on who is ready; one not ready yet gets the panel to say it.
void RoomController::showReadyIfNotReady(int seconds) {
    if (const Player* me = m_table.seats.getMyPlayer(); me && !me->getBeReady())
        m_between->showReady(seconds);
    else
        m_between->hideReady();
}

void RoomController::onBroadcastGameStart(const GameStarted&) {
    m_between->hideReady();
    m_between->countDown();
}

// ---- The hand

void RoomController::onBroadcastBeginDealCard(const DealBegun& deal) {
    // The start picture plays out its rise and fade over the deal.
    m_table.hasGamePlaying = true;
    m_table.onlineData.setFirstCardByte(deal.firstCard).setRemainCount(deal.remainCount).setDirection(deal.direction);
    m_pile->setCards({});
    m_moves->addDisCard(deal.firstCard);
    for (Player* player : m_table.seats.all()) {
        if (!player->isEmpty())
            player->setCardNumber(deal.cardNumber).setBeReady(false);
    }
    // A watcher gets the broadcast too, but holds no cards in this hand.
    m_table.inThisGame = m_table.seats.getMySeatId() != 0;
    show();
    // A few backs go out to each of the others while the user's own hand fans out.
    const TableFlights::End stock = m_flights->stock();
    base::Millis delay{};
    for (Player* player : m_table.seats.all()) {
        if (player->isEmpty() || player->isUser())
            continue;
        m_flights->toSeat(
            player->getSeatId(), {}, 3, [stock](Card) { return stock; }, delay);
        delay += TableFlights::kStagger;
    }
}

void RoomController::onDealCard(const HandDealt& dealt) {
    // The deal is heard by those who are dealt cards, not by whoever watches.
    if (Player* me = m_table.seats.getMyPlayer()) {
        common::kEffectPlayer().play(AUDIO::EFFECT_DEAL_CARD);
        me->setCards(dealt.cards);
    }
    show();
}

void RoomController::settle(const std::vector<ResultRecord>& records) {
    for (const ResultRecord& record : records) {
        Player* player = m_table.moverOf(record.uid, record.seatId);
        if (!player)
            continue;
        player->addChip(record.winMoney);
        player->setTotalScore(record.totalScore).setWinMoney(record.winMoney);
        // Everybody the hand settled has to say ready again for the next one; the user's clock is the ready view's.
        if (!player->isUser()) {
            player->setBeReady(false).setReadyTime(m_table.tableId.getReadyTime());
            m_seats->countDownToReady(player->getSeatId(), player->getReadyTime());
        }
    }
}

// The result and its details keep their own copy of the hand, so the table is cleared as soon as they are open.
void RoomController::onBroadcastGameOver(const GameOver& over) {
    m_table.hasGamePlaying = false;
    m_table.inThisGame = false;
    settle(over.user);
    // The user's clock is the table's, like everybody's; the result's own clock only closes the result.
    if (m_table.seats.getMySeatId() != 0)
        m_between->showReady(m_table.tableId.getReadyTime());
    showResult(over.user, over.alarmTime, m_table.onlineData.getFirstCardByte());
    clearGame();
    // The user's experience is whatever the server says; only one inside the level table can bring a reward.
    for (const ExperienceRecord& experience : over.expList) {
        if (isMe(experience.uid))
            table::showExpPopu(experience.getExp, kLevelRewardSid);
    }
    show();
}

// A refused move changes nothing: the player sees the table as it was and may try again.
void RoomController::onCardError(const CardError& error) {
    core::printInfo("the server refused the move, code {}", error.errorCode);
}

// Only a seated player has cards for the server to play.
void RoomController::onTrustee(const TrusteeRsp& trustee) {
    if (Player* me = m_table.seats.getMyPlayer())
        me->setTrustee(trustee.isTrustee != 0);
}

void RoomController::onAutoPlay(const AutoPlayChanged& changed) {
    // The seat's mark only: the user's own cover follows the server's word to the user alone.
    if (Player* player = m_table.moverOf(changed.uid, changed.seatId))
        player->setAi(changed.aiType == 1);
    m_seats->showAll();
}

// The panel goes and the phase stays: the next turn's phase brings the panel back. What was on its way lands before
// the table is cleared, and a replay of the last hand's knock stops.
void RoomController::clearGame() {
    m_moves->clear();
    m_flights->landAll();
    if (Player* me = m_table.seats.getMyPlayer())
        me->setCards(std::nullopt);
    m_table.onlineData.setFirstCardByte(Card{}).setHasMaked(false);
    m_panel->putAway();
    for (Player* player : m_table.seats.all())
        player->setCurTurn(0).setCardNumber(Player::kNoCardCount).setCurScore(0).setAlarmTime(0);
    m_melds.clear();
    m_hand->setCards({});
    m_pile->setCards({});
    m_table.onlineData.setRemainCount(0);
}

const std::optional<CardList>& RoomController::curSelectCards() const {
    return m_panel->curSelectCards();
}

// ---- Drawing

void RoomController::show() {
    table::showMoney(find("view_remain"), "dummy/room/chipnumber/", std::max(m_table.onlineData.getRemainCount(), 0));
    m_pile->setHeadCard(m_table.onlineData.getFirstCardByte());
    m_seats->showBottomBar();
    // Sorting has nothing to act on until a hand is dealt, and says so more plainly than a button's usual dimming.
    auto& sort = find<ui::Button>("btn_sort");
    sort.setEnable(!m_hand->cards().empty());
    if (!sort.getEnable())
        sort.setColor(kNothingToSort);
    // The marks follow the hand as it changes, for as long as the hint's advice to discard stands.
    if (m_panel->dangerShown() && section() == Section::SECTION_MAKE_DIS)
        getAllDangerCardValue(m_hand->cards(), m_pile->cards());
    else
        m_hand->setDangerMarks({});
    m_seats->showAll();
    m_melds.show(m_table.onlineData.getFirstCardByte());
    m_panel->show();
}

void RoomController::getAllDangerCardValue(const CardList& myCards, const CardList& disCards) {
    m_hand->setDangerMarks(
        getDangerMarks(myCards, disCards, m_melds.getAllPanelGroups(), m_table.onlineData.getFirstCardByte()));
}

// The seats are the kit's; the room draws what only Dummy's seats show, and decides what a tap or a landing does.
void RoomController::buildSeats() {
    table::SeatViews::Hooks hooks{.place = [this](int local) { return seatPlace(root().getSize(), local); },
                                  .showOwn =
                                      [this](core::DrawingBase& seat, int seatId) {
                                          showOwnSeat(seat, *m_table.seats.at(seatId), m_table.hasGamePlaying,
                                                      seatId == m_moves->turnSeat());
                                      },
                                  .saidReady = [this](int seatId) { return m_table.seats.at(seatId)->getBeReady(); },
                                  .tapped = [this](int seatId) { onSeatTapped(seatId); },
                                  .invite = [this] { m_private->invite(); },
                                  .turned = [this] { show(); },
                                  .landed = [this](int seatId) { onSeatLanded(seatId); }};
    m_seats = &own<table::SeatViews>(m_table, *m_talk, seatSetup(), std::move(hooks));
}

void RoomController::showResult(const std::vector<ResultRecord>& records, int seconds, Card firstCard) {
    GameResultArgs args{.detailData = {.user = records, .alarmTime = seconds}, .firstCard = firstCard};
    for (const ResultRecord& record : records) {
        const Player* player = m_table.moverOf(record.uid, record.seatId);
        if (!player)
            continue;
        args.resultPlayers.push_back({.uid = record.uid,
                                      .seatId = player->getSeatId(),
                                      .localSeatId = player->getLocalSeatId(),
                                      .nick = player->getNick(),
                                      .head = portraitOf(*player),
                                      .isUser = player->isUser(),
                                      .totalScore = record.totalScore,
                                      .winMoney = record.winMoney,
                                      .chips = player->getChip()});
    }
    args.onGoOn = {*this, [this] { m_between->saidReady(); }};
    // Closing a private room's result points to its bill, for the first hands on this device: the hand's end decides.
    const bool billTip = m_private->billTipDue();
    args.closeFunc = {*this, [this, billTip] {
                          m_between->resultClosed();
                          if (billTip)
                              m_private->showPrivateRoomTips();
                      }};
    // A result still open from the hand before gives way to this one, with its clock from the start.
    auto& windows = windowManager();
    for (const auto tag : {WindowTag::GameResultPopu, WindowTag::ResultDetailPopu})
        windows.closeWindowByTag(tag, true);
    windows.showWindow(WindowTag::GameResultPopu, std::move(args));
    m_between->hideReady();
}

bool RoomController::cardsInFlight() const {
    return m_flights->flying() || m_moves->replaying();
}

CardList RoomController::hiddenCards() const {
    CardList hidden = m_melds.awaited();
    for (const CardRow* row : {m_hand, m_pile}) {
        for (const Card card : row->cards()) {
            const auto* face = row->getChildByName(std::string(row == m_hand ? "card_" : "pile_") + toString(card));
            if (!face || !face->getVisible())
                hidden.push_back(card);
        }
    }
    return hidden;
}

} // namespace dummy
