#include "games/hilo/room/board.h"

#include "common/image_number.h"
#include "common/sound_names.h"
#include "common/sound_players.h"
#include "common/toolkit.h"
#include "core/image_source.h"
#include "core/runtime.h"
#include "effects/alarm_tip.h"
#include "engine/engine.h"
#include "engine/images.h"
#include "games/hilo/protocol/requests.h"
#include "games/hilo/room/chip_flights.h"
#include "games/hilo/room/told_sum.h"
#include "games/hilo/rules/chips.h"
#include "hall/data/user_data.h"
#include "strings/bets.h"
#include "strings/hilo/room.h"
#include "table/widgets/digits.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/node.h"
#include "ui/text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace hilo {

namespace {

constexpr int kGlowSlot = 1;
constexpr int kFadeSlot = 1;
constexpr double kSentAgainAlpha = .5;
constexpr int kStampSlot = 1;
constexpr int kStampFadeSlot = 2;
constexpr base::Millis kStamp = 200ms;
constexpr base::Millis kStampShows = 150ms;
constexpr double kStampFrom = 3;
constexpr int kSettleSlot = 1;
constexpr base::Millis kSettle = 100ms;

// The figures of an area lie over the chips, in a layer of their own, under the area's name after "fig_".
std::string figuresOf(const Area& area) {
    return "fig_" + std::string(area.button.substr(std::string_view("btn_").size()));
}

// The user's stake is drawn in gold digits, the table's in small silver ones.
common::CharacterMap betDigits(std::string_view small) {
    return table::digitsIn("hilo/room/bet/" + std::string(small), "0123456789kmb.");
}

// A stake's pill keeps a margin about its figure: for a longer figure it widens about its own middle, as far as the
// area allows and clear of the spot where the chips rest and of the area's other figures beside it, and it never
// narrows below the size that the layout gives it. The area's gold rim and its round corners are left bare.
struct PillRoom {
    base::Rect home;
    float left = 0;
    float right = 0;
};

PillRoom pillRoom(const core::DrawingBase& pill, const core::DrawingBase& figures, const core::DrawingBase& chips) {
    constexpr float kEdge = 8;
    constexpr float kGap = 2;
    const base::Rect home{pill.getUnalignPos(), pill.getSize()};
    PillRoom room{home, kEdge, figures.getSize().width - kEdge};
    const auto keepClearOf = [&room, &home](const base::Rect& other) {
        if (other.y >= home.bottom() || home.y >= other.bottom())
            return;
        if (other.x >= home.right())
            room.right = std::min(room.right, other.x - kGap);
        else if (other.right() <= home.x)
            room.left = std::max(room.left, other.right() + kGap);
    };
    keepClearOf({chips.getUnalignPos(), chips.getSize()});
    for (const core::DrawingBase* other : figures.getChildren()) {
        if (other != &pill)
            keepClearOf({other->getUnalignPos(), other->getSize()});
    }
    room.left = std::min(room.left, home.x);
    room.right = std::max(room.right, home.right());
    return room;
}

// The figure stands in the middle of its pill, and a figure longer than the widest pill shrinks to it.
void fitPill(core::DrawingBase& pill, common::ImageNumber& figure, const PillRoom& room) {
    constexpr float kMargin = 8;
    constexpr int kFitSlot = 1;
    const core::Size drawn = figure.getSize();
    const float width = std::clamp(std::ceil(drawn.width) + 2 * kMargin, room.home.width, room.right - room.left);
    const float left = std::clamp(std::round(room.home.center().x - width / 2), room.left, room.right - width);
    pill.setPos(left, room.home.y);
    pill.setSize(width, room.home.height);
    figure.align(core::kAlignCenter, 0, 0);
    figure.removeProp(kFitSlot);
    if (drawn.width <= 0 || drawn.height <= 0)
        return;
    const float scale = std::min({1.F, (width - kMargin) / drawn.width, room.home.height / drawn.height});
    if (scale < 1)
        figure.addPropScaleSolid(kFitSlot, scale, core::kCenterDrawing);
}

// A multiple's picture stands in the middle of the place that the layout gives it, as large as that place holds.
void fitTimes(ui::Image& times, const base::Rect& home) {
    const core::Size natural = times.getResSize();
    const float scale = natural.width > 0 && natural.height > 0
                            ? std::min({1.F, home.width / natural.width, home.height / natural.height})
                            : 1.F;
    const core::Size size{natural.width * scale, natural.height * scale};
    times.setSize(size);
    times.setPos(home.x + (home.width - size.width) / 2, home.y + (home.height - size.height) / 2);
}

// The user's own chips over the middle of the area's spot, as the chips that make up his figure: the dearest on top
// where the table's chips gather, the others fanned out under it to its left as far as the spot allows. The chip in
// sight is then always one of his and never says more than his figure.
void layOwnChips(core::DrawingBase& fan, Chips amount) {
    constexpr float kFanStep = 4;
    fan.removeAllChildren();
    const std::vector<Chips> split = getBetTypeByMoney(amount, ChipFlights::kMostChips);
    const core::AtlasMap& chips = core::atlas("pintu/hilo_chip");
    const core::Size spot = fan.getSize();
    const auto count = static_cast<float>(split.size());
    for (std::size_t index = split.size(); index-- > 0;) {
        const Chips value = split[index];
        auto& chip = fan.add<ui::Image>(chips[std::to_string(value) + ".png"]);
        chip.setName("chip_" + std::to_string(value));
        const core::Size size = chip.getSize();
        const float room = std::max((spot.width - size.width) / 2, 0.f);
        const float step = count > 1 ? std::min(kFanStep, room / (count - 1)) : 0;
        chip.setPos((spot.width - size.width) / 2 - step * static_cast<float>(index), (spot.height - size.height) / 2);
    }
}

// However wide the bar, its four chips stand evenly spaced between the shop's button and the resend buttons.
void spreadChips(core::DrawingBase& root) {
    constexpr int kChips = 4;
    const core::DrawingBase& shop = root.find("btn_addChip");
    const float from = shop.getUnalignPos().x + shop.getSize().width;
    const float to = root.find("btn_double").getUnalignPos().x;
    std::array<core::DrawingBase*, kChips> chips{};
    float widths = 0;
    for (int index = 0; index < kChips; ++index) {
        chips[static_cast<std::size_t>(index)] = &root.find("btn_chip" + std::to_string(index + 1));
        widths += chips[static_cast<std::size_t>(index)]->getSize().width;
    }
    const float gap = (to - from - widths) / (kChips + 1);
    float x = from + gap;
    for (core::DrawingBase* chip : chips) {
        const float y = chip->getUnalignPos().y;
        chip->setAlign(core::kAlignTopLeft);
        chip->setPos(x, y);
        x += chip->getSize().width + gap;
    }
}

std::string chipPicture(Chips value, bool available) {
    return "hilo/room/chip_" + std::to_string(value) + (available ? ".png" : "_g.png");
}

} // namespace

