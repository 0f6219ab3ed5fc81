/*
 * Drives three popups: a queue of urgent notices, a system notice and the activity web page.
 * UrgentNoticePopu walks its list with m_current: initNotice() dresses the one layout for the
 * current entry, and onReaded() reports that entry and then shows the next or closes. Its
 * dismiss() also opens a reward popup if one is waiting in the user data. Since the same controls
 * serve successive notices, each setter must set the visibility of what it uses. linkNoticePopus()
 * registers the classes with the window manager.
 */
#include "legacy/hall/notices/notice_popus.h"

#include "core/property.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/php_manager.h"
#include "hall/shell/app.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "screens/economy/notice_popu.h"
#include "strings/act_center.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/text_view.h"

namespace legacy {

void UrgentNoticePopu::initView(const hall::UrgentNoticeArgs& args) {
    m_notices = args.notices;
    closeOnClick("view_imageNotice/btn_close");
    onClick("btn_readed", [this] { onReaded(); });
    // With an empty list the layout stays as it is, and the range check in onReaded() makes the
    // read button do nothing.
    if (!m_notices.empty())
        initNotice(m_notices.front());
}

void UrgentNoticePopu::initNotice(const hall::NoticeRow& notice) {
    // Only an activity notice offers to take part; the notices after it do not inherit the offer.
    find("btn_jump").setVisible(false);
    // A kind that is neither a picture nor an activity is shown as text.
    if (notice.getway == hall::NoticeKind::Picture)
        setImageNotice(notice);
    else if (notice.getway == hall::NoticeKind::Activity)
        initActivityNotice(notice);
    else
        setNotice(notice);
}

void UrgentNoticePopu::setNotice(const hall::NoticeRow& notice) {
    find("view_imageNotice").setVisible(false);
    find("view_textNotice").setVisible(true);
    find("btn_readed").setVisible(true);
    find<ui::Text>("text_btnReaded").setText(notice.reward ? STR_URGENT_NOTICE_GETREWARD : STR_URGENT_NOTICE_READED);
    screens::showNoticeTitle(find<ui::Text>("text_urgentTitle"), find<ui::Text>("text_urgentTitle2"), notice.title);
    find<ui::TextView>("text_urgentNotice").setText(notice.content);
    // The click handler keeps its own copy of the link, because this local ends with the method.
    // Without a link the button is hidden, as it may still carry the handler of an earlier notice.
    const std::string link = screens::linkIn(notice.content);
    auto& open = find<ui::Button>("btn_notice");
    open.setVisible(!link.empty());
    if (!link.empty())
        open.setOnClick({*this, [link] { hall::nativeEvent().openLink(link); }});
}

void UrgentNoticePopu::setImageNotice(const hall::NoticeRow& notice) {
    auto& readed = find<ui::Button>("btn_readed");
    if (notice.reward) {
        readed.setVisible(true);
        find<ui::Text>("text_btnReaded").setText(STR_URGENT_NOTICE_GETREWARD);
    } else {
        // A picture without a reward counts as read once it is shown; the popup can then only be closed.
        readed.setVisible(false);
        hall::httpModule().execute(hall::WebCommand::GET_HALL_USER_NOTICES_READED, {{"id", notice.id}},
                                   hall::Earlier::Keep);
    }
    find("view_textNotice").setVisible(false);
    find("view_imageNotice").setVisible(true);
    // For a picture notice the content is searched for the address of the image, not shown as
    // text.
    screens::loadNoticePicture(*this, m_picture, screens::linkIn(notice.content),
                               [this](const std::string& file) { showPicture(file); });
}

void UrgentNoticePopu::showPicture(const std::string& file) {
    auto& picture = find<ui::Image>("img_notice");
    picture.setFile(core::ImageSource(file));
    // Must follow setFile(), since the size comes from the picture just set.
    picture.setSize(picture.getResSize());
}

void UrgentNoticePopu::initActivityNotice(const hall::NoticeRow& notice) {
    // An activity is a text notice with an extra button, so the text layout is set up first and
    // the button, hidden by initNotice(), is shown again.
    setNotice(notice);
    auto& jump = find<ui::Button>("btn_jump");
    jump.setVisible(true);
    auto& caption = find<ui::Text>("text_jump");
    caption.setFontAndSize(ui::kFontTextUnderLine, 28);
    caption.setText(STR_NOTICE_PARTICIPATE);
    // What follows dismiss() uses global services and no member, so it does not depend on the
    // popup outliving its own closing.
    jump.setOnClick({*this, [this] {
                         dismiss();
                         hall::nativeEvent().openActivity();
                         hall::app().postFrontStaticstics("clickActivity");
                     }});
}

void UrgentNoticePopu::onReaded() {
    // With two notices, the first press reports entry 0 and shows entry 1; the second reports
    // entry 1, raises m_current to 2 and closes. A further press during the closing stops here and
    // reports nothing twice.
    if (m_current >= m_notices.size())
        return;
    const hall::NoticeRow& notice = m_notices[m_current];
    // One request per notice: taking the reward replaces the read mark. The two commands also name
    // the id differently, "nid" for the award and "id" for the read mark.
    if (notice.reward)
        hall::httpModule().execute(hall::WebCommand::GET_HALL_USER_NOTICES_AWARD, {{"nid", notice.id}},
                                   hall::Earlier::Keep);
    else
        hall::httpModule().execute(hall::WebCommand::GET_HALL_USER_NOTICES_READED, {{"id", notice.id}},
                                   hall::Earlier::Keep);
    if (++m_current < m_notices.size())
        initNotice(m_notices[m_current]);
    else
        dismiss();
}

bool UrgentNoticePopu::dismiss(const hall::Dismissal& how) {
    hall::UserData& user = hall::MyUserData();
    // A copy, because the stored reward is cleared below while this value still chooses the popup
    // to open.
    const hall::DailyReward waiting = user.getDailyReward();
    const bool pending = !std::holds_alternative<std::monostate>(waiting);
    hall::Dismissal closing = how;
    // A waiting reward forces the direct closing even if the caller did not ask for it, so the
    // next popup does not open over a closing animation.
    closing.direct = closing.direct || pending;
    const bool closed = Popup::dismiss(closing);
    if (!pending)
        return closed;
    // Cleared before the next popup opens, so a second dismiss() finds nothing waiting and opens
    // nothing.
    user.setDailyReward({});
    if (const auto* reward = std::get_if<hall::RegisterReward>(&waiting))
        hall::windowManager().showWindow(hall::WindowTag::RegisterRewardPopu, {*reward});
    else
        hall::windowManager().showWindow(hall::WindowTag::AttendencePopu);
    return closed;
}

void NoticeSysPopu::initView(const NoticeSysArgs& args) {
    closeOnClick("btn_close");
    if (!args.notices) {
        dismiss(); // a hidden popup cannot close: it opens empty
        return;
    }
    // The loop does not stop at a match, so a later marked notice overwrites an earlier one; if
    // none is marked, the layout's text stays.
    for (const SysNotice& notice : *args.notices) {
        if (notice.popup == "1")
            find<ui::TextView>("textview_content").setText(notice.content);
    }
}

ActivityPopu::ActivityPopu(std::string_view layout) : Popup(layout) {
    // Raised before initView() opens the page. dismiss() is the counterpart that lowers it, so the
    // popup has to be closed through there.
    hall::gameSetting().setIsSecondScene(true);
}

void ActivityPopu::initView() {
    hall::nativeEvent().openWeb(hall::phpManager().kPHPActivityURL());
}

bool ActivityPopu::dismiss(const hall::Dismissal& how) {
    // Lowered before the base class closes the popup, and whatever that call returns.
    hall::gameSetting().setIsSecondScene(false);
    return Popup::dismiss(how);
}

void linkNoticePopus() {
    using namespace hall;
    // This tag comes from the hall's own list and just receives its class; the two tags declared
    // by this module are added together with their layout and z-order.
    windowManager().link<UrgentNoticePopu>(WindowTag::UrgentNoticePopu);
    windowManager().addWindow<NoticeSysPopu>(windowManager(), kNoticeSysPopu,
                                             {.layout = "noticeSysLayout", .zOrder = 288});
    windowManager().addWindow<ActivityPopu>(windowManager(), kActivityPopu,
                                            {.layout = "activityPopuLayout", .zOrder = 288});
}

} // namespace legacy
