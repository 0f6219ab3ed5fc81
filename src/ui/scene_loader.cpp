#include "ui/scene_loader.h"

#include "base/files.h"
#include "engine/engine.h"
#include "engine/paths.h"
#include "ui/builders.h"
#include "ui/context.h"

#include <fmt/core.h>

#include <set>

namespace ui {
namespace {

struct LoaderState {
    LoadFuncMap loadFuncMap = builtInKinds();
    std::map<std::string, LayoutNode, std::less<>> layouts;
    std::map<std::int64_t, Weak<DrawingBase>> editorNodes;
    std::set<std::string, std::less<>> takeChildren;
};

LoaderState& state() {
    return runState<LoaderState>();
}

LayoutNode readLayout(std::string_view path) {
    const std::string file = fmt::format("{}.xml", path);
    const auto xml = runtime().engine().paths().readScript(file);
    if (!xml)
        throw LayoutError(fmt::format("{}: no such layout", file));
    return parseLayout(*xml, file);
}

Owned<DrawingBase> buildTree(const LayoutNode& record) {
    auto node = record.number("type") > 0 ? SceneLoader::loadUI(record) : SceneLoader::loadView(record);
    state().editorNodes[static_cast<std::int64_t>(record.number("time"))] = node;
    if (state().takeChildren.contains(record.typeName))
        return node;
    for (const LayoutNode& child : record.children)
        node->addChild(buildTree(child));
    return node;
}

} // namespace

const LayoutNode& requireview(std::string_view path) {
    auto& layouts = state().layouts;
    const auto known = layouts.find(path);
    return known != layouts.end() ? known->second : layouts.emplace(path, readLayout(path)).first->second;
}

namespace SceneLoader {

Owned<DrawingBase> load(const LayoutNode& layout) {
    auto top = buildTree(layout);
    top->setLayoutName(layout.file);
    top->addToRoot();
    return top;
}

Owned<DrawingBase> load(std::string_view path) {
    return load(requireview(path));
}

void registLoadFunc(std::string kind, Builder builder, Children children) {
    if (children == Children::Taken)
        state().takeChildren.insert(kind);
    else
        state().takeChildren.erase(kind);
    state().loadFuncMap[std::move(kind)] = std::move(builder);
}

Owned<DrawingBase> loadUI(const LayoutNode& record) {
    const auto kind = state().loadFuncMap.find(record.typeName);
    if (kind == state().loadFuncMap.end())
        record.fail("no such kind");
    return kind->second(record);
}

Owned<DrawingBase> loadView(const LayoutNode& record) {
    return state().loadFuncMap.contains(record.typeName) ? loadUI(record) : loadNilNode(record);
}

Owned<DrawingBase> loadNilNode(const LayoutNode& record) {
    auto node = make<Node>();
    setBaseInfo(*node, record);
    return node;
}

void setBaseInfo(DrawingBase& node, const LayoutNode& record) {
    node.setDebugName(record.typeName + "|" + record.text("name"));
    node.setName(record.text("name"));
    node.setFillParent(record.flag("fillParentWidth"), record.flag("fillParentHeight"));
    if (const auto margins =
            record.findInsets({"fillTopLeftX", "fillBottomRightX", "fillTopLeftY", "fillBottomRightY"}))
        node.setFillRegion(margins);
    node.setPos({record.number("x"), record.number("y")});
    node.setAlign(alignIn(record, "nodeAlign").value_or(kAlignTopLeft));

    const Size asked{record.number("width"), record.number("height")};
    const Size natural = node.getLayout().size;
    node.setSize(asked.width > 0 ? asked.width : natural.width, asked.height > 0 ? asked.height : natural.height);
    node.setVisible(record.flag("visible"));
}

ImageSource getResPath(const LayoutNode& record, std::string_view file) {
    if (file.empty() || !record.has("packFile"))
        return file;

    const std::string packFile = record.text("packFile");
    const std::string map = packFile.substr(0, packFile.find('.'));
    const std::string frame = base::fileName(file);
    if (auto found = atlas(map).find(frame))
        return *found;
    record.fail(fmt::format("the atlas {} has no frame {}", map, frame));
}

DrawingBase* getEditorNode(std::int64_t id) {
    const auto found = state().editorNodes.find(id);
    return found != state().editorNodes.end() ? found->second.get() : nullptr;
}

} // namespace SceneLoader

LayoutView::LayoutView(std::string_view path) {
    const LayoutNode& record = requireview(path);
    DrawingBase& top = addChild(SceneLoader::load(record));
    const Layout place = top.getLayout();
    setLayoutName(record.file);
    align(place.align).pos(place.offset).setSize(place.size);
    setFillParent(place.fillParentWidth, place.fillParentHeight);
    setFillRegion(place.fillRegion);
    top.setFillRegion(Insets());
}

} // namespace ui
