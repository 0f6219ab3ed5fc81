/*
 * Builds small trees of drawings and checks where they end up on the canvas, how they are found by
 * name, and who owns them as they are moved, detached or destroyed. Weak references show when a
 * drawing is gone, and the root's children and System's counters show whether a teardown left
 * anything behind.
 */
#include "core/drawing_base.h"

#include "core/system.h"
#include "support/runtime_test.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using testing::ElementsAre;

class Drawings : public support::RuntimeTest {
protected:
    // Wider than the canvas: 1600 x 720 units at 1.5 pixels each.
    Drawings() : RuntimeTest({.screen = {2400, 1080}}) { panel.setSize(400, 200); }

    static DrawingBase& named(DrawingBase& parent, std::string name) {
        auto& node = parent.add<DrawingEmpty>();
        node.setName(std::move(name));
        return node;
    }

    DrawingBase& panel = named(root(), "panel");
};

/// Does something as it is destroyed.
struct Dying : DrawingEmpty {
    explicit Dying(std::function<void()> action) : lastAct(std::move(action)) {}
    // The action runs before the base class takes the drawing down.
    void dtor() override {
        lastAct();
        DrawingEmpty::dtor();
    }
    std::function<void()> lastAct;
};

// For a 400 x 200 panel and a 100 x 40 child, right gives 400 - 100 - 10 = 290, centre (400 - 100)
// / 2 + 10 = 160, and bottom 200 - 40 - 5 = 155.
TEST_F(Drawings, OffsetsPointInwardFromTheAnchor) {
    const std::pair<Align, Vec2> corners[] = {
        {kAlignTopLeft, {10, 5}},      {kAlignTop, {160, 5}},      {kAlignTopRight, {290, 5}},
        {kAlignLeft, {10, 85}},        {kAlignCenter, {160, 85}},  {kAlignRight, {290, 85}},
        {kAlignBottomLeft, {10, 155}}, {kAlignBottom, {160, 155}}, {kAlignBottomRight, {290, 155}},
    };
    auto& child = panel.add<DrawingEmpty>().setSize(100, 40);
    for (const auto& [anchor, corner] : corners)
        EXPECT_EQ(child.align(anchor, 10, 5).getUnalignPos(), corner);

    // On the 1600 x 720 canvas the panel goes to 1200, 260; the child, left at the bottom right by
    // the loop, adds 290, 155. Real sizes are in pixels, 1.5 to the unit.
    EXPECT_EQ(panel.align(kAlignRight).getAbsolutePos(), Vec2(1200, 260));
    EXPECT_EQ(child.getAbsolutePos(), Vec2(1490, 415));
    EXPECT_EQ(child.convertSurfacePointToView({1500, 420}), Vec2(10, 5));
    EXPECT_EQ(child.getRealSize(), Size(150, 60));
}

TEST_F(Drawings, ANewSizeReachesFillingAndAnchoredDescendants) {
    struct Watcher : DrawingEmpty {
        void onResized() override { sizes.push_back(getSize()); }
        std::vector<Size> sizes;
    };
    auto& region = panel.add<DrawingEmpty>();
    // The fill region overrides the alignment and its 99s: inside 600 x 300 the insets leave 570 x
    // 230 at 10, 30, and the panel's move adds 1 to both.
    region.align(kAlignCenter, 99, 99).setFillRegion(Insets{.left = 10, .right = 20, .top = 30, .bottom = 40});
    auto& bar = region.add<Watcher>();
    bar.setSize(1, 16).align(kAlignBottom, 7, 4).setFillParent(true, false);

    panel.setSize(600, 300);
    panel.setPos(1, 1);
    EXPECT_EQ(region.getScreenRect(), Rect(11, 31, 570, 230));
    // The unaligned place is 230 - 16 - 4 = 210 from the top, while getPos keeps the offset of 4
    // from the bottom. The offset 7 drops out along the filled width.
    EXPECT_EQ(bar.getUnalignPos(), Vec2(0, 210));
    EXPECT_EQ(bar.getPos(), Vec2(0, 4));
    // Moving the panel adds no entry. The middle width is 400 - 10 - 20 = 370.
    EXPECT_THAT(bar.sizes, ElementsAre(Size(1, 16), Size(370, 16), Size(570, 16)));

    bar.addToRoot();
    EXPECT_EQ(bar.getSize(), Size(1600, 16));
    EXPECT_EQ(bar.getParent(), nullptr);
}

