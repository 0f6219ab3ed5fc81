#pragma once

#include "ui/group.h"

namespace ui {

/// Toggles when tapped, alone or in a CheckBoxGroup.
class CheckBox : public GroupItem {
public:
    explicit CheckBox(const ItemImages& images = defaults().checkBox, const ImageOptions& options = {})
        : GroupItem(images, options) {}

    /// For a box that stands alone; a member's taps go to its group's callback.
    void setOnChange(Callback<void(bool checked)> callback) { m_onChange = std::move(callback); }

private:
    void onTapOutsideGroup() override;

    Callback<void(bool)> m_onChange;
};

class CheckBoxGroup : public GroupNode {
public:
    CheckBox& addCheckBox(Owned<CheckBox> box) { return static_cast<CheckBox&>(addItem(std::move(box))); }
    Owned<GroupItem> removeCheckBox(CheckBox& box) { return removeItem(box); }
    Owned<GroupItem> removeCheckBoxByIndex(int position) { return removeItemByIndex(position); }
    std::optional<int> getCheckBoxIndex(const CheckBox& box) const { return getItemIndex(box); }
    /// Nothing when no box stands there.
    CheckBox* getCheckBox(int position) const { return dynamic_cast<CheckBox*>(getItem(position)); }

    void setOnChange(Callback<void(int position, bool checked)> callback) { m_onChange = std::move(callback); }

    void setChecked(int position, bool checked);
    std::optional<bool> isChecked(int position) const { return checkedAt(position); }

    /// The positions of the checked boxes, ascending.
    std::vector<int> getResult() const;

    /// Every box's state, in order.
    std::vector<bool> getResultPairs() const;

    void onItemClick(GroupItem& item) override;

private:
    Callback<void(int, bool)> m_onChange;
};

} // namespace ui
