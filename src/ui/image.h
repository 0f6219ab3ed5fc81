#pragma once

#include "core/drawing_image.h"
#include "ui/types.h"

namespace ui {

/// A picture: a file or an atlas frame, at its natural size until it is given another.
///
///     panel.add<ui::Image>("common/panel.png", ImageOptions{.grid9 = Insets{24, 24, 24, 24}}).setSize(400, 200);
class Image : public DrawingImage {
public:
    explicit Image(ImageSource file, const ImageOptions& options = {}) : DrawingImage(std::move(file), options) {}

    /// Shows the new picture, all of its frame, at the present size; getResSize() is its own.
    void setFile(ImageSource file, std::optional<ImageFormat> format = {}, std::optional<Filter> filter = {});
    const ImageSource& getFile() const { return getRes<ResImage>().getFile(); }

    /// Grey, and unless `enable` is set, deaf to touches while it is.
    void setIsGray(bool gray, bool enable = false);
};

/// Several pictures of which one shows. They are counted from 0, and the first gives the size.
class Images : public Image {
public:
    explicit Images(const std::vector<ImageSource>& files, const ImageOptions& options = {});

    /// An index without a picture is logged and changes nothing.
    void setImageIndex(int index) override;
    int getImageCount() const { return m_imageCount; }

private:
    int m_imageCount;
};

} // namespace ui
