/*
 * Follows one editor document from XML to a table, on to module text and back, and then out to a
 * file on disk. Conversion, reading and path placement each answer with a variant that holds
 * either the result or one line of reason, so the tests check which alternative is held before
 * they unpack it. The first tests share one sample document and two small helpers, and the damaged
 * inputs bring their own text. The file tests at the end run the same conversion inside a
 * temporary folder tree which their fixture builds and removes.
 */
#include "effects/atom_table.h"

#include "effects/atom_converter.h"
#include "effects/atom_kinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace effects::atom {
namespace {

// The raw string opens directly on the XML declaration, which must be the first thing in a
// document. Its odd values are deliberate inputs of the first test: Visible spelled "True",
// X="abc", PackFile of "NULL" and "nil", an unknown CenterType, and a Children element that comes
// second. Changing one of them changes an expectation below.
constexpr std::string_view kEditorFile = R"(<?xml version="1.0" encoding="utf-8"?>
<AnimationDefine>
  <Resources>
    <Node Name="group" Id="1" X="10" Y="20.5" Visible="true" Path="ignored.png" Time="3">
      <Children>
        <Image Name="star &quot;one&quot;" Id="2" Path="fx/star.png" PackFile="pintu/fx" Width="40" Height="40" Visible="True" XYScale="true"/>
        <Images Name="coin" Id="3" X="abc" Visible="false" Path="ignored.png" PackFile="pintu/coins"><![CDATA[no element]]>
          <Frames>
            <Frame Path="1.png" PackFile="pintu/coin"/>
            <Frame Path="2.png" PackFile="NULL"/>
          </Frames>
        </Images>
      </Children>
    </Node>
    <Image Name="late" Id="4" Path="a.png" PackFile="nil">
      <Other/>
      <Children><Image Name="never" Id="5" Path="b.png"/></Children>
    </Image>
  </Resources>
  <Animations>
    <Scale ResourceId="2" StartTime="100" Duration="600" AnimType="Loop" EaseType="BackOut" Period="0.1234" StartValueX="0" StopValueX="1" StartValueY="0" StopValueY="1" CenterType="NodeCenter" CenterX="2.25"/>
    <Rotate ResourceId="2" Duration="400" AnimType="normal" StartValue="0" StopValue="-0.25" CenterType="Somewhere"/>
    <ColorSolid ResourceId="3" StartTime="50" ColorR="255" ColorB="12.5"/>
    <Frame ResourceId="3" Duration="500" Num="2"/>
  </Animations>
</AnimationDefine>
)";

// The text after << is evaluated only when the check fails, so asking for the string alternative
// does not throw on success. After a failure an empty Table comes back.
Table converted(std::string_view xml = kEditorFile) {
    auto table = convertXml(xml);
    EXPECT_TRUE(std::holds_alternative<Table>(table)) << std::get<std::string>(table);
    return std::holds_alternative<Table>(table) ? std::get<Table>(table) : Table{};
}

// The reference leads into the given table, so callers keep the outer table in a named variable
// for as long as they use the entry.
const Table& entry(const Table& table, std::size_t index) {
    return *table.array.at(index).table();
}

