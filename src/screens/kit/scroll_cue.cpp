#include "screens/kit/scroll_cue.h"

#include "core/image_source.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

#include <algorithm>

namespace screens {

namespace {

constexpr float kInset = 6; ///< from the list's right and bottom edges, clear of the row's caption in the middle

} // namespace

void addScrollCue(ui::ScrollViewEx& list) {
    core::DrawingBase* parent = list.getParent();
    if (!parent)
        return;
    auto& cue = parent->add<ui::Button>(core::atlas("pintu/popu")["popu.public.btn_down.png"]);
    cue.setName("btn_scrollCue");
    cue.setSize(cue.getResSize());
    cue.setPos(list.getPos().x + list.getSize().width - cue.getSize().width - kInset,
               list.getPos().y + list.getSize().height - cue.getSize().height - kInset);
    // The end lies where the content's far edge meets the frame's; half a unit spares the rounding of a glide.
    const auto follow = [&list, &cue](double offset) {
        cue.setVisible(offset > list.getFrameLength() - list.getViewLength() + 0.5);
    };
    follow(list.getOffset());
    list.setOnScrolled({cue, follow});
    cue.setOnClick({cue, [&list] {
                        const double end = std::min(0.0, list.getFrameLength() - list.getViewLength());
                        list.scrollWithDistance(std::max(end, list.getOffset() - list.getFrameLength() / 2));
                    }});
}

} // namespace screens
