/*
 * Fills the bag page with the player's props, room cards and gifts, laid out as one grid. The
 * first two cells come with the page and follow the user's counts; gift cells are loaded and
 * placed after them. A full list from the server rebuilds the gift cells, while a purchase either
 * extends a gift already held or appends one cell. giftList and m_cells grow together, so a gift
 * and its cell share an index.
 */
#include "screens/popups/user_bag.h"

#include "base/json.h"
#include "common/base_layer.h"
#include "core/property.h"
#include "hall/data/now.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "screens/kit/empty_note.h"
#include "strings/user.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

namespace screens {

using namespace hall;

namespace {

constexpr float kRowGap = 10;
// Props and room cards take cells 0 and 1, so the first gift goes to cell 2.
constexpr int kFixedCells = 2;
constexpr core::Color kOwned{255, 255, 255};
constexpr core::Color kNoneLeft{140, 130, 150};

// A good that the player has none of keeps its cell, greyed, so that nobody takes it for one he holds.
void showCount(core::DrawingBase& cell, ui::Text& text, int count) {
    text.setText(std::to_string(count));
    cell.setColor(count > 0 ? kOwned : kNoneLeft);
}

} // namespace

// The count handlers capture this, so the bag must stay at one address for as long as the page's
// bindings can fire. Both also refresh the note, because its wording depends on these counts.
UserBag::UserBag(core::DrawingBase& page) : m_page(page) {
    auto& user = MyUserData();
    m_page.find<ui::Text>("text_propsName").setText(STR_PROP);
    auto& propCell = m_page.find("image_pros");
    auto& props = m_page.find<ui::Text>("pros_count_text");
    UIEx::follow(props, user.propCount, [this, &propCell, &props](int count) {
        showCount(propCell, props, count);
        refreshNote();
    });
    m_page.find<ui::Text>("text_cardName").setText(STR_PRIVATE_ROOM_CARD_NAME);
    auto& cardCell = m_page.find("img_roomCard");
    auto& cards = m_page.find<ui::Text>("text_cardCount");
    UIEx::follow(cards, user.privateRoomCardCount, [this, &cardCell, &cards](int count) {
        showCount(cardCell, cards, count);
        refreshNote();
    });
}

// The note takes the bag's room below the first row, once the bag knows its gifts, and only while it has none.
void UserBag::refreshNote() {
    // Until the server has answered, an empty giftList does not mean that the player has no gifts.
    if (!m_giftsKnown)
        return;
    if (!m_noteArea) {
        const auto& first = m_page.find("image_pros");
        // With the first cell at y 20 and 100 high, the note starts at 20 + 100 + 10 = 130 and
        // takes the rest of the page's height.
        const float top = first.getPos().y + first.getSize().height + kRowGap;
        auto& area = m_page.add<ui::Node>();
        area.setName("view_bag_note");
        area.setPos(0, top);
        area.setSize(m_page.getSize().width, m_page.getSize().height - top);
        m_noteArea = area;
    }
    const auto& user = MyUserData();
    // The note depends on the gifts alone; the counts only choose between "nothing at all" and "no
    // gifts".
    const bool nothing = user.getPropCount() <= 0 && user.getPrivateRoomCardCount() <= 0;
    showEmptyNote(*m_noteArea, giftList.empty(), nothing ? STR_USER_BAG_EMPTY.text() : STR_USER_BAG_NO_GIFT.text());
}

// Cells are numbered row by row from 0, with the props cell as origin. At four to a row, cell 2 is
// column 2 of row 0, and cell 5 is column 1 of row 1.
core::Vec2 UserBag::cellPosition(int cell) const {
    const auto& list = m_page.find("sv_bag");
    const core::Vec2 origin = m_page.find("image_pros").getPos();
    const float columnWidth = list.getSize().width / NUM_IN_ONE_LINE;
    const auto column = static_cast<float>(cell % NUM_IN_ONE_LINE);
    const int rowIndex = cell / NUM_IN_ONE_LINE;
    const auto row = static_cast<float>(rowIndex);
    return {origin.x + column * columnWidth, origin.y + row * (m_page.find("image_pros").getSize().height + kRowGap)};
}

// Makes a separate object for the bag, so that the player's remaining time is not written into the
// catalogue's entry.
std::shared_ptr<GiftItemData> UserBag::bagGift(const GiftItemData& entry, std::int64_t time) const {
    auto gift = std::make_shared<GiftItemData>();
    gift->setType(entry.getType()).setId(entry.getId()).setName(entry.getName()).setTime(time);
    gift->setImgUrl(entry.getImgUrl());
    return gift;
}

void UserBag::onGiftAllMine(const base::Json& data) {
    giftList.clear();
    const auto& catalogue = MyUserData().getGiftList();
    const std::int64_t now = unixNow();
    for (const base::Json& record : data.items()) {
        const GiftId id{record["giftType"].asInt(), record["giftId"].asInt()};
        const auto entry = catalogue ? catalogue->find(id) : nullptr;
        // The server sends the moment of expiry, the bag keeps the seconds left: an expireTime
        // 3600 past now gives 3600. Gifts at 0 or below are dropped, as are those that the
        // catalogue does not know.
        const std::int64_t left = record["expireTime"].asInt64() - now;
        if (entry && left > 0)
            giftList.push_back(bagGift(*entry, left));
    }
    initGiftList();
    m_giftsKnown = true;
    refreshNote();
}

void UserBag::onGiftStoreBuy(const base::Json& data) {
    const GiftId id{data["giftType"].asInt(), data["giftId"].asInt()};
    const auto& catalogue = MyUserData().getGiftList();
    const auto entry = catalogue ? catalogue->find(id) : nullptr;
    if (!entry)
        return;
    for (const auto& gift : giftList) {
        if (GiftId{gift->getType(), gift->getId()} == id) {
            // A gift already held gets no second cell; its time adds up, so 3600 left plus 86400
            // bought makes 90000.
            gift->setTime(gift->getTime() + entry->getTime());
            return;
        }
    }
    giftList.push_back(bagGift(*entry, entry->getTime()));
    // The cell number is worked out before initGiftItem() adds to m_cells: with three gifts shown,
    // the fourth goes to cell 2 + 3 = 5.
    initGiftItem(giftList.back(), kFixedCells + static_cast<int>(m_cells.size()));
    refreshNote();
}

void UserBag::initGiftList() {
    for (const auto& cell : m_cells) {
        // The handles are weak, so a cell that is already gone is skipped.
        if (cell)
            cell->destroy();
    }
    m_cells.clear();
    for (std::size_t i = 0; i < giftList.size(); ++i)
        initGiftItem(giftList[i], kFixedCells + static_cast<int>(i));
}

void UserBag::initGiftItem(const std::shared_ptr<GiftItemData>& gift, int cell) {
    auto& list = m_page.find<ui::ScrollView>("sv_bag");
    auto& item = list.addChild(ui::SceneLoader::load(common::hallLayout("giftItemInBagLayout")));
    // Names count the gifts from 1, so cell 2 becomes "gift_1".
    item.setName("gift_" + std::to_string(cell - kFixedCells + 1));
    item.setPos(cellPosition(cell));
    m_cells.emplace_back(item);
    // Gifts are added in cell order, so the latest one is always in the lowest row and its bottom
    // edge sets the scroll length.
    list.setViewLength(item.getPos().y + item.getSize().height);

    item.find<ui::Text>("text_name").setText(gift->getName());
    auto& time = item.find<ui::Text>("text_time");
    // The bag holds its gifts for as long as their cells live, so the bindings need no share in them.
    GiftItemData* model = gift.get();
    UIEx::follow(time, gift->time, [&time, model](std::int64_t seconds) {
        model->setExpireTime(giftTimeLeftText(seconds));
        time.setText(model->getExpireTime());
    });
    auto& icon = item.find<ui::Image>("img_icon");
    UIEx::follow(icon, gift->imgName, [&icon](const std::string& file) {
        icon.setVisible(!file.empty());
        if (!file.empty())
            icon.setFile(core::ImageSource(file));
    });
    // Runs after the binding above, so that an image name set by the check reaches the icon, which
    // stays hidden while the name is empty.
    gift->checkImgAndDownload();
    // Copied by value, so the tap handler does not depend on the gift object.
    const GiftId id{gift->getType(), gift->getId()};
    item.find<ui::Button>("btn_bg").setOnClick({item, [id] {
                                                    if (MyUserData().getGiftId() == id)
                                                        return;
                                                    // The gift goes out as its type mapped to its id:
                                                    // type 3 with id 12 is sent as {"3": 12}. Tapping
                                                    // the one already worn sends nothing.
                                                    httpModule().execute(
                                                        WebCommand::GIFT_UPDATE_MINE,
                                                        {{"gift", base::Json{{std::to_string(id.type), id.id}}}});
                                                }});
}

} // namespace screens
