/*
 * Describes one task of the hall: its texts, its reward, its progress and where its button leads.
 * init() fills the properties from a server record, and the screens read them through the list
 * type at the end.
 */
#pragma once

#include "base/chips.h"
#include "base/clock.h"
#include "hall/data/data_list.h"

#include <optional>
#include <string>
#include <vector>

namespace hall {

// init() casts the server's number straight to this type and to RewardStatus, so the values must
// stay equal to those the server sends. The cast checks no range.
enum class TaskCycle { None = 0, LongTerm = 1, Daily = 2, ThisVersion = 3 };
enum class RewardStatus { Unfinished = 0, Waiting = 1, Claimed = 2 };

struct PropAmount {
    int id = 0;
    int count = 0;
};

/// Chips or props.
struct TaskReward {
    // Absent when the record names no chips, which is not the same as a reward of 0.
    std::optional<base::Chips> coins;
    std::vector<PropAmount> props;
};

/// Where a task's "go" button leads.
struct TaskJump {
    std::optional<int> jump;
    int level = 0;
};

class Task {
public:
    PROPERTY(int, id, Id, 0);
    PROPERTY(std::string, name, Name);
    PROPERTY(std::string, icon, Icon);
    PROPERTY(std::string, description, Description);
    PROPERTY(TaskCycle, cycle, Cycle, TaskCycle::None);
    PROPERTY(int, type, Type, 0);
    PROPERTY(std::int64_t, aim, Aim, 0);
    PROPERTY(TaskReward, reward, Reward);
    PROPERTY(bool, activated, Activated, false);
    PROPERTY(base::UnixTime, utime, Utime, 0);
    PROPERTY(std::string, process, Process); ///< "3/10"
    PROPERTY(RewardStatus, rewardStatus, RewardStatus, RewardStatus::Unfinished);
    PROPERTY(TaskJump, other, Other);

    void init(const base::Json& data);

    /// How much of the task's bar is filled, from 0 to 1.
    double doneShare() const;
};

using TaskData = DataList<Task>;

} // namespace hall
