/*
 * Produces repeatable random numbers from one 64-bit state. Every draw goes through next(), which
 * advances the state; the other methods shape its result into ranges, fractions and digits. The
 * same seed gives the same results only for the same sequence of calls.
 */
#include "base/random.h"

#include <random>

namespace base {

std::uint64_t Random::freshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

// SplitMix64. The standard library's distributions differ between implementations, so none is used here.
std::uint64_t Random::next() {
    std::uint64_t mixed = m_state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int Random::between(int low, int high) {
    return static_cast<int>(between64(low, high));
}

std::int64_t Random::between64(std::int64_t low, std::int64_t high) {
    if (high <= low)
        return low;
    // Unsigned arithmetic avoids signed overflow. The full 64-bit range wraps the count to 0, and
    // then any raw draw will do.
    const std::uint64_t count = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + (count == 0 ? next() : index(count)));
}

std::size_t Random::index(std::size_t count) {
    if (count == 0)
        return 0;
    // Draws below this would make the low results likelier than the rest.
    const std::uint64_t leftover = -std::uint64_t{count} % count;
    // For a count of 10, 2^64 leaves a remainder of 6, so draws 0 to 5 are thrown away and the
    // rest divide evenly.
    std::uint64_t draw = next();
    while (draw < leftover)
        draw = next();
    return draw % count;
}

double Random::real(double low, double high) {
    // The top 53 bits, as many as a double holds exactly, scaled to a fraction below 1.
    return low + static_cast<double>(next() >> 11) * 0x1p-53 * (high - low);
}

std::string Random::hex(std::size_t digits) {
    std::string text(digits, '0');
    for (char& digit : text)
        digit = "0123456789abcdef"[index(16)];
    return text;
}

} // namespace base
