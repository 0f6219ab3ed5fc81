#pragma once

#include "ui/image.h"
#include "ui/node.h"
#include "ui/ui_config.h"

namespace ui {

class GroupNode;

/// A picture with two states. A drawing added to it, such as its label, takes taps for it.
class GroupItem : public Images {
public:
    bool isChecked() const { return getImageIndex() == 1; }

    /// Calls no callback, and works on a disabled item too.
    virtual void setChecked(bool checked) { setImageIndex(checked ? 1 : 0); }

    /// A disabled item looks the same, and ignores taps.
    void setEnable(bool enable) { m_enable = enable; }

    GroupNode* getGroup() const;

protected:
    GroupItem(const ItemImages& images, const ImageOptions& options);

    void attachChild(DrawingBase& child) override;
    virtual void onTapOutsideGroup() {}

private:
    void takeTouchesOf(DrawingBase& drawing);
    void onEventTouch(const TouchEvent& touch);

    bool m_enable = true;
};

/// Holds group items and nothing else. Their positions count from 1, in the order of adding.
class GroupNode : public Node {
public:
    /// Adds without anything that a derived group does on addChild().
    GroupItem& addItem(Owned<GroupItem> item);

    /// These hand the item back, and nothing when it is not a member. Dropping the result destroys it.
    Owned<GroupItem> removeItem(GroupItem& item);
    Owned<GroupItem> removeItemByIndex(int position);

    GroupItem* getItem(int position) const;
    std::optional<int> getItemIndex(const GroupItem& item) const;

    /// Unchecks every member.
    virtual void clear();
    void setEnable(bool enable);

    virtual void onItemClick(GroupItem& item) = 0;

protected:
    void attachChild(DrawingBase& child) override;

    std::vector<GroupItem*> items() const;
    std::optional<bool> checkedAt(int position) const;
};

} // namespace ui
