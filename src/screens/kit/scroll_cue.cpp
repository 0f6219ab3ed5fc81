#include "screens/kit/scroll_cue.h"

#include "core/image_source.h"
#include "engine/geometry.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace screens {

namespace {

constexpr std::string_view kCueName = "btn_scrollCue";
constexpr std::string_view kTopFadeName = "img_fadeTop";   ///< over the frame's top edge while rows lie above it
constexpr std::string_view kFootFadeName = "img_fadeFoot"; ///< over its foot while rows lie below it
constexpr double kGlide = 0.5;                             ///< spares the rounding of a glide
constexpr float kHang = 8;     ///< how far the chevron may reach below the list, into the margin that frames it
constexpr float kSpare = 0.5;  ///< of a unit, for rows laid out by sums
constexpr float kSliver = 0.4; ///< of a row's height: as little of it as would show only its edge
constexpr float kMostOfTheFrame = 0.75;

/// The chevron remembers the height that the layout gave the list, since it takes some of it away while it shows.
class ScrollCue : public ui::Button {
public:
    ScrollCue(const core::ImageSource& file, float fullHeight) : ui::Button(file), fullHeight(fullHeight) {}
    float fullHeight;
};

/// The height of the list's frame while the chevron shows. A row cut at the foot is left out, and the frame ends with
/// the last row it holds whole, where only a sliver of it would show or the whole rows fill most of the frame; else the
/// cut row stays, and the chevron takes a strip of its own below it.
float frameWithCue(const ui::ScrollViewEx& list, float full, float cue) {
    float whole = 0;
    const core::DrawingBase* cut = nullptr;
    for (const core::DrawingBase* row : list.getChildren()) {
        if (!row->getVisible())
            continue;
        const float top = row->getPos().y;
        const float foot = top + row->getSize().height;
        if (foot <= full + kHang + kSpare)
            whole = std::max(whole, foot);
        else if (top < full && (!cut || top < cut->getPos().y))
            cut = row;
    }
    const bool sliver = cut && full - cut->getPos().y < cut->getSize().height * kSliver;
    if (whole > 0 && (sliver || !cut || whole >= full * kMostOfTheFrame))
        return whole;
    return std::max(0.0F, full - cue + kHang);
}

/// Gives the list's frame another height and keeps its top where the layout put it.
void setFrameHeight(ui::ScrollViewEx& list, float height) {
    const core::Layout& layout = list.getLayout();
    const float shorter = list.getSize().height - height;
    if (layout.fillParentHeight || layout.fillRegion) {
        core::Insets margins = layout.fillRegion.value_or(core::Insets{});
        margins.bottom += shorter;
        list.setFillRegion(margins);
        return;
    }
    // An offset points inward from the far edge, and down from anywhere else.
    const float anchor = engine::anchorOf(layout.align).y;
    const core::Vec2 offset = layout.offset;
    list.setHeight(height);
    list.setPos(offset.x, offset.y + (anchor == 1 ? shorter : -anchor * shorter));
}

} // namespace

void addScrollCue(ui::ScrollViewEx& list) {
    core::DrawingBase* parent = list.getParent();
    if (!parent)
        return;
    if (parent->getChildByName(kCueName)) {
        refreshScrollCue(list);
        return;
    }
    auto& cue = parent->add<ScrollCue>(core::atlas("pintu/popu")["popu.public.more_below.png"], list.getSize().height);
    cue.setName(std::string(kCueName));
    cue.setSize(cue.getResSize());
    refreshScrollCue(list);
    list.setOnScrolled({cue, [&list](double) { refreshScrollCue(list); }});
    cue.setOnClick({cue, [&list] {
                        const double end = std::min(0.0, list.getFrameLength() - list.getViewLength());
                        list.scrollWithDistance(std::max(end, list.getOffset() - list.getFrameLength() / 2));
                    }});
}

void refreshScrollCue(ui::ScrollViewEx& list) {
    core::DrawingBase* parent = list.getParent();
    if (!parent)
        return;
    auto* cue = dynamic_cast<ScrollCue*>(parent->getChildByName(kCueName));
    if (cue) {
        // Whether more lies below is asked of the whole frame, so that taking room for the chevron never makes some.
        const double full = cue->fullHeight;
        const bool more = list.getViewLength() > full + kGlide;
        const float frame = more ? frameWithCue(list, cue->fullHeight, cue->getSize().height) : cue->fullHeight;
        if (std::abs(list.getSize().height - frame) > kSpare / 2)
            setFrameHeight(list, frame);
        // Centred in what the rows leave of the frame and the margin below it, or as low as that lets it stand.
        const core::Vec2 corner = list.getUnalignPos();
        const float top = corner.y + frame;
        const float room = cue->fullHeight + kHang - frame;
        const float height = cue->getSize().height;
        cue->setPos(corner.x + (list.getSize().width - cue->getSize().width) / 2,
                    top + (room >= height ? (room - height) / 2 : room - height));
    }
    // The end lies where the content's far edge meets the frame's.
    const bool above = list.getOffset() < -kGlide;
    const bool below = list.getOffset() > list.getFrameLength() - list.getViewLength() + kGlide;
    if (cue)
        cue->setVisible(below);
    if (core::DrawingBase* top = parent->getChildByName(kTopFadeName))
        top->setVisible(above);
    if (core::DrawingBase* foot = parent->getChildByName(kFootFadeName))
        foot->setVisible(below);
}

void resizeScrollCue(ui::ScrollViewEx& list) {
    core::DrawingBase* parent = list.getParent();
    if (auto* cue = parent ? dynamic_cast<ScrollCue*>(parent->getChildByName(kCueName)) : nullptr)
        cue->fullHeight = list.getSize().height;
}

} // namespace screens
