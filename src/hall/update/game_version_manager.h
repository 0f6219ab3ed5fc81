#pragma once

#include "core/service.h"

#include <string>
#include <string_view>

namespace hall {

/// Asks the update server about the hall.
class GameVersionManager : public core::Object {
public:
    /// Ends in the start-scene initialisation, whatever the server answers and also when it never does.
    void checkAndUpdateHall();

private:
    void checkAndUpdateHallOnResponse();

    core::Scoped<core::Object> m_hallQuery;
};

inline GameVersionManager& MyGameVerManager() {
    return core::service<GameVersionManager>();
}

/// The signed address of a version query.
std::string initUpdateUrl(std::string_view branchSign, int apkVersion, int hallVersion, int subGameVersion);

} // namespace hall
