#pragma once

#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"
#include "screens/kit/tab_strip.h"

#include <string>
#include <vector>

namespace hall::message {

/// A quick phrase or a typed line, for the room on screen to say.
struct sendChatWord {
    std::string text;
};

/// A face, 1 to 21, for the room on screen to show.
struct sendChatFace {
    int face = 0;
};

} // namespace hall::message

namespace screens {

/// A room's chat: quick phrases, the record of this run's chat, the faces and a line of free text. What the player
/// picks goes to the room on screen as a message; the popup itself sends nothing.
class RoomChatPopu : public hall::Popup<hall::RoomChatArgs> {
public:
    using Popup::Popup;

    /// One row button a phrase; a room may add the node to the phrase list itself.
    core::Owned<core::DrawingBase> createWordView(const std::vector<std::string>& words);

    /// A typed line holds fewer bytes than this, leading blanks aside.
    static constexpr std::size_t kMaxTextBytes = 36;

private:
    void initView(const hall::RoomChatArgs& args) override;

    void buildFaces();
    void buildWords(const hall::RoomChatArgs& args);
    void buildRecords();
    void greySendWithoutText(const std::string& text);
    void onTextEntered(const std::string& text);
    void onSend();
    void sendWord(const std::string& text);

    TabStrip m_tabs;
};

/// The quick phrases of a room that brings none of its own.
std::vector<std::string> defaultChatWords(int gameId, bool isDealer);

/// The shortest start of `text`, in whole characters, that holds `bytes` or more; the whole text when it is shorter.
std::string leadingBytes(std::string_view text, std::size_t bytes);

} // namespace screens
