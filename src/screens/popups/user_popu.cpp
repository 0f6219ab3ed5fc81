/*
 * Shows the player's profile and carries the changes made in it to the user data and the server.
 * initView() builds the page, ties its fields to the user data and registers the answer handlers
 * before it sends its requests. A guest's new nick or sex is applied locally at once, without
 * waiting for a reply. A game's record is requested when its row is first toggled, and the answer
 * finds that row through m_gameInfoItems. The bag tab is left to UserBag, which gets the gift
 * answers from here.
 */
#include "screens/popups/user_popu.h"

#include "base/json.h"
#include "base/strings.h"
#include "base/user_level.h"
#include "common/toolkit.h"
#include "common/toolkit_nodes.h"
#include "core/event_dispatcher.h"
#include "core/runtime.h"
#include "effects/alarm_tip.h"
#include "engine/engine.h"
#include "hall/bridge/native_event.h"
#include "hall/data/gifts.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "phone/native_protocol.h"
#include "screens/kit/portrait.h"
#include "screens/kit/scroll_cue.h"
#include "screens/lobby/lobby_controller.h"
#include "screens/popups/portrait_popu.h"
#include "strings/phone.h"
#include "strings/user.h"
#include "ui/button.h"
#include "ui/edit_box.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/format.h>

namespace screens {

using namespace hall;

namespace {

// The server takes profile changes from the hall's own product.
constexpr int kProfileSid = 102;
constexpr float kEditRoom = 10;

// The popup counts 1 for female and 0 for anything else; setSex() accepts just these two numbers.
int sexNumber(Sex sex) {
    return sex == Sex::Female ? 1 : 0;
}

} // namespace

void UserPopu::initView() {
    // Must be filled before addGameRows(), which makes its rows from this list. Keeping only ids
    // above 0 also leaves 0 free to mean "no game" in onGetGameInfo().
    for (int id : app().getGameIds()) {
        if (id > 0)
            m_gameInfo.push_back({.gameId = id});
    }
    closeOnClick("btn_close");
    auto& user = MyUserData();
    const bool guest = user.getUserType() == common::UserType::Visitor;
    // A guest goes on to choose a portrait, while any other account has its present one refreshed.
    onClick("btn_portrait", [guest] {
        if (guest)
            windowManager().showWindow(WindowTag::PortraitPopu);
        else
            MyUserData().refreshHead();
    });
    setUserHead(user.getHeadName());
    core::listen<core::Event::Call>(*this, [this](const core::Event::Call& call) { onNativeCallBack(call); });

    auto& gift = find<ui::Button>("btn_gift");
    UIEx::bind(gift, user.giftId, [&gift](const std::optional<GiftId>& worn, const std::optional<GiftId>&) {
        // The default icon covers both cases: no gift worn, and a worn gift that findGift() does
        // not know.
        const auto item = worn ? MyUserData().findGift(*worn) : nullptr;
        gift.setFile(item ? core::ImageSource(item->getImgName()) : core::ImageSource("gift/icon_gift.png"));
    });
    user.setGiftId(std::optional<GiftId>(user.getGiftId()));
    onClick("btn_gift",
            [] { windowManager().showWindow(WindowTag::GiftStorePopu, GiftStoreArgs{.from = GiftStoreFrom::myInfo}); });
    onClick("btn_duijiang", [this] {
        dismiss({.direct = true});
        windowManager().showWindow(WindowTag::DuiJiangPopu);
        app().postFrontStaticstics("clickConversionCode");
    });

    onClick("btn_sex", [this, guest] {
        if (!guest)
            return;
        // Flips between the two: from 0 the popup goes to 1, the server is sent msex 2, and the
        // user data becomes Female. The server's numbers are one higher than the popup's.
        const int sex = m_sex == 1 ? 0 : 1;
        setSex(sex);
        httpModule().execute(WebCommand::UPDATE_USER_SEX, {{"msex", sex + 1}, {"sid", kProfileSid}});
        MyUserData().setSex(sex == 1 ? Sex::Female : Sex::Male);
    });
    find("img_headRefresh").setVisible(!guest);
    auto& nick = find<ui::EditText>("et_nick");
    nick.setEnable(guest);
    if (!guest) {
        find("img_edit").setVisible(false);
        find("img_tips").setVisible(false);
    }
    nick.setOnTextChange({nick, [this](const std::string& text) { onNickEntered(text); }});
    UIEx::follow(nick, user.nick, [&nick](const std::string& now) { nick.setText(now); });

    onClick("addmoney_btn", [this] {
        windowManager().showWindow(WindowTag::ShopPopu);
        dismiss({.direct = true});
    });
    auto& coin = find<ui::Text>("text_coin");
    UIEx::follow(coin, user.money, [&coin](base::Chips now) { coin.setText(std::to_string(now)); });
    find<ui::Text>("text_uid").setText(fmt::format("ID:{}", user.getId()));

    m_tabs.add({.header = &find("view_userSelf"), .page = &find("view_info")});
    m_tabs.add({.header = &find("view_props"), .page = &find("view_bag")});
    // Tabs are selected by a number counted from 1 in the order they were added: 1 is the profile,
    // 2 the bag.
    find("view_userSelf").find<ui::Button>("btn_unselect").setOnClick({*this, [this] { m_tabs.select(1); }});
    find("view_props").find<ui::Button>("btn_unselect").setOnClick({*this, [this] { m_tabs.select(2); }});
    addGameRows();
    onGoodAnswer(*this, WebCommand::GET_GAMEINFO, [this](const base::Json& data) { onGetGameInfo(data); });

    setUserLevel(user.getLevel());
    setSex(sexNumber(user.getSex()));

    // The bag must exist before the two handlers below can run, since they use m_bag without
    // checking it. It is built in place because its own bindings hold its address.
    m_bag.emplace(find("view_bag"));
    onGoodAnswer(*this, WebCommand::GIFT_GET_ALL_MINE, [this](const base::Json& data) { m_bag->onGiftAllMine(data); });
    onGoodAnswer(*this, WebCommand::GIFT_STORE_BUY, [this](const base::Json& data) { m_bag->onGiftStoreBuy(data); });
    httpModule().execute(WebCommand::GIFT_GET_ALL_MINE);
    httpModule().execute(WebCommand::GET_USER_ALL_PROPS);
}

// Shows the given picture and binds the new portrait node to the user's headName, so a later
// change comes back through here and binds the next node in turn. When showPortrait() gives no
// node, nothing is bound.
void UserPopu::setUserHead(const std::string& file) {
    auto& host = find("view_portrait");
    if (auto* head = showPortrait(host, file)) {
        UIEx::bind(*head, MyUserData().headName, [this](const std::string&, const std::string&) {
            // Changes are passed over while the user id is 0.
            if (MyUserData().getId() != 0)
                setUserHead(MyUserData().getHeadName());
        });
    }
}

// The avatar popup above asked for the picture; it comes here whichever way it was taken.
void UserPopu::onNativeCallBack(const core::Event::Call& call) {
    // Other native calls arrive through the same event, so all but the two picture results are
    // left alone.
    if (call.key != phone::kTakePhoto && call.key != phone::kPickPhoto)
        return;
    if (!call.data) {
        effects::AlarmTip::play(STR_SVAE_HEARD_ERROR);
        return;
    }
    const base::Json& result = *call.data;
    const std::string& upload = MyUserData().getUrls().updateicon;
    if (core::runtime().engine().platform() == engine::Platform::Ios) {
        // A result that failed, or that carries another tag than the portrait's, is dropped
        // without a message and the portrait stays as it was.
        if (result["isSucc"].asText() != "true" || result["tag"].asText() != PortraitPopu::headPhoto().tag)
            return;
        const std::string folder = result["folder"].asText();
        const std::string imgName = result["imgName"].asText();
        // Folder and name are joined with nothing between them, so the folder has to bring its own
        // trailing separator.
        MyUserData().setUploadTemp(folder + imgName);
        setUserHead(folder + imgName);
        if (!upload.empty())
            nativeEvent().uploadHeadImage(upload, imgName, 1, result["basePath"].asText(), folder);
        return;
    }
    // On the other platforms the result's name is used by itself as the file, both to show and to
    // upload.
    const std::string name = result["name"].asText();
    MyUserData().setUploadTemp(name);
    setUserHead(name);
    // Without an address the picture stays in this popup and goes nowhere.
    if (!upload.empty())
        nativeEvent().uploadImage(upload, name, 1);
}

void UserPopu::setSex(int sex) {
    if (sex != 0 && sex != 1)
        return;
    m_sex = sex;
    find<ui::Button>("btn_sex").setFile(
        core::atlas("pintu/popu")[sex == 1 ? "popu.public.female.png" : "popu.public.male.png"]);
    // The sex is passed explicitly because the button's handler calls this before it updates the
    // user data; the stored value would still be the old one.
    setUserHead(MyUserData().getHeadName(sex == 1 ? Sex::Female : Sex::Male));
}

// The label and the bar take the same percentage, worked out from the level and the stored
// experience, so they cannot disagree.
void UserPopu::setUserLevel(int level) {
    find<ui::Text>("level_text").setText(fmt::format("Lv.{}", level));
    const int percent = levelPercent(level, MyUserData().getExp());
    find<ui::Text>("level_percent").setText(fmt::format("{}%", percent));
    // The track fills its view, whose size is the one the layout gives before anything is laid out.
    const core::Size track = find("view_level").getSize();
    fillLevelBar(find("level_progress"), track.height, track.width, percent);
}

void UserPopu::onNickEntered(const std::string& text) {
    auto& field = find<ui::EditText>("et_nick");
    const std::string trimmed(base::trim(text));
    // A blank entry is ignored: nothing is sent and the stored nick stays.
    if (trimmed.empty())
        return;
    // The nick may fill its view less the edit icon and a margin: a view of 200 with an icon of 30
    // leaves 200 - 30 - 10 = 160.
    const float room = find("view_textNick").getSize().width - find("img_edit").getSize().width - kEditRoom;
    // The field cuts what it shows, so the whole entry is measured apart from it.
    const ui::Text probe(text, {.fontName = field.getStyle().font, .fontSize = field.getStyle().fontSize});
    if (probe.getTextSize().width > room) {
        effects::AlarmTip::play(STR_CHANGE_NAME_FAIL);
        // An entry that is too wide is replaced by the stored nick, so the field does not go on
        // showing a name that was refused.
        field.setText(MyUserData().getNick());
        return;
    }
    httpModule().execute(WebCommand::UPDATE_USER_NAME, {{"name", text}, {"sid", kProfileSid}});
    MyUserData().setNick(text);
}

void UserPopu::addGameRows() {
    auto& list = find<ui::ScrollView>("sv_gameInfo");
    for (const GameInfo& info : m_gameInfo) {
        // A game that the app cannot supply gets no row, though its entry stays in m_gameInfo.
        if (!app().getGame(info.gameId))
            continue;
        auto& row = addGameStatRow(list, info.gameId);
        refreshGameInfo(row, info);
        // Lets onGetGameInfo() reach the row later. The map does not own it, so a row must not be
        // removed from the list while its entry is here.
        m_gameInfoItems[info.gameId] = &row;
        const int id = info.gameId;
        row.find<ui::Button>("btn_detail").setOnClick({row, [this, &row, id] { toggleRow(row, id); }});
    }
    if (!m_gameInfoItems.empty())
        addClosedGamesNote(list);
    find("img_noData").setVisible(m_gameInfoItems.empty());
    addScrollCue(find<ui::ScrollViewEx>("sv_gameInfo"));
}

void UserPopu::toggleRow(core::DrawingBase& row, int gameId) {
    // insert() reports true only for an id not yet in the set, so the first tap on a row sends the
    // request and later ones just open or close it. Several rows can be waiting for the same
    // command at once, which is why earlier requests are kept.
    if (m_asked.insert(gameId).second)
        httpModule().execute(WebCommand::GET_GAMEINFO, {{"gameid", gameId}}, Earlier::Keep);
    toggleGameStatRow(find<ui::ScrollView>("sv_gameInfo"), row);
    // Opening or closing a row changes the length of the list, so the cue is brought up to date
    // after the toggle.
    refreshScrollCue(find<ui::ScrollViewEx>("sv_gameInfo"));
}

void UserPopu::refreshGameInfo(core::DrawingBase& row, const GameInfo& info) {
    fillGameStats(row, info.wintimes, info.losetimes, info.maxwmoney);
}

void UserPopu::onGetGameInfo(const base::Json& data) {
    // An answer without a readable gameid counts as 0 and matches no entry; unreadable figures
    // become 0 as well.
    const int gameId = data["gameid"].toInt().value_or(0);
    for (GameInfo& info : m_gameInfo) {
        if (info.gameId != gameId)
            continue;
        info.wintimes = data["wintimes"].toInt().value_or(0);
        info.losetimes = data["losetimes"].toInt().value_or(0);
        info.maxmoney = data["maxmoney"].toInt64().value_or(0);
        info.maxwmoney = data["maxwmoney"].toInt64().value_or(0);
        // Uses find() because operator[] would insert a null row for a game that has none. The
        // figures are stored either way.
        if (const auto item = m_gameInfoItems.find(gameId); item != m_gameInfoItems.end())
            refreshGameInfo(*item->second, info);
    }
}

} // namespace screens
