#pragma once

#include "core/drawing_base.h"
#include "core/res.h"
#include "ui/layout.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace editor {

/// The layout editor's view of a layout as the phone builds it, changed live through the engine's named store
/// "editor": the host writes a command's arguments there, calls the command, and reads its results there.
///
/// Nodes are named by their editor id, the layout's `time`. A command that names no node does nothing; a name whose
/// node has been destroyed names none.
class LayoutBridge {
public:
    /// Builds the start-up layout at the top of the scene.
    explicit LayoutBridge(std::string_view startLayout);

    void setPos();       ///< time, x, y
    void setName();      ///< time, newName
    void setLevel();     ///< time, level
    void addChild();     ///< time, childTime: not under itself or one of its own descendants
    void removeChild();  ///< time, childTime: destroys the child with its subtree, when it is one
    void calcSetPos();   ///< moveX, moveY, time; writes newX, newY
    void newNode();      ///< parentTime and a description: builds, names and attaches the node
    void reCreateNode(); ///< time and a description: rebuilds the node in place, keeping its children
    void readPack();     ///< packName; writes num and, per frame, name, file, x, y, width and height

    // Pictures and drawings of the host's own, under ids that it chooses. They are no nodes: the host deletes them,
    // and an id taken again names the newer one. The engine has no groups, so iGroup is read and has no effect.
    void getDrawingId();       ///< time; writes drawingId, the node's id among the drawings, -1 for none
    void resCreateTextImage(); ///< iResId, strText, iWidth, iHeight, iRed255, iGreen255, iBlue255, iAlign, strFont,
                               ///< iFontSize, iMultiLine
    void resGetImageSize();    ///< iResId; writes iWidth and iHeight, 0 for no picture
    void resDelete();          ///< iResId
    void drawingCreateImage(); ///< iDrawingId, iResId, x, y, fWidth, fHeight, iGrid9, iLeftWidth, iRightWidth,
                               ///< iBottomWidth, iTopWidth, iLevel: at the top of the scene
    void drawingDelete();      ///< iDrawingId: a node is taken out of its parent and destroyed

    /// The description written as num, then name, type and value of each field.
    ui::LayoutNode getNodeTable() const;

    core::DrawingBase* node(std::int64_t time) const;

    /// The offset that puts a node at (moveX, moveY) of its parent under its alignment.
    static core::Vec2 offsetFor(const core::DrawingBase& node, core::Vec2 move);

    /// One node by its kind, or none when the description is refused, which is logged.
    static core::Owned<core::DrawingBase> build(const ui::LayoutNode& record);

    /// A child that would end under itself stays where it is.
    void adopt(core::DrawingBase& parent, core::DrawingBase& child);

    /// Destroys the child with its subtree, when it is one.
    static void removeIfChild(core::DrawingBase& parent, core::DrawingBase& child);

    /// Names a node by an editor id and adds it to the parent, or keeps it while it hangs nowhere. A null node clears
    /// the name.
    core::DrawingBase* name(std::int64_t time, core::Owned<core::DrawingBase> node, core::DrawingBase* parent);

private:
    std::map<std::int64_t, core::Weak<core::DrawingBase>> m_names; // those built here; the layout's are the loader's
    std::vector<core::Owned<core::DrawingBase>> m_unattached;
    std::map<std::int64_t, std::shared_ptr<core::ResPicture>> m_pictures;
    std::map<std::int64_t, core::Weak<core::DrawingBase>> m_drawings;
};

} // namespace editor
