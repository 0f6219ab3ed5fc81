/*
 * Carries out a layout editor's commands on the live node tree, with the named store "editor" as
 * both argument list and result list: the host writes keys, calls a method and reads back the
 * answer, if there is one. Nodes are found by their editor id, `time`, first in m_names and then
 * in the scene loader. Nodes built without a parent are owned by m_unattached until adopted, while
 * pictures and drawings have id maps of their own. Several methods use the same keys for different
 * things, so arguments should be written afresh before a call.
 */
#include "editor/layout_bridge.h"

#include "core/dict.h"
#include "core/display.h"
#include "core/drawing_image.h"
#include "core/image_source.h"
#include "core/logging.h"
#include "core/root_node.h"
#include "ui/scene_loader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace editor {
namespace {

constexpr auto kLog = core::overridePrint("LayoutEditor");

core::Dict store() {
    return core::Dict("editor");
}

std::int64_t number(std::string_view key) {
    return store().getInt64(key);
}

} // namespace

LayoutBridge::LayoutBridge(std::string_view startLayout) {
    core::getRootNode().addChild(ui::SceneLoader::load(startLayout));
}

// An entry in m_names wins even when it gives null, so an id that name() cleared does not fall
// back to the loader's node.
core::DrawingBase* LayoutBridge::node(std::int64_t time) const {
    const auto named = m_names.find(time);
    return named != m_names.end() ? named->second.get() : ui::SceneLoader::getEditorNode(time);
}

void LayoutBridge::setPos() {
    if (core::DrawingBase* found = node(number("time")))
        found->setPos(static_cast<float>(number("x")), static_cast<float>(number("y")));
}

void LayoutBridge::setName() {
    if (core::DrawingBase* found = node(number("time")))
        found->setName(store().getString("newName"));
}

void LayoutBridge::setLevel() {
    if (core::DrawingBase* found = node(number("time")))
        found->setLevel(static_cast<int>(number("level")));
}

void LayoutBridge::adopt(core::DrawingBase& parent, core::DrawingBase& child) {
    // A node under itself, or under one of its own descendants, would leave the tree.
    if (parent.isWithin(child))
        return;
    const auto kept = std::ranges::find_if(m_unattached, [&](const auto& node) { return node.get() == &child; });
    // A child that is not in the list is passed by reference, since this class holds no ownership
    // of it to give.
    if (kept == m_unattached.end()) {
        parent.addChild(child);
        return;
    }
    // Ownership moves from the list into the tree, and the slot left empty is erased after that.
    parent.addChild(std::move(*kept));
    m_unattached.erase(kept);
}

void LayoutBridge::removeIfChild(core::DrawingBase& parent, core::DrawingBase& child) {
    if (child.getParent() == &parent)
        parent.removeChild(child);
}

void LayoutBridge::addChild() {
    core::DrawingBase* parent = node(number("time"));
    core::DrawingBase* child = node(number("childTime"));
    if (parent && child)
        adopt(*parent, *child);
}

void LayoutBridge::removeChild() {
    core::DrawingBase* parent = node(number("time"));
    core::DrawingBase* child = node(number("childTime"));
    if (parent && child)
        removeIfChild(*parent, *child);
}

core::DrawingBase* LayoutBridge::name(std::int64_t time, core::Owned<core::DrawingBase> node,
                                      core::DrawingBase* parent) {
    // Taken before the move, because `node` is empty afterwards.
    core::DrawingBase* named = node.get();
    // Stored even when null, which clears the id; an earlier entry of the same id is replaced.
    m_names[time] = named;
    if (named && parent)
        parent->addChild(std::move(node));
    else if (named)
        m_unattached.push_back(std::move(node));
    return named;
}

// Turns a position counted from the top left into the offset that the node's alignment counts.
// With a parent 800 wide and a node 200 wide, 600 is spare: x 500 becomes 100 when aligned right,
// 200 when centred and stays 500 when aligned left. The heights give y in the same way.
core::Vec2 LayoutBridge::offsetFor(const core::DrawingBase& node, core::Vec2 move) {
    if (node.getLayout().fillRegion)
        return move;
    const core::DrawingBase* parent = node.getParent();
    // A node without a parent is measured against the whole display.
    const core::Size outer = parent ? parent->getSize() : core::display().size();
    const core::Size own = node.getSize();
    const float spareX = outer.width - own.width;
    const float spareY = outer.height - own.height;
    const auto align = node.getAlign();
    const bool right = align == core::kAlignTopRight || align == core::kAlignRight || align == core::kAlignBottomRight;
    const bool middleX = align == core::kAlignTop || align == core::kAlignCenter || align == core::kAlignBottom;
    const bool bottom =
        align == core::kAlignBottomLeft || align == core::kAlignBottom || align == core::kAlignBottomRight;
    const bool middleY = align == core::kAlignLeft || align == core::kAlignCenter || align == core::kAlignRight;
    return {right     ? spareX - move.x
            : middleX ? move.x - spareX / 2
                      : move.x,
            bottom    ? spareY - move.y
            : middleY ? move.y - spareY / 2
                      : move.y};
}

