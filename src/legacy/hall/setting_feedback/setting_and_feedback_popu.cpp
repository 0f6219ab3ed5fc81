/*
 * Builds one popup from two tabs, the settings and the questions to customer service. initView
 * registers the answer handlers first, because initFeedBack already sends the request for the
 * list. A question goes from the edit box through the choice of a game to the send request; the
 * answer's fid then lets a picked photo follow, and the question joins mServiceList, from which
 * the list is drawn. mLastQuestion and m_uploadFeedbackFile carry the state between these steps,
 * while native calls bring the photo in and report its upload.
 */
#include "legacy/hall/setting_feedback/setting_and_feedback_popu.h"

#include "common/sound_players.h"
#include "common/toolkit_nodes.h"
#include "core/event_dispatcher.h"
#include "core/game_string.h"
#include "core/property.h"
#include "effects/alarm_tip.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_config.h"
#include "hall/data/game_setting.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/php_manager.h"
#include "hall/net/web_answer.h"
#include "hall/settings.h"
#include "hall/shell/app.h"
#include "hall/shell/messages.h"
#include "hall/shell/window_manager.h"
#include "phone/native_protocol.h"
#include "screens/economy/duijiang_popu.h"
#include "screens/kit/portrait.h"
#include "strings/common.h"
#include "strings/feedback.h"
#include "strings/legacy.h"
#include "strings/settings.h"
#include "ui/button.h"
#include "ui/edit_box.h"
#include "ui/image.h"
#include "ui/mask.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace legacy {

using base::Json;
using namespace hall;

namespace {

constexpr base::Color kHintColour{0xbc, 0xf0, 0xff};
constexpr base::Color kChosenTab{0x5e, 0x30, 0x05};
constexpr base::Color kOtherTab{0xff, 0xff, 0xff};
constexpr const char* kPhotoMask = "feedback/photo_mask.png";
constexpr const char* kHeadMask = "user/head_mask.png";

std::string questionOf(const ui::EditTextView& box) {
    return box.getText();
}

} // namespace

void SettingAndFeedBackPopu::initView() {
    closeOnClick("btn_close").enableAnim(false);
    onAnswer(*this, WebCommand::GetFeedbackList,
             [this](const WebAnswer& answer) { requsetFeedbackListCallBack(answer); });
    onAnswer(*this, WebCommand::SendFeedback, [this](const WebAnswer& answer) { sendFeedbackCallBack(answer); });
    core::listen<core::Event::Call>(*this, [this](const core::Event::Call& call) { onNativeCallBack(call); });
    initSetting();
    initFeedBack();
    initTabs();
}

void SettingAndFeedBackPopu::initTabs() {
    find("btn_setting").find<ui::Text>("text_title").setText(STR_SETTING);
    find("btn_feedback").find<ui::Text>("text_title").setText(STR_FEEDBACK);
    onClick("btn_setting", [this] { showTab(true); });
    onClick("btn_feedback", [this] { showTab(false); });
    // The layout decides the first tab by the visibility of view_setting; showTab then brings the
    // buttons and the other view into line.
    showTab(find("view_setting").getVisible());
}

void SettingAndFeedBackPopu::showTab(bool setting) {
    // The suffix 2 is the chosen picture and 1 the other: with the settings tab open, btn_setting
    // shows notice/news2.png and btn_feedback notice/notice1.png.
    const auto paint = [this](std::string_view name, const char* stem, bool chosen) {
        auto& tab = find<ui::Button>(name);
        tab.setFile(core::ImageSource(fmt::format("notice/{}{}.png", stem, chosen ? 2 : 1)));
        tab.find<ui::Text>("text_title").setTextColor(chosen ? kChosenTab : kOtherTab);
    };
    paint("btn_setting", "news", setting);
    paint("btn_feedback", "notice", !setting);
    find("view_setting").setVisible(setting);
    find("view_feedback").setVisible(!setting);
}

