/*
 * Checks the calls by which a layout editor makes, moves and changes nodes, and the bridge that
 * knows those nodes by id. DirectBridge takes descriptions and nodes directly, while LayoutBridge
 * keeps the ids and also serves calls that pass arguments and results through a shared dictionary.
 * Both work on one loaded layout, whose top node has id 0, so a node made through the first can be
 * looked up in the second.
 */
#include "editor/direct_bridge.h"

#include "common/string_tables.h"
#include "core/dict.h"
#include "core/drawing_base.h"
#include "core/root_node.h"
#include "support/runtime_test.h"
#include "ui/image.h"
#include "ui/scene_loader.h"

namespace editor {
namespace {

class DirectBridgeTest : public support::RuntimeTest {
protected:
    static ui::LayoutNode description(std::string typeName, std::map<std::string, std::string, std::less<>> keys) {
        ui::LayoutNode record;
        record.typeName = std::move(typeName);
        record.keys = std::move(keys);
        // Does nothing if the caller has given a value for this key, so a test can still describe
        // a hidden node.
        record.keys.emplace("visible", "1");
        return record;
    }

    // The order of these members matters: the string tables load first, then the layout is built,
    // and then the bridge that refers to it. The comma expression exists to run the load as an
    // initialiser.
    bool strings = (common::loadStringTables(), true); // the start-up layout names them
    LayoutBridge names{"view/kScreen_960_640/LobbyLayout"};
    DirectBridge bridge{names};
};

TEST_F(DirectBridgeTest, ANewNodeIsNamedAndHangsNowhereUntilTheHostAddsIt) {
    // The value under time is the node's id, by which names finds it.
    core::DrawingBase* star = bridge.editor_newClass(
        description("Image", {{"type", "1"}, {"time", "7000"}, {"name", "star"}, {"file", "common/btn_close.png"}}));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(names.node(7000), star);
    EXPECT_FALSE(star->isShown());
    core::DrawingBase& lobby = *names.node(0);
    bridge.editor_addChild(lobby, *star);
    EXPECT_EQ(star->getParent(), &lobby);
    // Hanging the top node under its own child would make a loop, so the call must change nothing.
    bridge.editor_addChild(*star, lobby);
    EXPECT_EQ(lobby.getParent(), nullptr) << "the top node stays at the top";

    core::DrawingBase* holder = bridge.editor_newClass(description("View", {{"type", "0"}, {"time", "7001"}}));
    // The parent given is not the star's, so the star keeps its place and its id. Removal from its
    // real parent below frees the id.
    bridge.editor_removeChild(*holder, *star);
    EXPECT_EQ(names.node(7000), star) << "no child of it";
    bridge.editor_removeChild(lobby, *star);
    EXPECT_EQ(names.node(7000), nullptr);
}

TEST_F(DirectBridgeTest, OnlyTheCustomControlCalledCustomIsMade) {
    EXPECT_NE(dynamic_cast<Custom*>(bridge.editor_newCustom(
                  description("CustomControl", {{"time", "7100"}, {"customName", "Custom"}, {"name", "slot"}}))),
              nullptr);
    EXPECT_EQ(names.node(7100)->getName(), "slot");
    // Asks for an id that is in use. The control is refused, and the id no longer leads to the
    // earlier one either.
    EXPECT_EQ(bridge.editor_newCustom(description("CustomControl", {{"time", "7100"}, {"customName", "Other"}})),
              nullptr);
    EXPECT_EQ(names.node(7100), nullptr) << "the name of its id is cleared";
}

TEST_F(DirectBridgeTest, AMoveBecomesTheOffsetOfTheNodesAlignment) {
    core::DrawingBase* box = bridge.editor_newClass(description(
        "View", {{"type", "0"}, {"time", "7200"}, {"width", "100"}, {"height", "100"}, {"nodeAlign", "kAlignCenter"}}));
    bridge.editor_addChild(*names.node(0), *box);
    // A centred box of 100 by 100 stands at 590, 310 here, so a move to 600, 310 is an offset of
    // 10, 0. An unknown id, or a name without the editor prefix, gives the position back
    // unchanged.
    EXPECT_EQ(bridge.editor_calcSetPos("editor7200", {600, 310}), (core::Vec2{10, 0}));
    EXPECT_EQ(bridge.editor_calcSetPos("editor99999", {600, 310}), (core::Vec2{600, 310}));
    EXPECT_EQ(bridge.editor_calcSetPos("7200", {1, 2}), (core::Vec2{1, 2}));
}

TEST_F(DirectBridgeTest, AFileOfAPackIsItsFrame) {
    auto& image = root().add<ui::Image>("common/btn_close.png");
    // Given a pack, just the last part of the path counts: the frame is 1.png, and the folder
    // before it is dropped.
    bridge.editor_setFile(image, "any/1.png", "pintu/coin_pin");
    EXPECT_EQ(image.getFile(), core::atlas("pintu/coin_pin")["1.png"]);
    bridge.editor_setFile(image, "common/btn_back.png", "");
    EXPECT_EQ(image.getFile().file, "common/btn_back.png");
}

TEST_F(DirectBridgeTest, APlainTextureRectangleShowsOnTheImageUntilItsFileChanges) {
    auto& image = root().add<ui::Image>("common/btn_close.png");
    bridge.editor_setResRectPlain(image, 0, {2, 3, 10, 12});
    EXPECT_EQ(image.getResRect(0), (core::Rect{2, 3, 10, 12}));
    bridge.editor_setFile(image, "common/btn_back.png", "");
    EXPECT_EQ(image.getResRect(0), std::nullopt) << "a new file shows its own rectangle";
    auto& plain = root().add<core::DrawingEmpty>();
    bridge.editor_setResRectPlain(plain, 0, {2, 3, 10, 12}); // no picture to cut
}

TEST_F(DirectBridgeTest, TheHostsOwnPicturesAndDrawingsGoByItsIds) {
    core::Dict store("editor");
    store.setInt("iResId", 5);
    store.setString("strText", "ไพ่ดี");
    store.setInt("iWidth", 200);
    store.setInt("iHeight", 40);
    store.setInt("iFontSize", 24);
    store.setInt("iRed255", 255);
    names.resCreateTextImage();
    // Cleared so that the 200 read below can come only from the picture and not from the value
    // stored for its making.
    store.setInt("iWidth", 0);
    names.resGetImageSize();
    EXPECT_EQ(store.getInt("iWidth"), 200);
    EXPECT_EQ(store.getInt("iHeight"), 40);

    store.setInt("iDrawingId", 9);
    store.setDouble("x", 12.5);
    store.setDouble("y", 30);
    store.setDouble("fWidth", 100);
    store.setDouble("fHeight", 20);
    store.setInt("iLevel", 3);
    names.drawingCreateImage();
    const auto drawn = core::getRootNode().getChildren();
    ASSERT_FALSE(drawn.empty());
    // The new drawing is the root's last child. The weak reference shows later whether deleting by
    // id really frees it.
    core::Weak<core::DrawingBase> image(drawn.back());
    EXPECT_EQ(image->getPos(), (core::Vec2{12.5, 30}));
    EXPECT_EQ(image->getSize(), (core::Size{100, 20}));
    EXPECT_EQ(image->getLevel(), 3);
    names.drawingDelete();
    EXPECT_FALSE(image) << "the drawing goes with its id";

    names.resDelete();
    names.resGetImageSize();
    EXPECT_EQ(store.getInt("iWidth"), 0) << "no picture under a deleted id";
    // The picture under id 5 is gone by now, so the count of the root's children must stay the
    // same.
    const std::size_t before = core::getRootNode().getChildren().size();
    names.drawingCreateImage();
    EXPECT_EQ(core::getRootNode().getChildren().size(), before) << "nothing to draw";

    store.setInt("time", 0);
    names.getDrawingId();
    const auto top = store.getInt("drawingId");
    EXPECT_GT(top, 0);
    // Asking twice must not hand out a second id for the same node; a node that does not exist
    // gives -1.
    names.getDrawingId();
    EXPECT_EQ(store.getInt("drawingId"), top) << "a node keeps its id";
    store.setInt("time", 987654);
    names.getDrawingId();
    EXPECT_EQ(store.getInt("drawingId"), -1);
}

} // namespace
} // namespace editor