void drawChipButton(ui::Button& button, Chips value, bool available) {
    const std::string baked = chipPicture(value, available);
    const bool hasPicture = core::runtime().engine().images().exists(baked);
    button.setFile(core::ImageSource(hasPicture  ? baked
                                     : available ? "hilo/room/chip_blank.png"
                                                 : "hilo/room/chip_blank_g.png"));
    // A value that no picture was baked for is written on a bare chip, as the baked ones write theirs.
    auto& label = button.find<ui::Text>("text_value");
    label.setText(hasPicture ? std::string() : ToolKit::formatAnte(value));
    label.setVisible(!hasPicture);
}

Board::Board(Table& table, core::DrawingBase& root, ChipFlights& chips,
             std::function<core::DrawingBase*(int seatId)> seatNode)
    : m_table(table),
      m_root(root),
      m_flights(chips),
      m_seatNode(std::move(seatNode)),
      m_money(hall::MyUserData().getMoney()) {
    for (const Area& area : kAreas) {
        BetArea& model = own<BetArea>(area);
        m_areas.push_back(&model);
        auto& button = root.find<ui::Button>(area.button);
        m_bets.push_back(&button.find("view_bet"));
        wireArea(model, button, root.find("view_figures/" + figuresOf(area)), root.find(glowOf(area)));
    }
    for (int index = 0; index < static_cast<int>(m_chips.size()); ++index)
        wireChip(index, root.find<ui::Button>("btn_chip" + std::to_string(index + 1)));
    m_chips.front()->setIsSelected(true);
    spreadChips(root);

    auto& doubling = root.find<ui::Button>("btn_double");
    doubling.find<ui::Text>("btn_title").setText(STR_DOUBLE);
    doubling.setOnClick({*this, [this] { sendAgain(m_book, m_doubled); }});
    auto& repeating = root.find<ui::Button>("btn_last");
    repeating.find<ui::Text>("btn_title").setText(STR_REPEATLAST);
    repeating.setOnClick({*this, [this] { sendAgain(m_lastBook, m_repeated); }});
}

