#include "common/string_tables.h"
#include "editor/direct_bridge.h"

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
        record.keys.emplace("visible", "1");
        return record;
    }

    bool strings = (common::loadStringTables(), true); // the start-up layout names them
    LayoutBridge names{"view/kScreen_960_640/LobbyLayout"};
    DirectBridge bridge{names};
};

TEST_F(DirectBridgeTest, ANewNodeIsNamedAndHangsNowhereUntilTheHostAddsIt) {
    core::DrawingBase* star = bridge.editor_newClass(
        description("Image", {{"type", "1"}, {"time", "7000"}, {"name", "star"}, {"file", "common/btn_close.png"}}));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(names.node(7000), star);
    EXPECT_FALSE(star->isShown());
    core::DrawingBase& lobby = *names.node(0);
    bridge.editor_addChild(lobby, *star);
    EXPECT_EQ(star->getParent(), &lobby);
    bridge.editor_addChild(*star, lobby);
    EXPECT_EQ(lobby.getParent(), nullptr) << "the top node stays at the top";

    core::DrawingBase* holder = bridge.editor_newClass(description("View", {{"type", "0"}, {"time", "7001"}}));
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
    EXPECT_EQ(bridge.editor_newCustom(description("CustomControl", {{"time", "7100"}, {"customName", "Other"}})),
              nullptr);
    EXPECT_EQ(names.node(7100), nullptr) << "the name of its id is cleared";
}

TEST_F(DirectBridgeTest, AMoveBecomesTheOffsetOfTheNodesAlignment) {
    core::DrawingBase* box = bridge.editor_newClass(description(
        "View", {{"type", "0"}, {"time", "7200"}, {"width", "100"}, {"height", "100"}, {"nodeAlign", "kAlignCenter"}}));
    bridge.editor_addChild(*names.node(0), *box);
    EXPECT_EQ(bridge.editor_calcSetPos("editor7200", {600, 310}), (core::Vec2{10, 0}));
    EXPECT_EQ(bridge.editor_calcSetPos("editor99999", {600, 310}), (core::Vec2{600, 310}));
    EXPECT_EQ(bridge.editor_calcSetPos("7200", {1, 2}), (core::Vec2{1, 2}));
}

TEST_F(DirectBridgeTest, AFileOfAPackIsItsFrame) {
    auto& image = root().add<ui::Image>("common/btn_close.png");
    bridge.editor_setFile(image, "any/1.png", "pintu/coin_pin");
    EXPECT_EQ(image.getFile(), core::atlas("pintu/coin_pin")["1.png"]);
    bridge.editor_setFile(image, "common/btn_back.png", "");
    EXPECT_EQ(image.getFile().file, "common/btn_back.png");
}

} // namespace
} // namespace editor
