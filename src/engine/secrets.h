#pragma once

#include "base/json.h"

namespace engine {

/// One file sealed under a key of its own that lies beside it, as PATH.key.
class SealedFile {
public:
    explicit SealedFile(std::string path);

    /// The values it holds; empty when there is no file. A file that cannot be read or opened, a folder in its place
    /// included, is set aside as PATH.damaged with its key, and gives nothing.
    base::Json read();

    /// Whether read() found a file that it had to set aside.
    bool wasSetAside() const { return m_setAside; }

    /// All or nothing; makes the key when there is none.
    bool write(const base::Json& values);

    /// Whether the folder, the file and its key can be written, as far as the system says without a write.
    bool writable() const;

    const std::string& path() const { return m_path; }

private:
    void setAside();

    std::string m_path;
    std::string m_keyPath;
    std::string m_key;
    bool m_setAside = false;
    bool m_deviceIdKept = false;
};

/// The protected store, for session keys and passwords: an owner-only file, encrypted under a key of the profile's
/// own. Whatever it holds is masked in the log.
class Secrets {
public:
    /// A store that cannot be read is set aside and starts empty. Throws when the store cannot be written, or when a
    /// device id that it had to make cannot be kept: every start would then be another guest.
    explicit Secrets(const std::string& folder);

    /// Empty when there is none.
    std::string get(std::string_view name) const;

    /// Saves at once; an empty value removes the entry. False when the file could not be written.
    bool set(std::string_view name, std::string_view value);

    /// 32 hexadecimal digits that last as long as the profile. It is all a guest logs in with, so a second copy lies
    /// in a file of its own, which brings the guest back when the store is lost.
    const std::string& deviceId() const { return m_deviceId; }

    /// True once after a start that found the store unreadable and set it aside, so that the player can be told.
    bool takeSetAside();

    /// Whether the device id was found, in the store or in its copy, rather than made anew: a guest logs in as
    /// himself with it.
    bool keptDeviceId() const { return m_deviceIdKept; }

private:
    void keepDeviceId(const base::Json& copy);

    SealedFile m_store;
    SealedFile m_copy;
    base::Json m_values = base::Json::object();
    std::string m_deviceId;
    bool m_saved = true;
    bool m_setAside = false;
    bool m_deviceIdKept = false;
};

} // namespace engine