void Board::wireArea(BetArea& model, ui::Button& button, core::DrawingBase& figures, core::DrawingBase& glow) {
    button.enableAnim(false);
    button.enableSound(false);
    button.enableShow(false);
    const AreaId id = model.area.id;
    button.setOnClick({*this, [this, id] {
                           betTapped(false);
                           table::send(BetReq{id.type, id.param, selectedAnte()});
                       }});
    // The user's stake lies on the area like a chip, on gold, written as every amount of the room is. What the whole
    // table staked there is kept beside it and never shown.
    auto& stake = figures.find<ui::Image>("img_chipbg");
    stake.setVisible(false);
    const core::DrawingBase& spot = button.find("view_bet");
    const PillRoom room = pillRoom(stake, figures, spot);
    auto& fan = figures.add<ui::Node>();
    fan.setName("view_mine_chips");
    fan.setPos(spot.getUnalignPos());
    fan.setSize(spot.getSize());
    const auto showMine = [&stake, &fan, &model, room](auto, auto) {
        const Chips shown = base::saturatedSum(model.getChip(), model.getPaid());
        const bool staked = model.getChip() > 0 && !model.getTaken();
        stake.setVisible(staked);
        fan.setVisible(staked);
        layOwnChips(fan, staked ? shown : 0);
        // The stack settles as the chips that fly in for it land.
        fan.removeProp(kSettleSlot);
        fan.addPropTransparency(kSettleSlot,
                                {.duration = kSettle, .delay = ChipFlights::kBetFlight, .from = 0, .to = 1});
        stake.removeAllChildren();
        if (model.getChip() <= 0)
            return;
        auto& figure = stake.add<common::ImageNumber>(betDigits(""));
        figure.setName("text_mine");
        figure.setNumber(ToolKit::formatMoney(shown));
        fitPill(stake, figure, room);
    };
    UIEx::bind(stake, model.chip, showMine);
    UIEx::bind(stake, model.paid, showMine);
    UIEx::bind(stake, model.taken, showMine);
    auto& total = figures.find("view_allchip");
    total.setVisible(false);
    UIEx::bind(total, model.allChip, [&total](Chips all, Chips) {
        total.removeAllChildren();
        if (all <= 0)
            return;
        auto& figure = total.add<common::ImageNumber>(betDigits("s"));
        figure.setName("num_allchip");
        figure.setNumber(ToolKit::formatMoney(all));
        figure.align(core::kAlignTop);
    });
    auto& times = figures.find<ui::Image>("img_times");
    auto& rate = figures.find<ui::Text>("text_rate");
    times.setVisible(false);
    const base::Rect timesHome{times.getUnalignPos(), times.getSize()};
    // A multiple above one is stamped on the area, in place of its printed rate: it drops from three times its size.
    UIEx::bind(times, model.wintimes, [&times, &rate, timesHome](int multiple, int) {
        times.setVisible(multiple > 1);
        rate.setVisible(multiple <= 1);
        times.removeProp(kStampSlot);
        times.removeProp(kStampFadeSlot);
        if (multiple <= 1)
            return;
        times.setFile(core::ImageSource("hilo/room/winx" + std::to_string(multiple) + ".png"));
        fitTimes(times, timesHome);
        times.addPropScale(kStampSlot,
                           {.duration = kStamp, .from = kStampFrom, .to = 1, .pivot = core::kCenterDrawing});
        times.addPropTransparency(kStampFadeSlot, {.delay = kStampShows, .from = 0, .to = 1});
    });
    glow.setVisible(false);
    UIEx::bind(glow, model.lighted, [&glow](bool lit, bool) {
        glow.setVisible(lit);
        if (lit)
            glow.addPropTransparency(kGlowSlot, {.kind = core::kAnimLoop, .duration = 500ms, .from = .5, .to = 1});
        else
            glow.removeProp(kGlowSlot);
    });
}

