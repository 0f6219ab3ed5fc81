/*
 * Feeds arbitrary text to the animation loader and plays whatever it accepts in one running
 * program. Input that starts with '<' is converted as an editor file, written out as a module and
 * read back; other input is read as a module directly. Both ways end in play, which builds the
 * node, lets it run and removes it again. Refused input is a normal result, while a table that
 * changes on its way through text is a failure.
 */
#include "base/files.h"
#include "core/root_node.h"
#include "drive/driver.h"
#include "effects/atom_anim_node.h"
#include "effects/atom_converter.h"
#include "engine/paths.h"
#include "fuzz/survive.h"
#include "fuzz/targets.h"

#include <filesystem>

namespace fuzz {
namespace {

using namespace std::chrono_literals;

// A small valid file to start from: the animations refer to the resources by id, the image 2, the
// frame list 3 and the node 1 around them, so changed inputs can also break those references.
constexpr std::string_view kEditorFile = R"(<AnimationDefine><Resources>
<Node Name="n" Id="1" Visible="true"><Children><Image Name="i" Id="2" Path="ui/shade.png" Visible="true"/>
<Images Name="f" Id="3" Visible="true"><F><P Path="1.png" PackFile="pintu/coin_pin"/></F></Images></Children></Node>
</Resources><Animations>
<Scale ResourceId="2" Duration="300" EaseType="BackOut" StartValueX="0" StopValueX="1" CenterType="NodeCenter"/>
<Jump ResourceId="3" Duration="200" TimesY="2" JumpY="30"/><Frame ResourceId="3" Duration="100" Num="1"/>
<PosSolid ResourceId="1" StartTime="50" PosX="3"/></Animations></AnimationDefine>)";

/// Reads an animation table or an editor file as a hot update or an author could bring it, and plays what it makes
/// on the running program. What the converter writes must read back to the same text.
class AnimTablesTarget : public Target {
public:
    AnimTablesTarget() { m_driver.step(); }

    std::vector<std::string> seeds() override {
        std::vector<std::string> inputs{std::string(kEditorFile)};
        // With this error code a missing tables folder gives an empty walk instead of an
        // exception, and the editor file above remains as the only seed.
        std::error_code error;
        const std::filesystem::path tables = m_driver.engine().paths().data() + "/scripts/atomAnimTable";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tables, error))
            if (entry.path().extension() == effects::atom::kTableExtension)
                inputs.push_back(base::readFile(entry.path().string()).value_or(""));
        return inputs;
    }

    void feed(std::string_view input) override {
        if (input.starts_with('<'))
            feedEditorFile(input);
        else
            play(effects::atom::readModule(input));
    }

private:
    void feedEditorFile(std::string_view input) {
        auto table = effects::atom::convertXml(input);
        if (!std::holds_alternative<effects::atom::Table>(table))
            return;
        // The table is written, read and written again, and the two texts are compared, so tables
        // need no comparison of their own. What is played below is the table that was read back.
        const std::string text = effects::atom::moduleText({"fuzzed", std::get<effects::atom::Table>(table)});
        const auto read = effects::atom::readModule(text);
        require(std::holds_alternative<effects::atom::Module>(read), "a written table does not read back");
        require(effects::atom::moduleText(std::get<effects::atom::Module>(read)) == text,
                "a written table reads back to another text");
        play(read);
    }

    // Reading the module, reading the animation and loading the node can each yield nothing, and
    // each time the input is simply done.
    void play(const effects::atom::ReadResult& read) {
        const auto* module = std::get_if<effects::atom::Module>(&read);
        if (!module)
            return;
        const auto animation = effects::readAnimation(module->table);
        const auto* spec = std::get_if<effects::AnimationSpec>(&animation);
        if (!spec)
            return;
        // The node moves into the root node's children, so it lives on after this block and is
        // played through the reference that addChild returns.
        m_driver.program().guard([&] {
            if (auto node = effects::loadAnimation(*spec)) {
                effects::AtomAnimNode& played = core::getRootNode().addChild(std::move(node));
                played.play();
            }
        });
        survive(m_driver, [&] { m_driver.wait(500ms); });
        // The driver is kept from one input to the next, so the animations are taken out again and
        // a step is run; otherwise they would still be there when the next input plays.
        survive(m_driver, [&] {
            for (core::DrawingBase* child : core::getRootNode().getChildren())
                if (dynamic_cast<effects::AtomAnimNode*>(child))
                    child->destroy();
            m_driver.step();
        });
    }

    drive::Driver m_driver;
};

} // namespace

std::unique_ptr<Target> makeAnimTablesTarget() {
    return std::make_unique<AnimTablesTarget>();
}

} // namespace fuzz
