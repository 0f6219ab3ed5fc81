#pragma once

namespace app {

/// Tells a new run of the hall which classes its screens, popup tags and game packages stand for.
void registerAll();

/// The popup with which a seated player throws props at the house dealer. It belongs to a room that has a house
/// dealer, and the game whose room has one links it into the run; no game built so far has one, so the hall alone
/// never opens it.
void linkHouseDealerPopup();

} // namespace app
