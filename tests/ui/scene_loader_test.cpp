/*
 * Loads layouts from XML strings and files and checks the widgets that come out: their places,
 * styles, children and the messages of their faults. The fixture first writes a picture and a
 * frame table into the engine's update folder, where the layouts then find them by name. Its load
 * helper parses a string under the name a.xml, builds the nodes and hangs the top one under the
 * root, so that positions can be read from the finished tree.
 */
#include "ui/scene_loader.h"

#include "base/files.h"
#include "core/game_string.h"
#include "engine/paths.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/scroll_view.h"
#include "ui/text.h"
#include "ui/widget_test.h"

namespace ui {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SceneLoaderTest : public WidgetTest {
protected:
    SceneLoaderTest() {
        // The sheet is 80 by 40, the size an Image takes when its node gives none; the frame
        // dot.png within it is 12 by 10.
        base::copyPath(imageFile({80, 40}), update("images/sheet.png"));
        base::writeFile(update("scripts/maps/kit.json"),
                        R"({"dot.png": {"file": "sheet.png", "x": 2, "y": 2, "width": 12, "height": 10}})");
    }

    std::string update(std::string_view name) { return engine.paths().folder(engine::Folder::Update).append(name); }

    // Parsing and building finish before addChild is called, so a layout that throws leaves the
    // root untouched.
    DrawingBase& load(std::string_view xml) { return root().addChild(SceneLoader::load(parseLayout(xml, "a.xml"))); }
};

// The numbers follow from a 1280 by 720 root. At the bottom right, x and y count inwards: 1280 -
// 10 - 80 = 1190 and 720 - 20 - 60 = 640. The inset reads left, right, top, bottom: width 1280 -
// 10 - 20 = 1250, height 720 - 30 - 40 = 650. The frame is found although its path and the pack's
// extension differ from the files written above.
TEST_F(SceneLoaderTest, PlacesAndSizesNodesInLongAndShortForms) {
    auto& top = load(R"(
        <View fill="both">
          <Image name="natural" file="sheet.png" x="10" y="20" nodeAlign="kAlignBottomRight" height="60"/>
          <Image name="frame" file="any/folder/dot.png" packFile="maps/kit.x" nodeAlign="center"/>
          <View name="inset" inset="10 20 30 40"/>
          <View name="threeMargins" fillTopLeftX="5" fillTopLeftY="5" fillBottomRightX="5" fillParentHeight="118"/>
          <View name="bar" fill="width" height="50" visible="0"/>
        </View>)");

    const std::pair<const char*, Rect> expected[] = {{"natural", {1190, 640, 80, 60}},
                                                     {"frame", {634, 355, 12, 10}},
                                                     {"inset", {10, 30, 1250, 650}},
                                                     {"threeMargins", {}},
                                                     {"bar", {0, 0, 1280, 50}}};
    for (const auto& [name, rect] : expected)
        EXPECT_EQ(top.find(name).getScreenRect(), rect) << name;
    EXPECT_FALSE(top.find("bar").getVisible());
    EXPECT_EQ(top.find("frame").getDebugName(), "Image|frame");
    EXPECT_EQ(SceneLoader::getEditorNode(0), &top);
}

TEST_F(SceneLoaderTest, TextsTakeTheirStyleAndTheirStringByName) {
    // The string must be set before the layout is loaded, since an unknown name such as STR_GONE
    // below is a fault.
    GameString::set("dummy.STR_KNOCK", "น็อค");
    auto& top = load(R"(
        <Button file="sheet.png" file2="sheet.png" grid="8">
          <Text name="named" string="dummy.STR_KNOCK" color="#ffd76a" bold="1" fontSize="30" textAlign="right"/>
          <Text name="plain" string="x" colorRed="9" align="kAlignTop" width="90" fill="both"/>
        </Button>)");

    const auto& named = top.find<Text>("named");
    EXPECT_EQ(named.getText(), "น็อค");
    // Two hex digits for each channel: ff is 255, d7 is 215, 6a is 106.
    EXPECT_EQ(named.getStyle().color, Color(255, 215, 106));
    EXPECT_EQ(named.getStyle().font, kFontTextBold);
    EXPECT_EQ(named.getStyle().align, kAlignRight);

    const auto& plain = top.find<Text>("plain");
    // Channels that are not given count as 0.
    EXPECT_EQ(plain.getStyle().color, Color(9, 0, 0));
    EXPECT_EQ(plain.getStyle().align, kAlignTop);
    // An explicit width wins over fill.
    EXPECT_EQ(plain.getSize().width, 90);
    EXPECT_EQ(static_cast<Button&>(top).getImageCount(), 2);
}

TEST_F(SceneLoaderTest, ContainersTakeTheirChildrenTheirOwnWay) {
    auto& top = load(R"(
        <View>
          <AutoScrollViewHor name="strip" width="100" height="50">
            <View width="70"/>
            <View name="second" width="70"/>
          </AutoScrollViewHor>
          <CheckBoxGroup name="group"><CheckBox file="sheet.png" file2="sheet.png"/></CheckBoxGroup>
        </View>)");

    // The strip lays its children side by side without any x: the second starts at 70, and 70 + 70
    // = 140 exceeds the width of 100, hence the scroller.
    EXPECT_EQ(top.find("strip/second").getPos(), Vec2(70, 0));
    EXPECT_TRUE(top.find<ScrollView>("strip").hasScroller());
    EXPECT_THAT(top.find<CheckBoxGroup>("group").getResultPairs(), ElementsAre(false));
}

TEST_F(SceneLoaderTest, AFaultNamesTheFileTheLineAndTheNode) {
    const std::pair<std::string, const char*> faults[] = {
        {R"(<Button2 name="n"/>)", "no such kind"},
        {R"(<Image name="n"/>)", "file is missing"},
        {R"(<Image name="n" file="gone.png" packFile="maps/kit"/>)", "no frame gone.png"},
        {R"(<Image name="n" file="sheet.png" grid="1 2"/>)", "one number or four"},
        {R"(<View name="n" x="12px"/>)", "not a number"},
        {R"(<View name="n" nodeAlign="middle"/>)", "not an alignment"},
        {R"(<Text name="n" colour="#ffffff"/>)", "no such key as colour"},
        {R"(<Text name="n" color="#fff"/>)", "not a colour"},
        {R"(<Text name="n" string="STR_GONE"/>)", "no such string"},
        {R"(<Text name="n">words</Text>)", "holds only nodes"}};

    for (const auto& [node, reason] : faults) {
        EXPECT_THAT([&] { load("<View>\n" + node + "</View>"); },
                    ThrowsMessage<LayoutError>(AllOf(HasSubstr("a.xml:2"), HasSubstr("\"n\""), HasSubstr(reason))));
    }
    EXPECT_THAT([&] { load("<View>\n\n<Text</View>"); }, ThrowsMessage<LayoutError>(HasSubstr("a.xml:3")));
    EXPECT_THAT([] { requireview("view/gone"); }, ThrowsMessage<LayoutError>(HasSubstr("view/gone.xml")));
    EXPECT_THAT(root().getChildren(), IsEmpty());
}

TEST_F(SceneLoaderTest, ALayoutViewTakesItsTopNodesSizeAndNamesItselfWhenAControlIsMissing) {
    base::writeFile(update("scripts/view/row.xml"), R"(<View fill="width" height="90"><Dial name="dial"/></View>)");
    // The kind has to be registered before the view is added, because an unknown kind is a fault.
    SceneLoader::registLoadFunc("Dial", SceneLoader::loadNilNode);
    auto& row = root().add<LayoutView>("view/row");

    EXPECT_EQ(row.find("dial").getParent()->getSize(), Size(1280, 90));
    // The untyped find above still reaches the node; asking for it as a Button throws, and the
    // message names both layout and control.
    EXPECT_THAT([&] { row.find<Button>("dial"); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("view/row"), HasSubstr("dial"))));
}

} // namespace
} // namespace ui
