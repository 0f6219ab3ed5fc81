#include "dummy_table.h"
#include "games/dummy/room/popups.h"
#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "ui/image.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <set>

namespace dummy {
namespace {

namespace referee = sandbox::dummy;

CardList cards(std::string_view text) {
    return parseCards(text).value();
}

referee::Move pickUp(std::string_view fromHand, std::string_view fromPile) {
    return PickUpReq{cards(fromHand), cards(fromPile)};
}
referee::Move meld(std::string_view text) {
    return MeldReq{cards(text)};
}
referee::Move discard(std::string_view card) {
    return DiscardReq{cards(card).front()};
}
const referee::Move kDraw = DrawReq{};
const referee::Move kKnock = KnockReq{};
const referee::Move kKnockInOneShot = OneShotKnockReq{};

/// A hand that the user plays in the given moves. The deck names every hand, the user's first and then the bots' in
/// their order of play, so that what the bots do is known too. A burst is written "WHO:CARD", WHO the place in the
/// order of play (0 the user) and CARD the token's picture; "knock" is the knock's own burst.
struct TokenCase {
    const char* name;
    const char* deck;
    std::vector<referee::Move> moves;
    std::set<std::string> bursts;
    std::vector<std::pair<int, Token>> tokens; ///< what the referee must have scored, for whom
};

void PrintTo(const TokenCase& row, std::ostream* out) {
    *out << row.name;
}

// The bots' hands hold no pair and no neighbours in a suit unless a case needs them, so they only draw and discard.
const std::vector<TokenCase>& tokenCases() {
    static const std::vector<TokenCase> cases = {
        {"head card, knock, never melded",
         "7c 7d 8s 9s 10s Js Kd | 2d 5h Jh 9c 4s Ac 6d | 3d 6h Qd 10c 5s 2h 8d | 4d 9h Kc Ad 3s 6c Qh | 7h 2s",
         {pickUp("7c 7d", "7h"), meld("8s 9s 10s Js"), kKnock},
         {"0:p_1", "knock", "1:d_6", "2:d_6", "3:d_6"},
         {{0, Token::HeadCard}, {0, Token::Knock}, {1, Token::NeverMelded}, {3, Token::NeverMelded}}},
        {"speto melded",
         "5s 5d Qh Qd Qs 9c Kd | 2d 8h Jh 3c 4s Ac 6d | 3d 6h 10h 10c 7s 2h 8d | 4d 9h Kc Ad 3s 6c Jc | 5h 2s",
         {pickUp("5s 5d", "5h"), meld("Qh Qd Qs")},
         {"0:p_1", "0:p_2"},
         {{0, Token::Speto}}},
        {"knock with a last lay-off",
         "7c 7d 8s 9s 10s Js 7s | 2d 5h Jh 9c 4s Ac 6d | 3d 6h Qd 10c 5s 2h 8d | 4d 9h Kc Ad 3s 6c Qh | 7h 2s",
         {pickUp("7c 7d", "7h"), meld("8s 9s 10s Js"), kKnock},
         {"0:p_3", "knock", "1:d_6", "2:d_6", "3:d_6"},
         {{0, Token::KnockWithLayOff}}},
        {"knock with a speto",
         "7c 7d 8s 9s 10s Js 2c | 2d 5h Jh 9c 4s Ac 6d | 3d 6h Qd 10c 5s 2h 8d | 4d 9h Kc Ad 3s 6c Qh | 7h 2s",
         {pickUp("7c 7d", "7h"), meld("8s 9s 10s Js"), kKnock},
         {"0:p_5", "knock", "1:d_6", "2:d_6", "3:d_6"},
         {{0, Token::KnockWithSpeto}}},
        {"same-suit knock",
         "5s 6s 8s 9s 10s Js Kd | 2d 5h Jh 9c 4d Ac 6d | 3d 6h Qd 10c 2s 2h 8d | 4s 9h Kc Ad 3s 6c Qh | 7s 2c",
         {pickUp("5s 6s", "7s"), meld("8s 9s 10s Js"), kKnock},
         {"0:p_6", "knock", "1:d_6", "2:d_6", "3:d_6"},
         {{0, Token::SameSuitKnock}}},
        {"one-shot knock",
         "2h 3h 4h 5h 7s 8s 9s | 2d 6h Jh 9c 4d Ac 6d | 3d 8h Qd 10c 2s Jd 8d | 4s 9h Kc Ad 3s 6c Qh | Kd 10s",
         {kDraw, kKnockInOneShot},
         {"0:p_7", "knock", "1:d_6", "2:d_6", "3:d_6"},
         {{0, Token::OneShotKnock}, {2, Token::NeverMelded}}},
        {"one-shot knock in one suit",
         "2h 3h 4h 5h 7h 8h 9h | 2d 6s Jh 9c 4d Ac 6d | 3d 8s Qd 10c 2s Jd 8d | 4s 9s Kc Ad 3s 6c Qh | Kd 10h",
         {kDraw, kKnockInOneShot},
         {"0:p_8", "knock", "1:d_6", "2:d_6", "3:d_6"},
         {{0, Token::OneShotSameSuitKnock}}},
        // The discard fits the user's own meld.
        {"fed a lay-off",
         "7c 7d 7s 8s Js Qd Kd | 2d 5h Jh 9c 4s Ac 6d | 3d 6h 9d 10c 5s 2h 8d | 4d 9h Kc Ad 3s 6c Qh | 7h 2s",
         {pickUp("7c 7d", "7h"), discard("7s")},
         {"0:p_1", "0:d_2"},
         {{0, Token::FedLayOff}}},
        // The next player melds the user's discard with the head card.
        {"fed the head card",
         "9h 2s 5d Jc Kd 4c Qs | 10h 2d Jh 6c 4s Ac 7d | 3d 6h Qd 10c 5s 2h 8d | 4d Js Kc Ad 3s 6s Qh | 8h 9c",
         {kDraw, discard("9h")},
         {"0:d_3", "1:p_1"},
         {{0, Token::FedHeadCard}, {1, Token::HeadCard}}},
        // The next player melds the user's speto with two queens of their own.
        {"fed a speto",
         "Qs 2s 5d Jc Kd 4c 9h | Qh Qd 2d 6c 4s Ac 7d | 3d 6h Jh 10c 5s 2h 8d | 4d Js Kc Ad 3s 6s 10h | 5c 9c",
         {kDraw, discard("Qs")},
         {"0:d_4", "1:p_2"},
         {{0, Token::FedSpeto}, {1, Token::Speto}}},
        // The user's second heart lets the next player take the head card and both hearts from the pile.
        {"fed a meld",
         "8h 9h 2s 5d Jc Kd 4c | 10h 2d Qd 6c 4s Ac Js | 3d 6d Jh 10c 5s 2h 8d | 4d Qs Kc Ad 3s 6s 9d | 7h 9c Qc Kh 3c "
         "Ks",
         {kDraw, discard("8h"), kDraw, discard("9h")},
         {"0:d_1", "0:d_3"},
         {{0, Token::FedMeld}, {0, Token::FedHeadCard}}},
        // The next player melds the user's discard, lays down the rest and knocks in the same turn.
        {"fed a knock",
         "9s 2d 5d Jc Kd 4c Qh | 9h 9d 4h 5h 6h 7h Ks | 3d 6c Jh 10c 10s 2s 8d | 4d Qs Kc Ad 3s 8c 10h | Ah 9c",
         {kDraw, discard("9s")},
         {"0:d_5", "0:d_6", "knock", "2:d_6", "3:d_6"},
         {{0, Token::FedKnock}, {0, Token::NeverMelded}}},
        // The next player lays the queen of spades off on the user's queens.
        {"a speto laid off on one's meld",
         "7c 7d Qh Qd Qc 9s Kd | 9h 9d Qs 2c 4s Ac 6d | 3d 6h Jh 10c 5s 2h 8d | 4d Js Kc Ad 3s 6c 10h | 7h 2s",
         {pickUp("7c 7d", "7h"), meld("Qh Qd Qc"), discard("9s")},
         {"0:d_7", "1:p_2"},
         {{0, Token::SpetoLaidOffOnMeld}, {1, Token::Speto}}},
    };
    return cases;
}

class DummyTokens : public DummyTable, public testing::WithParamInterface<TokenCase> {
protected:
    /// Each burst on the table now, as "WHO:CARD".
    void noteBursts() {
        for (const core::DrawingBase* burst : find("view_anim").getChildren()) {
            const std::string& name = burst->getName();
            if (name == "anim_knock")
                m_seen.insert("knock");
            if (!name.starts_with("anim_token_"))
                continue;
            const std::string file = burst->find<ui::Image>("img_card").getFile().file;
            const std::string card = file.substr(file.rfind('/') + 1, file.rfind('.') - file.rfind('/') - 1);
            m_seen.insert(std::to_string(placeOf(std::stoi(name.substr(11)))) + ":" + card);
        }
    }

