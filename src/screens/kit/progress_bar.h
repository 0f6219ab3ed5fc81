#pragma once

namespace screens {

/// The length of a progress bar, from `least` with nothing done to `most`, the track's, with all done. More than all
/// stops at the track, and a total of 0 leaves the bar at its least.
float barLength(double done, double total, float least, float most);

} // namespace screens
