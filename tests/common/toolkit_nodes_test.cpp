#include "common/toolkit_nodes.h"

#include "common/toolkit.h"
#include "support/runtime_test.h"
#include "ui/node.h"
#include "ui/text.h"

#include <gmock/gmock.h>

namespace ToolKit {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr TextStyle kCaption{20, {90, 50, 29}};
constexpr TextStyle kValue{30, {251, 226, 105}};

class ToolKitNodes : public support::RuntimeTest {
protected:
    ToolKitNodes() { line.setSize(600, 40); }

    // The cast is to a reference, so a child that is not a Text throws std::bad_cast and fails the
    // test.
    static std::vector<std::string> textsOf(core::DrawingBase& parent) {
        std::vector<std::string> texts;
        for (core::DrawingBase* child : parent.getChildren())
            texts.push_back(dynamic_cast<ui::Text&>(*child).getText());
        return texts;
    }

    static float rightOf(const core::DrawingBase& node) { return node.getPos().x + node.getSize().width; }

    ui::Node& line = root().add<ui::Node>();
};

TEST_F(ToolKitNodes, OnlyANameThatIsTooWideIsCut) {
    auto& label = line.add<ui::Text>();
    formatTextLength("สมชาย", label, 200);
    EXPECT_EQ(label.getText(), "สมชาย");

    formatTextLength("กกกกกกกกกกกกกกกกกกกกกกกกกกกกกก", label, 200);
    EXPECT_THAT(label.getText(), testing::EndsWith("ก.."));
    EXPECT_NEAR(label.getTextSize().width, 200, 25);
}

TEST_F(ToolKitNodes, ARichTextIsCentredAroundItsFirstValue) {
    // A pattern without %s adds no pieces: the three found below come from the next call, where
    // the second %s stays as text.
    formatRichText(line, "no value", 5, kCaption, kValue);
    formatRichText(line, "won %s of %s", 12, kCaption, kValue);
    ASSERT_THAT(textsOf(line), ElementsAre("won ", "12", " of %s"));

    const auto pieces = line.getChildren();
    EXPECT_GT(pieces[1]->getSize().height, pieces[0]->getSize().height);
    EXPECT_FLOAT_EQ(pieces[1]->getPos().x, rightOf(*pieces[0]));
    // Centred means equal margins: the first piece's x on the left, and what the last piece leaves
    // of 600 on the right.
    EXPECT_NEAR(pieces[0]->getPos().x, 600 - rightOf(*pieces[2]), 0.01);

    line.removeAllChildren();
    formatRichText(line, "%s", "alone", kCaption, kValue, core::kAlignLeft);
    ASSERT_THAT(textsOf(line), ElementsAre("alone"));
    EXPECT_EQ(line.getChildren()[0]->getPos().x, 0);
}

TEST_F(ToolKitNodes, ARowOfTextsIsAsLargeAsItsPiecesAndGreysWithItsParent) {
    auto& row = line.addChild(createTexts({{"fee ", kCaption}, {"10m", kValue}}));
    auto& value = dynamic_cast<ui::Text&>(*row.getChildren().at(1));
    EXPECT_EQ(row.getSize(), (base::Size{rightOf(value), value.getSize().height}));

    // Grey set on the line reaches the value two levels down, through the row.
    setNodeGray(line);
    EXPECT_TRUE(value.isGray());
}

using ToolKitStores = support::RuntimeTest;

TEST_F(ToolKitStores, FieldsAreAddedToAStoreAndAListIsKeptByPosition) {
    setDict("tips", {{"isShowPrimary", "true"}});
    // Items are stored under their position counted from 1, so "b" lands under "2" beside the
    // field already there.
    setDictList("tips", {"a", "b"});
    EXPECT_THAT(getDict("tips", {"2", "isShowNormal", "isShowPrimary"}),
                ElementsAre(Pair("2", "b"), Pair("isShowNormal", ""), Pair("isShowPrimary", "true")));
}

} // namespace
} // namespace ToolKit
