/*
 * Sends a player's question, with an optional picture, to the feedback service and lists earlier
 * questions with their replies. The free functions hold the steps that need no popup: checks,
 * layout and requests; FeedbackPopu adds the state between them. A question passes the length
 * check, then the choice of a game if the arguments ask for one, then mayAskFeedback, and is sent.
 * The picture has to wait for the answer, because its upload needs the id that the service gives
 * the question. Native results for picking and uploading arrive as Call events.
 */
#include "screens/popups/feedback_popu.h"

#include "base/json.h"
#include "core/event_dispatcher.h"
#include "core/game_string.h"
#include "core/runtime.h"
#include "effects/alarm_tip.h"
#include "engine/engine.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_config.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/web_answer.h"
#include "hall/settings.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "phone/native_protocol.h"
#include "screens/kit/empty_note.h"
#include "screens/kit/scroll_cue.h"
#include "strings/feedback.h"
#include "ui/edit_box.h"
#include "ui/image.h"
#include "ui/mask.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace screens {

using namespace hall;
using base::Json;

namespace {

// Both limits count bytes, not characters, and both are allowed values themselves. A letter that
// takes three bytes in UTF-8 counts three times.
constexpr std::size_t kMinBytes = 20;
constexpr std::size_t kMaxBytes = 1000;
constexpr base::Color kQuestionColour{109, 60, 36};
constexpr base::Color kHintColour{170, 140, 120};
constexpr float kIconGap = 30;
constexpr float kTextSize = 26;
constexpr float kItemGap = 10;
constexpr std::string_view kRuleName = "img_rule"; ///< the line in the gap above a question, under the one before it
constexpr float kRuleHeight = 4;
constexpr float kChoiceRowGap = 15;
// The reply's plate is a bubble beside its badge: it starts a little left of the words, stops short of the list's
// scroll bar, and reaches into the gaps above and below no further than the separator under it.
constexpr float kPlateLeft = 12;
constexpr float kPlateTop = 6;
constexpr float kPlateBottom = 2;
constexpr float kScrollBarLane = 14;
constexpr float kPlateRight = 10;
constexpr base::Insets kPlateGrid{14, 14, 14, 14};
constexpr const char* kPhotoMask = "feedback.photo_mask.png";

core::ImageSource feedbackFrame(std::string_view name) {
    return core::atlas("pintu/feedback")[name];
}

// A game is known by its lobby tile; one with no tile of the hall's shows its package's icon.
core::ImageSource gameIcon(const BaseGame& game) {
    if (const auto tile = core::atlas("pintu/feedback").find("feedback.game_" + std::to_string(game.getId()) + ".png"))
        return *tile;
    return core::ImageSource(game.getIconFile());
}

bool onIos() {
    return core::runtime().engine().platform() == engine::Platform::Ios;
}

// Used twice: as the request to the picker, and for the tag by which onPickPhoto knows its own
// result on iOS.
PhotoRequest feedbackPhoto() {
    return {
        .name = "feedback", .folder = "feedbackImage/", .basePath = "/user/images/", .imgName = "", .tag = "feedback"};
}

} // namespace

FeedbackItem::FeedbackItem(float width, const FeedbackEntry& entry) {
    // The width has to be set before the blocks are added, because addBlock reads it from the
    // item. The height follows at the end, once the texts have been measured.
    setSize(width, 0);
    float height = 0;
    float y = 5;
    if (!entry.question.empty()) {
        const float block = addBlock("feedback.queston_icon.png", entry.question, kQuestionColour, y).height;
        height += block;
        y += block + 15;
    }
    if (!entry.answer.empty()) {
        // The reply is white on a plate of its own, so that it reads on the light list.
        auto& plate = add<ui::Image>(feedbackFrame("feedback.answer_bg.png"), core::ImageOptions{.grid9 = kPlateGrid});
        // The plate is added before the words so that it lies behind them, but gets its size only
        // afterwards, when the height of the block is known.
        plate.setName("img_reply");
        const Block block = addBlock("feedback.answer_icon.png", entry.answer, base::Color{255, 255, 255}, y,
                                     kScrollBarLane + kPlateRight);
        const float left = block.wordsX - kPlateLeft;
        // With a width of 600 and a badge 50 wide, the words start at 80 and the plate at 68. The
        // plate is 518 wide and ends at 586, clear of the scroll bar lane, and the words end at
        // 576, which leaves kPlateRight between the two edges.
        plate.setSize(width - kScrollBarLane - left, kPlateTop + block.height + kPlateBottom);
        plate.setPos(left, y - kPlateTop);
        height += block.height;
        y += block.height;
    }
    auto& line = add<ui::Image>(core::ImageSource("common/scene_hline.png"),
                                core::ImageOptions{.grid9 = base::Insets{5, 5, 1, 1}});
    line.setName(std::string(kRuleName));
    // With a gap of 10 and a line of 4 this is -7, so the line covers -7 to -3 and sits in the
    // middle of the gap.
    line.setSize(width, kRuleHeight);
    // Above the question rather than under it, so that a frame ending after a whole question ends on no line.
    line.setPos(0, -(kItemGap + kRuleHeight) / 2);
    // The 20 are the 5 above the question and the 15 below it. A question of 40 and a reply of 60
    // give 5 + 40 + 15 + 60 = 120, the same as 100 + 20.
    setSize(width, height + 20);
}

