/*
 * Queues announcements and notices and shows them one at a time on a sliding band. Adding a
 * message only fills the queue; startMarquee has to be called to set the band moving, and from
 * then on a repeating timer takes messages from the front until the queue is empty or its head may
 * not be shown. Notices are fetched by getSysMsg, and their answer fills the queue and starts the
 * band by itself. The burst count and the two last-shown times come from the user data and return
 * there in dtor, so the limits outlast one marquee.
 */
#include "screens/lobby/marquee.h"

#include "base/json.h"
#include "common/base_layer.h"
#include "hall/data/now.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/web_answer.h"
#include "hall/shell/window_manager.h"
#include "strings/lobby.h"
#include "ui/scene_loader.h"
#include "ui/text.h"

namespace screens {

using namespace std::chrono_literals;

namespace {

constexpr std::int64_t kNoticePeriod = 3600; // seconds between two fetches of the hall's notices
constexpr std::int64_t kUserCoolDown = 600;  // seconds of quiet after a burst of announcements
constexpr int kUserBurst = 10;
constexpr core::Millis kNoticeWait = 5000ms;
// With the text hidden after 3000 ms, the band stays empty for 1500 ms before the next message.
constexpr core::Millis kMessagePeriod = 4500ms;
constexpr core::Millis kTextTime = 3000ms;
constexpr core::Millis kSlideTime = 500ms;
constexpr float kSlideDistance = 300;
constexpr int kSlideSlot = 1;
constexpr int kMessageBarWay = 2; // a notice's `getway` that names the message bar

} // namespace

Marquee::Marquee() : m_bg(addChild(ui::SceneLoader::load(common::hallLayout("marqueeLayout")))) {
    setSize(m_bg.getSize());
    m_bg.setFillParent(true, false);
    setFillParent(true, false);
    const auto& user = hall::MyUserData();
    m_showMsgNum = user.getShowMsgNum();
    m_lastUserMsgTime = user.getLastUserMsgTime();
    m_lastSysMsgTime = user.getLastSysMsgTime();
    m_bg.find("img_bg").setVisible(false);
    hall::onGoodAnswer(*this, hall::WebCommand::GET_MARQUEE_NOTICES,
                       [this](const base::Json& notices) { onGetHallUserNotices(notices); });
}

void Marquee::dtor() {
    auto& user = hall::MyUserData();
    user.setShowMsgNum(m_showMsgNum);
    user.setLastUserMsgTime(m_lastUserMsgTime);
    user.setLastSysMsgTime(m_lastSysMsgTime);
    DrawingBase::dtor();
}

// The count must exceed the burst: at 10 one more announcement passes, and at 11 the next has to
// wait until 600 seconds have gone by since the last one shown.
bool Marquee::isUserTime() const {
    return !(m_showMsgNum > kUserBurst && hall::unixNow() - m_lastUserMsgTime < kUserCoolDown);
}

bool Marquee::isSysTime() const {
    return hall::unixNow() - m_lastSysMsgTime > kNoticePeriod;
}

void Marquee::getSysMsg() {
    if (!isSysTime())
        return;
    // The hour is checked again after the wait, because a system message shown meanwhile moves the
    // time on. While either window is open, the wait starts over.
    m_wait = after(kNoticeWait, [this] {
        auto& windows = hall::windowManager();
        if (windows.containsWindowByTag(hall::WindowTag::UrgentNoticePopu) ||
            windows.containsWindowByTag(hall::WindowTag::AttendencePopu)) {
            getSysMsg();
            return;
        }
        if (isSysTime())
            hall::httpModule().execute(hall::WebCommand::GET_MARQUEE_NOTICES);
    });
}

void Marquee::onGetHallUserNotices(const base::Json& notices) {
    // Of two answers within the hour the second is dropped, so its notices are not queued twice.
    if (!isSysTime())
        return;
    m_lastSysMsgTime = hall::unixNow();
    for (const base::Json& notice : notices.items()) {
        if (notice["getway"].asInt() == kMessageBarWay)
            addSysMsg(notice["content"].asText());
    }
    startMarquee();
}

void Marquee::addUserMsg(std::string text, bool forced) {
    // A forced message goes to the front, even in the quiet time; an ordinary one arriving then is
    // dropped, not kept for later.
    if (forced)
        m_msgBuffer.push_front({std::move(text), Kind::User, true});
    else if (isUserTime())
        m_msgBuffer.push_back({std::move(text), Kind::User, false});
}

void Marquee::addSysMsg(std::string text) {
    m_msgBuffer.push_back({std::move(text), Kind::System, false});
}

// Asked again at showing time, since an announcement queued while the count was 10 may reach the
// front when it is 11.
bool Marquee::mayShow(const Message& head) const {
    return head.forceShow || head.type == Kind::System || isUserTime();
}

void Marquee::startMarquee() {
    if (m_timerStop && !m_msgBuffer.empty() && mayShow(m_msgBuffer.front()))
        startShowAnim();
}

void Marquee::startShowAnim() {
    if (hall::unixNow() - m_lastUserMsgTime >= kUserCoolDown)
        m_showMsgNum = 0;
    m_bg.find("img_bg").setVisible(true);
    m_cycle = {};
    // Cleared before the slide ends, so that a second startMarquee during those 500 ms does not
    // begin another slide.
    m_timerStop = false;
    m_bg.addPropTranslate(kSlideSlot,
                          {.duration = kSlideTime, .from = {0, -kSlideDistance}, .ease = core::Ease::SinOut})
        .setEvent({*this, [this] {
                       // The first message appears as soon as the band is down. showContent may
                       // itself stop the bar, and then no cycle may be started.
                       showContent();
                       if (!m_timerStop)
                           m_cycle = every(kMessagePeriod, [this] { showContent(); });
                   }});
}

void Marquee::showContent() {
    if (m_msgBuffer.empty() || !mayShow(m_msgBuffer.front())) {
        stopMarquee();
        return;
    }
    Message head = std::move(m_msgBuffer.front());
    m_msgBuffer.pop_front();
    auto& text = m_bg.find<ui::Text>("text_content");
    text.setText(std::string(STR_SYS_MESSAGE) + ": " + head.msg);
    text.setVisible(true);
    m_text = after(kTextTime, [&text] { text.setVisible(false); });
    if (head.type == Kind::User) {
        // Forced announcements count too, and they renew the quiet time.
        ++m_showMsgNum;
        m_lastUserMsgTime = hall::unixNow();
    } else {
        m_lastSysMsgTime = hall::unixNow();
    }
}

void Marquee::stopMarquee() {
    m_cycle = {};
    m_timerStop = true;
    // Whatever still waits is dropped, so the next run begins with messages added after this
    // point.
    m_msgBuffer.clear();
    m_bg.addPropTranslate(kSlideSlot, {.duration = kSlideTime, .to = {0, -kSlideDistance}, .ease = core::Ease::SinOut})
        .setEvent({*this, [this] { m_bg.find("img_bg").setVisible(false); }});
}

} // namespace screens