TEST(AtomTable, AnEditorFileBecomesNodesThenAtomsUnderTheFixedRoot) {
    const Table root = converted();
    // Positions matter from here on: the top nodes group and late take 0 and 1, then the
    // animations follow in document order, with Scale at 2, Rotate at 3, ColorSolid at 4 and Frame
    // at 5.
    ASSERT_EQ(root.array.size(), 6u) << "two top nodes, four atoms";
    EXPECT_EQ(root.text("name"), "Aircraft");
    EXPECT_EQ(root.number("nodeAlign"), 8);

    const Table& group = entry(root, 0);
    EXPECT_EQ(group.text("typeName"), "");
    EXPECT_EQ(group.number("y"), 20.5);
    EXPECT_EQ(group.get("file"), nullptr) << "a Node's path is not written";
    ASSERT_EQ(group.array.size(), 2u);

    const Table& star = entry(group, 0);
    EXPECT_EQ(star.text("name"), "star \"one\"");
    // The one Visible attribute is written under two keys, as the number 0 and as the boolean
    // false. XYScale is spelled in lower case and therefore comes out true.
    EXPECT_EQ(star.number("visible"), 0) << "only the exact text true shows a node";
    EXPECT_EQ(star.boolean("origVisible"), false);
    EXPECT_EQ(star.boolean("xyScale"), true);
    EXPECT_EQ(star.text("packFile"), "pintu/fx");

    const Table& coin = entry(group, 1);
    EXPECT_EQ(coin.text("typeName"), "AnimFrame");
    EXPECT_EQ(coin.get("x"), nullptr) << "a coordinate that is no number is left out";
    EXPECT_EQ(coin.text("packFile"), "pintu/coins") << "the series' own pack, for frames that name none";
    // For an Images element the file key holds a table of frames instead of a path.
    // PackFile="NULL" counts as no pack, so the second frame gets no key at all, and "nil" on the
    // late node below is treated the same way.
    const Table& frames = *coin.get("file")->table();
    ASSERT_EQ(frames.array.size(), 2u);
    EXPECT_EQ(entry(frames, 0).text("packFile"), "pintu/coin");
    EXPECT_EQ(entry(frames, 1).get("packFile"), nullptr);

    const Table& late = entry(root, 1);
    // Here Other stands first, so the Children element after it, with the image called never, is
    // passed over.
    EXPECT_TRUE(late.array.empty()) << "Children counts only as the first child";
    EXPECT_EQ(late.get("packFile"), nullptr);

    const Table& scale = entry(root, 2);
    EXPECT_EQ(scale.text("type"), "AtomAnimScale");
    // ResourceId stays text even though it looks like a number, while known words become numbers:
    // Loop gives 2 and NodeCenter gives 1.
    EXPECT_EQ(scale.text("id"), "2");
    EXPECT_EQ(scale.number("delay"), 100);
    EXPECT_EQ(scale.number("animType"), 2);
    EXPECT_EQ(scale.number("centerType"), 1);
    EXPECT_EQ(entry(root, 3).text("animType"), "normal") << "an unknown mode stays text";
    // An unknown centre is dropped, unlike the unknown mode in the line above, which is kept as
    // text.
    EXPECT_EQ(entry(root, 3).get("centerType"), nullptr);
    EXPECT_EQ(entry(root, 4).get("colorG"), nullptr);
    EXPECT_EQ(entry(root, 4).get("duration"), nullptr) << "a solid kind takes no duration";
}

TEST(AtomTable, TheTextReadsBackToTheSameTableAndText) {
    const Module module{"coin", converted()};
    const std::string text = moduleText(module);
    const auto read = readModule(text);
    ASSERT_TRUE(std::holds_alternative<Module>(read)) << std::get<std::string>(read);
    // The texts are compared and not the tables, because writing rounds: a Period of 0.1234 is
    // written as 0.123, so the table read back differs from the converted one, yet writing it
    // again gives the same text.
    EXPECT_EQ(moduleText(std::get<Module>(read)), text);
    EXPECT_EQ(std::get<Module>(read).name, "coin");
    EXPECT_NE(text.find("[\"period\"] = 0.123,"), std::string::npos);
    EXPECT_NE(text.find("[\"endValue\"] = -0.250,"), std::string::npos);
    EXPECT_NE(text.find("[\"colorB\"] = 12.500,"), std::string::npos);
    // A whole number is written without decimals, whereas 12.5 above is filled up to 12.500.
    EXPECT_NE(text.find("[\"duration\"] = 600,"), std::string::npos);
    EXPECT_TRUE(text.ends_with("}"));
}

