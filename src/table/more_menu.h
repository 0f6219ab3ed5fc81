#pragma once

#include "core/object.h"

#include <functional>
#include <string>
#include <vector>

namespace table {

class Table;

/// The panel behind a table's more button ("view_more" over "img_moreBg"): it unfolds downward and folds back up. A
/// private room lists its renewal too ("view_renewal" and whatever else the game names), so there it is half as tall
/// again.
class MoreMenu : public core::Object {
public:
    explicit MoreMenu(Table& table, std::vector<std::string> privateViews = {});

    void open();
    /// Folds the menu, then runs `then`; at once when it is folded already.
    void close(std::function<void()> then = {});

private:
    Table& m_table;
};

} // namespace table
