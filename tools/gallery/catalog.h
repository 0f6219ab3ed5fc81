#pragma once

#include "gallery/stage.h"

#include <map>

namespace gallery {

struct Entry {
    std::function<void(Stage&)> show;
    app::ProgramFactory program;
    std::optional<engine::Platform> platform; ///< for an entry that exists on one platform only
};

/// The gallery's entries, by names such as "widgets/buttons" and "shop/empty".
class Catalog {
public:
    using Show = std::function<void(Stage&)>;

    /// A widget or an effect, on a bare kernel with the string tables: it adds its drawings to `stage.root()`.
    Entry& add(const std::string& name, Show show);

    /// A screen or a popup, in the real game with its sandbox: it starts at the load screen and drives to its subject.
    Entry& addScreen(const std::string& name, Show show);

    const std::map<std::string, Entry>& entries() const { return m_entries; }

private:
    Entry& insert(const std::string& name, Entry entry);

    std::map<std::string, Entry> m_entries;
};

/// Calls the one function of each file in areas/.
void addAllAreas(Catalog& catalog);

} // namespace gallery