FeedbackItem::Block FeedbackItem::addBlock(std::string_view icon, const std::string& text, base::Color colour, float y,
                                           float shorter) {
    auto& mark = add<ui::Image>(feedbackFrame(icon));
    mark.setPos(0, y);
    // The words get what the badge, the gap and the caller's margin leave of the item's width;
    // their height of 0 is left to the text to fill.
    const float textWidth = getSize().width - mark.getSize().width - kIconGap - shorter;
    // What the player or the service wrote is shown as it is, never as a format.
    auto& words = add<ui::TextView>(
        text, core::TextOptions{
                  .size = {textWidth, 0}, .fontSize = kTextSize, .color = colour, .multiLines = core::kTextMultiLines});
    words.setPickable(false);
    const float wordsX = mark.getSize().width + kIconGap;
    words.setPos(wordsX, y);
    // The taller of badge and words counts, so a one-line text never lets the next block run into
    // the badge.
    return {std::max(mark.getSize().height, words.getSize().height), wordsX};
}

SelectItem::SelectItem(core::ImageSource icon, const std::string& title)
    : ui::Button(core::ImageSource("ui/blank.png")),
      m_layout(addChild(ui::SceneLoader::load(common::hallLayout("selectItemLayout")))) {
    setSize(m_layout.getSize());
    enableAnim(false);
    setShowImage(std::move(icon));
    setTitleName(title);
    setIsChosen(false);
}

void SelectItem::setIsChosen(bool chosen) {
    // The two nodes are switched against each other, so exactly one of them is visible.
    m_layout.find("img_chosen").setVisible(chosen);
    m_layout.find("img_chooseBg").setVisible(!chosen);
}

void SelectItem::setTitleName(const std::string& title) {
    m_title = title;
    m_layout.find<ui::Text>("text_itemName").setText(title);
}

void SelectItem::setShowImage(core::ImageSource icon) {
    m_layout.find<ui::Image>("img_item").setFile(std::move(icon));
}

// Keeps the order of the service. Entries without a question stay in the result;
// stackFeedbackItems is the one that passes over them.
std::vector<FeedbackEntry> readFeedbackEntries(const Json& ret) {
    std::vector<FeedbackEntry> entries;
    for (const Json& one : ret.items()) {
        entries.push_back({.id = one["id"].asText(),
                           .question = one["msgtitle"].asText(),
                           .answer = one["rptitle"].asText(),
                           .votescore = one["votescore"].asText(),
                           .readed = one["readed"].asText()});
    }
    return entries;
}

Json feedbackParameters(const Json& appid, const std::string& game) {
    return Json{{"appid", appid}, {"ftype", common::FEEDBACK_FTYPE}, {"game", game}};
}

std::vector<FeedbackGame> feedbackGames(int otherGame) {
    std::vector<FeedbackGame> games;
    for (const int id : app().getGameIds()) {
        // Ids that are not positive and ids without a game object get no tile.
        if (id <= 0)
            continue;
        if (const BaseGame* game = app().getGame(id))
            games.push_back({id, gameIcon(*game), game->getName()});
    }
    // The entry for other games is added last and without a condition, so the list is never empty.
    games.push_back({otherGame, feedbackFrame("feedback.game_666.png"), STR_OTHER.text()});
    return games;
}

