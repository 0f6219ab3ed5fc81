// wongphai-editor: plays the hosts of the animation editor and the layout editor, as CI and a developer need them.

#include "app/command_line.h"
#include "base/strings.h"
#include "common/string_tables.h"
#include "core/dict.h"
#include "core/runtime.h"
#include "editor/anim_host.h"
#include "editor/layout_bridge.h"
#include "effects/atom_converter.h"
#include "engine/bitmap.h"
#include "engine/engine.h"
#include "engine/paths.h"

#include <fmt/core.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// All values stay text until they are needed. An empty string means the option was not given,
// which is how main picks the work to do and how writeShot knows that no picture is wanted.
struct Options {
    std::string convert;
    std::string out;
    std::string anim;
    std::string resources;
    std::string layout;
    std::string startLayout = "view/kScreen_960_640/LobbyLayout";
    std::string at = "1000";
    std::string shot;
};

/// The kernel with the string tables and nothing of the hall, as an editor's preview runs.
struct Preview {
    // The string tables and the atom runtime are installed here, after engine and runtime exist,
    // so code that holds a Preview can load layouts and animations at once.
    explicit Preview(const app::Launch& launch) : engine(launch.engine), runtime(engine) {
        common::loadStringTables();
        effects::installAtomRuntime();
    }

    // An empty name is a request for nothing and succeeds without taking a screenshot, so callers
    // pass options.shot along unchecked. A picture that cannot be saved ends the run.
    void writeShot(const std::string& file) {
        if (!file.empty() && !engine.screenshot().savePng(file))
            throw std::runtime_error("cannot write " + file);
    }

    // The order of these two members matters: runtime is built from engine, so engine must be
    // constructed first and destroyed last.
    engine::Engine engine;
    core::Runtime runtime;
};

// Accepts zero and above: "1000" gives 1000 ms, while "-5" or a word throws. It runs only for
// --anim, so a bad --at goes unnoticed in the other modes.
base::Millis millisOf(const std::string& text) {
    const auto value = base::parseInteger(text);
    if (!value || *value < 0)
        throw std::runtime_error("--at takes milliseconds");
    return base::Millis(*value);
}

