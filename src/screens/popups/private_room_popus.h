#pragma once

#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"

#include <functional>
#include <vector>

namespace ui {
class ScrollView;
}

// The three popups of a private room at the table: the bill on leaving, the notice of a new room and the renewal.
namespace screens {

/// How a bill lists its rows: each player's nick, cut to fit, and the gain or loss at the right, "+" before a gain.
struct BillStyle {
    float nickX = 20;
    float nickWidth = 200;
    float costInset = 20;
    std::function<core::Color(int uid)> colourOf;
};

/// Empties the list and fills it with the rows, highest gain first; row N is named "bill_" and the player's id.
void showBill(ui::ScrollView& list, std::vector<wire::BillRow> rows, const BillStyle& style);

/// Everybody's gain or loss in the room, the player's own result and, for one who left a hand unfinished, a warning.
/// Both ways out lead to the lobby: the room has been left on the server already.
class PrivateRoomBillPopu : public hall::Popup<hall::PrivateRoomBillArgs> {
public:
    using Popup::Popup;

private:
    void initView(const hall::PrivateRoomBillArgs& args) override;
    void updateView(const hall::PrivateRoomBillArgs& args) override;

    void fill(const hall::PrivateRoomBillArgs& args);
    void addEscapeWarning();
    void closeUp(std::size_t rows, bool warning);

    core::Callback<void()> m_callback;
    float m_topHeight = 0; ///< with the escape warning, as laid out
};

/// The code and the time of a room that has just been opened, with a button to invite friends.
class PrivateRoomCreateSucPopu : public hall::Popup<hall::PrivateRoomCreateSucArgs> {
public:
    using Popup::Popup;

private:
    void initView(const hall::PrivateRoomCreateSucArgs& args) override;

    core::Callback<void()> m_confirmFunc;
};

/// Whether to spend a room card on more time, with the cards the player owns. At the end of the room's time it
/// closes by itself after five seconds.
class PrivateRoomRenewalPopu : public hall::Popup<hall::PrivateRoomRenewalArgs> {
public:
    using Popup::Popup;

private:
    void initView(const hall::PrivateRoomRenewalArgs& args) override;
    void answer(core::Callback<void()>& chosen);

    core::Callback<void()> m_confirmFunc;
    core::Callback<void()> m_cancelFunc;
    core::Timer m_disappear;
};

} // namespace screens
