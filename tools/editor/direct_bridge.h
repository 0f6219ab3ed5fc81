#pragma once

#include "editor/layout_bridge.h"
#include "ui/node.h"

#include <string_view>

namespace ui {
class Image;
}

namespace editor {

/// A custom control of the layout editor: a plain node that the game fills in at run time.
class Custom : public ui::Node {};

/// The layout editor's direct calls, for a host that holds the nodes themselves. Where a call only passes its values to
/// the node's setter of the same name, the host calls the setter; these are the calls that decide something. They
/// share the names of the store's bridge.
class DirectBridge {
public:
    /// Adds the layout kind "CustomControl", whose `customName` "Custom" is the one known.
    explicit DirectBridge(LayoutBridge& names);

    /// As the store's bridge does: not under itself or a descendant, and only a child is removed.
    void editor_addChild(core::DrawingBase& parent, core::DrawingBase& child);
    void editor_removeChild(core::DrawingBase& parent, core::DrawingBase& child);

    /// A frame of the atlas that a non-empty `packFile` names, else the file itself.
    void editor_setFile(ui::Image& image, std::string_view file, std::string_view packFile);

    /// Image `index` of an image drawing shows that rectangle of its picture; any other drawing stays as it was.
    static void editor_setResRectPlain(core::DrawingBase& node, int index, const core::Rect& rect);

    /// `name` is a registry name, "editor" and the editor id. An unknown one gives the move back.
    core::Vec2 editor_calcSetPos(std::string_view name, core::Vec2 move) const;

    /// Builds one node by its kind and names it by its `time`, without attaching it; none when refused.
    core::DrawingBase* editor_newClass(const ui::LayoutNode& record);

    /// The same through editor_loadCustom; a name other than "Custom" clears the registry name of its id.
    core::DrawingBase* editor_newCustom(const ui::LayoutNode& record);

    static core::Owned<core::DrawingBase> editor_loadCustom(const ui::LayoutNode& record);

private:
    LayoutBridge& m_names;
};

} // namespace editor
