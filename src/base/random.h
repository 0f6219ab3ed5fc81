#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace base {

/// Random numbers that a seed repeats on every machine. Not for keys: see secureRandomBytes() in base/crypto.h.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// A seed that differs from run to run.
    static std::uint64_t freshSeed();

    std::uint64_t next();

    /// From `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    std::int64_t between64(std::int64_t low, std::int64_t high);

    /// From 0 to `count` - 1; 0 when `count` is 0.
    std::size_t index(std::size_t count);

    /// From `low` up to, but not including, `high`.
    double real(double low = 0, double high = 1);

    bool chance(double probability) { return real() < probability; }

    /// So many lower-case hexadecimal digits.
    std::string hex(std::size_t digits);

    /// A generator of its own for one user, so that its draws do not shift anybody else's.
    Random fork() { return Random(next()); }

    /// The list must not be empty.
    template <class List>
    auto& pick(List& list) {
        return list[index(std::size(list))];
    }

    template <class List>
    void shuffle(List& list) {
        for (std::size_t left = std::size(list); left > 1; --left)
            std::swap(list[left - 1], list[index(left)]);
    }

private:
    std::uint64_t m_state;
};

} // namespace base