TEST(AtomTable, AFractionKeepsThreeDecimals) {
    Table table;
    table.push(0.0001);
    table.push(-0.0001);
    table.push(1.0 / 3);
    table.push(2.0);
    table.push(-7);
    // Whether decimals appear depends on the value before rounding: 0.0001 is not whole, so it
    // becomes 0.000 and its negative keeps the sign, while 2.0 and -7 are whole and get none.
    EXPECT_EQ(table2String(table), "{\n\t0.000,\n\t-0.000,\n\t0.333,\n\t2,\n\t-7,\n}");
    // A bare table is not a module, so a name and an equals sign are put in front before reading.
    const auto read = readModule("t = " + table2String(table));
    ASSERT_TRUE(std::holds_alternative<Module>(read));
    EXPECT_EQ(*std::get<Module>(read).table.array[0].number(), 0);
    EXPECT_EQ(*std::get<Module>(read).table.array[2].number(), 0.333);
}

TEST(AtomTable, AWholeNumberBeyondAnyIntegerIsWrittenInFullAndReadsBack) {
    Table table;
    // Both values lie outside the 64-bit integers, which end near 1.8e19 unsigned and -9.2e18
    // signed, so a writer that went through such an integer would fail here. Both are exact as
    // doubles, which is why the full row of zeros can be expected.
    table.push(1e20);
    table.push(-4e19);
    // Negative zero loses its sign in the text. The comparison at the end still holds, since 0
    // equals -0.0.
    table.push(-0.0);
    EXPECT_EQ(table2String(table), "{\n\t100000000000000000000,\n\t-40000000000000000000,\n\t0,\n}");
    const auto read = readModule("t = " + table2String(table));
    ASSERT_TRUE(std::holds_alternative<Module>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<Module>(read).table, table);
}

TEST(AtomTable, ANumberTooLargeToHoldIsRefused) {
    // A 1 with 400 zeros is 1e400, beyond the largest double of about 1.8e308. It must be refused
    // and not turn into infinity.
    const auto read = readModule("t = {1" + std::string(400, '0') + "}");
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), "line 1: a number out of range");
}

TEST(AtomTable, AnAttributeOfNoFiniteNumberIsLeftOut) {
    // Common number parsers accept inf, nan and infinity as words, and 1e999 overflows; each has
    // to count as no number. Exponents as such stay allowed, since StartValue="1e3" gives 1000.
    const Table root = converted(R"(<AnimationDefine><Resources>
      <Node Name="n" Id="1" X="inf" Y="nan" Width="1e999" Height="-infinity"/>
    </Resources><Animations><Alpha ResourceId="1" Duration="INF" StartValue="1e3"/></Animations></AnimationDefine>)");
    const Table& node = entry(root, 0);
    for (const char* key : {"x", "y", "width", "height"})
        EXPECT_FALSE(node.get(key)) << key;
    EXPECT_FALSE(entry(root, 1).get("duration"));
    EXPECT_EQ(entry(root, 1).number("startValue"), 1000);
}

