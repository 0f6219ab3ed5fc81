#pragma once

#include "sandbox/table/tables.h"

namespace sandbox {

/// The tasks of `tasks.json`, advanced by the hands that a player really plays and paid once each.
class Tasks : public Module {
public:
    Tasks(Server& server, Tables& tables);

    int done(Uid uid, int task) const;
    void advance(Uid uid, const std::string& counts, int gameId, int by = 1);

private:
    WebReply list(const WebCall& call) const;
    WebReply reward(const WebCall& call);
    WebReply unclaimed(const WebCall& call) const;
    const Json* taskOf(int id) const;
    int statusOf(Uid uid, const Json& task) const;
    /// Writes the progress; `finished` gets the player once for each task that it finishes.
    void record(Uid uid, const std::string& counts, int gameId, int by, std::vector<Uid>& finished);

    Server& m_server;
    const Json m_tasks;
    /// Those whom the payment under way finishes a task for, to be told once it is kept.
    std::vector<Uid> m_finishedByHand;
};

} // namespace sandbox