/// Every editor file below the folder becomes its table below `out`, as the build makes them.
int convertFolder(const Options& options) {
    if (options.out.empty())
        throw std::runtime_error("--convert needs --out, the scripts folder to write into");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(options.convert))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.push_back(entry.path());
    // A directory walk comes in no fixed order; sorting makes the messages come out in the same
    // order on each run.
    std::sort(files.begin(), files.end());
    int faults = 0;
    for (const fs::path& file : files) {
        // The folder of the table is made before the conversion writes into it. A file for which
        // placeOf finds no table place skips this step but still goes to convertFile, whose answer
        // decides whether it counts as a fault.
        if (const auto place = effects::atom::placeOf(file.generic_string());
            std::holds_alternative<effects::atom::TablePlace>(place))
            fs::create_directories(
                (options.out / fs::path(std::get<effects::atom::TablePlace>(place).file())).parent_path());
        const auto written = effects::atom::convertFile(file, options.out);
        // A text in the result is the reason for a failure. It is printed and counted, and the
        // loop goes on, so one run reports every faulty file.
        if (const auto* fault = std::get_if<std::string>(&written)) {
            fmt::print(stderr, "{}\n", *fault);
            ++faults;
        }
    }
    // With 5 files and 2 faults this prints "converted 3 of 5 files" and the exit status is a
    // failure. A folder without editor files prints 0 of 0 and succeeds.
    fmt::print("converted {} of {} files\n", files.size() - static_cast<std::size_t>(faults), files.size());
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// The animation editor's round: the host names the file, has it converted, plays it and looks.
int playAnimation(const app::Launch& launch, const Options& options) {
    // The preview has to exist before the root is chosen, because the default root lies in the
    // temporary folder that the engine's paths give.
    Preview preview(launch);
    const fs::path root = options.resources.empty()
                              ? fs::path(preview.engine.paths().folder(engine::Folder::Temp)) / "Resource"
                              : fs::path(options.resources);
    // The absolute path with forward slashes is used both to find the table's place and as the
    // path handed to the host, so both see the same name.
    const fs::path xml = fs::absolute(options.anim);
    if (const auto place = effects::atom::placeOf(xml.generic_string());
        std::holds_alternative<effects::atom::TablePlace>(place))
        fs::create_directories((root / "scripts" / std::get<effects::atom::TablePlace>(place).file()).parent_path());

    // The host gets the same scripts folder in which the table's parent folder was just made.
    // Requests and answers pass through named stores: animXmlPath must be set before
    // eventGetXmlPath is called, and flag is read after it.
    editor::AnimHost host(root / "scripts");
    core::Dict("animXml").setString("animXmlPath", xml.generic_string());
    host.eventGetXmlPath();
    // A flag of exactly one space means that the conversion went well; with any other text the
    // host's fault becomes the error.
    if (core::Dict("animXml").getString("flag") != " ")
        throw std::runtime_error(host.fault());
    host.eventAnimPlay();
    // Conversion and playing are checked apart: a file can be converted and still leave the host
    // without an animation, and the lines below use that pointer.
    if (!host.animation())
        throw std::runtime_error(options.anim + " was converted but does not play");
    const std::string modulePath = core::Dict("animLua").getString("animLuaPath");
    // The engine runs for the --at time before the state is printed and the picture taken, so both
    // show the animation at the same moment.
    preview.engine.run(millisOf(options.at));
    fmt::print("{}: {} atoms, {}\n", modulePath, host.animation()->getAnimNum(),
               host.animation()->isFinished() ? "finished" : "playing");
    preview.writeShot(options.shot);
    return EXIT_SUCCESS;
}

/// A line of a layout script; false with the reason when it does not hold.
class LayoutScript {
public:
    explicit LayoutScript(Preview& preview, const Options& options)
        : m_preview(preview), m_bridge(options.startLayout) {}

    // Lines are counted from 1, blank lines and remarks included, so the number matches what a
    // text editor shows. The first line that throws ends the script, and its reason is passed on
    // with file and number in front.
    void run(std::istream& input, const std::string& file) {
        std::string line;
        for (int number = 1; std::getline(input, line); ++number) {
            try {
                perform(base::trim(line));
            } catch (const std::exception& fault) {
                throw std::runtime_error(fmt::format("{}:{}: {}", file, number, fault.what()));
            }
        }
    }

private:
    // The first word chooses the command and the remainder is its argument text. Asking args.at
    // for a word that is not there throws, which run reports as a fault of that line.
    void perform(std::string_view line) {
        if (line.empty() || line.starts_with('#'))
            return;
        std::istringstream words{std::string(line)};
        std::string command;
        words >> command;
        std::string rest;
        std::getline(words >> std::ws, rest);
        // The text command takes its value from rest instead of args, to keep the spaces in it:
        // for "text newName Main Hall" the key has 7 characters, so the value starts at 8 and is
        // "Main Hall". Without a value, std::min holds the start at the end of rest, which gives
        // an empty text where substr would otherwise throw.
        const auto args = base::split(rest, " ");
        if (command == "int")
            m_dict.setInt(args.at(0), integer(args.at(1)));
        else if (command == "text")
            m_dict.setString(args.at(0), rest.substr(std::min(rest.size(), args.at(0).size() + 1)));
        else if (command == "node")
            describe(args);
        else if (command == "call")
            call(args.at(0));
        else if (command == "expect")
            expect(args);
        else if (command == "wait")
            m_preview.engine.run(base::Millis(integer(args.at(0))));
        else if (command == "shot")
            m_preview.writeShot(args.at(0));
        else
            throw std::runtime_error("no such command as " + command);
    }

