/*
 * Keeps the details of the last login in a store on the device, and picks the feedback app id by
 * platform. load() and save() have to agree on the name and type of each key.
 */
#include "hall/data/game_config.h"

#include "core/dict.h"
#include "core/runtime.h"
#include "engine/engine.h"

namespace hall {

namespace {

constexpr const char* kStore = "gameConfig";

} // namespace

// The id isn't stored, so it is chosen again whenever the object is made.
GameConfig::GameConfig() {
    const bool isIos = core::runtime().engine().platform() == engine::Platform::Ios;
    setFeedbackAppId(std::string(isIos ? common::kFeedbackAppIdIOS : common::kFeedbackAppIdOther));
}

void GameConfig::load() {
    core::Dict store(kStore);
    store.load();
    setLastType(store.getInt("lastType"));
    setLastSuffix(store.getString("lastSuffix"));
    // Without a stored user type, the player counts as a visitor.
    setLastUserType(common::UserType(store.getInt("lastUserType", int(common::UserType::Visitor))));
}

void GameConfig::save() const {
    core::Dict store(kStore);
    store.setInt("lastType", getLastType());
    store.setString("lastSuffix", getLastSuffix());
    store.setInt("lastUserType", int(getLastUserType()));
    store.save();
}

} // namespace hall