// Builds the tiles anew, three to a row, and returns weak references, because the next call
// removes these tiles from the list while the caller may still hold them.
std::vector<core::Weak<SelectItem>> layOutFeedbackGames(ui::ScrollView& list, const std::vector<FeedbackGame>& games,
                                                        const std::function<void(SelectItem&, int)>& choose) {
    list.removeAllChildren();
    list.setDirection(ui::kVertical);
    list.setScrollBarWidth(0);
    std::vector<core::Weak<SelectItem>> items;
    // Rounded down to whole units, so three columns never exceed the list: a width of 500 gives
    // columns of 166.
    const float columnWidth = std::floor(list.getSize().width / 3);
    float bottom = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        auto& item = list.add<SelectItem>(games[i].icon, games[i].name);
        item.setName("select_" + std::to_string(games[i].id));
        // The tile with index 4 goes to column 1 of row 1, both counted from 0.
        const auto column = static_cast<float>(i % 3);
        const auto row = static_cast<float>(i / 3);
        item.setPos(column * columnWidth, row * (item.getSize().height + kChoiceRowGap));
        // Tiles are placed row by row, so the last one also gives the bottom of the last row.
        // Without games the length stays 0.
        bottom = item.getPos().y + item.getSize().height;
        // The handler takes its own copy of choose, since the parameter is only a reference that
        // may end with this call.
        item.setOnClick({item, [choose, &item, id = games[i].id] { choose(item, id); }});
        items.emplace_back(item);
    }
    list.setViewLength(bottom);
    return items;
}

// Besides answering, this tells the player what is wrong, so a caller that gets false has nothing
// more to show.
bool feedbackLengthFits(std::size_t bytes) {
    if (bytes < kMinBytes) {
        effects::AlarmTip::play(STR_FEEDBACK_MIN_LEN);
        return false;
    }
    if (bytes > kMaxBytes) {
        effects::AlarmTip::play(STR_FEEDBACK_MAX_LEN);
        return false;
    }
    return true;
}

void markChosenGame(const std::vector<core::Weak<SelectItem>>& items, const SelectItem& chosen) {
    // Every tile is set, not just the chosen one, which clears the mark of an earlier choice.
    // Tiles that no longer exist are skipped.
    for (const auto& item : items) {
        if (item)
            item->setIsChosen(item.get() == &chosen);
    }
}

// Allows a question only to a logged-in player and only if it differs from the last one. An unset
// lastQuestion equals no text, not even an empty one.
bool mayAskFeedback(std::optional<std::string>& lastQuestion, const std::string& question) {
    if (MyUserData().getId() <= 0) {
        effects::AlarmTip::play(STR_FEEDBACK_LOGIN);
        return false;
    }
    if (lastQuestion == question) {
        effects::AlarmTip::play(STR_FEEDBACK_ALREADY);
        return false;
    }
    // Remembered before the answer is known, so a second tap in the meantime is refused. A failed
    // send has to reset it, as sendFeedbackCallBack does, or the player could not try again.
    lastQuestion = question;
    return true;
}

int stackFeedbackItems(ui::ScrollView& list, const std::vector<FeedbackEntry>& entries) {
    list.setScrollBarWidth(8);
    list.removeAllChildren();
    float y = 0;
    int count = 0;
    FeedbackItem* first = nullptr;
    // Walked from the end, so the entry added last stands on top; this is where a question just
    // sent appears.
    for (const FeedbackEntry& entry : std::views::reverse(entries)) {
        if (entry.question.empty())
            continue;
        auto& item = list.add<FeedbackItem>(list.getSize().width, entry);
        item.setName("feedback_" + std::to_string(++count));
        item.setPos(0, y);
        y += item.getSize().height + kItemGap;
        if (!first)
            first = &item;
    }
    // The rule of an item lies above its own top edge, and the first item has no question above it
    // to be parted from.
    if (first)
        first->find(kRuleName).setVisible(false);
    list.setViewLength(y);
    // The number of questions shown, which can be smaller than the number of entries.
    return count;
}

namespace {

/// The fade at the well's foot shows only over a question that the foot cuts, so that a rule or a gap never reads
/// as the edge of another question.
void fadeACutQuestion(ui::ScrollViewEx& list) {
    // The cue is refreshed first, because the code below only narrows its result: a foot that is
    // hidden after this stays hidden.
    refreshScrollCue(list);
    core::DrawingBase* foot = list.getParent() ? list.getParent()->getChildByName("img_fadeFoot") : nullptr;
    if (!foot || !foot->getVisible())
        return;
    const double frame = list.getFrameLength();
    const bool cut = std::ranges::any_of(list.getChildren(), [&](const core::DrawingBase* item) {
        const double top = item->getPos().y + list.getOffset();
        // An item is cut when it starts inside the frame and ends more than 1 below it; the 1
        // absorbs rounding. In a frame of 300 with an offset of -50, an item at 320 with a height
        // of 60 spans 270 to 330 and is cut.
        return top < frame && top + item->getSize().height > frame + 1;
    });
    foot->setVisible(cut);
}

} // namespace

