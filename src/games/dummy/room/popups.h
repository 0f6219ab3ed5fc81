#pragma once

#include "hall/shell/game_window.h"

namespace dummy {

/// The Dummy room's popup tags. Other games use the same names with numbers of their own, so the room registers its
/// rows for as long as it lives.
namespace WindowTag {
inline constexpr hall::Tag<> GameRulePopu{1004};
}

/// Registers the room's popups for the life of `room`.
void dummyPopuInit(core::Object& room);

/// The rules of Dummy as one picture that scrolls.
class GameRulePopu : public hall::Popup<> {
public:
    using Popup::Popup;

private:
    void initView() override;
};

} // namespace dummy
