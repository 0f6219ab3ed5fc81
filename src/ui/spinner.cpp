#include "ui/spinner.h"

#include "core/logging.h"
#include "ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr Size kRowSize{254, 62};
constexpr int kMostRowsShown = 3;
constexpr float kListTop = 50;
constexpr float kIndent = 10;
constexpr float kListWidth = kRowSize.width - 5;
constexpr Insets kBarGrid{20, 20, 20, 20};
constexpr Insets kListGrid{10, 10, 10, 10};
constexpr int kListLevel = 2;
constexpr int kBarLevel = 3;
constexpr int kSlideSlot = 0;
constexpr Millis kSlideTime = 200ms;
constexpr float kMaxClickOffset = 5;
constexpr Color kChosenColor{70, 230, 150};
constexpr Color kRowColor{255, 255, 220};

TextOptions nameIn(Color color) {
    return {.size = kRowSize, .align = kAlignCenter, .fontSize = 30, .color = color};
}

} // namespace

Spinner::Spinner(std::vector<SpinnerRecord> data, int defaultId)
    : m_data(std::move(data)),
      m_defaultId(defaultId),
      m_currentId(defaultId),
      m_bg(add<Image>(m_images.bg, ImageOptions{kBarGrid})),
      m_arrowBtn(m_bg.add<Button>(m_images.arrow)),
      m_chooseText(m_bg.add<Text>("", nameIn(kChosenColor), TextFit::Shrink)) {
    printInfo("Spinner: default id {} of {} records", defaultId, m_data.size());
    if (defaultId == 0 && !m_data.empty()) {
        m_data.resize(1);
        m_currentId = m_data.front().id;
    }

    const float arrowWidth = m_arrowBtn.getSize().width;
    m_arrowBtn.setAlign(kAlignRight);
    m_chooseText.align(kAlignLeft, kIndent, 0);
    m_bg.align(kAlignLeft).setSize(kRowSize.width + arrowWidth, kRowSize.height).setLevel(kBarLevel);
    setSize(m_bg.getSize().width + arrowWidth, kRowSize.height);
    showChoice();
    initSelectFunc();
}

void Spinner::setImages(SpinnerImages images) {
    m_images = std::move(images);
    m_bg.setFile(m_images.bg);
    m_arrowBtn.setFile(m_images.arrow);
    if (m_listBg)
        m_listBg->setFile(m_images.list);
}

void Spinner::initSelectFunc() {
    const bool offersChoice = m_data.size() > 1;
    m_arrowBtn.setEnable(offersChoice);
    m_arrowBtn.setOnClick({*this, [this] { onArrowClick(); }});
    m_chooseText.setPickable(offersChoice);
    m_chooseText.setEventTouch({*this, [this](const TouchEvent& touch) {
                                    if (touch.action == kFingerDown)
                                        onArrowClick();
                                }});
}

void Spinner::onArrowClick() {
    if (m_dropDown)
        m_dropDown.reset();
    else
        openList();
}

void Spinner::openList() {
    const float height = kRowSize.height * static_cast<float>(std::min<std::size_t>(m_data.size() - 1, kMostRowsShown));
    m_dropDown = add<Node>();
    m_dropDown->pos(0, kListTop).setSize(kRowSize.width + kListTop, height + kIndent).setLevel(kListLevel);
    m_dropDown->setClipToBounds(true);

    m_listBg = m_dropDown->add<Image>(m_images.list, ImageOptions{kListGrid});
    m_listBg->pos(kIndent, kIndent).setSize(kListWidth, height);
    m_listBg->addPropTranslate(kSlideSlot, {.duration = kSlideTime, .from = {0, -height}});

    auto& list = m_listBg->add<ScrollView>(Rect(0, 0, kRowSize.width, height), true);
    for (const SpinnerRecord& record : m_data) {
        if (record.id != m_currentId)
            list.addChild(makeRow(record));
    }
}

Owned<Node> Spinner::makeRow(const SpinnerRecord& record) {
    auto row = make<Node>();
    row->setSize(kRowSize);
    DrawingBase& highlight = row->add<Image>(m_images.choose).setSize(kRowSize).hide();
    row->add<Text>(record.name, nameIn(kRowColor), TextFit::Shrink)
        .setEventTouch({*this, [this, id = record.id, &highlight](const TouchEvent& touch) {
                            onItemTouch(touch, id, highlight);
                        }});
    return row;
}

void Spinner::onItemTouch(const TouchEvent& touch, int id, DrawingBase& highlight) {
    if (touch.action == kFingerDown) {
        if (m_highlight)
            m_highlight->hide();
        m_highlight = highlight.show();
        m_fingerY = touch.point.y;
    } else if (touch.isTap() && std::abs(touch.point.y - m_fingerY) <= kMaxClickOffset) {
        choose(id);
    }
}

void Spinner::choose(int id) {
    m_currentId = id;
    m_dropDown.reset();
    std::stable_sort(m_data.begin(), m_data.end(), [id](const SpinnerRecord& left, const SpinnerRecord& right) {
        return std::pair(left.id != id, left.id) < std::pair(right.id != id, right.id);
    });
    showChoice();
    printInfo("Spinner: changed {}, id {}", getIsChanged(), id);
}

void Spinner::showChoice() {
    for (const SpinnerRecord& record : m_data) {
        if (record.id == m_currentId)
            m_chooseText.setText(record.name);
    }
}

} // namespace ui
