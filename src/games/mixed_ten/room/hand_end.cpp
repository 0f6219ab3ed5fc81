#include "games/mixed_ten/room/hand_end.h"

#include "common/sound_names.h"
#include "common/sound_players.h"
#include "effects/animation_particles.h"
#include "effects/toast_shade.h"
#include "games/mixed_ten/room/hand_play.h"
#include "hall/data/user_data.h"
#include "hall/shell/base_controller.h"
#include "strings/mixedTen/room.h"
#include "table/level_reward.h"
#include "ui/image.h"

#include <algorithm>

namespace mixed_ten {

using hall::MyUserData;

namespace {

constexpr base::Millis kStakeDelay{1000};
constexpr base::Millis kPayoutDelay{2000};
constexpr base::Millis kWinShown{6000};
constexpr base::Millis kDrawnHandShown{5000};
constexpr base::Millis kBlinkTick{100};
constexpr base::Millis kWaitingTick{200};
constexpr int kWaitingTicksASecond = 5;
constexpr int kLongestWaiting = 60;
/// The waiting count's band ends on the felt, short of the seats on either side.
constexpr float kWaitingBandWidth = 900;
constexpr core::Vec2 kSeatChipOffset{20, 30};
// The banners stand over the middle of the table, where my winning six gather.
constexpr core::Vec2 kBannerAt{172, 160};
constexpr core::Vec2 kDrawnBannerAt{172, 260};
constexpr std::string_view kPotPicture = "mixedTen/room/chip_pic.png";
constexpr std::string_view kPotPictureLit = "mixedTen/room/chip_pic_white.png";
/// The web API knows Mixed Ten's level rewards by this number, not by the game's.
constexpr int kRewardSid = 106;

} // namespace

HandEnd::HandEnd(hall::BaseController& screen, Table& table, HandPlay& play, Hooks hooks)
    : m_screen(screen), m_table(table), m_play(play), m_hooks(std::move(hooks)), m_totalsAgreed(totalsTold()) {
    m_screen.find("img_chip_bg").hide();
    m_screen.onClick("btn_cancle_trustee", [] { table::send(CancelTrusteeReq{.uid = MyUserData().getId()}); });
}

// ---- The stakes

void HandEnd::onStarted(const GameStarted& started) {
    // The last hand's payout is still waiting for its chips to fly: the winner has it at once.
    creditPending();
    m_pendingStakes = std::max<Chips>(started.totalChip, 0);
    settle();
    m_slot = m_screen.after(kStakeDelay, [this] { payStakes(*std::exchange(m_pendingStakes, std::nullopt)); });
}

void HandEnd::payStakes(Chips totalChip) {
    for (int seat = 1; seat <= SEAT_COUNT; ++seat)
        playSinglePayChipAnim(seat);
    takeStakes(totalChip);
}

// The server took the stakes as it started the hand; the seats show it a moment later, with the chips' flight.
void HandEnd::takeStakes(Chips totalChip) {
    m_table.onlineData.setTotalChip(totalChip);
    if (!m_table.baseChip)
        return;
    for (Player* player : m_table.seats.all()) {
        if (player->isEmpty() || player->getWaitBegin() != 1)
            continue;
        player->setWin(-*m_table.baseChip);
        if (!toldSinceSettled(*player))
            player->addChip(-*m_table.baseChip);
    }
    closeWhenShown();
}

void HandEnd::playSinglePayChipAnim(int seatId) {
    const Player* player = m_table.seats.at(seatId);
    if (!player || player->isEmpty() || player->getWaitBegin() != 1)
        return;
    auto& chips = m_screen.find("view_anim").add<GetChipAnim>();
    const core::Weak<GetChipAnim> flight(chips);
    ++m_stakesFlying;
    chips.setOnAnimEnd({*this, [this, flight] {
                            --m_stakesFlying;
                            auto& pot = m_screen.find<ui::Image>("img_chip_bg");
                            pot.setFile(std::string(kPotPicture));
                            pot.show();
                            if (GetChipAnim* done = flight.get())
                                done->destroy();
                        }});
    chips.play(chipPoint(seatId), potPoint());
}

// ---- The win

// The table is cleared for the end of the hand, the pot's chips too: a payout shows them again as it leaves.
void HandEnd::clearTable() {
    m_play.clearGame();
    m_screen.find("img_chip_bg").hide();
}

void HandEnd::onWon(const Won& won) {
    clearTable();
    if (won.winType == WinType::Won) {
        // The payout's timer takes the stakes' slot: stakes not yet shown go in first, and the shooter's payment
        // comes on top of them.
        if (const auto stakes = std::exchange(m_pendingStakes, std::nullopt))
            takeStakes(*stakes);
        settle();
        if (won.uid > 0 && won.uid == MyUserData().getId()) {
            playMyWinAnim(won.cards);
            m_gameWinAnim->setWinChip(won.winChip);
        } else {
            m_play.removeMyCards();
            playOthersWinAnim(won.cards, won.seatId);
            m_othersWinAnim->setWinChip(won.winChip);
        }
        if (won.shootUid > 0 && won.shootSeatId > 0) {
            if (Player* shooter = m_table.seats.at(won.shootSeatId); shooter && !shooter->isEmpty()) {
                shooter->setWin(won.shootMoney);
                if (!toldSinceSettled(*shooter))
                    shooter->addChip(won.shootMoney);
            }
            m_table.onlineData.setTotalChip(m_table.onlineData.getTotalChip() - won.shootMoney);
            playSinglePayChipAnim(won.shootSeatId);
        }
        m_pendingPayout = Payout{won.seatId, won.uid, std::max<Chips>(won.winChip, 0)};
        m_slot = m_screen.after(kPayoutDelay, [this] {
            const Payout payout = *std::exchange(m_pendingPayout, std::nullopt);
            playGetChipAnim(payout);
            if (Player* winner = m_table.seats.at(payout.seatId); winner && !winner->isEmpty())
                winner->setWinAnim(true);
        });
        return;
    }
    if (won.winType != WinType::Drawn)
        return;
    m_play.removeMyCards();
    if (!m_gameLoseAnim) {
        m_gameLoseAnim = &m_screen.find("view_result_bg").add<GameLoseAnim>();
    }
    placeOnTheCloth(*m_gameLoseAnim, kDrawnBannerAt);
    m_gameLoseAnim->play(kDrawnHandShown);
    // The stakes go back to the hand's players.
    settle();
    if (m_table.baseChip) {
        for (const SeatedPlayer& player : won.playingUsers)
            playGetChipAnim({player.seatId, player.uid, *m_table.baseChip});
    }
    closeWhenShown();
}

// The cloth keeps its size in the middle of any screen, and the banners keep to it.
void HandEnd::placeOnTheCloth(core::DrawingBase& banner, core::Vec2 at) const {
    const core::Vec2 onScreen = m_screen.find("view_cloth").getAbsolutePos() + at;
    banner.setPos(banner.getParent()->convertSurfacePointToView(onScreen));
}

// My six stay the hand's while the banner moves them, and the hand goes with the banner, unless a new one has come.
void HandEnd::playMyWinAnim(const CardList& cards) {
    if (!m_gameWinAnim) {
        m_gameWinAnim = &m_screen.find("view_mywin").add<GameWinAnim>();
    }
    placeOnTheCloth(*m_gameWinAnim, kBannerAt);
    // The six are shown in their pairs now, and none is to be thrown.
    m_play.showDiscardTips(false);
    std::vector<CardNode*> nodes;
    std::vector<CardNode*> held = m_play.hand().getCurrentCard();
    for (const Card card : cards) {
        const auto found =
            std::find_if(held.begin(), held.end(), [card](CardNode* node) { return node->card() == card; });
        if (found == held.end())
            continue;
        nodes.push_back(*found);
        held.erase(found);
    }
    const int handNumber = m_play.handNumber();
    m_gameWinAnim->setOnAnimEnd({*this, [this, handNumber] {
                                     if (m_play.handNumber() == handNumber)
                                         m_play.removeMyCards();
                                 }});
    m_gameWinAnim->play(nodes, kWinShown, m_screen.find("view_cloth").getAbsolutePos());
    effects::AnimationParticles::playDropCoin();
    common::kEffectPlayer().play(common::Effects::AudioGetGold);
}

void HandEnd::playOthersWinAnim(const CardList& cards, int seatId) {
    if (!m_othersWinAnim) {
        m_othersWinAnim = &m_screen.find("view_result_bg").add<OthersWinAnim>();
    }
    placeOnTheCloth(*m_othersWinAnim, kBannerAt);
    std::optional<OthersWinAnim::Winner> winner;
    if (Player* player = m_table.seats.at(seatId); player && !player->isEmpty()) {
        player->checkHeadAndDownload();
        winner = OthersWinAnim::Winner{.nick = player->getNick(), .headName = player->getHeadName()};
    }
    m_othersWinAnim->play(cards, m_table.wild(), winner, kWinShown);
}

// ---- Payouts

void HandEnd::playGetChipAnim(const Payout& payout) {
    auto& chips = m_screen.find("view_anim").add<GetChipAnim>();
    const core::Weak<GetChipAnim> flight(chips);
    m_flying.emplace_back(flight, payout);
    chips.setOnAnimEnd({*this, [this, flight] {
                            const auto found = std::find_if(m_flying.begin(), m_flying.end(),
                                                            [&](const auto& each) { return each.first == flight; });
                            if (found == m_flying.end())
                                return;
                            const Payout landed = found->second;
                            m_flying.erase(found);
                            credit(landed);
                            closeWhenShown();
                            if (GetChipAnim* done = flight.get())
                                done->destroy();
                        }});
    // The flight sounds its own chips.
    chips.play(potPoint(), chipPoint(payout.seatId));
    blinkPot();
}

// Only the player the payout is for: one who sat down in the seat since has not won it.
void HandEnd::credit(const Payout& payout) {
    Player* player = m_table.seats.at(payout.seatId);
    if (!player || player->isEmpty() || player->getId() != payout.uid)
        return;
    player->setWin(payout.amount);
    if (!toldSinceSettled(*player))
        player->addChip(payout.amount);
}

bool HandEnd::settling() const {
    return m_pendingStakes || m_pendingPayout || !m_flying.empty();
}

int HandEnd::totalsTold() {
    return MyUserData().moneyChangesFromTheHall() - MyUserData().moneyAdditions();
}

void HandEnd::settle() {
    m_settle.open();
    if (!m_totalsAtSettle)
        m_totalsAtSettle = totalsTold();
}

// Outside a private room the user's seat is his money: a total that the hall told after the server settled already
// holds what the seat is still to show, so the seat keeps it. Amounts added meanwhile do not hold it. A total told
// after the seat last agreed with the wallet, yet before the room heard the settling, may hold it too: the server
// settles the wallet before it tells the table, and the hall's word may come first. The seat keeps that one as well,
// and the wallet, asked once the seats have shown the settling, decides.
bool HandEnd::toldSinceSettled(const Player& player) const {
    if (!player.isUser() || m_table.room.isPrivate() || !m_totalsAtSettle)
        return false;
    return *m_totalsAtSettle != totalsTold() || *m_totalsAtSettle > m_totalsAgreed;
}

// Once the seats show what the server settled, chips that the hall told the user meanwhile may still have crossed it
// (a total on its way as the server settled): the wallet is asked again then, and its answer stands. From its answer
// on, the seat and the wallet agree.
void HandEnd::closeWhenShown() {
    if (settling())
        return;
    if (!m_settle.isOpen())
        return;
    m_settle.close();
    m_totalsAtSettle.reset();
    m_totalsAgreed = totalsTold() + 1;
}

// The pot flashes as the chips leave it, and is empty 700 ms after they set out.
void HandEnd::blinkPot() {
    auto& pot = m_screen.find<ui::Image>("img_chip_bg");
    pot.show();
    m_blinkTicks = 0;
    m_potBlink = m_screen.every(kBlinkTick, [this] {
        auto& shown = m_screen.find<ui::Image>("img_chip_bg");
        ++m_blinkTicks;
        if (m_blinkTicks <= 5) {
            shown.setFile(std::string(m_blinkTicks % 2 ? kPotPictureLit : kPotPicture));
        } else if (m_blinkTicks == 6) {
            shown.setFile(std::string(kPotPicture));
            shown.hide();
        } else {
            m_table.onlineData.setTotalChip(0);
            m_potBlink = {};
        }
    });
}

void HandEnd::creditPending() {
    m_slot = {};
    if (const auto stakes = std::exchange(m_pendingStakes, std::nullopt))
        takeStakes(*stakes);
    if (const auto payout = std::exchange(m_pendingPayout, std::nullopt))
        credit(*payout);
    for (auto& [flight, payout] : std::exchange(m_flying, {})) {
        credit(payout);
        if (GetChipAnim* chips = flight.get())
            chips->destroy();
    }
    closeWhenShown();
}

void HandEnd::dropPending() {
    // The own win's banner showed the hand's six, which the snapshot has taken away with the hand.
    if (m_gameWinAnim) {
        m_gameWinAnim->stop();
        m_gameWinAnim->setVisible(false);
    }
    m_slot = {};
    m_pendingStakes.reset();
    m_pendingPayout.reset();
    m_settle.drop();
    m_totalsAtSettle.reset();
    m_totalsAgreed = totalsTold(); // the snapshot's chips are the server's
    for (auto& [flight, payout] : std::exchange(m_flying, {})) {
        if (GetChipAnim* chips = flight.get())
            chips->destroy();
    }
}

bool HandEnd::paying() const {
    return m_pendingPayout.has_value() || !m_flying.empty() || m_stakesFlying > 0 || static_cast<bool>(m_slot);
}

core::Vec2 HandEnd::chipPoint(int seatId) const {
    const Player* player = m_table.seats.at(seatId);
    if (player && player->isUser())
        return m_screen.find("img_chip").getAbsolutePos();
    return m_hooks.seatPos(seatId) + kSeatChipOffset;
}

core::Vec2 HandEnd::potPoint() const {
    return m_screen.find("view_chip_anim").getAbsolutePos();
}

// ---- Game over

void HandEnd::onGameOver(const GameOver& over) {
    m_table.inThisGame = false;
    clearTable();
    m_table.onlineData.setTotalChip(0);
    m_play.removeMyCards();
    if (over.startTime > 0 && over.users.size() > 1)
        showWaitingBeginAnim(over.startTime);
    m_table.wildCard.reset();
    for (const ExperienceRecord& record : over.expList) {
        if (record.uid == MyUserData().getId() && record.getExp >= 0)
            table::showExpPopu(record.getExp, kRewardSid);
    }
    if (m_table.onlineData.getOutChecked()) {
        m_hooks.leave();
        return;
    }
    if (m_table.room.isPrivate())
        m_hooks.privateHandOver();
}

void HandEnd::onTrustee(const TrusteeRsp& trustee) {
    if (trustee.isTrustee == 0 || trustee.isTrustee == 1)
        m_table.onlineData.setTrustee(trustee.isTrustee == 1);
}

// ---- Waiting for the next hand

void HandEnd::showWaitingBeginAnim(int seconds) {
    m_waitingSeconds = std::clamp(seconds, 0, kLongestWaiting);
    m_waitingTicks = 0;
    if (!m_waiting) {
        m_waiting = &m_screen.find("view_anim")
                         .add<effects::ToastShade>(effects::ToastShadeOptions{
                             .isShowBg = true, .loadingText = strings::mixedTen::STR_WAIT_BEGIN.text()});
        auto& band = m_waiting->find("shade_bg");
        band.setSize(kWaitingBandWidth, band.getSize().height);
    }
    // The band is made once and shown again for each count: it shows this count's seconds from the start, never the
    // last count's 0.
    showWaitingSeconds();
    m_waiting->play();
    m_waiting->setVisible(!m_waitingAside && !m_waitingUnderBill);
    m_waitingClock = m_screen.every(kWaitingTick, [this] {
        if (++m_waitingTicks % kWaitingTicksASecond == 0) {
            if (m_waitingSeconds <= 0) {
                hideWaitingBeginAnim();
                return;
            }
            --m_waitingSeconds;
        }
        showWaitingSeconds();
    });
}

void HandEnd::showWaitingSeconds() {
    m_waiting->setLoadingText(strings::mixedTen::STR_WAIT_BEGIN.text() + " " + std::to_string(m_waitingSeconds));
}

void HandEnd::keepWaitingAside(bool aside) {
    m_waitingAside = aside;
    if (m_waiting)
        m_waiting->setVisible(!m_waitingAside && !m_waitingUnderBill);
}

void HandEnd::keepWaitingUnderTheBill(bool open) {
    m_waitingUnderBill = open;
    if (m_waiting)
        m_waiting->setVisible(!m_waitingAside && !m_waitingUnderBill);
}

void HandEnd::hideWaitingBeginAnim() {
    m_waitingClock = {};
    if (m_waiting)
        m_waiting->stop();
}

} // namespace mixed_ten
