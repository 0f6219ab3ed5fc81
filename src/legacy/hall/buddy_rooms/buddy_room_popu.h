#pragma once

#include "base/json.h"
#include "core/object.h"
#include "hall/shell/game_window.h"

#include <memory>
#include <vector>

namespace hall {
class HeadData;
struct WebAnswer;
} // namespace hall

namespace legacy {

/// One friend's room of the list, as the web API reports it.
struct BuddyTable {
    static constexpr int kWaiting = 0;
    static constexpr int kPlaying = 1;

    int gameStatus = kPlaying;
    int tableId = 0;
    int gameId = 0;
    int userCount = 0; ///< only for the order: a row shows how many heads it has
    std::vector<std::shared_ptr<hall::HeadData>> playerList;
};

/// The rooms of a good answer whose games are installed: waiting rooms first, fuller rooms first within a state.
std::vector<BuddyTable> readBuddyTables(const base::Json& data);

/// The friends' rooms, with a button into each, and one to open a room in each game that has them. The list is asked
/// for once the popup has opened, on the refresh button and every 30 seconds.
class BuddyRoomPopu : public hall::Popup<> {
public:
    static constexpr core::Millis kRefreshPeriod{30'000};

    using Popup::Popup;

    const std::vector<BuddyTable>& buddyTableList() const { return m_tables; }

private:
    void initView() override;
    void onShowEnd() override;
    void initPlayer();
    void initLevel();
    void initDownload();
    void initCreateRoomList();
    void initBuddyTableList();
    void initPlayerList(core::DrawingBase& item, const BuddyTable& table);
    void requestList(bool fromPlayer);
    void onGetBuddyRoomList(const hall::WebAnswer& answer);
    void enterRoom(int gameId, int tableId);
    void createRoom(int gameId);

    std::vector<BuddyTable> m_tables;
    core::Timer m_refresh;
};

inline constexpr hall::Tag<> kBuddyRoomPopu{912};

/// Gives the popup its tag for as long as the window manager lives.
void linkBuddyRoom();

} // namespace legacy
