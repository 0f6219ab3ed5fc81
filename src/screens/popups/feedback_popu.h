#pragma once

#include "core/events.h"
#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"
#include "ui/button.h"

#include <optional>
#include <string>
#include <vector>

namespace base {
class Json;
}

namespace ui {
class Mask;
class ScrollView;
} // namespace ui

namespace hall {
struct WebAnswer;
}

namespace screens {

/// One question to customer service and, once it came, the reply.
struct FeedbackEntry {
    std::string id;
    std::string question;
    std::string answer;
    std::string votescore;
    std::string readed;
};

/// One question-and-answer block of the list, as tall as its text.
class FeedbackItem : public core::DrawingBase {
public:
    FeedbackItem(float width, const FeedbackEntry& entry);

private:
    struct Block {
        float height = 0;
        float wordsX = 0;
    };
    /// `shorter` takes that much off the right of the words' width.
    Block addBlock(std::string_view icon, const std::string& text, base::Color colour, float y, float shorter = 0);
};

/// One game that a question may be about.
class SelectItem : public ui::Button {
public:
    SelectItem(core::ImageSource icon, const std::string& title);

    void setIsChosen(bool chosen);
    void setTitleName(const std::string& title);
    void setShowImage(core::ImageSource icon);
    const std::string& getItemTitle() const { return m_title; }

private:
    core::DrawingBase& m_layout;
    std::string m_title;
};

/// The records of the service's list of questions, oldest first; an absent field is "".
std::vector<FeedbackEntry> readFeedbackEntries(const base::Json& ret);

/// What every request to the service carries.
base::Json feedbackParameters(const base::Json& appid, const std::string& game);

/// A game that a question may be about: the installed games of the lobby's list, and "anything else".
struct FeedbackGame {
    int id = 0;
    core::ImageSource icon;
    std::string name;
};
std::vector<FeedbackGame> feedbackGames(int otherGame);

/// Fills the chooser, three to a row; a tap on an item calls `choose` with it and its game.
std::vector<core::Weak<SelectItem>> layOutFeedbackGames(ui::ScrollView& list, const std::vector<FeedbackGame>& games,
                                                        const std::function<void(SelectItem&, int)>& choose);

/// Whether a question of so many bytes may go, 20 to 1,000; otherwise a notice says which way it fails.
bool feedbackLengthFits(std::size_t bytes);

/// Marks the chosen game alone.
void markChosenGame(const std::vector<core::Weak<SelectItem>>& items, const SelectItem& chosen);

/// A question goes from a player who is logged in, and not twice running; it becomes the last question.
bool mayAskFeedback(std::optional<std::string>& lastQuestion, const std::string& question);

/// The list anew, the newest question on top; how many questions it shows.
int stackFeedbackItems(ui::ScrollView& list, const std::vector<FeedbackEntry>& entries);

/// The captions and the chooser's two buttons that every feedback page has alike: the chooser's close goes back to
/// the question panel `panel`, and its send asks for a game first while `chosenTitle` is empty, then runs `send`.
void wireFeedbackPage(common::BaseLayer& page, std::string_view panel, const std::string& chosenTitle,
                      std::function<void()> send);

/// The service's requests, each given the parameters that all of them carry and the game's title. The list and a
/// question name the player who asks.
void requestFeedbackList(base::Json param);
void requestFeedbackSend(base::Json param, const std::string& title, const std::string& words,
                         const std::string& contact);
void requestFeedbackSolve(base::Json param, const std::string& title, std::int64_t fid, bool solved);
void requestFeedbackVote(base::Json param, const std::string& title, std::int64_t fid, int score);

/// Sends a picture for a question that the service took, through the phone.
void requestFeedbackPicture(base::Json param, const std::string& title, std::int64_t fid, const std::string& name,
                            const std::string& basePath, const std::string& folder);

/// Sends a question to customer service, with a picture if the player likes, and lists the earlier questions with
/// the service's replies. The service is a web service of its own, reached with the hall's envelope.
class FeedbackPopu : public hall::Popup<hall::FeedbackArgs> {
public:
    using Popup::Popup;

    /// The game named for "anything else" in the chooser.
    static constexpr int kOtherGame = 666;

    /// Sends what the player wrote, with the game chosen so far.
    void onClickSendBtn();
    /// A room may send without the chooser, by putting onClickSendBtn() in its place.
    std::function<void()> showChooseGame = [this] { openChooser(); };

private:
    struct Picture {
        std::string name;
        std::string basePath;
        std::string folder;
    };

    void initView(const hall::FeedbackArgs& args) override;
    void onConfirm();
    void openChooser();
    void chooseItem(SelectItem& item, int gameId);
    void sendFeedbackMessage(const std::string& question, const std::string& contact);
    void sendFeedbackImg(const Picture& picture, std::int64_t fid);
    void sendFeedbackSolve(std::int64_t fid, bool solved);
    void sendFeedbackVote(std::int64_t fid, int score);
    void updateFeedbackList();
    void sendFeedbackCallBack(const hall::WebAnswer& answer);
    void requsetFeedbackListCallBack(const hall::WebAnswer& answer);
    void onNativeCallBack(const core::Event::Call& call);
    void onPickPhoto(const base::Json& result);
    void attachPicture(Picture picture, const std::string& file);
    void dropPicture();
    base::Json commonParameters() const;

    hall::FeedbackArgs m_args;
    std::optional<int> m_feedbackId;
    std::string m_feedbackGame;
    std::vector<FeedbackEntry> mServiceList;
    std::string mGameTitle;
    std::optional<int> mGameId;
    std::optional<std::string> mLastQuestion;
    Picture m_uploadFeedbackFile;
    ui::Mask* m_uploadFeedbackImg = nullptr;
    std::vector<core::Weak<SelectItem>> m_items;
};

} // namespace screens
