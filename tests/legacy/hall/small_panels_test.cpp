/*
 * Tests two small popups of the hall, a guide that suggests a table and a panel for entering a
 * room code. Both are linked first and then shown by their tags. The guide is judged by its
 * question text, the code panel by its notice and by the codes that reach the callback.
 */
#include "hall/shell/window_manager.h"
#include "legacy/hall/guide/guide_popu.h"
#include "legacy/hall/room_code/room_code_popu.h"
#include "screens/popups/notice.h"
#include "strings/legacy.h"
#include "support/hall_test.h"

namespace legacy {
namespace {

using hall::windowManager;

class SmallPanelsTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(2s);
    }

    // A template, because the tags differ in the type of their arguments.
    template <class Args>
    bool isOpen(hall::Tag<Args> tag) const {
        return windowManager().containsWindowByTag(tag) != nullptr;
    }
};

TEST_F(SmallPanelsTest, TheGuideAsksAboutTheTableThatTheArrowsOrACharacterChoose) {
    linkGuidePopu();
    windowManager().showWindow(hall::WindowTag::GuidePopu);
    wait(1s);
    expect("tip_text", "你喜欢广东麻将么？");
    tap("arrow_right");
    expect("tip_text", "你喜欢国标麻将么？");
    tap("arrow_right");
    expect("tip_text", "你喜欢上海麻将么？");
    // Two steps left lead from Shanghai back to Guangdong, so the tap on the character has
    // something to change.
    tap("arrow_left");
    tap("arrow_left");
    tap("shmj_girl");
    expect("tip_text", "你喜欢上海麻将么？");
    // Its shade is no "img_bg": a touch beside the characters keeps the guide open.
    tapAt({640, 30});
    wait(500ms);
    EXPECT_TRUE(isOpen(hall::WindowTag::GuidePopu));
    tap("quick_start_btn");
    wait(1s);
    EXPECT_FALSE(isOpen(hall::WindowTag::GuidePopu));
}

TEST_F(SmallPanelsTest, TheCodePanelTakesSixDigitsOnly) {
    linkRoomCode();
    std::vector<int> codes;
    // The callback is bound to this object, which lives until the test ends.
    auto owner = core::make<core::Object>();
    windowManager().showWindow(kPrivateRoomInputCodePopu,
                               {.confirm = {*owner, [&codes](int code) { codes.push_back(code); }}});
    wait(1s);
    // The first is one digit short; the second has six characters, but one is a letter.
    for (const char* wrong : {"12345", "12a456"}) {
        screens::takeNotice(*this);
        tap("eText_code");
        type(wrong);
        tap("btn_confirm");
        EXPECT_EQ(screens::takeNotice(*this), STR_ROOM_CODE_WRONG.text()) << wrong;
    }
    EXPECT_TRUE(codes.empty());
    tap("eText_code");
    type("180042");
    tap("btn_confirm");
    // The code has arrived right after the tap, before the panel has finished closing.
    EXPECT_EQ(codes, std::vector<int>{180042});
    wait(500ms);
    EXPECT_FALSE(isOpen(kPrivateRoomInputCodePopu));
}

} // namespace
} // namespace legacy
