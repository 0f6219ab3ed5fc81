#pragma once

#include "base/chips.h"
#include "hall/shell/game_window.h"

#include <array>
#include <optional>

namespace hall {

/// The six days of a run of daily logins.
struct DailyLoginArgs {
    std::optional<int> days{};                          ///< consecutive login days, today's included
    std::optional<std::array<base::Chips, 6>> awards{}; ///< each day's reward; the fixed copy reads none
    base::Chips money = 0;                              ///< what the reward adds; not shown
};

} // namespace hall

namespace legacy {

inline constexpr int kCalendarDays = 6;
using Awards = std::array<base::Chips, kCalendarDays>;

/// The tip's three values: the day's reward, the day shown ("6+" past the sixth) and the total of the run.
struct LoginTip {
    base::Chips reward = 0;
    std::string day;
    base::Chips total = 0;
};

/// After today's claim (`updateTip`) or before it (`updatePreTip`); absent for a day below 1.
std::optional<LoginTip> tipAfter(const Awards& awards, int day);
std::optional<LoginTip> tipBefore(const Awards& awards, int day);

/// The fixed rewards of the older calendar: a guest's, or any other account's.
const Awards& fixedAwards(bool guest);

/// The calendar of a run of daily logins. Confirm marks today and claims its reward; a claim that the server refuses
/// takes today's mark back, so the calendar never shows as collected what was not.
class DailyLoginPopu : public hall::Popup<hall::DailyLoginArgs> {
public:
    /// The older calendar: fixed rewards by the kind of account, and a tip with the run's total.
    enum class Kind { FromData, Fixed };

    explicit DailyLoginPopu(std::string_view layout, Kind kind = Kind::FromData);

    /// Marks the days up to `day`; a day after it loses its mark, but keeps the look of one once marked.
    void markDays(int day);

private:
    void initView(const hall::DailyLoginArgs& args) override;
    void confirm();
    void onClaimed(const hall::WebAnswer& answer);
    void unmarkDay(int day);
    void shareLoginReward();
    void onShare();
    void setNumber(core::DrawingBase& node, base::Chips value);
    void showTip(const std::optional<LoginTip>& tip);

    Kind m_kind;
    std::optional<int> m_days;
    /// Today's claim: open to a tap, on its way (further taps wait for its answer) or paid.
    enum class Claim { Open, Sent, Paid };
    Claim m_claim = Claim::Open;
    Awards m_awards{};
};

/// The older calendar, as a class of its own so that a tag can name it.
class DailyLoginPopuBak : public DailyLoginPopu {
public:
    explicit DailyLoginPopuBak(std::string_view layout) : DailyLoginPopu(layout, Kind::Fixed) {}
};

/// Sent by nothing: turns the calendar into the offer to share the reward.
struct ShareLoginReward {};

/// The calendar's tags; no screen opens them.
inline constexpr hall::Tag<hall::DailyLoginArgs> kDailyLoginPopu{901};
inline constexpr hall::Tag<hall::DailyLoginArgs> kDailyLoginPopuBak{902};

/// Gives the two calendars their tags for as long as the window manager lives.
void linkDailyLogin();

} // namespace legacy
