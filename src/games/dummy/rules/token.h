#pragma once

#include <cstdint>

namespace dummy {

/// A bonus or a penalty, held as the byte that travels: kind x 16 + value. A server may send any byte.
enum class Token : std::uint8_t {
    HeadCard = 0x41,
    Speto = 0x42,
    KnockWithLayOff = 0x43,
    Knock = 0x44,
    KnockWithSpeto = 0x45,
    SameSuitKnock = 0x46,
    OneShotKnock = 0x47,
    OneShotSameSuitKnock = 0x48,

    FedMeld = 0x51,
    FedLayOff = 0x52,
    FedHeadCard = 0x53,
    FedSpeto = 0x54,
    FedKnock = 0x55,
    NeverMelded = 0x56,
    SpetoLaidOffOnMeld = 0x57,
};

enum class TokenKind { Bonus = 4, Penalty = 5 };

constexpr TokenKind kindOf(Token token) {
    return static_cast<TokenKind>(static_cast<int>(token) / 16);
}

constexpr int valueOf(Token token) {
    return static_cast<int>(token) % 16;
}

} // namespace dummy
