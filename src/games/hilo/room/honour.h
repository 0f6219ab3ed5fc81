#pragma once

#include <string>

namespace hilo {

/// A banker's rounds won in a row, for the honour that three of them earn, at most once a day for each user.
///
/// Only rounds that the user plays as the banker are counted: those he plays as a player leave the count, so that it
/// may run on over two terms at the bank. It is not reset when the honour is shown, so every further win in a row
/// earns it again once the day recorded for him is over.
class HonourCount {
public:
    static constexpr int kWins = 3;

    /// Counts a round the user held the bank in; true when it earns the honour on `today` ("%Y%m%d").
    bool count(bool won, int uid, const std::string& today);

    int wins() const { return m_wins; }

private:
    int m_wins = 0;
};

} // namespace hilo
