#pragma once

#include "common/image_number.h"
#include "ui/node.h"

namespace legacy {

/// A countdown of whole seconds shown in a number node: `times`, then one less each second down to 0; a second
/// after 0 it stops. It takes the number node's size but leaves placing both to the caller.
class NumberTimer : public ui::Node {
public:
    static constexpr int kTickSlot = 1;

    NumberTimer(int times, common::ImageNumber& nodeNumber);

    bool counting() const { return hasProp(kTickSlot); }

private:
    void show(int count);

    core::Weak<common::ImageNumber> m_number;
};

} // namespace legacy
