/*
 * Swaps the picture that a drawing shows, either by loading another file into its resource or by
 * choosing among several loaded at construction.
 */
#include "ui/image.h"

#include "core/logging.h"

namespace ui {

void Image::setFile(ImageSource file, std::optional<ImageFormat> format, std::optional<Filter> filter) {
    getRes<ResImage>().setFile(std::move(file), format, filter);
    setResRect(0);
}

void Image::setIsGray(bool gray, bool enable) {
    if (getFile().empty())
        return;
    setGray(gray);
    // Turning grey off makes the image pickable again, whatever `enable` says.
    setPickable(!gray || enable);
}

// The list must not be empty: at(0) throws std::out_of_range before anything is built.
Images::Images(const std::vector<ImageSource>& files, const ImageOptions& options)
    : Image(files.at(0), options), m_imageCount(static_cast<int>(files.size())) {
    for (int index = 1; index < m_imageCount; ++index)
        addImage(std::make_shared<ResImage>(files[static_cast<std::size_t>(index)], options.format, options.filter),
                 index);
}

void Images::setImageIndex(int index) {
    if (index < 0 || index >= m_imageCount)
        return FwLog("Imgaes setIndex , index < 0 or index > resCounts");
    Image::setImageIndex(index);
}

} // namespace ui
