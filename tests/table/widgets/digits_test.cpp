#include "table/widgets/digits.h"

#include "support/runtime_test.h"
#include "ui/image.h"

namespace table {
namespace {

class Digits : public support::RuntimeTest {};

// Past the thousands a counter takes the money format, its letters and its point drawn by their own pictures.
TEST_F(Digits, AMoneyCounterDrawsTheLettersAndThePointOfItsFormat) {
    auto& holder = root().add<ui::Node>();
    struct Case {
        std::int64_t number;
        std::string_view shown;
    };
    for (const Case& test : {Case{0, "0"}, {52, "52"}, {123'456, "123.45k"}, {2'000'000, "2.00m"}}) {
        const auto& number = showMoney(holder, "dummy/room/chipnumber/", test.number);
        EXPECT_EQ(number.shownText(), test.shown) << test.number;
        EXPECT_EQ(holder.getChildren().size(), 1U) << "the old number goes";
    }
    const auto pictures = holder.getChildren().front()->getChildren();
    ASSERT_EQ(pictures.size(), 5U);
    EXPECT_EQ(dynamic_cast<const ui::Image&>(*pictures[1]).getFile().file, "dummy/room/chipnumber/p.png");
    EXPECT_EQ(dynamic_cast<const ui::Image&>(*pictures[4]).getFile().file, "dummy/room/chipnumber/m.png");
}

} // namespace
} // namespace table
