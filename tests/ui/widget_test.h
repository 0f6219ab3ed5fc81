#pragma once

#include "support/runtime_test.h"
#include "ui/node.h"

#include <gmock/gmock.h>

namespace ui {

using testing::ElementsAre;
using testing::IsEmpty;

inline Owned<Node> box(float width, float height) {
    auto node = make<Node>();
    node->setSize(width, height);
    return node;
}

class WidgetTest : public support::RuntimeTest {
protected:
    using RuntimeTest::RuntimeTest;

    /// Drags and comes to a halt before letting go, so that nothing flings.
    void pull(Vec2 from, Vec2 by) {
        press(from);
        moveTo(from + by * 0.99f);
        moveTo(from + by);
        lift();
    }

    void settle() { step(45); }
};

} // namespace ui
