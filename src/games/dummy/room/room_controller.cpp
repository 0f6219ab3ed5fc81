#include "games/dummy/room/room_controller.h"

#include "base/saturated.h"
#include "common/constants.h"
#include "common/sound_names.h"
#include "common/sound_players.h"
#include "common/toolkit.h"
#include "core/logging.h"
#include "effects/alarm_tip.h"
#include "effects/anim_chat.h"
#include "effects/toast_shade.h"
#include "games/dummy/protocol/requests.h"
#include "games/dummy/protocol/server_packets.h"
#include "games/dummy/room/popups.h"
#include "games/dummy/room/seat_looks.h"
#include "games/dummy/room/sounds.h"
#include "games/dummy/room/table_anims.h"
#include "games/dummy/rules/knock.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/messages.h"
#include "hall/net/socket_processer.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"
#include "strings/dummy/play.h"
#include "strings/dummy/room.h"
#include "strings/dummy/seating.h"
#include "strings/private_table.h"
#include "strings/table.h"
#include "table/level_reward.h"
#include "table/private_room.h"
#include "table/seat_views.h"
#include "table/stay.h"
#include "table/talk.h"
#include "table/widgets/countdown.h"
#include "table/widgets/digits.h"
#include "table/widgets/head_progress.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

#include <algorithm>
#include <array>