void wireFeedbackPage(common::BaseLayer& page, std::string_view panel, const std::string& chosenTitle,
                      std::function<void()> send) {
    page.find<ui::Text>("text_thankyou").setText(STR_FEEDBACK_THANKYOU);
    page.find<ui::Text>("text_upload").setText(STR_UPLOAD_PIC);
    page.find<ui::Text>("text_QAtitle").setText(STR_MY_QUESTION);
    page.find<ui::Text>("text_chooseGame").setText(STR_FEEDBACK_CHOOSEGAME);
    // The panel name is copied into the handler, as the string_view may point to text that is gone
    // by the time of the tap.
    page.onClick("btn_chooseClose", [&page, panel = std::string(panel)] {
        page.find("img_chooseBg").setVisible(false);
        page.find(panel).setVisible(true);
    });
    // The title is held by reference so that the tap sees the choice made since. The caller's
    // string therefore has to outlive the handler; FeedbackPopu passes its own member. An empty
    // title means that no game has been chosen.
    page.onClick("btn_chooseSend", [&chosenTitle, send = std::move(send)] {
        app().postFrontStaticstics("clickFeedBackSendBtn");
        if (chosenTitle.empty())
            effects::AlarmTip::play(STR_FEEDBACK_CHOOSE_FIRST);
        else
            send();
    });
}

void requestFeedbackList(Json param) {
    param.set("mid", MyUserData().getId());
    param.set("username", MyUserData().getNick());
    httpModule().execute(WebCommand::GetFeedbackList, param, Earlier::Keep);
}

// Takes the parameters by value, so the fields added here stay out of the caller's object.
void requestFeedbackSend(Json param, const std::string& title, const std::string& words, const std::string& contact) {
    param.set("title", title);
    param.set("fwords", words);
    param.set("fcontact", contact);
    param.set("mid", MyUserData().getId());
    param.set("username", MyUserData().getNick());
    httpModule().execute(WebCommand::SendFeedback, param, Earlier::Keep);
}

// Closing a ticket and scoring a reply are offered by the service, though no control of the hall asks for them.
void requestFeedbackSolve(Json param, const std::string& title, std::int64_t fid, bool solved) {
    param.set("title", title);
    param.set("fid", fid);
    param.set("solved", solved ? "1" : "0");
    httpModule().execute(WebCommand::SolveFeedback, param, Earlier::Keep);
}

void requestFeedbackVote(Json param, const std::string& title, std::int64_t fid, int score) {
    param.set("title", title);
    param.set("fid", fid);
    param.set("score", score);
    httpModule().execute(WebCommand::VoteFeedback, param, Earlier::Keep);
}

void requestFeedbackPicture(Json param, const std::string& title, std::int64_t fid, const std::string& name,
                            const std::string& basePath, const std::string& folder) {
    // Replaces the ftype that feedbackParameters has set, since a picture goes under a type of its
    // own.
    param.set("ftype", common::FEEDBACK_IMG_FTYPE);
    param.set("title", title);
    param.set("fid", fid);
    param.set("pfile", name);
    // The upload runs through the native side and not through httpModule, so the method name and
    // parameters travel as one object. The result comes back as a Call event with the key
    // kUploadFeedbackImage.
    const Json api{{"param", std::move(param)}, {"method", "Feedback.mSendFeedBackPicture"}};
    nativeEvent().uploadFeedbackImage(settings().feedbackUrl, name, api, basePath, folder);
}

