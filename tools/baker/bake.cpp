/*
 * Plans everything that the data folder should hold and has it brought up to date. The files below
 * the assets folder are sorted by package and kind; art and sound go through their books,
 * animations are converted and the rest is copied. Each result is a job with its outputs, a digest
 * of what it is made from and a function that makes it. The jobs run in two rounds, after outputs
 * that no job claims have been removed. The contact sheet uses the same search for sources but
 * writes only its one picture.
 */
#include "baker/bake.h"

#include "baker/art/art_jobs.h"
#include "baker/art/contact_sheet.h"
#include "baker/data_tree.h"
#include "baker/sound/sound_jobs.h"
#include "effects/atom_converter.h"

#include <algorithm>

namespace baker {
namespace {

constexpr std::string_view kHallPackage = "hall";

/// Where a file that needs no baking is installed. The hall's lie at the top, a game's in a folder of its name.
std::string installedPath(const std::string& package, const Path& inPackage) {
    const Path folder = package == kHallPackage ? "" : package;
    // View scripts share one tree, with the package's folder beneath it: `view/a.lua` of a package
    // `chess` goes to `scripts/view/chess/a.lua`, while its `rules.lua` goes to
    // `scripts/chess/rules.lua`.
    if (*inPackage.begin() == "view")
        return "scripts/view" / folder / inPackage.lexically_relative("view");
    return "scripts" / folder / inPackage;
}

// The content is read now for the digest and again when the job runs, so the plan does not hold
// every file in memory. The paths are captured by value because the job outlives `file`.
Job copyJob(const SourceFile& file, const std::string& output) {
    return {
        file.path, file.package, digestOf(readFile(file.path)), {output}, [from = file.path, output](const Path& data) {
            writeFile(data / output, readFile(from));
        }};
}

/// An animation of the animation editor becomes the table that the runtime plays, below the package's scripts.
Job animationJob(const SourceFile& file, const Path& inPackage) {
    // A misplaced file fails here, while planning; a fault in its XML shows only when the job
    // runs.
    const auto place = effects::atom::placeOf(inPackage.generic_string());
    if (const auto* fault = std::get_if<std::string>(&place))
        fail("{}: {}", file.path.string(), *fault);
    const auto& table = std::get<effects::atom::TablePlace>(place);
    const Path folder = file.package == kHallPackage ? "" : file.package;
    const std::string output = ("scripts" / folder / table.file()).string();
    // The converter's own version goes into the digest, so a change of the table format remakes every table.
    const std::string xml = readFile(file.path);
    // `table` refers into the local `place`, so the function captures a copy of the name.
    return {file.path,
            file.package,
            digestOf(xml + "\natom table 3"),
            {output},
            [from = file.path, output, name = table.name](const Path& data) {
                auto converted = effects::atom::convertXml(readFile(from));
                if (const auto* fault = std::get_if<std::string>(&converted))
                    fail("{}: {}", from.string(), *fault);
                writeFile(data / output,
                          effects::atom::moduleText({name, std::move(std::get<effects::atom::Table>(converted))}));
            }};
}

// Copies are finished jobs already, whereas art and sound stay plain files until a book has read
// them together.
struct Sources {
    std::vector<SourceFile> art;
    std::vector<SourceFile> sound;
    std::vector<Job> copies;
};

Sources findSources(const Path& assets) {
    // Directories are walked in no particular order; the set sorts the paths so that jobs and
    // error messages come in the same order each time.
    std::set<Path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            paths.insert(entry.path());

    Sources sources;
    for (const Path& path : paths) {
        // The first folder below the assets names the package: `chess/art/king.xml` belongs to
        // `chess` and is `art/king.xml` within it.
        const SourceFile file{path, *path.lexically_relative(assets).begin()};
        const Path inPackage = path.lexically_relative(assets / file.package);
        // A file directly in the assets folder would be its own package, and its path relative to
        // itself is a lone dot.
        if (inPackage == ".")
            fail("{} lies outside every package", path.string());
        if (*inPackage.begin() == "art")
            sources.art.push_back(file);
        else if (*inPackage.begin() == "sound")
            sources.sound.push_back(file);
        else if (*inPackage.begin() == "animation" && path.extension() == ".xml")
            sources.copies.push_back(animationJob(file, inPackage));
        else
            sources.copies.push_back(copyJob(file, installedPath(file.package, inPackage)));
    }
    return sources;
}

void append(std::vector<Job>& jobs, const std::vector<Job>& more) {
    jobs.insert(jobs.end(), more.begin(), more.end());
}

// Writes one text per package that names its files, sorted and one to a line. It sees only the
// jobs passed in, so it has to be called once all the others are known. Notes are left out, and a
// package with nothing but notes gets no list.
std::vector<Job> packageListJobs(const std::vector<Job>& jobs) {
    std::map<std::string, std::set<std::string>> packages;
    for (const Job& job : jobs)
        for (const std::string& output : job.outputs)
            if (!output.starts_with(kNotesFolder))
                packages[job.package].insert(output);

    std::vector<Job> lists;
    for (const auto& [package, files] : packages) {
        std::string text;
        for (const std::string& file : files)
            text += file + '\n';
        const std::string output = fmt::format("packages/{}.txt", package);
        // The text is its own source: the list is rewritten when a file joins or leaves the
        // package, not when a file's content changes.
        lists.push_back({package, package, digestOf(text), {output}, [output, text](const Path& data) {
                             writeFile(data / output, text);
                         }});
    }
    return lists;
}

// Two jobs with the same output would overwrite each other and share one ledger entry, so a clash
// fails. The search runs from the front and therefore names the job that claimed the file first.
std::set<std::string> outputsOf(const std::vector<Job>& jobs) {
    std::set<std::string> outputs;
    for (const Job& job : jobs) {
        for (const std::string& output : job.outputs) {
            if (outputs.insert(output).second)
                continue;
            const auto makesIt = [&](const Job& other) { return std::ranges::count(other.outputs, output) > 0; };
            fail("{}: {} is already made by {}", job.origin, output, std::ranges::find_if(jobs, makesIt)->origin);
        }
    }
    return outputs;
}

} // namespace

std::size_t bake(const Path& assets, const Path& data) {
    const Sources sources = findSources(assets);
    const ArtBook art(sources.art);
    const SoundBook sounds(sources.sound);

    std::vector<Job> firstRound = sounds.jobs();
    append(firstRound, imageJobs(art));
    append(firstRound, sources.copies);
    // Maps are written from what the sheets have noted, so they come in a second round.
    std::vector<Job> all = firstRound;
    append(all, atlasMapJobs(art));
    // The lists come after the maps so that they name the maps too.
    append(all, packageListJobs(all));

    // Checked before the tree is opened, so a clash leaves the data untouched.
    const auto outputs = outputsOf(all);
    DataTree tree(data);
    // Takes the outputs of both rounds; with the first round's alone, every bake would delete the
    // maps and lists.
    tree.keepOnly(outputs);
    const auto count = tree.bringUpToDate(firstRound);
    // The first round is the front part of `all`, so with 40 jobs of 45 in it the last five run
    // here. A failure in the first round throws before this is reached.
    return count + tree.bringUpToDate({all.begin() + std::ssize(firstRound), all.end()});
}

void writeContactSheet(const Path& assets, const std::vector<std::string>& filters, const Path& sheet) {
    const ArtBook art(findSources(assets).art);
    std::vector<const Picture*> chosen;
    for (const Picture* picture : art.all()) {
        const auto matches = [&](const std::string& filter) {
            // Plain, case-sensitive search within the name or the path; without filters every
            // picture is chosen.
            return picture->name.find(filter) != std::string::npos || picture->origin.find(filter) != std::string::npos;
        };
        if (filters.empty() || std::ranges::any_of(filters, matches))
            chosen.push_back(picture);
    }
    if (chosen.empty())
        fail("no image matches");
    drawContactSheet(chosen).save(sheet);
}

} // namespace baker