namespace dummy {

using namespace hall;
using namespace strings::dummy;
using namespace CardTools;

namespace {

/// The server names the points, so the running score must not overflow on a wild one.
void addScore(Player& player, int points) {
    player.setCurScore(base::saturatedSum(player.getCurScore(), points));
}
constexpr int kOwnReadyMargin = 2;

// The web API knows the tables' level rewards by this number; the server expects it so, not as the game's id.
constexpr int kLevelRewardSid = 108;

// The voices of the quick phrases, in their order; the last four are silent.
const std::vector<std::optional<std::string_view>> kPhraseSounds{
    common::Effects::AudioChatCommon2, common::Effects::AudioChatCommon14, common::Effects::AudioChatMakhos1,
    common::Effects::AudioChatMakhos2, common::Effects::AudioChatCommon7,  common::Effects::AudioChatCommon8,
    common::Effects::AudioChatMakhos4, common::Effects::AudioChatCommon11};
constexpr int kMoreSlot = 1;
constexpr int kStartGrowSlot = 1;
constexpr int kStartFadeSlot = 2;
constexpr int kStartRiseSlot = 3;
constexpr int kTurnSlot = 1;
constexpr int kNoTableId = 99999;

// How long cards take across the table. The server leaves a move at least a second before the next one.
constexpr base::Millis kDrawFlight{400};
constexpr base::Millis kDiscardFlight{350};
constexpr base::Millis kMeldFlight{450};
constexpr base::Millis kDealFlight{300};
/// Between the cards of one move, so that they leave one after another.
constexpr base::Millis kFlightStagger{70};
/// The height of the card back beside a portrait.
constexpr float kSeatCardHeight = 58;
/// The one-shot knock lays out its melds and lay-offs one after another within this time.
constexpr int kKnockReplayMillis = 2000;

/// The button panel in its order; the last four are never shown.
constexpr std::array<std::string_view, 12> kActionButtons{
    "btn_tips",    "btn_make_up",    "btn_first",   "btn_deposit",  "btn_dis",       "btn_knock",
    "btn_get_new", "btn_once_knock", "btn_p_first", "btn_p_makeup", "btn_p_deposit", "btn_p_dis"};
constexpr float kButtonSlotWidth = 200;

} // namespace

RoomController::RoomController(BaseState& state, const RoomEntry& entry)
    : BaseController("view/dummy/roomLayout", state), m_table(*this, entry) {
    auto& processer = own<SocketProcesser>(ServerPackets{});
    GameSocketMgr().addCommonSocketProcesser(processer);
    m_processer = processer;

    m_hand = &addHandRow(find("view_handcards"), root().getSize());
    // While the server plays for the user, its bar lies over the hand, with the button that takes the cards back; the
    // cards beneath are the server's to play.
    auto& trustee = find("img_trustee_bg");
    trustee.setLevel(1);
    trustee.swallowTouches();
    m_hand->onSelectionChanged = [this] { showButtons(); };
    m_pile = &addPileRow(find("img_dis_bg"));
    m_pile->setPickable(false);
    m_pile->onSelectionChanged = [this] { showButtons(); };
    // Under the bursts of the same layer, above everything else on the table.
    m_flights = &find("view_anim").add<CardFlights>();
    // A tap on the bare cloth puts down whatever cards are lifted.
    find("view_touch").setEventTouch({*this, [this](const core::TouchEvent& touch) {
                                          if (touch.action != core::kFingerUp)
                                              return;
                                          m_dangerShown = false;
                                          m_hand->clearSelection();
                                          m_pile->clearSelection();
                                          m_hand->setDangerMarks({});
                                          showButtons();
                                      }});

    m_stay = &own<table::Stay>(m_table);
    m_talk = &own<table::Talk>(m_table, table::Talk::Setup{.phrases = CHAT.texts(), .phraseSounds = kPhraseSounds});
    m_talk->seatRect = [this](int seatId) { return m_seats->rectOf(seatId); };
    m_private = &own<table::PrivateRoom>(
        m_table,
        table::PrivateRoom::Hooks{
            .askBill = [] { table::send(GetBillReq{}); },
            .askLeavingBill = [] { table::send(LeaveBillReq{}); },
            .sitDown = [](int seat) { table::send(wire::SitDownReq{.seatId = seat, .ante = MyUserData().getMoney()}); },
            .exitRoom = [] { table::send(wire::ExitRoomReq{}); }});
    find("view_privateRoom").setVisible(m_table.room.isPrivate());
    UIEx::bind(*this, m_table.room.level,
               [this](int level, int) { find("view_privateRoom").setVisible(level == kPrivateRoomLevel); });

    for (int seat = 1; seat <= SEAT_COUNT; ++seat) {
        Player& player = *m_table.seats.at(seat);
        player.setSeatId(seat).setLocalSeatId(seat);
        player.clear();
    }
    buildSeats();

    onClick("btn_get_new", [this] { draw(); });
    onClick("btn_remain_cards", [this] { draw(); });
    onClick("btn_first", [this] { pickUp(); });
    onClick("btn_p_first", [this] { pickUp(); });
    onClick("btn_make_up", [this] { meld(); });
    onClick("btn_deposit", [this] { layOff(); });
    onClick("btn_dis", [this] { discard(); });
    onClick("btn_knock", [this] { knock(); });
    onClick("btn_once_knock", [this] { knockOnce(); });
    onClick("btn_tips", [this] { showHints(); });
    onClick("btn_sort", [this] { sortHand(); });
    onClick("btn_ready", [this] {
        table::send(ReadyReq{});
        saidReady();
    });
    onClick("btn_cancle_trustee", [] { table::send(CancelTrusteeReq{MyUserData().getId()}); });

    on(&RoomController::onGetTableId);
    on(&RoomController::onFollowFailed);
    on(&RoomController::onFollowed);
    on(&RoomController::onLoginError);
    on(&RoomController::onHallLogin);
    on(&RoomController::onLoginSnapshot);
    on(&RoomController::onReconnectSnapshot);
    on(&RoomController::onSitDown);
    on(&RoomController::onBroadcastSitDown);
    on(&RoomController::onStandUp);
    on(&RoomController::onBroadcastStandUp);
    on(&RoomController::onUserLoggedIn);
    on(&RoomController::onExitRoom);
    on(&RoomController::onUserReady);
    on(&RoomController::onGameStarted);
    on(&RoomController::onDealBegun);
    on(&RoomController::onHandDealt);
    on(&RoomController::onTurnBegun);
    on(&RoomController::onDrew);
    on(&RoomController::onPickedUp);
    on(&RoomController::onMelded);
    on(&RoomController::onLaidOff);
    on(&RoomController::onDiscarded);
    on(&RoomController::onKnocked);
    on(&RoomController::onOneShotKnocked);
    on(&RoomController::onTokenScored);
    on(&RoomController::onGameOver);
    on(&RoomController::onCardError);
    on(&RoomController::onTrustee);
    on(&RoomController::onAutoPlay);
    on<wire::SendChatRsp>([this](const auto& chat) { m_talk->onChat(chat); });
    on<wire::SendFaceRsp>([this](const auto& face) { m_talk->onFace(face); });
    on<wire::SendPropRsp>([this](const auto& prop) { m_talk->onProp(prop); });
    on<message::giftSendBroadcast>([this](const auto& gift) { m_talk->onGift(gift); });
    on<message::Logout>([] { StateChange::changeState(States::Lobby); });
    on<wire::PrivateRoomEnterRsp>([this](const auto& answer) { m_private->onEnter(answer); });
    on<wire::PrivateRoomRenewalRsp>([this](const auto& answer) { m_private->onRenewal(answer); });
    on<wire::PrivateRoomLeftTimeRsp>([this](const auto& broadcast) { m_private->onLeftTime(broadcast); });
    on<GetBillRsp>([this](const auto& bill) { m_private->onRunningBill(bill); });
    on<LeaveBillRsp>([this](const auto& bill) { m_private->onLeavingBill(bill); });
    on(&RoomController::onAcceptInvitation);
    on<message::serverRetire>([this] { m_stay->onServerRetire(); });
    onAnswer(*this, WebCommand::DUMMY_GET_TIPS_COUNT, [](const WebAnswer& answer) {
        // An answer without a body says nothing; a refusal means the hints are used up.
        if (answer.arrived())
            MyUserData().setDummyTipsCount(answer.code() == 1 ? answer.data()["pcnter"].asInt() : 0);
    });

    // The room list's ante stands until the table's own arrives.
    m_table.tableId.setAnte(m_table.room.listed.ante);
    initHeader();
    followDirection();
    dummyPopuInit(*this);
    initButtonMore();
    followUsersChips();
    show();
    // Until the first snapshot paints the table.
    m_loading = &find("view_anim")
                     .add<effects::ToastShade>(effects::ToastShadeOptions{
                         .isShowBg = true, .loadingText = std::string(STR_LOAING), .isTextAnim = true});
    m_loading->setName("view_loading");
    m_loading->play();
    getTableId();
}

void RoomController::dtor() {
    if (m_processer)
        GameSocketMgr().removeCommonSocketProcesser(*m_processer);
    common::kMusicPlayer().stop();
    BaseController::dtor();
}

void RoomController::resume(const core::Bundle& bundle) {
    BaseController::resume(bundle);
    common::kMusicPlayer().play(AUDIO::MUSIC_BGM, true);
}

void RoomController::onBack() {
    m_stay->askToExit();
}

bool RoomController::seatsMoving() const {
    return m_seats->moving();
}

const MeldPanel::Groups& RoomController::meldsOf(int seatId) const {
    const auto found = m_melds.find(seatId);
    return found == m_melds.end() ? m_noMelds : found->second;
}

// ---- The stay at the table

void RoomController::getTableId() {
    if (m_table.room.isPrivate()) {
        m_private->enter();
        return;
    }
    // Following needs no table: the server finds the friend's.
    if (m_table.followId) {
        m_table.tableId.init({0, false, 0, kGameId});
        onPlaced();
        return;
    }
    table::send(
        wire::GetTableIdReq{.gameLevel = static_cast<wire::Short>(m_table.room.level.get()), .gameId = kGameId});
}

void RoomController::onGetTableId(const wire::GetTableIdRsp& answer) {
    m_table.room.level.set(answer.gameLevel);
    m_table.room.tableId = 0;
    m_table.tableId.init({answer.tableId, answer.isInTable == 1, answer.gameLevel, answer.gameId});
    onPlaced();
}

void RoomController::onPlaced() {
    const int game = m_table.tableId.getGameId();
    // The server may still hold the player at another game's table: that game has to finish it.
    if (game != kGameId) {
        table::enterOtherGame(m_table.stateFrom, game);
        return;
    }
    const std::string profile = table::Profile::ofUser().text();
    if (m_table.room.isPrivate()) {
        // Otherwise the server logs the player into a private table by itself.
        if (m_table.tableId.getIsInTable())
            m_private->reenter();
        return;
    }
    if (m_table.followId) {
        table::send(wire::FollowReq{.follow = *m_table.followId,
                                    .key = MyUserData().getSessionId(),
                                    .info = profile,
                                    .followNick = MyUserData().getNick()});
        return;
    }
    table::send(wire::LoginGameReq{.tableId = m_table.tableId.getId(),
                                   .uid = MyUserData().getId(),
                                   .key = MyUserData().getSessionId(),
                                   .info = profile});
}

void RoomController::onFollowFailed(const wire::FollowRsp&) {
    m_loading->stop();
    windowManager().showWindow(hall::WindowTag::LobbyExitPopu, {.title = STR_FRIEND_FOLLOW_TITLE,
                                                                .content = STR_FRIEND_FOLLOW_CONTENT,
                                                                .confirm = STR_EXIT_GAME_CONFIRM,
                                                                .confirmFunc = {*this, [this] {
                                                                                    // An ordinary table of the same
                                                                                    // room, then.
                                                                                    m_table.followId.reset();
                                                                                    getTableId();
                                                                                }}});
}

void RoomController::onFollowed(const wire::FollowedRsp& followed) {
    if (followed.code == 0)
        effects::AlarmTip::play(STR_FRIEND_FOLLOWED_TIPS(followed.nick));
}

void RoomController::onLoginError(const wire::LoginGameErrorRsp&) {
    m_loading->stop();
    m_stay->onLoginError();
}

void RoomController::onHallLogin(const message::loginserver& login) {
    // After a reconnect the hall says whether the player still has a table; without one the stay starts over.
    if (m_leaving)
        return;
    if (login.isInTable > 0 && login.roomInfo) {
        effects::AlarmTip::play(STR_BACK_TO_GAME);
        const wire::RoomInfo& info = *login.roomInfo;
        m_table.tableId.init({info.tid, true, info.serverLvl, info.gameID});
        onPlaced();
        return;
    }
    if (login.isInMatch > 0)
        return;
    for (Player* player : m_table.seats.all())
        player->clear();
    clearGame();
    show();
    getTableId();
}

void RoomController::onLoginSnapshot(const LoginSnapshot& snapshot) {
    m_loading->stop();
    clearGame();
    applyTable(snapshot);
    if (snapshot.status == TableStatus::Playing)
        applyHand(snapshot.hand);
    for (const ReadyRecord& ready : snapshot.userReadyTimes) {
        if (isMe(ready.uid) && ready.readyTime > 0)
            showReady(ready.readyTime);
        if (Player* player = m_table.seats.getUserByUid(ready.uid); player && !player->getBeReady()) {
            player->setReadyTime(ready.readyTime);
            m_seats->countDownToReady(player->getSeatId(), player->getReadyTime());
        }
    }
    if (m_table.seats.getMySeatId() == 0)
        sitDownAnywhere();
    else
        m_seats->playSitdownAnim(true);
    show();
}

void RoomController::onReconnectSnapshot(const ReconnectSnapshot& snapshot) {
    if (core::DEBUG_MODE)
        effects::AlarmTip::play("onReLoginGame");
    // Whatever the last hand left must go before the snapshot paints the table anew.
    m_loading->stop();
    clearGame();
    applyTable(snapshot);
    if (snapshot.status == TableStatus::Playing) {
        applyHand(snapshot.hand);
        m_hand->setCards(snapshot.myCardTable);
        if (Player* me = m_table.seats.getMyPlayer())
            m_table.inThisGame = me->getCardNumber() > 0 || !snapshot.myCardTable.empty();
        bool hasMelded = false;
        for (const auto& [seat, groups] : m_melds) {
            for (const auto& group : groups)
                hasMelded |= std::ranges::any_of(group, [this](const MeldedCard& card) { return isMe(card.srcUid); });
        }
        m_table.onlineData.setHasMaked(hasMelded);
        const bool once = !hasMelded && isCanKnockOnce(m_hand->cards(), tableMelds());
        const bool myTurn = isMe(snapshot.hand.current.uid);
        // Only a flag that the server names gives the user buttons; anything else leaves the turn without them.
        const bool drawn = snapshot.isHasIncard == OwnTurn::HasDrawn;
        setSection(!myTurn                                     ? Section::SECTION_OTHER
                   : snapshot.isHasIncard == OwnTurn::MustDraw ? Section::SECTION_IN_CARD
                   : !drawn                                    ? Section::SECTION_OTHER
                   : m_hand->cards().size() <= 1               ? Section::SECTION_KNOCK
                   : once                                      ? Section::SECTION_ONCE_KNOCK
                                                               : Section::SECTION_MAKE_DIS);
        find("img_trustee_bg").setVisible(snapshot.isTrustee == 1);
        for (const AutoPlayChanged& changed : snapshot.usersAi) {
            if (Player* player = moverOf(changed.uid, changed.seatId))
                player->setAi(changed.aiType == 1);
        }
    }
    // The snapshot's chips are those from before the settlement.
    if (snapshot.status == TableStatus::Settling && snapshot.resultData) {
        settle(snapshot.resultData->user);
        showResult(snapshot.resultData->user, snapshot.resultData->alarmTime, snapshot.resultData->firstCard);
    } else if (const Player* me = m_table.seats.getMyPlayer(); me && !m_table.room.isPrivate()) {
        MyUserData().setMoney(me->getChip());
    }
    if (snapshot.status != TableStatus::Playing && m_table.seats.getMySeatId() != 0 && snapshot.roomReadyTime > 0)
        showReady(snapshot.roomReadyTime);
    if (m_table.seats.getMySeatId() != 0)
        m_seats->playSitdownAnim(true);
    show();
}

void RoomController::applyTable(const TableSnapshot& snapshot) {
    // A hand that ended while the connection was away must not hold the player at the table.
    m_table.hasGamePlaying = snapshot.status == TableStatus::Playing;
    m_table.inThisGame = false;
    m_table.tableId.setGameLevel(snapshot.gameLevel).setAnte(snapshot.baseChip);
    if (snapshot.roomReadyTime > 0)
        m_table.tableId.setReadyTime(snapshot.roomReadyTime);
    m_table.onlineData.setDirection(snapshot.direction);
    for (Player* player : m_table.seats.all())
        player->clear();
    for (const PlayerRecord& record : snapshot.user) {
        Player* player = m_table.seats.at(record.seatId);
        if (!player)
            continue;
        player->setId(record.uid);
        player->setChip(record.chip);
        if (const auto profile = table::Profile::parse(record.userInfo))
            player->setProfile(*profile);
        player->setBeReady(record.playerStatus != 0);
    }
    m_table.seats.reLocateSeat();
}

void RoomController::applyHand(const HandInPlay& hand) {
    m_table.hasGamePlaying = true;
    m_table.onlineData.setFirstCardByte(hand.firstCard).setRemainCount(hand.remainCount);
    m_pile->setCards(hand.disCardTable);
    for (const TableRecord& record : hand.updateUsers) {
        Player* player = m_table.seats.at(record.seatId);
        if (!player)
            continue;
        player->setCardNumber(record.cardNumber).setCurScore(record.curScore);
        if (isMe(record.uid) && record.cardNumber > 0)
            m_table.inThisGame = true;
        auto& groups = m_melds[record.seatId];
        groups = record.groups;
    }
    m_turnSeat = hand.current.seatId;
    // A table come back mid-turn runs that turn's clock again; a hand between turns names no seat.
    if (hand.current.seatId > 0)
        onTurnBegun(hand.current);
}

void RoomController::sitDownAnywhere() {
    // One who follows a friend came to watch them; with no free seat the player watches too.
    const std::vector<int> free = m_table.seats.emptySeatIds();
    if (m_table.followId || free.empty())
        return;
    table::send(wire::SitDownReq{.seatId = free.front(), .ante = MyUserData().getMoney()});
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
    show();
}

void RoomController::onSeatLanded(int seatId) {
    Player* player = m_table.seats.at(seatId);
    // The user may have stood up, or a hand begun, while the portraits were in the air.
    if (player && player->isUser() && !player->getBeReady() && !m_table.hasGamePlaying)
        showReady(player->getReadyTime());
    // The cards on the panels take the colours of the seats as they now are.
    showMelds();
}

void RoomController::onBroadcastSitDown(const wire::BroadcastSitDown& sat) {
    Player* player = m_table.seats.at(sat.seatId);
    if (!player)
        return;
    player->clear();
    player->setId(sat.uid);
    player->setChip(sat.money);
    if (const auto profile = table::Profile::parse(sat.userInfo))
        player->setProfile(*profile);
    m_table.seats.reLocateSeat();
    // Another player has the table's whole time to get ready.
    player->setReadyTime(m_table.tableId.getReadyTime());
    m_seats->countDownToReady(player->getSeatId(), player->getReadyTime());
    show();
}

void RoomController::onStandUp(const wire::StandUpRsp& answer) {
    if (answer.code != 0)
        return;
    if (Player* player = m_table.seats.at(answer.seatId))
        player->clear();
    find("view_ready").hide();
    setSection(Section::SECTION_OTHER);
    show();
    m_stay->onStoodUp(answer);
}

void RoomController::onBroadcastStandUp(const wire::BroadcastStandUp& stood) {
    Player* player = m_table.seats.at(stood.seatId);
    if (player && player->getId() == stood.uid)
        player->clear();
    m_melds.erase(stood.seatId);
    show();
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
    show();
}

// An empty seat takes a player who sits nowhere; an occupied one shows who sits there.
void RoomController::onSeatTapped(int seatId) {
    const Player* player = m_table.seats.at(seatId);
    if (!player || !player->isEmpty()) {
        m_talk->showPlayerCard(seatId);
        return;
    }
    if (m_table.seats.getMySeatId() == 0 && m_stay->checkSitDown())
        table::send(wire::SitDownReq{.seatId = seatId, .ante = MyUserData().getMoney()});
}

// Chips that reach the user while seated, a purchase or a gift, go onto the seat too, or the next settlement would
// start from the seat's old figure. A private room's seat holds a stake of its own.
void RoomController::followUsersChips() {
    UIEx::bind(*this, MyUserData().money, [this](base::Chips now, base::Chips) {
        Player* me = m_table.seats.getMyPlayer();
        if (m_table.room.isPrivate() || !me || me->getChip() == now)
            return;
        me->setChip(now);
        m_seats->showAll();
    });
}

// ---- The menu behind the more button

void RoomController::initButtonMore() {
    // A private room lists the renewal too, so its menu is half as tall again.
    const auto showLevel = [this](int level, int) {
        auto& menu = find<ui::Image>("img_moreBg");
        const bool privateRoom = level == kPrivateRoomLevel;
        const float height = menu.getResSize().height;
        menu.setHeight(privateRoom ? height * 1.5f : height);
        find("view_renewal").setVisible(privateRoom);
    };
    UIEx::bind(*this, m_table.room.level, showLevel);
    showLevel(m_table.room.level.get(), 0);

    find<ui::Text>("img_moreBg/btn_back/text_button").setText(STR_LEAVE_GAME);
    find<ui::Text>("btn_help/text_button").setText(STR_RULE);
    find<ui::Text>("btn_renewal/text_button").setText(STR_PRIVATE_ROOM_RENEWAL);
    onClick("btn_more", [this] { openMore(); });
    onClick("btn_hideMore", [this] { closeMore(); });
    onClick("img_moreBg/btn_back", [this] {
        closeMore();
        askToLeave();
    });
    onClick("btn_help", [this] {
        closeMore();
        windowManager().showWindow(WindowTag::GameRulePopu);
    });
    onClick("btn_renewal", [this] {
        closeMore();
        m_private->askRenewal();
    });
}

void RoomController::openMore() {
    auto& more = find("view_more");
    more.show();
    more.addPropScale(kMoreSlot, {.duration = 200ms, .from = core::Scale{1, 0}, .to = 1, .ease = core::Ease::SinOut});
}

void RoomController::closeMore() {
    auto& more = find("view_more");
    if (!more.getVisible())
        return;
    more.addPropScale(kMoreSlot, {.duration = 300ms, .from = 1, .to = core::Scale{1, 0}, .ease = core::Ease::SinOut})
        .setEvent({more, [&more] {
                       more.removeProp(kMoreSlot);
                       more.hide();
                   }});
}

void RoomController::askToLeave() {
    // Between hands a private room's bill is the question.
    if (m_table.room.isPrivate() && !m_table.inThisGame) {
        leave();
        return;
    }
    // Leaving mid-hand leaves the cards to the server, which plays them out; the player is told so first.
    hall::ConfirmArgs question{.title = STR_EXIT_ROOM_TITLE.text(),
                               .content =
                                   m_table.inThisGame ? STR_LEAVE_TIME_TIPS.text() : STR_EXIT_GAME_CONTENT.text(),
                               .confirm = STR_EXIT_GAME_CONFIRM.text(),
                               .cancel = STR_EXIT_GAME_CANCEL.text()};
    question.confirmFunc = {*this, [this] { leave(); }};
    windowManager().showWindow(hall::WindowTag::LobbyExitPopu, std::move(question));
}

void RoomController::leave() {
    // Outside a hand a private room first settles the bill; its answer decides where the player goes.
    if (m_table.room.isPrivate() && !m_table.inThisGame) {
        m_private->askToLeave();
        return;
    }
    m_leaving = true;
    m_stay->exit();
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

// Said ready, a seated user needs the panel no more: the seat's mark goes when the server confirms it.
void RoomController::saidReady() {
    if (m_table.seats.getMySeatId() == 0)
        return;
    find("view_ready").hide();
    m_readyClock = {};
}

void RoomController::showReady(int seconds) {
    find("view_ready").show();
    find("btn_ready").show();
    auto& tips = find<ui::Text>("text_ready_tips");
    auto left = std::make_shared<int>(seconds);
    tips.setText(STR_READY_IN(*left));
    m_readyClock = every(1s, [this, left, &tips] {
        *left = std::max(0, *left - 1);
        tips.setText(STR_READY_IN(*left));
        if (*left == 0)
            m_readyClock = {};
    });
}

void RoomController::onGameStarted(const GameStarted&) {
    find("view_ready").hide();
    m_readyClock = {};
    auto& stage = find("view_start");
    stage.removeAllChildren();
    stage.show();
    std::vector<std::string> count;
    for (const char* second : {"1", "2", "3"})
        count.push_back(std::string("dummy/room/anim/start/") + second + ".png");
    stage
        .add<table::Countdown>(std::move(count),
                               core::Callback<void(int)>{*this, [this](int left) { showStartCount(left); }})
        .align(core::kAlignCenter);
}

// 3, 2, 1 and then the start itself, each with its tick; the deal follows the start.
void RoomController::showStartCount(int left) {
    common::kEffectPlayer().play(AUDIO::GAME_START_TIMER);
    if (left > 0)
        return;
    auto& stage = find("view_start");
    stage.removeAllChildren();
    auto& start = stage.add<ui::Image>("dummy/room/anim/start/start.png");
    start.align(core::kAlignCenter);
    start.addPropScale(
        kStartGrowSlot,
        {.duration = 800ms, .from = 0.7, .to = 1, .pivot = core::kCenterDrawing, .ease = core::Ease::BounceOut});
    // Then it rises and fades away, unless the deal comes first.
    start.addPropTransparency(kStartFadeSlot, {.duration = 1200ms, .delay = 800ms, .from = 1, .to = 0});
    start.addPropTranslate(kStartRiseSlot, {.duration = 1200ms, .delay = 800ms, .to = {0, -60}});
    m_startClock = after(2000ms, [this] { hideStartCount(); });
}

void RoomController::hideStartCount() {
    m_startClock = {};
    auto& stage = find("view_start");
    stage.removeAllChildren();
    stage.hide();
}

// ---- The hand

void RoomController::onDealBegun(const DealBegun& deal) {
    hideStartCount();
    m_table.hasGamePlaying = true;
    m_table.onlineData.setFirstCardByte(deal.firstCard).setRemainCount(deal.remainCount).setDirection(deal.direction);
    m_pile->setCards({deal.firstCard});
    for (Player* player : m_table.seats.all()) {
        if (!player->isEmpty())
            player->setCardNumber(deal.cardNumber).setBeReady(false);
    }
    // A watcher gets the broadcast too, but holds no cards in this hand.
    m_table.inThisGame = m_table.seats.getMySeatId() != 0;
    show();
    // A few backs go out to each of the others while the user's own hand fans out.
    const End stock = stockEnd();
    base::Millis delay{};
    for (Player* player : m_table.seats.all()) {
        if (player->isEmpty() || player->isUser())
            continue;
        flyToSeat(
            player->getSeatId(), {}, 3, [stock](Card) { return stock; }, delay);
        delay += kFlightStagger;
    }
}

void RoomController::onHandDealt(const HandDealt& dealt) {
    // The deal is heard by those who are dealt cards, not by whoever watches.
    if (m_table.seats.getMySeatId() != 0)
        common::kEffectPlayer().play(AUDIO::EFFECT_DEAL_CARD);
    m_hand->setCards(sortCardsByValue(dealt.cards));
    m_hand->fanOut({});
    show();
}

void RoomController::onTurnBegun(const TurnBegun& turn) {
    m_turnSeat = turn.seatId;
    stopTurnClocks();
    if (isMe(turn.uid)) {
        setSection(Section::SECTION_IN_CARD);
        common::kEffectPlayer().play(AUDIO::EFFECT_CURRENT);
    } else {
        setSection(Section::SECTION_OTHER);
    }
    if (Player* player = m_table.seats.at(turn.seatId)) {
        player->setAlarmTime(turn.alarmTime);
        startTurnClock(*player, turn.alarmTime);
    }
    show();
}

void RoomController::startTurnClock(const Player& player, int seconds) {
    const int local = player.getLocalSeatId();
    find("view_panel_" + std::to_string(local) + "/img_table_light").show();
    if (seconds <= 0)
        return;
    // The last five seconds of anybody's turn tick aloud.
    m_seats->ring(local).playTimerAnim(seconds, {*this, [seconds](int elapsed) {
                                                     if (seconds - elapsed <= 5)
                                                         common::kEffectPlayer().play(AUDIO::TIME_WARNING);
                                                 }});
}

void RoomController::stopTurnClocks() {
    for (int local = 1; local <= SEAT_COUNT; ++local) {
        m_seats->ring(local).stopTimerAnim();
        find("view_panel_" + std::to_string(local) + "/img_table_light").hide();
    }
}

// Each move of a turn brings the time the server now gives the mover, and the discard that ends the turn stops the
// clock until the next turn begins.
void RoomController::setTurnTime(Player* mover, int seconds) {
    if (!mover)
        return;
    mover->setAlarmTime(seconds);
    if (seconds > 0)
        startTurnClock(*mover, seconds);
    else
        m_seats->ring(mover->getLocalSeatId()).stopTimerAnim();
}

void RoomController::onDrew(const Drew& drew) {
    m_flights->landAll();
    const End stock = stockEnd();
    m_table.onlineData.setRemainCount(drew.remainCount);
    Player* mover = moverOf(drew.uid, drew.seatId);
    setCardNumber(mover, drew.cardNumber);
    setTurnTime(mover, drew.alarmTime);
    if (isMe(drew.uid)) {
        CardList cards = m_hand->cards();
        cards.push_back(drew.card);
        m_hand->setCards(cards);
        m_hand->await({drew.card});
        // Before the first meld, a hand that goes down whole may knock in one shot.
        const bool once = !m_table.onlineData.getHasMaked() && isCanKnockOnce(m_hand->cards(), tableMelds());
        setSection(once ? Section::SECTION_ONCE_KNOCK : Section::SECTION_MAKE_DIS);
    }
    common::kEffectPlayer().play(AUDIO::EFFECT_IN_CARD);
    show();
    const From fromStock = [stock](Card) { return stock; };
    if (isMe(drew.uid))
        flyIntoRow(*m_hand, {drew.card}, fromStock, kDrawFlight);
    else if (mover)
        flyToSeat(mover->getSeatId(), {}, 1, fromStock);
}

void RoomController::onPickedUp(const PickedUp& picked) {
    m_flights->landAll();
    // The pick-up takes the deepest of the meld's pile cards and every card above it.
    CardList pile = m_pile->cards();
    const auto deepest = std::ranges::find_if(pile, [&](Card card) { return isContainValue(picked.makeCards, card); });
    const CardList taken(deepest, pile.end());
    pile.erase(deepest, pile.end());
    // Where each card leaves from, read before the rows change.
    std::map<std::uint8_t, End> starts;
    for (const Card card : taken) {
        if (const auto rect = m_pile->rectOf(card))
            starts[card.byte] = CardFlights::endOf(*rect);
    }
    m_pile->setCards(pile);

    Player* mover = moverOf(picked.uid, picked.seatId);
    const bool mine = isMe(picked.uid);
    const From otherwise = mine ? fromHand() : fromSeat(mover ? mover->getSeatId() : 0);
    for (const Card card : picked.makeCards) {
        if (!starts.contains(card.byte)) {
            if (const auto start = otherwise(card))
                starts[card.byte] = *start;
        }
    }
    const From from = [starts](Card card) -> std::optional<End> {
        const auto found = starts.find(card.byte);
        return found == starts.end() ? std::nullopt : std::optional<End>(found->second);
    };
    if (mine) {
        const CardList fromHand = removeCards(picked.makeCards, taken);
        m_hand->setCards(joinCards(removeCards(m_hand->cards(), fromHand), picked.inCards));
        m_hand->clearSelection();
        m_hand->await(picked.inCards);
        m_table.onlineData.setHasMaked(true);
        // A pick-up that reports no cards left moves nothing on: the knock that empties a hand says so itself.
        if (picked.cardNumber > 0)
            setSection(picked.cardNumber == 1 ? Section::SECTION_KNOCK : Section::SECTION_MAKE_DIS);
    }
    if (mover) {
        layDown(*mover, picked.makeCards, picked.makeScore);
        awaitMelds(picked.makeCards);
    }
    setCardNumber(mover, picked.cardNumber);
    setTurnTime(mover, picked.alarmTime);
    common::kEffectPlayer().play(AUDIO::EFFECT_MAKEUP);
    show();
    if (!mover)
        return;
    flyIntoMelds(mover->getSeatId(), picked.makeCards, from);
    // The pile cards above the one the meld needed go into the taker's hand.
    const CardList rest = removeCards(taken, picked.makeCards);
    if (mine)
        flyIntoRow(*m_hand, picked.inCards, from, kMeldFlight);
    else
        flyToSeat(mover->getSeatId(), rest, 0, from);
    labelGroup(mover->getSeatId(), meldsOf(mover->getSeatId()).size(), CardGroupAnim::PickUpMeld);
}

void RoomController::layDown(Player& owner, const CardList& cards, int score) {
    std::vector<MeldedCard> group;
    for (const Card card : cards)
        group.push_back({card, owner.getId(), owner.getSeatId()});
    m_melds[owner.getSeatId()].push_back(std::move(group));
    addScore(owner, score);
}

void RoomController::layOffOn(const MeldTarget& target, const MeldedCard& card) {
    auto& groups = m_melds[target.dstSeatId];
    const auto index = static_cast<std::size_t>(target.dstGroupIndex - 1);
    // A target that the table does not hold is the server's slip; the snapshot of the next reconnect mends it.
    if (index >= groups.size())
        return;
    groups[index].push_back(card);
    std::ranges::sort(groups[index], {}, &MeldedCard::cardByte);
}

void RoomController::onMelded(const Melded& melded) {
    m_flights->landAll();
    Player* mover = m_table.seats.getUserByUid(melded.uid);
    const From from = isMe(melded.uid) ? fromHand() : fromSeat(mover ? mover->getSeatId() : 0);
    std::map<std::uint8_t, End> starts;
    for (const Card card : melded.cards) {
        if (const auto start = from(card))
            starts[card.byte] = *start;
    }
    if (mover) {
        layDown(*mover, melded.cards, melded.score);
        awaitMelds(melded.cards);
    }
    if (isMe(melded.uid)) {
        takeFromHand(melded.cards);
        m_table.onlineData.setHasMaked(true);
        setSection(melded.cardNumber == 1 ? Section::SECTION_KNOCK : Section::SECTION_MAKE_DIS);
    }
    setCardNumber(mover, melded.cardNumber);
    setTurnTime(mover, melded.alarmTime);
    common::kEffectPlayer().play(AUDIO::EFFECT_MAKEUP);
    show();
    if (!mover)
        return;
    flyIntoMelds(mover->getSeatId(), melded.cards, [starts](Card card) -> std::optional<End> {
        const auto found = starts.find(card.byte);
        return found == starts.end() ? std::nullopt : std::optional<End>(found->second);
    });
    labelGroup(mover->getSeatId(), meldsOf(mover->getSeatId()).size(), CardGroupAnim::HandMeld);
}

void RoomController::onLaidOff(const LaidOff& laid) {
    m_flights->landAll();
    Player* mover = moverOf(laid.uid, laid.seatId);
    const std::optional<End> start = isMe(laid.uid) ? fromHand()(laid.cardValue) : seatEnd(laid.seatId);
    layOffOn(laid.target, {laid.cardValue, laid.uid, laid.seatId});
    awaitMelds({laid.cardValue});
    if (mover)
        addScore(*mover, laid.score);
    if (isMe(laid.uid)) {
        takeFromHand({laid.cardValue});
        setSection(laid.cardNumber == 1 ? Section::SECTION_KNOCK : Section::SECTION_MAKE_DIS);
    }
    setCardNumber(mover, laid.cardNumber);
    setTurnTime(mover, laid.alarmTime);
    common::kEffectPlayer().play(AUDIO::EFFECT_MAKEUP);
    show();
    flyIntoMelds(laid.target.dstSeatId, {laid.cardValue}, [start](Card) { return start; });
    labelGroup(laid.target.dstSeatId, static_cast<std::size_t>(laid.target.dstGroupIndex), CardGroupAnim::LayOff);
}

void RoomController::onDiscarded(const Discarded& discarded) {
    m_flights->landAll();
    const std::optional<End> start = isMe(discarded.uid) ? fromHand()(discarded.card) : seatEnd(discarded.seatId);
    CardList pile = m_pile->cards();
    pile.push_back(discarded.card);
    m_pile->setCards(pile);
    m_pile->await({discarded.card});
    Player* mover = moverOf(discarded.uid, discarded.seatId);
    setCardNumber(mover, discarded.cardNumber);
    setTurnTime(mover, 0);
    if (isMe(discarded.uid)) {
        takeFromHand({discarded.card});
        // A discard that empties the hand is followed by the knock, which ends the turn.
        if (discarded.cardNumber > 0)
            setSection(Section::SECTION_OTHER);
    }
    common::kEffectPlayer().play(AUDIO::EFFECT_DIS_CARD);
    show();
    flyIntoRow(
        *m_pile, {discarded.card}, [start](Card) { return start; }, kDiscardFlight);
}

void RoomController::onKnocked(const Knocked& knocked) {
    m_flights->landAll();
    // Nobody knocked: the stock has run out. The server ends the hand, and the buttons stay as they were until then.
    if (knocked.stockRanOut()) {
        playNoNewCardAnim();
        return;
    }
    setSection(Section::SECTION_OTHER);
    if (Player* mover = moverOf(knocked.uid, knocked.seatId)) {
        effects::AlarmTip::play(STR_KNOCKED(mover->getNick()));
        // The knock's own points come with it and nowhere else.
        addScore(*mover, knocked.score);
        setCardNumber(mover, 0);
        if (isMe(knocked.uid))
            m_hand->setCards({});
        playKnock(*mover);
    }
    show();
}

void RoomController::onOneShotKnocked(const OneShotKnocked& knock) {
    m_flights->landAll();
    m_knockSteps.clear();
    m_knockClock = {};
    setSection(Section::SECTION_OTHER);
    show();
    Player* mover = moverOf(knock.uid, knock.seatId);
    if (!mover)
        return;
    effects::AlarmTip::play(STR_ONE_SHOT(mover->getNick()));
    playKnock(*mover);
    const std::size_t steps = knock.makeGroups.size() + knock.depositCards.size();
    // Nothing to lay out: the server settles the hand all the same.
    if (steps == 0)
        return;
    // The melds and then the lay-offs go down one after another, the first at once, all within two seconds.
    const int uid = knock.uid;
    const int seatId = mover->getSeatId();
    auto left = std::make_shared<int>(knock.handCount);
    for (const auto& group : knock.makeGroups) {
        m_knockSteps.push_back([this, uid, seatId, left, group] {
            Player* owner = moverOf(uid, seatId);
            if (!owner || group.makeUpCards.empty())
                return;
            const From from = isMe(uid) ? fromHand() : fromSeat(seatId);
            std::map<std::uint8_t, End> starts;
            for (const Card card : group.makeUpCards) {
                if (const auto start = from(card))
                    starts[card.byte] = *start;
            }
            layDown(*owner, group.makeUpCards, group.makeUpScore);
            awaitMelds(group.makeUpCards);
            if (isMe(uid))
                takeFromHand(group.makeUpCards);
            *left -= static_cast<int>(group.makeUpCards.size());
            setCardNumber(owner, std::max(*left, 0));
            common::kEffectPlayer().play(AUDIO::EFFECT_MAKEUP);
            show();
            flyIntoMelds(seatId, group.makeUpCards, [starts](Card card) -> std::optional<End> {
                const auto found = starts.find(card.byte);
                return found == starts.end() ? std::nullopt : std::optional<End>(found->second);
            });
            // A one-shot knock never picks up, so its melds are always from the hand.
            labelGroup(seatId, meldsOf(seatId).size(), CardGroupAnim::HandMeld);
        });
    }
    for (const auto& deposit : knock.depositCards) {
        m_knockSteps.push_back([this, uid, seatId, left, deposit] {
            Player* owner = moverOf(uid, seatId);
            if (!owner)
                return;
            const std::optional<End> start = isMe(uid) ? fromHand()(deposit.cardValue) : seatEnd(seatId);
            layOffOn(deposit.target, {deposit.cardValue, uid, seatId});
            awaitMelds({deposit.cardValue});
            addScore(*owner, deposit.depositScore);
            if (isMe(uid))
                takeFromHand({deposit.cardValue});
            *left -= 1;
            setCardNumber(owner, std::max(*left, 0));
            common::kEffectPlayer().play(AUDIO::EFFECT_MAKEUP);
            show();
            flyIntoMelds(deposit.target.dstSeatId, {deposit.cardValue}, [start](Card) { return start; });
            labelGroup(deposit.target.dstSeatId, static_cast<std::size_t>(deposit.target.dstGroupIndex),
                       CardGroupAnim::LayOff);
        });
    }
    // The last step also clears what the broadcast did not list: the hand is down.
    m_knockSteps.push_back([this, uid, seatId] {
        if (isMe(uid))
            m_hand->setCards({});
        setCardNumber(moverOf(uid, seatId), 0);
        show();
    });
    std::ranges::reverse(m_knockSteps);
    runKnockStep();
    if (!m_knockSteps.empty())
        m_knockClock = every(base::Millis{kKnockReplayMillis / static_cast<int>(steps)}, [this] { runKnockStep(); });
}

void RoomController::runKnockStep() {
    if (m_knockSteps.empty()) {
        m_knockClock = {};
        return;
    }
    const auto step = std::move(m_knockSteps.back());
    m_knockSteps.pop_back();
    step();
    // The closing step goes with the last listed one.
    if (m_knockSteps.size() == 1) {
        const auto last = std::move(m_knockSteps.back());
        m_knockSteps.clear();
        last();
    }
    if (m_knockSteps.empty())
        m_knockClock = {};
}

void RoomController::onTokenScored(const TokenScored& token) {
    Player* player = moverOf(token.uid, token.seatId);
    if (!player)
        return;
    addScore(*player, token.score);
    m_seats->showAll();
    auto& layer = find("view_anim");
    const int value = valueOf(token.flowerCard);
    TickAnim* burst = nullptr;
    if (kindOf(token.flowerCard) == TokenKind::Bonus) {
        auto& praise = layer.add<PraiseAnim>();
        praise.play(value);
        burst = &praise;
    } else if (kindOf(token.flowerCard) == TokenKind::Penalty) {
        auto& blame = layer.add<DerogativeAnim>();
        blame.play(value);
        burst = &blame;
    } else {
        return;
    }
    burst->setName("anim_token_" + std::to_string(player->getLocalSeatId()));
    centreOnPanel(*burst, player->getLocalSeatId());
    burst->setOnAnimEnd({*burst, [burst] { burst->destroy(); }});
}

void RoomController::playKnock(const Player& knocker) {
    // The user's own knock fills the middle of the table; another player's bursts over their melds.
    const bool mine = knocker.isUser();
    auto& knock = find("view_anim").add<KnockAnim>();
    knock.setName("anim_knock");
    if (mine) {
        knock.setSize(350, 350);
        knock.align(core::kAlignCenter);
    } else {
        centreOnPanel(knock, knocker.getLocalSeatId());
    }
    knock.setOnAnimEnd({knock, [&knock] { knock.destroy(); }});
    knock.play();
}

// Above the buttons and the hand, over the middle of the seat's melds.
void RoomController::centreOnPanel(core::DrawingBase& burst, int localSeat) {
    const core::Rect panel = find("view_panel_" + std::to_string(localSeat)).getScreenRect();
    const core::Vec2 corner = find("view_anim")
                                  .convertSurfacePointToView({panel.x + (panel.width - burst.getSize().width) / 2,
                                                              panel.y + (panel.height - burst.getSize().height) / 2});
    burst.setPos(corner);
}

void RoomController::labelGroup(int seatId, std::size_t groupNumber, int kind) {
    const Player* owner = m_table.seats.at(seatId);
    if (!owner || groupNumber == 0)
        return;
    auto& panel = find("view_panel_" + std::to_string(owner->getLocalSeatId()));
    const auto* group = panel.findChildByPath("meld_panel/meld_" + std::to_string(groupNumber));
    if (!group)
        return;
    auto& label = panel.add<CardGroupAnim>();
    label.setName("anim_group");
    const core::Vec2 centre = group->getPos() + core::Vec2{group->getSize().width / 2, group->getSize().height / 2};
    label.setPos(centre.x - label.getSize().width / 2, centre.y - label.getSize().height / 2);
    label.setOnAnimEnd({label, [&label] { label.destroy(); }});
    label.play(kind);
}

void RoomController::settle(const std::vector<ResultRecord>& records) {
    for (const ResultRecord& record : records) {
        Player* player = moverOf(record.uid, record.seatId);
        if (!player)
            continue;
        player->addChip(record.winMoney);
        player->setTotalScore(record.totalScore).setWinMoney(record.winMoney);
        // In a private room the seat holds a stake of the room's own, never the player's money.
        if (player->isUser() && !m_table.room.isPrivate())
            MyUserData().setMoney(player->getChip());
    }
}

// The result and its details keep their own copy of the hand, so the table is cleared as soon as they are open.
void RoomController::onGameOver(const GameOver& over) {
    m_table.hasGamePlaying = false;
    m_table.inThisGame = false;
    settle(over.user);
    // Everybody has to say ready again for the next hand.
    for (Player* player : m_table.seats.all()) {
        if (player->isEmpty() || player->isUser())
            continue;
        player->setBeReady(false).setReadyTime(m_table.tableId.getReadyTime());
        m_seats->countDownToReady(player->getSeatId(), player->getReadyTime());
    }
    if (m_table.seats.getMySeatId() != 0)
        showReady(over.alarmTime);
    showResult(over.user, over.alarmTime, m_table.onlineData.getFirstCardByte());
    clearGame();
    for (const ExperienceRecord& experience : over.expList) {
        if (isMe(experience.uid) && experience.getExp >= 0)
            table::showExpPopu(experience.getExp, kLevelRewardSid);
    }
    show();
}

// A refused move changes nothing: the player sees the table as it was and may try again.
void RoomController::onCardError(const CardError& error) {
    core::printInfo("the server refused the move, code {}", error.errorCode);
}

void RoomController::onTrustee(const TrusteeRsp& trustee) {
    // Only a seated player has cards for the server to play.
    if (m_table.seats.getMySeatId() == 0)
        return;
    find("img_trustee_bg").setVisible(trustee.isTrustee == 1);
}

void RoomController::onAutoPlay(const AutoPlayChanged& changed) {
    if (Player* player = moverOf(changed.uid, changed.seatId))
        player->setAi(changed.aiType == 1);
    if (isMe(changed.uid))
        find("img_trustee_bg").setVisible(changed.aiType == 1);
    m_seats->showAll();
}

void RoomController::clearGame() {
    // What was on its way lands before the table is cleared, and a replay of the last hand's knock stops.
    m_knockSteps.clear();
    m_knockClock = {};
    m_flights->landAll();
    m_meldsAwaited.clear();
    m_hand->setCards({});
    m_pile->setCards({});
    m_melds.clear();
    m_turnSeat = 0;
    stopTurnClocks();
    m_table.onlineData.setHasMaked(false).setRemainCount(0).setFirstCardByte(Card{});
    setSection(Section::SECTION_OTHER);
    for (Player* player : m_table.seats.all())
        player->setCardNumber(Player::kNoCardCount).setCurScore(0);
    find("img_trustee_bg").hide();
}

// ---- The user's moves

void RoomController::draw() {
    table::send(DrawReq{});
}

// The buttons only check that something is lifted: whether the cards make a meld, or the pile cards may be taken, is
// the server's to say, and a refusal leaves the table as it was.
void RoomController::pickUp() {
    const CardList fromHand = m_hand->selected();
    const CardList fromPile = m_pile->selected();
    if (fromHand.empty() && fromPile.empty())
        return;
    table::send(PickUpReq{fromHand, fromPile});
}

void RoomController::meld() {
    // Only the hand's lifted cards are sent, so those are the ones that must be there.
    const CardList cards = m_hand->selected();
    if (cards.empty())
        return;
    table::send(MeldReq{cards});
}

void RoomController::layOff() {
    const CardList cards = m_hand->selected();
    if (cards.size() != 1)
        return;
    table::send(LayOffReq{cards.front()});
}

void RoomController::discard() {
    const CardList cards = m_hand->selected();
    if (cards.empty()) {
        effects::AlarmTip::play(SELECT_A_CARD_FIRST);
        return;
    }
    table::send(DiscardReq{cards.front()});
}

void RoomController::knock() {
    table::send(KnockReq{});
}

void RoomController::knockOnce() {
    table::send(OneShotKnockReq{getKnockOnceTable(m_hand->cards(), tableMelds())});
}

// Each press switches between the order by suit and the order by rank; the last order asked for outlasts the hand,
// while a new hand is first shown by rank. A row that is still moving ignores the press.
void RoomController::sortHand() {
    if (m_hand->moving())
        return;
    m_sortedBySuit = !m_sortedBySuit;
    m_hand->arrange(m_sortedBySuit ? sortCardsByType(m_hand->cards()) : sortCardsByValue(m_hand->cards()));
}

void RoomController::showHints() {
    // The answer is what refreshes the count, so the request goes out before the count is looked at.
    hall::httpModule().execute(WebCommand::DUMMY_GET_TIPS_COUNT, {{"pnid", common::KIDDummyTips}});
    if (MyUserData().getDummyTipsCount() <= 0) {
        playTipsToastAnim();
        return;
    }
    const Section phase = section();
    if (phase == Section::SECTION_IN_CARD) {
        const MeldList tips = getInCardTipsCards(m_hand->cards(), m_pile->cards());
        if (!tips.empty()) {
            const CardList& tip = nextTip(tips);
            m_hand->select(commonCards(tip, m_hand->cards()));
            m_pile->select(commonCards(tip, m_pile->cards()));
        }
        showButtons();
        lightButton(tips.empty() ? "btn_get_new" : "btn_first");
    } else if (phase == Section::SECTION_MAKE_DIS) {
        // Before the first pick-up nothing may be melded, and a meld never takes the last card.
        MeldList melds;
        MeldList layOffs;
        if (m_table.onlineData.getHasMaked()) {
            melds = getAllMakeUpCards(m_hand->cards());
            if (melds.size() == 1 && melds.front().size() == m_hand->cards().size())
                melds.clear();
            if (melds.empty())
                layOffs = getAllDepositCards2(m_hand->cards(), tableMelds());
        }
        if (!melds.empty() || !layOffs.empty())
            m_hand->select(nextTip(!melds.empty() ? melds : layOffs));
        // Advised to discard, the player is shown which cards would feed somebody.
        m_dangerShown = melds.empty() && layOffs.empty();
        show();
        lightButton(!melds.empty() ? "btn_make_up" : !layOffs.empty() ? "btn_deposit" : "btn_dis");
    } else if (phase == Section::SECTION_ONCE_KNOCK) {
        lightButton("btn_once_knock");
    }
}

const CardList& RoomController::nextTip(const MeldList& tips) {
    if (m_tipsTurnNum > tips.size())
        m_tipsTurnNum = 1;
    return tips[m_tipsTurnNum++ - 1];
}

void RoomController::playTipsToastAnim() {
    auto& button = find("btn_tips");
    if (!m_tipsToast) {
        m_tipsToast = &button.add<ui::Image>("dummy/room/tips_toast.png");
        m_tipsToast->setName("img_tips_toast");
        m_tipsToast->setPos(0, -65);
    }
    m_tipsToast->show();
    m_tipsToast->addPropScale(kToastSlot, {.duration = 300ms, .from = 0, .to = 1, .pivot = core::kCenterDrawing});
    m_tipsToastClock = after(2300ms, [this] { m_tipsToast->hide(); });
}

void RoomController::playNoNewCardAnim() {
    if (!m_noCardTips) {
        m_noCardTips = &find("view_anim").add<ui::Image>("dummy/room/no_card_tips.png");
        m_noCardTips->setName("img_no_card_tips");
        m_noCardTips->align(core::kAlignCenter);
    }
    m_noCardTips->show();
    m_noCardTips->addPropScale(kToastSlot, {.duration = 500ms, .from = 0, .to = 1, .pivot = core::kCenterDrawing});
    m_noCardTipsClock = after(3500ms, [this] { m_noCardTips->hide(); });
}

void RoomController::lightButton(std::string_view name) {
    auto& button = find(name);
    if (!button.getVisible())
        return;
    button.find("img_light").show();
    if (!m_buttonLight)
        m_buttonLight = &find("view_buttons").add<BtnLightAnim>();
    m_buttonLight->addTo(button);
    m_buttonLight->align(core::kAlignCenter);
    m_buttonLight->setName("anim_button_light");
    m_buttonLight->play();
}

// ---- Drawing

Player* RoomController::moverOf(int uid, int seatId) const {
    Player* player = m_table.seats.at(seatId);
    return player && player->getId() == uid ? player : m_table.seats.getUserByUid(uid);
}

bool RoomController::isMe(int uid) const {
    return uid != 0 && uid == MyUserData().getId();
}

void RoomController::setCardNumber(Player* player, int count) {
    if (player && count >= 0)
        player->setCardNumber(count);
}

void RoomController::takeFromHand(const CardList& cards) {
    m_hand->setCards(removeCards(m_hand->cards(), cards));
    m_hand->clearSelection();
}

// Each phase starts from the cards put down: the lifted ones of the rows it clears go down, and whatever a button
// sends afterwards is what is lifted then. Pile cards are lifted only to pick them up, before anything else.
void RoomController::setSection(Section section) {
    m_tipsTurnNum = 1;
    m_dangerShown = false;
    const auto lowerAll = [](CardRow& row) {
        if (!row.selected().empty())
            row.clearSelection();
    };
    switch (section) {
    case Section::SECTION_IN_CARD:
        lowerAll(*m_pile);
        m_pile->setPickable(true);
        break;
    case Section::SECTION_KNOCK:
        break;
    case Section::SECTION_ONCE_KNOCK:
        lowerAll(*m_hand);
        break;
    default:
        lowerAll(*m_hand);
        lowerAll(*m_pile);
        m_pile->setPickable(false);
        break;
    }
    m_table.onlineData.setMySection(section);
}

MeldList RoomController::tableMelds() const {
    MeldList all;
    for (const auto& [seat, groups] : m_melds) {
        for (const auto& group : groups) {
            CardList cards;
            for (const MeldedCard& card : group)
                cards.push_back(card.cardByte);
            all.push_back(std::move(cards));
        }
    }
    return all;
}

void RoomController::show() {
    table::showNumber(find("view_remain"), "dummy/room/chipnumber/", std::max(m_table.onlineData.getRemainCount(), 0));
    find("btn_remain_cards").setVisible(m_table.hasGamePlaying);
    m_pile->setHeadCard(m_table.onlineData.getFirstCardByte());
    m_seats->showBottomBar();
    m_hand->setDangerMarks(
        m_dangerShown && section() == Section::SECTION_MAKE_DIS
            ? getDangerMarks(m_hand->cards(), m_pile->cards(), tableMelds(), m_table.onlineData.getFirstCardByte())
            : std::vector<Danger>{});
    m_seats->showAll();
    showMelds();
    showButtons();
}

void RoomController::initHeader() {
    auto& tableText = find<ui::Text>("text_table_id");
    tableText.setTransparency(0.35f);
    UIEx::follow(*this, m_table.tableId.id, [this, &tableText](int id) {
        const int shown = id > 0 ? id : kNoTableId;
        tableText.setText(STR_TABLE_ID(shown));
        table::showNumber(find("view_table_id"), "dummy/room/id_number/", shown, core::kAlignLeft);
    });
    auto& anteText = find<ui::Text>("text_base_chip");
    anteText.setTransparency(0.15f);
    UIEx::follow(*this, m_table.tableId.ante, [this, &anteText](base::Chips ante) {
        const base::Chips shown = std::max<base::Chips>(ante, 0);
        anteText.setText(STR_BASE_CHIP(shown));
        table::showNumber(find("view_base_chip"), "dummy/room/id_number/", shown, core::kAlignLeft);
    });
    // The hints left, on the hint button; drawn at once from what the hall already knows.
    UIEx::follow(*this, MyUserData().dummyTipsCount, [this](int count) {
        table::showNumber(find("img_tips_count"), "dummy/room/count_number/", std::max(count, 0));
    });
    // A dot on the task button while rewards wait.
    UIEx::follow(*this, MyUserData().taskAward, [this](int count) {
        auto& task = find("btn_task");
        task.removeAllChildren();
        if (count > 0)
            task.add<ui::Image>("common/tips.png").setPos(65, 0);
    });
}

// The arrow on the pile turns once the way the hand goes round.
void RoomController::followDirection() {
    UIEx::bind(*this, m_table.onlineData.direction, [this](Direction direction, Direction) {
        auto& arrow = find<ui::Image>("img_direction");
        const bool anticlockwise = direction == Direction::Anticlockwise;
        arrow.setFile(anticlockwise ? "dummy/room/direction_left.png" : "dummy/room/direction_right.png");
        arrow.addPropRotate(kTurnSlot,
                            {.duration = 500ms, .to = anticlockwise ? -360.0 : 360.0, .pivot = core::kCenterDrawing});
    });
}

int RoomController::colourOf(int seatId) const {
    const Player* player = m_table.seats.at(seatId);
    return player ? player->getLocalSeatId() : 1;
}

// The seats are the kit's; the room draws what only Dummy's seats show, and decides what a tap or a landing does.
void RoomController::buildSeats() {
    table::SeatViews::Hooks hooks{.place = [this](int local) { return seatPlace(root().getSize(), local); },
                                  .showOwn =
                                      [this](core::DrawingBase& seat, int seatId) {
                                          showOwnSeat(seat, *m_table.seats.at(seatId), m_table.hasGamePlaying,
                                                      seatId == m_turnSeat);
                                      },
                                  .saidReady = [this](int seatId) { return m_table.seats.at(seatId)->getBeReady(); },
                                  .tapped = [this](int seatId) { onSeatTapped(seatId); },
                                  .invite = [this] { m_private->invite(); },
                                  .turned = [this] { show(); },
                                  .landed = [this](int seatId) { onSeatLanded(seatId); }};
    m_seats = &own<table::SeatViews>(m_table, *m_talk, seatSetup(), std::move(hooks));
}

void RoomController::showMelds() {
    for (int local = 1; local <= SEAT_COUNT; ++local) {
        auto& view = find("view_panel_" + std::to_string(local));
        if (auto* old = view.getChildByName("meld_panel"))
            old->destroy();
    }
    for (Player* player : m_table.seats.all()) {
        auto& view = find("view_panel_" + std::to_string(player->getLocalSeatId()));
        auto& panel = view.add<MeldPanel>(view.getSize(), player->getSeatId());
        panel.setName("meld_panel");
        panel.setMelds(
            meldsOf(player->getSeatId()), [this](int seat) { return colourOf(seat); }, m_meldsAwaited,
            m_table.onlineData.getFirstCardByte());
    }
}

// The panel shows what the phase allows, whether or not the cards would do: the server judges the move. A button
// given a slot moves there, the slots 200 apart from the left of the panel.
void RoomController::showButtons() {
    struct Shown {
        std::string_view name;
        int slot = 0; ///< 0: where the layout puts it
    };
    const auto shownIn = [](Section phase) -> std::vector<Shown> {
        switch (phase) {
        case Section::SECTION_IN_CARD:
            return {{"btn_tips"}, {"btn_first"}, {"btn_get_new", 3}};
        case Section::SECTION_MAKE_DIS:
            return {{"btn_tips"}, {"btn_make_up"}, {"btn_deposit"}, {"btn_dis", 4}};
        case Section::SECTION_KNOCK:
            return {{"btn_tips"}, {"btn_knock", 2}};
        case Section::SECTION_ONCE_KNOCK:
            return {{"btn_tips"}, {"btn_once_knock", 2}, {"btn_dis", 3}};
        default:
            return {};
        }
    };
    const Section phase = section();
    for (const std::string_view button : kActionButtons) {
        auto& node = find(button);
        node.hide();
        node.find("img_light").hide();
    }
    for (const Shown& button : shownIn(phase)) {
        auto& node = find(button.name);
        node.show();
        if (button.slot > 0)
            node.setPos(static_cast<float>(button.slot - 1) * kButtonSlotWidth, 0);
    }
    find("view_buttons").setVisible(phase != Section::SECTION_OTHER);
}

void RoomController::showResult(const std::vector<ResultRecord>& records, int seconds, Card firstCard) {
    GameResultArgs args{.detailData = {.user = records, .alarmTime = seconds}, .firstCard = firstCard};
    for (const ResultRecord& record : records) {
        const Player* player = moverOf(record.uid, record.seatId);
        if (!player)
            continue;
        args.resultPlayers.push_back({.uid = record.uid,
                                      .seatId = player->getSeatId(),
                                      .localSeatId = player->getLocalSeatId(),
                                      .nick = player->getNick(),
                                      .headName = player->isUser() ? MyUserData().getHeadName() : player->getHeadName(),
                                      .isUser = player->isUser(),
                                      .totalScore = record.totalScore,
                                      .winMoney = record.winMoney,
                                      .chips = player->getChip()});
    }
    args.onGoOn = {*this, [this] { saidReady(); }};
    // Closing a private room's result points to its bill, for the first hands on this device.
    if (m_table.room.isPrivate())
        args.closeFunc = {*this, [this] { m_private->showBillTip(); }};
    // A result still open from the hand before gives way to this one, with its clock from the start.
    auto& windows = windowManager();
    for (const auto tag : {WindowTag::GameResultPopu, WindowTag::ResultDetailPopu})
        windows.closeWindowByTag(tag, true);
    windows.showWindow(WindowTag::GameResultPopu, std::move(args));
}

// ---- Flights

CardFlights::End RoomController::stockEnd() const {
    return CardFlights::endOf(find("btn_remain_cards/img_remain_cards").getScreenRect());
}

std::optional<CardFlights::End> RoomController::seatEnd(int seatId) const {
    const core::DrawingBase* seat = m_seats->viewOf(seatId);
    if (!seat)
        return {};
    if (const auto* back = seat->getChildByName("img_cover"); back && back->getVisible())
        return CardFlights::endOf(back->getScreenRect());
    const core::Rect rect = seat->getScreenRect();
    return End{{rect.x + rect.width / 2, rect.y + rect.height / 2}, kSeatCardHeight};
}

RoomController::From RoomController::fromHand() const {
    // Read at once: the row is about to change.
    std::map<std::uint8_t, End> starts;
    for (const Card card : m_hand->cards()) {
        if (const auto rect = m_hand->rectOf(card))
            starts[card.byte] = CardFlights::endOf(*rect);
    }
    return [starts](Card card) -> std::optional<End> {
        const auto found = starts.find(card.byte);
        return found == starts.end() ? std::nullopt : std::optional<End>(found->second);
    };
}

RoomController::From RoomController::fromSeat(int seatId) const {
    return [start = seatEnd(seatId)](Card) { return start; };
}

std::optional<CardFlights::End> RoomController::meldEnd(int ownerSeat, Card card) const {
    const Player* owner = m_table.seats.at(ownerSeat);
    if (!owner)
        return {};
    const auto* panel = find("view_panel_" + std::to_string(owner->getLocalSeatId())).getChildByName("meld_panel");
    const auto* face = panel ? panel->findChildByName("card_" + toString(card)) : nullptr;
    if (!face)
        return {};
    return CardFlights::endOf(face->getScreenRect());
}

void RoomController::flyIntoRow(CardRow& row, const CardList& cards, const From& from, base::Millis duration) {
    base::Millis delay{};
    for (const Card card : cards) {
        const auto start = from(card);
        const auto rect = row.rectOf(card);
        if (!start || !rect) {
            row.arrive(card);
            continue;
        }
        m_flights->launch({.face = card,
                           .from = *start,
                           .to = CardFlights::endOf(*rect),
                           .duration = duration,
                           .delay = delay,
                           .landed = [&row, card] { row.arrive(card); }});
        delay += kFlightStagger;
    }
}

void RoomController::awaitMelds(const CardList& cards) {
    for (const Card card : cards) {
        if (!isContainValue(m_meldsAwaited, card))
            m_meldsAwaited.push_back(card);
    }
}

void RoomController::flyIntoMelds(int ownerSeat, const CardList& cards, const From& from) {
    base::Millis delay{};
    for (const Card card : cards) {
        const auto start = from(card);
        const auto end = meldEnd(ownerSeat, card);
        if (!start || !end) {
            revealMeldCard(card);
            continue;
        }
        m_flights->launch(
            {.face = card, .from = *start, .to = *end, .duration = kMeldFlight, .delay = delay, .landed = [this, card] {
                 revealMeldCard(card);
             }});
        delay += kFlightStagger;
    }
}

void RoomController::revealMeldCard(Card card) {
    std::erase(m_meldsAwaited, card);
    for (int local = 1; local <= SEAT_COUNT; ++local) {
        const auto* panel = find("view_panel_" + std::to_string(local)).getChildByName("meld_panel");
        if (auto* face = panel ? panel->findChildByName("card_" + toString(card)) : nullptr)
            face->show();
    }
}

void RoomController::flyToSeat(int seatId, const CardList& faces, int backs, const From& from, base::Millis delay) {
    const auto end = seatEnd(seatId);
    if (!end)
        return;
    const auto launch = [&](std::optional<Card> face, std::optional<End> start) {
        if (!start)
            return;
        m_flights->launch(
            {.face = face, .from = *start, .to = *end, .duration = kDealFlight * 4 / 3, .delay = delay, .landed = {}});
        delay += kFlightStagger;
    };
    for (const Card card : faces)
        launch(card, from(card));
    for (int back = 0; back < backs; ++back)
        launch(std::nullopt, from(Card{}));
}

CardList RoomController::hiddenCards() const {
    CardList hidden = m_meldsAwaited;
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
