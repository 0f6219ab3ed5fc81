#pragma once

#include "ui/adapter.h"
#include "ui/scrollable_node.h"

namespace ui {

struct TableDefaults;

struct TableOptions {
    bool autoAlignToItemEdge = false; ///< the frame is a whole number of items, and rests on their edges
    bool isMultiItems = false;        ///< a line holds as many items as fit across
};

/// A list of equally sized items that holds views only for the lines in its frame. Items are counted from 0.
///
///     list.setItems(static_cast<int>(m_ranks.size()), [this](int row) { return core::make<RankRow>(m_ranks[row]); });
class TableView : public ScrollableNode, private AdapterDataChangeListener {
public:
    explicit TableView(Rect frame, TableOptions options = {});

    /// Starts at the first line. Every item takes the size of the first one's view.
    void setAdapter(core::Owned<Adapter> adapter);
    Adapter& setItems(int count, Adapter::MakeView makeView);
    Adapter* getAdapter() const { return m_adapter.get(); }

    /// Null while the item is out of the frame.
    DrawingBase* getItemView(int index) const;
    int getHeldCount() const { return static_cast<int>(m_views.size()); }

    void setOnItemClick(Callback<void(DrawingBase& view, int index)> callback) { m_onItemClick = std::move(callback); }
    virtual void setOnScroll(Callback<void(ScrollerStatus, int firstHeld, int heldCount)> callback);
    void setMaxClickOffset(float offset) { m_maxClickOffset = offset; }

    void setDirection(Direction direction) override;
    double getFrameLength() const override;
    double getViewLength() const override { return totalLines() * itemLength(); }

protected:
    TableView(Rect frame, TableOptions options, const TableDefaults& own);

    void dtor() override;
    double getUnitLength() const override { return m_options.autoAlignToItemEdge ? itemLength() : 1; }
    Vec2 getFrameOffset() const override;
    bool needScroller() const override { return getAdapter() != nullptr; }
    void moveContent(double offset) override;
    void onScroll(const ScrollReport& report) override;
    void onResized() override;

private:
    struct Lines {
        int first = 0;
        int count = 0;
    };

    void onAppendData() override;
    void onChangeData() override;
    void onUpdateData(int index) override;

    double itemLength() const { return along(getDirection(), m_itemSize); }
    double itemEdgeLength() const { return across(getDirection(), m_itemSize); }
    int itemsPerLine() const;
    int totalLines() const;
    Lines linesAt(double offset) const;

    void updateItemLength();
    void updateWindow();
    void requestViews(Lines lines);
    void placeViews(double offset);
    void releaseViews(int keepFrom, int keepTo);
    void releaseAllViews() { releaseViews(0, 0); }

    void onEventDrag(const TouchEvent& touch);
    std::optional<int> itemAt(Vec2 point) const;

    TableOptions m_options;
    float m_maxClickOffset;
    /// Holds the views, and clips them to whole items where the options ask for that.
    Node& m_window;
    core::Scoped<Adapter> m_adapter;
    Size m_itemSize;
    std::map<int, core::Weak<DrawingBase>> m_views;
    Vec2 m_downPoint;
    Callback<void(DrawingBase&, int)> m_onItemClick;
    Callback<void(ScrollerStatus, int, int)> m_onScroll;
};

/// One item to a line.
class ListView : public TableView {
public:
    explicit ListView(Rect frame);
};

/// As many items to a line as fit across.
class GridView : public TableView {
public:
    explicit GridView(Rect frame);
};

/// Horizontal pages, counted from 0, that come to rest one at a time.
class ViewPager : public TableView {
public:
    explicit ViewPager(Rect frame);

    /// Jumps. A page that does not exist is ignored.
    void setPage(int pageIndex);
    int getCurPage() const { return m_curPage; }
    void setOnPageChanged(Callback<void(int current, int previous)> callback) { m_onPageChanged = std::move(callback); }

    /// Does nothing: a pager listens to its scrolling itself.
    void setOnScroll(Callback<void(ScrollerStatus, int, int)> /*callback*/) override {}

private:
    void onStop(int page);

    int m_curPage = 0;
    Callback<void(int, int)> m_onPageChanged;
};

} // namespace ui
