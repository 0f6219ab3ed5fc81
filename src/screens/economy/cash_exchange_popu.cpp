/*
 * Trades cash points for goods and earns points through an invite task, on two tabs of one popup,
 * with the exchange records in a view that takes the shop's place. Each tab is first drawn from
 * the list kept in the user data, if there is one, then asked for once per popup and drawn again
 * from the answer. The balance line and the greyed prices are bound to the user's cash points, so
 * an answer just writes the new balance there. One exchange runs at a time: confirming it blocks
 * the next until its answer has been handled.
 */
#include "screens/economy/cash_exchange_popu.h"

#include "core/runtime.h"
#include "engine/engine.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/web_answer.h"
#include "hall/shell/window_manager.h"
#include "screens/kit/empty_note.h"
#include "screens/kit/expandable_rows.h"
#include "screens/kit/progress_bar.h"
#include "screens/kit/reward_flight.h"
#include "strings/cash.h"
#include "strings/common.h"
#include "strings/tasks.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <algorithm>

namespace screens {

using namespace hall;

namespace {

// Stock above this is told as plenty instead of as a number: 51 left reads as plenty, 50 is still
// counted out.
constexpr int kPlentyLeft = 50;
constexpr float kInviteTrack = 122;
// The width a goods picture is scaled to; its height follows from the file's own proportions.
constexpr float kGoodsPicture = 150;
constexpr float kCardGap = 10;
constexpr int kPerRow = 3;
// The goods' well beside the categories' column, and the goods' area inside it.
constexpr float kGoodsWellWidth = 770;
// The 20 between the well's width and this one is kept when initAwards widens both.
constexpr float kGoodsAreaWidth = 750;
constexpr base::Color kBalanceColour{0xfb, 0xea, 0xff};
constexpr base::Color kPointsColour{0xff, 0xd7, 0x5e};
// Indexed by Tab, with an empty entry filling index 0, so ExchangeTab and CashTaskTab have to be 1
// and 2. The names double as the keys of m_data, which tells which bodies have been drawn.
constexpr const char* kBodies[] = {"", "view_exchange", "view_cashTask"};
constexpr float kHintWidth = 600;
constexpr float kHintHeight = 36;
constexpr float kHintBottom = 16;
constexpr core::Color kHintColour{0xd2, 0xbd, 0xf5};
constexpr const char* kHolders[] = {"", "view_exchangeBtn", "view_cashTaskBtn"};

// The `status` in the answer to an exchange. A value outside these four ends the handling without
// a message.
enum Status { kDone = 1, kTooFewPoints = 2, kSoldOut = 3, kDayLimit = 4 };
// The `category` of a record's gift and of an exchange's answer. Records of another category are
// left out of the list.
enum Kind { kPhoneCard = 1, kChips = 2 };

// Adds a text of its own to the button, so it is meant to be called once per button: a second call
// would lay another caption over the first.
void underline(ui::Button& button, const std::string& caption) {
    auto& text =
        button.add<ui::Text>(caption, core::TextOptions{.fontSize = 24, .color = base::Color{0x7f, 0xd8, 0xff}});
    text.setFontAndSize(ui::kFontTextUnderLine, 24);
    text.setAlign(core::kAlignCenter);
}

void tell(const std::string& content) {
    windowManager().showWindow(WindowTag::LobbyConfirmPopu, {.content = content, .confirm = STR_EXIT_GAME_CONFIRM});
}

// Used for the expiry in an exchange's answer, which comes as a number; the records bring theirs
// as text and skip this.
std::string dateOf(base::UnixTime time) {
    return core::runtime().engine().clock().format("%Y-%m-%d %H:%M:%S", time);
}

} // namespace

// The unlimited mark is tested first, together with plenty, so that it cannot be taken for an
// amount or for sold-out goods. A stock of 60 gives the plenty line and 12 the line with its
// number, while 0 gives one of two sold-out lines, picked by `multiUse`.
std::string stockLine(int remain, bool multiUse) {
    if (remain > kPlentyLeft || remain == CashAwardData::kUnlimited)
        return STR_CASH_REMAIN_TOO_MUCH;
    if (remain > 0)
        return STR_GOODS_REMAIN(remain);
    return multiUse ? std::string(STR_CASH_REMAIN_IS_SHOPPING) : std::string(STR_CASH_REMAIN_NO_REMAIN);
}

float inviteBarLength(int finished, int aim, float ownWidth) {
    return barLength(finished, aim, ownWidth, kInviteTrack);
}

// Turns the answer into rows ready to show. A chips record keeps its content empty, and initRecord
// relies on that to tell the rows with nothing to unfold.
std::vector<CashRecord> readCashRecords(const base::Json& data) {
    std::vector<CashRecord> records;
    for (const base::Json& record : data.items()) {
        const base::Json& gift = record["gift"];
        const int kind = gift["category"].asInt();
        if (kind != kPhoneCard && kind != kChips)
            continue;
        // `time` is shown as the server words it, while `recordTime` serves the sorting below.
        CashRecord shown{.title = STR_CONTENT_EXCHANGE_SUCCESS(gift["name"].asText()),
                         .time = record["extimeTime"].asText(),
                         .recordTime = record["extime"].asInt64()};
        if (kind == kPhoneCard) {
            shown.content = STR_PHONE_CARD_NUMBER(gift["number"].asText()) + "\n" +
                            STR_PHONE_CARD_PASSWORD(gift["secret"].asText()) + "\n" +
                            STR_PHONE_CARD_EXPIRE_TIME(gift["expiryTime"].asText());
        }
        records.push_back(std::move(shown));
    }
    // Newest first, and records of the same second keep the answer's order: times 100, 300, 300
    // become the two 300s as they came, then 100.
    std::stable_sort(records.begin(), records.end(),
                     [](const CashRecord& a, const CashRecord& b) { return a.recordTime > b.recordTime; });
    return records;
}

// Puts up the controls and the listeners first and asks for the balance last, so that its answer
// finds a listener. The lists wait for onShowEnd.
void CashExchangePopu::initView() {
    closeOnClick("btn_close");
    auto& record = find<ui::Button>("btn_record");
    underline(record, STR_CASH_BUY_RECORD);
    record.setOnClick({*this, [this] { showRecords(); }});
    auto& back = find<ui::Button>("btn_exchange");
    underline(back, STR_POINT_REWARD);
    back.setOnClick({*this, [this] {
                         find("view_shop").setVisible(true);
                         find("view_record").setVisible(false);
                     }});
    // selectTab hides the chosen tab's btn_unselect, so a tap can only reach the tab that is not
    // open.
    for (const Tab tab : {ExchangeTab, CashTaskTab}) {
        find(kHolders[tab]).find<ui::Button>("btn_unselect").setOnClick({*this, [this, tab] { selectTab(tab); }});
    }
    drawBalance(0);
    UIEx::bind(*this, MyUserData().cashPoint, [this](std::int64_t points, std::int64_t) { drawBalance(points); });
    auto& tip = find("view_friendReward");
    UIEx::bind(tip, MyUserData().hasFriendReward, [&tip](bool reward, bool) {
        // Emptied on each change, so that a flag going from true to true again could not stack a
        // second picture.
        tip.removeAllChildren();
        if (reward)
            tip.add<ui::Image>(core::ImageSource("common/tips.png")).setAlign(core::kAlignCenter);
    });

    onGoodAnswer(*this, WebCommand::GET_CASH_TOTAL,
                 [](const base::Json& data) { MyUserData().setCashPoint(data["diamond"].asInt64()); });
    onGoodAnswer(*this, WebCommand::GET_CASH_AWARDS, [this](const base::Json& data) { onGetCashAwards(data); });
    // The exchange, the records and the reward are heard on failure too, since each has something
    // to do then: let the next exchange through, show the empty note, or free the reward button.
    onAnswer(*this, WebCommand::EXCHANGE_AWARD_BY_ID, [this](const WebAnswer& answer) { onExchangeAwardById(answer); });
    onAnswer(*this, WebCommand::GET_CASH_EXCHANGE_RECORD, [this](const WebAnswer& answer) { onGetCashRecord(answer); });
    onGoodAnswer(*this, WebCommand::GET_CASH_TASK_FRIEND,
                 [this](const base::Json& data) { onGetCashTaskFriend(data); });
    onAnswer(*this, WebCommand::GET_CASH_TASK_FRIEND_REWARD,
             [this](const WebAnswer& answer) { onGetCashTaskFriendReward(answer); });
    // No control deletes a record; its answer is heard and left alone.
    onAnswer(*this, WebCommand::DEL_CASH_EXCHANGE_RECORD, [](const WebAnswer&) {});
    httpModule().execute(WebCommand::GET_CASH_TOTAL);
}

// The kept lists are drawn before the first tab is chosen, because selectTab looks into m_data to
// decide whether its request needs a loading shade.
void CashExchangePopu::onShowEnd() {
    if (const auto& cached = MyUserData().getCashGoodsList()) {
        m_award = cached;
        m_data.insert("view_exchange");
        initAwards();
    }
    if (const auto& task = MyUserData().getCashTaskList()) {
        m_task = task;
        m_data.insert("view_cashTask");
        initTaskList();
    }
    // Goes through the button's own handler, so the first tab is shown and its goods are asked for
    // just as on a tap.
    find(kHolders[ExchangeTab]).find<ui::Button>("btn_unselect").performClick();
    Popup::onShowEnd();
}

// Hands the lists back to the user data, from where the next popup draws them before its own
// answers arrive. The goods are written once there is a list, even an empty one; having no task
// counts as having no reward waiting.
void CashExchangePopu::dtor() {
    if (m_award)
        MyUserData().setCashGoodsList(m_award);
    MyUserData().setCashTaskList(m_task);
    MyUserData().setHasFriendReward(m_task && m_task->isDone());
    Popup::dtor();
}

// Both bodies are hidden before the chosen one is shown, so the order of the tabs in the loop does
// not matter.
void CashExchangePopu::selectTab(Tab tab) {
    for (const Tab each : {ExchangeTab, CashTaskTab}) {
        find(kHolders[each]).find("btn_select").setVisible(each == tab);
        find(kHolders[each]).find("btn_unselect").setVisible(each != tab);
        find(kBodies[each]).setVisible(false);
    }
    find(kBodies[tab]).setVisible(true);
    // The flag is set as the request goes out, so coming back to a tab shows what it holds without
    // asking again.
    if (m_fetched[tab])
        return;
    m_fetched[tab] = true;
    // A body already drawn from the kept list stays usable while its fresh answer is on the way;
    // an empty one is shaded.
    const bool shade = !m_data.contains(kBodies[tab]);
    const base::Json mid{{"mid", MyUserData().getId()}};
    if (tab == ExchangeTab)
        execHttpCmd(WebCommand::GET_CASH_AWARDS, mid,
                    {.isShowLoading = shade, .parentNode = &find("view_shopLoading")});
    else
        execHttpCmd(WebCommand::GET_CASH_TASK_FRIEND, mid, {.isShowLoading = shade});
}

/// The number stands out between the words around it, the whole line centred.
void CashExchangePopu::drawBalance(std::int64_t points) {
    auto& line = find("view_cashPoint");
    line.removeAllChildren();
    const std::string_view format = STR_CASH_POINT.view();
    // The words are split around `%s`: "Have %s points" gives "Have ", the number and " points". A
    // format without `%s` is put whole before the number.
    const std::size_t at = format.find("%s");
    const std::string before(format.substr(0, at));
    const std::string after(at == std::string_view::npos ? std::string_view() : format.substr(at + 2));
    std::vector<ui::Text*> pieces;
    for (const auto& [text, size, colour] :
         {std::tuple{before, 30.f, kBalanceColour}, std::tuple{std::to_string(points), 32.f, kPointsColour},
          std::tuple{after, 30.f, kBalanceColour}}) {
        // An empty part gets no text, so a format that begins with `%s` makes two pieces instead
        // of three.
        if (!text.empty())
            pieces.push_back(&line.add<ui::Text>(text, core::TextOptions{.fontSize = size, .color = colour}));
    }
    float width = 0;
    for (auto* piece : pieces)
        width += piece->getSize().width;
    float x = (line.getSize().width - width) / 2;
    for (auto* piece : pieces) {
        piece->setAlign(core::kAlignLeft);
        piece->setPos(x, 0);
        x += piece->getSize().width;
    }
}

// The answer is an object whose member names are the categories' captions. It replaces the kept
// list as a whole and the shop is redrawn from it.
void CashExchangePopu::onGetCashAwards(const base::Json& data) {
    std::vector<CashCategory> categories;
    for (const auto& [name, category] : data.members()) {
        CashCategory shown{.name = name};
        for (const base::Json& record : category["data"].items()) {
            auto goods = std::make_shared<CashAwardData>();
            goods->init(record);
            shown.goods.push_back(std::move(goods));
        }
        // Cheapest first; goods of equal price stay in the answer's order.
        std::stable_sort(shown.goods.begin(), shown.goods.end(),
                         [](const auto& a, const auto& b) { return a->getPrice() < b->getPrice(); });
        categories.push_back(std::move(shown));
    }
    m_award = std::move(categories);
    m_data.insert("view_exchange");
    initAwards();
}

// Runs for the kept list and again for the answer, so it clears what stood before. m_award has to
// be set by then.
void CashExchangePopu::initAwards() {
    auto& area = find("view_goodsList");
    auto& types = find<ui::ScrollViewEx>("sv_awardType");
    area.removeAllChildren();
    types.removeAllChildren();
    // Both hold pointers to views that have just been removed, so they are emptied with them. They
    // are filled in step below, since selectCategory uses one position for both.
    m_btnAwardType.clear();
    m_svAwardList.clear();
    // Without goods the column of their categories is not left standing empty beside the note: the goods' well takes
    // its place too, and the note stands in the middle of the whole width, as the records' note does.
    const bool none = m_award->empty();
    auto& well = find("img_goodsBg");
    auto& column = find("img_typeBg");
    column.setVisible(!none);
    const float across = none ? find("view_shop").getSize().width : kGoodsWellWidth;
    well.setSize({across, well.getSize().height});
    // With goods the well is 770 and the area 750; without goods, in a shop view 1000 wide, they
    // become 1000 and 980. The area is sized before the grids are made, as each grid copies its
    // size.
    area.setSize({across - (kGoodsWellWidth - kGoodsAreaWidth), area.getSize().height});
    // Positions count from 1, here and in m_btnAwardTypeLast; the vectors are indexed by position
    // - 1.
    for (int position = 1; position <= int(m_award->size()); ++position) {
        const CashCategory& category = (*m_award)[std::size_t(position - 1)];
        auto& item = types.addChild(ui::SceneLoader::load(common::hallLayout("cashAwardTypeItem")));
        item.find<ui::Text>("text_typeName").setText(category.name);
        item.setPos(0, float(position - 1) * item.getSize().height);
        item.find<ui::Button>("btn_awardType").setOnClick({item, [this, position] { selectCategory(position); }});
        m_btnAwardType.push_back(&item);
        m_svAwardList.push_back(&initGoodsList(category));
    }
    types.reposition();
    showEmptyNote(area, none, STR_EXCHANGE_NO_GOODS.text());
    // Leaves m_btnAwardTypeLast as it was, so a later list with goods can still return to that
    // category.
    if (m_award->empty())
        return;
    // A redraw keeps the category the player was on, by its place in the column. If the third was
    // open and the new list has two, the first is chosen.
    const int last = m_btnAwardTypeLast.value_or(1);
    // Forgotten before the new choice, because the rebuilt column has no marked row for
    // selectCategory to unmark.
    m_btnAwardTypeLast.reset();
    selectCategory(last <= int(m_award->size()) ? last : 1);
}

// Makes one category's grid, hidden. The grids of all categories lie over each other in the same
// area, and selectCategory shows the one chosen.
ui::ScrollViewEx& CashExchangePopu::initGoodsList(const CashCategory& category) {
    auto& area = find("view_goodsList");
    auto& grid = area.add<ui::ScrollViewEx>(core::Rect{{}, area.getSize()});
    const int count = int(category.goods.size());
    for (int k = 0; k < count; ++k)
        initGoodsItem(category.goods[std::size_t(k)], grid, k);
    // An empty category has no first card to measure, so its grid stays without a length.
    if (count > 0) {
        const float pitch = grid.getChildren().front()->getSize().height + kCardGap;
        // Rounded up, so a last row that is not full still counts: 7 goods make (7 + 2) / 3 = 3
        // rows.
        const int rows = (count + kPerRow - 1) / kPerRow;
        grid.setViewLength(pitch * float(rows));
        // A grid shorter than the well stands in its middle rather than over an empty foot.
        const float inset = std::max(0.0f, (grid.getSize().height - (pitch * float(rows) - kCardGap)) / 2);
        for (core::DrawingBase* card : grid.getChildren())
            card->setPos(card->getPos().x, card->getPos().y + inset);
    }
    grid.setVisible(false);
    return grid;
}

void CashExchangePopu::initGoodsItem(const std::shared_ptr<CashAwardData>& goods, ui::ScrollViewEx& grid, int k) {
    auto& card = grid.addChild(ui::SceneLoader::load(common::hallLayout("cashAwardListItem")));
    const float column = grid.getSize().width / kPerRow;
    const int row = k / kPerRow;
    // In a grid 750 wide a column is 250, so the fifth card (k = 4) falls in column 1 of row 1: x
    // is 265, and y is one card's height plus the gap.
    card.setPos(15 + float(k % kPerRow) * column, float(row) * (card.getSize().height + kCardGap));
    card.find<ui::Text>("text_awardName").setText(goods->getName());
    card.find<ui::Text>("text_count").setText(stockLine(goods->getRemain(), goods->getMultiUse()));
    card.find<ui::Text>("text_cost").setText(STR_GOODS_PRICE(goods->getPrice()));
    // Goods that are gone, or that the points do not reach, show their price greyed; a tap still says why they
    // cannot be had.
    auto& price = card.find<ui::Image>("img_costBg");
    const auto greyUnlessAffordable = [&price, shown = goods.get()](std::int64_t points) {
        price.setIsGray(shown->getRemain() == 0 || shown->getPrice() > points, true);
    };
    // Sets the first state by hand; the binding after it follows later changes of the balance,
    // such as the one an exchange brings.
    greyUnlessAffordable(MyUserData().getCashPoint());
    UIEx::bind(card, MyUserData().cashPoint,
               [greyUnlessAffordable](std::int64_t points, std::int64_t) { greyUnlessAffordable(points); });
    auto& picture = card.find<ui::Image>("img_award");
    // The binding lives in the goods, so it holds them by a plain pointer: a shared one would keep them forever.
    const auto show = [&picture, shown = goods.get()](const std::string& file) {
        // Until there is a file name and checkImg agrees, the card keeps the picture of its
        // layout.
        if (file.empty() || !shown->checkImg())
            return;
        picture.setFile(core::ImageSource(file));
        const core::Size own = picture.getResSize();
        // Guards the division for a picture without a size. One of 300 by 200 is shown as 150 by
        // 100.
        if (own.width > 0)
            picture.setSize(kGoodsPicture, own.height * kGoodsPicture / own.width);
    };
    show(goods->getImgName());
    UIEx::bind(card, goods->imgName, [show](const std::string& file, const std::string&) { show(file); });
    // The handler's share keeps the goods alive for the plain pointers above: a new answer
    // replaces m_award before initAwards takes the old cards down.
    card.find<ui::Button>("btn_bg").setOnClick({card, [this, goods, &card] { exchange(goods, card); }});
}

// `position` counts from 1 and has to lie within the column.
void CashExchangePopu::selectCategory(int position) {
    // The old choice is unmarked before the new one is marked, so choosing the same category twice
    // leaves its list visible. Nothing is remembered on the first choice after a rebuild.
    if (m_btnAwardTypeLast && *m_btnAwardTypeLast <= int(m_btnAwardType.size())) {
        auto& last = *m_btnAwardType[std::size_t(*m_btnAwardTypeLast - 1)];
        last.find("img_unselected").setVisible(true);
        last.find("img_selected").setVisible(false);
        m_svAwardList[std::size_t(*m_btnAwardTypeLast - 1)]->setVisible(false);
    }
    auto& chosen = *m_btnAwardType[std::size_t(position - 1)];
    chosen.find("img_unselected").setVisible(false);
    chosen.find("img_selected").setVisible(true);
    m_svAwardList[std::size_t(position - 1)]->setVisible(true);
    m_btnAwardTypeLast = position;
}

// The cancel button doubles as the way to earn points: it opens the task tab.
void CashExchangePopu::showLackOfPoints() {
    windowManager().showWindow(WindowTag::LobbyConfirmPopu,
                               {.content = STR_EXCHANGE_FAIL_LACK_OF_CASH,
                                .confirm = STR_EXIT_GAME_CONFIRM,
                                .cancel = std::string(STR_GET_POINT_BY_TASK),
                                .cancelFunc = {*this, [this] { selectTab(CashTaskTab); }}});
}

void CashExchangePopu::showSoldOut(bool multiUse) {
    tell(multiUse ? STR_EXCHANGE_FAIL_SHOPPING : STR_EXCHANGE_FAIL_NO_REMAIN);
}

// The points are checked before the stock, so goods that are both sold out and too dear are told
// as a lack of points. Both checks use what the client holds; the server's answer has its own
// statuses for the same cases.
void CashExchangePopu::exchange(const std::shared_ptr<CashAwardData>& goods, core::DrawingBase& card) {
    if (goods->getPrice() > MyUserData().getCashPoint()) {
        showLackOfPoints();
        return;
    }
    if (goods->getRemain() == 0) {
        showSoldOut(goods->getMultiUse());
        return;
    }
    // An exchange still waits for its answer; the tap is passed over without a message.
    if (!m_isShopTime)
        return;
    // Held weakly, since a fresh goods list may take the card down while the question is open or
    // the request is under way.
    core::Weak<core::DrawingBase> target = &card;
    windowManager().showWindow(
        WindowTag::LobbyConfirmPopu,
        {.content = STR_BUY_CONFIRM(goods->getPrice(), goods->getName()),
         .confirm = STR_EXIT_GAME_CONFIRM,
         .cancel = std::string(STR_EXIT_GAME_CANCEL),
         .confirmFunc = {*this, [this, goods, target] {
                             // Asked again at the confirmation, because another exchange may have
                             // been confirmed since this question was put up.
                             if (!m_isShopTime)
                                 return;
                             execHttpCmd(WebCommand::EXCHANGE_AWARD_BY_ID, {{"rid", goods->getId()}});
                             // Kept in members until onExchangeAwardById, as the answer is read
                             // together with the name, the card and the goods it was asked for.
                             m_successTitle = STR_CONTENT_EXCHANGE_SUCCESS(goods->getName());
                             m_curBuyGoods = target;
                             m_curGoodsData = goods;
                             m_isShopTime = false;
                         }}});
}

// The kept title, card and goods are dropped after onExchanged has read them. A failed answer
// skips the outcome but lets the next exchange through as well.
void CashExchangePopu::onExchangeAwardById(const WebAnswer& answer) {
    if (answer.ok())
        onExchanged(answer.data());
    m_isShopTime = true;
    m_successTitle.clear();
    m_curBuyGoods = nullptr;
    m_curGoodsData.reset();
}

/// An answer may reach a popup opened after the exchange was asked for: it has no card or goods of the exchange, and
/// is told the outcome all the same.
void CashExchangePopu::onExchanged(const base::Json& data) {
    switch (data["status"].asInt()) {
    case kDone:
        break;
    case kTooFewPoints:
        showLackOfPoints();
        return;
    case kSoldOut:
        // Without the kept goods the plain sold-out message is told.
        showSoldOut(m_curGoodsData && m_curGoodsData->getMultiUse());
        return;
    case kDayLimit:
        tell(STR_EXCHANGE_FAIL_LIMIT_COUNT);
        return;
    default:
        return;
    }
    const int kind = data["category"].asInt();
    if (kind == kPhoneCard) {
        const base::Json& card = data["card"];
        const std::string message = m_successTitle + "\n" + STR_PHONE_CARD_NUMBER(card["number"].asText()) + "\n" +
                                    STR_PHONE_CARD_PASSWORD(card["secret"].asText()) + "\n" +
                                    STR_PHONE_CARD_EXPIRE_TIME(dateOf(card["expiry"].asInt64())) + "\n" +
                                    STR_TAKE_CARE_OF_CARD.text();
        windowManager().showWindow(
            WindowTag::CashBuyConfirmPopu,
            {.title = STR_TITLE_EXCHANGE_SUCCESS, .content = message, .confirm = STR_EXIT_GAME_CONFIRM});
        MyUserData().setCashPoint(data["diamond"].asInt64());
        // Null when the card has been taken down or the exchange was asked for from another popup;
        // the balance has been written by then regardless.
        if (auto* shown = m_curBuyGoods.get())
            shown->find<ui::Text>("text_count")
                .setText(data["remain"].asInt() == CashAwardData::kUnlimited
                             ? std::string(STR_CASH_REMAIN_TOO_MUCH)
                             : STR_GOODS_REMAIN(data["remain"].asInt()));
    } else if (kind == kChips) {
        windowManager().showWindow(
            WindowTag::LobbyConfirmPopu,
            {.title = STR_TITLE_EXCHANGE_SUCCESS, .content = m_successTitle + "\n", .confirm = STR_EXIT_GAME_CONFIRM});
        MyUserData().setCashPoint(data["diamond"].asInt64());
        // The answer tells the new total while addMoney takes a difference: a total of 1500
        // against 1200 held adds 300.
        MyUserData().addMoney(data["money"].asInt64() - MyUserData().getMoney(), true);
    }
}

// An empty m_record marks the request as sent, so going back and forth between shop and records
// asks once per popup.
void CashExchangePopu::showRecords() {
    if (!m_record) {
        m_record.emplace();
        execHttpCmd(WebCommand::GET_CASH_EXCHANGE_RECORD, {{"start", 0}, {"offset", 30}}, {.isShowLoading = false});
    }
    find("view_shop").setVisible(false);
    find("view_record").setVisible(true);
}

void CashExchangePopu::onGetCashRecord(const WebAnswer& answer) {
    if (!answer.ok()) {
        // A failed answer is shown like an empty list.
        sayNoRecord(true);
        return;
    }
    m_record = readCashRecords(answer.data());
    initRecord();
}

/// The line, under the empty-list picture.
void CashExchangePopu::sayNoRecord(bool none) {
    find<ui::Text>("text_no_record").setText(none ? STR_EXCHANGE_NO_RECORD.text() : std::string());
    find("img_no_record").setVisible(none);
}

// Needs m_record to be set. The note is settled before the early return, so it is also cleared
// when there are records to show.
void CashExchangePopu::initRecord() {
    auto& list = find<ui::ScrollViewEx>("sv_record");
    sayNoRecord(m_record->empty());
    if (m_record->empty())
        return;
    list.removeAllChildren();
    for (const CashRecord& record : *m_record) {
        auto& row = list.addChild(ui::SceneLoader::load(common::hallLayout("cashRecordItem")));
        row.find<ui::Text>("text_title").setText(record.title);
        row.find<ui::Text>("text_time").setText(record.time);
        row.find<ui::TextView>("text_content").setText(record.content);
        auto& total = row.find<ui::Button>("btn_total");
        // A record without content has nothing to unfold: its button is switched off and its arrow
        // hidden.
        if (record.content.empty()) {
            total.setEnable(false);
            row.find("img_down").setVisible(false);
            continue;
        }
        // The order matters: unfolding changes the row's height, the button then grows to cover
        // the new size, and restack moves the rows according to it.
        total.setOnClick({row, [&row, &list, &total] {
                              toggleRow(row);
                              total.setSize(row.getSize());
                              restack(list);
                          }});
    }
    restack(list);
}

// Needs m_task to be set. The invite row comes first, because its height gives the place of the
// sign-in row.
void CashExchangePopu::initTaskList() {
    auto& list = find<ui::ScrollViewEx>("sv_cashTask");
    list.removeAllChildren();
    initFriendTaskItem(*m_task);
    initAttendenceItem(list.getChildren().front()->getSize().height);
    list.reposition();
}

void CashExchangePopu::initFriendTaskItem(const CashTask& task) {
    auto& list = find<ui::ScrollViewEx>("sv_cashTask");
    auto& row = list.addChild(ui::SceneLoader::load(common::hallLayout("cashTaskItem")));
    // onGetCashTaskFriendReward finds the row again by this name.
    row.setName("inviteFriendTask");
    row.find<ui::Text>("text_title").setText(STR_SUCCES_INVITE_FRIEND_NUM(task.aim));
    row.find<ui::Text>("text_reward").setText(std::to_string(task.reward));
    initFriendProgress(row, task.finished, task.aim);
}

// Reuses the invite task's layout and hides the parts that belong to a task with a reward.
void CashExchangePopu::initAttendenceItem(float y) {
    auto& list = find<ui::ScrollViewEx>("sv_cashTask");
    auto& row = list.addChild(ui::SceneLoader::load(common::hallLayout("cashTaskItem")));
    row.setName("attendenceTask");
    row.setPos(0, y);
    row.find<ui::Text>("text_title").setText(STR_ATTENDENCE_TASK);
    row.find<ui::Image>("img_icon").setFile(core::atlas("pintu/cash")["cash.icon_sign.png"]);
    for (const char* name : {"img_task_bg", "view_award", "btn_getAward"})
        row.find(name).setVisible(false);
    // The row has nothing to act on: a line in the progress bar's place says where the sign-in is done.
    const auto& title = row.find<ui::Text>("text_title");
    auto& hint =
        row.add<ui::Text>(STR_ATTENDENCE_TASK_HINT.text(),
                          core::TextOptions{.size = {kHintWidth, kHintHeight}, .fontSize = 22, .color = kHintColour},
                          ui::TextFit::Shrink);
    hint.setName("text_hint");
    // Measured up from the row's foot: in a row 120 high the line starts at 120 - 36 - 16 = 68.
    hint.setPos(title.getPos().x, row.getSize().height - kHintHeight - kHintBottom);
}

// Draws the stage and ties the button to it. The handler keeps `done` by value, so a new stage has
// to come through here again for the button to change its action.
void CashExchangePopu::initFriendProgress(core::DrawingBase& row, int finished, int aim) {
    // An aim of 0 means there is no stage to finish, so 0 of 0 does not count as done.
    const bool done = aim != 0 && finished == aim;
    MyUserData().setHasFriendReward(done);
    row.find<ui::Text>("text_progress").setText(std::to_string(finished) + "/" + std::to_string(aim));
    auto& bar = row.find<ui::Image>("img_progress");
    const core::Size own = bar.getResSize();
    bar.setSize(inviteBarLength(finished, aim, own.width), own.height);
    row.find("img_textGetAward").setVisible(done);
    row.find("img_toDoTask").setVisible(!done);
    row.find<ui::Button>("btn_getAward").setOnClick({row, [this, done] {
                                                         if (!done) {
                                                             // An unfinished task sends the player to the
                                                             // invitations, and this popup leaves the screen
                                                             // before they open.
                                                             dismiss({.direct = true});
                                                             windowManager().showWindow(WindowTag::FbInvitePopu);
                                                             return;
                                                         }
                                                         // The first request's answer carries the reward.
                                                         if (m_rewardAsked)
                                                             return;
                                                         // Held until the reward's answer, good or bad, so
                                                         // repeated taps send one request.
                                                         m_rewardAsked = true;
                                                         httpModule().execute(WebCommand::GET_CASH_TASK_FRIEND_REWARD);
                                                     }});
}

// The task is replaced and both rows are rebuilt from it, whether or not a kept task was drawn
// before.
void CashExchangePopu::onGetCashTaskFriend(const base::Json& data) {
    m_task = CashTask{data["finished"].asInt(), data["aim"].asInt(), data["reward"].asInt64()};
    m_data.insert("view_cashTask");
    initTaskList();
}

/// The answer may reach a popup opened after the request, before its list is drawn: the next stage is kept and the
/// balance told, and there is no row to move on or coin to fly.
void CashExchangePopu::onGetCashTaskFriendReward(const WebAnswer& answer) {
    // Cleared before the outcome is looked at, so a failed request can be tried again.
    m_rewardAsked = false;
    if (!answer.ok())
        return;
    const base::Json& schedule = answer.data()["schedule"];
    const CashTask next{schedule["finished"].asInt(), schedule["aim"].asInt(), schedule["reward"].asInt64()};
    MyUserData().setCashPoint(answer.data()["diamond"].asInt64());
    m_task = next;
    // Kept at once instead of waiting for dtor, so a popup opened in the meantime starts from the
    // new stage.
    MyUserData().setCashTaskList(next);
    core::DrawingBase* row = nullptr;
    for (auto* each : find<ui::ScrollViewEx>("sv_cashTask").getChildren()) {
        if (each->getName() == "inviteFriendTask")
            row = each;
    }
    if (!row) {
        // initFriendProgress sets this flag when there is a row; without one it has to be set
        // here.
        MyUserData().setHasFriendReward(next.isDone());
        return;
    }
    initFriendProgress(*row, next.finished, next.aim);
    row->find<ui::Text>("text_reward").setText(std::to_string(next.reward));
    row->find<ui::Text>("text_title").setText(STR_SUCCES_INVITE_FRIEND_NUM(next.aim));
    auto& background = find("img_bg");
    // The row has been updated in place, not rebuilt, so its coin picture is still there for the
    // flight to start from.
    flyReward(*this, core::atlas("pintu/cash")["cash.icon_dallor.png"], row->find("img_dollar"), background, {100, 50},
              {});
}

// Both buttons are set up alike and differ in caption and callback; an empty callback just closes
// the popup.
void CashBuyConfirmPopu::initView(const CashBuyConfirmArgs& args) {
    find<ui::Text>("text_title").setText(args.title);
    find<ui::TextView>("text_content").setText(args.content);
    for (const auto& [name, caption, then] : {std::tuple{"btn_confirm", args.confirm, args.confirmFunc},
                                              std::tuple{"btn_cancel", args.cancel, args.cancelFunc}}) {
        auto& button = find<ui::Button>(name);
        button.find<ui::Text>("text_title").setText(caption);
        button.setOnClick({*this, [this, &button, then] {
                               // Switched off at the first tap, so a second one cannot run the
                               // callback again.
                               button.setEnable(false);
                               // Copied out before dismiss, so the call does not depend on the
                               // handler and its captures outliving the popup's closing.
                               const core::Callback<void()> run = then;
                               // The callback runs after the popup has agreed to close, and is
                               // skipped when dismiss returns false.
                               if (dismiss() && run)
                                   run();
                           }});
    }
    closeOnClick("btn_close");
}

} // namespace screens
