/*
 * Opens and closes the more panel with a vertical scale animation, and fits its height and its
 * private-room entries to the room's level. The constructor binds that fitting to the level, so a
 * room that becomes private later changes the panel too.
 */
#include "table/more_menu.h"

#include "core/property.h"
#include "table/table.h"
#include "ui/image.h"

namespace table {

using namespace std::chrono_literals;

namespace {

constexpr int kMoreSlot = 1;

} // namespace

MoreMenu::MoreMenu(Table& table, std::vector<std::string> privateViews) : m_table(table) {
    privateViews.insert(privateViews.begin(), "view_renewal");
    auto& screen = m_table.screen;
    const auto showLevel = [&screen, views = std::move(privateViews)](int level, int) {
        auto& menu = screen.find<ui::Image>("img_moreBg");
        const bool isPrivate = level == hall::kPrivateRoomLevel;
        // Measured from the image's resource size, not from the present height: 200 gives 300 in a
        // private room, and a second change of level does not multiply 300 again.
        const float height = menu.getResSize().height;
        menu.setHeight(isPrivate ? height * 1.5f : height);
        for (const std::string& view : views)
            screen.find(view).setVisible(isPrivate);
    };
    // Run once by hand for the level that the room has now; the binding serves later changes.
    showLevel(m_table.room.level.get(), 0);
    UIEx::bind(screen, m_table.room.level, showLevel);
}

void MoreMenu::open() {
    auto& more = m_table.screen.find("view_more");
    more.show();
    more.addPropScale(kMoreSlot, {.duration = 200ms, .from = core::Scale{1, 0}, .to = 1, .ease = core::Ease::SinOut});
}

void MoreMenu::close(std::function<void()> then) {
    auto& more = m_table.screen.find("view_more");
    if (!more.getVisible()) {
        if (then)
            then();
        return;
    }
    more.addPropScale(kMoreSlot, {.duration = 300ms, .from = 1, .to = core::Scale{1, 0}, .ease = core::Ease::SinOut})
        .setEvent({more, [&more, then = std::move(then)] {
                       // The scale ends at no height, so it is taken off as the view is hidden.
                       more.removeProp(kMoreSlot);
                       more.hide();
                       if (then)
                           then();
                   }});
}

} // namespace table
