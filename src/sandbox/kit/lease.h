#pragma once

#include <memory>
#include <utility>

namespace sandbox {

/// Keeps something going, such as a timer or a player's place at a table, until it is reset, replaced or dropped.
class [[nodiscard]] Lease {
public:
    Lease() = default;
    explicit Lease(std::shared_ptr<void> subject) : m_subject(std::move(subject)) {}
    Lease(Lease&&) = default;
    Lease& operator=(Lease&&) = default;

    void reset() { m_subject.reset(); }
    bool held() const { return m_subject != nullptr; }

private:
    std::shared_ptr<void> m_subject;
};

} // namespace sandbox
