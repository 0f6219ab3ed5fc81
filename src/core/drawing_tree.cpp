// DrawingBase's life, its parent and children, and the searches by name.

#include "core/drawing_base.h"
#include "core/root_node.h"
#include "core/touch_handlers.h"

#include <fmt/core.h>

#include <algorithm>

namespace core {

DrawingBase::DrawingBase() = default;

DrawingBase::~DrawingBase() {
    // There is something left to do only when a constructor or a dtor() threw, or the drawing was on the stack.
    destroyChildren();
    // Does nothing after a normal dtor(), because the first call has already set m_parent to null.
    leaveParent();
}

void DrawingBase::dtor() {
    PropHolder::dtor();
    destroyChildren();
    leaveParent();
    m_live.end();
}

// Takes the front child each time instead of iterating, because a child erases itself from
// m_children as it leaves. The loop ends only because each pass removes one child.
void DrawingBase::destroyChildren() {
    while (!m_children.empty()) {
        DrawingBase& child = *m_children.front();
        child.destroy();
        // A child whose own dtor() is destroying this drawing has not left yet.
        child.leaveParent();
    }
}

// Clears m_parent first, so a second call, or one made from onChildRemoved(), returns at once. A
// parent that is itself being destroyed is not told of the loss.
void DrawingBase::leaveParent() {
    DrawingBase* parent = std::exchange(m_parent, nullptr);
    if (!parent)
        return;
    // The erase relies on the child being in the list: m_parent and the parent's m_children must
    // change together, as they do here and in attachChild().
    parent->m_children.erase(std::ranges::find(parent->m_children, this));
    parent->m_drawOrder.clear();
    if (parent->alive())
        parent->onChildRemoved(*this);
}

// The check walks up from this drawing. A cycle would make the recursive walks such as isWithin()
// and isShown() endless.
void DrawingBase::addChild(DrawingBase& child) {
    if (isWithin(child))
        throw std::logic_error("a drawing cannot be added to itself or to its own descendant");
    // A child given to a dead parent is destroyed rather than left without a place in the tree,
    // and a dead child is ignored.
    if (!alive())
        child.destroy();
    else if (child.alive())
        attachChild(child);
}

// Leaves the old parent first, so a drawing is in one list at a time. Adding a child again to the
// parent it already has moves it to the end, above its siblings of the same level. Layout and
// onParentChanged() come last, when they can see the new parent.
void DrawingBase::attachChild(DrawingBase& child) {
    child.leaveParent();
    child.m_parent = this;
    m_children.push_back(&child);
    m_drawOrder.clear();
    child.reviseLayout();
    child.onParentChanged();
}

DrawingBase& DrawingBase::addTo(DrawingBase& parent, std::optional<int> level) {
    parent.addChild(*this);
    // Set after the adding, so that a changed level clears the draw order of the new parent and
    // not of the old one.
    setLevel(level.value_or(m_level));
    return *this;
}

DrawingBase& DrawingBase::addToRoot() {
    return addTo(getRootNode());
}

void DrawingBase::removeChild(DrawingBase& child) {
    child.destroy();
}

void DrawingBase::removeAllChildren() {
    // Walks a copy, because each destroyed child erases itself from m_children.
    for (DrawingBase* child : std::vector(m_children))
        child->destroy();
}

// The drawing leaves its parent and its former owner before the layout is revised, so both later
// calls see it without a parent. The caller then holds it through the result, which is null for a
// drawing that is no longer alive.
Owned<DrawingBase> DrawingBase::detach() {
    if (!alive())
        return nullptr;
    leaveParent();
    disown();
    reviseLayout();
    onParentChanged();
    return Owned<DrawingBase>(*this);
}

std::vector<Owned<DrawingBase>> DrawingBase::detachAllChildren() {
    std::vector<Owned<DrawingBase>> detached;
    // A child that is no longer alive leaves a null entry in the result.
    for (DrawingBase* child : getChildren())
        detached.push_back(child->detach());
    return detached;
}

// Null for a direct child of the root node as well as for a drawing without a parent; code that
// must tell them apart has to look at m_parent.
DrawingBase* DrawingBase::getParent() const {
    return m_parent && m_parent != &getRootNode() ? m_parent : nullptr;
}

// Sorts by level on demand and keeps the result until a child comes, goes or changes level; an
// empty m_drawOrder means it must be rebuilt. The sort is stable, so children of one level stay in
// the order of adding: A, B, C, D with levels 0, 2, 0, 1 give A, C, D, B. The span must not be
// kept across such changes.
std::span<DrawingBase* const> DrawingBase::drawOrder() const {
    if (m_drawOrder.empty()) {
        m_drawOrder = m_children;
        if (!std::ranges::is_sorted(m_drawOrder, {}, &DrawingBase::m_level))
            std::ranges::stable_sort(m_drawOrder, {}, &DrawingBase::m_level);
    }
    return m_drawOrder;
}

void DrawingBase::setLevel(int level) {
    if (std::exchange(m_level, level) != level && m_parent)
        m_parent->m_drawOrder.clear();
}

bool DrawingBase::isWithin(const DrawingBase& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->isWithin(ancestor));
}