void FeedbackPopu::initView(const FeedbackArgs& args) {
    m_args = args;
    m_feedbackId = args.feedbackId;
    m_feedbackGame = args.feedbackGame.value_or(settings().feedbackGame);
    // The handlers are in place before requestFeedbackList below sends the first request.
    onAnswer(*this, WebCommand::GetFeedbackList,
             [this](const WebAnswer& answer) { requsetFeedbackListCallBack(answer); });
    onAnswer(*this, WebCommand::SendFeedback, [this](const WebAnswer& answer) { sendFeedbackCallBack(answer); });
    core::listen<core::Event::Call>(*this, [this](const core::Event::Call& call) { onNativeCallBack(call); });

    wireFeedbackPage(*this, "img_popuBg", mGameTitle, [this] { onClickSendBtn(); });
    auto& question = find<ui::EditTextView>("et_question");
    question.setHintText(STR_FEEDBACK_INPUT_HINT.text(), kHintColour);

    requestFeedbackList(commonParameters());

    auto& host = find("view_photo");
    auto& preview = host.add<ui::Mask>(feedbackFrame(kPhotoMask), feedbackFrame(kPhotoMask));
    preview.setAlign(core::kAlignCenter);
    preview.setName("img_uploadPhoto");
    // Has to be set before dropPicture, which works on the preview through this pointer.
    m_uploadFeedbackImg = &preview;
    dropPicture();

    closeOnClick("btn_close").enableAnim(false);
    onClick("btn_confirm", [this] { onConfirm(); });
    onClick("btn_upload", [this] {
        // The old picture goes before the picker opens, so a player who cancels is left with none
        // attached.
        dropPicture();
        nativeEvent().pickPhoto(feedbackPhoto());
    });
}

Json FeedbackPopu::commonParameters() const {
    // The hall's own id goes as text, an id that a caller names as a number: the service takes both.
    return feedbackParameters(m_feedbackId ? Json(*m_feedbackId) : Json(FEEDBACK_APPID()), m_feedbackGame);
}

void FeedbackPopu::onConfirm() {
    app().postFrontStaticstics("clickFeedBackConfirmBtn");
    // The length is checked here only; the send button of the chooser goes straight to
    // onClickSendBtn.
    if (!feedbackLengthFits(find<ui::EditTextView>("et_question").getText().size()))
        return;
    if (m_args.chooseGame)
        showChooseGame();
    else
        onClickSendBtn();
}

void FeedbackPopu::openChooser() {
    // The choice is cleared together with the old tiles, because the new ones all start unmarked.
    // Until a tile is tapped, the empty title keeps the chooser from sending.
    mGameId.reset();
    mGameTitle.clear();
    find("img_popuBg").setVisible(false);
    find("img_chooseBg").setVisible(true);
    m_items = layOutFeedbackGames(find<ui::ScrollView>("sv_chooseGameList"), feedbackGames(kOtherGame),
                                  [this](SelectItem& item, int id) { chooseItem(item, id); });
}

void FeedbackPopu::chooseItem(SelectItem& chosen, int gameId) {
    markChosenGame(m_items, chosen);
    mGameTitle = chosen.getItemTitle();
    mGameId = gameId;
}

void FeedbackPopu::onClickSendBtn() {
    sendFeedbackMessage(find<ui::EditTextView>("et_question").getText(), "");
}

void FeedbackPopu::sendFeedbackMessage(const std::string& question, const std::string& contact) {
    // The form comes back before the check, so a refused question also leaves the player there,
    // with the text still in the box.
    find("img_popuBg").setVisible(true);
    find("img_chooseBg").setVisible(false);
    if (!mayAskFeedback(mLastQuestion, question))
        return;
    // Only the request gets the converted text. mLastQuestion keeps the text as typed, which is
    // what the next attempt is compared with.
    const std::string words = core::GameString::convert2UTF8(question);
    app().postFrontStaticstics("clickFeedBackGameType" + (mGameId ? std::to_string(*mGameId) : std::string("nil")));
    requestFeedbackSend(commonParameters(), mGameTitle, words, contact);
}

void FeedbackPopu::sendFeedbackCallBack(const WebAnswer& answer) {
    // A question that never reached the service may be sent again as it is.
    if (!answer.ok() || !answer.data().has("ret")) {
        mLastQuestion.reset();
        effects::AlarmTip::play(STR_FEEDBACK_FAILD);
        return;
    }
    const Json& ret = answer.data()["ret"];
    // A ret that is no object gives 0, and 0 counts as a failure just like a missing ret.
    const std::int64_t fid = ret.isObject() ? ret["fid"].asInt64() : 0;
    if (fid == 0) {
        mLastQuestion.reset();
        effects::AlarmTip::play(STR_FEEDBACK_FAILD);
        return;
    }
    // Only now is there an id to attach the picture to. The picture stays attached until the
    // upload reports success in onNativeCallBack.
    if (!m_uploadFeedbackFile.name.empty())
        sendFeedbackImg(m_uploadFeedbackFile, fid);
    effects::AlarmTip::play(STR_FEEDBACK_SUC);
    auto& question = find<ui::EditTextView>("et_question");
    question.setText("");
    question.setHintText(STR_FEEDBACK_INPUT_HINT.text(), kHintColour);
    // The question is added locally instead of asking for the list again. It has no reply yet, so
    // its item shows the question block alone.
    mServiceList.push_back({.question = mLastQuestion.value_or("")});
    updateFeedbackList();
}

