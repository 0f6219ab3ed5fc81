#include "ui/check_box.h"

namespace ui {

void CheckBox::onTapOutsideGroup() {
    setChecked(!isChecked());
    m_onChange(isChecked());
}

void CheckBoxGroup::setChecked(int position, bool checked) {
    if (GroupItem* box = getItem(position))
        box->setChecked(checked);
}

std::vector<int> CheckBoxGroup::getResult() const {
    std::vector<int> positions;
    int position = 0;
    for (const GroupItem* box : items()) {
        ++position;
        if (box->isChecked())
            positions.push_back(position);
    }
    return positions;
}

std::vector<bool> CheckBoxGroup::getResultPairs() const {
    std::vector<bool> states;
    for (const GroupItem* box : items())
        states.push_back(box->isChecked());
    return states;
}

void CheckBoxGroup::onItemClick(GroupItem& item) {
    if (const auto position = getItemIndex(item)) {
        item.setChecked(!item.isChecked());
        m_onChange(*position, item.isChecked());
    }
}

} // namespace ui
