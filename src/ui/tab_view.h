#pragma once

#include "ui/scrollable_node.h"

namespace ui {

/// Pages side by side, each one frame long, that come to rest one at a time. Pages are numbered from 1.
class TabView : public ScrollableContainer {
public:
    explicit TabView(Rect frame);

    /// Appends a page, which should be as large as the view, and gives its number.
    int addTab(core::Owned<DrawingBase> page);

    /// Hands the page back alive; nothing when it is not a page.
    core::Owned<DrawingBase> removeTab(DrawingBase& page);
    core::Owned<DrawingBase> removeTabByName(std::string_view name);
    void removeChild(DrawingBase& child) override { removeTab(child).reset(); }
    void removeAllChildren() override;

    int getTabCount() const { return static_cast<int>(content().drawOrder().size()); }
    DrawingBase* getTab(int index) const;
    DrawingBase* getTabByName(std::string_view name) const { return getChildByName(name); }
    std::optional<int> getTabIndex(const DrawingBase& page) const;
    std::optional<int> getTabIndexByName(std::string_view name) const;

    /// The page in the frame at the last stop.
    int getCurIndex() const { return m_curIndex; }

    /// Called at every stop, also on the same page.
    void setTabChangedCallback(Callback<void(int current, int previous)> callback);

    void setDirection(Direction direction) override;
    double getViewLength() const override { return getTabCount() * getFrameLength(); }

protected:
    double getUnitLength() const override { return getFrameLength(); }
    bool needScrollBar() const override { return false; }
    void attachChild(DrawingBase& child) override;
    void onScroll(const ScrollReport& report) override;

    int pageAt(double offset) const;

private:
    void placePages();

    int m_curIndex = 1;
    Callback<void(int, int)> m_tabChangedCallback;
};

/// A tab view that can jump to a page, and says when its first or last page is pulled well beyond the end.
class TabViewEx : public TabView {
public:
    explicit TabViewEx(Rect frame);

    void setArriveStartCallback(Callback<void()> callback) { m_arriveStartCallback = std::move(callback); }
    void setArriveEndCallback(Callback<void()> callback) { m_arriveEndCallback = std::move(callback); }

    /// Ignores a number without a page.
    void scrollToTabIndex(int index);

protected:
    void onScroll(const ScrollReport& report) override;

private:
    void reportArrival(int page, double pull);

    /// Where the pages last stood still under the finger.
    std::optional<double> m_heldOffset;
    Callback<void()> m_arriveStartCallback;
    Callback<void()> m_arriveEndCallback;
};

} // namespace ui
