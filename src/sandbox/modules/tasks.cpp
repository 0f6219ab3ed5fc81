/*
 * Counts players' progress on the catalogue's tasks and pays each reward once. Paid hands call
 * record() directly and other callers go through advance(); it writes task_progress and gathers
 * the players whose task has just reached its aim. Whether a reward was taken is kept apart, as a
 * claim in the wallet, and statusOf() joins the two for the web methods. Finishers of a hand are
 * told in a second step, once the payment is kept.
 */
#include "sandbox/modules/tasks.h"

#include "sandbox/store/bag.h"

#include <algorithm>
#include <utility>

namespace sandbox {

namespace {

enum Status { kUnfinished = 0, kWaiting = 1, kClaimed = 2 };

// Gives "task:7" for id 7. Stored claims are found by this text, so changing its form would let
// rewards be taken again.
std::string claimKey(int task) {
    return "task:" + std::to_string(task);
}

} // namespace

Tasks::Tasks(Server& server, Tables& tables) : m_server(server), m_tasks(server.catalogue("tasks")) {
    server.db.defineTables(R"(
        CREATE TABLE IF NOT EXISTS task_progress (
            uid INTEGER NOT NULL, task INTEGER NOT NULL, done INTEGER NOT NULL, PRIMARY KEY (uid, task));)");
    server.web.on("Task.getAllTask", std::bind_front(&Tasks::list, this));
    server.web.on("Task.getReward", std::bind_front(&Tasks::reward, this));
    server.web.on("Task.unclaimedReward", std::bind_front(&Tasks::unclaimed, this));
    // The progress is written with the hand's chips, and told once they are kept: a payment that the database rolls
    // back and tries again later tells nothing until then.
    tables.handPaid.add([this](const RoomRules& rules, const std::vector<HandResult>& results) {
        // A payment rolled back leaves its finishers here. The retry starts from an empty list, or
        // they would be told twice.
        m_finishedByHand.clear();
        for (const HandResult& result : results) {
            record(result.uid, "hands", rules.gameId, 1, m_finishedByHand);
            if (result.won > 0)
                record(result.uid, "wins", rules.gameId, 1, m_finishedByHand);
        }
    });
    tables.handKept.add([this](const RoomRules&, const std::vector<HandResult>&) {
        for (const Uid uid : std::exchange(m_finishedByHand, {}))
            m_server.hall.push(uid, wire::BroadcastType::TaskDone, Json::object());
    });
    server.console.add("task TASK [COUNT]", [this](Arguments& arguments) {
        const int task = int(arguments.number());
        const auto* found = taskOf(task);
        if (!found)
            arguments.reject();
        // The count goes to whatever this task counts, so other tasks with the same counter and a
        // matching game move on too.
        advance(m_server.player(), (*found)["counts"].asText(), (*found)["gameid"].asInt(), int(arguments.numberOr(1)));
        return std::string();
    });
}

// The pointer leads into m_tasks, which never changes, so it holds as long as the module does. An
// unknown id gives null.
const Json* Tasks::taskOf(int id) const {
    for (const Json& task : m_tasks.items()) {
        if (task["id"].asInt() == id)
            return &task;
    }
    return nullptr;
}

int Tasks::done(Uid uid, int task) const {
    return int(
        m_server.db.queryValue("SELECT done FROM task_progress WHERE uid = ? AND task = ?", {uid, task}).asInt64());
}

int Tasks::statusOf(Uid uid, const Json& task) const {
    // The claim is looked at first: a paid task stays claimed even if its aim is later raised
    // above the stored progress.
    if (m_server.wallet.hasClaimed(uid, claimKey(task["id"].asInt())))
        return kClaimed;
    return done(uid, task["id"].asInt()) >= task["aim"].asInt() ? kWaiting : kUnfinished;
}

void Tasks::advance(Uid uid, const std::string& counts, int gameId, int by) {
    std::vector<Uid> finished;
    record(uid, counts, gameId, by, finished);
    for (const Uid each : finished)
        m_server.hall.push(each, wire::BroadcastType::TaskDone, Json::object());
}

void Tasks::record(Uid uid, const std::string& counts, int gameId, int by, std::vector<Uid>& finished) {
    for (const Json& task : m_tasks.items()) {
        // A task without a gameid counts in every game.
        if (task["counts"].asText() != counts || (task.has("gameid") && task["gameid"].asInt() != gameId))
            continue;
        const int id = task["id"].asInt();
        const int aim = task["aim"].asInt();
        const int before = done(uid, id);
        // A finished task is skipped, so its player is not listed as a finisher again.
        if (before >= aim)
            continue;
        // Capped at the aim: with an aim of 10, 9 done and 5 more, 10 is stored and the task
        // finishes.
        const int now = std::min(aim, before + by);
        m_server.db.run("INSERT OR REPLACE INTO task_progress (uid, task, done) VALUES (?, ?, ?)", {uid, id, now});
        if (now >= aim)
            finished.push_back(uid);
    }
}

WebReply Tasks::list(const WebCall& call) const {
    Json rows = Json::array();
    for (const Json& task : m_tasks.items()) {
        const int aim = task["aim"].asInt();
        // If the aim has since been lowered from 10 to 5, a stored 10 reads 5/5.
        const int done = std::min(aim, this->done(call.uid, task["id"].asInt()));
        rows.push(Json{{"id", task["id"]},
                       {"name", task["name"]},
                       {"icon", task["icon"]},
                       {"aim", aim},
                       {"cycle", 1},
                       {"process", std::to_string(done) + "/" + std::to_string(aim)},
                       {"reward", task["reward"]},
                       {"rewardStatus", statusOf(call.uid, task)},
                       {"other", task["other"]}});
    }
    return rows;
}

WebReply Tasks::reward(const WebCall& call) {
    const Json* task = taskOf(call.param["tid"].asInt());
    if (!task)
        return WebReply::refusal("ไม่มีภารกิจนี้");
    // The claim is made before anything is paid, and a failed claim ends here, so a repeated
    // request pays nothing.
    if (statusOf(call.uid, *task) != kWaiting || !m_server.wallet.claim(call.uid, claimKey((*task)["id"].asInt())))
        return WebReply::refusal("ยังรับรางวัลภารกิจนี้ไม่ได้ค่ะ");
    Json data{{"tid", (*task)["id"]}, {"reward", "ได้รับรางวัลภารกิจ " + (*task)["name"].asText()}};
    const Json& reward = (*task)["reward"];
    if (reward.has("coins")) {
        const Chips coins = reward["coins"].asInt64();
        m_server.wallet.pay(call.uid, coins, "task");
        data.set("money", coins);
    }
    // Member names are text, so each prop id goes through Json to become a number.
    for (const auto& [prop, count] : reward["props"].members()) {
        m_server.bag.add(call.uid, Prop(Json(prop).asInt()), count.asInt());
        data.set("props", Json{{"pid", Json(prop).asInt()}, {"num", count.asInt()}});
    }
    return data;
}

WebReply Tasks::unclaimed(const WebCall& call) const {
    int waiting = 0;
    for (const Json& task : m_tasks.items())
        waiting += statusOf(call.uid, task) == kWaiting;
    return Json{{"unclainedReward", waiting}};
}

} // namespace sandbox
