/*
 * Turns one task record from the server into a Task and works out how full its progress bar is.
 * init() writes every field, so a Task can be filled again without keeping old values, and
 * doneShare() later parses the process text that init() stored.
 */
#include "hall/data/tasks.h"

#include "base/strings.h"

namespace hall {

namespace {

TaskReward rewardOf(const base::Json& record) {
    TaskReward reward{.coins = record["coins"].toInt64()};
    // Props arrive as an object keyed by id, so the key's text has to be turned into a number:
    // {"3": 5} becomes id 3 with count 5.
    for (const auto& [id, count] : record["props"].members())
        reward.props.push_back({base::Json(id).asInt(), count.asInt()});
    return reward;
}

} // namespace

void Task::init(const base::Json& data) {
    setId(data["id"].asInt());
    setName(data["name"].asText());
    setIcon(data["icon"].asText());
    setDescription(data["description"].asText());
    setCycle(TaskCycle(data["cycle"].asInt()));
    setType(data["type"].asInt());
    setAim(data["aim"].asInt64());
    setReward(rewardOf(data["reward"]));
    setActivated(data["activated"].asInt() == 1);
    setUtime(data["utime"].asInt64());
    setProcess(data["process"].asText());
    setRewardStatus(RewardStatus(data["rewardStatus"].asInt()));
    setOther({data["other"]["jump"].toInt(), data["other"]["level"].asInt()});
}

double Task::doneShare() const {
    const auto parts = base::split(getProcess(), "/");
    if (parts.size() != 2)
        return 0;
    // "3/10" gives 0.3 and "12/10" is held at 1. A part that is no number counts as 0, and the
    // check of the target keeps a zero from being divided by.
    const double done = base::parseNumber(parts[0]).value_or(0);
    const double target = base::parseNumber(parts[1]).value_or(0);
    return target > 0 ? std::clamp(done / target, 0.0, 1.0) : 0;
}

} // namespace hall
