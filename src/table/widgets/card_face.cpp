/*
 * Shows a card by loading a layout and putting atlas frames into three of its pictures.
 */
#include "table/widgets/card_face.h"

#include "core/logging.h"
#include "ui/image.h"

namespace table {

namespace {

constexpr int kScaleSlot = 101;
constexpr int kJack = 11;
constexpr int kKing = 13;

} // namespace

CardFace::CardFace(std::string_view layout, std::string_view atlasName)
    : m_root(addChild(ui::SceneLoader::load(layout))), m_atlasName(atlasName) {
    setSize(m_root.getSize());
}

void CardFace::setMarks(const Marks& marks) {
    if (marks.rank < 1 || marks.rank > kKing) {
        core::printInfo("Card: invail card value!");
        return;
    }
    // Red has the prefix 2 and black 1, so a red queen's value frame is "2_12".
    const std::string value = (marks.isRed ? "2_" : "1_") + std::to_string(marks.rank);
    const std::string suit = std::to_string(marks.suit);
    showFrame("img_value", value);
    showFrame("img_stype", "s_" + suit);
    // With court pictures that queen gets "bg_2_12"; a 9 of suit 3 gets "b_3".
    showFrame("img_btype", marks.hasCourtPicture && marks.rank >= kJack ? "bg_" + value : "b_" + suit);
}

// A server may send a suit that no deck has.
void CardFace::showFrame(std::string_view control, const std::string& frame) {
    if (const auto picture = core::atlas(m_atlasName).find(frame + ".png")) {
        auto& mark = m_root.find<ui::Image>(control);
        mark.setFile(*picture);
        // Frames may differ in size, so the mark takes that of its new picture.
        mark.setSize(mark.getResSize());
    }
}

void CardFace::onResized() {
    const core::Size drawn = m_root.getSize();
    m_root.removeProp(kScaleSlot);
    // Each direction has its own factor: a layout 100 wide in a face 50 wide gets 0.5 across.
    m_root.addPropScaleSolid(kScaleSlot, {getSize().width / drawn.width, getSize().height / drawn.height});
}

} // namespace table
