#pragma once

#include "core/constants.h"
#include "core/image_source.h"
#include "core/res_base.h"
#include "engine/text.h"

#include <functional>

namespace core {

/// What an image drawing shows. Its size is known at once; its pixels are made when it is first drawn.
class ResPicture : public ResBase {
public:
    virtual ~ResPicture() = default;

    /// Of the frame, or of the whole picture.
    Size getSize() const { return m_frame ? m_frame->size() : m_picture->size(); }
    float getWidth() const { return getSize().width; }
    float getHeight() const { return getSize().height; }

    const engine::Picture& picture() const { return *m_picture; }
    const std::optional<Rect>& getSubTextureCoord() const { return m_frame; }
    ImageFormat getFormat() const { return m_format.value_or(kRGBA8888); }
    Filter getFilter() const { return m_filter.value_or(kFilterLinear); }

protected:
    engine::PicturePtr m_picture;
    std::optional<Rect> m_frame;
    std::optional<ImageFormat> m_format;
    std::optional<Filter> m_filter;
};

/// An image file or an atlas frame. A file that cannot be read has the size 0 and draws nothing.
class ResImage : public ResPicture {
public:
    using PathPicker = std::function<std::string(const std::string& fileName)>;
    template <class Choice>
    using Picker = std::function<std::optional<Choice>(const std::string& prefix, const std::string& fileName)>;

    /// Asked about every image that is made or changed afterwards in this run.
    struct Pickers {
        PathPicker path;
        Picker<ImageFormat> format;
        Picker<Filter> filter;
    };

    explicit ResImage(ImageSource file, std::optional<ImageFormat> format = {}, std::optional<Filter> filter = {});

    /// A format or a filter that is not given stays as it was.
    void setFile(ImageSource file, std::optional<ImageFormat> format = {}, std::optional<Filter> filter = {});
    const ImageSource& getFile() const { return m_file; }

    /// Frees the pixels until the image is next drawn.
    void releaseImage() { m_picture->release(); }

    /// Starts decoding the file on another thread, for the image is about to be shown.
    void decodeAhead() const;
    void reloadImage();

    static void setPathPicker(PathPicker picker);
    static void setFormatPicker(Picker<ImageFormat> picker);
    static void setFilterPicker(Picker<Filter> picker);

private:
    ImageSource m_file;
};

/// A picture that the renderer drew from drawings (`renderToImage`).
class ResRendered : public ResPicture {
public:
    explicit ResRendered(engine::PicturePtr picture) { m_picture = std::move(picture); }
};

/// What is left out takes the run's default.
struct TextOptions {
    Size size{}; ///< the least size; 0 takes what the text needs
    std::optional<Align> align{};
    std::optional<std::string> fontName{};
    std::optional<float> fontSize{};
    std::optional<Color> color{};
    TextMode multiLines = kTextSingleLine;
    bool ellipsize = false; ///< cuts a single line at the width, where it would else grow
    engine::Outline outline{};
};

/// A text laid out as a picture. Tall Thai marks may stand out of its box, so the box needs no room for them.
class ResText : public ResPicture {
public:
    explicit ResText(std::string str, const TextOptions& options = {});

    /// Without a width, the text is at least as wide as the last one; 0 takes what it needs.
    void setText(std::string str, std::optional<float> width = {}, std::optional<Color> color = {});
    const std::string& getText() const { return m_str; }

    /// Lays the text out again at its natural size.
    void setFontAndSize(std::optional<std::string> fontName, std::optional<float> fontSize);

    const engine::TextStyle& getStyle() const { return m_style; }
    void setStyle(engine::TextStyle style);

    /// The part of the picture that the lines take up.
    Rect getContent() const;
    int getLineCount() const;

    // For the texts made afterwards in this run.
    static void setDefaultColor(Color color);
    static void setDefaultFontNameAndSize(std::string fontName, float fontSize);
    static void setDefaultTextAlign(Align align);

private:
    void layOut();
    const engine::Text& text() const;

    std::string m_str;
    engine::TextStyle m_style;
};

/// What the resources of one run share.
struct ResContext {
    ResImage::Pickers pickers;
    engine::TextStyle textDefaults{.font = kDefaultFontName, .fontSize = kDefaultFontSize, .color = kDefaultTextColor};
    std::map<std::string, AtlasMap, std::less<>> atlases;
};

} // namespace core
