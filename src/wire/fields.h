#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// A packet lists its fields once, and that list is both its reader and its writer:
///
///     struct Snapshot {
///         Int status = -1;                      // what a short body leaves
///         Int seatId = -1;
///         std::vector<Player> players;          // Player has fields() of its own
///         std::vector<Card> discards;
///         std::optional<Result> result;
///
///         void fields(auto& io) {
///             Int userCount = wire::countOf(players);
///             io(userCount, status, wire::plusOne(seatId), wire::repeated(players, userCount));
///             if (status == 1)
///                 io(discards);                 // an Int count, then the entries
///             io(wire::when(status == 2, result));
///         }
///     };
///
/// A field is an integer or an enum (as wide as its type), a bool (one byte), a std::string, a record with fields(),
/// a std::vector, a std::array (no count), a std::optional (absent when the body has ended) or an adapter below.
/// The arguments of one io() call are evaluated before any is read: test a field in a later call than its own.
namespace wire {

using Byte = std::int8_t;
using Short = std::int16_t;
using Int = std::int32_t;
using Int64 = std::int64_t;

template <class T>
concept Number = std::integral<T> || std::is_enum_v<T>;

class Reader {
public:
    static constexpr bool kReading = true;

    /// The body must outlive the reader.
    explicit Reader(std::string_view body) : m_rest(body) {}

    /// Reads the fields in order. One that the body is too short for keeps its value.
    template <class... Fields>
    void operator()(Fields&&... fields) {
        (read(fields), ...);
    }

    Byte readByte(Byte fallback = -1) { return readOr(fallback); }
    Short readShort(Short fallback = -1) { return readOr(fallback); }
    Int readInt(Int fallback = -1) { return readOr(fallback); }
    Int64 readInt64(Int64 fallback = -1) { return readOr(fallback); }
    std::optional<std::string> readString();

    /// A compressed string, expanded; absent when it is missing, damaged or too large.
    std::optional<std::string> readBinary();

    bool atEnd() const { return m_rest.empty(); }
    std::size_t remaining() const { return m_rest.size(); }

    /// Whether a field was asked for that the body did not hold.
    bool ranShort() const { return m_ranShort; }

    /// Compressed strings grew beyond kMaxBodySize: the packet is not to be used, and its connection is closed.
    bool oversized() const { return m_oversized; }

    /// Up to `count` entries: a list ends where the body ends, and a count below 1 gives none.
    template <class T, class Each>
    void list(std::vector<T>& items, std::int64_t count, Each each) {
        items.clear();
        // Every real entry takes a byte at least, which also bounds the loop if `each` reads nothing.
        for (std::size_t budget = remaining(); count > 0 && budget > 0 && !atEnd(); --count, --budget) {
            T item{};
            each(item);
            if (m_ranShort && Number<T>)
                break;
            items.push_back(std::move(item));
        }
        m_ranShort = m_ranShort || count > 0;
    }

private:
    std::optional<std::string_view> take(std::size_t size);
    std::optional<std::uint64_t> takeNumber(std::size_t size);

    template <class T>
    T readOr(T value) {
        read(value);
        return value;
    }

    template <Number T>
    void read(T& number) {
        if (const auto bits = takeNumber(sizeof(T)))
            number = static_cast<T>(*bits);
    }

    void read(std::string& text);

    template <class T>
    void read(std::vector<T>& items) {
        list(items, readInt(), [this](T& item) { read(item); });
    }

    template <class T, std::size_t Size>
    void read(std::array<T, Size>& items) {
        for (T& item : items)
            read(item);
    }

    template <class T>
    void read(std::optional<T>& field) {
        if (atEnd())
            return;
        read(field.emplace());
        if (m_ranShort && (Number<T> || std::same_as<T, std::string>))
            field.reset();
    }

    template <class Record>
    requires requires(Record& record, Reader& io) { record.fields(io); }
    void read(Record& record) { record.fields(*this); }

    std::string_view m_rest;
    std::size_t m_expandedSize = 0;
    bool m_ranShort = false;
    bool m_oversized = false;
};

class Writer {
public:
    static constexpr bool kReading = false;

    template <class... Fields>
    void operator()(const Fields&... fields) {
        (write(fields), ...);
    }

    void writeByte(std::int64_t value) { putNumber(value, sizeof(Byte)); }
    void writeShort(std::int64_t value) { putNumber(value, sizeof(Short)); }
    void writeInt(std::int64_t value) { putNumber(value, sizeof(Int)); }
    void writeInt64(std::int64_t value) { putNumber(value, sizeof(Int64)); }
    void writeString(std::string_view text);
    void writeBinary(std::string_view text);

    const std::string& body() const { return m_body; }

