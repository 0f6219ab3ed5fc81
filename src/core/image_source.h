#pragma once

#include "core/geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// An image file under the image search paths, or one frame of an atlas image.
struct ImageSource {
    std::string file;
    std::optional<Rect> frame;

    ImageSource() = default;
    ImageSource(const char* path) : file(path) {}
    ImageSource(std::string_view path) : file(path) {}
    ImageSource(std::string path, std::optional<Rect> rect = {}) : file(std::move(path)), frame(rect) {}

    bool empty() const { return file.empty(); }
    bool operator==(const ImageSource&) const = default;
};

/// The frames of a map such as "pintu/popu", by name.
class AtlasMap {
public:
    /// Reads the map's file. A missing or damaged one is logged and has no frames.
    explicit AtlasMap(std::string name);

    /// For a name that comes from outside.
    std::optional<ImageSource> find(std::string_view frame) const;

    /// A frame that the map lacks is a programming fault, and throws.
    ImageSource operator[](std::string_view frame) const;

    /// Every frame, by name.
    const std::map<std::string, ImageSource, std::less<>>& frames() const { return m_frames; }

private:
    std::string m_name;
    std::map<std::string, ImageSource, std::less<>> m_frames;
};

/// The map of that name, read once a run: `atlas("pin_map/card_pin")["back.png"]`.
const AtlasMap& atlas(std::string_view name);

} // namespace core
