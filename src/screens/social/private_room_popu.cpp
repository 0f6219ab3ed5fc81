/*
 * Runs the private-room popup: a keypad that enters a room by its code, a chooser that creates
 * one, and a sliding panel of rooms and bills. Opening wires these parts and then asks whether
 * there are unread bills. The rooms and bills themselves are asked for when the bill button is
 * tapped, and their answer replaces m_rooms and m_bills before the list is rebuilt from them.
 * Keypad, chooser and room rows all end in enterPrivateRoom, where false means that the room was
 * not entered. m_popped and m_billsShown record what is open, and the back key goes by them.
 */
#include "screens/social/private_room_popu.h"

#include "common/constants.h"
#include "common/toolkit.h"
#include "common/toolkit_nodes.h"
#include "core/event_dispatcher.h"
#include "core/runtime.h"
#include "core/touch.h"
#include "effects/alarm_tip.h"
#include "engine/engine.h"
#include "engine/paths.h"
#include "hall/data/lobby_game.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/messages.h"
#include "hall/shell/window_manager.h"
#include "hall/update/game_version_manager.h"
#include "screens/kit/portrait.h"
#include "screens/lobby/lobby_controller.h"
#include "strings/common.h"
#include "strings/lobby.h"
#include "strings/private_rooms.h"
#include "strings/private_table.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <vector>

