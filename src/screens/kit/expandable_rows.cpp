/*
 * Opens and closes list rows and lays their list out again. toggleRow changes only the row itself,
 * so restack has to follow before the rows below move and the scroll extent fits.
 */
#include "screens/kit/expandable_rows.h"

#include "screens/kit/scroll_cue.h"
#include "ui/scroll_view.h"

namespace screens {

bool toggleRow(core::DrawingBase& row) {
    auto& collapsed = row.find("img_bg");
    auto& expanded = row.find("img_bg2");
    const bool open = !expanded.getVisible();
    expanded.setVisible(open);
    collapsed.setVisible(!open);
    row.setSize((open ? expanded : collapsed).getSize());
    return open;
}

int restack(ui::ScrollViewEx& list) {
    float y = 0;
    int visible = 0;
    for (auto* row : list.getChildren()) {
        // A hidden row takes no room and is not counted.
        if (!row->getVisible())
            continue;
        row->setPos((list.getSize().width - row->getSize().width) / 2, y);
        y += row->getSize().height;
        ++visible;
    }
    list.setViewLength(y);
    // A row cut at the list's foot is marked as more to come.
    addScrollCue(list);
    return visible;
}

} // namespace screens
