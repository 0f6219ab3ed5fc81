#pragma once

#include "drive/driver.h"
#include "engine/io.h"
#include "phone/native_protocol.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// Takes the place of the phone's native layer: writes down every call of the hall as "Key(parameter)", gives the
/// synchronous results that a test names, and answers when the test says so.
class NativeRecorder {
public:
    explicit NativeRecorder(drive::Driver& driver) : m_driver(driver) {
        driver.engine().io().native.setMethod(std::string(phone::kNativeEntry), [this] {
            const std::string key = *stores().getString(phone::kLuaCallEvent, phone::kLuaCallEvent);
            calls.push_back(key + '(' + stores().getString(key, phone::parameterKey(key)).value_or("none") + ')');
            if (const auto result = m_results.find(key); result != m_results.end())
                stores().setString(key, phone::resultKey(key), result->second);
        });
    }

    /// What the phone gives at once for every later call of the key.
    void result(std::string_view key, std::string text) { m_results[std::string(key)] = std::move(text); }

    /// A later answer of the key; without text, a failed one.
    void answer(std::string_view key, std::optional<std::string> text) {
        m_driver.engine().io().native.answer(engine::Native::kAnswerEntry, [=, this] {
            stores().setString(phone::kLuaCallEvent, phone::kLuaCallEvent, std::string(key));
            stores().setString(key, phone::resultKey(key), text.value_or(""));
            stores().setInt(key, phone::kCallResult, text ? phone::kCallSucceeded : 1);
        });
        m_driver.wait(std::chrono::milliseconds(100));
    }

    /// The calls that begin so.
    long count(std::string_view start) const {
        return std::ranges::count_if(calls, [start](const std::string& call) { return call.starts_with(start); });
    }

    std::vector<std::string> calls;

private:
    engine::Stores& stores() { return m_driver.engine().io().stores; }

    drive::Driver& m_driver;
    std::map<std::string, std::string, std::less<>> m_results;
};

} // namespace support
