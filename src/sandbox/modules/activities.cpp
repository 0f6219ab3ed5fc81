/*
 * Serves the hall's activities from a catalogue and keeps each player's progress in the database.
 * A player's status moves from not joined to reward ready to reward taken: join() marks the row as
 * joined, finish() or the console makes the reward ready, and reward() pays it and closes the
 * activity. The joined flag is stored beside the status, since joining alone leaves the status
 * unchanged. The wallet keeps a payment key per activity as well, so a reset has to clear both
 * places.
 */
#include "sandbox/modules/activities.h"

#include "sandbox/store/bag.h"

namespace sandbox {

namespace {

// The wallet's key for an activity's payment, such as "activity:7" for id 7. reward() pays under
// it and reset() forgets it, so both must build it here.
std::string rewardKey(std::int64_t activity) {
    return "activity:" + std::to_string(activity);
}

} // namespace

Activities::Activities(Server& server, Login& login, CashPoints& cashPoints)
    : m_server(server), m_cashPoints(cashPoints), m_catalogue(server.catalogue("activities")) {
    // A row is keyed by player and activity. `joined` defaults to 0, so a row made by the console
    // command alone does not count as joined.
    server.db.defineTables(R"(
        CREATE TABLE IF NOT EXISTS activity_states (
            uid INTEGER NOT NULL, id INTEGER NOT NULL, status INTEGER NOT NULL, joined INTEGER NOT NULL DEFAULT 0,
            PRIMARY KEY (uid, id));)");
    server.web.on("HallActivity.getActivityList", [this](const WebCall& call) { return listFor(call.uid); });
    server.web.on("HallActivity.joinActivity", std::bind_front(&Activities::join, this));
    server.web.on("HallActivity.finishActivity", std::bind_front(&Activities::finish, this));
    server.web.on("HallActivity.getActivityReward", std::bind_front(&Activities::reward, this));
    server.web.on("HallActivity.getActShareUrl", std::bind_front(&Activities::shareText, this));
    // Puts the same list into the login's answer as getActivityList gives, both built by
    // listFor().
    login.answering.add([this](const WebCall& call, Json& data) { data.set("activityList", listFor(call.uid)); });
    server.console.addSwitch("special-activity", m_special);
    server.console.add("activity ACTIVITY", [this](Arguments& arguments) {
        const Json id = Json(arguments.number());
        if (!find(id))
            arguments.reject();
        // Only an activity still to be done can become ready; a taken reward stays taken.
        if (status(m_server.player(), id.asInt64()) == kNotJoined)
            setStatus(m_server.player(), id.asInt64(), kRewardReady);
        return std::string();
    });
}

// Returns a pointer into m_catalogue, which is const and lives as long as the module, or null for
// an unknown id; the web handlers turn null into a refusal.
const Json* Activities::find(const Json& id) const {
    for (const Json& activity : m_catalogue["activities"].items()) {
        if (activity["id"].asInt64() == id.asInt64())
            return &activity;
    }
    return nullptr;
}

// A missing row reads as kNotJoined, so rows are needed just for players who have begun something.
int Activities::status(Uid uid, std::int64_t activity) const {
    const auto stored =
        m_server.db.queryValue("SELECT status FROM activity_states WHERE uid = ? AND id = ?", {uid, activity});
    return stored.isNull() ? kNotJoined : int(stored.asInt64());
}

// Deletes the player's rows and the wallet's payment keys together. With the rows gone but a key
// left, payOnce() in reward() would still treat the activity as paid.
void Activities::reset(Uid uid) {
    m_server.db.run("DELETE FROM activity_states WHERE uid = ?", {uid});
    for (const Json& activity : m_catalogue["activities"].items())
        m_server.wallet.forget(uid, rewardKey(activity["id"].asInt64()));
}

// Inserts the row or changes its status alone; an existing `joined` flag survives the update,
// which finish() relies on.
void Activities::setStatus(Uid uid, std::int64_t activity, int status) {
    m_server.db.run("INSERT INTO activity_states (uid, id, status) VALUES (?, ?, ?) "
                    "ON CONFLICT (uid, id) DO UPDATE SET status = excluded.status",
                    {uid, activity, status});
}

/// Taken rewards stay in the list, as the server's do; the client leaves them out. With `special-activity on` the
/// last activity is the special one that the hall opens the activity centre for.
Json Activities::listFor(Uid uid) const {
    Json list = Json::array();
    const auto& all = m_catalogue["activities"].items();
    // Runs by index because the special mark depends on position: of three activities, index 2
    // gets 1 while the switch is on, and the others get 0.
    for (std::size_t index = 0; index < all.size(); ++index) {
        const Json& activity = all[index];
        Json shown{{"id", activity["id"]},
                   {"name", activity["name"]},
                   {"content", activity["content"]},
                   {"classname", activity["classname"]},
                   {"template", activity["template"]},
                   {"sort", activity["sort"]},
                   {"special", int(m_special && index + 1 == all.size())},
                   {"rewardStatus", status(uid, activity["id"].asInt64())}};
        list.push(std::move(shown));
    }
    return list;
}

WebReply Activities::join(const WebCall& call) {
    const Json* activity = find(call.param["activityId"]);
    if (!activity)
        return WebReply::refusal("ไม่มีกิจกรรมนี้");
    const std::int64_t id = (*activity)["id"].asInt64();
    // Joining leaves the status at kNotJoined, so a player may join again until the reward is
    // ready; the repeat writes the same values.
    if (status(call.uid, id) != kNotJoined)
        return WebReply::refusal("เข้าร่วมกิจกรรมนี้แล้วค่ะ");
    // Makes sure that the row exists, as the UPDATE below would otherwise change nothing on a
    // first join.
    setStatus(call.uid, id, kNotJoined);
    m_server.db.run("UPDATE activity_states SET joined = 1 WHERE uid = ? AND id = ?", {call.uid, id});
    Json answer{{"activityId", id}};
    if ((*activity)["link"].exists())
        answer.set("url", (*activity)["link"]);
    return answer;
}

/// A page to visit is done once the player has been sent to it.
WebReply Activities::finish(const WebCall& call) {
    const Json* activity = find(call.param["activityId"]);
    // An activity without a link cannot be finished from the client; the console command makes its
    // reward ready instead.
    if (!activity || !(*activity)["link"].exists())
        return WebReply::refusal("กิจกรรมนี้ยังไม่จบค่ะ");
    const std::int64_t id = (*activity)["id"].asInt64();
    const bool joined =
        m_server.db.queryValue("SELECT joined FROM activity_states WHERE uid = ? AND id = ?", {call.uid, id})
            .asInt64() == 1;
    if (!joined)
        return WebReply::refusal("ยังไม่ได้เข้าร่วมกิจกรรมนี้ค่ะ");
    // Moves the status forward from kNotJoined alone. A repeated finish is answered as a success
    // but cannot turn a taken reward back into a ready one.
    if (status(call.uid, id) == kNotJoined)
        setStatus(call.uid, id, kRewardReady);
    return Json{{"activityId", id}};
}

WebReply Activities::reward(const WebCall& call) {
    const Json* activity = find(call.param["activityId"]);
    if (!activity)
        return WebReply::refusal("ไม่มีกิจกรรมนี้");
    const std::int64_t id = (*activity)["id"].asInt64();
    const Json& reward = (*activity)["reward"];
    if (status(call.uid, id) != kRewardReady)
        return WebReply::refusal("ยังรับรางวัลนี้ไม่ได้ค่ะ");
    // The chips go first because payOnce() can still refuse. A refusal here leaves before the
    // props and cash points below are added, so these are not given twice either.
    if (!m_server.wallet.payOnce(call.uid, reward["Money"].asInt64(), "activity", rewardKey(id)))
        return WebReply::refusal("รับรางวัลนี้ไปแล้วค่ะ");
    // Props and diamonds are optional parts of a reward; an activity that names neither pays chips
    // alone.
    if (reward["Props"].exists())
        m_server.bag.add(call.uid, Prop::Interactive, reward["Props"].asInt());
    if (reward["Diamond"].exists())
        m_cashPoints.add(call.uid, reward["Diamond"].asInt64());
    setStatus(call.uid, id, kRewardTaken);
    return Json{{"activityId", id}, {"reward", reward}};
}

// Answers with the catalogue's text whatever the player's status, so sharing needs no earlier
// join.
WebReply Activities::shareText(const WebCall& call) const {
    const Json* activity = find(call.param["activityId"]);
    if (!activity)
        return WebReply::refusal("ไม่มีกิจกรรมนี้");
    return (*activity)["share"];
}

} // namespace sandbox
