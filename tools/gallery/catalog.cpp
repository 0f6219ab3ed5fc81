/*
 * Files each show under a unique name with the program it runs in, leaving the platform unset for
 * the caller to fill in.
 */
#include "gallery/catalog.h"

namespace gallery {

Entry& Catalog::add(const std::string& name, Show show) {
    return insert(name, {std::move(show), startKernel});
}

Entry& Catalog::addScreen(const std::string& name, Show show) {
    return insert(name, {std::move(show), app::startGame});
}

Entry& Catalog::insert(const std::string& name, Entry entry) {
    const auto [place, isNew] = m_entries.emplace(name, std::move(entry));
    // emplace leaves the earlier entry untouched when the name is taken.
    if (!isNew)
        throw std::logic_error("two entries are named " + name);
    return place->second;
}

} // namespace gallery
