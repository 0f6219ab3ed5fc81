/*
 * Lets a host that holds the nodes edit a layout without going through the store, by handing most
 * of the work to the LayoutBridge it was given. New nodes are named there by their `time` and stay
 * unattached until editor_addChild() places them. That LayoutBridge is kept by reference and must
 * outlive this object.
 */
#include "editor/direct_bridge.h"

#include "base/strings.h"
#include "ui/image.h"
#include "ui/scene_loader.h"

namespace editor {

DirectBridge::DirectBridge(LayoutBridge& names) : m_names(names) {
    // This function captures nothing, so it relies on no DirectBridge staying alive.
    ui::SceneLoader::registLoadFunc("CustomControl", [](const ui::LayoutNode& record) {
        auto custom = editor_loadCustom(record);
        if (!custom)
            record.fail("no custom control is called " + record.text("customName"));
        return custom;
    });
}

void DirectBridge::editor_addChild(core::DrawingBase& parent, core::DrawingBase& child) {
    m_names.adopt(parent, child);
}

void DirectBridge::editor_removeChild(core::DrawingBase& parent, core::DrawingBase& child) {
    LayoutBridge::removeIfChild(parent, child);
}

void DirectBridge::editor_setFile(ui::Image& image, std::string_view file, std::string_view packFile) {
    if (packFile.empty()) {
        image.setFile(file);
        return;
    }
    // getResPath() takes a layout record, so one that holds only the atlas name is made up for the
    // call.
    ui::LayoutNode record;
    record.keys.emplace("packFile", packFile);
    try {
        image.setFile(ui::SceneLoader::getResPath(record, file));
    } catch (const ui::LayoutError&) {
        // An atlas without the frame leaves the picture as it was; the loader has said why.
    }
}

void DirectBridge::editor_setResRectPlain(core::DrawingBase& node, int index, const core::Rect& rect) {
    if (auto* image = dynamic_cast<core::DrawingImage*>(&node))
        image->setResRectPlain(index, rect);
}

core::Vec2 DirectBridge::editor_calcSetPos(std::string_view name, core::Vec2 move) const {
    constexpr std::string_view kPrefix = "editor";
    // For "editor42" the prefix is cut off and the id looked up is 42.
    const auto time = name.starts_with(kPrefix) ? base::parseInteger(name.substr(kPrefix.size())) : std::nullopt;
    const core::DrawingBase* node = time ? m_names.node(*time) : nullptr;
    return node ? LayoutBridge::offsetFor(*node, move) : move;
}

core::DrawingBase* DirectBridge::editor_newClass(const ui::LayoutNode& record) {
    // A refused build still reaches name(), which then stores null for the id.
    // LayoutBridge::newNode() differs: it returns first and keeps the old entry.
    return m_names.name(static_cast<std::int64_t>(record.number("time")), LayoutBridge::build(record), nullptr);
}

core::DrawingBase* DirectBridge::editor_newCustom(const ui::LayoutNode& record) {
    return m_names.name(static_cast<std::int64_t>(record.number("time")), editor_loadCustom(record), nullptr);
}

core::Owned<core::DrawingBase> DirectBridge::editor_loadCustom(const ui::LayoutNode& record) {
    if (record.text("customName") != "Custom")
        return {};
    auto custom = core::make<Custom>();
    ui::SceneLoader::setBaseInfo(*custom, record);
    return custom;
}

} // namespace editor