void Board::wireChip(int index, ui::Button& button) {
    Bet& chip = *(m_chips[static_cast<std::size_t>(index)] = &own<Bet>());
    const Chips value = m_table.room.listed.column(10 + static_cast<std::size_t>(index));
    auto& selected = button.find("img_selected");
    // Each picture follows its own chip's value, whoever holds the bank.
    UIEx::bind(button, chip.available,
               [&button, &chip](bool available, bool) { drawChipButton(button, chip.getAnte(), available); });
    UIEx::bind(button, chip.ante,
               [&button, &chip](Chips ante, Chips) { drawChipButton(button, ante, chip.getAvailable()); });
    UIEx::bind(selected, chip.isSelected,
               [this, &selected](bool on, bool) { selected.setVisible(on && !m_holdsBank); });
    button.setOnClick({*this, [this, index] { tapChip(index); }});
    chip.setAnte(value);
    chip.setAvailable(true);
    chip.setIsSelected(false);
}

void Board::tapChip(int index) {
    if (m_holdsBank || m_closed)
        return;
    if (hall::MyUserData().getMoney() < m_chips[static_cast<std::size_t>(index)]->getAnte()) {
        effects::AlarmTip::play(strings::hilo::STR_LESS_THAN_CHIP);
        return;
    }
    for (std::size_t each = 0; each < m_chips.size(); ++each)
        m_chips[each]->setIsSelected(static_cast<int>(each) == index);
}

void Board::resetChips() {
    for (std::size_t index = 0; index < m_chips.size(); ++index) {
        m_chips[index]->setAnte(m_table.room.listed.column(10 + index));
        m_chips[index]->setIsSelected(index == 0);
    }
    followMoney(hall::MyUserData().getMoney());
}

Chips Board::selectedAnte() const {
    const auto selected = std::ranges::find_if(m_chips, [](const Bet* chip) { return chip->getIsSelected(); });
    return selected == m_chips.end() ? 0 : (*selected)->getAnte();
}

void Board::followMoney(Chips money) {
    m_money = money;
    const auto selected = std::ranges::find_if(m_chips, [](const Bet* chip) { return chip->getIsSelected(); });
    int choice =
        selected == m_chips.end() ? static_cast<int>(m_chips.size()) - 1 : static_cast<int>(selected - m_chips.begin());
    int dearest = -1;
    for (int index = 0; index < static_cast<int>(m_chips.size()); ++index) {
        Bet& chip = *m_chips[static_cast<std::size_t>(index)];
        const bool affordable = chip.getAnte() <= money;
        chip.setAvailable(affordable && !m_holdsBank && !m_closed);
        if (affordable)
            dearest = index;
    }
    if (dearest < choice)
        choice = dearest;
    for (int index = 0; index < static_cast<int>(m_chips.size()); ++index)
        m_chips[static_cast<std::size_t>(index)]->setIsSelected(index == choice);
}

