#pragma once

#include "common/base_layer.h"

#include <array>
#include <map>
#include <span>
#include <string_view>

namespace legacy {

class ControlLayer;

/// One control of a layer: its id, its name, the node names that lead to it from the layout's top node, and its
/// handler, if it has one.
struct ControlRow {
    static constexpr std::size_t kDeepest = 6;

    int id = 0;
    std::string_view name;
    std::array<std::string_view, kDeepest> path{}; ///< ends at the first empty name
    void (*handler)(ControlLayer& layer) = nullptr;
};

/// The eighteen controls of the room's older player information: ten props in two rows, four chip gifts, the head,
/// the sex mark and two images. Every handler does nothing.
std::span<const ControlRow> roomPlayerInfoControls();

/// The twelve controls in effect of an older lobby screen: its background and decorations, logo, player panel, tools,
/// quick start and a bottom button. None has a handler, and those under "view_ui" are not reached from the root.
std::span<const ControlRow> lobbyControls();

/// A layer that finds its controls by their paths and gives each its handler: a button its click, any
/// other drawing its touch.
class ControlLayer : public common::BaseLayer {
public:
    explicit ControlLayer(std::span<const ControlRow> controls = roomPlayerInfoControls(),
                          std::string_view layout = common::hallLayout("roomPlayerInfoControls"));

    /// Null for an id that the table lacks, or whose path ends early; each answer is remembered, misses too.
    core::DrawingBase* getControl(int id);

    /// How many controls were given their handlers.
    int wired() const { return m_wired; }

private:
    core::DrawingBase* walk(const std::array<std::string_view, ControlRow::kDeepest>& path);

    std::span<const ControlRow> m_controls;
    std::map<int, core::DrawingBase*> m_found;
    int m_wired = 0;
};

} // namespace legacy
