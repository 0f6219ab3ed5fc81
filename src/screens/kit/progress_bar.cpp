/*
 * Maps done / total linearly onto least..most: 5 of 20 between 10 and 110 gives 35.
 */
#include "screens/kit/progress_bar.h"

#include <algorithm>

namespace screens {

float barLength(double done, double total, float least, float most) {
    if (total <= 0)
        return least;
    return float(std::clamp(least + (most - least) * done / total, double(least), double(most)));
}

} // namespace screens
