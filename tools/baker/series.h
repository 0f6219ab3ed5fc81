#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// A member's place in the last series of its name.
struct Phase {
    int index = 0;
    int count = 1;

    /// From 0 at the first frame to 1 at the last.
    double progress() const { return count > 1 ? double(index) / (count - 1) : 0; }
    /// From 0 to just short of 1, so that the frames loop.
    double turn() const { return double(index) / count; }
};

struct Member {
    std::string name;
    std::string recipe;
    Phase phase;
};

/// Expands an entry whose name holds series such as `{0..9,k,m}` or `{001..016}`. In the recipe `$1` is the value of
/// the first series, a list `{red,blue}` runs along the series of its length, and `0~90~0` ramps over the last one.
std::vector<Member> expandSeries(std::string_view entry);

} // namespace baker
