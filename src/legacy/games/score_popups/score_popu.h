#pragma once

#include "hall/shell/game_window.h"

namespace legacy {

/// The older score popup of the Dummy and Slave packages, which shows its layout unchanged. Dummy's has no tag.
class ScorePopu : public hall::Popup<> {
public:
    using Popup::Popup;

private:
    void initView() override {}
};

/// The Slave room's tag of its score popup, which no code opens.
inline constexpr hall::Tag<> kSlaveScorePopu{1003};

/// Registers tag 1003 with the Slave layout "scoreLayout" for the life of `room`: it closes on a touch of its shade
/// and on the back key.
void linkSlaveScorePopu(core::Object& room);

} // namespace legacy
