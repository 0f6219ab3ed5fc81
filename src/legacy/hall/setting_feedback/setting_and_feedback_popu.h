#pragma once

#include "core/events.h"
#include "hall/shell/game_window.h"
#include "screens/popups/feedback_popu.h"

#include <optional>
#include <string>
#include <vector>

namespace hall {
struct WebAnswer;
}

namespace ui {
class Mask;
}

namespace legacy {

/// The settings and the questions to customer service in one popup with two tabs. The feedback tab is the live
/// feedback popup's, less the iOS album and the note of an empty list.
class SettingAndFeedBackPopu : public hall::Popup<> {
public:
    static constexpr int kOtherGame = 666;

    using Popup::Popup;

    const std::vector<screens::FeedbackEntry>& serviceList() const { return mServiceList; }
    const std::optional<std::string>& lastQuestion() const { return mLastQuestion; }

protected:
    void onHidenEnd(bool isOtherDismiss) override;

private:
    void initView() override;
    void initTabs();
    void initSetting();
    void initFeedBack();
    void showTab(bool setting);
    void setUserHead(const std::string& headName);
    void wireSwitch(std::string_view name, bool music);
    void showChooseGame();
    void chooseItem(screens::SelectItem& chosen, int gameId);
    void onClickSendBtn();
    void sendFeedbackMessage(const std::string& question, const std::string& contact);
    void sendFeedbackImg(const std::string& fileName, std::int64_t fid);
    void sendFeedbackSolve(std::int64_t fid, bool solved);
    void sendFeedbackVote(std::int64_t fid, int score);
    void updateFeedbackList();
    void sendFeedbackCallBack(const hall::WebAnswer& answer);
    void requsetFeedbackListCallBack(const hall::WebAnswer& answer);
    void onNativeCallBack(const core::Event::Call& call);
    void resetPreview();
    base::Json commonParameters() const;

    std::vector<screens::FeedbackEntry> mServiceList;
    std::optional<std::string> mLastQuestion;
    std::string mGameTitle;
    std::optional<int> mGameId;
    std::string m_uploadFeedbackFile;
    std::int64_t mFid = 0;
    ui::Mask* m_preview = nullptr;
    std::vector<core::Weak<screens::SelectItem>> m_items;
};

inline constexpr hall::Tag<> kSettingAndFeedBackPopu{913};

/// Gives the popup its tag for as long as the window manager lives.
void linkSettingAndFeedBack();

} // namespace legacy
