/*
 * Checks the editor's host that converts an animation file and plays the result. The two sides
 * talk through named dictionaries: the test puts the file's path in one, calls the host without
 * arguments, and reads the outcome from its flag. A play takes what was converted last, so convert
 * comes before eventAnimPlay.
 */
#include "editor/anim_host.h"

#include "core/dict.h"
#include "support/runtime_test.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace editor {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class AnimHostTest : public support::RuntimeTest {
protected:
    // The output folder for the group fx is made before any conversion runs.
    AnimHostTest() { fs::create_directories(m_root / "scripts/atomAnimTable/fx"); }

    /// An editor file of one picture with `atoms` fades, as the editor saves it.
    std::string save(int atoms, const std::string& name = "spark") {
        const fs::path file = m_root / "animation/fx" / (name + ".xml");
        fs::create_directories(file.parent_path());
        std::string animations;
        for (int atom = 0; atom < atoms; ++atom)
            animations += R"(<Alpha ResourceId="1" Duration="100" StartValue="0" StopValue="1"/>)";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the path is returned.
        std::ofstream(file) << fmt::format(R"(<AnimationDefine><Resources><Image Name="p" Id="1" Path="{}"
            Visible="true"/></Resources><Animations>{}</Animations></AnimationDefine>)",
                                           picture, animations);
        return file.generic_string();
    }

    void convert(const std::string& file) {
        core::Dict("animXml").setString("animXmlPath", file);
        host.eventGetXmlPath();
    }

    std::string flag() const { return core::Dict("animXml").getString("flag"); }

    // Declared before the host, which is built from this path; members are initialised in the
    // order of declaration.
    fs::path m_root = fs::path(engine.paths().folder(engine::Folder::Temp)) / "Resource";
    std::string picture = imageFile({8, 8});
    AnimHost host{m_root / "scripts"};
};

TEST_F(AnimHostTest, AConversionTellsItsOutcomeByTheFlagAlone) {
    convert(save(1));
    EXPECT_EQ(flag(), " ");
    EXPECT_EQ(core::Dict("animLua").getString("animLuaPath"), "atomAnimTable/fx/spark");

    std::ofstream(m_root / "animation/fx/broken.xml") << "<AnimationDefine>";
    convert((m_root / "animation/fx/broken.xml").generic_string());
    EXPECT_EQ(flag(), "") << "a failure leaves no blank of an earlier success";
    // A failure changes the flag but leaves the path of the last success, so the path alone does
    // not tell whether the conversion worked.
    EXPECT_EQ(core::Dict("animLua").getString("animLuaPath"), "atomAnimTable/fx/spark");
    convert("");
    EXPECT_EQ(flag(), "");
}

TEST_F(AnimHostTest, AnEditedFileConvertedAnewPlaysAsItNowIs) {
    convert(save(1));
    host.eventAnimPlay();
    advance(500ms);
    ASSERT_NE(host.animation(), nullptr);
    EXPECT_EQ(host.animation()->getAnimNum(), 1);
    EXPECT_TRUE(host.animation()->isFinished());

    // Saved under the same name as before, so a count of 3 shows that the earlier conversion is
    // not played again.
    convert(save(3));
    host.eventAnimPlay();
    ASSERT_NE(host.animation(), nullptr);
    EXPECT_EQ(host.animation()->getAnimNum(), 3);
}

TEST_F(AnimHostTest, APlayReplacesTheOneBeforeEvenBeforeItStarts) {
    convert(save(1));
    host.eventAnimPlay();
    // A weak reference, so the test can see the first animation go without keeping it alive.
    core::Weak<effects::AtomAnimNode> first(host.animation());
    host.eventAnimPlay();
    EXPECT_FALSE(first) << "released before its delayed start";
    core::DrawingBase* holder = host.animation()->getParent();
    advance(500ms);
    ASSERT_NE(holder, nullptr);
    // The holder has one child, so the replaced play left nothing behind.
    EXPECT_EQ(holder->getChildren().size(), 1u);
    EXPECT_TRUE(host.animation()->isFinished());
}

} // namespace
} // namespace editor
