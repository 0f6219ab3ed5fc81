#include "games/hilo/room/dealer_controller.h"

#include "base/clock.h"
#include "base/json.h"
#include "common/sound_names.h"
#include "common/sound_players.h"
#include "common/toolkit.h"
#include "core/runtime.h"
#include "effects/alarm_tip.h"
#include "effects/toast_shade.h"
#include "engine/engine.h"
#include "engine/images.h"
#include "games/hilo/lobby/dealer_game.h"
#include "games/hilo/protocol/requests.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/bowl.h"
#include "games/hilo/room/chip_flights.h"
#include "games/hilo/room/cup.h"
#include "games/hilo/room/history.h"
#include "games/hilo/room/honour.h"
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
#include "hall/shell/app.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "strings/broadcasts.h"
#include "strings/common.h"
#include "strings/hilo/dealer.h"
#include "strings/hilo/room.h"
#include "strings/phrases.h"
#include "strings/table.h"
#include "table/entry.h"
#include "table/room_list.h"
#include "table/seat_views.h"
#include "table/stay.h"
#include "table/talk.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/text.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

namespace hilo {

using namespace hall;
using base::Millis;

namespace {

/// The honour of a banker's three wins is up over the table.
bool honourShown() {
    const hall::GameWindow* honour = windowManager().containsWindowByTag(WindowTag::DealerHonourEmblemPopu);
    return honour && honour->getVisible();
}

constexpr float kClothHeight = 720;
/// The banker's cup waits for his peek in the middle of the table until the clock shows this.
constexpr int kCupLeftUntil = 10;
constexpr core::Vec2 kOpenButtonAt{80, 362}; ///< the open button's place in the large bowl's frame
/// A warning comes once this many rounds in a row have passed without a tap on the board.
constexpr int kIdleRoundsWarned = 3;
constexpr std::size_t kDealerFeeColumn = 22;
/// Below this a player leaving the table counts as broke.
constexpr Chips kBankruptLine = 1000;

int me() {
    return MyUserData().getId();
}

std::string dieFile(int face) {
    return "hilo/room/die_small_" + std::to_string(face) + ".png";
}

// The banker table's server keeps a slot for every round of its history and sends the empty ones as 0-0-0: they are
// no throws.
std::vector<PastThrow> pastThrowsOf(const std::vector<PastThrow>& history) {
    std::vector<PastThrow> throws;
    std::ranges::copy_if(history, std::back_inserter(throws),
                         [](const PastThrow& past) { return past.p1 != 0 || past.p2 != 0 || past.p3 != 0; });
    return throws;
}

} // namespace

DealerController::DealerController(BaseState& state, const RoomEntry& entry)
    : HiloScreen(state, entry, kDealerGameId, DEALER_SLOTS, MY_SEAT_ID),
      m_chosenTable(entry.room.tableId),
      m_enterType(entry.room.tableId != 0 ? EnterType::ENTER_TYPE_MANUAL : EnterType::ENTER_TYPE_QUICK) {
    hear(ownDealerReaders(*this));
    hiloPopuInit(*this);
    find("view_cloth").addChild(ui::SceneLoader::load("view/hilo/dealerLayout"));
    // The players' button stands in the corner beside the chest and the chat, wherever the screen puts those.
    find("view_corners").addChild(find("view_top/btn_others").detach());
    // No croupier stands at this table: the bank's cup holds the dice, and nobody takes tips.
    find("btn_send_chips_to_dealer").setVisible(false);
    find<ui::Text>("btn_pool/text_title").setText(strings::hilo::POOL);
    // The bank's seat keeps to the top of the screen however tall it is, and its bar and the pool go with it.
    const float rise = std::max((root().getSize().height - kClothHeight) / 2, 0.F);
    for (const char* node : {"view_top/img_topbg", "view_top/btn_bedealer", "view_top/img_dicebg", "view_top/view_icon",
                             "view_top/btn_pool", "view_top/img_pooltips"}) {
        auto& head = find(node);
        head.setY(head.getPos().y - rise);
    }
    m_stay = &own<table::Stay>(m_table);
    m_stay->texts.stoodUpIdle = strings::hilo::STR_STANDUP_NOTICE;
    m_stay->texts.seatShort = STR_MONEY_NOT_ENOUGH;
    // Without a seat the user still bets from his own slot, so a refused seat keeps him at the table.
    m_stay->refusedSeatSaysNothing = true;
    hearTheWayIn(m_table);
    m_talk = &own<table::Talk>(m_table, table::Talk::Setup{.phrases = strings::hilo::CHAT.texts(),
                                                           .phraseSounds = kHallPhraseSounds,
                                                           .voicedPhrases = SysChatArray.texts(),
                                                           .places = DEALER_SLOTS,
                                                           .leftPlaces = {1, 2, 3, MY_SEAT_ID, DEALER_SEAT_ID},
                                                           .bubbleShifts = {{MY_SEAT_ID, kOwnBubbleShift}},
                                                           .bubbleWidths = {{MY_SEAT_ID, kOwnBubbleWidth}},
                                                           .unseenPlace = OHTERS_SEAT_ID,
                                                           .presentColumns = kPresentColumns,
                                                           .holdsTheBank = [this] { return isSelfDealer(); }});
    m_talk->seatRect = [this](int slot) { return m_seats->rectOf(slot); };
    m_table.seats.clear();
    buildSeats();
    buildTable({.paid = [this] { settle(); },
                .result = [this](const GameEnd& end) { showResult(end); },
                .bank = [this]() -> core::DrawingBase& { return *m_seats->viewOf(DEALER_SEAT_ID); }});
    // The bank, its bar and the pool take the band above the seats that the normal table leaves to the sky.
    find("img_sky").setVisible(false);
    m_bowl->ranOut = [this] { onTimeUp(); };
    // The banker's open button comes with the bowl once it stands in the middle of the table.
    m_bowl->arrived = [this] { showBankerControls(); };
    m_bowl->counted = [this](int seconds) {
        // The banker who has not looked lets the cup go to his bar, for the table to see where the dice are.
        if (seconds == kCupLeftUntil && isSelfDealer() && !m_peekPlayed)
            m_cup->toTheBar();
    };
    auto& bar = find("view_top/view_icon");
    m_cup = &own<Cup>(find("view_cloth"), bar);
    // The banker's cup waits in the middle as betting opens: the tip that says so lies over it, and the clock over the
    // lid that the banker lifts to peek.
    find("img_bet_tip").setLevel(1);
    find("view_clock").setLevel(1);
    m_bowl->withoutCroupier([this] { shakeCup(); }, bar);
    // The banker's open button hangs below the large bowl's frame, and comes out with it.
    find("view_bowl/img_bowl").addChild(find("view_top/btn_open").detach()).setPos(kOpenButtonAt.x, kOpenButtonAt.y);
    m_bowl->hushed = [] { return honourShown(); };
    m_banner = &own<BankBanner>(root());
    m_banner->hushed = [] { return honourShown(); };
    m_badge = &own<hall::ImgData>();
    UIEx::bind(*this, m_badge->imgName, [this](const std::string&, const std::string&) { show(); });
    onAnswer(*this, WebCommand::GIFT_GET_BADGE, [this](const WebAnswer& answer) {
        if (answer.ok() && answer.data()["badge"].exists())
            wearBadge(static_cast<int>(answer.data()["dealerId"].asInt64()), answer.data()["badge"]["icon"].asText());
    });
    // Whether the user waits for the bank, as the queue's answers tell it.
    on<BeDealerRsp>([this](const BeDealerRsp& answer) {
        if (answer.error_code == BeDealerCode::Queued)
            m_queued = true;
    });
    on<GetDealersRsp>([this](const GetDealersRsp& queue) {
        m_queued = std::ranges::any_of(queue.users | std::views::drop(1),
                                       [](const ListedPlayer& entry) { return entry.id == me(); });
    });
    on<wire::SendPropRsp>([this](const wire::SendPropRsp& prop) {
        const base::Json info = base::Json::parse(prop.msg_info);
        if (prop.type == wire::ThrowType::Badge)
            wearBadge(static_cast<int>(info["mid"].asInt64()), info["url"].asText());
        else if (prop.type == wire::ThrowType::Chips)
            chipsGiven(prop.mid, prop.dest_mid, std::max<Chips>(info["addMoney"].toInt64().value_or(0), 0));
    });
    // The user collects at his own slot, wherever he sits, and the unseen players bet from theirs.
    m_board->ownSeat = MY_SEAT_ID;
    m_board->unseenSeat = OHTERS_SEAT_ID;
    m_board->betTapped = [this](bool again) {
        if (again)
            m_idleRounds = 0;
        else
            m_tappedThisRound = true;
    };
    wireButtons();

    on(&DealerController::onLoginError);
    on(&DealerController::onHallLogin);
    on(&DealerController::onLoginSnapshot);
    on(&DealerController::onReloginSnapshot);
    on(&DealerController::onSitDown);
    on(&DealerController::onBroadcastSitDown);
    on(&DealerController::onStandUp);
    on(&DealerController::onBroadcastStandUp);
    on(&DealerController::onExitRoom);
    on(&DealerController::onGameStart);
    on(&DealerController::onStartBet);
    on(&DealerController::onBet);
    on(&DealerController::onOthersBet);
    on(&DealerController::onGameEnd);
    on(&DealerController::onBePlayer);
    on(&DealerController::onDealerSee);
    // A quick entry waits for the game's fresh list before it asks for a table.
    on<message::GameTablesChanged>([this](const message::GameTablesChanged& changed) {
        if (changed.gameId == kDealerGameId && m_chosenTable == 0 && !m_table.followId)
            getTableId();
    });

    find("view_bottom").setVisible(true);
    find("view_bottom_shade").setVisible(true);
    showBankerControls();
    show();
    m_loading = &table::showLoading(find("view_anim"));
}

// The table is asked for once the screen shows, so that a refusal's dialog opens over it and stays.
void DealerController::resume(const core::Bundle& bundle) {
    RoomScreen::resume(bundle);
    if (!std::exchange(m_asked, true))
        getTableId();
}

int DealerController::getMySeatId() const {
    for (const Player* player : m_table.seats.all()) {
        if (isVisibleSeat(player->getSeatId()) && player->isUser())
            return player->getSeatId();
    }
    return 0;
}

bool DealerController::isSelfDealer() const {
    return banker().isUser();
}

int DealerController::slotOf(int seatId) const {
    return getLocalSeatId(seatId, m_myPlace);
}

// ---- The stay at the table

void DealerController::getTableId() {
    if (m_table.followId || m_chosenTable != 0 || chooseTable())
        RoomScreen::getTableId();
}

// The game answers from the list that the quick entry asked for; until it has come there is nothing to choose from,
// and a refusal leaves the user behind the shade, free to go back.
bool DealerController::chooseTable() {
    auto* game = dynamic_cast<dealer::Game*>(app().getGame(kDealerGameId));
    const DealerTable* chosen = nullptr;
    switch (game ? game->getManualFitTableData(&chosen) : QuickChoice::NoOnlineList) {
    case QuickChoice::NoOnlineList:
        return false;
    case QuickChoice::TooPoor:
        dealer::Game::alertNotEnoughMoney();
        return false;
    case QuickChoice::AllFull:
        effects::AlarmTip::play(strings::hilo::STR_DEALER_TABLELIST_OVERLOAD);
        return false;
    case QuickChoice::Table:
        break;
    }
    m_table.room.relist(chosen->room);
    m_chosenTable = chosen->room.tableId;
    m_enterType = EnterType::ENTER_TYPE_QUICK;
    m_board->resetChips();
    return true;
}

// A table chosen in the list is the one to log into, unless the server still holds the player at one of its own.
void DealerController::onPlaced() {
    if (m_table.followId || m_table.tableId.getGameId() != kDealerGameId) {
        table::goToTable(m_table);
        return;
    }
    if (m_chosenTable == 0) {
        effects::AlarmTip::play(STR_SERVER_RETIRE);
        return;
    }
    if (!m_table.tableId.getIsInTable())
        m_table.tableId.setId(m_chosenTable);
    base::Json info = base::Json::parse(table::Profile::ofUser().text());
    info.set("EnterType", static_cast<int>(m_enterType));
    table::send(wire::LoginGameReq{
        .tableId = m_table.tableId.getId(), .uid = me(), .key = MyUserData().getSessionId(), .info = info.dump()});
}

// A table that settles as the user comes has its bets and its dice, the last of the history, but no end: the seats
// are paid from them by the board's rules. A banker back while his own round settles had its end before the cut,
// and is shown his result as one who never left, once: the snapshot shows that round, with his bank holding what the
// end left it.
void DealerController::onLoginSnapshot(const DealerLoginSnapshot& snapshot) {
    const LoginSnapshot& login = snapshot.login;
    const bool settling = login.table.gameStatus == TableStatus::Settling;
    std::optional<DealerGameEnd> bankers;
    if (settling && m_pending && m_roundBanker == me() && !login.pokerLog.empty() && login.pokerLog.back().isThrow() &&
        login.pokerLog.back().dice() == m_pending->round.dice.dice() && snapshot.bank.dealer.uid == me() &&
        snapshot.bank.dealer.chip == m_pending->dealerChip)
        bankers = m_pending;
    applyTable(login.table, login.pokerLog, snapshot.bank);
    m_moneyTold = false; // the snapshot's chips come before the round's bets and result
    m_addedSinceEnd = 0;
    m_givenSinceEnd.clear();
    m_settleWatch.drop();
    if (settling)
        settleSnapshot(login.table, login.pokerLog, std::nullopt, {});
    if (bankers) {
        m_roundBanker = me();
        m_usersResult.reset();
        m_bankersResult = bankers->dealerWin;
        m_bankLost = bankers->changesDealer() && bankers->dealerChip < kBankruptLine;
        showResult(onTheBoard(*bankers));
    }
    show();
}

// A table seen again while it settles keeps the round end that had come: its amounts are the server's own. One who bet
// in that round is told how it ended for him.
void DealerController::onReloginSnapshot(const DealerReloginSnapshot& snapshot) {
    std::optional<DealerGameEnd> pending = snapshot.relogin.isSettling() ? m_pending : std::nullopt;
    const int roundBanker = m_roundBanker;
    applyTable(snapshot.relogin.table, snapshot.relogin.history, snapshot.bank);
    m_moneyTold = false; // the snapshot's chips come before the round's bets and result
    m_addedSinceEnd = 0;
    m_givenSinceEnd.clear();
    m_settleWatch.drop();
    if (!snapshot.relogin.isSettling())
        return;
    if (pending) {
        // The snapshot's history ends with this round's dice already, and its amounts are the server's settled ones:
        // the slots take them now rather than at the next round start.
        m_pending = std::move(pending);
        m_roundBanker = roundBanker;
        m_outcomeShown = true;
        const Dice dice = m_pending->round.dice.dice();
        m_board->light(m_pending->round.lightArea, m_pending->round.winTimesData);
        m_bowl->showOpened(dice);
        showTopDice(dice);
        const GameEnd shown = onTheBoard(*m_pending);
        settle();
        // The round's end had come before the cut, with the user's own amounts: his result follows as it would have.
        showResult(shown);
        show();
        return;
    }
    const ReloginSnapshot& relogin = snapshot.relogin;
    settleSnapshot(relogin.table, relogin.history,
                   relogin.lastTurnMoney != -1 ? std::optional<Chips>(relogin.lastTurnMoney) : std::nullopt,
                   relogin.lightArea);
    showMissedResult(snapshot.relogin);
    show();
}

// Whoever the snapshot does not list has gone. The user is always slot 7 and the banker slot 8; the chips listed
// come before this round's bets, which are taken off again as they are replayed.
void DealerController::applyTable(const TableRecord& table, const std::vector<PastThrow>& history,
                                  const DealerBlock& bank) {
    m_loading->stop();
    clearGame();
    for (Player* player : m_table.seats.all()) {
        if (player->getSeatId() != MY_SEAT_ID && player->getSeatId() != DEALER_SEAT_ID)
            player->clear();
    }
    table::seatUser(*m_table.seats.at(MY_SEAT_ID), MyUserData().getMoney());
    m_myPlace = 0;
    for (const SeatRecord& record : table.user) {
        if (record.uid == me() && record.seatId > 0)
            m_myPlace = record.seatId;
    }
    for (const SeatRecord& record : table.user)
        seatRecord(record);
    takeBanker(bank.dealer);
    for (SeatRecord record : table.user) {
        record.seatId = slotOf(record.seatId);
        if (record.seatId != 0 && record.uid > 0)
            m_board->replay(record);
    }
    m_history->replace(pastThrowsOf(history));
    // A round seen again goes on where it is: the shake and the opening of the bets are behind it, the clock runs on,
    // and the cup rests on the bar until the bowl comes out of it.
    m_table.hasGamePlaying = table.gameStatus != TableStatus::Idle;
    m_cup->rest(table.gameStatus != TableStatus::Settling && !isSelfDealer());
    if (table.gameStatus == TableStatus::Betting)
        m_bowl->showClock(table.left_time);
    showPool(bank.awardPool, bank.awardRadio);
    showBankerControls();
    sitDownAnywhere();
    askForBadge();
    show();
}

void DealerController::seatRecord(const SeatRecord& record) {
    const int slot = slotOf(record.seatId);
    if (record.uid <= 0 || slot == 0)
        return;
    if (record.uid == me()) {
        m_table.seats.at(MY_SEAT_ID)->setChip(record.chip);
        if (isVisibleSeat(record.seatId))
            table::seatUser(*m_table.seats.at(record.seatId), record.chip);
        return;
    }
    table::seatOther(*m_table.seats.at(slot), record.uid, record.userInfo, record.chip);
}

// A seat answer names only seats 1 to 6; its money counts whatever it says. Every answer, whatever its code, counts as
// a play for the adverts.
void DealerController::onSitDown(const SitDownRsp& answer) {
    nativeEvent().vantrelAd(AdEvent::Play, std::to_string(me()));
    if (answer.money >= 0)
        MyUserData().setMoney(answer.money);
    if (answer.retcode != SitDownCode::Seated) {
        m_stay->onSitDownRefused(answer.retcode);
        return;
    }
    if (!isVisibleSeat(answer.seatId) || getMySeatId() != 0)
        return;
    table::seatUser(*m_table.seats.at(answer.seatId), answer.chip >= 0 ? answer.chip : MyUserData().getMoney());
    m_myPlace = answer.seatId;
    show();
}

// The user's own slot and the banker's are never a broadcast's to fill.
void DealerController::onBroadcastSitDown(const BroadcastSitDown& sat) {
    const int slot = slotOf(sat.seatId);
    if (sat.uid <= 0 || sat.uid == me() || slot == 0 || slot == MY_SEAT_ID)
        return;
    table::seatOther(*m_table.seats.at(slot), sat.uid, sat.userInfo, sat.chip);
    show();
}

void DealerController::onStandUp(const StandUpRsp& answer) {
    if (answer.code != 0)
        return;
    if (isVisibleSeat(answer.seatId) && m_table.seats.at(answer.seatId)->isUser()) {
        m_table.seats.at(answer.seatId)->clear();
        m_myPlace = 0;
    }
    show();
    tellStoodUp(*m_stay, answer);
}

void DealerController::onBroadcastStandUp(const BroadcastStandUp& stood) {
    if (!isVisibleSeat(stood.seatId))
        return;
    m_table.seats.at(stood.seatId)->clear();
    if (stood.seatId == m_myPlace)
        m_myPlace = 0;
    show();
}

// A player who leaves nearly broke is counted for the hall's relief before he is back in it.
void DealerController::onExitRoom(const wire::ExitRoomRsp& answer) {
    if (answer.money >= 0)
        MyUserData().setMoney(answer.money);
    if (MyUserData().getMoney() < kBankruptLine)
        httpModule().execute(WebCommand::GET_HALL_BANKRUPT_TAG, {{"gameSid", kDealerGameId}});
    StateChange::changeState(m_table.stateFrom);
}

// An empty one of the six seats takes the user if he sits nowhere yet; any occupied slot shows its player's card.
void DealerController::onSeatTapped(int slot) {
    const Player* player = m_table.seats.at(slot);
    // The house has no card: it is no player to befriend, gift or throw at.
    if (!player || player->getId() == kSystemDealer)
        return;
    if (!player->isEmpty()) {
        table::tapSeat(m_table, *m_talk, *m_stay, slot);
        return;
    }
    // The bank is the banker's place until he gives it up.
    if (isVisibleSeat(slot) && getMySeatId() == 0 && !isSelfDealer() && m_stay->checkSitDown())
        table::send(wire::SitDownReq{.seatId = slot, .ante = MyUserData().getMoney()});
}

void DealerController::sitDownAnywhere() {
    if (m_table.followId || getMySeatId() != 0 || isSelfDealer())
        return;
    for (int seat = 1; seat <= DEALER_SEAT_COUNT; ++seat) {
        if (m_table.seats.at(seat)->isEmpty()) {
            table::send(wire::SitDownReq{.seatId = seat, .ante = MyUserData().getMoney()});
            return;
        }
    }
}

// The banker leaves only once he has given up the bank, after this round. The bank may come to a player while he is
// asked whether he leaves: then he is asked as the banker.
void DealerController::onBack() {
    if (isSelfDealer()) {
        askToGiveUpTheBank();
        return;
    }
    windowManager().showWindow(hall::WindowTag::LobbyExitPopu,
                               {.title = STR_EXIT_ROOM_TITLE,
                                .content = STR_EXIT_ROOM_CONTENT,
                                .confirm = STR_EXIT_GAME_CONFIRM,
                                .cancel = std::string(STR_EXIT_GAME_CANCEL),
                                .confirmFunc = {*this, [this] {
                                                    if (isSelfDealer() && m_table.hasGamePlaying) {
                                                        askToGiveUpTheBank();
                                                        return;
                                                    }
                                                    // The table list he goes back to shows the tables as they are.
                                                    auto* game =
                                                        dynamic_cast<dealer::Game*>(app().getGame(kDealerGameId));
                                                    if (game && m_table.stateFrom == hall::States::GameLobby)
                                                        game->getGameLogin();
                                                    m_stay->exit();
                                                }}});
}

void DealerController::askToGiveUpTheBank() {
    windowManager().showWindow(hall::WindowTag::LobbyExitPopu,
                               {.title = STR_EXIT_ROOM_TITLE,
                                .content = strings::hilo::SORRY_FOR_EXIT,
                                .confirm = STR_EXIT_GAME_CONFIRM,
                                .cancel = std::string(STR_EXIT_GAME_CANCEL),
                                .confirmFunc = {*this, [] { table::send(BePlayerReq{}); }}});
}

// ---- The bank

void DealerController::takeBanker(const Banker& banker) {
    Player& slot = *m_table.seats.at(DEALER_SEAT_ID);
    if (banker.uid == kSystemDealer) {
        slot.clear();
        slot.setId(kSystemDealer);
        slot.setProfile({.nick = strings::hilo::DEFAULT_DEALER_NAME});
        slot.setChip(banker.chip);
    } else if (banker.uid == me()) {
        table::seatUser(slot, banker.chip);
        // The banker plays every round: the question whether he still plays is not his.
        m_queued = false;
        closeIdleQuestion();
    } else if (banker.uid > 0) {
        table::seatOther(slot, banker.uid, banker.userInfo, banker.chip);
    } else {
        slot.clear();
    }
    showBankerControls();
}

// The bank's button asks for the bank or gives it up; the user's chips rest while he holds it, and he alone may peek.
void DealerController::showBankerControls() {
    const bool mine = isSelfDealer();
    m_board->holdTheBank(mine);
    auto& bank = find<ui::Button>("btn_bedealer");
    // Given up, the bank stays his until the next round starts; till then his button rests, greyed.
    const bool resting = mine && m_gaveUp;
    bank.setFile(core::ImageSource(resting ? "hilo/room/be_player_g.png"
                                   : mine  ? "hilo/room/be_player.png"
                                           : "hilo/room/be_dealer.png"));
    bank.setEnable(!resting);
    // The open button stays after his tap, until the round's end: a second tap finds the lid up already.
    find("btn_open").setVisible(mine && m_table.hasGamePlaying && m_bowl->standsOut() && !m_pending);
}

void DealerController::onBePlayer(const BePlayerRsp& answer) {
    if (answer.error_code != 0)
        return;
    // Out of the queue, or giving up the bank, which stays his until the round ends.
    m_queued = false;
    m_gaveUp = true;
    showBankerControls();
}

void DealerController::closeIdleQuestion() {
    m_idleWarning = {};
    if (m_idleQuestion)
        m_idleQuestion->dismiss({.direct = true});
    m_idleQuestion = {};
}

void DealerController::tapBeDealer() {
    if (isSelfDealer()) {
        app().postFrontStaticstics("bePlayer");
        windowManager().showWindow(hall::WindowTag::LobbyExitPopu,
                                   {.title = strings::hilo::BE_PLAYER_CONFIRM_TITLE,
                                    .content = strings::hilo::BE_PLAYER_CONFIRM_CONTENT,
                                    .confirm = STR_EXIT_GAME_CONFIRM,
                                    .cancel = std::string(STR_EXIT_GAME_CANCEL),
                                    .confirmFunc = {*this, [] { table::send(BePlayerReq{}); }}});
        return;
    }
    // A quick entry knows no table's fee until the game has chosen its table.
    if (m_chosenTable == 0)
        return;
    app().postFrontStaticstics("clickDealer");
    windowManager().showWindow(WindowTag::RoomBeDealerPopu,
                               {.dealerFee = m_table.room.listed.column(kDealerFeeColumn)});
}

// The banker's cup, shaken, waits in the middle for his peek; for everybody else it goes to his bar. The dice are
// asked for as the peek is offered, so that they are there by the time he taps it.
void DealerController::shakeCup() {
    m_peekPlayed = false;
    m_cup->shake([this] {
        if (!isSelfDealer() || !m_table.hasGamePlaying) {
            m_cup->toTheBar();
            return;
        }
        m_cup->offerPeek();
        table::send(DealerSeeReq{});
    });
}

// A tap before the dice have come asks for them again, and shows nothing this round: the cup goes to the bar as the
// clock runs down.
void DealerController::peek() {
    m_cup->peekButton().setVisible(false);
    if (!isSelfDealer() || !m_table.hasGamePlaying)
        return;
    if (!m_peeked) {
        table::send(DealerSeeReq{});
        return;
    }
    m_peekPlayed = true;
    // The dice peeked at are the banker's to see: the betting's start tip gives way to them.
    find("img_bet_tip").setVisible(false);
    m_cup->peek(*m_peeked);
}

void DealerController::onDealerSee(const DealerSeeRsp& dice) {
    if (!isSelfDealer() || !dice.isThrow() || !m_table.hasGamePlaying)
        return;
    m_peeked = dice.dice();
}

void DealerController::onTimeUp() {
    if (!m_table.hasGamePlaying || m_pending)
        return;
    m_cup->hide();
    m_bowl->comeOut();
    showBankerControls();
}

// The banker opens on the dice that the server has shown him; without them his tap does nothing, and the result opens
// the bowl.
void DealerController::openAhead() {
    if (!isSelfDealer() || !m_table.hasGamePlaying || m_pending || !m_bowl->isOut() || !m_peeked)
        return;
    m_bowl->openAhead(*m_peeked);
    showBankerControls();
}

void DealerController::showPool(Chips pool, const std::string& ratio) {
    if (pool < 0)
        return;
    m_pool = pool;
    m_poolRatio = ratio;
    find<ui::Text>("btn_pool/text_pool").setText(ToolKit::skipMoney(pool));
    find<ui::Text>("img_pooltips/text_pooltips").setText(strings::hilo::POOL_RULE.format({ratio}));
}

// Chips given at the table fly from the giver's slot to the receiver's, and are his: a player whom no slot shows gives
// from the players' button, and one whom none shows receives nothing here.
void DealerController::chipsGiven(int giver, int receiver, Chips amount) {
    const auto slotOf = [this](int uid) {
        const Player* player = uid > 0 ? m_table.seats.getUserByUid(uid) : nullptr;
        return player ? player->getSeatId() : OHTERS_SEAT_ID;
    };
    Player* target = receiver > 0 ? m_table.seats.getUserByUid(receiver) : nullptr;
    if (!target || giver == receiver)
        return;
    const core::DrawingBase* from = m_seats->viewOf(slotOf(giver));
    const core::DrawingBase* to = m_seats->viewOf(target->getSeatId());
    // Chips that reach the user are an amount added to his money, on every slot that shows him.
    if (target->isUser()) {
        MyUserData().addMoney(amount);
    } else {
        target->addChip(amount);
        m_givenSinceEnd[receiver] = toldSum(m_givenSinceEnd[receiver], amount);
    }
    if (from && to)
        m_chips->give(*from, *to, amount);
    show();
}

// ---- The round

void DealerController::onGameStart(const DealerGameStarted& start) {
    m_gaveUp = false;
    // A round end still on its way to the slots pays them now, once, before the new round takes the board.
    settle();
    clearGame();
    m_table.hasGamePlaying = true;
    takeBanker({start.seatId, start.dealerId, start.chip, start.info});
    if (start.isNew == 1) {
        askForBadge();
        if (isSelfDealer())
            m_idleRounds = 0;
        m_banner->show(BankBanner::Kind::NewBanker, banker().getNick(), [this] { m_bowl->shake(); });
    } else {
        m_bowl->shake();
    }
    show();
}

void DealerController::askForBadge() {
    m_badge->setImgUrl("");
    const int id = banker().getId();
    if (id != 0 && id != kSystemDealer)
        httpModule().execute(WebCommand::GIFT_GET_BADGE, {{"dealerId", id}, {"broadcastId", base::Json::array()}});
}

// A badge that comes for a banker who has given up the bank meanwhile is none of the present banker's.
void DealerController::wearBadge(int bankerId, const std::string& url) {
    m_badge->setImgUrl(bankerId != 0 && bankerId == banker().getId() ? url : "");
    // What the phone takes for cached may not be a picture yet: it is fetched, and shown once it has come.
    if (!m_badge->getImgUrl().empty() && !core::runtime().engine().images().exists(m_badge->getImgName()))
        m_badge->refreshImg();
    show();
}

// The honour of three rounds won in a row at the bank: everybody at the table is shown it, and the user may share it.
void DealerController::countHonour(bool won) {
    const std::string today = core::runtime().engine().clock().format("%Y%m%d");
    if (!m_honour.count(won, me(), today))
        return;
    std::vector<int> ids;
    for (const Player* player : m_table.seats.all()) {
        const int id = player->getId();
        if (id != 0 && id != kSystemDealer && std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    }
    base::Json shown = base::Json::array();
    for (const int id : ids)
        shown.push(id);
    httpModule().execute(WebCommand::GIFT_WEAR_BADGE, {{"dealerId", banker().getId()}, {"broadcastId", shown}});
    gameSetting().setCurrentUIDShareHonourEmblemInfo(me(), today);
    windowManager().showWindow(WindowTag::DealerHonourEmblemPopu, {.expand = std::move(ids)}, WindowStyle::POPUP);
    // The honour shows alone: the table's own banners wait unseen under it.
    m_bowl->hushStartTip();
    m_banner->hush();
}

void DealerController::onBet(const BetRsp& answer) {
    if (answer.retcode == BetCode::Accepted) {
        m_board->onBet(answer);
        m_unbatched.push_back(answer.bet);
    } else if (isBetLimit(answer.retcode))
        effects::AlarmTip::play(strings::hilo::BET_LIMIT);
    show();
}

// The batch names everybody's bets, the user's too, which his own answers have shown already: his record is the one
// at his place, or among the unseen the one that names the bets taken from him since the last batch. The whole batch
// sounds once.
void DealerController::onOthersBet(const OthersBet& bets) {
    if (m_table.tableId.getGameId() != kDealerGameId)
        return;
    const auto same = [](const BetRecord& one, const BetRecord& other) {
        return one.id() == other.id() && one.money == other.money;
    };
    const std::vector<BetRecord> mine = std::exchange(m_unbatched, {});
    // His row is the one at his place; only where no row is, he has an unseen place that the server may have
    // renumbered, and there the first row naming his bets is his. A shown seat's row is never his for being equal.
    bool passedMine =
        std::ranges::any_of(bets.user, [this](const SeatBets& row) { return slotOf(row.seatId) == MY_SEAT_ID; });
    bool shown = false;
    for (const SeatBets& row : bets.user) {
        const int slot = slotOf(row.seatId);
        if (slot == 0 || slot == MY_SEAT_ID)
            continue;
        if (!passedMine && slot == OHTERS_SEAT_ID && !mine.empty() && std::ranges::equal(row.bet, mine, same)) {
            passedMine = true;
            continue;
        }
        for (const BetRecord& bet : row.bet) {
            if (!m_board->areaOf(bet.id()))
                break;
            shown = m_board->onOtherBet(OtherBet{slot, bet}, false) || shown;
        }
    }
    if (shown)
        common::kEffectPlayer().play(common::Effects::AudioCall);
    show();
}

void DealerController::onGameEnd(const DealerGameEnd& end) {
    countIdleRound();
    if (m_table.tableId.getGameId() != kDealerGameId)
        return;
    settle();
    m_bowl->stopClock();
    // The banker who has opened the bowl himself has seen the round end.
    if (!m_bowl->openedAhead())
        common::kEffectPlayer().play(common::Effects::AudioEndBet);
    m_pending = end;
    m_moneyTold = false;
    m_addedSinceEnd = 0;
    m_givenSinceEnd.clear();
    m_settleWatch.open();
    m_roundBanker = banker().getId();
    m_outcomeShown = false;
    // The dice leave the cup for the bowl, and once the bowl goes the cup is back on the bar for the table to see.
    m_cup->hide();
    m_board->closeBetting();
    // The banker has nothing to wait for: his own bowl opens at once.
    m_bowl->open(end.round.dice.dice(),
                 {.shown = {*this, [this] { showOutcome(); }},
                  .done = {*this,
                           [this, shown = onTheBoard(end)] {
                               m_payout->start(shown);
                               m_cup->rest(!isSelfDealer());
                           }}},
                 !isSelfDealer());
    showBankerControls();
    // The question waits for the end tip to land, so that the tip is seen; the banker, who sees none, is never asked.
    if (!isSelfDealer())
        m_idleWarning = after(Bowl::kEndTipBounce, [this] { warnIdle(); });
}

GameEnd DealerController::onTheBoard(const DealerGameEnd& end) const {
    GameEnd shown{.dice = end.round.dice,
                  .userUp = end.round.userUp,
                  .userIncExp = end.round.userIncExp,
                  .lightArea = end.round.lightArea,
                  .winTimesData = end.round.winTimesData};
    for (const DealerEndSeat& record : end.round.user) {
        EndSeat seat = record.seat;
        seat.seatId = slotOf(seat.seatId);
        if (seat.seatId != 0)
            shown.user.push_back(std::move(seat));
    }
    return shown;
}

void DealerController::showOutcome() {
    if (!m_pending || std::exchange(m_outcomeShown, true))
        return;
    m_board->light(m_pending->round.lightArea, m_pending->round.winTimesData);
    m_history->add(m_pending->round.dice.dice());
    showTopDice(m_pending->round.dice.dice());
}

// The user's result popup, and the banker's: the bank's loss first when it leaves him, then his result and his
// count of rounds won at the bank.
void DealerController::showResult(const GameEnd& end) {
    if (m_roundBanker == me() && std::exchange(m_bankLost, false)) {
        // The loss shows alone; his result opens as its banner goes.
        m_banner->show(BankBanner::Kind::BankLost, MyUserData().getNick(), [this, end] { showResult(end); });
        return;
    }
    showWins();
    m_result->show(end, m_usersResult);
    if (m_roundBanker != me())
        return;
    m_result->showBankers(m_bankersResult);
    countHonour(m_bankersResult > 0);
}

// The seats' results come with the round's result, as the board's figures of what came back go: a seat never shows
// its result beside its stake and win still on the board.
void DealerController::showWins() {
    for (const SeatWin& told : std::exchange(m_wins, {})) {
        Player* player = m_table.seats.at(told.slot);
        if (player && player->getId() == told.uid)
            player->setWin(told.win);
    }
    show();
}

void DealerController::showTopDice(const std::optional<Dice>& dice) {
    Dice faces = dice.value_or(Dice{0, 0, 0});
    std::ranges::sort(faces);
    for (int index = 0; index < 3; ++index)
        find<ui::Image>("img_dicebg/img_" + std::to_string(index + 1))
            .setFile(dieFile(isDie(faces[index]) ? faces[index] : 0));
}

// The server has settled every player's chips: each slot takes the amount named for its player, while it still
// holds him, and the banker's slot the bank's. The user's amount is his as the server settled, so what was added to
// his money since stays added.
void DealerController::settle() {
    if (!m_pending)
        return;
    showOutcome();
    const DealerGameEnd end = *std::exchange(m_pending, std::nullopt);
    ++m_roundsPaid;
    m_usersResult.reset();
    m_wins.clear();
    const bool told = m_moneyTold;
    for (const DealerEndSeat& record : end.round.user) {
        if (record.seat.uid == me())
            m_usersResult = record.win;
        if (record.money < 0)
            continue;
        if (record.seat.uid == me()) {
            if (!told)
                MyUserData().setMoney(toldSum(record.money, m_addedSinceEnd));
            for (int slot = 1; slot <= m_table.seats.count(); ++slot) {
                if (m_table.seats.at(slot)->isUser())
                    m_wins.push_back({slot, me(), record.win});
            }
            continue;
        }
        Player* player = m_table.seats.at(slotOf(record.seat.seatId));
        if (player && player->getId() == record.seat.uid) {
            player->setChip(toldSum(record.money, m_givenSinceEnd[record.seat.uid]));
            m_wins.push_back({slotOf(record.seat.seatId), record.seat.uid, record.win});
        }
    }
    // The user who held the bank this round has its result, even when a snapshot since names the next banker.
    if (m_roundBanker == me() && end.dealerChip >= 0) {
        if (!told)
            MyUserData().setMoney(toldSum(end.dealerChip, m_addedSinceEnd));
        m_bankersResult = end.dealerWin;
        // Too poor to go on, the bank passes on: the user is shown his fall before his result.
        m_bankLost = end.changesDealer() && end.dealerChip < kBankruptLine;
        // Passing on, the bank stays his until the next round starts, and its button rests as if he had given it up.
        if (end.changesDealer() && isSelfDealer()) {
            m_gaveUp = true;
            showBankerControls();
        }
    }
    Player& bank = *m_table.seats.at(DEALER_SEAT_ID);
    if (bank.getId() == m_roundBanker && end.dealerChip >= 0) {
        if (!bank.isUser())
            bank.setChip(toldSum(end.dealerChip, m_givenSinceEnd[bank.getId()]));
        m_wins.push_back({DEALER_SEAT_ID, bank.getId(), end.dealerWin});
    }
    showPool(end.awardPool, m_poolRatio);
    m_board->closeBook();
    m_table.hasGamePlaying = false;
    m_settleWatch.close();
    show();
}

// What the end told went with the connection: the user's result comes with a relogin, the others' follow from the
// dice by the board's rules, and the bank's chips are the snapshot's own.
void DealerController::settleSnapshot(const TableRecord& table, const std::vector<PastThrow>& history,
                                      std::optional<Chips> mine, const std::vector<AreaRecord>& lit) {
    if (history.empty() || !history.back().isThrow())
        return;
    const Dice dice = history.back().dice();
    const std::vector<AreaId> winners = calPoint(dice);
    for (const SeatRecord& record : table.user) {
        Chips paid = 0;
        for (const BetRecord& bet : record.bet)
            paid = toldSum(paid, payout(bet.id(), bet.money, winners));
        if (record.uid == me()) {
            MyUserData().setMoney(mine ? toldSum(record.chip, *mine) : toldSum(MyUserData().getMoney(), paid));
            continue;
        }
        Player* player = m_table.seats.at(slotOf(record.seatId));
        if (player && player->getId() == record.uid)
            player->addChip(paid);
    }
    m_bowl->showOpened(dice);
    showTopDice(dice);
    std::vector<AreaRecord> shown = lit;
    if (shown.empty()) {
        for (const AreaId& area : winners)
            shown.push_back({area.type, area.param});
    }
    m_board->light(shown, {});
    m_board->closeBook();
    ++m_roundsPaid;
}

// Stakes, lights, wins, the peek and the bowl go; the history and the slots stay.
void DealerController::clearGame() {
    m_pending.reset();
    m_wins.clear();
    m_unbatched.clear();
    clearTable();
    m_banner->hide();
    m_idleWarning = {};
    m_peeked.reset();
    m_peekPlayed = false;
    showTopDice(std::nullopt);
    showBankerControls();
}

// A round held at the bank is a round played. One who bets from his own place without a seat is asked as well, since
// the question is whether he stays at the table.
void DealerController::countIdleRound() {
    const bool tapped = std::exchange(m_tappedThisRound, false);
    m_idleRounds = tapped || isSelfDealer() || m_queued ? 0 : m_idleRounds + 1;
}

// The fourth round in a row without a tap on the board: the user is asked whether he is still playing. The banker
// plays every round.
void DealerController::warnIdle() {
    if (isSelfDealer() || m_queued || m_idleRounds <= kIdleRoundsWarned)
        return;
    m_idleRounds = 0;
    // Another question already open is not this one, and stays when the bank comes to him.
    const bool otherOpen = windowManager().containsWindowByTag(hall::WindowTag::LobbyExitPopu) != nullptr;
    windowManager().showWindow(hall::WindowTag::LobbyExitPopu, {.content = strings::hilo::NOT_OPERATION_IN_ROOM_TIP,
                                                                .confirm = STR_EXIT_GAME_CONFIRM,
                                                                .cancel = std::string(STR_EXIT_GAME_CANCEL),
                                                                .confirmFunc = {*this, [this] { m_stay->exit(); }}});
    if (!otherOpen)
        m_idleQuestion = windowManager().containsWindowByTag(hall::WindowTag::LobbyExitPopu);
}

// ---- The table's buttons

void DealerController::wireButtons() {
    onClick("btn_back", [this] { onBack(); });
    onClick("btn_bedealer", [this] { tapBeDealer(); });
    onClick("btn_peek", [this] { peek(); });
    onClick("btn_open", [this] { openAhead(); });
    onClick("btn_others", [] { windowManager().showWindow(WindowTag::RoomPlayersPopu); });
    // The pool's rule stays until a tap anywhere puts it away, before the history if that is open too.
    onClick("btn_pool", [this] {
        auto& tips = find("img_pooltips");
        tips.setVisible(!tips.getVisible());
        m_history->showCatcher();
    });
    m_history->catcherFirst = [this] {
        auto& tips = find("img_pooltips");
        if (!tips.getVisible())
            return false;
        tips.setVisible(false);
        return true;
    };
    wireCorners(*this, WindowTag::DealerRulePopu);
}

// ---- Drawing

void DealerController::show() {
    m_seats->showAll();
}

void DealerController::buildSeats() {
    table::SeatViews::Hooks hooks{.place = [this](int slot) { return dealerSeatPlace(root().getSize(), slot); },
                                  .showOwn =
                                      [this](core::DrawingBase& seat, int slot) {
                                          showDealerSeat(root(), seat, *m_table.seats.at(slot), slot,
                                                         m_badge ? m_badge->imgName.get() : "");
                                      },
                                  .saidReady = [](int) { return true; },
                                  .tapped = [this](int slot) { onSeatTapped(slot); },
                                  .invite = [] {},
                                  .turned = [this] { show(); },
                                  .landed = [this](int) { show(); }};
    m_seats = &own<table::SeatViews>(m_table, *m_talk, dealerSeatSetup(), std::move(hooks));
}

} // namespace hilo
