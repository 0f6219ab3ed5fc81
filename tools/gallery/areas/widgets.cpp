/*
 * Puts the UI widgets on show for the gallery, one function to an entry, all registered by
 * addWidgets. Except for the toast, which sits on the stage's root, each opens its layout inside a
 * common titled frame through showSheet, looks widgets up by name and brings them to the state to
 * be shown, either by setters or by taps and typing sent through the stage. Rows, tiles, pages and
 * masks take their faces and names from one table of people, reached by an index that wraps.
 */
#include "gallery/catalog.h"
#include "gallery/people.h"
#include "ui/check_box.h"
#include "ui/edit_box.h"
#include "ui/mask.h"
#include "ui/mesh_widgets.h"
#include "ui/radio_button.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/slider.h"
#include "ui/spinner.h"
#include "ui/switch.h"
#include "ui/tab_view.h"
#include "ui/table_view.h"
#include "ui/toast.h"

#include <fmt/core.h>

#include <iterator>

namespace gallery {

namespace {

using namespace ui;

constexpr Color kGold = Color::hex(0xffd75e);
constexpr Color kHint = Color::hex(0xa588d9);

// Every face once, each under its own name; names of every length, the longest to be cut. None is the sandbox's own
// player, whose face is the hall's own.
constexpr int kPortraitCount = static_cast<int>(std::size(kPeople));

const Person& personOf(int index) {
    // Wraps past the last person, so a list may ask for more rows than there are people. The index
    // must not be negative: the cast would turn it into a huge number and the wrap would land on
    // an unrelated person.
    return kPeople[static_cast<std::size_t>(index) % std::size(kPeople)];
}

/// Shows a layout of assets/gallery/view in the frame that they share.
DrawingBase& showSheet(Stage& stage, std::string_view title, std::string_view layout) {
    // The frame supplies "title" and "content". What goes back to the caller is the inner layout,
    // so the names it looks up are those of its own sheet.
    auto& sheet = stage.root().add<LayoutView>("view/gallery/sheet");
    sheet.find<Text>("title").setText(title);
    return sheet.find("content").add<LayoutView>(fmt::format("view/gallery/{}", layout));
}

ImageSource portraitOf(int index) {
    return faceOf(personOf(index));
}

std::string nameOf(int index) {
    return std::string(personOf(index).name);
}

Mask& addPortrait(DrawingBase& place, int index) {
    auto& portrait = place.add<Mask>(portraitOf(index), "common/head_bg.png");
    // The portrait has no size of its own here: the node it is put in decides how large it is.
    portrait.setFillParent();
    return portrait;
}

// Builds one row and hands over its ownership, in the form that ListView::setItems and addChild
// both take. The rank is the index plus one and does not wrap with the person, so index 0 reads
// "#1" and a repeated face still has a rank of its own.
Owned<DrawingBase> playerRow(int index) {
    auto row = make<LayoutView>("view/gallery/playerRow");
    addPortrait(row->find("portrait"), index);
    row->find<Text>("name").setText(nameOf(index));
    row->find<Text>("rank").setText(fmt::format("#{}", index + 1));
    return row;
}

Owned<DrawingBase> playerTile(int index) {
    auto tile = make<LayoutView>("view/gallery/playerTile");
    addPortrait(tile->find("portrait"), index);
    tile->find<Text>("name").setText(nameOf(index));
    return tile;
}

Owned<DrawingBase> pageOf(int page, Size size) {
    constexpr int kTilesPerPage = 3;
    auto node = make<Node>();
    node->setSize(size);
    // Page 2 holds the people at 6, 7 and 8. The tiles are centred a third of the width apart: at
    // a width of 900 their offsets are -300, 0 and 300.
    for (int place = 0; place < kTilesPerPage; ++place) {
        auto& tile = node->addChild(playerTile(page * kTilesPerPage + place));
        tile.align(kAlignCenter, static_cast<float>(place - 1) * size.width / kTilesPerPage, 0);
    }
    return node;
}

void showButtons(Stage& stage) {
    // Both buttons get the same call, so whatever sets the disabled one apart from the dimmed one
    // comes from the layout.
    auto& sheet = showSheet(stage, "ปุ่มและรูป", "buttons");
    sheet.find<Button>("disabled").setEnable(false);
    sheet.find<Button>("dimmed").setEnable(false);
    sheet.find<Image>("gray").setIsGray(true);
}

void showTexts(Stage& stage) {
    auto& story = showSheet(stage, "ข้อความ", "texts").find<TextView>("story");
    story.setScrollBarWidth(8);
    story.update();
}

DrawingBase& showEditBoxes(Stage& stage) {
    auto& sheet = showSheet(stage, "ช่องกรอก", "editBoxes");
    sheet.find<EditText>("nickname").setHintText("ชื่อเล่นของคุณ", kHint);
    sheet.find<EditText>("password").setHintText("รหัสผ่าน", kHint);
    sheet.find<EditText>("password").setInputType(kEditBoxInputFlagPassword);
    sheet.find<EditTextView>("message").setHintText("เล่าให้เราฟังได้เลย", kHint);
    return sheet;
}

void showFilledEditBoxes(Stage& stage) {
    showEditBoxes(stage);
    const std::pair<const char*, const char*> entries[] = {
        {"nickname", "น้ำผึ้งพระจันทร์"},
        {"password", "482916"},
        {"message", "เมื่อคืนเล่นดัมมี่กับเพื่อนที่โต๊ะส่วนตัว สนุกมากค่ะ อยากให้มีโต๊ะสำหรับผู้เล่นใหม่เพิ่มอีก และขอบคุณสำหรับชิปฟรีทุกวัน"}};
    // Goes through taps and typing rather than setters, so the text arrives as a player's would.
    // The tap has to come first, because type() does not say which box it is meant for.
    for (const auto& [box, text] : entries) {
        stage.tap(box);
        stage.type(text);
    }
}

void showControls(Stage& stage) {
    auto& sheet = showSheet(stage, "ตัวเลือก", "controls");
    sheet.find<CheckBoxGroup>("boxes").setChecked(1, true);
    sheet.find<RadioButtonGroup>("radios").setSelected(2);
    sheet.find<Slider>("volume").setProgress(0.65);
    sheet.find<Switch>("on").setNeedAnimation(true);
    sheet.find<Switch>("off").setChecked(false);

    auto& pending = sheet.find<Switch>("pending");
    pending.setNeedAnimation(true);
    // Has to be in place before the tap below, so that the tap meets the callback.
    pending.setPendingCallback({pending, [](bool) { return true; }});
    stage.tap(pending);

    auto& upright = sheet.find("upright").add<Slider>(SliderOptions{.size = {300, 0}, .isVertical = true});
    upright.setProgress(0.4);

    const std::vector<SpinnerRecord> games{{1, "ดัมมี่"}, {2, "ไฮโล"}, {3, "สลาฟ"}, {4, "ผสมสิบ"}, {5, "ห้องส่วนตัว"}};
    // The spinner is created here and has no name to tap by, so the tap goes to the centre of its
    // place on the screen. The wait gives it time to respond before the show ends.
    stage.tapAt(sheet.find("spinner").add<Spinner>(games, 1).getScreenRect().center());
    stage.wait(300ms);
}

void showLists(Stage& stage) {
    auto& sheet = showSheet(stage, "รายการ", "lists");
    auto& list = sheet.find<ListView>("list");
    list.setItems(100'000, playerRow);
    // Starts half way down the list, and 30 further so as not to rest exactly on the middle: a
    // length of 8,000 gives an offset of -4,030. The items are set first because the length
    // depends on them.
    list.getScroller()->setOffset(-list.getViewLength() / 2 - 30);

    auto& well = sheet.find("gridWell");
    // The empty rect is only a start: the fill region then sizes the grid to the well, less 6 on
    // each side.
    auto& grid = well.add<GridView>(Rect());
    grid.setFillRegion(Insets{6, 6, 6, 6});
    grid.setItems(40, playerTile);
}

void showScrollViews(Stage& stage) {
    auto& sheet = showSheet(stage, "เลื่อนดู", "scrollViews");
    auto& rows = sheet.find<ScrollView>("rows");
    rows.setScrollBarWidth(8);
    // A node has one parent, so each person is built twice, as a row for the upright list and as a
    // tile for the strip.
    for (int index = 0; index < kPortraitCount; ++index) {
        rows.addChild(playerRow(index));
        sheet.find("strip").addChild(playerTile(index));
    }
    // A negative distance moves the rows up. It comes after the loop, since there is nothing to
    // scroll until the rows are in.
    rows.scrollWithDistance(-150);
}

void showPages(Stage& stage) {
    auto& sheet = showSheet(stage, "พลิกหน้า", "pages");
    auto& pager = sheet.find<ViewPager>("pager");
    const Size size = pager.getSize();
    // The size is captured by value, so the callback stays valid if the pager builds a page after
    // this function has returned.
    pager.setItems(4, [size](int page) { return pageOf(page, size); });

    auto& tabs = sheet.find("tabsWell").add<TabViewEx>(Rect({}, size));
    tabs.align(kAlignCenter).setName("tabs");
    tabs.setDirection(kHorizontal);
    // The same four pages as the pager's, built at once instead of on request. They must be added
    // before a tab can be scrolled to.
    for (int page = 0; page < 4; ++page)
        tabs.addTab(pageOf(page, size));
    tabs.scrollToTabIndex(2);
}

void showShapes(Stage& stage) {
    auto& sheet = showSheet(stage, "รูปทรง", "shapes");
    addPortrait(sheet.find("mask"), 1);

    auto& pie = sheet.find("pie").add<CircleProgress>("common/update_progress.png");
    pie.setFillParent();
    pie.setProgressPecent(0.7);

    sheet.find("slanted").add<AngleImage>(portraitOf(4)).setAngle(12);
    // One triangle with its tip at the top middle and its base along the bottom of a 160 by 160
    // square. Colours pair with vertices by position, so the three lists must stay in step.
    sheet.find("mesh").add<CustomNode>(
        Mesh{.vertices = {{80, 0}, {160, 160}, {0, 160}},
             .indices = {0, 1, 2},
             .colors = {engine::Tint::of(kGold), engine::Tint::of(kHint), engine::Tint::of(Color::hex(0xff8577))}});
}

// The default image is set before the text is shown, because the call to showText passes only a
// size and a colour.
void showToast(Stage& stage) {
    stage.root().add<Image>("common/table.jpg").setFillParent();
    // In the words and the ground of the notice bar, as every short message of the hall.
    defaults().toast.image = "common/toast.png";
    Toast::getInstance().showText("ได้รับชิปฟรี 5,000 แล้ว", {.fontSize = 32, .color = Color{0xF2, 0xC9, 0x17}});
}

} // namespace

void addWidgets(Catalog& catalog) {
    catalog.add("widgets/buttons", showButtons);
    catalog.add("widgets/texts", showTexts);
    catalog.add("widgets/edit_boxes_empty", showEditBoxes);
    catalog.add("widgets/edit_boxes", showFilledEditBoxes);
    // The same show as the entry above, under a name of its own because the catalog refuses
    // duplicates. add() returns the stored entry, so the platform can be set on it directly.
    catalog.add("widgets/edit_boxes_ios", showFilledEditBoxes).platform = kPlatformIOS;
    catalog.add("widgets/controls", showControls);
    catalog.add("widgets/lists", showLists);
    catalog.add("widgets/scroll_views", showScrollViews);
    catalog.add("widgets/pages", showPages);
    catalog.add("widgets/shapes", showShapes);
    catalog.add("widgets/toast", showToast);
}

} // namespace gallery
