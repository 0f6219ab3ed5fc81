#pragma once

#include "base/json.h"

namespace engine {

/// The protected store, for session keys and passwords: an owner-only file, encrypted under a key of the profile's
/// own. Whatever it holds is masked in the log.
class Secrets {
public:
    /// A file that cannot be decrypted is set aside, and the store starts empty.
    explicit Secrets(const std::string& folder);

    /// Empty when there is none.
    std::string get(std::string_view name) const;

    /// Saves at once; an empty value removes the entry. False when the file could not be written.
    bool set(std::string_view name, std::string_view value);

    /// 32 hexadecimal digits that last as long as the profile. It is kept here since it is all a guest logs in with.
    std::string deviceId();

private:
    bool makeKey();

    std::string m_path;
    std::string m_keyPath;
    std::string m_key;
    base::Json m_values = base::Json::object();
    bool m_saved = true;
};

} // namespace engine
