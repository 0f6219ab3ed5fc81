/*
 * Passes a tap on a two-state item, or on a drawing attached to it, to the group that holds the
 * item, which decides in onItemClick() what the tap means. An item whose parent is not a group
 * handles it in onTapOutsideGroup(). The group keeps no list of its own: items() reads the child
 * list afresh, so positions shift as soon as a member leaves.
 */
#include "ui/group.h"

#include "core/logging.h"

#include <algorithm>

namespace ui {

GroupItem::GroupItem(const ItemImages& images, const ImageOptions& options)
    : Images({images.unchecked, images.checked}, options) {
    takeTouchesOf(*this);
}

GroupNode* GroupItem::getGroup() const {
    return dynamic_cast<GroupNode*>(getParent());
}

void GroupItem::attachChild(DrawingBase& child) {
    Images::attachChild(child);
    takeTouchesOf(child);
}

void GroupItem::takeTouchesOf(DrawingBase& drawing) {
    drawing.setEventTouch({*this, [this](const TouchEvent& touch) { onEventTouch(touch); }});
}

void GroupItem::onEventTouch(const TouchEvent& touch) {
    if (!m_enable || touch.action != kFingerUp)
        return;
    if (GroupNode* group = getGroup())
        group->onItemClick(*this);
    else
        onTapOutsideGroup();
}

void GroupNode::attachChild(DrawingBase& child) {
    // This check is what makes the static_cast in items() valid, so a derived attachChild() must
    // not let other drawings in.
    if (dynamic_cast<GroupItem*>(&child))
        Node::attachChild(child);
    else
        FwLog("The child adding to GroupNode is not a GroupItem");
}

GroupItem& GroupNode::addItem(Owned<GroupItem> item) {
    GroupItem& added = own(std::move(item));
    // The qualified call skips virtual dispatch, so an override in a derived group does not run.
    GroupNode::attachChild(added);
    return added;
}

Owned<GroupItem> GroupNode::removeItem(GroupItem& item) {
    if (item.getGroup() != this)
        return nullptr;
    // The handle from detach() has to let go first, so that the Owned made next is the sole owner.
    item.detach().release();
    return Owned<GroupItem>(item);
}

Owned<GroupItem> GroupNode::removeItemByIndex(int position) {
    GroupItem* item = getItem(position);
    return item ? removeItem(*item) : nullptr;
}

std::vector<GroupItem*> GroupNode::items() const {
    std::vector<GroupItem*> members;
    for (DrawingBase* child : getChildren())
        members.push_back(static_cast<GroupItem*>(child));
    return members;
}

GroupItem* GroupNode::getItem(int position) const {
    const auto members = items();
    // With three members, 3 reads members[2], while 0 and 4 give nullptr.
    return position >= 1 && position <= std::ssize(members) ? members[static_cast<std::size_t>(position - 1)] : nullptr;
}

std::optional<int> GroupNode::getItemIndex(const GroupItem& item) const {
    const auto members = items();
    const auto found = std::find(members.begin(), members.end(), &item);
    return found != members.end() ? std::optional(static_cast<int>(found - members.begin()) + 1) : std::nullopt;
}

std::optional<bool> GroupNode::checkedAt(int position) const {
    const GroupItem* item = getItem(position);
    return item ? std::optional(item->isChecked()) : std::nullopt;
}

void GroupNode::clear() {
    for (GroupItem* item : items())
        item->GroupItem::setChecked(false);
}

void GroupNode::setEnable(bool enable) {
    for (GroupItem* item : items())
        item->setEnable(enable);
}

} // namespace ui
