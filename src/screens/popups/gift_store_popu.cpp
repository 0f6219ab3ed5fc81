/*
 * Shows the catalogue's priced gifts in a paged grid and turns the chosen one into a purchase or a
 * send request. The list comes from the user data if it is there already, otherwise from a request
 * whose answer fills it. The grid is built once, at the end of the opening or when the answer
 * comes, whichever first finds a list. A tap on a cell sets the selected gift, which the three
 * buttons act on: they test the chips, send the request, disable themselves and close the popup.
 */
#include "screens/popups/gift_store_popu.h"

#include "base/json.h"
#include "common/toolkit.h"
#include "effects/alarm_tip.h"
#include "hall/data/user_data.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "screens/kit/empty_note.h"
#include "screens/kit/scroll_cue.h"
#include "strings/gifts.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/node.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

namespace screens {

using namespace hall;

namespace {

constexpr float kCellHeight = 164;
constexpr float kRowGap = 16;
constexpr core::Vec2 kGridOrigin{40, 10};
constexpr float kPriceSize = 26;
constexpr base::Color kPriceColour{0xfd, 0xf8, 0x51};
constexpr float kPriceGap = 4;
// A duration's words stand on the tag; those longer than the tag keep their size and run out to its left, so that
// none passes the card's edge.
constexpr float kTagInset = 4;

// An empty list of ids still gives a JSON array, so the request's field keeps its type.
base::Json idList(const std::vector<int>& ids) {
    base::Json list = base::Json::array();
    for (const int id : ids)
        list.push(id);
    return list;
}

// Decides both whether the price is held against the player's chips and whether the chip icon
// stands before it.
bool inChips(const GiftItemData& gift) {
    return gift.getCostType() == GiftItemData::kCostInChips;
}

} // namespace

// The id is a key here, so it is written as text: type 2 and id 21 give {"2": {"21": 1}}.
base::Json buyGiftArr(GiftId gift) {
    return base::Json{{std::to_string(gift.type), base::Json{{std::to_string(gift.id), 1}}}};
}

// Here the id is a value and stays a number: type 2 and id 21 give {"2": 21}.
base::Json sendGiftArr(GiftId gift) {
    return base::Json{{std::to_string(gift.type), gift.id}};
}

void GiftStorePopu::initView(const GiftStoreArgs& args) {
    if (const auto& catalogue = MyUserData().getGiftList())
        m_giftList = catalogue->originalData;
    m_broadcastId = args.broadcastId;
    m_sendId = args.sendId;
    m_from = args.from;
    // The handlers stand before the request goes out, so its answer finds them in place. The two
    // for the list may run in either order: loadGift() and the second handler both end in
    // showEmpty(), so the last call sees the grid as well as the flag.
    onGoodAnswer(*this, WebCommand::GIFT_STORE_GET_LIST, [this](const base::Json&) { onGiftStoreGetList(); });
    onAnswer(*this, WebCommand::GIFT_STORE_GET_LIST, [this](const WebAnswer&) {
        m_catalogueAnswered = true;
        showEmpty();
    });
    onAnswer(*this, WebCommand::GIFT_STORE_BUY,
             [this](const WebAnswer&) { find<ui::Button>("btn_buy").setEnable(true); });
    // Each send disables only the button that was tapped, but the answer does not tell which one,
    // so both are enabled again.
    onAnswer(*this, WebCommand::GIFT_STORE_SEND, [this](const WebAnswer&) {
        find<ui::Button>("btn_send").setEnable(true);
        find<ui::Button>("btn_sendAll").setEnable(true);
    });
    // A list that is already here counts as answered, so that the empty note can still appear if
    // it holds nothing but free gifts.
    if (m_giftList.empty())
        execHttpCmd(WebCommand::GIFT_STORE_GET_LIST, {}, {.isShowLoading = false});
    else
        m_catalogueAnswered = true;

    closeOnClick("btn_close");
    auto& money = find<ui::Text>("text_money");
    UIEx::follow(money, MyUserData().money, [&money](base::Chips now) { money.setText(ToolKit::formatMoney(now)); });
    initButtons();
}

// Where the popup was opened from decides which buttons are shown. A button that stands alone is
// centred, while the two of a pair keep the places the layout gives them.
void GiftStorePopu::initButtons() {
    onClick("btn_buy", [this] { onBuy(); });
    onClick("btn_send", [this] { onSend(); });
    onClick("btn_sendAll", [this] { onSendAll(); });
    const auto show = [this](const char* name, bool centred) {
        auto& button = find(name);
        button.setVisible(true);
        if (centred)
            button.setAlign(core::kAlignCenter);
    };
    switch (m_from) {
    case GiftStoreFrom::myInfo:
        show("btn_buy", true);
        break;
    case GiftStoreFrom::myInfoInGame:
        show("btn_sendAll", false);
        show("btn_buy", false);
        break;
    case GiftStoreFrom::otherInfoInGame:
        show("btn_sendAll", false);
        show("btn_send", false);
        break;
    case GiftStoreFrom::otherInfo:
        show("btn_send", true);
        break;
    case GiftStoreFrom::None:
        break;
    }
}

// The cells are built only after the opening has ended. There is nothing to do here while the list
// is still awaited, or if its answer has built the grid already.
void GiftStorePopu::onShowEnd() {
    Popup::onShowEnd();
    if (m_giftList.empty() || m_grid)
        return;
    loadGift();
    // The first cell, as a tap would; a catalogue of nothing but free gifts has none.
    if (auto* first = m_firstCell.get())
        select(m_firstGift, *first);
}

// The answer's own JSON is not read: the catalogue must be in the user data by the time this runs.
// The test of m_grid keeps a second scroll view from being laid over the first.
void GiftStorePopu::onGiftStoreGetList() {
    if (const auto& catalogue = MyUserData().getGiftList())
        m_giftList = catalogue->originalData;
    if (!m_giftList.empty() && !m_grid)
        loadGift();
}

void GiftStorePopu::loadGift() {
    auto& holder = find("view_giftList");
    auto& view = holder.add<ui::ScrollViewEx>(core::Rect{0, 0, holder.getSize().width, holder.getSize().height});
    view.setName("svGift");
    view.setAlign(core::kAlignCenter);
    // Rows follow each other every 164 + 16 = 180, and a load of 15 is five full rows of three.
    m_grid.emplace(view,
                   GridShape{.columns = kNumInOneLine,
                             .origin = kGridOrigin,
                             .columnWidth = view.getSize().width / kNumInOneLine,
                             .rowPitch = kCellHeight + kRowGap},
                   kPerLoad);
    // The count takes in the free gifts too, because the grid's item number is used directly as an
    // index into m_giftList.
    m_grid->load(static_cast<int>(m_giftList.size()), [this](int item) -> core::Owned<core::DrawingBase> {
        const auto& gift = m_giftList[item];
        // The server hands out the free gifts by itself.
        if (!gift || gift->getPrice() <= 0)
            return nullptr;
        return initGiftItem(gift);
    });
    // Two rows stand whole, and the chevron says more follow.
    addScrollCue(view);
    showEmpty();
}

// Until the catalogue is answered nothing counts as empty, so no note flashes up during the wait.
// After that, a missing grid and a grid without cells are treated alike. Called again once cells
// exist, it takes the note and the grey away.
void GiftStorePopu::showEmpty() {
    const bool none = m_catalogueAnswered && (!m_grid || m_grid->cellCount() == 0);
    showEmptyNote(find("view_giftList"), none, STR_GIFT_STORE_EMPTY.text());
    // With nothing on sale the buttons have nothing to act on.
    for (const char* name : {"btn_buy", "btn_send", "btn_sendAll"})
        find<ui::Button>(name).setIsGray(none);
}

core::Owned<core::DrawingBase> GiftStorePopu::initGiftItem(const std::shared_ptr<GiftItemData>& gift) {
    auto cell = ui::SceneLoader::load(common::hallLayout("giftItemLayout"));
    cell->find<ui::Text>("text_giftName").setText(gift->getName());
    auto& time = cell->find<ui::Text>("text_time");
    time.setText(gift->getExpireTime());
    // The words must leave 4 free on both sides: on a tag 100 wide, anything over 92 is set from
    // the right edge instead.
    if (time.getTextSize().width > cell->find("Image2").getSize().width - 2 * kTagInset) {
        time.setAlign(core::kAlignRight);
        time.setPos(kTagInset, 0);
    }

    auto& cost = cell->find("view_cost");
    auto& row = cost.add<ui::Node>();
    // Grows to where the price begins: an icon 30 wide puts it at 34, and without an icon it
    // starts at 0. The row is then made exactly as wide as its contents, so that centring it
    // centres icon and price together.
    float width = 0;
    if (inChips(*gift)) {
        auto& icon = row.add<ui::Image>(core::ImageSource("gift/iconMoney.png"));
        icon.setAlign(core::kAlignLeft);
        width = icon.getSize().width + kPriceGap;
    }
    auto& price = row.add<ui::Text>(std::to_string(gift->getPrice()),
                                    core::TextOptions{.fontSize = kPriceSize, .color = kPriceColour});
    price.setAlign(core::kAlignLeft);
    price.setPos(width, 0);
    row.setSize(width + price.getSize().width, cost.getSize().height);
    row.setAlign(core::kAlignCenter);

    auto& picture = cell->find<ui::Image>("img_gift");
    const float room = cell->find("view_giftImg").getSize().width;
    // Runs again when the file name changes, so a picture that arrives late still appears. It
    // fills the width of its frame and keeps its proportions: 200 by 100 in a room of 120 becomes
    // 120 by 60. A width of zero would divide by zero, so the size is then left alone.
    UIEx::follow(picture, gift->imgName, [&picture, room](const std::string& file) {
        picture.setVisible(!file.empty());
        if (file.empty())
            return;
        picture.setFile(core::ImageSource(file));
        const core::Size natural = picture.getResSize();
        if (natural.width > 0)
            picture.setSize(room, room * natural.height / natural.width);
    });
    // Comes after the follower is set, so that a file name changed by the check reaches the
    // picture.
    gift->checkImgAndDownload();
    cell->find("img_laba").setVisible(gift->getId() == kHornGift);

    // The tap handler needs the cell itself, but ownership leaves with the return, so it holds a
    // reference, and the handler is tied to that same cell.
    core::DrawingBase& item = *cell;
    cell->find<ui::Button>("btn_bg").setOnClick({item, [this, gift, &item] { select(gift, item); }});
    // Free gifts never get this far, so this is the first gift that has a cell, which onShowEnd()
    // selects.
    if (!m_firstGift) {
        m_firstGift = gift;
        m_firstCell = &item;
    }
    return cell;
}

// The old mark is hidden before the new one is shown, so a second tap on the same cell leaves it
// marked. The old cell is held weakly and may be gone.
void GiftStorePopu::select(const std::shared_ptr<GiftItemData>& gift, core::DrawingBase& cell) {
    m_selectGift = gift;
    if (auto* old = m_selectItem.get())
        old->find("img_select").setVisible(false);
    m_selectItem = &cell;
    cell.find("img_select").setVisible(true);
}

// The horn gift asks for a fixed 1,000,000 chips whatever its price. Other gifts priced in chips
// need at least their price, and those with another cost type pass without a test here.
bool GiftStorePopu::canAffordOne(const GiftItemData& gift) const {
    const base::Chips money = MyUserData().getMoney();
    if (gift.getId() == kHornGift) {
        if (money < kHornLeast) {
            effects::AlarmTip::play(STR_SEND_GIFT_TIP);
            return false;
        }
    } else if (inChips(gift) && money < gift.getPrice()) {
        effects::AlarmTip::play(STR_SORRY_FOR_NO_MONEY);
        return false;
    }
    return true;
}

void GiftStorePopu::onBuy() {
    if (!m_selectGift)
        return;
    const GiftItemData& gift = *m_selectGift;
    if (!canAffordOne(gift))
        return;
    execHttpCmd(WebCommand::GIFT_STORE_BUY,
                {{"giftArr", buyGiftArr({gift.getType(), gift.getId()})}, {"broadcastId", idList(m_broadcastId)}});
    // Disabled before the popup closes, so that a second tap during the closing cannot buy again.
    find<ui::Button>("btn_buy").setEnable(false);
    dismiss();
}

// The selection is tested first, since the chips test dereferences it. The statistic is posted
// only for a send that passed both.
void GiftStorePopu::onSend() {
    if (!m_selectGift || !canAffordOne(*m_selectGift))
        return;
    app().postFrontStaticstics("giftSendOne");
    sendGift(m_sendId, "btn_send");
}

void GiftStorePopu::onSendAll() {
    if (!m_selectGift)
        return;
    const GiftItemData& gift = *m_selectGift;
    const base::Chips money = MyUserData().getMoney();
    // One for every id told, the sender's own among them.
    const base::Chips all = gift.getPrice() * static_cast<base::Chips>(m_broadcastId.size());
    // The horn must leave 500,000 chips after paying for everybody: at a price of 20,000 and five
    // ids, all is 100,000 and 600,000 are needed. Other gifts in chips may use up the whole sum.
    const bool tooFew = gift.getId() == kHornGift ? money - all < kHornLeftToAll : inChips(gift) && money < all;
    if (tooFew) {
        effects::AlarmTip::play(STR_SORRY_FOR_NO_MONEY);
        return;
    }
    app().postFrontStaticstics("giftSendAll");
    sendGift(m_broadcastId, "btn_sendAll");
}

// Needs a selected gift, which both callers have tested. The receivers go as sendId beside the
// broadcast ids; when sending to all, the two lists are the same.
void GiftStorePopu::sendGift(const std::vector<int>& receivers, std::string_view button) {
    const GiftItemData& gift = *m_selectGift;
    execHttpCmd(WebCommand::GIFT_STORE_SEND, {{"giftArr", sendGiftArr({gift.getType(), gift.getId()})},
                                              {"sendId", idList(receivers)},
                                              {"broadcastId", idList(m_broadcastId)},
                                              {"name", MyUserData().getNick()}});
    find<ui::Button>(button).setEnable(false);
    dismiss();
}

} // namespace screens
