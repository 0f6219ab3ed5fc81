#pragma once

#include "core/image_source.h"
#include "ui/layout.h"
#include "ui/node.h"

#include <cstdint>
#include <functional>

namespace ui {

/// The layout in a file such as "view/dummy/cardLayout", read once a run. Throws LayoutError.
const LayoutNode& requireview(std::string_view path);

/// Builds widget trees from layouts; docs/layouts.md has the format. A fault in a layout throws LayoutError.
///
///     auto& root = addChild(SceneLoader::load("view/dummy/cardLayout"));
///     root.find<ui::Text>("seat/name").setText(player.name);
namespace SceneLoader {

/// Builds one node, without its children.
using Builder = std::function<Owned<DrawingBase>(const LayoutNode&)>;

/// The whole tree, at the top of the scene until it is added elsewhere.
Owned<DrawingBase> load(const LayoutNode& layout);
Owned<DrawingBase> load(std::string_view path);

/// Whether the children of a kind's node are built as widgets under it, or read by its builder as part of it.
enum class Children { Built, Taken };

/// Adds or replaces a kind for the rest of the run. Its builder ends with setBaseInfo().
void registLoadFunc(std::string kind, Builder builder, Children children = Children::Built);

/// One node by the builder of its kind, which must have one.
Owned<DrawingBase> loadUI(const LayoutNode& record);

/// The same, but a kind without a builder is a plain Node.
Owned<DrawingBase> loadView(const LayoutNode& record);
Owned<DrawingBase> loadNilNode(const LayoutNode& record);

/// The name, fill, position, alignment, size and visibility.
void setBaseInfo(DrawingBase& node, const LayoutNode& record);

/// The file itself, or its frame where the record names a `packFile`.
ImageSource getResPath(const LayoutNode& record, std::string_view file);

/// The node last built under an editor id, while it lives.
DrawingBase* getEditorNode(std::int64_t id);

} // namespace SceneLoader

/// A node that is a layout: the base for rows, seats and panels. It takes the size and the place of the top node.
///
///     class RankRow : public ui::LayoutView {
///     public:
///         explicit RankRow(const Rank& rank) : LayoutView("view/kScreen_960_640/rankRow") {
///             find<ui::Text>("name").setText(rank.name);
///         }
///     };
class LayoutView : public Node {
public:
    explicit LayoutView(std::string_view path);
};

} // namespace ui
