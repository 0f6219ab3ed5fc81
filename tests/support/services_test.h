#pragma once

#include "app/hall.h"
#include "base/clock.h"
#include "base/json.h"
#include "engine/io.h"
#include "hall/services.h"
#include "hall/settings.h"
#include "phone/native_protocol.h"
#include "support/runtime_test.h"

#include <gmock/gmock.h>

#include <set>

namespace support {

/// The hall's services with no screen and no server. The test is the phone's native layer.
class ServicesTest : public RuntimeTest {
protected:
    explicit ServicesTest(engine::Options options = {}) : RuntimeTest(std::move(options)) {
        engine.io().native.setMethod(std::string(phone::kNativeEntry), [this] { onNativeCall(); });
        restart();
        nativeCalls.clear();
    }

    /// Makes the services anew over the same profile.
    void restart() {
        hall::Settings settings = app::loadSettings(engine, "");
        settings.server = "http://127.0.0.1:9";
        settings.resolveServer();
        m_services.reset();
        m_services.emplace(settings);
    }

    static base::Json json(std::string_view text) {
        base::Json parsed = base::Json::parse(text);
        EXPECT_TRUE(parsed.exists()) << "not JSON: " << text;
        return parsed;
    }

    /// Each call's key, a blank and its parameter.
    std::vector<std::string> nativeCalls;

    /// The cached pictures that the phone has, as folder and name.
    std::set<std::string> filesOnPhone;

private:
    void onNativeCall() {
        engine::Stores& stores = engine.io().stores;
        const std::string key = stores.getString(phone::kLuaCallEvent, phone::kLuaCallEvent).value_or("");
        const std::string parameter = stores.getString(key, phone::parameterKey(key)).value_or("");
        if (key == "isFileExist") {
            const base::Json file = base::Json::parse(parameter);
            stores.setInt(key, phone::resultKey(key),
                          filesOnPhone.contains(file["folder"].asText() + file["path"].asText()));
        } else {
            nativeCalls.push_back(key + ' ' + parameter);
        }
    }

    std::optional<hall::Services> m_services;
};

} // namespace support
