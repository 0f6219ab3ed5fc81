/*
 * Shows one notice at a time in a bar that slides away when its time is up. A notice is built in a
 * fresh window, then either stands centred or scrolls if it is too wide; both paths end in the
 * slide-out, whose event calls finish() to hide the bar and take the next queued row. Being
 * visible is what marks the bar as busy, so the order of hiding and showing matters throughout.
 * Plain text replaces what is on show at once, while rows wait their turn.
 */
#include "effects/notice_bar.h"

#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

#include <cmath>

namespace effects {

using AlarmTip::Choice;
using AlarmTip::ItemKind;

namespace {

constexpr int kLevel = 100;
// The slide runs on the bar itself and the scroll on the content node, which is new for each
// notice.
constexpr int kSlideSlot = 0;
constexpr int kScrollSlot = 1;

constexpr core::Millis kStandTime = 3000ms;
// An eighth of 3000 ms is 375 ms.
constexpr core::Millis kSlideTime = kStandTime / 8;
constexpr core::Millis kScrollDelay = kStandTime / 8;
constexpr core::Millis kStandAfterScroll = kStandTime / 2;
// A scroll over 200 units takes 3000 ms.
constexpr core::Millis kScrollTimePerUnit = 15ms;

constexpr float kMargin = 50;
constexpr float kSlideDistance = 80;
constexpr float kButtonGap = 10;
constexpr float kButtonDrop = 1; ///< a button's shadow lies below its face, so its face sits this much high
constexpr float kFontSize = 32;
constexpr core::Color kTextColor = core::Color::hex(0xf2c917);

} // namespace

NoticeBar::NoticeBar() : m_bg(add<ui::Image>(kBackground)) {
    setName(std::string(kName));
    setSize(m_bg.getSize());
    setAlign(core::kAlignTop);
    setLevel(kLevel);
    // Must start hidden: enqueue() starts the queue only when the bar is not visible.
    hide();
    addToRoot();
}

// Does not wait for the current notice. The queue is kept and goes on afterwards, but a row that
// was on show has already left it and does not return.
void NoticeBar::showText(std::string_view text, const std::vector<std::string_view>& buttonFiles,
                         const core::Callback<void(Choice)>& onChoice) {
    ui::Node& content = beginNotice();
    auto& label = content.add<ui::Text>(text, core::TextOptions{.fontSize = kFontSize, .color = kTextColor});
    label.setAlign(core::kAlignLeft);
    const float width = label.getSize().width;
    content.setWidth(width);

    // Text too wide for the window scrolls without buttons, so onChoice is not called for it. With
    // a window of 700 and a text of 900, it moves 900 - 700 + 50 = 250 units.
    if (width > windowWidth()) {
        scroll(content, width - windowWidth() + kMargin);
        return;
    }
    addButtons(content, buttonFiles, onChoice);
    stand(content);
}

void NoticeBar::enqueue(core::Owned<DrawingBase> row, ItemKind kind) {
    m_waiting.push_back({own(std::move(row)), kind});
    // A busy bar reaches the row later through its own finish().
    if (!getVisible())
        finish();
}

void NoticeBar::finish() {
    // Has to come before the loop, which runs only while the bar is hidden.
    hide();
    removeProp(kSlideSlot);
    m_window.reset();
    // showItem() makes the bar visible, which ends the loop. A row that has gone in the meantime
    // is dropped and the next one tried.
    while (!m_waiting.empty() && !getVisible()) {
        const Item next = m_waiting.front();
        m_waiting.pop_front();
        if (next.row)
            showItem(next);
    }
}

bool NoticeBar::showsText(std::string_view text) const {
    if (!getVisible() || !m_window)
        return false;
    // Looks at the direct children of the content only, so text nested inside a queued row is not
    // found.
    for (const core::DrawingBase* content : m_window->getChildren())
        for (const core::DrawingBase* child : content->getChildren())
            if (const auto* label = dynamic_cast<const ui::Text*>(child); label && label->getText() == text)
                return true;
    return false;
}

/// Clears the bar, shows it, and gives the node that the notice goes into.
ui::Node& NoticeBar::beginNotice() {
    // A slide-out left from the previous notice would otherwise move the new one and end it early.
    removeProp(kSlideSlot);
    show();
    m_window = m_bg.add<ui::Node>();
    m_window->setSize(windowWidth(), getSize().height).align(core::kAlignCenter);

    auto& content = m_window->add<ui::Node>();
    content.setHeight(getSize().height);
    return content;
}

void NoticeBar::showItem(const Item& item) {
    ui::Node& content = beginNotice();
    auto& horn = content.add<ui::Image>("animation/laba.png");
    horn.setAlign(core::kAlignLeft);

    // With a horn 60 wide the row starts at 30 + 50 = 80, and a row of 200 makes the content 280
    // wide.
    const float rowX = horn.getSize().width / 2 + kMargin;
    content.addChild(*item.row);
    item.row->align(core::kAlignLeft, rowX, 0);
    const float width = rowX + item.row->getSize().width;
    content.setWidth(width);
    if (item.kind == ItemKind::Blocking)
        item.row->swallowTouches();

    if (width > windowWidth())
        scroll(content, width - windowWidth());
    else
        stand(content);
}

// Puts the buttons to the right of what is there, widening the content as it goes. After a label
// of 300, a button of 100 lies at 310 and the next at 420.
void NoticeBar::addButtons(ui::Node& content, const std::vector<std::string_view>& files,
                           const core::Callback<void(Choice)>& onChoice) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Skipped names keep their index, so an empty first name leaves a lone button that still
        // answers Second.
        if (files[i].empty())
            continue;
        auto& button = content.add<ui::Button>(files[i]);
        const float x = content.getSize().width + kButtonGap;
        button.setName(i == 0 ? "btn_first" : "btn_second");
        button.align(core::kAlignLeft, x, kButtonDrop);
        // The callback is copied into the lambda, since the reference may end before the click.
        button.setOnClick({button, [onChoice, i] { onChoice(i == 0 ? Choice::First : Choice::Second); }});
        content.setWidth(x + button.getSize().width);
    }
}

float NoticeBar::windowWidth() const {
    return getSize().width - 2 * kMargin;
}

void NoticeBar::stand(ui::Node& content) {
    content.setAlign(core::kAlignCenter);
    slideOutAfter(kStandTime);
}

void NoticeBar::scroll(ui::Node& content, float distance) {
    // The content is wider than the window here and would otherwise be drawn across the margins.
    m_window->setClipToBounds(true);
    const core::Millis duration = kScrollTimePerUnit * std::lround(distance);
    // For 250 units: 375 ms of waiting, 3750 ms of scrolling, then 1500 ms at rest before the
    // slide-out.
    content.addPropTranslate(kScrollSlot, {.duration = duration, .delay = kScrollDelay, .to = {-distance, 0}})
        .setEvent({content, [this] { slideOutAfter(kStandAfterScroll); }});
}

// Moves the whole bar up, background included; finish() takes the shift off again.
void NoticeBar::slideOutAfter(core::Millis delay) {
    addPropTranslate(kSlideSlot, {.duration = kSlideTime, .delay = delay, .to = {0, -kSlideDistance}})
        .setEvent({*this, [this] { finish(); }});
}

} // namespace effects
