#pragma once

#include "baker/job.h"

#include <map>
#include <set>

namespace baker {

/// The baked files, with a ledger of the digest that each was made from. One baker at a time holds a tree.
class DataTree {
public:
    explicit DataTree(Path root);
    ~DataTree();
    DataTree(const DataTree&) = delete;
    DataTree& operator=(const DataTree&) = delete;

    /// Deletes every file that is not named, and the folders that become empty.
    void keepOnly(const std::set<std::string>& files);
    /// Runs the jobs whose outputs are missing or stale and returns their number. Throws after all have had their turn.
    std::size_t bringUpToDate(const std::vector<Job>& jobs);

private:
    bool isCurrent(const Job& job) const;
    void saveLedger() const;

    Path m_root;
    int m_lock = -1;
    std::map<std::string, std::string> m_ledger;
};

} // namespace baker