// Needs every ancestor to be visible and the chain to end at the root node, so a detached tree is
// not shown.
bool DrawingBase::isShown() const {
    return m_visible && (m_parent ? m_parent->isShown() : this == &getRootNode());
}

std::vector<std::string> DrawingBase::getFullName() const {
    std::vector<std::string> names;
    appendNames(names, nullptr);
    return names;
}

std::optional<std::vector<std::string>> DrawingBase::getRelativeName(const DrawingBase& root) const {
    if (!isWithin(root))
        return std::nullopt;
    std::vector<std::string> names;
    appendNames(names, &root);
    return names;
}

// Goes up before it adds its own name, which puts the topmost name first. The name of `top` itself
// is included, and drawings without a name are skipped; a null `top` goes all the way up.
void DrawingBase::appendNames(std::vector<std::string>& names, const DrawingBase* top) const {
    if (m_parent && this != top)
        m_parent->appendNames(names, top);
    if (!m_name.empty())
        names.push_back(m_name);
}

DrawingBase* DrawingBase::getChildByName(std::string_view name) const {
    const auto child = std::ranges::find(m_children, name, &DrawingBase::m_name);
    return child == m_children.end() ? nullptr : *child;
}

DrawingBase* DrawingBase::findChildByName(std::string_view name) const {
    return findBy(&DrawingBase::m_name, name);
}

DrawingBase* DrawingBase::findChildByDebugName(std::string_view name) const {
    return findBy(&DrawingBase::m_debugName, name);
}

// Looks at all direct children before going down, so a child wins over a deeper namesake. Below
// that it is depth first: anything within the first child wins over a grandchild in the second.
DrawingBase* DrawingBase::findBy(std::string DrawingBase::*label, std::string_view name) const {
    if (const auto child = std::ranges::find(m_children, name, label); child != m_children.end())
        return *child;
    for (const DrawingBase* child : m_children) {
        if (DrawingBase* found = child->findBy(label, name))
            return found;
    }
    return nullptr;
}

// Each step may skip levels, since it searches all descendants. Only the first match of a step is
// followed: for "a/b", a second "a" is not tried when the first holds no "b".
DrawingBase* DrawingBase::findChildByPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    DrawingBase* step = findChildByName(path.substr(0, slash));
    return step && slash != path.npos ? step->findChildByPath(path.substr(slash + 1)) : step;
}

// Always throws. A path that does lead to a drawing is reported as being of another kind.
void DrawingBase::failToFind(std::string_view path) const {
    const char* fault = findChildByPath(path) ? "is of another kind" : "is missing";
    throw std::logic_error(fmt::format(R"(control "{}" {} in "{}")", path, fault, nearestLayoutName()));
}

// Tries this drawing and its ancestors, then its direct children, and last falls back on its own
// name. The view points into a drawing's string and must not outlive it.
std::string_view DrawingBase::nearestLayoutName() const {
    for (const DrawingBase* node = this; node; node = node->m_parent) {
        if (!node->m_layoutName.empty())
            return node->m_layoutName;
    }
    for (const DrawingBase* child : m_children) {
        if (!child->m_layoutName.empty())
            return child->m_layoutName;
    }
    return m_name;
}

} // namespace core