void LayoutBridge::calcSetPos() {
    const core::Vec2 move(static_cast<float>(number("moveX")), static_cast<float>(number("moveY")));
    const core::DrawingBase* found = node(number("time"));
    const core::Vec2 offset = found ? offsetFor(*found, move) : move;
    // lround() takes halves away from zero: 12.5 is stored as 13 and -12.5 as -13.
    store().setInt("newX", std::lround(offset.x));
    store().setInt("newY", std::lround(offset.y));
}

// Rebuilds a layout record from the flat store, with fields counted from 1 to "num". A name1 of
// "x" with type1 0 and value1 40 gives keys["x"] = "40". Type 0 is read as an integer, 1 as a
// double and any other as text; a name that comes twice keeps its last value.
ui::LayoutNode LayoutBridge::getNodeTable() const {
    ui::LayoutNode record;
    record.file = "the layout editor";
    const core::Dict dict = store();
    for (int field = 1; field <= dict.getInt("num"); ++field) {
        const std::string name = dict.getString(fmt::format("name{}", field));
        const std::string value = fmt::format("value{}", field);
        switch (dict.getInt(fmt::format("type{}", field))) {
        case 0:
            record.keys[name] = std::to_string(dict.getInt64(value));
            break;
        case 1:
            record.keys[name] = fmt::format("{}", dict.getDouble(value));
            break;
        default:
            record.keys[name] = dict.getString(value);
        }
    }
    // The kind has a member of its own, so it is taken out of the keys and not just copied.
    if (const auto kind = record.keys.extract("typeName"))
        record.typeName = kind.mapped();
    return record;
}

// A `type` above 0 goes to loadUI(), any other to loadView(). A LayoutError becomes a log line and
// an empty result, so callers test for null.
core::Owned<core::DrawingBase> LayoutBridge::build(const ui::LayoutNode& record) {
    try {
        return record.number("type") > 0 ? ui::SceneLoader::loadUI(record) : ui::SceneLoader::loadView(record);
    } catch (const ui::LayoutError& fault) {
        kLog.error("{}", fault.what());
        return {};
    }
}

void LayoutBridge::newNode() {
    core::DrawingBase* parent = node(number("parentTime"));
    const ui::LayoutNode record = getNodeTable();
    auto built = build(record);
    // Returning before name() keeps whatever the id named before.
    if (!built)
        return;
    name(static_cast<std::int64_t>(record.number("time")), std::move(built), parent);
}

void LayoutBridge::reCreateNode() {
    const std::int64_t time = number("time");
    core::DrawingBase* old = node(time);
    if (!old)
        return;
    // Built before the old node is touched, so a refused record leaves the tree as it was.
    auto built = build(getNodeTable());
    if (!built)
        return;
    // The children move over before destroy(), or they would go with the old node.
    for (auto& child : old->detachAllChildren())
        built->addChild(std::move(child));
    // Read while `old` still exists. The new node goes under the root when the old one had no
    // parent.
    core::DrawingBase& parent = old->getParent() ? *old->getParent() : core::getRootNode();
    old->destroy();
    // The id has to name the new node, or later commands would no longer reach it.
    m_names[time] = parent.addChild(std::move(built));
}

// Lists the frames of an atlas in numbered keys from 1. "nameN" and "num" are also what
// getNodeTable() reads, so a record must be written after this call. Only "num" bounds the list:
// keys of a longer atlas read earlier stay behind it.
void LayoutBridge::readPack() {
    core::Dict dict = store();
    int count = 0;
    for (const auto& [name, frame] : core::atlas(dict.getString("packName")).frames()) {
        ++count;
        const core::Rect rect = frame.frame.value_or(core::Rect{});
        dict.setString(fmt::format("name{}", count), name);
        dict.setString(fmt::format("file{}", count), frame.file);
        dict.setInt(fmt::format("x{}", count), std::lround(rect.x));
        dict.setInt(fmt::format("y{}", count), std::lround(rect.y));
        dict.setInt(fmt::format("width{}", count), std::lround(rect.width));
        dict.setInt(fmt::format("height{}", count), std::lround(rect.height));
    }
    dict.setInt("num", count);
}

