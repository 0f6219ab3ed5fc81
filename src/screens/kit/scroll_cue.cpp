#include "screens/kit/scroll_cue.h"

#include "core/image_source.h"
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
constexpr float kHang = 8;    ///< how far the chevron may reach below the list, into the margin that frames it
constexpr float kSpare = 0.5; ///< of a unit, for rows laid out by sums

/// The chevron remembers the height that the layout gave the list, since it takes some of it away while it shows.
class ScrollCue : public ui::Button {
public:
    ScrollCue(const core::ImageSource& file, float fullHeight) : ui::Button(file), fullHeight(fullHeight) {}
    float fullHeight;
};

/// The height of the list's frame while the chevron shows: down to the foot of the last row that it holds whole, as
/// long as that keeps most of the frame, or else all but a strip for the chevron.
float frameWithCue(const ui::ScrollViewEx& list, float full, float cue) {
    float whole = 0;
    for (const core::DrawingBase* row : list.getChildren()) {
        const float foot = row->getPos().y + row->getSize().height;
        if (row->getVisible() && foot <= full + kHang + kSpare)
            whole = std::max(whole, foot);
    }
    if (whole >= full / 2)
        return whole;
    return std::max(0.0F, full - cue + kHang);
}

void setFrameHeight(ui::ScrollViewEx& list, float height) {
    const core::Layout& layout = list.getLayout();
    if (layout.fillParentHeight || layout.fillRegion) {
        core::Insets margins = layout.fillRegion.value_or(core::Insets{});
        margins.bottom += list.getSize().height - height;
        list.setFillRegion(margins);
    } else {
        list.setHeight(height);
    }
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
        const float top = list.getPos().y + frame;
        const float room = cue->fullHeight + kHang - frame;
        const float height = cue->getSize().height;
        cue->setPos(list.getPos().x + (list.getSize().width - cue->getSize().width) / 2,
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

} // namespace screens
