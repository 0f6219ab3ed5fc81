#include "ui/radio_button.h"

namespace ui {

void RadioButton::setChecked(bool checked) {
    if (checked == isChecked())
        return;
    GroupItem::setChecked(checked);
    if (auto* group = dynamic_cast<RadioButtonGroup*>(getGroup()); group && checked)
        group->select(*this);
}

void RadioButtonGroup::setOnChange(Callback<void(int, std::optional<int>)> callback) {
    m_onChange = std::move(callback);
}

void RadioButtonGroup::attachChild(DrawingBase& child) {
    GroupNode::attachChild(child);
    if (auto* button = dynamic_cast<GroupItem*>(&child); button && button->isChecked())
        select(*button);
}

void RadioButtonGroup::onChildRemoved(DrawingBase& child) {
    if (m_selected.get() == &child)
        m_selected = {};
}

bool RadioButtonGroup::setSelected(int position) {
    GroupItem* button = getItem(position);
    return button && select(*button);
}

bool RadioButtonGroup::select(GroupItem& button) {
    if (m_selected.get() == &button)
        return false;
    if (const Weak<GroupItem> previous = std::exchange(m_selected, button))
        previous->setChecked(false);
    button.setChecked(true);
    return true;
}

std::optional<int> RadioButtonGroup::getResult() const {
    for (const GroupItem* button : items()) {
        if (button->isChecked())
            return getItemIndex(*button);
    }
    return std::nullopt;
}

void RadioButtonGroup::clear() {
    GroupNode::clear();
    m_selected = {};
}

void RadioButtonGroup::onItemClick(GroupItem& item) {
    const auto position = getItemIndex(item);
    const auto previous = m_selected ? getItemIndex(*m_selected) : std::nullopt;
    if (position && select(item))
        m_onChange(*position, previous);
}

} // namespace ui
