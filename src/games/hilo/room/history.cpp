#include "games/hilo/room/history.h"

#include "base/log.h"
#include "core/drawing_base.h"
#include "strings/bets.h"
#include "strings/hilo/room.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <algorithm>
#include <array>

namespace hilo {

namespace {

constexpr float kRowHeight = 54;
/// The panel draws its rows larger than their layout.
constexpr float kPanelScale = 1.4F;
constexpr float kRowX = 33; ///< a row in the middle of the panel's list
constexpr int kPanelScaleSlot = 2;
constexpr int kSlideSlot = 1;
constexpr base::Millis kSlide = 300ms;
/// The share of light that the catcher's shade, "ui/shade2.png" at 0xa0 of 0xff, lets through.
constexpr int kShadeLight = 95;

// The row's caption of a total's kind, and its text.
std::pair<std::string_view, std::string> kindOf(int total) {
    if (total == 11)
        return {"text_three", std::string(strings::hilo::ELEVEN)};
    return total < 11 ? std::pair{std::string_view("text_small"), std::string(STR_SMALL)}
                      : std::pair{std::string_view("text_big"), std::string(STR_BIG)};
}

// A total in the colour of its kind, so that a run of small or big reads at a glance.
base::Color colourOf(int total) {
    if (total == 11)
        return base::Color::hex(0x16b1ff);
    return base::Color::hex(total < 11 ? 0xfcf35a : 0xdc2c03);
}

Dice sorted(Dice dice) {
    std::ranges::sort(dice);
    return dice;
}

bool isThrow(const Dice& dice) {
    return std::ranges::all_of(dice, isDie);
}

// One past throw: its dice from the lowest, its total and its kind.
core::Owned<core::DrawingBase> rowOf(const Dice& dice) {
    auto row = ui::SceneLoader::load("view/hilo/historyItemLayout");
    const Dice faces = sorted(dice);
    for (int die = 0; die < 3; ++die)
        row->find<ui::Image>("img_p" + std::to_string(die + 1))
            .setFile(core::ImageSource("hilo/room/history/" + std::to_string(faces[die]) + ".png"));
    const int total = dice[0] + dice[1] + dice[2];
    row->find<ui::Text>("text_number").setText(std::to_string(total), {.color = colourOf(total)});
    const auto [caption, kind] = kindOf(total);
    row->find<ui::Text>(caption).setText(kind);
    return row;
}

} // namespace

History::History(core::DrawingBase& screen)
    : m_button(screen.find<ui::Button>("btn_history")),
      m_panel(screen.find("view_history")),
      m_sheet(screen.find("view_history/img_historybg")),
      m_catcher(screen.find<ui::Button>("btn_touch")),
      m_bar(screen.find("view_bottom")),
      m_barColour(m_bar.getColor()),
      m_rows(screen.find<ui::ScrollView>("view_history/sc_history")) {
    m_panel.find<ui::Text>("text_total").setText(strings::hilo::STR_DICE_SUM);
    m_panel.find<ui::Text>("text_point").setText(strings::hilo::STR_DICE_POINTS);
    m_panel.setVisible(false);
    m_catcher.setVisible(false);
    showLatest();
    m_button.setOnClick({*this, [this] { openPanel(); }});
    m_catcher.setOnClick({*this, [this] {
                              dropCatcher();
                              if (catcherFirst && catcherFirst())
                                  return;
                              if (panelOpen())
                                  closePanel();
                          }});
    m_sheet.find<ui::Button>("btn_close").setOnClick({*this, [this] {
                                                          dropCatcher();
                                                          closePanel();
                                                      }});
}

// A small tip of the room's own stands over the table as it is: the catcher takes the tap but dims nothing.
void History::showCatcher() {
    raiseCatcher(false);
}

// The catcher lies under the user's bar, so that the bar's controls stay in reach while the history is open; its shade
// dims what lies under it, and the bar over it takes the same share of light, so that the whole screen dims alike.
void History::raiseCatcher(bool dim) {
    m_catcher.setTransparency(dim ? 1 : 0);
    m_catcher.setVisible(true);
    if (dim)
        m_bar.setColor(kShadeLight, kShadeLight, kShadeLight);
    else
        m_bar.setColor(m_barColour);
}

void History::dropCatcher() {
    m_catcher.setVisible(false);
    m_bar.setColor(m_barColour);
}

void History::replace(const std::vector<PastThrow>& throws) {
    m_throws.clear();
    m_rows.removeAllChildren();
    m_rowNodes.clear();
    for (const PastThrow& past : throws)
        add(past.dice());
    showLatest();
}

// Only three dice of one to six make a throw: a row with any other face would put a wrong total and kind in the
// panel, so it is left out.
void History::add(const Dice& dice) {
    if (!isThrow(dice)) {
        base::log::warn("hilo: a past throw of {}-{}-{} left out of the history, not three dice", dice[0], dice[1],
                        dice[2]);
        return;
    }
    m_throws.push_front(dice);
    addRow(dice);
    showLatest();
}

// The button takes the latest throw, its dice from the lowest; before the first it says that there is none yet.
void History::showLatest() {
    m_button.find("text_none").setVisible(m_throws.empty());
    for (int die = 0; die < 3; ++die) {
        auto& image = m_button.find<ui::Image>("img_" + std::to_string(die + 1));
        image.setVisible(!m_throws.empty());
        if (!m_throws.empty())
            image.setFile(
                core::ImageSource("hilo/room/history/" + std::to_string(sorted(m_throws.front())[die]) + ".png"));
    }
}

// The panel keeps every throw: the rows there move down by one and the new one takes the top.
void History::addRow(const Dice& dice) {
    for (core::DrawingBase* row : m_rowNodes)
        row->setPos(kRowX, row->getPos().y + kRowHeight * kPanelScale);
    auto row = rowOf(dice);
    row->setPos(kRowX, 0);
    row->addPropScale(kPanelScaleSlot, {.from = kPanelScale, .to = kPanelScale});
    m_rowNodes.push_back(&m_rows.addChild(std::move(row)));
    m_rows.setViewLength(static_cast<double>(m_rowNodes.size()) * kRowHeight * kPanelScale);
    m_panel.find("img_new").setVisible(true);
}

bool History::panelOpen() const {
    return m_panel.getVisible();
}

// The button rises out of the way, then the panel slides in from the right edge.
void History::openPanel() {
    m_button.setVisible(true);
    m_button
        .addPropTranslate(kSlideSlot,
                          {.duration = kSlide, .to = {0, -m_button.getSize().height}, .ease = core::Ease::SinOut})
        .setEvent({*this, [this] {
                       m_button.removeProp(kSlideSlot);
                       m_button.setVisible(false);
                       m_panel.setVisible(true);
                       raiseCatcher(true);
                       m_sheet
                           .addPropTranslate(kSlideSlot, {.duration = kSlide,
                                                          .from = {m_sheet.getSize().width, 0},
                                                          .to = {},
                                                          .ease = core::Ease::SinOut})
                           .setEvent({*this, [this] { m_sheet.removeProp(kSlideSlot); }});
                   }});
}

void History::closePanel() {
    m_panel.setVisible(true);
    m_sheet
        .addPropTranslate(kSlideSlot,
                          {.duration = kSlide, .to = {m_sheet.getSize().width, 0}, .ease = core::Ease::SinOut})
        .setEvent({*this, [this] {
                       m_sheet.removeProp(kSlideSlot);
                       m_panel.setVisible(false);
                       m_button.setVisible(true);
                       m_button
                           .addPropTranslate(kSlideSlot, {.duration = kSlide,
                                                          .from = {0, -m_button.getSize().height},
                                                          .to = {},
                                                          .ease = core::Ease::SinOut})
                           .setEvent({*this, [this] { m_button.removeProp(kSlideSlot); }});
                   }});
}

} // namespace hilo
