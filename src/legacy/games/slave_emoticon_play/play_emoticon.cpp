#include "legacy/games/slave_emoticon_play/play_emoticon.h"

#include "core/image_source.h"
#include "effects/anim_frame.h"
#include "legacy/games/slave_emoticons/emoticons.h"

#include <algorithm>

namespace legacy {

namespace {

constexpr float kFrameSize = 110;

} // namespace

std::string emoticonAtlas(std::string_view packFile) {
    std::string name(packFile);
    std::ranges::replace(name, '.', '/');
    return name;
}

void playEmoticon(int number, const core::DrawingBase& seat, core::DrawingBase& players) {
    const std::optional<EmoticonRow> row = emoticon(number);
    if (!row)
        return;
    auto& frames = players.add<effects::animFrame>(
        row->imgName, core::atlas(emoticonAtlas(row->packFile)),
        effects::animFrame::Options{.deltaTime = row->deltaTime, .repeatTime = row->repeatTime});
    const core::Size size = seat.getSize();
    frames.setPos(seat.getPos() + core::Vec2{(size.width - kFrameSize) / 2, (size.height - kFrameSize) / 2});
    frames.play();
}

} // namespace legacy
