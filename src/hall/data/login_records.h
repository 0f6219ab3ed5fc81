#pragma once

#include "base/chips.h"
#include "base/json.h"

#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

// What the login answer hands over beside the player's own record.
namespace hall {

/// A hall socket. Both texts are empty for an entry that was no address; the socket manager passes over it.
struct HallAddress {
    std::string ip;
    std::string port;

    /// Finds "192.0.2.1:7046" in the text.
    static HallAddress parse(std::string_view entry);

    bool isUsable() const { return !ip.empty(); }
    bool operator==(const HallAddress&) const = default;
};

/// The web side of a game, or of the hall itself.
struct GameSite {
    std::string gateway;
    std::string type; ///< The lobby's tab: "dice", "card" or "chess".
    std::string localName;
    bool hasPrivate = false;

    static GameSite read(const base::Json& record);
};

/// By game id as text, which is how the web commands name their gateway.
using GameSites = std::map<std::string, GameSite, std::less<>>;

/// A game package that the lobby offers. `path` is as the server gave it: App::getGameInstallPath() checks it.
struct GamePackage {
    int gameid = 0;
    std::string path;
    std::string icon;
    std::string updateZipUrl;

    static GamePackage read(const base::Json& record);
};

struct ServiceUrls {
    std::string updateicon; ///< Where a new portrait is uploaded.
};

enum class PrizeType { None = 0, Chips = 1, ChipsAndProps = 2, CashPoints = 3 };

/// One day of the sign-in calendar. Only the members of its type are filled.
struct DayPrize {
    PrizeType type = PrizeType::None;
    base::Chips money = 0;
    int pnid = 0;
    int props = 0;
    std::int64_t diamond = 0;

    static DayPrize read(const base::Json& record);
};

/// Today's sign-in. Once the player has signed, the server says no more than that.
struct SignIn {
    bool hasSigned = true;
    std::string override; ///< The multiple that Facebook players receive, as it is shown.
    int signNum = 0;      ///< Days signed in a row.
    std::vector<DayPrize> prizes;

    static SignIn read(const base::Json& signAward);
};

/// The reward of a new player's first days.
struct RegisterReward {
    static constexpr int kDays = 3;

    base::Chips money = 0;
    int day = 0; ///< Which of the days is today, from 1.
    std::array<std::string, kDays> awardList;
    std::array<std::string, kDays> propList;

    static RegisterReward read(const base::Json& registerAward);
};

/// The reward whose popup waits to be opened after the login.
using DailyReward = std::variant<std::monostate, SignIn, RegisterReward>;

} // namespace hall
