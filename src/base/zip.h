#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

namespace zlib {

std::string compress(std::string_view bytes);

enum class Fault { None, Damaged, TooLarge };

struct Expanded {
    std::string bytes;
    Fault fault = Fault::None;
};

/// Gives no bytes for a stream that is damaged or grows beyond the limit.
Expanded expand(std::string_view stream, std::size_t maxSize);

} // namespace zlib

namespace zip {

struct Entry {
    std::string name;
    std::string bytes;
    bool link = false; ///< `bytes` is the target. unpack() refuses such an archive.
};

/// The bytes of an archive. The same entries always give the same bytes, and so the same digest.
std::string pack(const std::vector<Entry>& entries);

/// Every file below the folder, named by `prefix` and its relative path.
std::vector<Entry> entriesOf(const std::string& folder, std::string_view prefix = {});

struct UnpackOptions {
    std::uint64_t maxBytes = std::uint64_t{512} << 20;

    /// Told the share done, from 0 to 1, after each file; returning false gives up.
    std::function<bool(double)> progress;
};

struct UnpackResult {
    std::string error;
    std::vector<std::string> files;

    explicit operator bool() const { return error.empty(); }
};

/// Unpacks over what the folder holds. A damaged archive, a link, a name that leaves the folder or more than
/// `maxBytes` in all fails the whole, and a failure leaves the folder as it was.
UnpackResult unpack(const std::string& archivePath, const std::string& folder, const UnpackOptions& options = {});

/// Puts the folder in order after a process was killed in unpack(): it is then wholly old or wholly new.
void recover(const std::string& folder);

} // namespace zip

} // namespace base
