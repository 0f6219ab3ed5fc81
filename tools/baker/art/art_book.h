#pragma once

#include "baker/art/painter.h"
#include "baker/job.h"

#include <deque>

namespace baker {

/// One image or atlas frame of a manifest.
struct Picture : Member {
    std::string origin;
    std::string package;
    const TemplateLibrary* library = nullptr;

    Canvas paint() const;
    std::string digest() const;
};

/// The frames that one manifest gives to an atlas map, packed into one image.
struct Sheet {
    std::string map;
    std::string image;
    std::string origin;
    std::string package;
    std::vector<Picture> frames;
};

/// All templates (`*.xml`) and manifests (`*.art`), read and expanded but not drawn.
class ArtBook {
public:
    explicit ArtBook(const std::vector<SourceFile>& files);

    const std::vector<Picture>& images() const { return m_images; }
    const std::deque<Sheet>& sheets() const { return m_sheets; }
    std::vector<const Picture*> all() const;

private:
    void readManifest(const SourceFile& file);
    Sheet& openSheet(std::string_view words, const SourceFile& file, const std::string& origin);
    void refuseDoubleFrames() const;

    TemplateLibrary m_shared;
    std::deque<TemplateLibrary> m_libraries;
    std::vector<Picture> m_images;
    std::deque<Sheet> m_sheets;
};

} // namespace baker
