/*
 * Shows one player's card through a single PlayerInfoData whose properties are bound to the
 * controls, so changing the data is what redraws the card. The data is filled from the room first
 * and again when the profile request is answered. Filling, binding, refreshing and sending the
 * request happen in that order in initView. The buttons act through the same data: they read the
 * id from it and, for a friend request, hide the button by changing it.
 */
#include "screens/popups/room_player_info_popu.h"

#include "base/json.h"
#include "common/constants.h"
#include "common/toolkit.h"
#include "common/toolkit_nodes.h"
#include "core/event_dispatcher.h"
#include "effects/alarm_tip.h"
#include "hall/data/now.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/messages.h"
#include "hall/net/web_answer.h"
#include "hall/shell/window_manager.h"
#include "screens/kit/friend_request.h"
#include "screens/kit/portrait.h"
#include "screens/kit/prop_throw.h"
#include "strings/common.h"
#include "strings/gifts.h"
#include "strings/player_card.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace screens {

using namespace hall;

namespace {

// The server takes every gift of chips as the hall's.
constexpr int kChipGid = 1002;
constexpr float kNickRoom = 10;
constexpr float kRing = 20;
constexpr float kLevelGap = 24;
// Another player's level is not known before the profile comes.
constexpr int kUnknownLevel = -1;

// The place in the list decides the prop: btn_egg throws 2001 and btn_pumpkin, the twelfth, 2012.
// Reordering the names changes what each button throws. A name too few would still compile and
// leave a null pointer at the end, so the list and kPropCount change together.
constexpr std::array<const char*, RoomPlayerInfoPopu::kPropCount> kPropButtons{
    "btn_egg", "btn_pouwater", "btn_rose", "btn_kiss",   "btn_beer",  "btn_tomoto",
    "btn_dog", "btn_harmmer",  "btn_bom",  "btn_tissue", "btn_ghost", "btn_pumpkin"};

} // namespace

std::string cardWinRate(int wins, int losses) {
    const int total = wins + losses;
    if (total <= 0)
        return "100%";
    // Worked out in floating point, because whole numbers would lose the fraction before rounding:
    // 2 wins and 1 loss give 66.7 and so "67%".
    return fmt::format("{:2.0f}%", static_cast<double>(wins) * 100 / total);
}

// Reads m_args, so it gives a true answer only once initView has stored them.
bool RoomPlayerInfoPopu::isSelf() const {
    return m_args.player.id == MyUserData().getId();
}

void RoomPlayerInfoPopu::initView(const RoomPlayerInfoArgs& args) {
    // Kept as a copy because the click and answer handlers need the arguments long after this
    // call.
    m_args = args;
    m_card = own<PlayerInfoData>();
    onGoodAnswer(*this, WebCommand::GET_OTHER_FORM_FRIEND, [this](const base::Json& data) { onProfile(data); });
    onAnswer(*this, WebCommand::ADD_FRIEND, [this](const WebAnswer& answer) { onApplied(answer); });
    // A gift given while the card is open changes the data only when this player is among the
    // receivers; the binding of giftId then redraws the gift button.
    core::listen<message::giftSendBroadcast>(*this, [this](const message::giftSendBroadcast& gift) {
        if (std::ranges::find(gift.receiver, m_card->getId()) != gift.receiver.end())
            m_card->setGiftId(GiftId{gift.giftType, gift.giftId});
    });
    closeOnClick("btn_close");

    fillFromRoom();
    bindCard();

    // Everybody in playerIds is passed on in both cases; a receiver is named only on another
    // player's card.
    onClick("btn_gift", [this] {
        GiftStoreArgs store{.broadcastId = m_args.playerIds};
        if (isSelf()) {
            store.from = GiftStoreFrom::myInfoInGame;
        } else {
            store.from = GiftStoreFrom::otherInfoInGame;
            store.sendId = {m_card->getId()};
        }
        windowManager().showWindow(WindowTag::GiftStorePopu, std::move(store));
    });
    auto& addMoney = find<ui::Button>("btn_addMoney");
    addMoney.setVisible(isSelf());
    onClick("btn_addMoney", [this] {
        dismiss({.direct = true});
        windowManager().showWindow(WindowTag::ShopPopu, ShopArgs{});
    });

    // Every control is drawn once from the values of the room.
    m_card->id.refresh();
    m_card->name.refresh();
    m_card->sex.refresh();
    m_card->money.refresh();
    m_card->level.refresh();
    m_card->headName.refresh();
    m_card->losetimes.refresh();
    m_card->canSendApply.refresh();
    m_card->giftId.refresh();
    // Comes after the picture's address is set and headName is bound, so that a change of headName
    // reaches the portrait.
    m_card->checkHeadAndDownload();

    onClick("btn_addfriend", [this] {
        httpModule().execute(WebCommand::ADD_FRIEND,
                             {{"isroom", 1}, {"fid", m_card->getId()}, {"content", friendRequestContent()}});
        // Hides the button at once, so a second tap cannot send the request twice while the answer
        // is on its way. onApplied brings it back if the answer's code is not 1.
        m_card->setCanSendApply(0);
    });
    wireChips();
    wireProps();
    // Sent last, when the handler for its answer is in place and the card already shows the room's
    // values.
    httpModule().execute(WebCommand::GET_OTHER_FORM_FRIEND, {{"fid", m_card->getId()}, {"gameid", m_args.gameId}});
}

