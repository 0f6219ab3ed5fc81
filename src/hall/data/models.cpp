/*
 * Registers the app-wide models as services. Accessors such as MyRoomConfig() and MyPayMode()
 * fetch them through core::service(), so addModels() has to run before the first of these is used.
 */
#include "hall/data/models.h"

#include "hall/data/base_info.h"
#include "hall/data/game_config.h"
#include "hall/data/game_setting.h"
#include "hall/data/hall_config.h"
#include "hall/data/room_config.h"
#include "hall/data/room_state.h"
#include "hall/data/shop.h"
#include "hall/data/user_data.h"

namespace hall {

void addModels(core::ServiceList& services) {
    services.add<GameConfig>();
    services.add<UserData>();
    services.add<NoticeData>();
    services.add<ShopData>();
    services.add<PayModes>();
    services.add<SignAwardData>();
    services.add<BaseInfoData>();
    services.add<HallConfig>();
    services.add<RoomState>();
    services.add<GameSetting>();
    services.add<RoomConfig>();
    services.add<AllSwitch>();
}

} // namespace hall
