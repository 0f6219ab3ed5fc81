/*
 * Tests lists, grids and pagers that make item views on demand from an adapter. The fixture's
 * factory notes each index it is asked for, so a test can tell which views were made anew and
 * which were kept. Scrolling, appended or updated data and a caching adapter are then judged by
 * those notes, by the number of held views and by weak references to old ones.
 */
#include "ui/table_view.h"

#include "ui/widget_test.h"

namespace ui {
namespace {

class TableViewTest : public WidgetTest {
protected:
    Adapter::MakeView itemsOf(float width, float height) {
        return [this, width, height](int index) {
            made.push_back(index);
            return box(width, height);
        };
    }

    void noteClicks(TableView& table) {
        table.setOnItemClick({root(), [this](DrawingBase&, int index) { clicks.push_back(index); }});
    }

    std::vector<int> made;
    std::vector<int> clicks;
};

TEST_F(TableViewTest, AHundredThousandRowsHoldViewsOnlyForThoseInSight) {
    auto& list = root().add<ListView>(Rect(0, 0, 300, 400));
    list.setItems(100'000, itemsOf(300, 80));
    const std::size_t objects = liveObjectCount();

    // Each offset cuts through a row, so 400 / 80 = 5 rows become 6 held. Four such jumps make at
    // most 24 views, well below 30 with the first screenful.
    for (const double offset : {-30.0, -4'000'030.0, -7'999'550.0, -90.0}) {
        list.getScroller()->setOffset(offset);
        const int first = static_cast<int>(-offset / 80);
        EXPECT_EQ(list.getHeldCount(), 6);
        EXPECT_EQ(list.getItemView(first)->getAbsolutePos().y, offset + first * 80);
    }
    EXPECT_LT(made.size(), 30u);
    EXPECT_LT(liveObjectCount(), objects + 3);

    made.clear();
    list.getScroller()->setOffset(-170);
    // From -90 to -170 the held rows change from 1 to 6 into 2 to 7, and only 7 is new.
    EXPECT_THAT(made, ElementsAre(7));
}

TEST_F(TableViewTest, PulledBeyondAnEndItHoldsNoExtraLine) {
    auto& list = root().add<ListView>(Rect(0, 0, 300, 400));
    list.setItems(10, itemsOf(300, 80));
    list.getScroller()->setOffset(50);
    EXPECT_EQ(list.getHeldCount(), 5);
    list.getScroller()->setOffset(-500);
    // At 100 beyond the end just four rows are in sight, yet it holds the five that belong to the
    // end itself.
    EXPECT_EQ(list.getHeldCount(), 5);
    EXPECT_EQ(list.getItemView(9)->getAbsolutePos().y, 220);
}

TEST_F(TableViewTest, AGridIsCentredAndOnlyItsCellsAreClicked) {
    auto& grid = root().add<GridView>(Rect(0, 0, 450, 300));
    grid.setItems(10, itemsOf(100, 100));
    noteClicks(grid);
    EXPECT_FALSE(grid.hasScroller());
    // Four columns of 100 leave 50 over, 25 on each side. Item 5 is in the second column of the
    // second row: 25 + 100 = 125.
    EXPECT_EQ(grid.getItemView(5)->getAbsolutePos(), Vec2(125, 100));

    // Item 5, the left margin, the right margin, and the empty place of an item 11 among ten.
    for (const Vec2 point : {Vec2(130, 110), {10, 110}, {440, 110}, {400, 250}})
        tap(point);
    drag({50, 50}, {54, 54}, 1);
    drag({50, 50}, {55, 50}, 1);
    EXPECT_THAT(clicks, ElementsAre(5, 0));
}

TEST_F(TableViewTest, FollowsItsDataFromEmptyOn) {
    auto& list = root().add<ListView>(Rect(0, 0, 300, 160));
    Adapter& adapter = list.setItems(0, itemsOf(300, 80));
    EXPECT_EQ(list.getHeldCount(), 0);

    adapter.appendData(4);
    list.gotoBottom();
    adapter.appendData(2);
    EXPECT_EQ(list.getOffset(), -160);
    EXPECT_EQ(list.getViewLength(), 480);

    made.clear();
    const Weak<DrawingBase> replaced = list.getItemView(3);
    // Row 0 is out of sight at offset -160 and is not made again; row 3 is replaced at once and
    // its old view destroyed.
    adapter.updateData(0);
    adapter.updateData(3);
    EXPECT_THAT(made, ElementsAre(3));
    EXPECT_FALSE(replaced);

    adapter.changeData(3);
    EXPECT_EQ(list.getItemView(0)->getAbsolutePos().y, 0);
}

TEST_F(TableViewTest, ACacheMakesEachViewOnceUntilItsItemChanges) {
    auto& list = root().add<ListView>(Rect(0, 0, 300, 80));
    list.setAdapter(make<CacheAdapter>(4, itemsOf(300, 80)));
    const Weak<DrawingBase> first = list.getItemView(0);
    static_cast<CacheAdapter*>(list.getAdapter())->perloadAll();
    list.gotoBottom();
    EXPECT_FALSE(first->isShown());

    list.getAdapter()->updateData(1);
    list.getAdapter()->updateData(3);
    list.getScroller()->setOffset(-40);
    // One making for each item at first, then 3 again at once because it is in sight, and 1 only
    // when scrolling brings it back.
    EXPECT_THAT(made, ElementsAre(0, 1, 2, 3, 3, 1));
    EXPECT_TRUE(first->isShown());

    list.gotoBottom();
    list.setAdapter(nullptr);
    // Dropping the adapter must also free cached views that are not on show.
    EXPECT_FALSE(first);
}

TEST_F(TableViewTest, APagerRestsOnPagesAndReportsOnlyChanges) {
    std::vector<std::pair<int, int>> changes;
    auto& pager = root().add<ViewPager>(Rect(0, 0, 340, 200));
    pager.setItems(3, itemsOf(300, 200));
    pager.setOnPageChanged({root(), [&](int now, int before) { changes.emplace_back(now, before); }});
    noteClicks(pager);

    // The threshold is 35 percent of the 300 wide page, 105: 130 turns it, 60 does not and reports
    // nothing.
    for (const float distance : {-130.f, -60.f}) {
        pull({200, 100}, {distance, 0});
        settle();
    }
    // The page is centred in the wider frame: (340 - 300) / 2 = 20.
    EXPECT_EQ(pager.getItemView(1)->getAbsolutePos().x, 20);
    tap(Vec2(310, 100));
    // Page 1 is already current, and -1 and 3 lie outside 0 to 2, so only the last call reports.
    for (const int page : {1, -1, 3, 2})
        pager.setPage(page);

    EXPECT_THAT(changes, ElementsAre(std::pair(1, 0), std::pair(2, 1)));
    EXPECT_THAT(clicks, ElementsAre(1));
}

} // namespace
} // namespace ui
