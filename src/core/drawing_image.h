#pragma once

#include "core/drawing_base.h"
#include "core/res.h"

#include <map>

namespace core {

struct ImageOptions {
    std::optional<Insets> grid9{}; ///< the borders that keep their thickness when the image is stretched
    std::optional<ImageFormat> format{};
    std::optional<Filter> filter{};
};

struct FrameAnimation {
    std::vector<ImageSource> frames;
    Millis inteval{500};
    int repeatCount = 1; ///< below 1 it plays for ever
    Millis delay{};
    Callback<void()> onComplete{};
    std::string DebugName = "FrameAnimation";
};

/// Shows one of a list of pictures, stretched to the drawing's size. It starts at the size of image 0.
class DrawingImage : public DrawingBase {
public:
    explicit DrawingImage(ImageSource file, const ImageOptions& options = {});
    explicit DrawingImage(std::shared_ptr<ResPicture> res, std::optional<Insets> grid9 = {});

    /// Image 0. What is changed in it shows at once, at the drawing's present size: `getRes<ResImage>().setFile(file)`.
    template <class Res = ResPicture>
    Res& getRes() const {
        return dynamic_cast<Res&>(*m_res);
    }

    Size getResSize() const { return m_res->getSize(); }
    Size getOriginSize() const override { return m_originSize; }

    /// Each of these also ends the texture rectangle that the slot was given.
    void addImage(ImageSource file, int index);
    void addImage(std::shared_ptr<ResPicture> res, int index);
    void removeImage(int index);
    void removeAllImage();

    /// Image `index` shows this rectangle of its picture, in the picture's own units (of the whole atlas page for a
    /// frame), in place of its frame or the whole picture, until the slot's image is replaced or `setResRect` is
    /// called. The drawing keeps its size.
    void setResRectPlain(int index, const Rect& rect) { m_resRects[index] = rect; }
    /// Image `index` shows its picture's own rectangle again: its atlas frame, or the whole picture.
    void setResRect(int index) { m_resRects.erase(index); }
    /// The rectangle that image `index` shows, where it was given one.
    std::optional<Rect> getResRect(int index) const;

    /// An index without an image shows nothing.
    virtual void setImageIndex(int index) { m_imageIndex = index; }
    int getImageIndex() const { return m_imageIndex; }

    /// The picture on show at this moment, if any.
    const ResPicture* shownRes() const { return imageAt(getPose()); }

    /// Starts decoding every image file of the list on another thread, for a drawing that is soon to be shown: the
    /// frame that first shows it is then not held up by the decoding.
    void decodeAhead() const;

    /// Draws the picture at its own shape, as large as the drawing holds it and placed at `anchor` inside it, rather
    /// than stretched to the drawing: a figure in a box that follows the screen's shape stays a figure.
    void keepShape(std::optional<Align> anchor) { m_keepShape = anchor; }

    void setGrid9(std::optional<Insets> grid9) { m_grid9 = grid9; }
    const std::optional<Insets>& getGrid9() const { return m_grid9; }

    // One program at a time: each of these ends the other two.
    void setGray(bool gray);
    void setMirror(bool isMirrorX, bool isMirrorY);
    void setBlur(std::optional<float> radius, float sampleNum = 0);
    bool isGray() const { return m_effect.program == engine::Program::Gray; }

    /// Shows image 0, then a frame after each interval. The last frame stays, and `onComplete` comes one interval
    /// after it. It replaces the frame animation that is running.
    void playAnimation(FrameAnimation animation);
    void stopAnimation() { m_frameAnimation.reset(); }

    std::string shownText() const override;
    void paint(engine::Renderer& renderer, engine::Paint paint, const Pose& pose) const override;

private:
    class FramePlayer;

    struct Effect {
        engine::Program program = engine::Program::Image;
        engine::Blur blur{};
        bool mirrorX = false;
        bool mirrorY = false;
    };

    int indexAt(const Pose& pose) const { return pose.imageIndex.value_or(m_imageIndex); }
    const ResPicture* imageAt(const Pose& pose) const;
    Rect targetOf(Size own, Size size) const;
    const ResImage* keepFrame(const ImageSource& frame, int position);
    void showFrame(const ImageSource& frame, int position);

    std::shared_ptr<ResPicture> m_res;
    std::map<int, std::shared_ptr<ResPicture>> m_images;
    std::map<int, Rect> m_resRects; ///< by image slot, where the slot shows a rectangle of its own
    int m_imageIndex = 0;
    Effect m_effect;
    std::optional<Insets> m_grid9;
    std::optional<Align> m_keepShape;
    Size m_originSize;
    Scoped<Object> m_frameAnimation;
};

} // namespace core
