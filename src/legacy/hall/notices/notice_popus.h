#pragma once

#include "core/object.h"
#include "hall/data/images.h"
#include "hall/data/notices.h"
#include "hall/shell/game_window.h"

#include <optional>
#include <string>
#include <vector>

namespace hall {

/// Tag 113: the urgent notices of a login, in the order to show them.
struct UrgentNoticeArgs {
    std::vector<NoticeRow> notices;
};

} // namespace hall

namespace legacy {

/// The urgent notices one by one: each is marked read, or its reward taken, as the player moves on. After the last the
/// popup closes, and opens the reward popup that waited, once.
class UrgentNoticePopu : public hall::Popup<hall::UrgentNoticeArgs> {
public:
    using Popup::Popup;

    bool dismiss(const hall::Dismissal& how = {}) override;

private:
    void initView(const hall::UrgentNoticeArgs& args) override;
    void initNotice(const hall::NoticeRow& notice);
    void setNotice(const hall::NoticeRow& notice);
    void setImageNotice(const hall::NoticeRow& notice);
    void initActivityNotice(const hall::NoticeRow& notice);
    void showPicture(const std::string& file);
    void onReaded();

    std::vector<hall::NoticeRow> m_notices;
    std::size_t m_current = 0;
    core::Scoped<hall::ImgData> m_picture;
};

struct SysNotice {
    std::string popup; ///< "1" to pop up
    std::string content;
};

struct NoticeSysArgs {
    std::optional<std::vector<SysNotice>> notices{};
};

/// The system notice marked to pop up; of several, the last.
class NoticeSysPopu : public hall::Popup<NoticeSysArgs> {
public:
    using Popup::Popup;

private:
    void initView(const NoticeSysArgs& args) override;
};

/// The activity page in the phone's web view; the hall counts a second-level page as open while it lives.
class ActivityPopu : public hall::Popup<> {
public:
    explicit ActivityPopu(std::string_view layout);

    bool dismiss(const hall::Dismissal& how = {}) override;

private:
    void initView() override;
};

inline constexpr hall::Tag<NoticeSysArgs> kNoticeSysPopu{910};
inline constexpr hall::Tag<> kActivityPopu{911};

/// Gives tag 113 and the two older notice popups their classes.
void linkNoticePopus();

} // namespace legacy
