/*
 * Reads templates and manifests into a book of pictures that can be painted later. The constructor
 * sorts the files by extension, readManifest() turns lines into pictures for the plain images or
 * for the open sheet, and a last pass refuses duplicate frames. Pictures point to the template
 * library of their manifest, and that library points to the shared one. The book must therefore
 * stay where it was built: a copy or move would leave pointers into the old one.
 */
#include "baker/art/art_book.h"

#include <algorithm>

namespace baker {
namespace {

// Raise this when a change to the drawing code alters images whose sources stay the same.
constexpr int kPainterRevision = 2;

} // namespace

Canvas Picture::paint() const {
    return within(origin, [this] { return paintRecipe(recipe, *library, phase); });
}

std::string Picture::digest() const {
    // The phase is part of the text so that frames of a series that share a recipe still differ,
    // for example 1/4 and 2/4.
    return digestOf(fmt::format("{} {} {}/{} {}", kPainterRevision, name, phase.index, phase.count,
                                library->digestWithUses(recipe)));
}

ArtBook::ArtBook(const std::vector<SourceFile>& files) {
    for (const SourceFile& file : files) {
        if (file.path.extension() == ".xml")
            m_shared.load(file.path);
        else if (file.path.extension() == ".art")
            readManifest(file);
        else
            fail("{} is neither templates (.xml) nor a manifest (.art)", file.path.string());
    }
    // This waits until all files are read, because several manifests can add sheets to the same
    // map.
    refuseDoubleFrames();
}

std::vector<const Picture*> ArtBook::all() const {
    std::vector<const Picture*> pictures;
    pictures.reserve(m_images.size());
    for (const Picture& image : m_images)
        pictures.push_back(&image);
    for (const Sheet& sheet : m_sheets)
        for (const Picture& frame : sheet.frames)
            pictures.push_back(&frame);
    return pictures;
}

void ArtBook::readManifest(const SourceFile& file) {
    // The deque keeps this reference, and the pointers in the pictures, valid when later manifests
    // add libraries.
    TemplateLibrary& library = m_libraries.emplace_back(&m_shared);
    // Pictures go to the plain images until an atlas line redirects them; the target then holds
    // until the next atlas or files line.
    std::vector<Picture>* pictures = &m_images;
    for (const SourceLine& line : readLines(file.path)) {
        within(line.origin, [&] {
            std::string_view rest = line.text;
            const std::string first = takeWord(rest);
            if (first == "define")
                library.define(rest);
            else if (first == "atlas")
                pictures = &openSheet(rest, file, line.origin).frames;
            else if (first == "files")
                pictures = &m_images;
            else
                for (const Member& member : expandSeries(line.text))
                    pictures->push_back({member, line.origin, file.package, &library});
        });
    }
}

Sheet& ArtBook::openSheet(std::string_view words, const SourceFile& file, const std::string& origin) {
    const std::string map = takeWord(words);
    std::string image = takeWord(words);
    // For the map cards in hall.art the image becomes cards.hall.png.
    if (image.empty())
        image = fmt::format("{}.{}.png", map, file.path.stem().string());
    checkName(map);
    checkName(image);
    const auto isSame = [&](const Sheet& sheet) { return sheet.map == map && sheet.image == image; };
    const auto opened = std::ranges::find_if(m_sheets, isSame);
    // Naming the same map and image again continues that sheet, even from another manifest; it
    // keeps the origin and package of its first opening.
    return opened != m_sheets.end() ? *opened : m_sheets.emplace_back(Sheet{map, image, origin, file.package});
}

void ArtBook::refuseDoubleFrames() const {
    // The key includes the map, since the frames of all its sheets end up in one JSON object; two
    // maps may use the same name.
    std::map<std::pair<std::string, std::string>, std::string> origins;
    for (const Sheet& sheet : m_sheets) {
        for (const Picture& frame : sheet.frames) {
            const auto [first, isNew] = origins.emplace(std::pair{sheet.map, frame.name}, frame.origin);
            if (!isNew)
                fail("{}: {} is already made by {}", frame.origin, frame.name, first->second);
        }
    }
}

} // namespace baker