void SettingAndFeedBackPopu::initSetting() {
    const UserData& user = MyUserData();
    find<ui::Text>("text_uid").setText(fmt::format("ID:{}", user.getId()));
    ToolKit::formatTextLength(user.getNick(), find<ui::Text>("text_nick"), find("text_nick").getSize().width);
    // The head named for the user's sex goes in first and the user's own head after it, so the
    // second call has the last word.
    setUserHead(user.getHeadName(user.getSex()));
    setUserHead(user.getHeadName());
    // The new value is read back from MyUserData rather than from the arguments; a change that
    // comes while the id is 0 leaves the portrait alone.
    UIEx::bind(find("view_portrait"), MyUserData().headName, [this](const std::string&, const std::string&) {
        if (MyUserData().getId() != 0)
            setUserHead(MyUserData().getHeadName());
    });

    const std::pair<const char*, common::StringId> captions[]{
        {"text_version", STR_VERSION}, {"text_shake", STR_SHAKE},       {"text_music", STR_MUSIC},
        {"text_sound", STR_SOUND},     {"text_fanspage", STR_FANSPAGE}, {"text_follow", STR_FOLLOW},
        {"text_score", STR_SCORE},     {"text_score_check", STR_CHECK}, {"text_about", STR_ABOUT},
        {"text_check", STR_CHECK},     {"text_more", STR_MORE_GAME},    {"text_moreCheck", STR_CHECK},
        {"text_logout", STR_LOGOUT},
    };
    for (const auto& [name, caption] : captions)
        find<ui::Text>(name).setText(caption);
    find<ui::Text>("text_ver").setText(phpManager().getVersionName());

    // The popup is dismissed before the logout is announced, and nothing after dismiss touches a
    // member. Keep it so, here and in btn_more and btn_follow, as the popup may be on its way out
    // by then.
    onClick("btn_logout", [this] {
        dismiss({.direct = true});
        nativeEvent().logout();
        core::dispatch(message::Logout{});
    });
    onClick("btn_score", [] { nativeEvent().score(); });
    onClick("btn_about", [] {});
    onClick("btn_more", [this] {
        dismiss();
        nativeEvent().showAd(false);
    });
    onClick("btn_follow", [this] {
        dismiss({.direct = true});
        if (const auto page = screens::fanPageOf(phpManager().getGame()))
            nativeEvent().openLink(*page);
    });
    wireSwitch("btn_music", true);
    wireSwitch("btn_effect", false);
    find<ui::Button>("btn_portrait").setEnable(false);
}

void SettingAndFeedBackPopu::setUserHead(const std::string& headName) {
    auto& host = find("view_portrait");
    // showPortrait can return null, in which case there is no node to name.
    if (core::DrawingBase* head = screens::showPortrait(host, headName, host.getSize(), core::ImageSource(kHeadMask)))
        head->setName("headImage");
}

void SettingAndFeedBackPopu::wireSwitch(std::string_view name, bool music) {
    auto& button = find<ui::Button>(name);
    const auto show = [&button](double volume) {
        button.setFile(core::ImageSource(volume > 0 ? "setting/btn_on.png" : "setting/btn_off.png"));
    };
    show(music ? gameSetting().getMusicVolume() : gameSetting().getSoundVolume());
    // Off is silence; on is the full volume, whatever it was before.
    button.setOnClick({button, [music, show] {
                           // The level is read at each tap, not kept from the wiring, so a volume
                           // changed elsewhere since then is switched from its present value: 0.3
                           // goes to 0.0, and the next tap gives 1.0.
                           GameSetting& setting = gameSetting();
                           const double volume =
                               (music ? setting.getMusicVolume() : setting.getSoundVolume()) > 0 ? 0.0 : 1.0;
                           if (music) {
                               setting.setMusicVolume(volume);
                               common::kMusicPlayer().setVolume(static_cast<float>(volume));
                           } else {
                               setting.setSoundVolume(volume);
                               common::kEffectPlayer().setVolume(static_cast<float>(volume));
                           }
                           show(volume);
                       }});
}

