/*
 * Keeps a folder of baked files in step with a list of jobs. A ledger inside the folder records
 * the digest from which each output was made, and a job runs when a digest differs or a file is
 * missing. The folder stays locked for the object's lifetime, so bakes of the same tree take
 * turns.
 */
#include "baker/data_tree.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

namespace baker {
namespace {

const std::string kLedger = std::string(kNotesFolder) + "ledger";

} // namespace

DataTree::DataTree(Path root) : m_root(std::move(root)) {
    // Files that nobody asked for are deleted, so a folder that is not ours must never be taken for a data tree.
    if (exists(m_root) && !is_empty(m_root) && !exists(m_root / kNotesFolder))
        fail("{} holds files and is not a data tree", m_root.string());
    // This folder also marks the root as a data tree for the next run.
    create_directories(m_root / kNotesFolder);
    m_lock = open(m_root.c_str(), O_RDONLY | O_CLOEXEC);
    // Waits for another bake to finish. The ledger is read only afterwards, so it includes what
    // that bake wrote.
    if (flock(m_lock, LOCK_EX) != 0)
        fail("cannot lock {}", m_root.string());

    if (!exists(m_root / kLedger))
        return;
    for (const std::string& line : split(readFile(m_root / kLedger), '\n'))
        if (const auto fields = split(line, '\t'); fields.size() == 2)
            m_ledger[fields[1]] = fields[0];
}

DataTree::~DataTree() {
    close(m_lock);
}

void DataTree::keepOnly(const std::set<std::string>& files) {
    // Collected first, because deleting during the walk could disturb the iterator.
    std::vector<Path> stale;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root)) {
        const std::string name = entry.path().lexically_relative(m_root);
        if (!entry.is_directory() && name != kLedger && !files.contains(name))
            stale.push_back(name);
    }
    for (Path name : stale) {
        remove(m_root / name);
        // Climbs from the deleted file and removes folders left empty. The names are relative, so
        // the climb ends before the root.
        while (!(name = name.parent_path()).empty() && is_empty(m_root / name))
            remove(m_root / name);
    }
    std::erase_if(m_ledger, [&](const auto& entry) { return !files.contains(entry.first); });
}

std::size_t DataTree::bringUpToDate(const std::vector<Job>& jobs) {
    std::vector<const Job*> due;
    for (const Job& job : jobs)
        if (!isCurrent(job))
            due.push_back(&job);

    // Struck off first, so that a bake which is cut short leaves no half-written file looking current.
    for (const Job* job : due)
        for (const std::string& output : job->outputs)
            m_ledger.erase(output);
    saveLedger();

    const auto errors = runInParallel(due.size(), [&](std::size_t index) { due[index]->run(m_root); });

    std::string report;
    for (std::size_t index = 0; index < due.size(); ++index) {
        // Jobs that succeeded are entered even when others failed, so the next bake repeats only
        // the failed ones. A message already in the report is not added again.
        if (errors[index].empty())
            for (const std::string& output : due[index]->outputs)
                m_ledger[output] = due[index]->digest;
        else if (report.find(errors[index]) == std::string::npos)
            report += (report.empty() ? "" : "\n") + errors[index];
    }
    // Saved before the throw, or the finished work would be forgotten.
    saveLedger();
    if (!report.empty())
        throw BakeError(report);
    return due.size();
}

// Checks that each file exists, not what it contains. A job without outputs counts as current and
// is not run.
bool DataTree::isCurrent(const Job& job) const {
    return std::ranges::all_of(job.outputs, [&](const std::string& output) {
        const auto entry = m_ledger.find(output);
        return entry != m_ledger.end() && entry->second == job.digest && exists(m_root / output);
    });
}

void DataTree::saveLedger() const {
    std::string text;
    for (const auto& [output, digest] : m_ledger)
        text += fmt::format("{}\t{}\n", digest, output);
    writeFile(m_root / kLedger, text);
}

} // namespace baker