void FeedbackPopu::sendFeedbackImg(const Picture& picture, std::int64_t fid) {
    requestFeedbackPicture(commonParameters(), mGameTitle, fid, picture.name, picture.basePath, picture.folder);
}

void FeedbackPopu::sendFeedbackSolve(std::int64_t fid, bool solved) {
    requestFeedbackSolve(commonParameters(), mGameTitle, fid, solved);
}

void FeedbackPopu::sendFeedbackVote(std::int64_t fid, int score) {
    requestFeedbackVote(commonParameters(), mGameTitle, fid, score);
}

void FeedbackPopu::requsetFeedbackListCallBack(const WebAnswer& answer) {
    // A failed request leaves the list as it is and shows no message.
    if (!answer.ok() || !answer.data().has("ret"))
        return;
    const Json& ret = answer.data()["ret"];
    if (!ret.isArray() || ret.empty()) {
        updateFeedbackList(); // which says that there is nothing yet
        return;
    }
    // Added to what the list already holds, so a question sent before this answer came is not
    // lost.
    std::ranges::move(readFeedbackEntries(ret), std::back_inserter(mServiceList));
    updateFeedbackList();
}

void FeedbackPopu::updateFeedbackList() {
    auto& list = find<ui::ScrollViewEx>("sc_feedback");
    const int count = stackFeedbackItems(list, mServiceList);
    // Scrolling changes which question the foot cuts, so the fade is worked out anew each time.
    // The direct call below covers the state before the first scroll.
    list.setOnScrolled({list, [&list](double) { fadeACutQuestion(list); }});
    fadeACutQuestion(list);
    // The note follows the number of questions shown, so it also appears when there are entries
    // but none has a question.
    if (auto* well = list.getParent())
        showEmptyNote(*well, count == 0, STR_FEEDBACK_NO_QUESTION.text(), kQuestionColour);
}

void FeedbackPopu::onNativeCallBack(const core::Event::Call& call) {
    // The event also reports other native calls, so any key but these two is ignored. For both of
    // them, missing data means failure.
    if (call.key == phone::kPickPhoto) {
        if (!call.data)
            effects::AlarmTip::play(STR_SAVE_PIC_FAILD);
        else
            onPickPhoto(*call.data);
    } else if (call.key == phone::kUploadFeedbackImage) {
        // The picture is kept after a failed upload, so it goes along with the next question that
        // is sent.
        if (!call.data) {
            effects::AlarmTip::play(STR_UPLOAD_PIC_FAILD);
            return;
        }
        effects::AlarmTip::play(STR_UPLOAD_PIC_SUC);
        // Dropped after success, or the next question would upload the same picture again.
        dropPicture();
    }
}

void FeedbackPopu::onPickPhoto(const Json& result) {
    // Off iOS the result's name serves both as the upload name and as the preview's file; the base
    // path and folder keep their defaults.
    if (!onIos()) {
        const std::string name = result["name"].asText();
        attachPicture({.name = name}, name);
        return;
    }
    // Success comes as the text "true", and the tag has to be that of feedbackPhoto, so a photo
    // picked for another purpose is ignored without a message.
    if (result["isSucc"].asText() != "true" || result["tag"].asText() != feedbackPhoto().tag)
        return;
    const std::string folder = result["folder"].asText();
    const std::string imgName = result["imgName"].asText();
    // The upload gets folder and name apart, while the preview needs them joined: "feedbackImage/"
    // and "a.png" give "feedbackImage/a.png".
    attachPicture({.name = imgName, .basePath = result["basePath"].asText(), .folder = folder}, folder + imgName);
}

void FeedbackPopu::attachPicture(Picture picture, const std::string& file) {
    m_uploadFeedbackFile = std::move(picture);
    m_uploadFeedbackImg->setFile(core::ImageSource(file));
    m_uploadFeedbackImg->setVisible(true);
}

// The preview shows exactly while a picture is attached, so that what is seen is what is sent.
void FeedbackPopu::dropPicture() {
    // The name is empty afterwards, which is how sendFeedbackCallBack sees that there is nothing
    // to upload.
    m_uploadFeedbackFile = {};
    m_uploadFeedbackImg->setFile(feedbackFrame(kPhotoMask));
    m_uploadFeedbackImg->setVisible(false);
}

} // namespace screens