    static std::int64_t integer(const std::string& text) {
        const auto value = base::parseInteger(text);
        if (!value)
            throw std::runtime_error(text + " is not a whole number");
        return *value;
    }

    /// `node key=value ...`: a description as the host writes one, whole numbers as integers.
    void describe(const std::vector<std::string>& fields) {
        // Fields are numbered from 1. `node x=10 file=a.png` writes name1 x, type1 0, value1 10,
        // name2 file, type2 2, value2 a.png, and then num 2.
        int count = 0;
        for (const std::string& field : fields) {
            // The first equals sign parts key from value, so "a=b=c" is key a with value "b=c". A
            // value cannot hold a space, since the line was already split there.
            const auto equals = field.find('=');
            if (equals == std::string::npos)
                throw std::runtime_error(field + " is not key=value");
            const std::string value = field.substr(equals + 1);
            ++count;
            m_dict.setString(fmt::format("name{}", count), field.substr(0, equals));
            if (const auto whole = base::parseInteger(value)) {
                m_dict.setInt(fmt::format("type{}", count), 0);
                m_dict.setInt(fmt::format("value{}", count), *whole);
            } else {
                m_dict.setInt(fmt::format("type{}", count), 2);
                m_dict.setString(fmt::format("value{}", count), value);
            }
        }
        // Entries of an earlier, longer description are not cleared from the store; num tells how
        // many belong to this one.
        m_dict.setInt("num", count);
    }

    // Takes no arguments of its own: the lines before it must have put them into the store with
    // int, text or node.
    void call(const std::string& name) {
        using Bridge = editor::LayoutBridge;
        const std::map<std::string, void (Bridge::*)(), std::less<>> commands{
            {"editor_setPos", &Bridge::setPos},
            {"editor_setName", &Bridge::setName},
            {"editor_setLevel", &Bridge::setLevel},
            {"editor_addChild", &Bridge::addChild},
            {"editor_removeChild", &Bridge::removeChild},
            {"editor_calcSetPos", &Bridge::calcSetPos},
            {"editor_newNode", &Bridge::newNode},
            {"editor_reCreateNode", &Bridge::reCreateNode},
            {"editor_readPack", &Bridge::readPack},
            {"editor_getDrawingId", &Bridge::getDrawingId},
            {"editor_res_create_text_image", &Bridge::resCreateTextImage},
            {"editor_res_get_image_size", &Bridge::resGetImageSize},
            {"editor_res_delete", &Bridge::resDelete},
            {"editor_drawing_create_image", &Bridge::drawingCreateImage},
            {"editor_drawing_delete", &Bridge::drawingDelete},
        };
        const auto found = commands.find(name);
        if (found == commands.end())
            throw std::runtime_error("no such bridge call as " + name);
        (m_bridge.*found->second)();
        // One engine step follows each command, so the next line of the script meets the scene
        // after a step and not in the middle of a change.
        m_preview.engine.step();
    }

    /// `expect KEY VALUE` of the store; `expect node TIME gone`, `... parent TIME`, `... name NAME`,
    /// `... children N`, `... pos X Y`.
    void expect(const std::vector<std::string>& args) {
        // The script does not say whether a key holds a number or a text, so the value is read
        // both ways and one match is enough.
        if (args.at(0) != "node") {
            const std::string found = std::to_string(m_dict.getInt64(args.at(0)));
            const std::string text = m_dict.getString(args.at(0));
            if (found != args.at(1) && text != args.at(1))
                throw std::runtime_error(
                    fmt::format("{} is {}, not {}", args.at(0), text.empty() ? found : text, args.at(1)));
            return;
        }
        const core::DrawingBase* node = m_bridge.node(integer(args.at(1)));
        const std::string& what = args.at(2);
        // This check must come before the one for a missing node, because here a missing node is
        // the wanted result.
        if (what == "gone") {
            if (node)
                throw std::runtime_error(fmt::format("node {} is still there", args.at(1)));
            return;
        }
        if (!node)
            throw std::runtime_error(fmt::format("node {} is not there", args.at(1)));
        const std::string shown = what == "parent"     ? parentTime(*node)
                                  : what == "name"     ? node->getName()
                                  : what == "children" ? std::to_string(node->getChildren().size())
                                  : what == "pos"      ? fmt::format("{} {}", node->getPos().x, node->getPos().y)
                                                       : throw std::runtime_error("no such check as " + what);
        // The words after the check are joined again with single spaces, so `pos 10 20` is
        // compared as "10 20", the form in which the position is shown, and a name may contain
        // spaces.
        std::string wanted = args.at(3);
        for (std::size_t more = 4; more < args.size(); ++more)
            wanted += " " + args[more];
        if (shown != wanted)
            throw std::runtime_error(fmt::format("the {} of node {} is {}, not {}", what, args.at(1), shown, wanted));
    }

