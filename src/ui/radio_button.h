#pragma once

#include "ui/group.h"

namespace ui {

/// One choice of a RadioButtonGroup. Outside a group it ignores taps.
class RadioButton : public GroupItem {
public:
    explicit RadioButton(const ItemImages& images = defaults().radioButton, const ImageOptions& options = {})
        : GroupItem(images, options) {}

    /// Checking it makes it its group's selection.
    void setChecked(bool checked) override;
};

/// Keeps one button selected. A checked button that comes by addChild() becomes the selection.
class RadioButtonGroup : public GroupNode {
public:
    /// Unlike addChild(), adding a checked button leaves the selection where it is.
    RadioButton& addButton(Owned<RadioButton> button) { return static_cast<RadioButton&>(addItem(std::move(button))); }
    Owned<GroupItem> removeButton(RadioButton& button) { return removeItem(button); }
    Owned<GroupItem> removeButtonByIndex(int position) { return removeItemByIndex(position); }
    std::optional<int> getButtonIndex(const RadioButton& button) const { return getItemIndex(button); }
    /// Nothing when no button stands there.
    RadioButton* getButton(int position) const { return dynamic_cast<RadioButton*>(getItem(position)); }

    /// Called when a tap changes the selection.
    void setOnChange(Callback<void(int position, std::optional<int> previous)> callback);

    /// True when that changed the selection.
    bool setSelected(int position);
    std::optional<bool> isSelected(int position) const { return checkedAt(position); }

    /// The position of the checked button.
    std::optional<int> getResult() const;

    void clear() override;
    void onItemClick(GroupItem& item) override;

private:
    friend class RadioButton;

    void attachChild(DrawingBase& child) override;
    void onChildRemoved(DrawingBase& child) override;
    bool select(GroupItem& button);

    Weak<GroupItem> m_selected;
    Callback<void(int, std::optional<int>)> m_onChange;
};

} // namespace ui
