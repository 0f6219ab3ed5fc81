#include "core/drawing_base.h"

#include "core/display.h"
#include "core/touch_handlers.h"

namespace core {

void DrawingBase::reviseLayout() {
    const Size room = m_parent ? m_parent->getSize() : display().size();
    const Size size = m_layout.sizeIn(room);
    const bool resized = size != m_frame.size();
    m_frame = {m_layout.cornerIn(room, size), size};
    if (!resized || !alive())
        return;
    // By index: a child's onResized() may add or remove its siblings.
    for (std::size_t i = 0; i < m_children.size(); ++i) // NOLINT(modernize-loop-convert): the list may change
        m_children[i]->reviseLayout();
    onResized();
}

void DrawingBase::setAlign(Align align) {
    m_layout.align = align;
    reviseLayout();
}

void DrawingBase::setPos(Vec2 offset) {
    m_layout.offset = offset;
    reviseLayout();
}

DrawingBase& DrawingBase::setSize(Size size) {
    m_layout.size = size;
    reviseLayout();
    return *this;
}

Size DrawingBase::getRealSize() const {
    return getSize() * display().layoutScale;
}

void DrawingBase::setFillParent(bool width, bool height) {
    m_layout.fillParentWidth = width;
    m_layout.fillParentHeight = height;
    reviseLayout();
}

void DrawingBase::setFillRegion(std::optional<Insets> margins) {
    m_layout.fillRegion = margins;
    reviseLayout();
}

DrawingBase& DrawingBase::pos(Vec2 offset) {
    setPos(offset);
    return *this;
}

DrawingBase& DrawingBase::align(Align anchor) {
    setAlign(anchor);
    return *this;
}

DrawingBase& DrawingBase::setScale(Scale scale) {
    m_scale = scale;
    const Size origin = getOriginSize();
    return setSize({origin.width * scale.x, origin.height * scale.y});
}

DrawingBase& DrawingBase::show() {
    setVisible(true);
    return *this;
}

DrawingBase& DrawingBase::hide() {
    setVisible(false);
    return *this;
}

Pose DrawingBase::getPose() const {
    Pose pose{.size = getSize()};
    applyProps(pose);
    return pose;
}

Affine DrawingBase::toParent(const Pose& pose) const {
    return Affine::translation(m_frame.origin() + pose.offset) * pose.shape;
}

Affine DrawingBase::toScreen() const {
    const Affine own = toParent(getPose());
    return m_parent ? m_parent->toScreen() * own : own;
}

Rect DrawingBase::getScreenRect() const {
    return toScreen().bounds({{}, getSize()});
}

std::optional<Rect> DrawingBase::clipInParent(const Pose& pose) const {
    std::optional<Rect> clip = m_clip;
    const auto narrow = [&clip](const Rect& rect) { clip = clip ? clip->intersection(rect) : rect; };
    if (pose.clip)
        narrow(*pose.clip);
    if (m_clipToBounds)
        narrow(toParent(pose).bounds({{}, pose.size}));
    return clip;
}

TouchHandlers& DrawingBase::touch() {
    if (!m_touch)
        m_touch = std::make_unique<TouchHandlers>(*this);
    return *m_touch;
}

void DrawingBase::setEventTouch(TouchCallback handler) {
    touch().onTouch = std::move(handler);
}

void DrawingBase::swallowTouches() {
    setEventTouch({*this, [](const TouchEvent&) {}});
}

void DrawingBase::setEventDrag(TouchCallback handler) {
    touch().onDrag = std::move(handler);
}

void DrawingBase::setEventDoubleClick(TouchCallback handler) {
    touch().onDoubleClick = std::move(handler);
}

void DrawingBase::setEventFocus(Callback<void(FocusAction)> handler) {
    touch().onFocus = std::move(handler);
}

void DrawingBase::onEventFocus(FocusAction action) {
    if (m_pickable && m_touch)
        m_touch->onFocus(action);
}

} // namespace core
