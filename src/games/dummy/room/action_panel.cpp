#include "games/dummy/room/action_panel.h"

#include "common/constants.h"
#include "effects/alarm_tip.h"
#include "games/dummy/protocol/requests.h"
#include "games/dummy/room/table_anims.h"
#include "games/dummy/room/table_melds.h"
#include "games/dummy/rules/knock.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/shell/base_controller.h"
#include "strings/dummy/room.h"
#include "table/table.h"
#include "ui/button.h"
#include "ui/image.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dummy {

using namespace hall;
using namespace strings::dummy;
using namespace CardTools;

namespace {

constexpr int kToastSlot = 1;

/// The button panel in its order; the last four are never shown.
constexpr std::array<std::string_view, 12> kActionButtons{
    "btn_tips",    "btn_make_up",    "btn_first",   "btn_deposit",  "btn_dis",       "btn_knock",
    "btn_get_new", "btn_once_knock", "btn_p_first", "btn_p_makeup", "btn_p_deposit", "btn_p_dis"};
constexpr float kButtonSlotWidth = 200;

/// The button that each light names; the other values light none.
constexpr std::array<std::pair<Light, std::string_view>, 6> kLitButtons{{{Light::LIGHT_IN_NEW, "btn_get_new"},
                                                                         {Light::LIGHT_IN_DIS, "btn_first"},
                                                                         {Light::LIGHT_DEPOSIT, "btn_deposit"},
                                                                         {Light::LIGHT_MAKE_UP, "btn_make_up"},
                                                                         {Light::LIGHT_DIS, "btn_dis"},
                                                                         {Light::LIGHT_ONCE_KNOCK, "btn_once_knock"}}};

} // namespace

ActionPanel::ActionPanel(Table& table, CardRow& hand, CardRow& pile, const TableMelds& melds)
    : m_table(table), m_hand(hand), m_pile(pile), m_melds(melds) {
    auto& screen = m_table.screen;
    m_hand.onSelectionChanged = [this] { onSelectionChanged(); };
    m_hand.onLaidOut = [this] { onHandLaidOut(); };
    m_pile.onSelectionChanged = [this] { onSelectionChanged(); };
    // A row that loses lifted cards, to a move or a new hand, takes them out of the selection too.
    m_pile.onLaidOut = [this] { setOnInCardFromDis(); };
    // A tap on the bare cloth puts down whatever cards are lifted.
    screen.find("view_touch").setEventTouch({*this, [this](const core::TouchEvent& touch) {
                                                 if (touch.action == core::kFingerUp)
                                                     putDown();
                                             }});
    m_panelShown = screen.find("view_buttons").getVisible();
    m_panelLeft = screen.find("view_buttons").getPos().x;
    screen.onClick("btn_get_new", [] { table::send(DrawReq{}); });
    // The pile's own way to draw lies outside the cover, and is the server's too while it plays for the user.
    screen.onClick("btn_remain_cards", [this] {
        if (!m_covered)
            table::send(DrawReq{});
    });
    screen.onClick("btn_first", [this] { getCardFromDis(); });
    screen.onClick("btn_p_first", [this] { getCardFromDis(); });
    screen.onClick("btn_make_up", [this] { meld(); });
    screen.onClick("btn_deposit", [this] { layOff(); });
    screen.onClick("btn_dis", [this] { discard(); });
    screen.onClick("btn_knock", [] { table::send(KnockReq{}); });
    screen.onClick("btn_once_knock", [this] { knockOnce(); });
    screen.onClick("btn_tips", [this] { showHints(); });
    screen.onClick("btn_sort", [this] { sortHand(); });
    // The phase, the buttons it shows and the light are the table's to set; the panel follows each write.
    OnlineData& state = m_table.onlineData;
    UIEx::bind(*this, state.mySection, [this](Section now, Section) { onSectionSet(now); });
    UIEx::bind(*this, state.buttonsState, [this](Section now, Section) { showButtons(now); });
    UIEx::bind(*this, state.buttonLight, [this](Light now, Light) { showLight(now); });
    // Every turn shows a new set of them; the first should not wait for their pictures.
    for (const std::string_view button : kActionButtons) {
        auto& node = screen.find<ui::Button>(button);
        node.decodeAhead();
        node.find<ui::Image>("img_light").decodeAhead();
    }
}

// Putting every card down lays the hand out again, lifted cards or not, and that puts out a hint's light.
void ActionPanel::putDown() {
    m_dangerShown = false;
    m_hand.clearSelection();
    m_pile.clearSelection();
    m_hand.setDangerMarks({});
    hideLights();
    setOnInCardFromDis();
    show();
}

void ActionPanel::onSelectionChanged() {
    setOnInCardFromDis();
    show();
}

void ActionPanel::setOnInCardFromDis() {
    CardList cards = m_hand.selected();
    const CardList fromPile = m_pile.selected();
    cards.insert(cards.end(), fromPile.begin(), fromPile.end());
    m_curSelectCards = std::move(cards);
}

