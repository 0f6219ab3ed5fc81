#pragma once

#include "core/root_node.h"
#include "drive/hall_driver.h"

namespace gallery {

/// The running program that an entry shows itself in. The picture is taken as the entry leaves it, so an entry that
/// animates ends with a `wait` for the moment to be seen.
class Stage : public drive::HallDriver {
public:
    using HallDriver::HallDriver;

    core::RootNode& root() { return core::getRootNode(); }

    /// For texts that are meant to leave their box or the screen, as a marquee's are: all those below this drawing.
    void allowOverflow(core::DrawingBase& drawing) { m_mayOverflow.emplace_back(drawing); }

    /// What is wrong with the texts on the screen, a line each: a missing string, or no room.
    std::vector<std::string> textFaults() const;

private:
    bool mayOverflow(const core::DrawingBase& drawing) const;

    std::vector<core::Weak<core::DrawingBase>> m_mayOverflow;
};

/// A program of no more than the kernel, the string tables and a plain backdrop.
std::unique_ptr<app::Program> startKernel(engine::Engine& engine, const std::string& config);

} // namespace gallery
