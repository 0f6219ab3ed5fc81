#pragma once

namespace core {

/// A field that counts its holder among the living `Kind`s, for the leak checks and the debug overlay.
template <class Kind>
class LiveCount {
public:
    LiveCount() { ++s_count; }
    LiveCount(const LiveCount&) : LiveCount() {}
    LiveCount& operator=(const LiveCount&) { return *this; }
    ~LiveCount() { end(); }

    /// For a holder whose life ends before its memory goes.
    void end() {
        s_count -= m_counted;
        m_counted = false;
    }

    static int count() { return s_count; }

private:
    static constinit inline int s_count = 0;
    bool m_counted = true;
};

} // namespace core
