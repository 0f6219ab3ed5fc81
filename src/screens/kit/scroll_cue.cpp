#include "screens/kit/scroll_cue.h"

#include "core/image_source.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

#include <algorithm>
#include <string>

namespace screens {

namespace {

constexpr float kInset = 6; ///< from the list's right and bottom edges, clear of the row's caption in the middle
constexpr std::string_view kCueName = "btn_scrollCue";
constexpr std::string_view kTopFadeName = "img_fadeTop";   ///< over the frame's top edge while rows lie above it
constexpr std::string_view kFootFadeName = "img_fadeFoot"; ///< over its foot while rows lie below it
constexpr double kGlide = 0.5;                             ///< spares the rounding of a glide

} // namespace

void addScrollCue(ui::ScrollViewEx& list, CuePlace place) {
    core::DrawingBase* parent = list.getParent();
    if (!parent)
        return;
    if (parent->getChildByName(kCueName)) {
        refreshScrollCue(list);
        return;
    }
    auto& cue = parent->add<ui::Button>(core::atlas("pintu/popu")["popu.public.btn_down.png"]);
    cue.setName(std::string(kCueName));
    cue.setSize(cue.getResSize());
    const float x = place == CuePlace::Middle ? list.getPos().x + (list.getSize().width - cue.getSize().width) / 2
                                              : list.getPos().x + list.getSize().width - cue.getSize().width - kInset;
    cue.setPos(x, list.getPos().y + list.getSize().height - cue.getSize().height - kInset);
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
    // The end lies where the content's far edge meets the frame's.
    const bool above = list.getOffset() < -kGlide;
    const bool below = list.getOffset() > list.getFrameLength() - list.getViewLength() + kGlide;
    if (core::DrawingBase* cue = parent->getChildByName(kCueName))
        cue->setVisible(below);
    if (core::DrawingBase* top = parent->getChildByName(kTopFadeName))
        top->setVisible(above);
    if (core::DrawingBase* foot = parent->getChildByName(kFootFadeName))
        foot->setVisible(below);
}

} // namespace screens
