#include "core/image_source.h"

#include "base/json.h"
#include "base/log.h"
#include "core/res.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "engine/paths.h"

namespace core {

AtlasMap::AtlasMap(std::string name) : m_name(std::move(name)) {
    const auto map = base::Json::parse(runtime().engine().paths().readScript(m_name + ".json").value_or(""));
    if (!map.isObject())
        base::log::warn("the atlas map {} is missing or damaged", m_name);
    for (const auto& [frame, record] : map.members()) {
        const Rect rect{record["x"].asInt(), record["y"].asInt(), record["width"].asInt(), record["height"].asInt()};
        m_frames.try_emplace(frame, record["file"].asText(), rect);
    }
}

std::optional<ImageSource> AtlasMap::find(std::string_view frame) const {
    const auto found = m_frames.find(frame);
    return found == m_frames.end() ? std::nullopt : std::optional(found->second);
}

ImageSource AtlasMap::operator[](std::string_view frame) const {
    if (auto source = find(frame))
        return *source;
    throw std::logic_error("the atlas map " + m_name + " has no frame " + std::string(frame));
}

const AtlasMap& atlas(std::string_view name) {
    const std::string key(name);
    return runtime().resources().atlases.try_emplace(key, key).first->second;
}

} // namespace core
