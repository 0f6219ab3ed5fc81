/*
 * Turns parts of the login answer into plain structs. Each `read` takes one JSON record and
 * returns a new value, and SignIn builds its prizes through DayPrize. HallAddress::parse() works
 * on free text instead: it tries to match an address at one run of digits after another and
 * returns the first that fits.
 */
#include "hall/data/login_records.h"

#include <algorithm>

namespace hall {

namespace {

constexpr std::string_view kDigits = "0123456789";

/// The end of the run of digits that starts at a position.
std::size_t endOfDigits(std::string_view text, std::size_t start) {
    // The search gives npos when the digits reach the end of the text. Taking the minimum turns
    // that into the text's length, so callers can subtract positions from it.
    return std::min(text.find_first_not_of(kDigits, start), text.size());
}

/// The address at the very start of the text: four numbers with dots between them, a colon and a number.
HallAddress addressAtStart(std::string_view text) {
    std::size_t next = 0;
    for (const char separator : std::string_view("...:")) {
        const std::size_t end = endOfDigits(text, next);
        // An empty run means that no number stands here, as between two dots in a row.
        if (end == next || !text.substr(end).starts_with(separator))
            return {};
        next = end + 1;
    }
    const std::string port(text.substr(next, endOfDigits(text, next) - next));
    // `next` is one past the colon, so the ip ends at next - 1: with the colon at position 9,
    // `next` is 10 and the ip is the first 9 characters.
    return port.empty() ? HallAddress{} : HallAddress{std::string(text.substr(0, next - 1)), port};
}

} // namespace

HallAddress HallAddress::parse(std::string_view entry) {
    // After a failed attempt the search goes on behind the whole run of digits, so that a number
    // such as 192 is not tried again as 92 and 2.
    for (std::size_t start = entry.find_first_of(kDigits); start != std::string_view::npos;
         start = entry.find_first_of(kDigits, endOfDigits(entry, start))) {
        if (HallAddress address = addressAtStart(entry.substr(start)); address.isUsable())
            return address;
    }
    return {};
}

GameSite GameSite::read(const base::Json& record) {
    return {
        .gateway = record["gateway"].asText(),
        .type = record["type"].asText(),
        .localName = record["localName"].asText(),
        .hasPrivate = record["hasPrivate"].toInt() == 1,
    };
}

GamePackage GamePackage::read(const base::Json& record) {
    return {
        .gameid = record["gameid"].asInt(),
        .path = record["path"].asText(),
        .icon = record["icon"].asText(),
        .updateZipUrl = record["updateZipUrl"].asText(),
    };
}

DayPrize DayPrize::read(const base::Json& record) {
    DayPrize prize{.type = PrizeType(record["type"].asInt())};
    // Type 1 fills only the money, type 2 the money and the props, type 3 only the diamonds. For
    // other types the amounts stay 0.
    if (prize.type == PrizeType::Chips || prize.type == PrizeType::ChipsAndProps)
        prize.money = record["money"].asInt64();
    if (prize.type == PrizeType::ChipsAndProps) {
        prize.pnid = record["pnid"].asInt();
        prize.props = record["props"].asInt();
    }
    if (prize.type == PrizeType::CashPoints)
        prize.diamond = record["diamond"].asInt64();
    return prize;
}

SignIn SignIn::read(const base::Json& signAward) {
    // Only the number opens the sign-in; the text "1" does not.
    if (signAward["type"] != base::Json(1))
        return {};
    // `hasSigned` is true by default, which is what the early return above relies on; an open
    // sign-in has to clear it.
    SignIn open{
        .hasSigned = false, .override = signAward["override"].asText(), .signNum = signAward["signNum"].asInt()};
    for (const base::Json& prize : signAward["prizelist"].items())
        open.prizes.push_back(DayPrize::read(prize));
    return open;
}

RegisterReward RegisterReward::read(const base::Json& registerAward) {
    RegisterReward reward{.money = registerAward["addmoney"].asInt64(), .day = registerAward["days"].asInt()};
    // The server's keys are the texts "1" to "3" while the arrays count from 0, so key "1" lands
    // at index 0.
    for (int index = 0; index < kDays; ++index) {
        const std::string key = std::to_string(index + 1);
        reward.awardList[index] = registerAward["awardList"][key].asText();
        reward.propList[index] = registerAward["propList"][key].asText();
    }
    return reward;
}

} // namespace hall
