#pragma once

#include <optional>
#include <span>
#include <vector>

namespace legacy {

/// An older copy of the shedding game's rule: a selection of one to six card points is a play type, and a play beats
/// the one on the table or not. Points alone count, a larger one stronger; suits settle nothing here.
namespace card_type {

/// Identifiers, not a strength order.
enum PlayType {
    kCT_ERROR = 0,
    kCT_SINGLE = 1,
    kCT_DOUBLE = 2,
    kCT_ONE_LINE_3 = 3,
    kCT_THREE = 4,
    kCT_ONE_LINE_4 = 5,
    kCT_FOUR = 6,
    kCT_ONE_LINE_5 = 7,
    kCT_ONE_LINE_6 = 8,
};

/// The game type of the three-player table, where no run may be played. It alone selects those rules: a call with
/// no game type, or any other, is judged by the full rules.
constexpr int kKingGame = 3;

/// No run may reach this point.
constexpr int kRunLimit = 15;

/// What a recogniser finds: whether the cards make its play, and the key card, the highest point, when they do.
struct Match {
    bool ok = false;
    std::optional<int> keyCard;
};

struct Recognised {
    PlayType type = kCT_ERROR;
    std::optional<int> keyCard;
};

/// 1: legal; 0: same type and key point, for the caller to settle by suit; -1: not legal.
struct Verdict {
    int verdict = -1;
    PlayType type = kCT_ERROR;
};

bool isError();
bool isAllSame(std::span<const int> cards);

/// Positions count from 1: the entries at startPos, startPos + interval ... up to startPos + count - 1 each exceed
/// the one before by exactly 1, and, when more than one was examined, the last is below kRunLimit.
bool isLine(std::span<const int> cards, int startPos = 1, std::optional<int> count = {}, int interval = 1);

// Each applies only its own size test; the key card is the last entry, so they expect sorted cards.
Match isSingle(std::span<const int> cards);
Match isDouble(std::span<const int> cards);
Match isThree(std::span<const int> cards);
Match isFour(std::span<const int> cards);
Match isOneLine_3(std::span<const int> cards);
Match isOneLine_4(std::span<const int> cards);
Match isOneLine_5(std::span<const int> cards);
Match isOneLine_6(std::span<const int> cards);

/// Ascending, in place, between the positions left and right (from 0, both included).
void quickSort(std::vector<int>& cards, int left, int right);

/// Sorts the selection in place.
Recognised getCardType(std::vector<int>& cards);

/// Sorts `myCards` in place. `lastCards` tells only whether a play lies on the table; then `lastType` and
/// `lastkeyCard` describe it.
Verdict isLegal(std::vector<int>& myCards, const std::vector<int>* lastCards, PlayType lastType, int lastkeyCard,
                std::optional<int> gameType = {});

} // namespace card_type
} // namespace legacy
