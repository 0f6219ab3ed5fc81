#include "core/drawing_image.h"

#include "core/runtime.h"
#include "core/system.h"
#include "engine/geometry.h"
#include "engine/renderer.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

void outline(engine::Renderer& renderer, const Rect& rect, const Affine& transform) {
    const std::array<Vec2, 4> corners{
        {rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}}};
    const std::array<std::uint16_t, 4> order{0, 1, 2, 3};
    renderer.draw({.primitive = kRenderLineLoop, .vertices = corners, .indices = order}, {.transform = transform});
}

} // namespace

/// One run of playAnimation(). Destroying it ends the run.
class DrawingImage::FramePlayer : public Object {
public:
    FramePlayer(DrawingImage& image, FrameAnimation animation) : m_image(image), m_animation(std::move(animation)) {
        auto& timer = own<AnimInt>(kAnimLoop, 0, 1, m_animation.inteval, m_animation.delay);
        timer.setDebugName(m_animation.DebugName);
        timer.setEvent({*this, [this](int shownSoFar) { advance(shownSoFar); }});
        // A frame that is decoded only when it is due would take a piece out of that frame.
        for (std::size_t frame = 0; frame < m_animation.frames.size(); ++frame)
            if (const ResImage* image = m_image.keepFrame(m_animation.frames[frame], static_cast<int>(frame) + 1))
                image->decodeAhead();
    }

private:
    void advance(int shownSoFar) {
        const int frameCount = static_cast<int>(m_animation.frames.size());
        const int cycles = m_animation.repeatCount;
        if (frameCount == 0 || (cycles > 0 && shownSoFar / frameCount >= cycles)) {
            destroy();
            m_animation.onComplete();
            return;
        }
        const int frame = shownSoFar % frameCount;
        m_image.showFrame(m_animation.frames[static_cast<std::size_t>(frame)], frame + 1);
    }

    DrawingImage& m_image;
    FrameAnimation m_animation;
};

DrawingImage::DrawingImage(ImageSource file, const ImageOptions& options)
    : DrawingImage(std::make_shared<ResImage>(std::move(file), options.format, options.filter), options.grid9) {}

DrawingImage::DrawingImage(std::shared_ptr<ResPicture> res, std::optional<Insets> grid9)
    : m_res(std::move(res)), m_images{{0, m_res}}, m_grid9(grid9), m_originSize(m_res->getSize()) {
    setSize(m_originSize);
}

void DrawingImage::addImage(ImageSource file, int index) {
    addImage(std::make_shared<ResImage>(std::move(file)), index);
}

void DrawingImage::addImage(std::shared_ptr<ResPicture> res, int index) {
    m_images[index] = std::move(res);
    m_resRects.erase(index);
}

void DrawingImage::removeImage(int index) {
    m_images.erase(index);
    m_resRects.erase(index);
}

void DrawingImage::removeAllImage() {
    m_images.clear();
    m_resRects.clear();
}

std::optional<Rect> DrawingImage::getResRect(int index) const {
    const auto rect = m_resRects.find(index);
    return rect == m_resRects.end() ? std::nullopt : std::optional<Rect>(rect->second);
}

void DrawingImage::setGray(bool gray) {
    m_effect = {.program = gray ? engine::Program::Gray : engine::Program::Image};
}

void DrawingImage::setMirror(bool isMirrorX, bool isMirrorY) {
    m_effect = {.mirrorX = isMirrorX, .mirrorY = isMirrorY};
}

void DrawingImage::setBlur(std::optional<float> radius, float sampleNum) {
    m_effect = radius ? Effect{engine::Program::Blur, {*radius, sampleNum, getSize()}} : Effect{};
}

void DrawingImage::playAnimation(FrameAnimation animation) {
    m_imageIndex = 0;
    m_frameAnimation = own<FramePlayer>(*this, std::move(animation));
}

const ResImage* DrawingImage::keepFrame(const ImageSource& frame, int position) {
    auto& kept = m_images[position];
    const auto* image = dynamic_cast<const ResImage*>(kept.get());
    if (!image || image->getFile() != frame) {
        kept = std::make_shared<ResImage>(frame);
        m_resRects.erase(position);
    }
    return dynamic_cast<const ResImage*>(kept.get());
}

void DrawingImage::showFrame(const ImageSource& frame, int position) {
    keepFrame(frame, position);
    m_imageIndex = position;
}

void DrawingImage::decodeAhead() const {
    for (const auto& [index, res] : m_images)
        if (const auto* image = dynamic_cast<const ResImage*>(res.get()))
            image->decodeAhead();
}

const ResPicture* DrawingImage::imageAt(const Pose& pose) const {
    const auto image = m_images.find(indexAt(pose));
    return image == m_images.end() ? nullptr : image->second.get();
}

Rect DrawingImage::targetOf(Size own, Size size) const {
    if (!m_keepShape || own.empty() || size.empty())
        return {{}, size};
    const float scale = std::min(size.width / own.width, size.height / own.height);
    const Size shown{own.width * scale, own.height * scale};
    const Vec2 anchor = engine::anchorOf(*m_keepShape);
    return {{(size.width - shown.width) * anchor.x, (size.height - shown.height) * anchor.y}, shown};
}

std::string DrawingImage::shownText() const {
    const auto* text = dynamic_cast<const ResText*>(shownRes());
    return text ? text->getText() : std::string();
}

void DrawingImage::paint(engine::Renderer& renderer, engine::Paint paint, const Pose& pose) const {
    const ResPicture* image = imageAt(pose);
    if (!image)
        return;
    paint.look.program = image->getFormat() == kRGBGray ? engine::Program::Gray : m_effect.program;
    paint.look.blur = m_effect.blur;
    paint.look.filter = image->getFilter();
    const auto own = m_resRects.find(indexAt(pose));
    const std::optional<Rect> source = own == m_resRects.end() ? image->getSubTextureCoord() : own->second;
    const Rect target = targetOf(source ? source->size() : image->getSize(), pose.size);
    renderer.draw(image->picture(), {target, source, m_grid9, m_effect.mirrorX, m_effect.mirrorY}, paint);
    if (runtime().switches().showImageRect)
        outline(renderer, target, paint.transform);
}

} // namespace core