// The own card takes its values from the user data rather than from the seat, so level and money
// are those of the account. For another player the level stays unknown, and for both the wins do,
// until the profile comes.
void RoomPlayerInfoPopu::fillFromRoom() {
    const auto& user = MyUserData();
    const SeatedPlayer& player = m_args.player;
    m_card->setId(player.id);
    if (isSelf()) {
        m_card->setName(user.getNick());
        m_card->setMoney(user.getMoney());
        m_card->setLevel(user.getLevel());
        m_card->setSex(user.getSex());
        m_card->setHeadUrl(user.getHeadUrl());
        m_card->setGiftId(user.getGiftId());
    } else {
        m_card->setName(player.nick);
        m_card->setMoney(player.chip);
        m_card->setLevel(kUnknownLevel);
        m_card->setSex(player.sex);
        m_card->setHeadUrl(player.headUrl);
        m_card->setGiftId(player.giftId);
    }
    // Keeps the add button hidden at first; it takes a later change of canSendApply to show it.
    m_card->setCanSendApply(0);
    m_card->setWintimes(PlayerInfoData::kUnknownWins);
}

void RoomPlayerInfoPopu::bindCard() {
    auto& chip = find<ui::Text>("text_chip");
    UIEx::bind(chip, m_card->money, [&chip](base::Chips now, base::Chips) { chip.setText(std::to_string(now)); });

    auto& name = find<ui::Text>("text_name");
    // The nick shares its band with the sex sign: a band of 300 and a sign of 30 leave 300 - 30 -
    // 10 = 260 for the text.
    const float room = find("view_nick").getSize().width - find("img_male").getSize().width - kNickRoom;
    UIEx::bind(name, m_card->name, [&name, room](const std::string& now, const std::string&) {
        ToolKit::formatTextLength(now, name, room);
    });

    auto& male = find("img_male");
    UIEx::bind(male, m_card->sex, [this](Sex now, Sex) {
        // One binding drives both signs, so exactly one is on show; any value other than Male
        // counts as female here.
        find("img_male").setVisible(now == Sex::Male);
        find("img_female").setVisible(now != Sex::Male);
    });

    auto& id = find<ui::Text>("text_id");
    UIEx::bind(id, m_card->id, [this, &id](int now, int) {
        // An id of 0 means there is no such player to show, and the card closes itself. onProfile
        // relies on this and does no closing of its own.
        if (now == 0)
            dismiss();
        else
            id.setText(fmt::format("ID:{}", now));
        // The level stands right after the id, so it has to move whenever the id's text changes.
        placeLevel();
    });

    auto& head = find("img_head");
    UIEx::bind(head, m_card->headName, [&head](const std::string& file, const std::string&) {
        // Inside the frame's ring.
        const core::Size size = head.getSize();
        showPortrait(head, file, {size.width - kRing, size.height - kRing},
                     core::atlas("pintu/room")["popu.room.playerinfo.head_mask.png"]);
    });

    auto& level = find<ui::Text>("text_lv");
    UIEx::bind(level, m_card->level, [&level](int now, int) {
        level.setText(now == kUnknownLevel ? std::string("Lv....") : fmt::format("Lv.{}", now));
    });

    auto& win = find<ui::Text>("text_win");
    // Bound to the losses alone: new wins show only when the losses are set after them.
    UIEx::bind(win, m_card->losetimes, [this](int, int) { showWinRate(); });

    auto& add = find("btn_addfriend");
    UIEx::bind(add, m_card->canSendApply, [this](int now, int) {
        // On the own card the button never shows, whatever the profile says.
        const bool can = !isSelf() && now != 0;
        find("btn_addfriend").setVisible(can);
        find("img_notAddFriend").setVisible(!can);
    });

    auto& gift = find<ui::Button>("btn_gift");
    UIEx::bind(gift, m_card->giftId, [&gift](const std::optional<GiftId>& worn, const std::optional<GiftId>&) {
        // The gift is looked up in the user's own list also for other players; one that is not
        // found there gets the plain icon, as does a player who wears none.
        const auto item = worn ? MyUserData().findGift(*worn) : nullptr;
        gift.setFile(item ? core::ImageSource(item->getImgName()) : core::ImageSource("gift/icon_gift.png"));
    });
}

void RoomPlayerInfoPopu::placeLevel() {
    const auto& id = find<ui::Text>("text_id");
    auto& level = find("text_lv");
    // Measures the drawn text, not the node: an id at 40 with a text 110 wide puts the level at 40
    // + 110 + 24 = 174.
    level.setX(id.getPos().x + id.getTextSize().width + kLevelGap);
}

