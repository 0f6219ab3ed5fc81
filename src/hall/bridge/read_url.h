#pragma once

#include "core/callback.h"
#include "core/object.h"

#include <map>
#include <string>

namespace hall {

/// Reads the text at a web address through the phone's native layer, which keeps the time-out. Each read has a
/// record of its own in the key-value store, from its start until its answer.
///
/// The answer of a read runs its callback with the native layer's status, 1 when it was read, and the text.
class DownAddReadFile : public core::Object {
public:
    using Done = core::Callback<void(int error, const std::string& text)>;

    DownAddReadFile();

    /// Starts a read; the id of its record.
    int execute(const std::string& url, int timeoutMs, Done done);

private:
    void dtor() override;
    void onAnswer();

    int m_lastId = 0;
    std::map<int, Done> m_waiting;
};

} // namespace hall