namespace screens {

using namespace hall;

namespace {

constexpr int kColumns = 3;
// An animation is removed by the slot number it was started with, so popIn and popOut must share
// one number, and the slide of the bill panel must keep to its own.
constexpr int kPopSlot = 1;
constexpr int kBubbleSlot = 2;
constexpr int kSlideSlot = 3;
constexpr base::Millis kPopIn{600};
constexpr base::Millis kPopOut{300};
constexpr base::Millis kBubbleGrowth{200};
constexpr base::Millis kSlide{300};
constexpr int kFeedbackId = 16;
constexpr float kTipSize = 18;
constexpr float kTipGap = 5;
constexpr float kDetailRowHeight = 50;
constexpr float kDetailNarrower = 15;
constexpr float kDetailNameRoom = 150;
constexpr float kDetailInset = 10;
constexpr float kDetailSize = 26;
constexpr base::Color kOwnLine{0x14, 0xaf, 0x65};
constexpr base::Color kWhite{0xff, 0xff, 0xff};

/// The games whose banners the package carries.
const std::set<int> kBanners{1006, 1008};

std::string formatTime(base::UnixTime time) {
    return core::runtime().engine().clock().format("%Y-%m-%d %H:%M", time);
}

// Takes the picture's own size after the file is set, so a banner is not stretched to the size of
// the one before it; the detail view reuses a single image for bill after bill. A game without a
// banner hides the image and leaves its old file in place.
void showBanner(ui::Image& image, int gameId) {
    const std::string file = PrivateRoomPopu::gameNameImage(gameId);
    image.setVisible(!file.empty());
    if (file.empty())
        return;
    image.setFile(core::ImageSource(file));
    image.setSize(image.getResSize());
}

} // namespace

// Keeps the order of the answer. The game is worked out from the room code, and a friend count
// that cannot be read as text becomes an empty string, which the row later shows as no count at
// all.
std::vector<PrivateRoomPopu::Room> PrivateRoomPopu::readRooms(const base::Json& data) {
    std::vector<Room> rooms;
    for (const base::Json& state : data["stateList"].items()) {
        const int code = state["code"].asInt();
        rooms.push_back({gameOfCode(code), code, state["num"].toText().value_or("")});
    }
    return rooms;
}

std::vector<PrivateRoomPopu::Bill> PrivateRoomPopu::readBills(const base::Json& data) {
    std::vector<Bill> bills;
    for (const base::Json& record : data["billList"].items()) {
        Bill bill{record["roomInfo"]["gameid"].asInt(), record["roomInfo"]["time"].asInt64(), {}};
        for (const base::Json& line : record["list"].items())
            bill.lines.push_back({line["uid"].asInt(), line["name"].asText(), line["turnmoney"].asInt64()});
        // Highest amount first within a bill, and below the newest bill first. Both sorts are
        // stable, so equal amounts or times keep the order in which the server sent them.
        std::ranges::stable_sort(bill.lines, [](const BillLine& a, const BillLine& b) { return a.cost > b.cost; });
        bills.push_back(std::move(bill));
    }
    std::ranges::stable_sort(bills, [](const Bill& a, const Bill& b) { return a.time > b.time; });
    return bills;
}

// Gives "privateRoom/gameName_1006.png" for 1006 and an empty string for a game outside kBanners,
// which showBanner takes as the sign to hide the image.
std::string PrivateRoomPopu::gameNameImage(int gameId) {
    return kBanners.contains(gameId) ? fmt::format("privateRoom/gameName_{}.png", gameId) : std::string();
}

void PrivateRoomPopu::initView(const PrivateRoomArgs&) {
    initMainBtn();
    initHeadView();
    initEnterCodeFrame();
    initChooseGameFrame();
    initBillFrame();
    // Another flag value changes nothing, so a dot that is already lit stays lit until the bills
    // are opened.
    onGoodAnswer(*this, WebCommand::GET_PRIVATE_ROOM_UNREAD_BILL, [](const base::Json& data) {
        if (data["billFlag"].asInt() == 1)
            MyUserData().setHasUnReadBill(true);
    });
    onGoodAnswer(*this, WebCommand::GET_PRIVATE_ROOM_BILL_LIST, [this](const base::Json& data) {
        // Both lists are replaced before the rows are rebuilt, since the bill rows refer to
        // m_bills by index.
        m_rooms = readRooms(data);
        m_bills = readBills(data);
        initBillAndRoom();
    });
    // Sent after the handlers above are in place, so that the answer finds one waiting.
    httpModule().execute(WebCommand::GET_PRIVATE_ROOM_UNREAD_BILL);
    // The rooms are the player's: another login finds them closed.
    core::listen<message::Logout>(*this, [this] { dismiss({.direct = true}); });
}

void PrivateRoomPopu::initMainBtn() {
    closeOnClick("btn_back");
    // Feedback about private rooms goes to their own channel, with no game to choose.
    onClick("btn_feedback", [] {
        windowManager().showWindow(WindowTag::FeedbackPopu, {.feedbackId = kFeedbackId, .chooseGame = false});
    });
    onClick("btn_enterRoom", [this] { popIn(find("img_inputCodeFrame"), "img_inputBg"); });
    // Looked up inside view_btns because the game chooser has a button of the same name, wired in
    // initChooseGameFrame.
    auto& create = find("view_btns").find<ui::Button>("btn_createRoom");
    create.setOnClick(
        {create, [this] {
             // Without a room card the chooser stays closed, and a confirm dialog offers the way
             // to the props page of the shop instead.
             if (MyUserData().getPrivateRoomCardCount() > 0) {
                 popIn(find("img_chooseGameFrame"), "img_chooseBg");
                 return;
             }
             windowManager().showWindow(
                 WindowTag::LobbyConfirmPopu,
                 {.content = STR_PRIVATE_ROOM_NO_CARD_TIP,
                  .confirm = STR_EXIT_GAME_CONFIRM,
                  .cancel = STR_EXIT_GAME_CANCEL.text(),
                  .confirmFunc = {*this,
                                  [] { windowManager().showWindow(WindowTag::ShopPopu, {.to = ShopPage::Props}); }}});
         }});
    // The binding redraws the line when the card count changes; the direct call after it draws the
    // line for the first time.
    UIEx::bind(find("view_createTip"), MyUserData().privateRoomCardCount, [this](int, int) { showCardLine(); });
    showCardLine();
}

// Rebuilds the whole line, because a count of another width moves the centre of it. The old nodes
// are removed first, or the lines would pile up on each other.
void PrivateRoomPopu::showCardLine() {
    auto& holder = find("view_createTip");
    holder.removeAllChildren();
    auto& line =
        holder.addChild(ToolKit::createTexts({{STR_PRIVATE_ROOM_CREATE_CONSUME_TIP.text(), {kTipSize, kWhite}}}));
    auto& icon = line.add<ui::Image>(core::ImageSource(kRoomCardIcon));
    icon.setAlign(core::kAlignLeft);
    // The text's width gives the place of the icon, and the icon's that of the count. With a text
    // 200 wide and an icon 30 wide, the icon stands at 205 and the count at 240.
    icon.setPos(line.getSize().width + kTipGap, 0);
    auto& count = line.add<ui::Text>(fmt::format("x{}", MyUserData().getPrivateRoomCardCount()),
                                     core::TextOptions{.fontSize = kTipSize, .color = kWhite});
    count.setAlign(core::kAlignLeft);
    count.setPos(icon.getPos().x + icon.getSize().width + kTipGap, 0);
    // The line takes in the icon and the count before it is centred; until here its width is that
    // of the text alone. This must stay after the icon is placed, which reads the old width.
    line.setSize(count.getPos().x + count.getSize().width, holder.getSize().height);
    line.setAlign(core::kAlignCenter);
}

void PrivateRoomPopu::initHeadView() {
    const auto& user = MyUserData();
    auto& name = find<ui::Text>("text_name");
    ToolKit::formatTextLength(user.getNick(), name, find("view_name").getSize().width);
    find<ui::Text>("text_level").setText(fmt::format("Lv.{}", user.getLevel()));
    auto& track = find("img_progressBg");
    auto& bar = find("img_progress");
    // The bar's width from the layout is passed as its least length, so it has to be read before
    // the bar is filled.
    fillLevelBar(bar, bar.getSize().width, track.getSize().width, levelPercent(user.getLevel(), user.getExp()));
    auto& head = find<ui::Button>("btn_headBg");
    UIEx::follow(head, MyUserData().headName, [&head](const std::string& file) {
        showPortrait(head, file);
        MyUserData().checkHeadAndDownload();
    });
    head.setOnClick({head, [] { windowManager().showWindow(WindowTag::UserPopu); }});
}

void PrivateRoomPopu::initEnterCodeFrame() {
    auto& frame = find("img_inputCodeFrame");
    frame.find<ui::Text>("text_title").setText(STR_PRIVATE_ROOM_INPUT_AND_ENTER);
    auto& pad = frame.find("view_btn");
    for (char digit = '0'; digit <= '9'; ++digit) {
        auto& key = pad.find<ui::Button>(fmt::format("btn_{}", digit));
        key.setOnClick({key, [this, digit] { typeDigit(digit); }});
    }
    auto& erase = pad.find<ui::Button>("btn_delete");
    erase.setOnClick({erase, [this] {
                          // Taking a character from an empty string is undefined, so erasing with
                          // nothing typed just redraws the boxes.
                          if (!m_code.empty())
                              m_code.pop_back();
                          showCode();
                      }});
    auto& clear = pad.find<ui::Button>("btn_cancel");
    clear.setOnClick({clear, [this] {
                          m_code.clear();
                          showCode();
                      }});
    // A touch beside the keypad, or its cross, puts it away; one on the keypad goes no further.
    frame.find("img_inputBg").swallowTouches();
    frame.setEventTouch({frame, [this](const core::TouchEvent& touch) {
                             if (touch.isTap())
                                 putKeypadAway();
                         }});
    auto& cross = frame.find<ui::Button>("btn_closeKeypad");
    cross.setOnClick({cross, [this] { putKeypadAway(); }});
    showCode();
}

// The code is cleared before the frame goes, so the next opening starts with empty boxes.
void PrivateRoomPopu::putKeypadAway() {
    m_code.clear();
    showCode();
    hideEnterCodeFrame();
}

// Box 1 holds the last digit typed, box 2 the one before it. The boxes that hold digits take the places at the
// left, in typing order, and the empty ones the places after them, so that a code fills up from the left.
void PrivateRoomPopu::showCode() {
    auto& boxes = find("img_inputText");
    const std::size_t length = m_code.size();
    // The places are read from the layout once, before a box has been moved; later the boxes stand
    // wherever the last code put them. Sorting makes index 0 the leftmost place, whichever box the
    // layout had there.
    if (m_boxSlots.empty()) {
        for (std::size_t i = 1; i <= kCodeLength; ++i)
            m_boxSlots.push_back(boxes.find(fmt::format("view_{}", i)).getPos().x);
        std::ranges::sort(m_boxSlots);
    }
    // After "47" the length is 2: box 1 shows 7 at place 1, box 2 shows 4 at place 0, and box 3
    // stays empty at place 2. The text and the place of a filled box use the same index, length -
    // i, so the digits read from left to right as typed.
    for (std::size_t i = 1; i <= kCodeLength; ++i) {
        const bool filled = i <= length;
        auto& box = boxes.find(fmt::format("view_{}", i));
        box.find<ui::Text>("text_num").setText(filled ? std::string(1, m_code[length - i]) : std::string());
        box.setPos(m_boxSlots[filled ? length - i : i - 1], box.getPos().y);
    }
}

void PrivateRoomPopu::typeDigit(char digit) {
    // A code that was accepted stays on the keypad, so this also keeps further taps from sending
    // it again.
    if (m_code.size() >= kCodeLength)
        return;
    m_code.push_back(digit);
    showCode();
    if (m_code.size() < kCodeLength)
        return;
    // The last digit sends the code by itself, with no button to confirm. As a number it loses
    // leading zeros: "0123" would become 123.
    const int code = std::stoi(m_code);
    // A refused code is wiped and the keypad put away, while enterPrivateRoom has already shown a
    // tip where there is one to show.
    if (!enterPrivateRoom(gameOfCode(code), false, code)) {
        m_code.clear();
        showCode();
        hideEnterCodeFrame();
    }
}

void PrivateRoomPopu::hideEnterCodeFrame() {
    popOut(find("img_inputCodeFrame"), "img_inputBg");
}

// Undoes one layer at a time: the keypad or the chooser first, then the detail of a bill, then the
// bill panel, and the popup itself last. A popup that is hidden or still playing its animation
// skips the layers and goes straight to dismiss.
bool PrivateRoomPopu::onKeyBack() {
    if (!getVisible() || isPlayAnim())
        return dismiss();
    if (m_popped == &find("img_inputCodeFrame")) {
        putKeypadAway();
        return true;
    }
    // The keypad was dealt with above, so what is left here is the chooser, and its panel name can
    // be fixed.
    if (m_popped) {
        popOut(*m_popped, "img_chooseBg");
        return true;
    }
    if (!m_billsShown)
        return dismiss();
    if (auto& detail = find("view_billDetail"); detail.getVisible()) {
        detail.setVisible(false);
        find("view_roomAndBill").setVisible(true);
    } else {
        hideBills();
    }
    return true;
}

// Shows the frame and lets its inner panel grow from nothing to full size. m_popped is set at
// once, so the back key already finds the frame while it is still growing.
void PrivateRoomPopu::popIn(core::DrawingBase& frame, std::string_view panelName) {
    m_popped = &frame;
    auto& panel = frame.find(panelName);
    frame.setVisible(true);
    coverChrome(true);
    panel.addPropScaleWithEasing(kPopSlot, {.duration = kPopIn, .ease = core::Ease::BackOut, .start = 0, .change = 1});
}

// m_popped is cleared at the start of the animation, so a second back key no longer finds this
// frame. It is compared first, so that closing one frame does not forget another that is open.
void PrivateRoomPopu::popOut(core::DrawingBase& frame, std::string_view panelName) {
    if (m_popped == &frame)
        m_popped = nullptr;
    coverChrome(false);
    auto& panel = frame.find(panelName);
    // The panel shrinks from full to half size, and the frame is hidden when that ends. Hiding it
    // at once would cut the animation off, and removing the property takes the shrink off the
    // panel again.
    panel
        .addPropScaleWithEasing(kPopSlot, {.duration = kPopOut, .ease = core::Ease::BackIn, .start = 1, .change = -0.5})
        .setEvent({panel, [&frame, &panel] {
                       frame.setVisible(false);
                       panel.removeProp(kPopSlot);
                   }});
}

void PrivateRoomPopu::initChooseGameFrame() {
    auto& frame = find("img_chooseGameFrame");
    frame.find<ui::Text>("text_title").setText(STR_PRIVATE_ROOM_CHOOSE_GAME);
    auto& list = frame.find<ui::ScrollView>("sv_gameList");
    list.removeAllChildren();
    // The games are gathered before any item is placed, because centring the last row needs the
    // total. The second pass can use the site without a check, since a game without one was left
    // out here.
    std::vector<int> games;
    for (const int id : app().getGameIds()) {
        const GameSite* site = MyUserData().findGameSite(id);
        if (id > 0 && site && site->hasPrivate)
            games.push_back(id);
    }
    const auto count = static_cast<int>(games.size());
    int index = 0;
    for (const int id : games) {
        const GameSite* site = MyUserData().findGameSite(id);
        auto& item = list.addChild(ui::SceneLoader::load(common::hallLayout("privateRoomChooseGameItem")));
        item.setName(std::to_string(id));
        item.find<ui::Image>("img_game").setFile(core::ImageSource(fmt::format("privateRoom/game_{}.png", id)));
        item.find<ui::Text>("text_gameName").setText(site->localName);
        const float column = list.getSize().width / kColumns;
        item.setAlign(core::kAlignTop);
        const int row = index / kColumns;
        // A row that is not full stands in the middle, as the one button under it does.
        const int inRow = std::min(kColumns, count - row * kColumns);
        // The x counts from the middle of the list. A full row of three gives -1, 0 and 1 column
        // widths; with four games the fourth is alone in its row and gets 0 + 0.5 - 0.5, the
        // middle; a row of two gives -0.5 and 0.5.
        item.setPos(column * (static_cast<float>(index % kColumns) + 0.5F - static_cast<float>(inRow) / 2),
                    item.getSize().height * static_cast<float>(row));
        auto& bar = item.find("img_progressBg");
        auto& fill = bar.find("img_progress");
        // Read once, before the bar is first filled: filling changes the width, and a later
        // reading would take a grown bar for the shortest one.
        const float least = fill.getSize().width;
        UIEx::follow(bar, app().getGameStatus(id).progress, [&bar, &fill, least](const int& progress) {
            bar.setVisible(progress < 100);
            fillLevelBar(fill, least, bar.getSize().width, progress);
        });
        auto& button = item.find<ui::Button>("btn_game");
        button.setOnClick({button, [this, id] { chooseGame(id); }});
        // The first game is chosen beforehand, so the create button has a game to work with unless
        // the list is empty; then m_createGameId is not set here.
        if (index == 0)
            chooseGame(id);
        ++index;
    }
    auto& create = frame.find<ui::Button>("btn_createRoom");
    create.setOnClick({create, [this] {
                           if (m_createGameId)
                               enterPrivateRoom(*m_createGameId, true);
                       }});
    frame.find("img_chooseBg").swallowTouches();
    frame.setEventTouch({frame, [this](const core::TouchEvent& touch) {
                             if (touch.isTap())
                                 popOut(find("img_chooseGameFrame"), "img_chooseBg");
                         }});
    auto& cross = frame.find<ui::Button>("btn_closeChooser");
    cross.setOnClick({cross, [this] { popOut(find("img_chooseGameFrame"), "img_chooseBg"); }});
}

// Items are named by their game id, and the mark is shown on the one whose name matches. Choosing
// also starts the update check, so a package may be brought up to date before the player taps
// create.
void PrivateRoomPopu::chooseGame(int gameId) {
    for (core::DrawingBase* item : find<ui::ScrollView>("sv_gameList").getChildren())
        item->find("img_select").setVisible(item->getName() == std::to_string(gameId));
    m_createGameId = gameId;
    MyGameVerManager().updateGameFromNet(gameId);
}

// Checks run from the package to the room: the game must be installed, be up to date, have private
// rooms and then accept the entry itself. True comes from the game's own acceptance and nothing
// else; the callers use false to stay in the popup.
bool PrivateRoomPopu::enterPrivateRoom(int gameId, bool isCreate, int code) {
    if (app().getGameInstallPath(gameId).empty()) {
        effects::AlarmTip::play(STR_PRIVATE_ROOM_CODE_ERROR1);
        return false;
    }
    // Fails without a tip here, unlike the other refusals.
    if (!MyGameVerManager().updateGameFromNet(gameId))
        return false;
    BaseGame* game = app().getGame(gameId);
    if (!game || !game->hasPrivateRooms()) {
        effects::AlarmTip::play(STR_PRIVATE_ROOM_CODE_ERROR1);
        return false;
    }
    // The game refuses when it cannot enter yet, so its room list is requested and the player is
    // told to retry; nothing here repeats the attempt when the list comes.
    if (game->enterPrivateRoom(States::Lobby, isCreate, code))
        return true;
    app().checkAndDownloadRoomList(gameId, 1);
    effects::AlarmTip::play(STR_NETWORK_TERRIBLE_AND_RETRY);
    return false;
}

void PrivateRoomPopu::initBillFrame() {
    auto& panel = find("img_billBg");
    panel.find<ui::Text>("text_billTime").setText(STR_PRIVATE_ROOM_BILL_EXPIRETIME);
    panel.find<ui::TextView>("text_tip").setText(STR_PRIVATE_ROOM_BILL_CLICK_TIP);
    auto& tip = panel.find("img_tip");
    onClick("btn_tip", [&tip] {
        if (tip.getVisible()) {
            tip.setVisible(false);
            return;
        }
        // The bubble grows out of its corner by the button.
        tip.setVisible(true);
        tip.addPropScaleWithEasing(kBubbleSlot, {.duration = kBubbleGrowth,
                                                 .ease = core::Ease::SinOut,
                                                 .start = 0,
                                                 .change = 1,
                                                 .pivot = core::Vec2{tip.getSize().width, tip.getSize().height}});
    });
    // The words take touches of their own, so they hide the bubble too.
    for (core::DrawingBase* part : {&tip, &tip.find("text_tip")}) {
        part->setEventTouch({*part, [&tip](const core::TouchEvent& touch) {
                                 if (touch.isTap())
                                     tip.setVisible(false);
                             }});
    }
    panel.swallowTouches();
    // The dot follows the flag by itself, so the unread answer and the opening of the bills have
    // only to set the flag.
    auto& dot = find("btn_bill").find("img_tips");
    UIEx::follow(dot, MyUserData().hasUnReadBill, [&dot](const bool& unread) { dot.setVisible(unread); });
    onClick("btn_bill", [this] {
        // The panel slides in without waiting for the answer, so rows from an earlier answer can
        // be seen until initBillAndRoom replaces them.
        httpModule().execute(WebCommand::GET_PRIVATE_ROOM_BILL_LIST);
        auto& bills = find("img_billBg");
        const float width = bills.getSize().width;
        bills.setVisible(true);
        // Starts one panel width to the right and moves back by that width, ending at its own
        // place: for a width of 600, from 600 to 0.
        bills.addPropTranslateWithEasing(
            kSlideSlot, {.duration = kSlide, .ease = core::Ease::SinOut, .start = {width, 0}, .change = {-width, 0}});
        find("btn_hide").setVisible(true);
        find("view_btns").setVisible(false);
        m_billsShown = true;
        MyUserData().setHasUnReadBill(false);
    });
    onClick("btn_hide", [this] { hideBills(); });
    // Searched for inside the detail view, since the popup has another btn_back that closes it
    // altogether.
    auto& back = panel.find("view_billDetail").find<ui::Button>("btn_back");
    back.setOnClick({back, [this] {
                         find("view_billDetail").setVisible(false);
                         find("view_roomAndBill").setVisible(true);
                     }});
}

void PrivateRoomPopu::hideBills() {
    // Cleared before the slide ends, so the back key no longer counts the panel as open while it
    // is leaving.
    m_billsShown = false;
    find("img_tip").setVisible(false);
    find("btn_hide").setVisible(false);
    auto& bills = find("img_billBg");
    const float width = bills.getSize().width;
    bills
        .addPropTranslateWithEasing(
            kSlideSlot, {.duration = kSlide, .ease = core::Ease::SinOut, .start = {0, 0}, .change = {width, 0}})
        .setEvent({bills, [this, &bills] {
                       // The main buttons return when the panel is gone, so they do not show
                       // beneath it as it slides out.
                       bills.setVisible(false);
                       bills.removeProp(kSlideSlot);
                       find("view_btns").setVisible(true);
                   }});
}

// Rooms come first and bills after them in one scroll list. The old rows are removed first,
// because this runs again for each good answer.
void PrivateRoomPopu::initBillAndRoom() {
    auto& list = find<ui::ScrollView>("sv_roomAndBill");
    list.removeAllChildren();
    for (const Room& room : m_rooms) {
        auto& item = list.addChild(ui::SceneLoader::load(common::hallLayout("privateRoomListItemLayout")));
        item.setName(fmt::format("room_{}", room.code));
        showBanner(item.find<ui::Image>("img_gameName"), room.gameId);
        item.find<ui::Text>("text_friendNum")
            .setText(room.friends.empty() ? std::string() : STR_PRIVATE_ROOM_FRIEND_NUM(room.friends));
        item.find<ui::Text>("text_code").setText(STR_PRIVATE_ROOM_UNIQUE_CODE.text() + std::to_string(room.code));
        auto& enter = item.find<ui::Button>("btn_enter");
        // The room is copied into the handler, since the loop's reference would be useless by the
        // time of the tap.
        enter.setOnClick({enter, [this, room] { enterPrivateRoom(room.gameId, false, room.code); }});
    }
    const int me = MyUserData().getId();
    for (std::size_t i = 0; i < m_bills.size(); ++i) {
        const Bill& bill = m_bills[i];
        auto& item = list.addChild(ui::SceneLoader::load(common::hallLayout("privateRoomBillBriefItemLayout")));
        item.setName(fmt::format("bill_{}", i));
        showBanner(item.find<ui::Image>("img_gameName"), bill.gameId);
        item.find<ui::Text>("text_time").setText(formatTime(bill.time));
        // The brief row shows the player's own name and amount. A bill without a line for this
        // player leaves both texts empty, and the end check keeps the missing line from being
        // read.
        const auto own = std::ranges::find_if(bill.lines, [me](const BillLine& line) { return line.uid == me; });
        item.find<ui::Text>("text_nick").setText(own == bill.lines.end() ? std::string() : own->name);
        item.find<ui::Text>("text_goal").setText(own == bill.lines.end() ? std::string() : std::to_string(own->cost));
        auto& detail = item.find<ui::Button>("btn_detail");
        // Keeps the index and not the loop's reference. It stays right because m_bills is replaced
        // together with these rows.
        detail.setOnClick({detail, [this, i] { showBillDetail(m_bills[i]); }});
    }
    list.reposition();
}

// Swaps the list for one bill and fills the same view again for each bill, so the lines of the
// last one are removed first. They keep the order set by readBills, with the player's own line in
// green.
void PrivateRoomPopu::showBillDetail(const Bill& bill) {
    find("view_roomAndBill").setVisible(false);
    auto& view = find("view_billDetail");
    view.setVisible(true);
    showBanner(view.find<ui::Image>("img_gameName"), bill.gameId);
    view.find<ui::Text>("text_time").setText(formatTime(bill.time));
    auto& list = view.find<ui::ScrollView>("sv_billDetail");
    list.removeAllChildren();
    const float width = list.getSize().width - kDetailNarrower;
    const int me = MyUserData().getId();
    for (const BillLine& line : bill.lines) {
        auto& row = list.add<ui::Node>();
        row.setSize(width, kDetailRowHeight);
        row.setAlign(core::kAlignTop);
        const core::TextOptions style{.fontSize = kDetailSize, .color = line.uid == me ? kOwnLine : kWhite};
        auto& name = row.add<ui::Text>("", style);
        ToolKit::formatTextLength(line.name, name, kDetailNameRoom);
        name.setAlign(core::kAlignLeft);
        name.setPos(kDetailInset, 0);
        auto& cost = row.add<ui::Text>(ToolKit::skipMoney(line.cost), style);
        cost.setAlign(core::kAlignRight);
        cost.setPos(kDetailInset, 0);
    }
    // The rows were given a size but no height in the list, so they are laid out here, after the
    // last has been added.
    list.reposition();
}

} // namespace screens