TEST(AtomTable, TextsKeepEveryCharacterThroughTheirEscapes) {
    Table table;
    // The length of 11 is needed because the text contains a zero byte, at which a plain literal
    // would end.
    table.set("name", std::string("a\"b\\c\nd\re\0f", 11));
    table.push(Table{});
    table.push(true);
    const std::string text = moduleText({"t", table});
    // A line break is written as a backslash followed by a real line break. The search is
    // therefore split in two at that point, and the reading below covers the join.
    EXPECT_NE(text.find(R"("a\"b\\c\)"), std::string::npos);
    EXPECT_NE(text.find(R"(d\re\000f")"), std::string::npos);
    const auto read = readModule(text);
    ASSERT_TRUE(std::holds_alternative<Module>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<Module>(read).table, table);
}

TEST(AtomTable, ADamagedTableGivesOneLineWithItsPlace) {
    // The braces are balanced, so that depth is the only thing that can be refused.
    const std::string deep = "t = " + std::string(100, '{') + std::string(100, '}');
    const std::pair<std::string, std::string> cases[] = {
        {"t {}", "line 1: '=' expected"},
        {"t = {\n 1,\n 2", "line 3: ',' or '}' expected"},
        {"t = {\"a\\q\"}", "line 1: \\q is not an escape"},
        {"t = {} x", "line 1: text after the table"},
        {"1t = {}", "line 1: a name expected"},
        {"t = {[\"a\"] = 1, [\"a\"] = 2}", "line 1: \"a\" is given twice"},
        {"t = {os.exit()}", "line 1: os is not a value"},
        {"t = {\"open", "line 1: a text is not closed"},
        {deep, "line 1: tables nested too deep"},
    };
    for (const auto& [text, reason] : cases) {
        const auto read = readModule(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << text;
        EXPECT_EQ(std::get<std::string>(read), reason) << text;
    }
}

TEST(AtomTable, AMalformedDocumentIsRefusedWithItsReason) {
    // The first document is 28 bytes long, 17 for the outer tag and 11 for the inner one, so byte
    // 27 is its last, counted from zero.
    const std::pair<std::string, std::string> cases[] = {
        {"<AnimationDefine><Resources>", "at byte 27: Start-end tags mismatch"},
        {"<Animation/>", "the document is Animation, not AnimationDefine"},
        {"<AnimationDefine><Animations><Wobble/></Animations></AnimationDefine>", "no such animation as Wobble"},
    };
    for (const auto& [xml, reason] : cases) {
        const auto table = convertXml(xml);
        ASSERT_TRUE(std::holds_alternative<std::string>(table)) << xml;
        EXPECT_EQ(std::get<std::string>(table), reason);
    }
}

TEST(AtomTable, EveryKindOfTheEditorIsKnownByItsElementAndItsType) {
    // The reference is essential, as the lookups are compared by address and a copy would have
    // another one. This also catches two entries with the same element or type, since a lookup can
    // return only one of them.
    for (const AtomKindInfo& kind : atomKinds()) {
        EXPECT_EQ(atomKindByElement(kind.element), &kind);
        EXPECT_EQ(atomKindByType(kind.typeName), &kind);
        EXPECT_EQ(kind.typeName, "AtomAnim" + std::string(kind.element));
    }
    EXPECT_EQ(atomKindByType("AtomAnimWobble"), nullptr);
}

TEST(AtomTable, ATableLiesBelowItsAnimationFolderAndNowhereElse) {
    struct Case {
        std::string xml;
        std::string module;
    };
    // What follows the animation folder is kept below atomAnimTable, and the file name is cut at
    // its first dot. Paths without that folder keep only the file name. So do paths that climb out
    // of it: /res/animation/fx/../../x/coin.xml resolves to /res/x/coin.xml and gives
    // atomAnimTable/coin.
    const Case cases[] = {
        {"/res/animation/fx/win/coin.xml", "atomAnimTable/fx/win/coin"},
        {"/res/animation/fx/coin.old.xml", "atomAnimTable/fx/coin"},
        {"/res/my.anims/coin.xml", "atomAnimTable/coin"},
        {"animation//fx/./coin.xml", "atomAnimTable/fx/coin"},
        {"/res/animation/../../../../etc/coin.xml", "atomAnimTable/coin"},
        {"/res/animation/fx/../../x/coin.xml", "atomAnimTable/coin"},
    };
    for (const Case& each : cases) {
        const auto place = placeOf(each.xml);
        ASSERT_TRUE(std::holds_alternative<TablePlace>(place)) << each.xml;
        EXPECT_EQ(std::get<TablePlace>(place).modulePath(), each.module) << each.xml;
    }
    // The first three fail on the file name alone, through a hyphen, a leading digit and quotes.
    for (const char* refused : {"/res/animation/coin-2.xml", "/res/animation/2coin.xml", "/a/\"x\".xml", ""})
        EXPECT_TRUE(std::holds_alternative<std::string>(placeOf(refused))) << refused;
}

TEST(AtomTable, AModulePathIsCutAtTheFileNamesFirstDot) {
    // The path is taken from behind the first scripts folder, so a second one further down stays
    // in the result. Without such a folder only the leading slash goes. Dots in folder names, as
    // in fx.old, are left alone.
    EXPECT_EQ(genRelativePath("/r/scripts/atomAnimTable/fx/coin.table"), "atomAnimTable/fx/coin");
    EXPECT_EQ(genRelativePath("/tmp/x/y.table"), "tmp/x/y");
    EXPECT_EQ(genRelativePath("/r/scripts/fx.old/a.table"), "fx.old/a");
    EXPECT_EQ(genRelativePath("/r/scripts/a/scripts/b.table"), "a/scripts/b");
    EXPECT_EQ(genRelativePath(""), std::nullopt);
    EXPECT_EQ(getClassName("atomAnimTable/fx/coin"), "coin");

    // The root is the parent of scripts, and it is accepted here under the names Resources and
    // Resource but not under me.
    EXPECT_EQ(resourceRoot("/home/me/Resources/scripts"), "/home/me/Resources");
    EXPECT_EQ(resourceRoot("/home/me/Resource/scripts"), "/home/me/Resource");
    EXPECT_EQ(resourceRoot("/home/me/scripts"), std::nullopt);
}

// Gives each file test an empty scripts/atomAnimTable folder and a place for editor files beside
// it. The folder's name depends on the run's seed and not on the test, so the tests of a run reuse
// it one after another. That is why the constructor clears it before building it.
class AtomFiles : public testing::Test {
protected:
    AtomFiles() {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder / "scripts/atomAnimTable");
    }
    ~AtomFiles() override { std::filesystem::remove_all(m_folder); }

    // Creates the folders for the source file, so if a folder is missing in a test it is one on
    // the output side. The stream is a temporary and closes at the end of its statement, so the
    // file is complete before the path is returned.
    std::filesystem::path editorFile(const std::string& name, std::string_view xml) {
        auto path = m_folder / "animation" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << xml;
        return path;
    }

    // Lists every regular file below scripts at any depth, so a temporary file left by a failed
    // write would show up too.
    std::vector<std::string> written() const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::recursive_directory_iterator(m_folder / "scripts"))
            if (file.is_regular_file())
                names.push_back(file.path().lexically_relative(m_folder / "scripts").string());
        return names;
    }

    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() /
        ("atom-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
};

