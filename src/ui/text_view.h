#pragma once

#include "ui/scrollable_node.h"
#include "ui/text.h"

namespace ui {

/// Text that wraps at the view's width, and scrolls when it is taller than the view. Its font is one size larger than
/// the one asked for.
class TextView : public ScrollableNode {
public:
    /// Without a height the view is as tall as this first text.
    explicit TextView(std::string_view str = {}, const TextOptions& options = {});

    /// The view keeps its size; `{.height = 0}` fits it to the new text.
    virtual void setText(std::string_view str, const TextChange& change = {});
    virtual std::string getText() const { return m_res->getText(); }

    /// Of the lines alone, whatever the view's size.
    Size getTextSize() const { return m_res->getContent().size(); }
    const engine::TextStyle& getStyle() const { return m_res->getStyle(); }

    double getViewLength() const override { return along(getDirection(), m_res->getSize()); }
    std::string shownText() const override { return m_res->getText(); }

protected:
    virtual void onEventTouch(const TouchEvent& touch) { forwardToScroller(touch); }
    void moveContent(double offset) override { m_drawing.setY(static_cast<float>(offset)); }
    void onResized() override;

private:
    void setBox(Size box);
    void takeSize(Size asked);

    std::shared_ptr<ResText> m_res;
    DrawingImage& m_drawing;
};

} // namespace ui
