/*
 * Lays out a room's chat popup and turns a tap or a typed line into one message for the room.
 * initView wires the tabs, the input line and the send button, then fills the faces and the
 * phrases; the chat record is built by a callback handed to the tab strip. A phrase and a typed
 * line meet in sendWord, while a face button dispatches its own message; on either path the
 * message goes out first and the popup is dismissed after it.
 */
#include "screens/popups/room_chat_popu.h"

#include "base/utf8.h"
#include "core/event_dispatcher.h"
#include "core/image_source.h"
#include "effects/alarm_tip.h"
#include "hall/data/chat_faces.h"
#include "hall/data/room_state.h"
#include "screens/kit/empty_note.h"
#include "screens/kit/scroll_cue.h"
#include "strings/chat.h"
#include "strings/phrases.h"
#include "ui/button.h"
#include "ui/edit_box.h"
#include "ui/image.h"
#include "ui/scroll_view.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace screens {

using namespace hall;

namespace {

constexpr base::Color kRowColour{24, 84, 154};
constexpr float kRowFont = 24;
constexpr float kListHeight = 332;
constexpr float kScrollBar = 8;
constexpr float kRowLeft = 12;
// Rows start every 65 and are counted as 56 high, which leaves 9 between two of them.
constexpr float kRowTop = 10;
constexpr float kRowStep = 65;
constexpr float kRowHeight = 56;
constexpr float kRowInset = 10;
constexpr float kRecordGap = 20;
constexpr float kGridWidth = 384;
constexpr float kFaceRow = 100;
// The border of the row picture that keeps its size when an entry is stretched to its text.
constexpr base::Insets kRowGrid{18, 18, 18, 18};

core::ImageSource roomFrame(std::string_view name) {
    return core::atlas("pintu/room")[fmt::format("popu.room.roomChat.{}.png", name)];
}

// The result is a view into the argument, so the caller's string has to outlive it. Only leading
// blanks go: "  hi " gives "hi ", and a text of nothing but blanks gives an empty view.
std::string_view trimLeft(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

ui::ScrollView& addList(core::DrawingBase& holder) {
    auto& list = holder.add<ui::ScrollViewEx>(core::Rect{0, 0, holder.getSize().width, kListHeight});
    list.setScrollBarWidth(kScrollBar);
    return list;
}

} // namespace

// The dealer flag matters for 1009 alone. An id without a case gives an empty list, which
// buildWords turns into the empty note.
std::vector<std::string> defaultChatWords(int gameId, bool isDealer) {
    switch (gameId) {
    case 1002:
    case 1007:
        return SysChatArray.texts();
    case 1003:
    case 1010:
        return SysChatArrayYXX.texts();
    case 1004:
        return SysChatArrayMakhos.texts();
    case 1006:
        return SysChatArrayMixedTen.texts();
    case 1009:
        return isDealer ? SysChatArray_Dealer.texts() : SysChatArray_Player.texts();
    default:
        return {};
    }
}

std::string leadingBytes(std::string_view text, std::size_t bytes) {
    std::string start;
    for (const std::string& character : base::utf8::characters(text)) {
        // The size is tested before a character is added, so the last one may run past the mark
        // but is never split: with a mark of 36, 35 bytes followed by a three-byte character give
        // 38. A mark of 0 gives an empty string.
        if (start.size() >= bytes)
            break;
        start += character;
    }
    return start;
}

void RoomChatPopu::initView(const RoomChatArgs& args) {
    find<ui::Text>("send_text").setText(STR_CHAT_SEND);
    find<ui::Text>("face_title").setText(STR_CHAT_FACE_TEXT);
    // Both header nodes carry both titles, so the pair is labelled whichever tab is selected.
    for (const char* header : {"view_word", "view_record"}) {
        find(header).find<ui::Text>("word_title").setText(STR_CHAT_COMMON);
        find(header).find<ui::Text>("record_title").setText(STR_CHAT_RECORD);
    }
    closeOnClick("btn_close");

    m_tabs.add({.header = &find("view_word"), .page = &find("word_list")});
    // Only this page has a build step; the phrases are put in by buildWords further down, before
    // the first select.
    m_tabs.add({.header = &find("view_record"), .page = &find("record_list"), .build = [this] { buildRecords(); }});
    for (const char* name : {"word_btn", "record_btn"})
        find<ui::Button>(name).enableAnim(false);
    // Tabs are counted from 1 in the order they were added above, so a new tab put in front would
    // shift these numbers.
    onClick("word_btn", [this] { m_tabs.select(1); });
    onClick("record_btn", [this] { m_tabs.select(2); });

    auto& input = find<ui::EditText>("input_text");
    input.setHintText(STR_CHAT_INPUT_HINT.text(), base::Color{0xb9, 0xa6, 0xd8});
    input.setOnTextChange({input, [this](const std::string& text) { onTextEntered(text); }});
    onClick("send_btn", [this] { onSend(); });
    // The change handler hears later edits only; this call sets the button for the text the line
    // starts with.
    greySendWithoutText(input.getText());

    buildFaces();
    buildWords(args);
    m_tabs.select(1);
}

// Needs the popup's layout, since it measures "word_list". The rows' handlers hold this popup, so
// whoever takes the node must not keep it in use after the popup is gone.
core::Owned<core::DrawingBase> RoomChatPopu::createWordView(const std::vector<std::string>& words) {
    auto view = core::make<core::DrawingBase>();
    // The rows stand in the middle of what the scroll bar leaves of the list.
    const float room = find("word_list").getSize().width - kScrollBar;
    for (std::size_t i = 0; i < words.size(); ++i) {
        auto& row = view->add<ui::Button>(roomFrame("record_bg"));
        // A row too wide to be centred keeps the left margin instead: with 376 of room a row of
        // 340 stands at 18, while one of 360 would stand at 8 and is put at 12.
        row.setPos(std::max(kRowLeft, (room - row.getSize().width) / 2), kRowTop + kRowStep * static_cast<float>(i));
        row.enableAnim(false);
        row.setName(fmt::format("word_{}", i + 1));
        const float width = row.getSize().width - 2 * kRowInset;
        auto& label = row.add<ui::Text>(words[i], core::TextOptions{.size = {width, 0},
                                                                    .align = core::kAlignLeft,
                                                                    .fontSize = kRowFont,
                                                                    .color = kRowColour,
                                                                    .ellipsize = true});
        label.align(core::kAlignLeft, kRowInset, 0);
        // The phrase is copied into the handler because the caller's vector may be gone by the
        // time of the tap; in buildWords it is a local.
        row.setOnClick({row, [this, word = words[i]] { sendWord(word); }});
    }
    // Three phrases give 10 + 65 * 2 + 56 = 196. The empty case is apart because size() - 1 is
    // unsigned and would wrap round to a huge number.
    const float height = words.empty() ? 0 : kRowTop + kRowStep * static_cast<float>(words.size() - 1) + kRowHeight;
    view->setSize(kGridWidth, height);
    return view;
}

void RoomChatPopu::buildWords(const RoomChatArgs& args) {
    auto& list = addList(find("word_list"));
    list.setName("sv_words");
    // A list brought by the room is taken even when it is empty; the defaults stand in only when
    // there is none at all.
    const std::vector<std::string> words =
        args.chatwords ? *args.chatwords : defaultChatWords(args.gameid, args.isDealer);
    list.addChild(createWordView(words));
    showEmptyNote(find("word_list"), words.empty(), STR_CHAT_NO_WORDS.text());
}

void RoomChatPopu::buildRecords() {
    auto& list = addList(find("record_list"));
    list.setName("sv_records");
    const auto& history = G_RoomCfg().getChatHistory();
    float y = kRowTop;
    int count = 0;
    // A line spans what the scroll bar leaves of the list, with even margins.
    const float lineWidth = find("record_list").getSize().width - kScrollBar - 2 * kRowLeft;
    // Walks the history from its end, so record_1 is the entry added to it last.
    for (const ChatRecord& record : std::views::reverse(history)) {
        auto& entry = list.add<ui::Image>(roomFrame("record_bg"), core::ImageOptions{.grid9 = kRowGrid});
        entry.setSize(lineWidth, entry.getSize().height);
        entry.setName(fmt::format("record_{}", ++count));
        const float width = entry.getSize().width - 2 * kRowInset;
        // A player's nick and line are values, never a format.
        auto& text = entry.add<ui::TextView>(
            fmt::format("[{}]{}", record.nick, record.chatInfo),
            core::TextOptions{
                .size = {width, 0}, .fontSize = kRowFont, .color = kRowColour, .multiLines = core::kTextMultiLines});
        text.setName("text");
        text.setPickable(false);
        // The width was fixed first so that the text could wrap; only now is its height known, and
        // the entry grows round it. A text 60 high makes an entry of 80. Aligning the text and
        // advancing y both rely on this final size.
        entry.setSize(entry.getSize().width, text.getSize().height + 2 * kRowInset);
        text.align(core::kAlignTopLeft, kRowInset, kRowInset);
        entry.setPos(kRowLeft, y);
        y += entry.getSize().height + kRecordGap;
    }
    // The gap after the last entry is taken off and a bottom margin like the top one is added. Two
    // entries of 50 leave y at 150 and give 140; with no entries it comes to 10 - 20 + 10 = 0.
    list.setViewLength(std::max(0.0F, y - kRecordGap + kRowTop));
    showEmptyNote(find("record_list"), history.empty(), STR_CHAT_NO_RECORD.text());
}

void RoomChatPopu::buildFaces() {
    auto& grid = find<ui::ScrollView>("sv_faceView");
    const auto& map = core::atlas(kFaceButtonMap);
    // Rounds up so that a part-filled last row counts: 9 slots at 4 a row would give (9 + 3) / 4 =
    // 3.
    const int rows = (static_cast<int>(kFaceSlots.size()) + kFaceSlotsInRow - 1) / kFaceSlotsInRow;
    const float column = kGridWidth / kFaceSlotsInRow;
    for (std::size_t i = 0; i < kFaceSlots.size(); ++i) {
        // The place in the grid follows the order of kFaceSlots, while the button's picture, its
        // name and the message carry the face's own number.
        const int face = kFaceSlots[i];
        const int row = static_cast<int>(i) / kFaceSlotsInRow;
        const int col = static_cast<int>(i) % kFaceSlotsInRow;
        auto& button = grid.add<ui::Button>(map[faceButtonName(face)]);
        button.setName(fmt::format("face_{}", face));
        const core::Size size = button.getSize();
        // Each picture is centred in its cell by its own size, so faces of different sizes still
        // line up.
        button.setPos(column * static_cast<float>(col) + (column - size.width) / 2,
                      kFaceRow * static_cast<float>(row) + (kFaceRow - size.height) / 2);
        button.setOnClick({button, [this, face] {
                               core::dispatch(message::sendChatFace{face});
                               dismiss({.direct = true});
                           }});
    }
    // Starts at 1 and stops before rows, so lines fall between rows only, each centred on the
    // border: five rows give lines at 100, 200, 300 and 400.
    for (int row = 1; row < rows; ++row) {
        auto& line = grid.add<ui::Image>(roomFrame("face_sep_h"));
        line.setPos(0, kFaceRow * static_cast<float>(row) - line.getSize().height / 2);
    }
    for (int col = 1; col < kFaceSlotsInRow; ++col) {
        auto& line = grid.add<ui::Image>(roomFrame("face_sep_v"));
        // The upright lines end at the top of the last row.
        line.setSize(line.getSize().width, kFaceRow * static_cast<float>(rows - 1));
        line.setPos(column * static_cast<float>(col) - line.getSize().width / 2, 0);
    }
    grid.setViewLength(kFaceRow * static_cast<float>(rows));
    // Four whole rows in sight; a chevron under them says that more faces lie below.
    if (auto* faces = dynamic_cast<ui::ScrollViewEx*>(&grid))
        addScrollCue(*faces);
}

// With nothing to send the button is greyed; a tap still says that the line is empty.
void RoomChatPopu::greySendWithoutText(const std::string& text) {
    find<ui::Button>("send_btn").setIsGray(trimLeft(text).empty(), true);
}

void RoomChatPopu::onTextEntered(const std::string& text) {
    // Done before the length test, so the button follows the text even when the function returns
    // early.
    greySendWithoutText(text);
    if (trimLeft(text).size() < kMaxTextBytes)
        return;
    effects::AlarmTip::play(STR_CHAT_MAX_TEXT);
    find<ui::EditText>("input_text").setText(leadingBytes(text, kMaxTextBytes));
}

// Tests for an empty line again, as the greyed button still takes taps. Leading blanks are dropped
// from what is sent; trailing ones stay.
void RoomChatPopu::onSend() {
    const std::string text(trimLeft(find<ui::EditText>("input_text").getText()));
    if (text.empty()) {
        effects::AlarmTip::play(STR_CHAT_INPUT_EMPTAY);
        return;
    }
    sendWord(text);
}

void RoomChatPopu::sendWord(const std::string& text) {
    // The text may live inside the tapped row's own handler, so it is copied into the message
    // before the popup starts to go.
    core::dispatch(message::sendChatWord{text});
    dismiss({.direct = true});
}

} // namespace screens
