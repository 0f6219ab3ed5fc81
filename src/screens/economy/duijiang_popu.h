#pragma once

#include "hall/shell/game_window.h"

#include <optional>
#include <string>

namespace screens {

/// The redeem code: a code typed here is sent as it is, and the common answer handler tells the outcome. The popup
/// stays open, so that several codes can be redeemed in a row.
class DuiJiangPopu : public hall::Popup<> {
public:
    using Popup::Popup;

    static constexpr int kMaxCodeLength = 35;

private:
    void initView() override;
    void redeem();
};

/// The fan page of the hall's edition, found by its game id; none for an edition that has no entry.
std::optional<std::string> fanPageOf(std::string_view gameId);

} // namespace screens