void RoomPlayerInfoPopu::showWinRate() {
    const int wins = m_card->getWintimes();
    const std::string rate =
        wins == PlayerInfoData::kUnknownWins ? std::string("...") : cardWinRate(wins, m_card->getLosetimes());
    find<ui::Text>("text_win").setText(fmt::format("{}:{}", STR_WINRATE.text(), rate));
}

void RoomPlayerInfoPopu::wireChips() {
    auto& area = find("view_gift");
    if (m_args.present.empty()) {
        area.setVisible(false);
        closeUpOver(area);
        return;
    }
    // The layout has four buttons. With two amounts on offer the first two show present[0] and
    // present[1] and the others are hidden; amounts after the fourth have no button.
    for (int j = 1; j <= 4; ++j) {
        auto& button = area.find<ui::Button>(fmt::format("btn_chip{}", j));
        const bool offered = j <= static_cast<int>(m_args.present.size());
        button.setVisible(offered);
        if (!offered)
            continue;
        const base::Chips amount = m_args.present[j - 1];
        button.find<ui::Text>("text_title").setText(ToolKit::formatChip(amount));
        // On the own card the amounts stay readable, but the buttons are grey and get no handler.
        if (isSelf()) {
            button.setEnable(false);
            ToolKit::setNodeGray(button);
            continue;
        }
        button.setOnClick({button, [this, amount] { sendChips(amount); }});
    }
}

// A room that offers no chips to send leaves no empty band: the props take its place and the card ends under them.
void RoomPlayerInfoPopu::closeUpOver(const core::DrawingBase& band) {
    auto& props = find("view_props");
    // Measured before the props move, as the same distance shortens the card: a band at 300 and
    // props at 420 give 120, so the props go to 300 and the card loses 120.
    const float gap = props.getPos().y - band.getPos().y;
    props.setPos(props.getPos().x, band.getPos().y);
    auto& card = find("img_popuBg");
    card.setHeight(card.getSize().height - gap);
}

void RoomPlayerInfoPopu::sendChips(base::Chips amount) {
    if (m_args.seatId <= 0) {
        effects::AlarmTip::play(STR_SORRY_FOR_SEND_CHIP_BEFORE_SITDOWN);
        return;
    }
    auto& user = MyUserData();
    const base::UnixTime now = unixNow();
    // The time is kept in the user data, not in this popup, so closing the card does not reset the
    // pause. After an attempt at 1000 the next is refused up to 1059 and let through at 1060.
    if (now - user.getChipTime() < kChipPause) {
        effects::AlarmTip::play(STR_SORRY_FOR_SEND_CHIP_TOO_FREQUEENTLY(kChipPause));
        return;
    }
    // Stored before the money is checked, so an attempt that fails for lack of money starts the
    // pause as well.
    user.setChipTime(now);
    if (user.getMoney() < amount) {
        effects::AlarmTip::play(STR_SORRY_FOR_NO_MONEY);
        return;
    }
    httpModule().execute(WebCommand::GET_SEND_GAME_CHIP,
                         {{"fid", m_card->getId()}, {"gid", kChipGid}, {"money", amount}}, Earlier::Keep);
    dismiss();
}

void RoomPlayerInfoPopu::wireProps() {
    for (int i = 0; i < kPropCount; ++i) {
        const int prop = kFirstProp + i;
        onClick(kPropButtons[i], [this, prop] { throwProp(prop); });
    }
}

void RoomPlayerInfoPopu::throwProp(int prop) {
    // The qualifier is needed: inside the class the plain name means this method, which hides the
    // free function.
    switch (screens::throwProp(m_card->getId(), prop, m_args.seatId)) {
    case PropThrow::NotSeated:
        // The card stays open, so the player can take a seat and try again.
        return;
    case PropThrow::Sent:
        dismiss();
        return;
    case PropThrow::NoStock:
        offerProps();
        dismiss({.direct = true});
        return;
    }
}

void RoomPlayerInfoPopu::onProfile(const base::Json& data) {
    // Overwrites the room's values and redraws through the bindings. With an id of 0 the binding
    // has already dismissed the card, hence the return below.
    m_card->init(data);
    if (m_card->getId() == 0)
        return;
    m_card->checkHeadAndDownload();
    // The answer keeps the results under the game's id written as text. Without such an object the
    // counts stay as init left them.
    const base::Json& played = data[std::to_string(m_args.gameId)];
    if (played.isObject()) {
        // Wins go first, because it is the change of the losses that redraws the rate.
        m_card->setWintimes(played["win"].asInt());
        m_card->setLosetimes(played["lose"].asInt());
    }
}

void RoomPlayerInfoPopu::onApplied(const WebAnswer& answer) {
    if (answer.code() == 1) {
        dismiss();
        return;
    }
    m_card->setCanSendApply(1);
    effects::AlarmTip::play(STR_FRIEND_SEND_APPLY_ALREADY);
}

} // namespace screens
