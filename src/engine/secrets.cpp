/*
 * Keeps named values in an encrypted file, and a device id that outlasts the loss of that file.
 * The Secrets constructor reads the store, masks its values in the log, makes sure that it can be
 * written, and then settles the device id from the store, its copy or random bytes. A SealedFile
 * must be read before it is written: `read` loads the key, and without one `write` makes a new key
 * over the old.
 */
#include "engine/secrets.h"

#include "base/crypto.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view kDeviceId = "engine.deviceId";
constexpr std::size_t kDeviceIdBytes = 16;

bool isDeviceId(std::string_view text) {
    return text.size() == 2 * kDeviceIdBytes &&
           std::ranges::all_of(text, [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)); });
}

bool present(const std::string& path) {
    struct stat facts {};
    // Looks at a link itself, so one that points nowhere still counts. Any error but a missing
    // path counts as present too, so that a file that cannot be reached is not taken for none.
    return ::lstat(path.c_str(), &facts) == 0 || errno != ENOENT;
}

/// A write goes to a draft in the folder that then takes the file's place.
bool replaceable(const std::string& path) {
    if (::access(base::parentPath(path).c_str(), W_OK) != 0)
        return false;
    return !present(path) || (base::fileExists(path) && ::access(path.c_str(), W_OK) == 0);
}

} // namespace

SealedFile::SealedFile(std::string path) : m_path(std::move(path)), m_keyPath(m_path + ".key") {}

base::Json SealedFile::read() {
    const auto key = base::readFile(m_keyPath);
    // A key of the wrong length is treated as no key.
    m_key = key && key->size() == base::kKeySize ? *key : std::string();
    if (!present(m_path)) {
        // Nothing was sealed under a key that is not whole, so it goes without a word.
        if (m_key.empty() && present(m_keyPath))
            base::setAsideDamaged(m_keyPath);
        return base::Json::object();
    }
    const auto sealed = base::readFile(m_path);
    // A missing key, a failed unseal and JSON that is not an object all end in `setAside`.
    const auto plain = sealed && !m_key.empty() ? base::unseal(m_key, *sealed) : std::nullopt;
    base::Json values = plain ? base::Json::parse(*plain) : base::Json();
    if (values.isObject())
        return values;
    setAside();
    return base::Json::object();
}

void SealedFile::setAside() {
    if (const std::optional<std::string> aside = base::setAsideDamaged(m_path))
        base::log::warn("The protected file {} cannot be read; it is set aside as {}", m_path, *aside);
    else
        base::log::error("The protected file {} cannot be read, nor moved aside", m_path);
    if (present(m_keyPath))
        base::setAsideDamaged(m_keyPath);
    // The next write then makes a new key, instead of sealing under one that is no longer on disk.
    m_key.clear();
    m_setAside = true;
}

bool SealedFile::write(const base::Json& values) {
    // The key reaches the disk before anything is sealed under it, and is remembered only once it
    // is there. A failure in between leaves no file without its key.
    if (m_key.empty()) {
        const std::string key = base::secureRandomBytes(base::kKeySize);
        if (!base::writeFile(m_keyPath, key, base::FileAccess::OwnerOnly))
            return false;
        m_key = key;
    }
    return base::writeFile(m_path, base::seal(m_key, values.dump()), base::FileAccess::OwnerOnly);
}

bool SealedFile::writable() const {
    return replaceable(m_path) && replaceable(m_keyPath);
}

Secrets::Secrets(const std::string& folder)
    : m_store(base::joinPath(folder, "secrets")), m_copy(base::joinPath(folder, "device")) {
    base::makeFolders(folder);
    m_values = m_store.read();
    m_setAside = m_store.wasSetAside();
    for (const base::Json& value : m_values.values())
        base::log::keepSecret(value.asText());
    // Asked after `read`, which may have moved a damaged file out of the way.
    if (!m_store.writable())
        throw std::runtime_error("cannot write the protected store " + m_store.path());
    keepDeviceId(m_copy.read());
}

// The store's id wins over the copy's, and a new one is made only when neither is valid.
void Secrets::keepDeviceId(const base::Json& copy) {
    const std::string copied = copy[kDeviceId].asText();
    m_deviceId = get(kDeviceId);
    const bool known = isDeviceId(m_deviceId) || isDeviceId(copied);
    m_deviceIdKept = known;
    if (!isDeviceId(m_deviceId))
        m_deviceId = isDeviceId(copied) ? copied : base::toHex(base::secureRandomBytes(kDeviceIdBytes));
    base::log::keepSecret(m_deviceId);
    const bool stored = set(kDeviceId, m_deviceId);
    // A copy that differs is overwritten, so the two files agree again after either was lost.
    const bool copiedNow = copied == m_deviceId || m_copy.write(base::Json{{std::string(kDeviceId), m_deviceId}});
    if (!copiedNow)
        base::log::warn("Cannot write {}, the second copy of the device id", m_copy.path());
    // An id that was found is still on disk somewhere, so only a new one that reached neither file
    // is fatal.
    if (!known && !stored && !copiedNow)
        throw std::runtime_error("cannot keep the device id in the protected store " + m_store.path());
}

std::string Secrets::get(std::string_view name) const {
    return m_values[name].asText();
}

bool Secrets::set(std::string_view name, std::string_view value) {
    base::log::keepSecret(value);
    // An unchanged value skips the disk only if the last write succeeded; after a failure, setting
    // it again tries once more. Meanwhile `get` already returns the new value.
    if (m_saved && value == get(name))
        return true;
    m_values.set(name, value.empty() ? base::Json() : base::Json(value));
    m_saved = m_store.write(m_values);
    if (!m_saved)
        base::log::error("Cannot write the protected store {}", m_store.path());
    return m_saved;
}

bool Secrets::takeSetAside() {
    return std::exchange(m_setAside, false);
}

} // namespace engine
