#pragma once

#include "ui/node.h"

#include <cstddef>
#include <string>

namespace ui {
class Image;
class Text;
} // namespace ui

namespace effects {

/// A debug overlay in the top left corner: the live animators, the texture memory and the frame rate, refreshed once
/// a second. `wongphai --overlay` shows it.
class SystemInfoWnd : public ui::Node {
public:
    SystemInfoWnd();
    /// Stops the refresh and says so in the log.
    ~SystemInfoWnd() override;

    /// Places the parts, shows the overlay and starts the refresh anew.
    void setPos();

    void updateInfo();

    /// "1M512K" for 1,572,864 bytes.
    static std::string memoryText(std::size_t bytes);

private:
    ui::Image& m_background;
    ui::Text& m_animNum;
    ui::Text& m_memory;
    ui::Text& m_fps;
    core::Timer m_animRepeat;
};

} // namespace effects
