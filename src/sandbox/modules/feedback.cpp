/*
 * Takes players' questions, keeps them as tickets in memory and lists them with a reply once
 * enough time has passed. No reply is stored or scheduled: list() works it out from the clock
 * whenever it is asked. Later calls name a ticket by the id that send() returned, and find() lets
 * them reach only the caller's own.
 */
#include "sandbox/modules/feedback.h"

namespace sandbox {

namespace {

// Compared with std::string::size(), so it counts bytes: a Thai letter takes three in UTF-8, and
// 333 of them fit.
constexpr std::size_t kLongestQuestion = 1000;

} // namespace

Feedback::Feedback(Server& server) : m_server(server) {
    server.web.on("Feedback.mGetFeedback", std::bind_front(&Feedback::list, this));
    server.web.on("Feedback.sendFeedback", std::bind_front(&Feedback::send, this));
    server.web.on("Feedback.mSendFeedBackPicture", std::bind_front(&Feedback::picture, this));
    server.web.on("Feedback.mCloseTicket", std::bind_front(&Feedback::close, this));
    server.web.on("Feedback.mPostScore", std::bind_front(&Feedback::score, this));
}

// The map is ordered by id and ids only grow, which gives the oldest first. The pointers lead into
// the map; adding tickets does not move them.
std::vector<const Feedback::Ticket*> Feedback::ticketsOf(Uid uid) const {
    std::vector<const Ticket*> tickets;
    for (const auto& [fid, ticket] : m_tickets) {
        if (ticket.uid == uid)
            tickets.push_back(&ticket);
    }
    return tickets;
}

std::string Feedback::replyTo(const Ticket& ticket) const {
    // A question asked at second 1000 has no reply at 1119 and has one from 1120 on.
    if (m_server.clock.now() - ticket.askedAt < kReplySeconds)
        return {};
    std::string reply = "ขอบคุณที่แจ้งเข้ามาค่ะ ทีมงานได้รับเรื่องของคุณแล้ว";
    // The text is built anew each time, so a picture added after the reply was first shown still
    // changes it.
    if (!ticket.picture.empty())
        reply += " และได้ดูรูปที่แนบมาแล้ว";
    return reply + " หากยังพบปัญหาอยู่ แจ้งเราได้อีกทุกเมื่อนะคะ";
}

WebReply Feedback::list(const WebCall& call) {
    Json ret = Json::array();
    for (const Ticket* ticket : ticketsOf(call.uid)) {
        const std::string reply = replyTo(*ticket);
        ret.push(Json{{"id", std::to_string(ticket->fid)},
                      {"msgtitle", ticket->question},
                      {"rptitle", reply},
                      {"votescore", std::to_string(ticket->score)},
                      {"readed", reply.empty() ? "0" : "1"}});
    }
    return Json{{"ret", ret}};
}

// A question that the service cannot take gets the id 0, as the service's own refusal.
WebReply Feedback::send(const WebCall& call) {
    const std::string words = call.param["fwords"].asText();
    if (words.empty() || words.size() > kLongestQuestion)
        return Json{{"ret", Json{{"fid", 0}}}};
    // Counting up before use makes the first id 1 and leaves 0 free for the refusal above.
    const std::int64_t fid = ++m_lastFid;
    m_tickets[fid] = {.fid = fid,
                      .uid = call.uid,
                      .title = call.param["title"].asText(),
                      .question = words,
                      .askedAt = m_server.clock.now()};
    return Json{{"ret", Json{{"fid", fid}}}};
}

// Another player's ticket gives null just as an unknown id does, so callers cannot tell the two
// apart.
Feedback::Ticket* Feedback::find(const WebCall& call) {
    const auto ticket = m_tickets.find(call.param["fid"].asInt64());
    return ticket != m_tickets.end() && ticket->second.uid == call.uid ? &ticket->second : nullptr;
}

WebReply Feedback::picture(const WebCall& call) {
    Ticket* ticket = find(call);
    if (!ticket)
        return WebReply::refusal("ไม่พบคำถามนี้ค่ะ");
    ticket->picture = call.param["pfile"].asText();
    return Json{{"ret", Json{{"fid", ticket->fid}}}};
}

WebReply Feedback::close(const WebCall& call) {
    // The answer is the same whether or not a ticket was found. A closed ticket stays in the map
    // and in the list.
    if (Ticket* ticket = find(call))
        ticket->solved = call.param["solved"].asText() == "1";
    return Json{{"ret", Json::object()}};
}

WebReply Feedback::score(const WebCall& call) {
    if (Ticket* ticket = find(call))
        ticket->score = call.param["score"].asInt();
    return Json{{"ret", Json::object()}};
}

} // namespace sandbox
