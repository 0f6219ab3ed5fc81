#include "phone/phone.h"

#include "engine/engine.h"
#include "engine/io.h"
#include "phone/native_protocol.h"

#include <fmt/core.h>

namespace phone {

Phone::Phone(engine::Engine& engine, AppInfo app) : m_engine(engine), m_app(std::move(app)) {
    m_engine.io().native.setMethod(std::string(kNativeEntry), [this] { onCall(); });
}

Phone::~Phone() {
    m_engine.io().native.setMethod(std::string(kNativeEntry), {});
}

void Phone::onCall() {
    engine::Stores& stores = m_engine.io().stores;
    const std::string key = stores.getString(kLuaCallEvent, kLuaCallEvent).value_or("");
    if (key == kGetInitValue)
        stores.setString(key, resultKey(key), initValues().dump());
    else if (key == "Exit")
        m_engine.quit();
}

base::Json Phone::initValues() const {
    engine::Io& io = m_engine.io();
    return {
        {"packageName", m_app.packageName},
        {"appname", m_app.name},
        {"version_code", m_app.versionCode},
        {"version_name", m_app.versionName},
        {"device_id", io.secrets.deviceId()},
        {"files_path", io.paths.profile()},
        {"res_path", io.paths.data()},
        {"modelName", "Linux"},
        {"net", "wifi"},
        {"lang", "th"},
        {"country", "TH"},
        {"rat", fmt::format("{}x{}", m_engine.screen().width, m_engine.screen().height)},
    };
}

} // namespace phone