    // The bridge finds nodes by id but not ids by node, so the ids are tried one after another and
    // the lowest that names the parent wins. The answer "none" covers a node without a parent as
    // well as a parent that has no id in the range tried.
    std::string parentTime(const core::DrawingBase& node) const {
        for (std::int64_t time = 0; time < kMostIds; ++time)
            if (const core::DrawingBase* named = m_bridge.node(time); named && named == node.getParent())
                return std::to_string(time);
        return "none";
    }

    // The search stops before this number, so 99999 is the highest id it can report.
    static constexpr std::int64_t kMostIds = 100000;

    Preview& m_preview;
    editor::LayoutBridge m_bridge;
    // The same named store that the bridge reads its arguments from and writes its results to,
    // which is what connects int, text, node and expect with call.
    core::Dict m_dict{"editor"};
};

// The script is opened before the preview is built, so a wrong path fails without starting an
// engine. The LayoutScript is declared after the Preview it refers to and therefore goes first. A
// line that fails throws past writeShot, so the final picture exists only when the whole script
// held.
int playLayout(const app::Launch& launch, const Options& options) {
    std::ifstream input(options.layout);
    if (!input)
        throw std::runtime_error("cannot read " + options.layout);
    Preview preview(launch);
    LayoutScript script(preview, options);
    script.run(input, options.layout);
    preview.writeShot(options.shot);
    fmt::print("{}: every line held\n", options.layout);
    return EXIT_SUCCESS;
}

} // namespace

// Each option is bound to a field of options, and the function given to run reads them by
// reference once the arguments are parsed. When several modes are given, --convert goes before
// --anim and --anim before --layout; the others are ignored.
int main(int argc, char** argv) {
    app::Launch launch;
    Options options;
    app::CommandLine commandLine("wongphai-editor",
                                 "Plays the hosts of the animation and layout editors: see docs/tools.md.", launch);
    commandLine.option("--convert", options.convert, "Converts every editor file below this folder", "FOLDER");
    commandLine.option("--out", options.out, "The scripts folder that --convert writes its tables into", "FOLDER");
    commandLine.option("--anim", options.anim, "Converts this editor file and plays it", "FILE");
    commandLine.option("--resources", options.resources, "The resource root of --anim; a temporary one by default",
                       "FOLDER");
    commandLine.option("--at", options.at, "How long --anim plays before its picture is taken", "MS");
    commandLine.option("--layout", options.layout, "Sends the layout editor's commands of this script", "FILE");
    commandLine.option("--start-layout", options.startLayout, "The layout that --layout starts from", "PATH");
    commandLine.option("--shot", options.shot, "Writes the picture at the end", "PNG");
    return commandLine.run(argc, argv, [&] {
        if (!options.convert.empty())
            return convertFolder(options);
        if (!options.anim.empty())
            return playAnimation(launch, options);
        if (!options.layout.empty())
            return playLayout(launch, options);
        throw std::runtime_error("give --convert, --anim or --layout");
    });
}
