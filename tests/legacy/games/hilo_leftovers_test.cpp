/*
 * Checks that DealerRoom maps a row of numbers onto its fields by column, and that layouts sharing
 * a file name in different folders are kept apart. The first part needs only plain data; the
 * second runs on the runtime fixture, since it looks up and builds real layouts.
 */
#include "legacy/games/hilo_leftovers/dealer_room.h"
#include "support/runtime_test.h"
#include "ui/scene_loader.h"
#include "ui/text.h"

#include <gtest/gtest.h>

#include <numeric>

namespace legacy {
namespace {

// Fills each column with its own number, counted from 1. An expected value in the test is thus the
// column it came from, and a 0 can only stand for a missing column.
std::vector<std::int64_t> row(int columns) {
    std::vector<std::int64_t> values(static_cast<std::size_t>(columns));
    std::iota(values.begin(), values.end(), 1);
    return values;
}

TEST(DealerRoom, ReadsTwentyOneColumnsAndLeavesZeroForTheMissing) {
    DealerRoom whole;
    whole.init(row(22));
    EXPECT_EQ(whole.level, 1);
    EXPECT_EQ(whole.maxchip, 9);
    // Columns 10 to 13 form one list and 16 to 19 another, so a shift by one column would show up
    // in both.
    EXPECT_EQ(whole.chip, (std::vector<std::int64_t>{10, 11, 12, 13}));
    EXPECT_EQ(whole.dealerfee, 14);
    EXPECT_EQ(whole.present, (std::vector<std::int64_t>{16, 17, 18, 19}));
    EXPECT_EQ(whole.quickLimit, 20);
    EXPECT_EQ(whole.maxLimit, 21) << "column 22 is not read";

    DealerRoom nineteen;
    // The row ends right after the second list: columns 20 and 21 are absent and their limits stay
    // 0.
    nineteen.init(row(19));
    EXPECT_EQ(nineteen.quickLimit, 0);
    EXPECT_EQ(nineteen.maxLimit, 0);

    DealerRoom short_;
    short_.init(row(9));
    // With nine columns the lists are empty rather than four zeros long, so code that indexes them
    // has to check their size first.
    EXPECT_TRUE(short_.chip.empty());
    EXPECT_TRUE(short_.present.empty());
    EXPECT_EQ(short_.dealerfee, 0);
    EXPECT_EQ(short_.limit, 0);
}

class HiloLayouts : public support::RuntimeTest {};

TEST_F(HiloLayouts, LayoutsOfOneNameInThreeFoldersStayApart) {
    const ui::LayoutNode& hall = ui::requireview("view/kScreen_960_640/loadingLayout");
    const ui::LayoutNode& hilo = ui::requireview("view/hilo/loadingLayout");
    const ui::LayoutNode& dummy = ui::requireview("view/dummy/loadingLayout");
    // Compares addresses, not contents: a cache keyed by the bare name loadingLayout would hand
    // out the same node twice.
    EXPECT_NE(&hall, &hilo);
    EXPECT_NE(&hall, &dummy);
    EXPECT_NE(hall.file, hilo.file);
    // The hall's loading shade still builds its own panel after the older one was read.
    auto shade = ui::SceneLoader::load("view/kScreen_960_640/loadingLayout");
    EXPECT_NE(shade->findChildByName("shade_bg"), nullptr);
    EXPECT_EQ(shade->findChildByName("img_popubg"), nullptr);

    auto older = ui::SceneLoader::load("view/hilo/loadingLayout");
    // The cast gives null both when the child is missing and when it is not a Text, so the
    // assertion below covers both before the pointer is used.
    const auto* text = dynamic_cast<const ui::Text*>(older->findChildByName("text_loading"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "LOADING......");
    // For these layouts it is enough that they build without throwing; the result is dropped.
    for (const char* layout :
         {"view/hilo/dealerRoomListItemLayout", "view/hilo/gameHistoryLayout", "view/hilo/newerTipsLayout"})
        EXPECT_NO_THROW((void)ui::SceneLoader::load(layout)) << layout;
}

} // namespace
} // namespace legacy
