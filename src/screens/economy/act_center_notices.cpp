// The activity centre's notice tab: the urgent notices of this login, shown one by one until each is read.
#include "core/runtime.h"
#include "hall/bridge/native_event.h"
#include "hall/data/images.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/shell/app.h"
#include "screens/economy/act_center_popu.h"
#include "screens/economy/notice_popu.h"
#include "strings/act_center.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/text_view.h"

namespace screens {

using namespace hall;

namespace {

core::ImageSource readButton(bool reward) {
    return core::atlas("pintu/popu")[reward ? "popu.public.lobby_btn_gold.png" : "popu.public.lobby_btn_confirm.png"];
}

// The text page's well, in the page's units: under the title strip, above the read button.
constexpr float kWellTop = 72;
constexpr float kWellBottom = 362;
constexpr float kLinkRowTop = 294; ///< the link and the way to the activity stand in the well's foot
constexpr float kWellPad = 14;
constexpr float kWideX = 20;
constexpr float kWideWidth = 680;
constexpr float kWideHeight = 214;
constexpr float kArtX = 36;
constexpr float kArtSize = 150;
constexpr float kBesideArtX = 212;
constexpr float kBesideArtWidth = 478;

core::ImageSource noticeArt(const NoticeRow& notice) {
    const char* name = notice.reward                           ? "actCenter.notice_reward.png"
                       : notice.getway == NoticeKind::Activity ? "actCenter.notice_activity.png"
                                                               : "actCenter.notice_plain.png";
    return core::atlas("pintu/actCenter")[name];
}

} // namespace

/// A notice of a few lines stands beside its picture, the two centred in the well; a longer one has the whole well.
void ActPopu::layOutNoticeBody(const NoticeRow& notice, bool linkRow) {
    auto& words = find<ui::TextView>("text_urgentNotice");
    auto& art = find<ui::Image>("img_noticeArt");
    const float top = kWellTop + kWellPad;
    const float bottom = (linkRow ? kLinkRowTop : kWellBottom) - kWellPad;
    words.setText(notice.content, {.width = kBesideArtWidth, .height = 0});
    const float height = words.getSize().height;
    if (height > bottom - top) {
        art.setVisible(false);
        words.setText(notice.content, {.width = kWideWidth, .height = kWideHeight});
        words.align(core::kAlignTopLeft, kWideX, top);
        return;
    }
    const float middle = (top + bottom) / 2;
    art.setFile(noticeArt(notice));
    art.setSize(kArtSize, kArtSize);
    art.align(core::kAlignTopLeft, kArtX, middle - kArtSize / 2);
    art.setVisible(true);
    words.align(core::kAlignTopLeft, kBesideArtX, middle - height / 2);
}

void ActPopu::noticeInitView() {
    initNotice(MyUserData().getTextUrgentNotice().front());
    find<ui::Button>("btn_readed").setOnClick({*this, [this] { onNoticeDone(); }});
}

void ActPopu::initNotice(const NoticeRow& notice) {
    // Only an activity notice offers to take part; the notices after it do not inherit the link.
    find("btn_jump").setVisible(false);
    if (notice.getway == NoticeKind::Picture)
        setImageNotice(notice);
    else if (notice.getway == NoticeKind::Activity)
        initActivityNotice(notice);
    else
        setNotice(notice);
}

void ActPopu::setNotice(const NoticeRow& notice) {
    find("view_imageNotice").setVisible(false);
    find("view_textNotice").setVisible(true);
    auto& readed = find<ui::Button>("btn_readed");
    readed.setVisible(true);
    readed.setFile(readButton(notice.reward));
    find<ui::Text>("text_btnReaded").setText(notice.reward ? STR_URGENT_NOTICE_GETREWARD : STR_URGENT_NOTICE_READED);
    showNoticeTitle(find<ui::Text>("text_urgentTitle"), find<ui::Text>("text_urgentTitle2"), notice.title);
    const std::string link = linkIn(notice.content);
    layOutNoticeBody(notice, !link.empty() || notice.getway == NoticeKind::Activity);
    auto& open = find<ui::Button>("btn_notice");
    open.setVisible(!link.empty());
    if (!link.empty())
        open.setOnClick({*this, [link] { nativeEvent().openLink(link); }});
}

void ActPopu::setImageNotice(const NoticeRow& notice) {
    auto& readed = find<ui::Button>("btn_readed");
    if (notice.reward) {
        readed.setVisible(true);
        readed.setFile(readButton(true));
        find<ui::Text>("text_btnReaded").setText(STR_URGENT_NOTICE_GETREWARD);
    } else {
        // A picture without a reward counts as read once it is shown.
        readed.setVisible(false);
        httpModule().execute(WebCommand::GET_HALL_USER_NOTICES_READED, {{"id", notice.id}}, Earlier::Keep);
    }
    find("view_textNotice").setVisible(false);
    find("view_imageNotice").setVisible(true);
    loadNoticePicture(*this, m_noticeImage, linkIn(notice.content),
                      [this](const std::string& file) { showNoticePicture(file); });
}

void ActPopu::showNoticePicture(const std::string& file) {
    auto& picture = find<ui::Image>("img_notice");
    picture.setFile(core::ImageSource(file));
    picture.setSize(picture.getResSize());
}

void ActPopu::initActivityNotice(const NoticeRow& notice) {
    setNotice(notice);
    auto& jump = find<ui::Button>("btn_jump");
    jump.setVisible(true);
    auto& caption = find<ui::Text>("text_jump");
    caption.setFontAndSize(ui::kFontTextUnderLine, 28);
    caption.setText(STR_NOTICE_PARTICIPATE);
    jump.setOnClick({*this, [] { app().postFrontStaticstics("clickActivity"); }});
}

/// The notice leaves the list whether or not the server hears of it: it is not shown again in this login.
void ActPopu::onNoticeDone() {
    auto urgent = MyUserData().getTextUrgentNotice();
    if (urgent.empty())
        return;
    const NoticeRow notice = urgent.front();
    if (notice.reward)
        httpModule().execute(WebCommand::GET_HALL_USER_NOTICES_AWARD, {{"nid", notice.id}}, Earlier::Keep);
    else
        httpModule().execute(WebCommand::GET_HALL_USER_NOTICES_READED, {{"id", notice.id}}, Earlier::Keep);
    urgent.erase(urgent.begin());
    MyUserData().setTextUrgentNotice(urgent);
    if (urgent.empty())
        dismiss();
    else
        initNotice(urgent.front());
}

} // namespace screens
