#pragma once

#include "hall/data/friends.h"
#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"

#include <string>

namespace screens {

/// The card of somebody at a table: drawn at once from what the room knows, then again from the full profile. From it
/// the player applies for friendship, opens the gift store, buys chips (on the own card), gives chips and throws props.
class RoomPlayerInfoPopu : public hall::Popup<hall::RoomPlayerInfoArgs> {
public:
    using Popup::Popup;

    /// Between two attempts to give chips, in any room.
    static constexpr std::int64_t kChipPause = 60;
    static constexpr int kFirstProp = 2001;
    static constexpr int kPropCount = 12;

private:
    void initView(const hall::RoomPlayerInfoArgs& args) override;

    void fillFromRoom();
    void bindCard();
    void wireChips();
    void wireProps();
    void onProfile(const base::Json& data);
    void onApplied(const hall::WebAnswer& answer);
    void sendChips(base::Chips amount);
    void throwProp(int prop);
    void showWinRate();
    void placeLevel();
    void closeUpOver(const core::DrawingBase& band);

    bool isSelf() const;

    hall::RoomPlayerInfoArgs m_args;
    core::Weak<hall::PlayerInfoData> m_card;
};

/// "100%" before the first game, else the share of wins, two characters wide: " 5%", "33%".
std::string cardWinRate(int wins, int losses);

} // namespace screens