    /// The place in the order of play of the seat that shows at that place on the screen.
    int placeOf(int localSeat) const {
        const auto& order = robot.round()->players();
        for (std::size_t place = 0; place < order.size(); ++place) {
            if (robot.room().table().seats.getLocalSeatId(order[place].seatId) == localSeat)
                return static_cast<int>(place);
        }
        return -1;
    }

    /// Whose score on the screen differs from the referee's.
    std::string scoresApart() const {
        std::string apart;
        for (const referee::Round::Player& player : robot.round()->players()) {
            const Player* shown = robot.room().table().seats.at(player.seatId);
            if (!shown || shown->getCurScore() != player.runningScore())
                apart += fmt::format("seat {} shows {} for {}; ", player.seatId, shown ? shown->getCurScore() : 0,
                                     player.runningScore());
        }
        return apart;
    }

    std::set<std::string> m_seen;
};

// Each token arises from a stacked deck in play: it bursts over the right seat with its own picture, the referee
// scores it, every seat's score on the screen is the referee's, and the hand's chips are the wallet's.
TEST_P(DummyTokens, ATokenThatArisesInPlayBurstsOverItsSeatAndScoresAsTheServerDoes) {
    const TokenCase& row = GetParam();
    robot.sitAtATable();
    dealUntilMyTurn(row.deck);
    for (const referee::Move& move : row.moves) {
        robot.make(move);
        noteBursts();
    }
    until(
        [&] {
            noteBursts();
            return std::includes(m_seen.begin(), m_seen.end(), row.bursts.begin(), row.bursts.end());
        },
        "the bursts", 30s);
    robot.settle();
    for (const auto& [place, token] : row.tokens) {
        const auto& scored = robot.round()->players()[static_cast<std::size_t>(place)].tokens;
        EXPECT_NE(std::find(scored.begin(), scored.end(), token), scored.end())
            << "place " << place << " token " << static_cast<int>(token);
    }
    // The scores of one move arrive together, but not always in the same frame as the bursts.
    const auto scoresAgree = [&] { return scoresApart().empty(); };
    if (!scoresAgree())
        wait(200ms);
    EXPECT_EQ(scoresApart(), "");

    if (robot.inPlay())
        robot.playHand();
    const auto held = [this] { return sandboxServer().wallet.balance(hall::MyUserData().getId()); };
    until([] { return hall::windowManager().containsWindowByTag(WindowTag::GameResultPopu) != nullptr; }, "the result",
          30s);
    until([&] { return hall::MyUserData().getMoney() == held(); }, "the payout");
}

INSTANTIATE_TEST_SUITE_P(Tokens, DummyTokens, testing::ValuesIn(tokenCases()),
                         [](const testing::TestParamInfo<TokenCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             }
                             return name;
                         });

} // namespace
} // namespace dummy