void Board::onBet(const BetRsp& answer) {
    if (answer.retcode != BetCode::Accepted)
        return;
    BetArea* area = areaOf(answer.bet.id());
    if (!area || answer.bet.money <= 0)
        return;
    m_book[area->area.id] = toldSum(m_book[area->area.id], answer.bet.money);
    area->setChip(toldSum(area->getChip(), answer.bet.money));
    area->setAllChip(toldSum(area->getAllChip(), answer.bet.money));
    // A user who watches may bet too: his stake is booked and shown, with no seat's chips to take it from.
    Player* me = m_table.seats.getMyPlayer();
    if (me)
        me->addChip(-answer.bet.money);
    const int seat = ownSeat != 0 ? ownSeat : m_table.seats.getMySeatId();
    // Each chip of the amount leaves from the button that wears its value.
    for (const Chips value : getBetTypeByMoney(answer.bet.money, ChipFlights::kMostChips))
        m_flights.bet(area->area.id, chipButtonOf(value), betNodeOf(area->area.id), value, seat);
    common::kEffectPlayer().play(common::Effects::AudioCall);
    showSentAgain();
}

bool Board::onOtherBet(const OtherBet& bet, bool loud) {
    BetArea* area = areaOf(bet.bet.id());
    Player* player = m_table.seats.at(bet.seatId);
    const bool unseen = unseenSeat != 0 && bet.seatId == unseenSeat;
    if (!area || !player || (player->isEmpty() && !unseen) || player->isUser() || bet.bet.money <= 0)
        return false;
    area->setAllChip(toldSum(area->getAllChip(), bet.bet.money));
    if (!player->isEmpty())
        player->addChip(-bet.bet.money);
    if (const core::DrawingBase* seat = m_seatNode(bet.seatId))
        m_flights.bet(area->area.id, *seat, betNodeOf(area->area.id), bet.bet.money, bet.seatId);
    if (loud)
        common::kEffectPlayer().play(common::Effects::AudioCall);
    return true;
}

const core::DrawingBase& Board::chipButtonOf(Chips value) const {
    for (int index = 0; index < static_cast<int>(m_chips.size()); ++index) {
        if (m_chips[static_cast<std::size_t>(index)]->getAnte() == value)
            return m_root.find("btn_chip" + std::to_string(index + 1));
    }
    return m_root.find("btn_chip" + std::to_string(m_chips.size()));
}

void Board::replay(const SeatRecord& record) {
    for (const BetRecord& bet : record.bet) {
        if (record.uid == hall::MyUserData().getId())
            onBet(BetRsp{BetCode::Accepted, bet});
        else
            onOtherBet(OtherBet{record.seatId, bet});
    }
}

void Board::light(const std::vector<AreaRecord>& areas, const std::vector<WinTimes>& times) {
    for (const AreaRecord& won : areas) {
        if (BetArea* area = areaOf(won.id()))
            area->setLighted(true);
    }
    for (const WinTimes& paid : times) {
        BetArea* area = areaOf(paid.id());
        if (area && area->getChip() > 0)
            area->setWintimes(paid.times);
    }
}

void Board::closeBook() {
    m_lastBook = m_book;
}

void Board::clearAreas() {
    for (BetArea* area : m_areas)
        area->clear();
}

void Board::takeStakes(AreaId id) {
    if (BetArea* area = areaOf(id))
        area->setTaken(true);
}

void Board::payOnto(AreaId id, Chips gain, bool mine) {
    BetArea* area = areaOf(id);
    if (!area)
        return;
    if (mine)
        area->setPaid(toldSum(area->getPaid(), gain));
    area->setAllChip(toldSum(area->getAllChip(), gain));
}

void Board::ownChipsGone(AreaId id) {
    if (const BetArea* area = areaOf(id))
        m_root.find("view_figures/" + figuresOf(area->area) + "/view_mine_chips").setVisible(false);
}

