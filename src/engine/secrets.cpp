#include "engine/secrets.h"

#include "base/crypto.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"

namespace engine {

namespace {

constexpr std::string_view kDeviceId = "engine.deviceId";
constexpr std::size_t kDeviceIdBytes = 16;

} // namespace

Secrets::Secrets(const std::string& folder)
    : m_path(base::joinPath(folder, "secrets")),
      m_keyPath(m_path + ".key"),
      m_key(base::readFile(m_keyPath).value_or("")) {
    const auto sealed = base::readFile(m_path);
    if (!sealed)
        return;
    if (const auto plain = base::unseal(m_key, *sealed)) {
        m_values = base::Json::parse(*plain);
        for (const base::Json& value : m_values.values())
            base::log::keepSecret(value.asText());
    } else {
        base::log::warn("The protected store cannot be decrypted; it is set aside as {}.damaged", m_path);
        base::movePath(m_path, m_path + ".damaged");
    }
}

std::string Secrets::get(std::string_view name) const {
    return m_values[name].asText();
}

bool Secrets::set(std::string_view name, std::string_view value) {
    base::log::keepSecret(value);
    if (m_saved && value == get(name))
        return true;
    m_values.set(name, value.empty() ? base::Json() : base::Json(value));
    m_saved = makeKey() && base::writeFile(m_path, base::seal(m_key, m_values.dump()), base::FileAccess::OwnerOnly);
    if (!m_saved)
        base::log::error("Cannot write the protected store {}", m_path);
    return m_saved;
}

std::string Secrets::deviceId() {
    if (get(kDeviceId).empty())
        set(kDeviceId, base::toHex(base::secureRandomBytes(kDeviceIdBytes)));
    return get(kDeviceId);
}

bool Secrets::makeKey() {
    if (m_key.size() == base::kKeySize)
        return true;
    const std::string key = base::secureRandomBytes(base::kKeySize);
    if (!base::writeFile(m_keyPath, key, base::FileAccess::OwnerOnly))
        return false;
    m_key = key;
    return true;
}

} // namespace engine
