#include "base/log.h"
#include "phone/native_protocol.h"
#include "phone/phone.h"

// The web pages, the activity page and the app-update service are simulated: each is a panel whose outcome the
// player chooses.
namespace phone {

namespace {

/// The one game that this hall plays, where the simulated activity page sends the player.
constexpr int kPlayedGame = 1008;

} // namespace

void Phone::openWeb(const std::string& key, const base::Json& parameter) {
    const bool rule = key == kOpenRule;
    simulate({.service = Service::WebPage, .name = parameter["url"].asText()}, [this, rule](Outcome outcome) {
        // Only the terms page tells how it ended; an ordinary page just closes.
        if (!rule)
            return;
        answer(outcome == Outcome::Succeed ? "ruleFinish" : "ruleClose", base::Json::object());
    });
}

void Phone::closeRule(const std::string& /*key*/, const base::Json& /*parameter*/) {
    answer("ruleClose", base::Json::object());
}

void Phone::activityPage(const std::string& key, const base::Json& /*parameter*/) {
    // The record carries the activity service's signing key: it is neither logged nor shown.
    simulate({.service = Service::ActivityPage}, [this, key](Outcome outcome) {
        answer(key, base::Json::object());
        if (outcome == Outcome::Succeed) {
            // The page's "play now" button: a jump into the game's room list.
            answer(std::string(kActivityGoFunction), {{"target", jump::kRoom}, {"desc", {{"gameid", kPlayedGame}}}});
            return;
        }
        answer("ActivityClose", base::Json::object());
    });
}

void Phone::appUpdate(const std::string& /*key*/, const base::Json& parameter) {
    simulate({.service = Service::AppUpdate, .name = parameter["url"].asText()}, [this](Outcome outcome) {
        if (outcome == Outcome::Cancel)
            return;
        // Nothing is installed: the desktop keeps the app it runs.
        if (outcome == Outcome::Succeed)
            answer("UpdateSuccess", {{"downloadSize", 0}, {"totalSize", 0}});
        else
            answer("UmengUpdate", {{"msg", "the simulated app update failed"}});
    });
}

} // namespace phone
