#include "table/seat_views.h"

#include <gtest/gtest.h>

#include <array>

namespace table {
namespace {

constexpr std::array<core::Vec2, 3> kPlaces{{{100, 50}, {900, 50}, {500, 600}}};
constexpr ClothPlaces kCloth{.cloth = {1280, 720}, .places = kPlaces, .ownPlace = 3, .inTheBar = {20, 114}};

// The cloth keeps its size in the middle of the screen; the user's own place leaves it for the bar only once he sits,
// and a place the cloth lacks is nowhere.
TEST(ClothPlaces, PlacesStayOnTheCentredClothAndTheOwnPlaceMovesToTheBarOnceSeated) {
    struct Case {
        core::Size screen;
        int local;
        bool seated;
        core::Vec2 expected;
    };
    const Case cases[] = {
        {{1280, 720}, 1, false, {100, 50}},  {{1280, 720}, 1, true, {100, 50}}, {{1480, 820}, 2, false, {1000, 100}},
        {{1480, 820}, 3, false, {600, 650}}, {{1480, 820}, 3, true, {20, 706}}, {{1280, 720}, 0, true, {0, 0}},
        {{1280, 720}, 4, false, {0, 0}},
    };
    for (const Case& test : cases) {
        const core::Vec2 at = kCloth.at(test.screen, test.local, test.seated);
        EXPECT_FLOAT_EQ(at.x, test.expected.x) << "local " << test.local << " seated " << test.seated;
        EXPECT_FLOAT_EQ(at.y, test.expected.y) << "local " << test.local << " seated " << test.seated;
    }
}

} // namespace
} // namespace table
