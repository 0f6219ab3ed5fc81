/*
 * Passes reads of web addresses to the native layer and matches each answer to its callback by a
 * growing id. execute() files the callback under the id, writes the record and then calls;
 * onAnswer() takes the id from the store, collects the result and runs the callback. The message
 * ReadUrlFile is a second way into execute(), with a fixed time-out.
 */
#include "hall/bridge/read_url.h"

#include "core/event_dispatcher.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "engine/io.h"
#include "hall/data/hall_config.h"
#include "phone/native_protocol.h"

namespace hall {

namespace {

constexpr int kConfigTimeoutMs = 5000;
// Handed to the callback when the record holds no status.
constexpr int kNoError = -1;
constexpr std::string_view kId = "id";

using phone::kReadUrlAnswer;
using phone::kRequestExecute;
using phone::requestKey;

engine::Io& io() {
    return core::runtime().engine().io();
}

} // namespace

DownAddReadFile::DownAddReadFile() {
    io().native.setEntry(std::string(kReadUrlAnswer), [this] { onAnswer(); });
    core::listen<message::ReadUrlFile>(
        *this, [this](const message::ReadUrlFile& read) { execute(read.url, kConfigTimeoutMs, read.done); });
}

void DownAddReadFile::dtor() {
    // The entry captures this, so it must be gone before the object is.
    io().native.setEntry(std::string(kReadUrlAnswer), nullptr);
    Object::dtor();
}

int DownAddReadFile::execute(const std::string& url, int timeoutMs, Done done) {
    const int id = ++m_lastId;
    m_waiting[id] = std::move(done);
    engine::Stores& stores = io().stores;
    stores.setInt(kRequestExecute, kId, id);
    stores.setString(requestKey(id), "url", url);
    stores.setString(requestKey(id), "timeout", std::to_string(timeoutMs));
    // A desktop has no native layer to ask: the read is never answered.
    if (core::runtime().engine().platform() != engine::Platform::Desktop)
        io().native.call(phone::kReadUrl);
    return id;
}

void DownAddReadFile::onAnswer() {
    engine::Stores& stores = io().stores;
    // The native layer names the read that it answers just before this runs.
    const int id = static_cast<int>(stores.getInt(kRequestExecute, kId).value_or(0));
    const int error = static_cast<int>(stores.getInt(requestKey(id), "error").value_or(kNoError));
    const std::string text = stores.getString(requestKey(id), "ret").value_or("");
    // The record goes even when no callback is waiting.
    stores.erase(requestKey(id));
    const auto waiting = m_waiting.find(id);
    if (waiting == m_waiting.end())
        return;
    // The callback leaves the map before it runs, so it runs once and may itself start a read.
    const Done done = std::move(waiting->second);
    m_waiting.erase(waiting);
    done(error, text);
}

} // namespace hall
