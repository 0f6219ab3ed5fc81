#include "base/files.h"
#include "base/zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <ctime>
#include <memory>
#include <stdexcept>

namespace base::zip {

namespace {

// libzip writes nothing for an archive without entries; this is the end record that such an archive consists of.
constexpr std::string_view kEmptyArchive{"PK\5\6\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22};

/// Zip times are local, so this moment is written alike in every time zone.
std::time_t fixedTime() {
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 120, .tm_isdst = -1};
    return std::mktime(&noon);
}

bool add(zip_t* archive, const Entry& entry) {
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t added = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (added < 0) {
        zip_source_free(source);
        return false;
    }
    const auto index = static_cast<zip_uint64_t>(added);
    const zip_uint32_t mode = entry.link ? S_IFLNK | 0777 : S_IFREG | 0644;
    return zip_file_set_mtime(archive, index, fixedTime(), 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16) == 0;
}

std::string contentOf(zip_source_t* buffer) {
    zip_stat_t facts;
    if (zip_source_stat(buffer, &facts) != 0 || zip_source_open(buffer) != 0)
        throw std::runtime_error("cannot read the packed archive");
    std::string bytes(facts.size, '\0');
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    return bytes;
}

} // namespace

std::string pack(const std::vector<Entry>& entries) {
    if (entries.empty())
        return std::string(kEmptyArchive);
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    if (!archive)
        throw std::runtime_error("cannot start an archive");
    zip_source_keep(buffer.get());

    bool packed = true;
    for (const Entry& entry : entries)
        packed = packed && add(archive, entry);
    if (!packed || zip_close(archive) != 0) {
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot pack the archive: " + reason);
    }
    return contentOf(buffer.get());
}

std::vector<Entry> entriesOf(const std::string& folder, std::string_view prefix) {
    std::vector<Entry> entries;
    for (const std::string& name : listFiles(folder)) {
        if (auto bytes = readFile(joinPath(folder, name)))
            entries.push_back({joinPath(prefix, name), std::move(*bytes)});
    }
    return entries;
}

} // namespace base::zip
