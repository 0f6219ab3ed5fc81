#pragma once

#include "base/chips.h"
#include "core/events.h"
#include "hall/shell/game_window.h"
#include "screens/kit/game_stats.h"
#include "screens/kit/tab_strip.h"
#include "screens/popups/user_bag.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace screens {

/// The player's own profile: portrait, nick and sex (which a guest may change), chips, level, the gift worn, and
/// the record of each installed game.
class UserPopu : public hall::Popup<> {
public:
    using Popup::Popup;

    /// One game's record, shown when its row is opened.
    struct GameInfo {
        int gameId = 0;
        int wintimes = 0;
        int losetimes = 0;
        base::Chips maxmoney = 0;
        base::Chips maxwmoney = 0;
    };

private:
    void initView() override;

    void setUserHead(const std::string& file);
    void setSex(int sex);
    void setUserLevel(int level);
    void onNickEntered(const std::string& text);
    void addGameRows();
    void toggleRow(core::DrawingBase& row, int gameId);
    void refreshGameInfo(core::DrawingBase& row, const GameInfo& info);
    void onGetGameInfo(const base::Json& data);
    void onNativeCallBack(const core::Event::Call& call);

    std::vector<GameInfo> m_gameInfo;
    std::map<int, core::DrawingBase*> m_gameInfoItems;
    std::set<int> m_asked;
    int m_sex = 0;
    TabStrip m_tabs;
    std::optional<UserBag> m_bag;
};

} // namespace screens
