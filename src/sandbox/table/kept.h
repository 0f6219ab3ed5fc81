#pragma once

#include "base/digest.h"
#include "base/json.h"
#include "wire/fields.h"

#include <stdexcept>
#include <string>
#include <variant>

// A kept table's row holds cards, moves and results in their wire form, so that each is written the way its packet
// already is and read back by the same field list.
namespace sandbox {

template <class Record>
std::string packed(const Record& record) {
    return base::base64::encode(wire::encode(record));
}

/// Throws std::runtime_error for a text that is not the record's whole wire form.
template <class Record>
Record unpacked(const base::Json& text) {
    const std::string bytes = base::base64::decode(text.asText());
    if (!text.isText() || (bytes.empty() && !text.asText().empty()))
        throw std::runtime_error("a field that is not Base64");
    wire::Reader reader(bytes);
    Record record{};
    reader(record);
    if (reader.ranShort() || !reader.atEnd())
        throw std::runtime_error("a field cut short or too long");
    return record;
}

/// A variant of records with fields(), as its alternative's index and its wire form.
template <class Variant>
base::Json packedVariant(const Variant& value) {
    return {{"kind", value.index()}, {"body", std::visit([](const auto& each) { return packed(each); }, value)}};
}

template <class Variant>
Variant unpackedVariant(const base::Json& kept) {
    const auto kind = kept["kind"].toInt();
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        std::optional<Variant> value;
        ((kind == static_cast<int>(Index)
              ? (void)value.emplace(std::in_place_index<Index>,
                                    unpacked<std::variant_alternative_t<Index, Variant>>(kept["body"]))
              : void()),
         ...);
        if (!value)
            throw std::runtime_error("a record of no known kind");
        return *value;
    }
    (std::make_index_sequence<std::variant_size_v<Variant>>());
}

/// The seats' readiness, for tables whose seats say whether each is ready and left to the server's play.
template <class Seats>
base::Json keptReadiness(const Seats& seats) {
    base::Json kept = base::Json::array();
    for (const auto& [uid, seat] : seats)
        kept.push({{"uid", uid}, {"ready", seat.ready}, {"autoPlay", seat.autoPlay}});
    return kept;
}

/// The seats' readiness as kept. Throws std::runtime_error for readiness kept for a seat that nobody holds.
template <class Seats>
void restoreReadiness(Seats& seats, const base::Json& kept) {
    for (const base::Json& each : kept.items()) {
        const auto seat = seats.find(each["uid"].asInt());
        if (seat == seats.end())
            throw std::runtime_error("readiness kept for a seat that nobody holds");
        seat->second.ready = each["ready"].asBool();
        seat->second.autoPlay = each["autoPlay"].asBool();
    }
}

} // namespace sandbox