void SettingAndFeedBackPopu::onHidenEnd(bool isOtherDismiss) {
    Popup::onHidenEnd(isOtherDismiss);
    // The switches themselves do not save; this is the one place in the popup that does.
    gameSetting().save();
}

void SettingAndFeedBackPopu::initFeedBack() {
    mGameTitle.clear();
    find("btn_confirm").find<ui::Text>("text_title").setText(STR_EXIT_GAME_CONFIRM);
    find<ui::Text>("text_chooseSend").setText(STR_FEEDBACK_SEND);
    screens::wireFeedbackPage(*this, "img_popubg", mGameTitle, [this] { onClickSendBtn(); });
    find<ui::EditTextView>("et_question").setHintText(STR_FEEDBACK_INPUT_HINT.text(), kHintColour);

    onClick("btn_confirm", [this] {
        app().postFrontStaticstics("clickFeedBackConfirmBtn");
        showChooseGame();
    });
    onClick("btn_upload", [this] {
        // Cleared before the picker opens, so that a failed pick leaves no earlier photo to go out
        // with the question.
        m_uploadFeedbackFile.clear();
        nativeEvent().pickPhoto({.name = "feedback"});
    });
    screens::requestFeedbackList(commonParameters());

    auto& preview = find("view_photo").add<ui::Mask>(core::ImageSource(kPhotoMask), core::ImageSource(kPhotoMask));
    preview.setAlign(core::kAlignCenter);
    preview.setName("img_uploadPhoto");
    // A plain pointer to a child of view_photo. It has to be set before resetPreview below and
    // before a native call brings a photo, since both dereference it.
    m_preview = &preview;
    resetPreview();
}

// Every feedback request of this class starts from these, so list, question, photo, solve and vote
// all carry the same app id and game.
Json SettingAndFeedBackPopu::commonParameters() const {
    return screens::feedbackParameters(Json(FEEDBACK_APPID()), settings().feedbackGame);
}

void SettingAndFeedBackPopu::showChooseGame() {
    // size() counts bytes, not characters. A text that does not fit leaves the page as it is,
    // before any state is cleared.
    if (!screens::feedbackLengthFits(questionOf(find<ui::EditTextView>("et_question")).size()))
        return;
    // Forgets the choice of an earlier round, so that it cannot be sent along with a new question.
    mGameTitle.clear();
    mGameId.reset();
    find("img_popubg").setVisible(false);
    find("img_chooseBg").setVisible(true);
    // Each visit lays the list out anew and replaces the weak references, from which chooseItem
    // marks the chosen game.
    m_items =
        screens::layOutFeedbackGames(find<ui::ScrollView>("sv_chooseGameList"), screens::feedbackGames(kOtherGame),
                                     [this](screens::SelectItem& item, int id) { chooseItem(item, id); });
}

void SettingAndFeedBackPopu::chooseItem(screens::SelectItem& chosen, int gameId) {
    screens::markChosenGame(m_items, chosen);
    mGameTitle = chosen.getItemTitle();
    mGameId = gameId;
}

void SettingAndFeedBackPopu::onClickSendBtn() {
    sendFeedbackMessage(questionOf(find<ui::EditTextView>("et_question")), "");
}

void SettingAndFeedBackPopu::sendFeedbackMessage(const std::string& question, const std::string& contact) {
    // The pages change back before the check below, so a question that is turned down also returns
    // to the first page.
    find("img_popubg").setVisible(true);
    find("img_chooseBg").setVisible(false);
    // This class only resets mLastQuestion and never fills it, so the text that
    // sendFeedbackCallBack adds to the list depends on this call storing the question.
    if (!screens::mayAskFeedback(mLastQuestion, question))
        return;
    // With the id 666 the event is clickFeedBackGameType666; without a choice it is the bare name.
    app().postFrontStaticstics("clickFeedBackGameType" + (mGameId ? std::to_string(*mGameId) : std::string()));
    screens::requestFeedbackSend(commonParameters(), mGameTitle, core::GameString::convert2UTF8(question), contact);
}

