#pragma once

#include "core/drawing_base.h"

#include <deque>
#include <string>

namespace base {
class Json;
}

namespace screens {

/// The lobby's message bar: a band that slides down, shows the hall's notices and the players' announcements one
/// after another, and slides away when nothing is left. It keeps a player from being flooded with announcements.
class Marquee : public core::DrawingBase {
public:
    enum class Kind { User = 1, System = 2 };

    Marquee();

    void getSysMsg();
    void addUserMsg(std::string text, bool forced);
    void addSysMsg(std::string text);
    void startMarquee();
    void stopMarquee();

    bool isUserTime() const;
    bool isSysTime() const;
    bool isCycling() const { return !m_timerStop; }
    std::size_t waiting() const { return m_msgBuffer.size(); }

private:
    struct Message {
        std::string msg;
        Kind type = Kind::User;
        bool forceShow = false;
    };

    void dtor() override;
    void onGetHallUserNotices(const base::Json& notices);
    bool mayShow(const Message& head) const;
    void startShowAnim();
    void showContent();

    std::deque<Message> m_msgBuffer;
    bool m_timerStop = true;
    int m_showMsgNum = 0;
    std::int64_t m_lastUserMsgTime = 0;
    std::int64_t m_lastSysMsgTime = 0;
    core::DrawingBase& m_bg;
    core::Timer m_cycle;
    core::Timer m_text;
    core::Timer m_wait;
};

} // namespace screens
