#pragma once

#include "base/chips.h"
#include "base/clock.h"
#include "base/json.h"
#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"

#include <optional>
#include <string>
#include <vector>

namespace screens {

/// The private-room centre: create a room for a game with a room card, join one by its six-digit code, go back into
/// the rooms the player belongs to and read the bills of the hands played in them.
class PrivateRoomPopu : public hall::Popup<hall::PrivateRoomArgs> {
public:
    static constexpr std::size_t kCodeLength = 6;
    /// Beside the price of a room, drawn as the popup opens.
    static constexpr std::string_view kRoomCardIcon = "privateRoom/icon_roomCard.png";

    struct Room {
        int gameId = 0;
        int code = 0;
        std::string friends;
    };
    struct BillLine {
        int uid = 0;
        std::string name;
        base::Chips cost = 0;
    };
    struct Bill {
        int gameId = 0;
        base::UnixTime time = 0;
        std::vector<BillLine> lines;
    };

    using Popup::Popup;

    /// A code names its game: 18xxxx is Dummy's, 16xxxx Mixed Ten's.
    static int gameOfCode(int code) { return code / 10000 + 990; }

    /// The rooms and the bills of an answer, the bills newest first and their lines best first.
    static std::vector<Room> readRooms(const base::Json& data);
    static std::vector<Bill> readBills(const base::Json& data);

    /// The banner of a game, or none for a game that has none: the id comes from the server.
    static std::string gameNameImage(int gameId);

    /// A panel of its own (the keypad, the game chooser, the bills) goes before the popup does.
    bool onKeyBack() override;

private:
    void initView(const hall::PrivateRoomArgs& args) override;

    void initMainBtn();
    void initHeadView();
    void initEnterCodeFrame();
    void initChooseGameFrame();
    void initBillFrame();
    void showCardLine();
    void showCode();
    void typeDigit(char digit);
    void hideEnterCodeFrame();
    /// Clears the code and closes the keypad, as a touch beside it does.
    void putKeypadAway();
    /// The keypad and the game chooser open by growing out of nothing and close by shrinking away.
    void popIn(core::DrawingBase& frame, std::string_view panelName);
    void popOut(core::DrawingBase& frame, std::string_view panelName);
    void chooseGame(int gameId);
    bool enterPrivateRoom(int gameId, bool isCreate, int code = 0);
    void hideBills();
    void initBillAndRoom();
    void showBillDetail(const Bill& bill);

    std::string m_code;
    std::vector<float> m_boxSlots; ///< where the layout put the six boxes, from the left
    std::optional<int> m_createGameId;
    core::DrawingBase* m_popped = nullptr; ///< the keypad or the chooser while it is open and not on its way out
    bool m_billsShown = false;
    std::vector<Room> m_rooms;
    std::vector<Bill> m_bills;
};

} // namespace screens