void LayoutBridge::getDrawingId() {
    core::Dict dict = store();
    core::DrawingBase* found = node(number("time"));
    if (!found) {
        dict.setInt("drawingId", -1);
        return;
    }
    // A node that already has a drawing id keeps it, so asking twice gives the same number.
    const auto known =
        std::ranges::find_if(m_drawings, [found](const auto& drawing) { return drawing.second.get() == found; });
    // A new id follows the highest one: after 1 and 7 comes 8. The floor of 1 matters when the ids
    // are all negative: a highest of -5 would give -4, and becomes 1.
    const std::int64_t id = known != m_drawings.end() ? known->first
                            : m_drawings.empty()      ? 1
                                                      : std::max<std::int64_t>(m_drawings.rbegin()->first + 1, 1);
    // From here on drawingDelete() with this id destroys the layout node itself.
    m_drawings[id] = *found;
    dict.setInt("drawingId", id);
}

void LayoutBridge::resCreateTextImage() {
    const core::Dict dict = store();
    const auto channel = [&](std::string_view key) {
        // Clamped before the cast, or 300 would wrap to 44 where 255 is wanted.
        return static_cast<std::uint8_t>(std::clamp<std::int64_t>(number(key), 0, 255));
    };
    // A number below 0 or above kAlignTopLeft leaves the alignment unset, so no value outside that
    // range is cast to the enum.
    const auto align = number("iAlign");
    core::TextOptions options{
        .size = {dict.getInt("iWidth"), dict.getInt("iHeight")},
        .align = align >= 0 && align <= static_cast<std::int64_t>(core::kAlignTopLeft)
                     ? std::optional(static_cast<core::Align>(align))
                     : std::nullopt,
        .fontSize = static_cast<float>(dict.getInt("iFontSize")),
        .color = core::Color{channel("iRed255"), channel("iGreen255"), channel("iBlue255")},
        .multiLines = dict.getInt("iMultiLine") != 0 ? core::kTextMultiLines : core::kTextSingleLine,
    };
    if (const std::string font = dict.getString("strFont"); !font.empty())
        options.fontName = font;
    // A size of zero or less is passed on as no size at all.
    if (!options.fontSize || *options.fontSize <= 0)
        options.fontSize.reset();
    m_pictures[number("iResId")] = std::make_shared<core::ResText>(dict.getString("strText"), options);
}

void LayoutBridge::resGetImageSize() {
    core::Dict dict = store();
    const auto found = m_pictures.find(number("iResId"));
    const core::Size size = found != m_pictures.end() ? found->second->getSize() : core::Size{};
    // The answer goes into the same keys that resCreateTextImage() reads as its size, so they must
    // be set again before the next text is made.
    dict.setInt("iWidth", std::lround(size.width));
    dict.setInt("iHeight", std::lround(size.height));
}

void LayoutBridge::resDelete() {
    m_pictures.erase(number("iResId"));
}

void LayoutBridge::drawingCreateImage() {
    const core::Dict dict = store();
    const auto picture = m_pictures.find(number("iResId"));
    if (picture == m_pictures.end()) {
        kLog.error("there is no picture {} to draw", number("iResId"));
        return;
    }
    std::optional<core::Insets> grid9;
    if (number("iGrid9") != 0)
        grid9 = core::Insets{static_cast<float>(number("iLeftWidth")), static_cast<float>(number("iRightWidth")),
                             static_cast<float>(number("iTopWidth")), static_cast<float>(number("iBottomWidth"))};
    auto image = core::make<core::DrawingImage>(picture->second, grid9);
    image->setPos(static_cast<float>(dict.getDouble("x")), static_cast<float>(dict.getDouble("y")));
    image->setSize(static_cast<float>(dict.getDouble("fWidth")), static_cast<float>(dict.getDouble("fHeight")));
    image->setLevel(static_cast<int>(number("iLevel")));
    m_drawings[number("iDrawingId")] = core::getRootNode().addChild(std::move(image));
}

void LayoutBridge::drawingDelete() {
    const auto found = m_drawings.find(number("iDrawingId"));
    if (found == m_drawings.end())
        return;
    // The drawing may have gone already; its id is dropped either way.
    if (core::DrawingBase* drawing = found->second.get())
        drawing->destroy();
    m_drawings.erase(found);
}

} // namespace editor
