#pragma once

#include "base/clock.h"
#include "core/service.h"
#include "hall/data/data_list.h"

#include <string>

namespace hall {

/// Any kind but a picture and an activity is shown as text.
enum class NoticeKind { Text = 0, Picture = 1, Marquee = 2, Activity = 3 };

/// One row of the system notices or of the player's own messages.
struct NoticeRow {
    std::int64_t id = 0;
    std::string title;
    std::string content;
    base::UnixTime time = 0;
    NoticeKind getway = NoticeKind::Text;
    bool popup = false;    ///< Wants to be shown after the login.
    bool islook = false;   ///< Has been read.
    bool reward = false;   ///< Carries a reward.
    bool isreward = false; ///< Its reward has been taken.

    static NoticeRow read(const base::Json& record);
};

class Notice {
public:
    PROPERTY(std::string, title, Title);
    PROPERTY(std::string, content, Content);
    PROPERTY(int, link_type, Link_type, 0);
    PROPERTY(std::string, link_content, Link_content);
    PROPERTY(std::string, start_time, Start_time);
};

using NoticeData = DataList<Notice>;

inline NoticeData& MyNoticeData() {
    return core::service<NoticeData>();
}

} // namespace hall
