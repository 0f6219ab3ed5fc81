#pragma once

#include "ui/scrollable_node.h"

namespace ui {

/// A clipped container that scrolls over its children.
///
/// A child is measured when it is added, so give it its size and place first, or call reposition() afterwards:
///
///     auto row = core::make<FriendRow>(person);    // sizes itself
///     list.addChild(std::move(row));
class ScrollView : public ScrollableContainer {
public:
    /// With `autoPositionChildren` each child goes after the one before; otherwise it stays where it was put.
    explicit ScrollView(Rect frame = {0, 0, 1, 1}, bool autoPositionChildren = false);

    double getViewLength() const override { return along(getDirection(), m_extent); }

    /// Overrules the length of the content that the children gave.
    void setViewLength(double length);

    /// Leaves a gap, until reposition().
    void removeChild(DrawingBase& child) override { content().removeChild(child); }

    /// Destroys a row of a vertical view, and lets the rows below it glide up by `deltaH`.
    void removeChild(DrawingBase& child, float deltaH);
    void removeAllChildren() override;

    /// Stacks the visible children again, by their present sizes.
    void reposition();

    /// Jumps to an absolute offset, 0 or less.
    void scrollWithDistance(double offset);

    /// Glides until the far edge of a child, or of something inside one, is in view.
    void scrollItemToView(const DrawingBase& item);
    void resetPosition();

protected:
    void attachChild(DrawingBase& child) override;

private:
    class GapCloser;

    void stack(DrawingBase& child);
    void setExtent(double length);
    void jumpTo(double offset);

    bool m_autoPositionChildren;
    Size m_extent;
};

/// A scroll view that says when it is pulled beyond its end, so that its owner can add more rows.
class ScrollViewEx : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// Called once for each pull, and again only after the content has come back or grown.
    void setOnReachBottom(Callback<void()> callback) { m_onReachBottom = std::move(callback); }
    /// Called with the offset after every move of the content, by a finger, a glide or a jump.
    void setOnScrolled(Callback<void(double offset)> callback) { m_onScrolled = std::move(callback); }

protected:
    void onScroll(const ScrollReport& report) override;

private:
    Callback<void()> m_onReachBottom;
    Callback<void(double)> m_onScrolled;
    bool m_isReachBottom = false;
};

} // namespace ui
