#pragma once

#include "common/constants.h"
#include "core/property.h"
#include "core/service.h"

#include <optional>
#include <string>

namespace hall {

/// The form of a login by phone number.
struct PhoneLogin {
    std::string phoneno;
    std::string pwd;
    std::string verifycode;
    std::string act;
};

/// What the device remembers of the last login.
class GameConfig {
public:
    GameConfig();

    PROPERTY(int, lastType, LastType, 0);          ///< The game type of the lobby's start button.
    PROPERTY(std::string, lastSuffix, LastSuffix); ///< Follows the device id in the web API's fields.
    PROPERTY(common::UserType, lastUserType, LastUserType, common::UserType::Visitor);

    // Never stored.
    PROPERTY(std::optional<PhoneLogin>, lastLoginData, LastLoginData);
    PROPERTY(std::string, feedbackAppId, FeedbackAppId);

    void load();
    void save() const;
};

inline GameConfig& gameConfig() {
    return core::service<GameConfig>();
}

/// The app id at the feedback service. A room may put in its own while it is open.
inline std::string& FEEDBACK_APPID() {
    return gameConfig().feedbackAppId.edit();
}

} // namespace hall