core::DrawingBase& Board::betNodeOf(AreaId id) const {
    const auto found = std::ranges::find_if(m_areas, [id](const BetArea* area) { return area->area.id == id; });
    if (found == m_areas.end())
        throw std::logic_error("no such area on the board");
    return *m_bets[static_cast<std::size_t>(found - m_areas.begin())];
}

void Board::clearRound() {
    clearAreas();
    m_book.clear();
    m_doubled = m_repeated = false;
    m_closed = false;
    for (const char* name : {"btn_double", "btn_last"}) {
        auto& button = m_root.find<ui::Button>(name);
        button.setEnable(!m_holdsBank);
        button.removeProp(kFadeSlot);
    }
    for (std::size_t index = 0; index < m_chips.size(); ++index)
        m_root.find<ui::Button>("btn_chip" + std::to_string(index + 1)).setEnable(!m_holdsBank);
    followMoney(m_money);
}

void Board::closeBetting() {
    m_closed = true;
    for (std::size_t index = 0; index < m_chips.size(); ++index)
        m_root.find<ui::Button>("btn_chip" + std::to_string(index + 1)).setEnable(false);
    followMoney(m_money);
    for (const char* name : {"btn_double", "btn_last"}) {
        auto& button = m_root.find<ui::Button>(name);
        button.setEnable(false);
        button.removeProp(kFadeSlot);
        button.addPropTransparency(kFadeSlot, {.from = kSentAgainAlpha, .to = kSentAgainAlpha});
    }
}

void Board::holdTheBank(bool holds) {
    m_holdsBank = holds;
    for (std::size_t index = 0; index < m_chips.size(); ++index) {
        auto& button = m_root.find<ui::Button>("btn_chip" + std::to_string(index + 1));
        button.setEnable(!holds && !m_closed);
        // Written again, so that the picture and the selection mark follow.
        m_chips[index]->setIsSelected(m_chips[index]->getIsSelected());
    }
    followMoney(m_money);
    const std::tuple<const char*, const char*, const common::StringId&, bool> again[] = {
        {"btn_double", "hilo/room/btn_multiple_g.png", STR_DOUBLE, m_doubled},
        {"btn_last", "hilo/room/btn_last_g.png", STR_REPEATLAST, m_repeated}};
    for (const auto& [name, grey, title, sent] : again) {
        auto& button = m_root.find<ui::Button>(name);
        button.setEnable(!holds && !sent && !m_closed);
        // The banker's rest on grey and wordless: they are the players', not his.
        button.setFile(core::ImageSource(holds ? grey : "hilo/room/btn_multiple.png"));
        if (!sent && !m_closed)
            button.removeProp(kFadeSlot);
        button.find<ui::Text>("btn_title").setText(holds ? std::string() : title.text());
    }
}

const BetArea* Board::areaOf(AreaId id) const {
    const auto found = std::ranges::find_if(m_areas, [id](const BetArea* area) { return area->area.id == id; });
    return found == m_areas.end() ? nullptr : *found;
}

BetArea* Board::areaOf(AreaId id) {
    return const_cast<BetArea*>(std::as_const(*this).areaOf(id));
}

// Every area of the book gets its whole stake again; the book may be empty, and then nothing goes, and the tap counts
// for nothing.
void Board::sendAgain(const BetBook& book, bool& sent) {
    const BetBook copy = book;
    if (!copy.empty())
        betTapped(true);
    for (const auto& [area, money] : copy)
        table::send(BetReq{area.type, area.param, money});
    sent = sent || !copy.empty();
}

// Once a bet of double or repeat is taken, that button rests until the next round.
void Board::showSentAgain() {
    const std::pair<bool, const char*> buttons[] = {{m_doubled, "btn_double"}, {m_repeated, "btn_last"}};
    for (const auto& [sent, name] : buttons) {
        if (!sent)
            continue;
        auto& button = m_root.find<ui::Button>(name);
        button.setEnable(false);
        button.addPropTransparency(kFadeSlot, {.from = kSentAgainAlpha, .to = kSentAgainAlpha});
    }
}

} // namespace hilo
