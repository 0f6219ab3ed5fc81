#pragma once

#include "hall/data/images.h"
#include "hall/data/notices.h"
#include "hall/shell/game_window.h"

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace ui {
class ScrollViewEx;
class Text;
} // namespace ui

namespace screens {

/// The first web link of a text: its first and last byte, counted from 1. A closing mark of the sentence after it is
/// not part of it.
std::optional<std::pair<std::size_t, std::size_t>> getUrlLinkIndex(std::string_view text);

/// The link itself, empty without one.
std::string linkIn(std::string_view text);

/// The name under which a notice's picture is kept: the link's last segment, absent when it names no plain file
/// ("", "." or "..").
std::optional<std::string> noticePictureName(std::string_view link);

/// A title that fits stands on one line at its size (`natural`); a longer one is shrunk into the strip (`boxed`).
void showNoticeTitle(ui::Text& boxed, ui::Text& natural, const std::string& title);

/// Shows the picture of a notice's link through `show`: its kept copy, else once the download that `download` holds
/// for the owner has arrived.
void loadNoticePicture(core::Object& owner, core::Scoped<hall::ImgData>& download, const std::string& link,
                       const std::function<void(const std::string& file)>& show);

/// The message box: the player's own messages, read and deleted, and the system notices, whose rewards are taken.
class NoticePopu : public hall::Popup<> {
public:
    using Popup::Popup;

private:
    struct Row {
        hall::NoticeRow data;
        bool deleted = false;
    };
    enum class Page { News = 1, Notices = 2 };

    void initView() override;
    void onShowEnd() override;
    void dtor() override;

    void select(Page page);
    void onHallUserNews(const base::Json& data);
    void onHallUserNotice(const base::Json& data);
    void initNews();
    void initNotice();
    void addNotice(std::size_t index);
    void deleteRow(Page page, std::size_t index, core::DrawingBase& row);
    void takeReward(std::size_t index, core::DrawingBase& row);
    void restoreReward(std::int64_t id);
    void showNoData(Page page);
    void keep(Page page);

    static bool untaken(const hall::NoticeRow& notice) { return notice.reward && !notice.isreward; }

    std::optional<std::vector<Row>> m_news;
    std::optional<std::vector<Row>> m_notices;
    bool m_asked[3] = {};
    std::deque<std::int64_t> m_awarding; ///< notices whose reward is asked for, oldest first
};

} // namespace screens
