/*
 * Shows a player's masked head inside a host control and sets the width of a level bar; the head
 * is found again by its fixed child name, so a host holds one at a time.
 */
#include "screens/kit/portrait.h"

#include "core/drawing_base.h"
#include "ui/mask.h"

#include <algorithm>
#include <utility>

namespace screens {

namespace {

constexpr std::string_view kHeadName = "headImage";

} // namespace

core::DrawingBase* showPortrait(core::DrawingBase& host, const std::string& file, core::Size size,
                                core::ImageSource mask) {
    // The old head goes before the file is checked, so an empty file clears the host.
    if (auto* old = host.getChildByName(kHeadName))
        old->removeSelf();
    if (file.empty())
        return nullptr;
    auto& head = host.add<ui::Mask>(core::ImageSource(file), std::move(mask));
    head.setSize(size.width > 0 ? size : host.getSize());
    head.setAlign(core::kAlignCenter);
    head.setName(std::string(kHeadName));
    return &head;
}

void fillLevelBar(core::DrawingBase& bar, float least, float full, int percent) {
    // Percent is held to 0..100 first. With least 20, full 120 and percent 50, the width is 20 +
    // 100 * 0.5 = 70.
    const float part = static_cast<float>(std::clamp(percent, 0, 100)) / 100;
    bar.setSize(least + (full - least) * part, bar.getSize().height);
}

} // namespace screens
