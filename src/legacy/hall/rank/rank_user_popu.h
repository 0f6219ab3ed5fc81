#pragma once

#include "base/chips.h"
#include "hall/data/data_list.h"
#include "hall/data/images.h"
#include "hall/shell/game_window.h"

#include <memory>
#include <string>

namespace legacy {

/// One player's row of a ranking.
struct RankRow {
    std::string level;
    int id = 0;
    std::string nick;
    std::string simg; ///< the small head
    std::string bimg; ///< the big head
    int rank = 0;
    std::string winstr;
    std::string playstr; ///< the score
    std::string winpro;  ///< the win rate
    base::Chips money = 0;
    std::string title;
    int award = 0;
    int sex = 0; ///< 0 a man, anything else a woman
};

/// A ranking row as a portrait: the house's id gets the dealer's head, a man's row a man's.
class Rank : public hall::PersonData {
public:
    explicit Rank(const RankRow& row);

    const RankRow& row() const { return m_row; }

private:
    RankRow m_row;
};

/// A ranking: its rows, the hours it covers, the next number and the player's own row.
class RankData : public hall::DataList<RankRow> {
public:
    PROPERTY(std::string, hours, Hours);
    PROPERTY(int, next, Next, 0);
    PROPERTY(RankRow, info, Info);

    /// Empties the list and the hours and the next number; the player's own row stays.
    void clear() override;
};

struct RankUserArgs {
    RankRow row;
};

/// The card of one player of a ranking: nick, id, level, win rate, score, chips, sex and the big head.
class RankUserPopu : public hall::Popup<RankUserArgs> {
public:
    using Popup::Popup;

    const Rank* person() const { return m_person.get(); }

private:
    void initView(const RankUserArgs& args) override;

    core::Scoped<Rank> m_person;
};

inline constexpr hall::Tag<RankUserArgs> kRankUserPopu{919};

/// Gives the card its tag for as long as the window manager lives.
void linkRankUser();

} // namespace legacy