void SettingAndFeedBackPopu::sendFeedbackCallBack(const WebAnswer& answer) {
    // A question that never reached the service may go again as it is; only the service's refusal is told.
    if (!answer.ok() || !answer.data().has("ret")) {
        mLastQuestion.reset();
        return;
    }
    const Json& ret = answer.data()["ret"];
    // 0 stands for a refusal: it comes from an fid of 0 and also from a ret that is not an object.
    const std::int64_t fid = ret.isObject() ? ret["fid"].asInt64() : 0;
    if (fid == 0) {
        mLastQuestion.reset();
        effects::AlarmTip::play(STR_FEEDBACK_FAILD);
        return;
    }
    mFid = fid;
    // The photo can go only now, because its request carries the new fid. The file name stays
    // until the native layer reports a successful upload, so it is not cleared here.
    if (!m_uploadFeedbackFile.empty())
        sendFeedbackImg(m_uploadFeedbackFile, fid);
    effects::AlarmTip::play(STR_FEEDBACK_SUC);
    auto& question = find<ui::EditTextView>("et_question");
    question.setText("");
    question.setHintText(STR_FEEDBACK_INPUT_HINT.text(), kHintColour);
    mServiceList.push_back({.question = mLastQuestion.value_or("")});
    updateFeedbackList();
}

void SettingAndFeedBackPopu::sendFeedbackImg(const std::string& fileName, std::int64_t fid) {
    screens::requestFeedbackPicture(commonParameters(), mGameTitle, fid, fileName, "", "");
}

// The service offers these; no control of the list asks for them.
void SettingAndFeedBackPopu::sendFeedbackSolve(std::int64_t fid, bool solved) {
    screens::requestFeedbackSolve(commonParameters(), mGameTitle, fid, solved);
}

void SettingAndFeedBackPopu::sendFeedbackVote(std::int64_t fid, int score) {
    screens::requestFeedbackVote(commonParameters(), mGameTitle, fid, score);
}

void SettingAndFeedBackPopu::requsetFeedbackListCallBack(const WebAnswer& answer) {
    if (!answer.ok() || !answer.data().has("ret"))
        return;
    const Json& ret = answer.data()["ret"];
    if (!ret.isArray() || ret.empty())
        return;
    // Entries are appended, not replaced, so the list is to be asked for only once per popup, as
    // initFeedBack does; a second answer would add them again.
    std::ranges::move(screens::readFeedbackEntries(ret), std::back_inserter(mServiceList));
    updateFeedbackList();
}

void SettingAndFeedBackPopu::updateFeedbackList() {
    screens::stackFeedbackItems(find<ui::ScrollView>("sc_feedback"), mServiceList);
}

// A call without data means failure for both keys. A failed upload keeps the file name and the
// preview, and a success clears both.
void SettingAndFeedBackPopu::onNativeCallBack(const core::Event::Call& call) {
    if (call.key == phone::kPickPhoto) {
        if (!call.data) {
            effects::AlarmTip::play(STR_SAVE_PIC_FAILD);
            return;
        }
        m_uploadFeedbackFile = (*call.data)["name"].asText();
        m_preview->setFile(core::ImageSource(m_uploadFeedbackFile));
        m_preview->setVisible(true);
    } else if (call.key == phone::kUploadFeedbackImage) {
        if (!call.data) {
            effects::AlarmTip::play(STR_UPLOAD_PIC_FAILD);
            return;
        }
        effects::AlarmTip::play(STR_UPLOAD_PIC_SUC);
        m_uploadFeedbackFile.clear();
        resetPreview();
    }
}

void SettingAndFeedBackPopu::resetPreview() {
    m_preview->setFile(core::ImageSource(kPhotoMask));
    m_preview->setVisible(false);
}

void linkSettingAndFeedBack() {
    windowManager().addWindow<SettingAndFeedBackPopu>(windowManager(), kSettingAndFeedBackPopu,
                                                      {.layout = "settingAndFeedbackLayout", .zOrder = 180});
}

} // namespace legacy