TEST_F(Drawings, AChildBelongsToItsLatestParent) {
    auto& other = named(root(), "other");
    const Weak<DrawingBase> moved = named(panel, "moved");
    const Weak<DrawingBase> grandchild = named(*moved, "grandchild");
    other.addChild(*moved);
    EXPECT_TRUE(panel.getChildren().empty());
    // By now other stands above grandchild, so this would close a loop.
    EXPECT_THROW(grandchild->addChild(other), std::logic_error);

    panel.removeSelf();
    // A removed parent still hands back a child, but one that is not alive.
    EXPECT_FALSE(panel.add<DrawingEmpty>().alive());
    step();
    EXPECT_TRUE(grandchild->isShown());

    // The result owns the children: they outlive other without being shown, and clearing it
    // destroys them.
    auto detached = other.detachAllChildren();
    other.destroy();
    EXPECT_FALSE(grandchild->isShown());
    detached.clear();
    EXPECT_FALSE(grandchild);
    EXPECT_EQ(System::getDrawingNum(), 1);
}

TEST_F(Drawings, OneMadeByAnotherOwnerGoesWithWhicheverGoesFirst) {
    auto& maker = runtime.owner().own<Object>();
    const Weak<DrawingBase> first = maker.own<DrawingEmpty>().addTo(panel);
    const Weak<DrawingBase> second = maker.own<DrawingEmpty>().addToRoot();
    panel.removeAllChildren();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    maker.destroy();
    EXPECT_THAT(root().getChildren(), ElementsAre(&panel));
}

TEST_F(Drawings, TearDownMayDestroySiblingsAndParents) {
    auto& sibling = panel.add<DrawingEmpty>();
    // It destroys a sibling and its parent while being destroyed itself, so teardown must cope
    // with a tree that changes under it.
    auto& dying = panel.add<Dying>([&] {
        sibling.destroy();
        panel.destroy();
    });
    panel.add<DrawingEmpty>();
    dying.destroy();
    step();
    EXPECT_TRUE(root().getChildren().empty());
    EXPECT_EQ(System::getDrawingNum(), 1);
}

TEST_F(Drawings, AConstructorThatThrowsLeavesNothingInTheTree) {
    struct Broken : DrawingEmpty {
        // By the time find throws, the object has joined the tree and animated a child; both must
        // be undone although the constructor never finished.
        Broken() {
            addToRoot();
            add<DrawingEmpty>().addPropRotate(0, {.duration = 1s});
            find("absent");
        }
    };
    EXPECT_THROW(panel.add<Broken>(), std::logic_error);
    step();
    EXPECT_THAT(root().getChildren(), ElementsAre(&panel));
    EXPECT_EQ(System::getAnimNum(), 0);
}

TEST_F(Drawings, SearchesPreferADirectChild) {
    // The middle node has an empty name: searches and paths go through it, and full names leave it
    // out.
    auto& deep = named(named(named(panel, "list"), ""), "title");
    EXPECT_EQ(panel.findChildByName("title"), &deep);
    EXPECT_EQ(panel.getChildByName("title"), nullptr);
    auto& direct = named(panel, "title");
    EXPECT_EQ(&panel.find("title"), &direct);
    EXPECT_EQ(&panel.find("list/title"), &deep);
    panel.setLayoutName("view/shop");
    EXPECT_THAT([&] { panel.find("list").find<Dying>("title"); },
                testing::ThrowsMessage<std::logic_error>(R"(control "title" is of another kind in "view/shop")"));

    EXPECT_THAT(deep.getFullName(), ElementsAre("panel", "list", "title"));
    EXPECT_THAT(*deep.getRelativeName(panel.find("list")), ElementsAre("list", "title"));
    EXPECT_EQ(deep.getRelativeName(direct), std::nullopt);
}

} // namespace
} // namespace core
