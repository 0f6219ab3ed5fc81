/*
 * Shows, changes and hides the note that stands in for missing rows. The note lives as a named
 * child of its host, so no state is kept here: showEmptyNote looks it up by that name, has
 * makeNote build it on the first showing, and afterwards only changes its text or visibility.
 */
#include "screens/kit/empty_note.h"

#include "core/constants.h"
#include "ui/image.h"
#include "ui/node.h"
#include "ui/text.h"

#include <algorithm>
#include <string>

namespace screens {

namespace {

constexpr std::string_view kNoteName = "empty_note";
constexpr core::Size kPicture{240, 200};
constexpr float kLeastPictureHeight = 72;
constexpr float kMargin = 12; ///< above and below the note, so that it never lies on the well's edge
constexpr float kLineHeight = 40;
constexpr float kSideRoom = 40;
constexpr float kLeastWidth = 200;
constexpr base::Color kSecondary{0xd2, 0xbd, 0xf5};

// A low well gets a smaller picture, at its own shape; one too low for any gets the line alone.
core::DrawingBase& makeNote(core::DrawingBase& host, base::Color colour) {
    auto& note = host.add<ui::Node>();
    note.setName(std::string(kNoteName));
    const float width = std::max(kLeastWidth, host.getSize().width - kSideRoom);
    // The host needs its final size by now, as the note is not measured again. A host 200 high
    // leaves 200 - 40 - 24 = 136 for the picture, which is then 163.2 wide; one 130 high leaves
    // 66, under the least 72, so the line stands alone.
    const float pictureHeight = std::min(kPicture.height, host.getSize().height - kLineHeight - 2 * kMargin);
    const bool pictured = pictureHeight >= kLeastPictureHeight;
    note.setSize(width, pictured ? pictureHeight + kLineHeight : kLineHeight);
    note.setAlign(core::kAlignCenter);
    if (pictured) {
        auto& picture = note.add<ui::Image>("common/img_noData.png");
        picture.setSize(kPicture.width * pictureHeight / kPicture.height, pictureHeight);
        picture.align(core::kAlignTop, 0, 0);
    }
    auto& line = note.add<ui::Text>(
        "",
        core::TextOptions{.size = {width, kLineHeight}, .align = core::kAlignCenter, .fontSize = 24, .color = colour},
        ui::TextFit::Shrink);
    line.setName("text_empty");
    line.align(core::kAlignBottom, 0, 0);
    return note;
}

} // namespace

void showEmptyNote(core::DrawingBase& host, bool shown, std::string_view text, std::optional<base::Color> colour) {
    core::DrawingBase* note = host.getChildByName(kNoteName);
    if (!shown) {
        // A host that never had a note gets none built just to be hidden.
        if (note)
            note->hide();
        return;
    }
    // The colour counts only here; a note that already exists keeps the one it was made with.
    if (!note)
        note = &makeNote(host, colour.value_or(kSecondary));
    // An empty text leaves the line as it was.
    if (!text.empty())
        note->find<ui::Text>("text_empty").setText(text);
    note->show();
}

} // namespace screens