    /// Exactly `count` entries, so that the body stays readable: missing ones are written with their defaults.
    template <class T, class Each>
    void list(std::vector<T>& items, std::int64_t count, Each each) {
        for (std::size_t index = 0; std::cmp_less(index, count); ++index) {
            T missing{};
            each(index < items.size() ? items[index] : missing);
        }
    }

private:
    void putNumber(std::int64_t value, std::size_t size);

    template <Number T>
    void write(T number) {
        putNumber(static_cast<std::int64_t>(number), sizeof(T));
    }

    void write(std::string_view text) { writeString(text); }

    template <class T>
    void write(const std::vector<T>& items) {
        writeInt(std::ssize(items));
        for (const T& item : items)
            write(item);
    }

    template <class T, std::size_t Size>
    void write(const std::array<T, Size>& items) {
        for (const T& item : items)
            write(item);
    }

    template <class T>
    void write(const std::optional<T>& field) {
        if (field)
            write(*field);
    }

    // fields() serves both directions and so cannot be const; writing changes nothing.
    template <class Record>
    requires requires(Record& record, Writer& io) { record.fields(io); }
    void write(const Record& record) { const_cast<Record&>(record).fields(*this); }

    std::string m_body;
};

template <class Packet>
std::string encode(const Packet& packet) {
    Writer writer;
    writer(packet);
    return writer.body();
}

template <class Packet>
Packet decode(std::string_view body) {
    Packet packet{};
    Reader reader(body);
    reader(packet);
    return packet;
}

/// A field with a wire form of its own: `transfer` is called with the Reader or the Writer.
template <class Transfer>
struct Adapter {
    Transfer transfer;

    void fields(auto& io) { transfer(io); }
};

template <class Transfer>
Adapter(Transfer) -> Adapter<Transfer>;

template <class Io>
inline constexpr bool isReading = std::remove_cvref_t<Io>::kReading;

/// A number that travels in another width than it is kept in: `wire::as<Byte>(level)`.
template <Number Width, Number T>
auto as(T& number) {
    return Adapter{[&number](auto& io) {
        auto sent = static_cast<Width>(number);
        io(sent);
        if constexpr (isReading<decltype(io)>)
            number = io.ranShort() ? number : static_cast<T>(sent);
    }};
}

/// A seat or an index that counts from 0 on the wire and from 1 here. A missing one reads as -1, and so gives 0.
template <class Width = void, std::integral T>
auto plusOne(T& number) {
    return Adapter{[&number](auto& io) {
        using Sent = std::conditional_t<std::is_void_v<Width>, T, Width>;
        // Unsigned, so that the largest number wraps around where it would overflow.
        auto sent = static_cast<Sent>(isReading<decltype(io)> ? ~std::uint64_t{0} : std::uint64_t(number) - 1);
        io(sent);
        if constexpr (isReading<decltype(io)>)
            number = static_cast<T>(std::uint64_t(sent) + 1);
    }};
}

/// Entries whose count is not written just before them. `count` is looked at only when the list's turn comes, so it
/// may be an earlier field of the same io() call.
template <class T, std::integral Count>
auto repeated(std::vector<T>& items, const Count& count) {
    return Adapter{[&items, &count](auto& io) { io.list(items, count, [&io](T& item) { io(item); }); }};
}

/// What a count field starts from: the writer sends it, and the reader replaces it.
template <std::integral Count = Int, class T>
Count countOf(const std::vector<T>& items) {
    return static_cast<Count>(items.size());
}

/// A list whose count is not an Int: `wire::counted<Byte>(cards)`. With a second type its numbers travel in that
/// width: `wire::counted<Int, Byte>(cards)`.
template <std::integral Count, class Width = void, class T>
auto counted(std::vector<T>& items) {
    return Adapter{[&items](auto& io) {
        Count count = isReading<decltype(io)> ? 0 : countOf<Count>(items);
        io(count);
        io.list(items, count, [&io](T& item) {
            if constexpr (std::is_void_v<Width>)
                io(item);
            else
                io(as<Width>(item));
        });
    }};
}

/// A record that is on the wire exactly when the condition holds.
template <class T>
auto when(bool present, std::optional<T>& record) {
    return Adapter{[present, &record](auto& io) {
        if (!present)
            return;
        if constexpr (isReading<decltype(io)>)
            io(record.emplace());
        else
            io(record.value_or(T{}));
    }};
}

/// A text that travels as a compressed string.
inline auto compressed(std::string& text) {
    return Adapter{[&text](auto& io) {
        if constexpr (isReading<decltype(io)>)
            text = io.readBinary().value_or(text);
        else
            io.writeBinary(text);
    }};
}

} // namespace wire
