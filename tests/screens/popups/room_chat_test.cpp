/*
 * Drives the room chat popup through the hall: which phrases it offers, what it sends, how it
 * limits a typed line and how it lists past chat. The fixture listens for the two send messages
 * and gathers their contents in vectors, so a test opens the popup, taps, calls step and then
 * compares the vectors. Opening also logs in, so a test does it once and goes straight to the
 * window manager when it needs the popup a second time.
 */
#include "base/strings.h"
#include "core/event_dispatcher.h"
#include "hall/data/room_state.h"
#include "hall/shell/window_manager.h"
#include "screens/popups/notice.h"
#include "screens/popups/room_chat_popu.h"
#include "strings/chat.h"
#include "strings/phrases.h"
#include "support/hall_test.h"
#include "ui/button.h"
#include "ui/edit_box.h"

namespace screens {
namespace {

using namespace std::chrono_literals;

class RoomChatTest : public support::HallTest {
protected:
    RoomChatTest() {
        core::listen<hall::message::sendChatWord>(m_listener, [this](const auto& word) { words.push_back(word.text); });
        core::listen<hall::message::sendChatFace>(m_listener, [this](const auto& face) { faces.push_back(face.face); });
    }

    void open(hall::RoomChatArgs args) {
        logIn();
        wait(2500ms);
        hall::windowManager().showWindow(hall::WindowTag::RoomChat, std::move(args));
        wait(1s);
    }

    bool isOpen() { return shows("roomChatPopu"); }

    std::string notice() { return takeNotice(*this); }

    void typeLine(const std::string& text) {
        tap("input_text");
        type(text);
        step();
    }

