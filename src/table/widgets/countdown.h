#pragma once

#include "ui/image.h"
#include "ui/node.h"

namespace table {

/// The count before a hand: one picture a second, from the last of the list to the first. It starts when it is made.
class Countdown : public ui::Node {
public:
    /// `onSecond` is told how many pictures are still to come, and so 0 at the end.
    Countdown(std::vector<std::string> paths, core::Callback<void(int)> onSecond);

private:
    void tick();
    void showPicture();
    void squash(std::size_t step);

    std::vector<std::string> m_paths;
    core::Callback<void(int)> m_onSecond;
    ui::Image& m_picture = add<ui::Image>("ui/blank.png");
    core::Timer m_clock;
};

} // namespace table
