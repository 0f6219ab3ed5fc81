#pragma once

#include "ui/node.h"
#include "ui/scroller.h"

namespace ui {

class ScrollBar;

/// The base of every scrolling widget. It clips to its rectangle, and has a scroller and perhaps a bar for as long as
/// the content is longer than the frame.
class ScrollableNode : public Node {
public:
    virtual double getFrameLength() const { return along(m_direction, getSize()); }
    virtual double getViewLength() const = 0;

    Direction getDirection() const { return m_direction; }

    /// Another direction starts again at offset 0.
    virtual void setDirection(Direction direction);

    /// A width below 1 is no bar. A bar that is missing comes with the next update().
    void setScrollBarWidth(float width);

    /// Lets even content that fits be dragged, from the next update().
    void setScrollAlways(bool always) { m_scrollAlways = always; }

    /// Told when the content starts to spring back from beyond an end and when it stops, with that end.
    void setOnMarginRebounding(Callback<void(ScrollerStatus, Align)> callback);

    Scroller* getScroller() const { return m_scroller.get(); }
    ScrollBar* getScrollBar() const;
    bool hasScroller() const { return getScroller() != nullptr; }
    double getOffset() const { return m_scroller ? m_scroller->getOffset() : 0; }

    /// Makes, adjusts or drops the scroller and the bar for the present lengths.
    void update();
    void recreate();
    void stop();
    void gotoTop();
    void gotoBottom();

    void setVisible(bool visible) override;

protected:
    ScrollableNode(Direction direction, float scrollBarWidth);

    virtual double getUnitLength() const { return 1; }
    /// Where the frame begins inside the node.
    virtual Vec2 getFrameOffset() const { return {}; }
    virtual bool needScroller() const { return true; }
    virtual bool needScrollBar() const { return m_scrollBarWidth >= 1; }

    /// Also called with 0 whenever a scroller is new or missing.
    virtual void moveContent(double offset) = 0;
    virtual void onScroll(const ScrollReport& report);

    void forwardToScroller(const TouchEvent& touch);

    /// Adds a child to the node itself, whatever the widget does with the children that it is given.
    template <class T, class... Args>
    T& addPart(Args&&... args) {
        T& part = *core::make<T>(std::forward<Args>(args)...).release();
        Node::attachChild(part);
        return part;
    }

    void onResized() override { update(); }

private:
    bool overflows() const;
    void updateScroller();
    void updateScrollBar();
    void updateScrollBarPosAndSize();
    void reportMarginRebound(const ScrollReport& report);

    Direction m_direction;
    float m_scrollBarWidth;
    bool m_scrollAlways = false;
    bool m_wasMarginRebounding = false;
    core::Scoped<Scroller> m_scroller;
    core::Scoped<DrawingBase> m_scrollBar;
    Callback<void(ScrollerStatus, Align)> m_onMarginRebounding;
};

/// A scrolling widget whose children lie in one inner node, which moves.
class ScrollableContainer : public ScrollableNode {
public:
    std::vector<DrawingBase*> getChildren() const override { return m_mainNode.getChildren(); }
    DrawingBase* getChildByName(std::string_view name) const override { return m_mainNode.getChildByName(name); }

protected:
    explicit ScrollableContainer(float scrollBarWidth);

    Node& content() const { return m_mainNode; }
    void moveContent(double offset) override { m_mainNode.setPos(pointOn(getDirection(), offset, 0)); }
    void onResized() override;

private:
    Node& m_mainNode;
};

} // namespace ui
