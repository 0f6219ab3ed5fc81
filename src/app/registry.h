#pragma once

namespace app {

/// Tells a new run of the hall which classes its screens, popup tags and game packages stand for.
void registerAll();

} // namespace app
