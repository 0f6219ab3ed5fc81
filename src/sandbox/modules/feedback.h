#pragma once

#include "sandbox/server.h"

#include <map>
#include <string>
#include <vector>

namespace sandbox {

/// Customer service: takes questions with a picture if there is one, and answers each a while later.
class Feedback : public Module {
public:
    /// How long the service takes to reply to a question.
    static constexpr std::int64_t kReplySeconds = 120;

    explicit Feedback(Server& server);

    struct Ticket {
        std::int64_t fid = 0;
        Uid uid = 0;
        std::string title;
        std::string question;
        std::string picture;
        std::int64_t askedAt = 0;
        int score = 0;
        bool solved = false;
    };

    /// The tickets of one player, oldest first.
    std::vector<const Ticket*> ticketsOf(Uid uid) const;

private:
    WebReply list(const WebCall& call);
    WebReply send(const WebCall& call);
    WebReply picture(const WebCall& call);
    WebReply close(const WebCall& call);
    WebReply score(const WebCall& call);
    Ticket* find(const WebCall& call);
    std::string replyTo(const Ticket& ticket) const;

    Server& m_server;
    std::map<std::int64_t, Ticket> m_tickets;
    std::int64_t m_lastFid = 0;
};

} // namespace sandbox