CardList ActionPanel::selectedInHand() const {
    return m_curSelectCards ? commonCards(*m_curSelectCards, m_hand.cards()) : CardList{};
}

// The buttons only check that something is lifted: whether the cards make a meld, or the pile cards may be taken, is
// the server's to say, and a refusal leaves the table as it was.
void ActionPanel::getCardFromDis() {
    if (!m_curSelectCards || m_curSelectCards->empty())
        return;
    const CardList fromHand = selectedInHand();
    table::send(PickUpReq{fromHand, removeCards(*m_curSelectCards, fromHand)});
}

void ActionPanel::meld() {
    // Only the hand's lifted cards are sent, so those are the ones that must be there.
    const CardList cards = selectedInHand();
    if (cards.empty())
        return;
    table::send(MeldReq{cards});
}

void ActionPanel::layOff() {
    const CardList cards = selectedInHand();
    if (cards.size() != 1)
        return;
    table::send(LayOffReq{cards.front()});
}

void ActionPanel::discard() {
    const CardList cards = selectedInHand();
    if (cards.empty()) {
        effects::AlarmTip::play(SELECT_A_CARD_FIRST);
        return;
    }
    table::send(DiscardReq{cards.front()});
}

void ActionPanel::knockOnce() {
    table::send(OneShotKnockReq{getKnockOnceTable(m_hand.cards(), m_melds.getAllPanelGroups())});
}

// Each press switches from the order last asked for to the other one, across hands too: a new hand comes sorted by
// rank, whichever order was asked for last. A row that is still moving ignores the press.
void ActionPanel::sortHand() {
    m_hand.sortBy(m_hand.sortType() == CardRow::Sort::ByValue ? CardRow::Sort::BySuit : CardRow::Sort::ByValue);
}

void ActionPanel::showHints() {
    // The answer is what refreshes the count, so the request goes out before the count is looked at.
    hall::httpModule().execute(WebCommand::DUMMY_GET_TIPS_COUNT, {{"pnid", common::KIDDummyTips}});
    if (MyUserData().getDummyTipsCount() <= 0) {
        playTipsToastAnim();
        return;
    }
    const Section phase = section();
    if (phase == Section::SECTION_IN_CARD) {
        const MeldList tips = getInCardTipsCards(m_hand.cards(), m_pile.cards());
        if (!tips.empty()) {
            const CardList& tip = nextTip(tips);
            m_hand.select(commonCards(tip, m_hand.cards()));
            m_pile.select(commonCards(tip, m_pile.cards()));
        }
        setOnInCardFromDis();
        show();
        m_table.onlineData.setButtonLight(tips.empty() ? Light::LIGHT_IN_NEW : Light::LIGHT_IN_DIS);
    } else if (phase == Section::SECTION_MAKE_DIS) {
        // Before the first pick-up nothing may be melded, and a meld never takes the last card.
        MeldList melds;
        MeldList layOffs;
        if (m_table.onlineData.getHasMaked()) {
            melds = getAllMakeUpCards(m_hand.cards());
            if (melds.size() == 1 && melds.front().size() == m_hand.cards().size())
                melds.clear();
            if (melds.empty())
                layOffs = getAllDepositCards2(m_hand.cards(), m_melds.getAllPanelGroups());
        }
        if (!melds.empty() || !layOffs.empty()) {
            m_hand.select(nextTip(!melds.empty() ? melds : layOffs));
            setOnInCardFromDis();
        }
        // Advised to discard, the player is shown which cards would feed somebody.
        m_dangerShown = melds.empty() && layOffs.empty();
        changed();
        m_table.onlineData.setButtonLight(!melds.empty()     ? Light::LIGHT_MAKE_UP
                                          : !layOffs.empty() ? Light::LIGHT_DEPOSIT
                                                             : Light::LIGHT_DIS);
    } else if (phase == Section::SECTION_ONCE_KNOCK) {
        m_table.onlineData.setButtonLight(Light::LIGHT_ONCE_KNOCK);
    }
}

const CardList& ActionPanel::nextTip(const MeldList& tips) {
    if (m_tipsTurnNum > tips.size())
        m_tipsTurnNum = 1;
    return tips[m_tipsTurnNum++ - 1];
}

void ActionPanel::playTipsToastAnim() {
    auto& button = m_table.screen.find("btn_tips");
    if (!m_tipsToast) {
        m_tipsToast = &button.add<ui::Image>("dummy/room/tips_toast.png");
        m_tipsToast->setName("img_tips_toast");
        m_tipsToast->setPos(0, -65);
    }
    m_tipsToast->show();
    m_tipsToast->addPropScale(kToastSlot, {.duration = 300ms, .from = 0, .to = 1, .pivot = core::kCenterDrawing});
    m_tipsToastClock = after(2300ms, [this] { m_tipsToast->hide(); });
}

