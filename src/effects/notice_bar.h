#pragma once

#include "effects/alarm_tip.h"
#include "ui/node.h"

#include <deque>
#include <vector>

namespace effects {

/// The bar behind AlarmTip. There is one for each run of the kernel, built for its first notice.
class NoticeBar : public ui::Node {
public:
    static constexpr std::string_view kName = "AlarmTip";
    static constexpr std::string_view kBackground = "animation/alarmNoticeBg.png";

    NoticeBar();

    void showText(std::string_view text, const std::vector<std::string_view>& buttonFiles,
                  const core::Callback<void(AlarmTip::Choice)>& onChoice);
    void enqueue(core::Owned<DrawingBase> row, AlarmTip::ItemKind kind);

    /// Ends what is on show, and goes on with the queue.
    void finish();
    /// Whether this very text is on show.
    bool showsText(std::string_view text) const;

private:
    struct Item {
        core::Weak<DrawingBase> row;
        AlarmTip::ItemKind kind;
    };

    ui::Node& beginNotice();
    void showItem(const Item& item);
    void addButtons(ui::Node& content, const std::vector<std::string_view>& files,
                    const core::Callback<void(AlarmTip::Choice)>& onChoice);

    float windowWidth() const;
    void stand(ui::Node& content);
    void scroll(ui::Node& content, float distance);
    void slideOutAfter(core::Millis delay);

    DrawingBase& m_bg;
    core::Scoped<ui::Node> m_window;
    std::deque<Item> m_waiting;
};

} // namespace effects
