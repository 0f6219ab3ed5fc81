#include "drive/monkey.h"

#include "core/root_node.h"
#include "hall/shell/base_controller.h"
#include "support/hall_test.h"
#include "ui/node.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

class MonkeyWalk : public support::HallTest {};

TEST_F(MonkeyWalk, AScreenThatNeitherTheBackKeyNorAnyControlLeavesFailsTheWalk) {
    logIn();
    drive::Monkey monkey(*this, 3, 0);
    // A cover over everything that takes every touch, and a back key that does nothing, again and again.
    BaseController& lobby = *StateChange::currentController();
    auto& cover = core::getRootNode().add<ui::Node>();
    cover.setLevel(100'000);
    cover.setFillParent();
    cover.swallowTouches();
    std::function<void()> ignoreBack;
    ignoreBack = [&] { lobby.pushStateStack({lobby, ignoreBack}); };
    ignoreBack();

    try {
        monkey.walk(drive::Monkey::kStuckAfter * 10);
        FAIL() << "the walk ended as if the lobby could be left";
    } catch (const drive::Failure& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("neither the back key nor any of its"));
    }
}

} // namespace
} // namespace hall
