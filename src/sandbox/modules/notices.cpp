#include "sandbox/modules/notices.h"

#include <string_view>

namespace sandbox {

namespace {

std::string awardKey(std::int64_t notice) {
    return "notice:" + std::to_string(notice);
}

/// The catalogue dates a notice or a message by its age, so that it was sent shortly before the day the server runs.
Json dated(Json entry, const base::Clock& clock) {
    entry.set("time", clock.now() - entry["age"].asInt64());
    entry.erase("age");
    return entry;
}

} // namespace

Notices::Notices(Server& server) : m_server(server), m_catalogue(server.catalogue("notices")) {
    server.db.defineTables(R"(
        CREATE TABLE IF NOT EXISTS notice_marks (
            uid INTEGER NOT NULL, kind TEXT NOT NULL, id INTEGER NOT NULL,
            seen INTEGER NOT NULL DEFAULT 0, deleted INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (uid, kind, id));)");
    server.web.on("Notice.getShowUserNotice", std::bind_front(&Notices::notices, this));
    server.web.on("Notice.receiveUserNotice", std::bind_front(&Notices::award, this));
    server.web.on("Notice.updateUserNotice", [this](const WebCall& call) { return mark(call, "notice", "seen"); });
    server.web.on("Notice.deleteNotice", [this](const WebCall& call) { return mark(call, "notice", "deleted"); });
    server.web.on("Message.getUserMessage", std::bind_front(&Notices::messages, this));
    server.console.addSwitch("urgent-notices", m_urgent);
    server.console.add("notices-reset", [this](Arguments&) {
        reset(m_server.player());
        return std::string();
    });
    server.web.on("Message.deleteUserMessage",
                  [this](const WebCall& call) { return mark(call, "message", "deleted"); });
}

void Notices::reset(Uid uid) {
    m_server.db.run("DELETE FROM notice_marks WHERE uid = ?", {uid});
    for (const Json& notice : m_catalogue["notices"].items())
        m_server.wallet.forget(uid, awardKey(notice["id"].asInt64()));
}

bool Notices::isSet(Uid uid, const char* kind, std::int64_t id, const char* column) const {
    const base::sql::Parameters where{uid, std::string(kind), id};
    if (std::string_view(column) == "seen")
        return m_server.db.queryValue("SELECT seen FROM notice_marks WHERE uid = ? AND kind = ? AND id = ?", where)
                   .asInt64() == 1;
    return m_server.db.queryValue("SELECT deleted FROM notice_marks WHERE uid = ? AND kind = ? AND id = ?", where)
               .asInt64() == 1;
}

WebReply Notices::notices(const WebCall& call) const {
    Json rows = Json::array();
    for (const Json& entry : m_catalogue["notices"].items()) {
        Json notice = dated(entry, m_server.clock);
        const std::int64_t id = notice["id"].asInt64();
        // Notices that pop up after the login are held back until asked for, so that a login ends in the lobby.
        if (isSet(call.uid, "notice", id, "deleted") || (notice["popup"].asInt() == 1 && !m_urgent))
            continue;
        notice.set("islook", int(isSet(call.uid, "notice", id, "seen")));
        if (notice["picture"].exists())
            notice.set("content", notice["content"].asText() + " " + m_server.files.url(notice["picture"].asText()));
        if (notice["reward"].asInt() == 1)
            notice.set("isreward", int(m_server.wallet.hasClaimed(call.uid, awardKey(id))));
        rows.push(std::move(notice));
    }
    return rows;
}

WebReply Notices::messages(const WebCall& call) const {
    Json rows = Json::array();
    for (const Json& message : m_catalogue["messages"].items()) {
        if (!isSet(call.uid, "message", message["id"].asInt64(), "deleted"))
            rows.push(dated(message, m_server.clock));
    }
    return rows;
}

WebReply Notices::award(const WebCall& call) {
    const std::int64_t id = call.param["nid"].asInt64();
    for (const Json& notice : m_catalogue["notices"].items()) {
        if (notice["id"].asInt64() != id || notice["reward"].asInt() != 1)
            continue;
        const Chips money = notice["money"].asInt64();
        if (!m_server.wallet.payOnce(call.uid, money, "notice", awardKey(id)))
            return WebReply::refusal("รับรางวัลของประกาศนี้ไปแล้วค่ะ");
        // A notice whose reward is taken has been read, and pops up no more.
        m_server.db.run("INSERT INTO notice_marks (uid, kind, id, seen) VALUES (?, 'notice', ?, 1) "
                        "ON CONFLICT (uid, kind, id) DO UPDATE SET seen = 1",
                        {call.uid, id});
        return Json{{"money", money}, {"pinfo", Json::object()}};
    }
    return WebReply::refusal("ประกาศนี้ไม่มีรางวัล");
}

WebReply Notices::mark(const WebCall& call, const char* kind, const char* column) {
    const std::int64_t id = call.param["id"].asInt64();
    m_server.db.run("INSERT OR IGNORE INTO notice_marks (uid, kind, id) VALUES (?, ?, ?)",
                    {call.uid, std::string(kind), id});
    const base::sql::Parameters where{call.uid, std::string(kind), id};
    if (std::string_view(column) == "seen")
        m_server.db.run("UPDATE notice_marks SET seen = 1 WHERE uid = ? AND kind = ? AND id = ?", where);
    else
        m_server.db.run("UPDATE notice_marks SET deleted = 1 WHERE uid = ? AND kind = ? AND id = ?", where);
    return WebReply::done();
}

} // namespace sandbox