TEST_F(AtomFiles, AConvertedFileIsWrittenWholeOrNotAtAll) {
    const auto good = convertFile(editorFile("coin.xml", kEditorFile), m_folder / "scripts");
    ASSERT_TRUE(std::holds_alternative<std::filesystem::path>(good)) << std::get<std::string>(good);
    EXPECT_EQ(written(), std::vector<std::string>{"atomAnimTable/coin.table"});

    const auto damaged = convertFile(editorFile("bad.xml", "<AnimationDefine><Resources>"), m_folder / "scripts");
    ASSERT_TRUE(std::holds_alternative<std::string>(damaged));
    EXPECT_NE(std::get<std::string>(damaged).find("bad.xml: at byte"), std::string::npos);

    // The fixture creates no fx folder below atomAnimTable, and the converter is expected to
    // report that and not to create it.
    const auto nowhere = convertFile(editorFile("fx/coin.xml", kEditorFile), m_folder / "scripts");
    ASSERT_TRUE(std::holds_alternative<std::string>(nowhere)) << "its folder is missing";
    EXPECT_NE(std::get<std::string>(nowhere).find("cannot be written"), std::string::npos);
    EXPECT_EQ(written(), std::vector<std::string>{"atomAnimTable/coin.table"}) << "nothing half-written beside it";
}

} // namespace
} // namespace effects::atom
