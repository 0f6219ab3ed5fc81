#pragma once

#include "baker/art/art_book.h"

namespace baker {

/// The jobs that draw the images and the atlas sheets. They refer to the book.
std::vector<Job> imageJobs(const ArtBook& book);

/// The jobs that write the atlas maps; they run after the sheets are drawn.
std::vector<Job> atlasMapJobs(const ArtBook& book);

} // namespace baker