void ActionPanel::showLight(Light light) {
    hideLights();
    const auto lit = std::ranges::find(kLitButtons, light, &std::pair<Light, std::string_view>::first);
    if (lit == kLitButtons.end())
        return;
    auto& button = m_table.screen.find(lit->second);
    button.find("img_light").show();
    if (!m_buttonLight)
        m_buttonLight = &m_table.screen.find("view_buttons").add<BtnLightAnim>();
    m_buttonLight->addTo(button);
    m_buttonLight->align(core::kAlignCenter);
    m_buttonLight->setName("anim_button_light");
    m_buttonLight->play();
}

// With one card left or none, all that remains of the turn is the knock.
void ActionPanel::onHandLaidOut() {
    setOnInCardFromDis();
    if (section() == Section::SECTION_MAKE_DIS && m_hand.cards().size() <= 1)
        enter(Section::SECTION_KNOCK);
    hideLights();
}

void ActionPanel::hideLights() {
    for (const std::string_view button : kActionButtons)
        m_table.screen.find(button).find("img_light").hide();
}

void ActionPanel::hideButtons() {
    m_table.onlineData.setButtonsState(Section::SECTION_OTHER);
}

void ActionPanel::enter(Section section) {
    m_table.onlineData.setMySection(section);
}

// The end of a hand takes the panel away and leaves the phase as it was: the next turn's phase brings it back.
void ActionPanel::putAway() {
    setPanelShown(false);
}

void ActionPanel::setCovered(bool covered) {
    m_covered = covered;
    setPanelShown(m_panelShown);
}

void ActionPanel::setPanelShown(bool shown) {
    m_panelShown = shown;
    m_table.screen.find("view_buttons").setVisible(shown && !m_covered);
}

// Each phase starts from the cards put down: the lifted ones of the rows it clears go down, and whatever a button
// sends afterwards is what is lifted then. Pile cards are lifted only to pick them up, before anything else. The
// hand takes touches again in the phases that move its cards, under the auto-play cover too.
void ActionPanel::onSectionSet(Section phase) {
    m_tipsTurnNum = 1;
    m_dangerShown = false;
    const auto lowerAll = [](CardRow& row) {
        if (!row.selected().empty())
            row.clearSelection();
    };
    bool handLaidOut = false;
    const auto lowerHand = [&] {
        lowerAll(m_hand);
        handLaidOut = true;
    };
    switch (phase) {
    case Section::SECTION_IN_CARD:
        m_hand.setPickable(true);
        lowerAll(m_pile);
        m_pile.setPickable(true);
        break;
    case Section::SECTION_MAKE_DIS:
        m_hand.setPickable(true);
        lowerHand();
        lowerAll(m_pile);
        m_pile.setPickable(false);
        break;
    case Section::SECTION_KNOCK:
        break;
    case Section::SECTION_ONCE_KNOCK:
        lowerHand();
        break;
    default:
        lowerHand();
        lowerAll(m_pile);
        m_pile.setPickable(false);
        break;
    }
    // A step above that set the phase anew has shown that phase's buttons already. What a button sends is what is
    // lifted now.
    if (section() != phase)
        return;
    setOnInCardFromDis();
    setPanelShown(phase != Section::SECTION_OTHER);
    m_table.onlineData.setButtonsState(phase);
    // The phases that put the hand down lay it out again, even with nothing lifted: the lights go out, and a hand of
    // one card or none moves on to the knock. That comes last, once this phase's own steps are all done.
    if (handLaidOut)
        onHandLaidOut();
}

void ActionPanel::show() {
    showButtons(m_table.onlineData.getButtonsState());
}

// The panel shows what the phase allows, whether or not the cards would do: the server judges the move. A button
// given a slot moves there, the slots 200 apart from the left of the panel, and the panel moves along its line so that
// the row of buttons it shows stands in the middle of its place.
void ActionPanel::showButtons(Section phase) {
    struct Shown {
        std::string_view name;
        int slot = 0; ///< 0: where the layout puts it
    };
    const auto shownIn = [](Section phase) -> std::vector<Shown> {
        switch (phase) {
        case Section::SECTION_IN_CARD:
            return {{"btn_tips"}, {"btn_first"}, {"btn_get_new", 3}};
        case Section::SECTION_MAKE_DIS:
            return {{"btn_tips"}, {"btn_make_up"}, {"btn_deposit"}, {"btn_dis", 4}};
        case Section::SECTION_KNOCK:
            return {{"btn_tips"}, {"btn_knock", 2}};
        case Section::SECTION_ONCE_KNOCK:
            return {{"btn_tips"}, {"btn_once_knock", 2}, {"btn_dis", 3}};
        default:
            return {};
        }
    };
    for (const std::string_view button : kActionButtons)
        m_table.screen.find(button).hide();
    float span = 0;
    for (const Shown& button : shownIn(phase)) {
        auto& node = m_table.screen.find(button.name);
        node.show();
        if (button.slot > 0)
            node.setPos(static_cast<float>(button.slot - 1) * kButtonSlotWidth, 0);
        span = std::max(span, node.getPos().x + node.getSize().width);
    }
    auto& panel = m_table.screen.find("view_buttons");
    if (span > 0)
        panel.setPos(m_panelLeft + (panel.getSize().width - span) / 2, panel.getPos().y);
}

} // namespace dummy
