#include "games/slave/room/room_controller.h"

#include "base/log.h"
#include "common/sound_names.h"
#include "common/sound_players.h"
#include "common/toolkit.h"
#include "effects/alarm_tip.h"
#include "effects/toast_shade.h"
#include "games/slave/protocol/requests.h"
#include "games/slave/room/hand_view.h"
#include "games/slave/room/play_panel.h"
#include "games/slave/room/played_pile.h"
#include "games/slave/room/popups.h"
#include "games/slave/room/rank_badges.h"
#include "games/slave/room/round_flow.h"
#include "games/slave/room/seat_looks.h"
#include "games/slave/room/server_readers.h"
#include "games/slave/room/sounds.h"
#include "games/slave/room/tribute_panel.h"
#include "games/slave/rules/tribute.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/messages.h"
#include "hall/net/php_manager.h"
#include "hall/net/socket_processer.h"
#include "hall/shell/messages.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "strings/private_table.h"
#include "strings/table.h"
#include "strings/zarn/room.h"
#include "table/entry.h"
#include "table/private_room.h"
#include "table/seat_views.h"
#include "table/stay.h"
#include "table/talk.h"
#include "table/widgets/digits.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

#include <algorithm>

namespace slave {

using namespace hall;

namespace {

// The voices of the quick phrases, in their order.
const std::vector<std::optional<std::string_view>> kPhraseSounds{
    common::Effects::AudioChatCommon2, common::Effects::AudioChatCommon14, common::Effects::AudioChatMakhos1,
    common::Effects::AudioChatMakhos2, common::Effects::AudioChatCommon3,  common::Effects::AudioChatCommon7,
    common::Effects::AudioChatCommon8, common::Effects::AudioChatMakhos4,  common::Effects::AudioChatCommon11};

// The user's seconds to get ready, beside his portrait, and how far his chat bubble moves from beside his seat's top
// edge while they show and once they are gone.
constexpr std::string_view kOwnReadyTime = "seat_4/img_readytime";
static_assert(MY_LOCAL_SEAT_ID == 4);
constexpr core::Vec2 kOwnBubbleClearOfTheCount{20, -14};
constexpr core::Vec2 kOwnBubbleBesideHim{6, -2};

// The answer carries no ready time of its own.
constexpr int kReadySecondsAfterReconnect = 15;

// No table plays a longer match. Each seat's ranks and points keep a place for every round, so a round number past
// it, which only a faulty server sends, is held to it.
constexpr int kMostRounds = 64;

int heldRounds(int rounds, std::string_view packet) {
    if (rounds <= kMostRounds)
        return rounds;
    base::log::warn("slave: {} names round {}, past the {} of the longest match", packet, rounds, kMostRounds);
    return kMostRounds;
}

// A hand of the pack: no card twice, and no more than a deal gives.
bool dealable(const Cards& hand) {
    const Cards sorted = sortedByRank(hand);
    return sorted.size() <= static_cast<std::size_t>(kHandSize) && std::ranges::all_of(sorted, &Card::valid) &&
           std::ranges::adjacent_find(sorted, [](Card a, Card b) { return a.byte == b.byte; }) == sorted.end();
}

// What a snapshot names of the user's hand, as far as it is cards of one pack: a card that is none, or one named
// twice, is left out, and the log says so.
Cards heldOf(const Cards& named) {
    Cards held;
    for (const Card card : named) {
        if (card.valid() && std::ranges::find(held, card) == held.end() &&
            held.size() < static_cast<std::size_t>(kHandSize))
            held.push_back(card);
    }
    if (held.size() != named.size())
        base::log::warn("slave: a hand of {} named by the snapshot, kept as {}", toString(named), toString(held));
    return held;
}

bool isSeat(int seatId) {
    return seatId >= 1 && seatId <= SEAT_COUNT;
}

} // namespace

RoomController::RoomController(BaseState& state, const RoomEntry& entry)
    : RoomScreen("view/zarn/roomLayout", state, kGameId, AUDIO::BACKGROUND), m_table(*this, entry) {
    hear(ownServerReaders(*this));
    zarnPopuInit(*this);

    m_stay = &own<table::Stay>(m_table);
    m_stay->texts.stoodUpShort = STR_MONEY_LESS_THAN_MIN;
    m_stay->changeTable = [this] { table::changeTable(m_table, [this] { getTableId(); }); };
    hearTheWayIn(m_table);
    // The seats on the left, the upper and the user's own, open their bubbles to the right, toward the middle. While
    // his seconds to get ready show beside his portrait, the user's stands a little higher and further in, clear of
    // them and of the plate above; once they are gone it comes down beside his portrait, its tail at him rather than
    // at the gap between him and the seat above.
    m_talk = &own<table::Talk>(m_table,
                               table::Talk::Setup{.phrases = strings::zarn::CHAT.texts(),
                                                  .phraseSounds = kPhraseSounds,
                                                  .leftPlaces = {1, MY_LOCAL_SEAT_ID},
                                                  .bubbleShift = [this](int place) -> std::optional<core::Vec2> {
                                                      if (place != MY_LOCAL_SEAT_ID)
                                                          return std::nullopt;
                                                      const bool counting = find(kOwnReadyTime).getVisible();
                                                      return counting ? kOwnBubbleClearOfTheCount : kOwnBubbleBesideHim;
                                                  },
                                                  .presentColumns = {16, 17, 18, 19},
                                                  .chipAtlas = "pintu/chip"});
    m_talk->seatRect = [this](int seatId) { return m_seats->rectOf(seatId); };
    m_table.seats.clear();
    buildSeats();
    buildRound();
    // The table that holds the user may be of another room than the row he tapped: its own stake shows.
    UIEx::follow(*this, m_table.state.ante, [this](Int64) {
        find<ui::Text>("img_info/text_ante").setText(strings::zarn::TABLE_ANTE(ToolKit::formatMoney(ante())));
        m_panel->show();
    });
    onClick("btn_back", [this] { onBack(); });
    // A mark on the task button while rewards wait.
    UIEx::follow(*this, MyUserData().taskAward, [this](int count) {
        find("btn_task/img_hasAward").setVisible(count > 0);
        find("btn_task/img_noAward").setVisible(count <= 0);
    });
    onClick("btn_task", [] { windowManager().showWindow(hall::WindowTag::TaskPopu, {.inRoom = true}); });
    table::countFirstEntry(kGameId);
    table::followUsersChips(*this, m_table, [this] { show(); });
    onClick("btn_ready", [this] {
        table::send(ReadyReq{});
        markReady();
    });

    on(&RoomController::onLoginError);
    on(&RoomController::onHallLogin);
    on(&RoomController::onLoginSnapshot);
    on(&RoomController::onReconnectSnapshot);
    on(&RoomController::onSitDown);
    on(&RoomController::onBroadcastSitDown);
    on(&RoomController::onStandUp);
    on(&RoomController::onBroadcastStandUp);
    on(&RoomController::onExitRoom);
    on(&RoomController::onEnterBuddyRoom);
    // Coming back to a private room enters the same table while others sit there, or opens a new one.
    on<core::Event::onEventPause>([this] {
        if (m_table.room.isPrivate())
            m_table.room.isCreate = m_table.seats.getPlayerCount() <= 1;
    });
    on(&RoomController::onUserLoggedIn);
    on<message::acceptPrivateRoomInvite>([this](const auto& invitation) { acceptInvitation(invitation); });
    on(&RoomController::onUserLoggedOut);
    on(&RoomController::onUserReady);
    on(&RoomController::onGameStarted);
    on(&RoomController::onHandDealt);

    show();
    // Until the login's answer paints the table.
    m_loading = &table::showLoading(find("view_anim"));
    getTableId();
}

// ---- The stay at the table

void RoomController::getTableId() {
    const table::Room& room = m_table.room;
    if (!room.isPrivate()) {
        RoomScreen::getTableId();
        return;
    }
    const std::string profile = table::Profile::ofUser().text();
    const std::string device = phpManager().getDevice_id();
    if (room.isCreate) {
        table::send(CreateBuddyRoomReq{.baseChips = static_cast<wire::Int>(room.listed.ante),
                                       .requireChips = static_cast<wire::Int>(room.listed.minchip),
                                       .guid = device,
                                       .userInfo = profile});
        return;
    }
    table::send(EnterBuddyRoomReq{
        .gameId = kGameId, .serverId = room.serverId, .showTid = room.tableId, .guid = device, .userInfo = profile});
}

void RoomController::onPlaced() {
    if (m_table.room.isPrivate() && m_table.tableId.getGameId() == kGameId && !m_table.tableId.getIsInTable())
        return;
    RoomScreen::onPlaced();
}

// The server has opened or found the private table, and logs the player in there by itself.
void RoomController::onEnterBuddyRoom(const BuddyRoomRsp& answer) {
    m_table.tableId.init({answer.tid, false, hall::kPrivateRoomLevel, kGameId});
    m_table.room.serverId = std::max(answer.serverId(), 0);
    m_table.room.tableId = std::max(answer.tid, 0);
    m_table.room.level.set(hall::kPrivateRoomLevel);
}

void RoomController::onLoginError(const wire::LoginGameErrorRsp&) {
    m_loading->stop();
    m_stay->onLoginError();
}

void RoomController::onHallLogin(const message::loginserver& login) {
    // An exit that was under way before the cut has been answered, or never will be.
    m_table.changingTable = false;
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
    // The hand that he sat in is gone with the table, as a server that restarted has forgotten it.
    m_flow->clearTable();
    clearSeats();
    getTableId();
}

// The login finds the table between rounds or watching one: whoever it lists sits, ready or not, and the user takes
// the first free seat. A match that ended while the user was away no longer holds him.
void RoomController::onLoginSnapshot(const LoginSnapshot& snapshot) {
    m_loading->stop();
    m_table.inThisGame = false;
    if (snapshot.gameLevel >= 0)
        m_table.room.level.set(snapshot.gameLevel);
    clearSeats();
    // A table that four others fill has no place for the user: another is found, unless he came to watch a friend.
    const bool listed = std::ranges::any_of(snapshot.user, [](const SeatedUser& record) {
        return record.uid == MyUserData().getId() && isSeat(record.seatId);
    });
    if (!listed && snapshot.user.size() >= SEAT_COUNT && !m_table.followId && !m_table.room.isPrivate()) {
        table::changeTable(m_table, [this] { getTableId(); });
        return;
    }
    m_table.state.setTotalRound(snapshot.totalRound > 0 ? heldRounds(snapshot.totalRound, "the login")
                                                        : m_table.state.getTotalRound());
    m_table.state.setRound(heldRounds(std::max(snapshot.round, 0), "the login"));
    if (snapshot.readyTimeout > 0)
        m_table.state.setReadyTime(snapshot.readyTimeout);
    if (snapshot.baseChips > 0)
        m_table.state.setAnte(snapshot.baseChips);
    if (snapshot.maxTimes > 0)
        m_table.state.setMaxTimes(snapshot.maxTimes);
    for (const SeatedUser& record : snapshot.user) {
        Player* player = m_table.seats.at(record.seatId);
        if (!isSeat(record.seatId) || !player || record.uid <= 0)
            continue;
        player->setId(record.uid);
        player->setProfile(table::Profile::parse(record.userInfo).value_or(table::Profile{}));
        player->setChip(record.money);
        player->setBeReady(record.isReady > 0);
    }
    m_table.seats.reLocateSeat();
    if (Player* me = m_table.seats.getMyPlayer()) {
        // Back at his seat with no flight to it: the user who has yet to say ready is asked to at once.
        m_seats->playSitdownAnim(true);
        if (!me->getBeReady() && !m_table.state.getStart())
            me->setReady(true);
    } else {
        table::sitDownAnywhere(m_table);
    }
    // Who has yet to say ready shows the seconds he has left; the user's come by themselves.
    countDownReady(snapshot.readyTimes);
    if (Player* me = m_table.seats.getMyPlayer(); me && !me->getBeReady() && snapshot.readyTimeout >= 0)
        countDownReady(*me, snapshot.readyTimeout);
    show();
}

// Every seat of the match is taken again from the snapshot, the user's with his hand; a snapshot that leaves him
// unseated leaves him out of the match too.
void RoomController::onReconnectSnapshot(const ReconnectSnapshot& snapshot) {
    m_loading->stop();
    clearSeats();
    m_table.state
        .setTotalRound(snapshot.totalRound > 0 ? heldRounds(snapshot.totalRound, "the table seen again")
                                               : m_table.state.getTotalRound())
        .setRound(heldRounds(std::max(snapshot.curRound, 0), "the table seen again"))
        .setStart(snapshot.curRound > 0)
        .setReadyTime(kReadySecondsAfterReconnect);
    const auto moneyOf = [&](int uid) -> std::optional<Chips> {
        for (const UserMoney& money : snapshot.moneyInfos) {
            if (money.uid == uid && money.money >= 0)
                return money.money;
        }
        return std::nullopt;
    };
    for (const OtherUser& other : snapshot.otherUsers) {
        Player* player = m_table.seats.at(other.seatId);
        if (!isSeat(other.seatId) || !player || other.uid <= 0 || other.uid == MyUserData().getId())
            continue;
        player->setId(other.uid);
        player->setProfile(table::Profile::parse(other.userInfo).value_or(table::Profile{}));
        player->setChip(moneyOf(other.uid).value_or(0));
        player->setBeReady(other.status >= PlayerState::Ready).setAi(other.ai == 1).setState(other.status);
        player->setCardNumber(other.cardsCount >= 0 ? other.cardsCount : Player::kNoCardCount);
    }
    Player* me = m_table.seats.at(snapshot.seatId);
    m_table.inThisGame = isSeat(snapshot.seatId) && me;
    if (m_table.inThisGame) {
        me->setId(MyUserData().getId());
        me->setProfile(table::Profile::ofUser());
        me->setChip(moneyOf(MyUserData().getId()).value_or(MyUserData().getMoney()));
        me->setReady(snapshot.status == PlayerState::Seated).setBeReady(snapshot.status >= PlayerState::Ready);
        me->setAi(snapshot.underAutoPlay()).setState(snapshot.status);
        const Cards held = heldOf(snapshot.cards);
        me->setCards(held).setCardNumber(static_cast<int>(held.size()));
        m_hand.deal(held);
    }
    m_table.seats.reLocateSeat();
    // One whom the snapshot leaves unseated takes the first free seat, unless he came to watch a friend.
    if (m_table.seats.getMySeatId() != 0)
        m_seats->playSitdownAnim(true);
    else
        table::sitDownAnywhere(m_table);
    if (snapshot.curRound > 0)
        m_flow->restore(snapshot);
    else
        countDownReady(snapshot.readyTimes);
    // A later turn's ring starts whole.
    m_table.state.setRemainPlayCardTime(0);
    show();
}

// Every sitting is told to the phone's advert partner, taken or refused.
void RoomController::onSitDown(const SitDownRsp& answer) {
    nativeEvent().vantrelAd(AdEvent::Play, std::to_string(MyUserData().getId()));
    if (!table::answerSitDown(m_table, *m_stay, static_cast<wire::SitDownCode>(answer.retcode), answer.seatId,
                              answer.money, answer.chip))
        return;
    m_seats->playSitdownAnim(false);
    // The user's own seconds start a little short of the table's, for the flight to his seat.
    if (Player* me = m_table.seats.getMyPlayer(); me && !m_table.state.getStart())
        countDownReady(*me, m_table.state.getReadyTime() - 2);
    show();
}

// A seat that the table does not have means the table is not what the server holds: it is asked for again.
void RoomController::onBroadcastSitDown(const BroadcastSitDown& sat) {
    if (!isSeat(sat.seatId)) {
        m_table.followId.reset();
        getTableId();
        return;
    }
    if (table::otherSatDown(m_table, sat.seatId, sat.uid, sat.userInfo, sat.chip)) {
        if (!m_table.state.getStart())
            countDownReady(*m_table.seats.at(sat.seatId), m_table.state.getReadyTime());
        show();
    }
}

// Without its money the answer leaves the money as it is; standing up takes the user out of the match.
void RoomController::onStandUp(const StandUpRsp& answer) {
    if (answer.code != 0)
        return;
    if (table::userStoodUp(m_table, answer.seatId)) {
        m_table.inThisGame = false;
        m_hand.clear();
        // The result's ready button would ask for a match that no longer holds him.
        windowManager().closeWindowByTag(WindowTag::GameResultPopu, true);
    }
    show();
    m_stay->onStoodUp({.code = 0,
                       .seatId = answer.seatId,
                       .reason = answer.reason,
                       .money = answer.money.value_or(MyUserData().getMoney())});
}

void RoomController::onBroadcastStandUp(const BroadcastStandUp& stood) {
    Player* player = m_table.seats.at(stood.seatId);
    if (!isSeat(stood.seatId) || !player)
        return;
    player->clear();
    show();
}

// A player whom the server seats, or takes away, between the table's other news.
void RoomController::onUserLoggedIn(const UserLoggedIn& login) {
    Player* player = m_table.seats.at(login.seatId);
    if (!isSeat(login.seatId) || !player || login.uid <= 0)
        return;
    table::seatOther(*player, login.uid, login.userInfo, std::max<Chips>(login.money, 0));
    m_table.seats.reLocateSeat();
    show();
}

void RoomController::onUserLoggedOut(const UserLoggedOut& logout) {
    for (Player* player : m_table.seats.all()) {
        if (!player->isEmpty() && player->getId() == logout.uid)
            player->clear();
    }
    show();
}

// The answer to leaving for an invitation goes on to the inviting game's private room; the answer to a table change
// keeps the screen, which waits for the next table.
void RoomController::onExitRoom(const wire::ExitRoomRsp& answer) {
    if (answer.money >= 0)
        MyUserData().setMoney(answer.money);
    const bool changing = table::endsTableChange(m_table);
    if (const auto invitation = std::exchange(m_invitation, std::nullopt)) {
        table::enterAcceptedInvitation(m_table.stateFrom, *invitation);
        return;
    }
    if (!changing)
        StateChange::changeState(m_table.stateFrom);
}

// An invitation to a private room is refused in the middle of a match; otherwise the user leaves this table for it.
void RoomController::acceptInvitation(const message::acceptPrivateRoomInvite& invitation) {
    if (m_table.inThisGame) {
        effects::AlarmTip::play(STR_PRIVATE_ROOM_CANT_BE_INVITED);
        return;
    }
    m_invitation = table::AcceptedInvitation{invitation.gameId, invitation.code.value_or(0)};
    table::send(wire::ExitRoomReq{});
}

void RoomController::countDownReady(Player& player, int seconds) {
    player.setReadyTime(std::max(seconds, 0));
    m_seats->countDownToReady(player.getSeatId(), player.getReadyTime());
}

void RoomController::countDownReady(const std::vector<ReadyTime>& times) {
    for (const ReadyTime& time : times) {
        for (Player* player : m_table.seats.all()) {
            if (!player->isEmpty() && player->getId() == time.uid && !player->getBeReady())
                countDownReady(*player, time.readyTime);
        }
    }
}

// The seat is marked ready as soon as the user says so, its seconds put away.
void RoomController::markReady() {
    if (Player* me = m_table.seats.getMyPlayer()) {
        me->setReady(false).setBeReady(true);
        m_seats->stopCountdown(me->getSeatId());
    }
    show();
}

void RoomController::onSeatTapped(int seatId) {
    table::tapSeat(m_table, *m_talk, *m_stay, seatId);
}

void RoomController::clearSeats() {
    m_hand.clear();
    m_table.state.clear();
    for (Player* player : m_table.seats.all())
        player->clear();
    show();
}

// ---- The round

void RoomController::onUserReady(const UserReady& ready) {
    for (Player* player : m_table.seats.all()) {
        if (!player->isEmpty() && player->getId() == ready.uid) {
            player->setBeReady(true).setReady(false);
            m_seats->stopCountdown(player->getSeatId());
        }
    }
    show();
}

// The seats that the start names are dealt in; their counts come with the deal.
void RoomController::onGameStarted(const GameStarted& started) {
    if (started.round > kMostRounds) {
        base::log::warn("slave: a start of round {} refused, past the {} of the longest match", started.round,
                        kMostRounds);
        return;
    }
    m_flow->onGameStarted(started);
    m_table.state.setStart(true).setRound(started.round);
    m_hand.clear();
    for (Player* player : m_table.seats.all()) {
        m_seats->stopCountdown(player->getSeatId());
        player->clearTurnData();
        player->setReady(false).setBeReady(false);
        const int uid = player->getId();
        const bool dealtIn = !player->isEmpty() &&
                             (uid == started.uid1 || uid == started.uid2 || uid == started.uid3 || uid == started.uid4);
        player->setCardNumber(Player::kNoCardCount);
        if (dealtIn && player->isUser())
            m_table.inThisGame = true;
    }
    show();
}

void RoomController::onHandDealt(const HandDealt& dealt) {
    if (!dealable(dealt.cards)) {
        base::log::warn("slave: a deal of {} refused, no hand of the pack", toString(dealt.cards));
        return;
    }
    // Every seat is dealt a whole hand: a count that a cut, or coming to watch, before the deal left at nothing is
    // whole again.
    for (Player* player : m_table.seats.all()) {
        if (!player->isEmpty())
            player->setCardNumber(kHandSize);
    }
    Player* me = m_table.seats.getMyPlayer();
    // A watcher is dealt nothing of his own.
    if (!me || dealt.cards.empty()) {
        show();
        return;
    }
    me->setCards(dealt.cards);
    m_hand.deal(dealt.cards);
    m_handView->playDeal([this] {
        m_flow->onHandLanded();
        show();
    });
    m_flow->onHandDealt();
}

// ---- Drawing

void RoomController::show() {
    m_seats->showAll();
    const Player* me = m_table.seats.getMyPlayer();
    find("btn_ready").setVisible(me && me->getReady() && !me->getBeReady() && !m_table.state.getStart());
    m_handView->redraw();
    m_panel->show();
}

void RoomController::buildSeats() {
    // The felt and the top's buttons widen with the seats on a wide screen.
    const float spread = wideSpread(root().getSize());
    for (const char* wide : {"view_felt", "view_top"}) {
        auto& view = find(wide);
        view.setWidth(view.getSize().width + 2 * spread);
    }
    // The sort button keeps to the felt's right rim, beyond the lower right seat.
    auto& order = find("view_cloth/btn_order");
    order.setX(order.getPos().x - spread);
    table::SeatViews::Hooks hooks{
        .place = [this](int local) { return seatPlace(root().getSize(), local); },
        .showOwn =
            [this](core::DrawingBase& seat, int seatId) {
                showOwnSeat(seat, *m_table.seats.at(seatId), m_table.state.getRound());
                showRanks(seat, *m_table.seats.at(seatId), m_table.state.getRound(),
                          m_flow && m_flow->rankHeld(seatId));
            },
        // Between the rounds of a match nobody is asked to get ready again: the ready said for the match holds.
        .saidReady =
            [this](int seatId) {
                return m_table.seats.at(seatId)->getBeReady() || m_table.state.getStart() ||
                       m_table.state.getRound() > 0;
            },
        .tapped = [this](int seatId) { onSeatTapped(seatId); },
        // An empty seat of a private table invites a friend there, by the table's number.
        .invite =
            [this] {
                windowManager().showWindow(hall::WindowTag::BuddyRoomInvitePopu,
                                           {.gameId = kGameId, .showTid = m_table.tableId.getId()});
            },
        .turned = [this] { show(); },
        .landed =
            [this](int seatId) {
                // Sitting down asks the user to get ready, unless he is already or a round is under way.
                Player& player = *m_table.seats.at(seatId);
                if (player.isUser() && !player.getBeReady() && !m_table.state.getStart())
                    player.setReady(true);
                show();
            }};
    m_seats = &own<table::SeatViews>(m_table, *m_talk, seatSetup(), std::move(hooks));
}

void RoomController::buildRound() {
    m_handView = &own<HandView>(find("view_hand"), m_hand,
                                HandView::Hooks{.table = [this] { return m_flow->lastOutCards(); },
                                                .tribute =
                                                    [this] {
                                                        const Player* me = m_table.seats.getMyPlayer();
                                                        return me ? me->getTribute() : 0;
                                                    },
                                                .changed = [this] { m_panel->show(); }});
    m_pile = &own<PlayedPile>(find("view_cloth/view_outcard"));
    m_flow = &own<RoundFlow>(RoundFlow::Parts{
        .table = m_table,
        .hand = m_hand,
        .handView = *m_handView,
        .pile = *m_pile,
        .tribute = own<TributePanel>(find("view_cloth/view_largess")),
        .seats = *m_seats,
        .leftCards = find("view_leftcards"),
        .start = find("view_start"),
        .scenes = find("view_anim"),
        .show = [this] { show(); },
        .timesRose = [this](int from, int to) { m_panel->flashTimes(from, to); },
        .pathTurned = [this] { m_panel->spinPath(); },
        .matchOver = [this](const GameOver& over, auto result) { showExpResult(over, std::move(result)); }});
    m_panel = &own<PlayPanel>(*this, m_table, m_hand, *m_flow, [this] { show(); });
    m_panel->reordered = [this] { m_handView->playReorder([this] { show(); }); };
    onClick("btn_rule", [] { windowManager().showWindow(WindowTag::GameRulePopu); });
}

Int64 RoomController::ante() const {
    return m_table.state.getAnte() > 0 ? m_table.state.getAnte() : m_table.room.listed.ante;
}

// The experience of the match rises over the user's seat before the result opens.
void RoomController::showExpResult(const GameOver& over, std::vector<std::shared_ptr<Player>> result) {
    GameResultArgs args{.resultPlayers = std::move(result),
                        .players = m_table.seats.all(),
                        .times = static_cast<int>(std::min<Int64>(
                            over.times, m_table.state.getMaxTimes() > 0 ? m_table.state.getMaxTimes() : over.times)),
                        .ante = ante(),
                        .fee = over.fee,
                        .readyLeft = [this]() -> std::optional<int> {
                            const Player* me = m_table.seats.getMyPlayer();
                            if (!me || me->getBeReady() || m_table.state.getStart())
                                return std::nullopt;
                            return m_seats->readyLeft(me->getSeatId());
                        },
                        .saidReady = [this] { markReady(); }};
    const auto mine = std::ranges::find(over.user, MyUserData().getId(), &RoundResult::uid);
    const Player* me = m_table.seats.getMyPlayer();
    if (mine == over.user.end() || mine->turnExp <= 0 || !me) {
        windowManager().showWindow(WindowTag::GameResultPopu, std::move(args));
        return;
    }
    auto& layer = find("view_anim");
    auto& exp = table::addExperience(layer, mine->turnExp);
    exp.setName("view_exp");
    const auto seat = m_seats->rectOf(me->getSeatId());
    // Level with his portrait on the felt, beyond the seconds to say ready that stand beside it.
    constexpr float kBeyondCountdown = 84;
    const float height = exp.getSize().height;
    exp.setPos(layer.convertSurfacePointToView(
        seat ? core::Vec2{seat->x + seat->width + kBeyondCountdown, seat->y + (seat->height - height) / 2}
             : core::Vec2{}));
    exp.addPropTransparency(12, {.duration = 1000ms, .from = 0, .to = 1});
    exp.addPropTranslate(1, {.duration = 1000ms, .to = {0, -10}})
        .setEvent({*this, [this, &exp, args = std::move(args)]() mutable {
                       exp.destroy();
                       // A player who said ready meanwhile still sees how the match went; only a match begun since
                       // has put it behind him.
                       if (!m_table.state.getStart())
                           windowManager().showWindow(WindowTag::GameResultPopu, std::move(args));
                   }});
}

} // namespace slave