    std::vector<std::string> words;
    std::vector<int> faces;

private:
    // Declared after the vectors that the callbacks fill, so it is destroyed before them.
    core::Object m_listener;
};

TEST_F(RoomChatTest, ThePhrasesFollowTheGameUnlessTheRoomBringsItsOwn) {
    EXPECT_EQ(defaultChatWords(1007, false), SysChatArray.texts());
    EXPECT_EQ(defaultChatWords(1009, true), SysChatArray_Dealer.texts());
    EXPECT_EQ(defaultChatWords(1009, false), SysChatArray_Player.texts());
    EXPECT_EQ(defaultChatWords(1006, false), SysChatArrayMixedTen.texts());
    // These two games have no phrases of their own, which is why 1008 serves below to show a
    // room's phrases with nothing mixed in.
    EXPECT_TRUE(defaultChatWords(1008, false).empty());
    EXPECT_TRUE(defaultChatWords(1005, true).empty());

    open({.gameid = 1008, .chatwords = std::vector<std::string>{"จั่วเลย!", "น็อคแล้วจ้า"}});
    // The room brought two phrases, so a third cell could come only from some default list.
    EXPECT_FALSE(shows("word_3"));
    tap("word_2");
    step();
    EXPECT_EQ(words, std::vector<std::string>{"น็อคแล้วจ้า"});
    EXPECT_FALSE(isOpen());
}

TEST_F(RoomChatTest, AFaceSendsItsOwnNumberAndCloses) {
    open({.gameid = 1007});
    EXPECT_EQ(textOf("word_1"), SysChatArray.texts().front());
    tap("face_3");
    step();
    // The number sent is the one in the name of the tapped node, not a position counted from zero.
    EXPECT_EQ(faces, std::vector<int>{3});
    EXPECT_FALSE(isOpen());
}

TEST_F(RoomChatTest, ATypedLineIsSentWithoutItsLeadingBlanks) {
    open({.gameid = 1007});
    const auto greyed = [this] { return dynamic_cast<ui::Button&>(find("send_btn")).isGray(); };
    EXPECT_TRUE(greyed()) << "nothing to send";
    // The grey button still takes the tap: that is how the player gets told that there is nothing
    // to send.
    tap("send_btn");
    step();
    EXPECT_EQ(notice(), STR_CHAT_INPUT_EMPTAY.text());
    typeLine("   ");
    EXPECT_TRUE(greyed());
    tap("send_btn");
    step();
    EXPECT_EQ(notice(), STR_CHAT_INPUT_EMPTAY.text());
    EXPECT_TRUE(words.empty());
    ASSERT_TRUE(isOpen());

    typeLine("  ไปละ บาย ");
    EXPECT_FALSE(greyed());
    tap("send_btn");
    step();
    // The two blanks in front are gone, but the one at the end is sent as typed.
    EXPECT_EQ(words, std::vector<std::string>{"ไปละ บาย "});
    EXPECT_FALSE(isOpen());
}

TEST_F(RoomChatTest, ALongLineIsCutToItsFirstThirtySixBytes) {
    open({.gameid = 1007});
    // A Thai letter takes three bytes in UTF-8, so twelve of them fill the 36 bytes and the
    // thirteenth is dropped whole. The notice comes as soon as the limit is reached: 36 letters
    // bring it though nothing is lost, 35 do not. In the last case 2 blanks and 34 letters make up
    // the 36.
    const struct {
        std::string typed;
        std::string kept;
        bool told;
    } cases[] = {
        {"กขคฆงจฉชซฌญฎฏ", "กขคฆงจฉชซฌญฎ", true}, // 13 Thai letters, 39 bytes
        {std::string(35, 'a'), std::string(35, 'a'), false},
        {std::string(36, 'a'), std::string(36, 'a'), true},
        {"  " + std::string(40, 'b'), "  " + std::string(34, 'b'), true}, // the blanks count in what is kept
    };
    for (const auto& each : cases) {
        typeLine(each.typed);
        EXPECT_EQ(notice().empty(), !each.told) << each.typed;
        // Both sides are trimmed, so this does not tell whether the field keeps the blanks; the 34
        // letters left show that they were counted.
        EXPECT_EQ(base::trim(dynamic_cast<ui::EditText&>(find("input_text")).getText()), base::trim(each.kept))
            << each.typed;
    }
}

TEST_F(RoomChatTest, TheRecordShowsTheNewestLineFirstAsItWasAtTheFirstVisit) {
    auto& room = hall::G_RoomCfg();
    // The records go in before the popup opens, because its list is fixed at the first visit to
    // the record page.
    room.addChatRecord("มะลิ", "สวัสดีจ้า!");
    room.addChatRecord("Somchai", "แทงเยอะๆเลย");
    open({.gameid = 1007});
    tap("record_btn");
    step();
    EXPECT_EQ(textOf("record_1/text"), "[Somchai]แทงเยอะๆเลย");
    EXPECT_EQ(textOf("record_2/text"), "[มะลิ]สวัสดีจ้า!");
    EXPECT_FALSE(shows("word_1"));
    EXPECT_FALSE(shows("record_list/empty_note"));

    // The text holds format marks, so it would come out garbled if the line were used as a format
    // string. Going to the phrases and back does not bring it in; a popup opened anew does.
    room.addChatRecord("Mali", "%s%n");
    tap("word_btn");
    tap("record_btn");
    step();
    EXPECT_FALSE(shows("record_3"));
    back();
    wait(1s);
    EXPECT_FALSE(isOpen());
    hall::windowManager().showWindow(hall::WindowTag::RoomChat, hall::RoomChatArgs{.gameid = 1007});
    wait(1s);
    tap("record_btn");
    step();
    EXPECT_EQ(textOf("record_1/text"), "[Mali]%s%n");
}

// A room without phrases, or before anybody spoke, says so rather than show a bare well.
TEST_F(RoomChatTest, AnEmptyListSaysSo) {
    open({.gameid = 1008});
    EXPECT_EQ(textOf("word_list/empty_note/text_empty"), STR_CHAT_NO_WORDS.text());
    tap("record_btn");
    step();
    EXPECT_EQ(textOf("record_list/empty_note/text_empty"), STR_CHAT_NO_RECORD.text());
}

} // namespace
} // namespace screens
