#pragma once

#include "base/json.h"

#include <string>

namespace engine {
class Engine;
}

namespace phone {

/// What the phone knows of the installed app.
struct AppInfo {
    std::string packageName;
    std::string name;
    int versionCode = 0;
    std::string versionName;
};

/// The phone's native layer, played by a desktop. It takes the hall's native calls for as long as it lives.
class Phone {
public:
    Phone(engine::Engine& engine, AppInfo app);
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;
    ~Phone();

private:
    void onCall();
    base::Json initValues() const;

    engine::Engine& m_engine;
    AppInfo m_app;
};

} // namespace phone
