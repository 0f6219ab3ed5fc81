/*
 * Turns the book into jobs that write the image files, the atlas sheets and the JSON maps. A sheet
 * job paints its frames, packs them, saves the picture at both densities and leaves its map
 * entries in a notes file. A map job joins the notes of its sheets into one JSON object, so it
 * needs those files to exist first. Each job carries a digest of its sources, the list of its
 * outputs and a function that does the work below a data folder.
 */
#include "baker/art/art_jobs.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace baker {
namespace {

// In pixels of the double image.
constexpr int kGutter = 2 * kDensity;
constexpr int kLongestSide = 4096;

std::vector<std::string> filesOf(const std::string& image) {
    const Path single = Path("images") / image;
    if (single.extension() != ".png" && single.extension() != ".jpg")
        fail("{} is neither .png nor .jpg", image);
    return {single, single.parent_path() / (single.stem().string() + "@2x" + single.extension().string())};
}

void saveBoth(const Canvas& canvas, const std::string& image, const Path& data) {
    const auto files = filesOf(image);
    canvas.halved().save(data / files[0]);
    canvas.save(data / files[1]);
}

/// The sheet's entries of its map, kept so that the map can be written again without drawing every sheet.
std::string notesOf(const Sheet& sheet) {
    return fmt::format("{}{}.frames", kNotesFolder, sheet.image);
}

// The order of the frames counts too, because it can change where they are packed.
std::string digestOf(const Sheet& sheet) {
    std::string all = sheet.image;
    for (const Picture& frame : sheet.frames)
        all += frame.digest();
    // The qualifier is needed because the overload for sheets hides the one for text in this
    // scope.
    return baker::digestOf(all);
}

struct Packing {
    int width = 0;
    int height = 0;
    std::vector<PixelRect> places;
};

/// Shelves of falling height, on a sheet that is roughly square.
Packing pack(const std::vector<Canvas>& frames) {
    Packing packing{.places = std::vector<PixelRect>(frames.size())};
    double area = 0;
    for (const Canvas& frame : frames)
        area += double(frame.width() + kGutter) * (frame.height() + kGutter);
    // Sixteen frames of 60 x 60 with a gutter of 4 cover 65,536 pixels; the root is 256, so a
    // shelf may be 320 long. It takes four frames, and the sheet becomes 260 x 260.
    const int shelfLength = std::min(kLongestSide, int(1.25 * std::sqrt(area)));

    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps frames of equal height in manifest order, so the same manifest always
    // gives the same layout.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) { return frames[index].height(); });
    int x = kGutter, y = kGutter;
    for (const std::size_t index : order) {
        const Canvas& frame = frames[index];
        // The first test keeps a frame that is longer than a shelf from opening a new shelf again
        // when it already stands at the start of one.
        if (x > kGutter && x + frame.width() + kGutter > shelfLength) {
            x = kGutter;
            // The height so far already includes the gutter below the tallest frame, which is the
            // first one on its shelf.
            y = packing.height;
        }
        // Places are stored by the original index and not in sorted order, so they still match the
        // frames in bakeSheet().
        packing.places[index] = {x, y, frame.width(), frame.height()};
        x += frame.width() + kGutter;
        packing.width = std::max(packing.width, x);
        packing.height = std::max(packing.height, y + frame.height() + kGutter);
    }
    return packing;
}

void bakeSheet(const Sheet& sheet, const Path& data) {
    std::vector<Canvas> frames;
    frames.reserve(sheet.frames.size());
    for (const Picture& frame : sheet.frames)
        frames.push_back(frame.paint());
    const Packing packing = pack(frames);
    // An empty sheet packs to 0 x 0 and is refused here, before a canvas is made. It also means
    // that a notes file is never empty.
    if (frames.empty() || packing.height > kLongestSide)
        fail("{}: a sheet holds from one frame to {} x {} units; `atlas MAP IMAGE` opens another", sheet.origin,
             kLongestSide / kDensity, kLongestSide / kDensity);

    Canvas canvas(packing.width, packing.height);
    std::string entries;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const PixelRect place = packing.places[index];
        canvas.placeWithBleed(frames[index], place.x, place.y);
        // Entries are in units, so pixels are divided by the density; the division drops any
        // remainder.
        entries += fmt::format(R"({}  "{}": {{"file": "{}", "x": {}, "y": {}, "width": {}, "height": {}}})",
                               index == 0 ? "" : ",\n", sheet.frames[index].name, sheet.image, place.x / kDensity,
                               place.y / kDensity, place.width / kDensity, place.height / kDensity);
    }
    saveBoth(canvas, sheet.image, data);
    writeFile(data / notesOf(sheet), entries);
}

Job mapJob(const std::vector<const Sheet*>& sheets) {
    // There is always a first sheet, since atlasMapJobs() creates a map's list by adding one.
    const Sheet& first = *sheets.front();
    std::string digests;
    for (const Sheet* sheet : sheets) {
        // A map is one file in one package, so its sheets cannot be spread over several.
        if (sheet->package != first.package)
            fail("{}: the atlas {} belongs to the package {}", sheet->origin, first.map, first.package);
        digests += digestOf(*sheet);
    }
    const std::string output = fmt::format("scripts/{}.json", first.map);
    // The list and the file name are captured by value because the job runs after this function
    // has returned.
    return {first.origin, first.package, baker::digestOf(digests), {output}, [sheets, output](const Path& data) {
                std::string entries;
                for (const Sheet* sheet : sheets)
                    entries += (entries.empty() ? "" : ",\n") + readFile(data / notesOf(*sheet));
                writeFile(data / output, "{\n" + entries + "\n}\n");
            }};
}

} // namespace

std::vector<Job> imageJobs(const ArtBook& book) {
    std::vector<Job> jobs;
    for (const Sheet& sheet : book.sheets()) {
        auto outputs = within(sheet.origin, [&] { return filesOf(sheet.image); });
        // The notes count as an output of the sheet job, since the map job reads them back.
        outputs.push_back(notesOf(sheet));
        jobs.push_back({sheet.origin, sheet.package, digestOf(sheet), outputs,
                        [&sheet](const Path& data) { bakeSheet(sheet, data); }});
    }
    for (const Picture& image : book.images())
        jobs.push_back({image.origin, image.package, image.digest(),
                        within(image.origin, [&] { return filesOf(image.name); }),
                        [&image](const Path& data) { saveBoth(image.paint(), image.name, data); }});
    return jobs;
}

std::vector<Job> atlasMapJobs(const ArtBook& book) {
    std::map<std::string, std::vector<const Sheet*>> maps;
    for (const Sheet& sheet : book.sheets())
        maps[sheet.map].push_back(&sheet);
    std::vector<Job> jobs;
    jobs.reserve(maps.size());
    for (const auto& [map, sheets] : maps)
        jobs.push_back(mapJob(sheets));
    return jobs;
}

} // namespace baker
