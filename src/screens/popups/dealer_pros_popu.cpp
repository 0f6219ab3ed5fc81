/*
 * Wires the seven buttons of the ring to prop numbers and throws the tapped prop at the dealer,
 * where the result of throwProp decides whether the popup closes.
 */
#include "screens/popups/dealer_pros_popu.h"

#include "effects/alarm_tip.h"
#include "screens/kit/prop_throw.h"
#include "strings/player_card.h"
#include "ui/button.h"

#include <fmt/format.h>

#include <array>

namespace screens {

namespace {

// The buttons from left to right round the ring, by prop number.
constexpr std::array kPropOfButton{1, 6, 9, 2, 5, 4, 3};
constexpr int kFirstPropId = 2000;

} // namespace

void DealerProsPopu::initView(const hall::DealerProsArgs& args) {
    m_args = args;
    if (args.top) {
        auto& ring = find("dealer_bg");
        // Only the height changes; it comes in surface coordinates and is converted to those of
        // view_bg.
        ring.setPos(ring.getPos().x, find("view_bg").convertSurfacePointToView({0, *args.top}).y);
    }
    for (std::size_t i = 0; i < kPropOfButton.size(); ++i) {
        // Each handler keeps its own copy of the number: the third button holds 9 and throws prop
        // 2009.
        const int number = kPropOfButton[i];
        onClick(fmt::format("dealer_pros_btn{}", i + 1), [this, number] { onProp(number); });
    }
}

void DealerProsPopu::onProp(int number) {
    switch (throwProp(kDealerId, kFirstPropId + number, m_args.getMySeatId())) {
    case PropThrow::NotSeated:
        // A player without a seat throws nothing, and the popup stays open.
        return;
    case PropThrow::Sent:
        dismiss({.direct = true});
        return;
    case PropThrow::NoStock:
        effects::AlarmTip::play(STR_SORRY_FOR_NO_PROP);
        offerProps();
        return;
    }
}

} // namespace screens
