/*
 * Registers gallery scenes that show animations at an early and a late moment. One scene lays out
 * every atom kind in a grid: it writes a module as Lua-style table text, with one node and its
 * atoms per kind, then reads, loads and plays it as a single animation. The other scenes play
 * named animations through AtomAnimManager. A cell's index ties everything together: it gives the
 * position and the id by which atoms find their coin.
 */
#include "effects/atom_anim_node.h"
#include "effects/atom_kinds.h"
#include "gallery/catalog.h"
#include "ui/text.h"

#include <fmt/format.h>

namespace gallery {

namespace {

/// What each kind does to its coin, over one second, or after half a second for the solid kinds.
constexpr std::pair<std::string_view, std::string_view> kKindValues[] = {
    {"Alpha", R"(["startValue"] = 1, ["endValue"] = 0.2)"},
    {"Color", R"(["endValueGreen"] = 80, ["endValueBlue"] = 80)"},
    {"Red", R"(["startValue"] = 255, ["endValue"] = 40)"},
    {"Green", R"(["startValue"] = 255, ["endValue"] = 40)"},
    {"Blue", R"(["startValue"] = 255, ["endValue"] = 40)"},
    {"Translate", R"(["endValueX"] = 60, ["endValueY"] = 40, ["easeType"] = "BackOut")"},
    {"TranslateX", R"(["startValue"] = -40, ["endValue"] = 60, ["easeType"] = "BounceOut")"},
    {"TranslateY", R"(["startValue"] = -20, ["endValue"] = 40, ["easeType"] = "SinInOut")"},
    {"Rotate", R"(["startValue"] = 0, ["endValue"] = 270, ["centerType"] = 1)"},
    {"Scale", R"(["startValueX"] = 0.4, ["endValueX"] = 1.6, ["startValueY"] = 0.4, ["endValueY"] = 1.6,
                 ["centerType"] = 1, ["easeType"] = "ElasticOut")"},
    {"ScaleX", R"(["startValue"] = 1, ["endValue"] = 2, ["centerType"] = 1)"},
    {"ScaleY", R"(["startValue"] = 1, ["endValue"] = 0.3, ["centerType"] = 1)"},
    {"Bezier", R"(["endValueX"] = 80, ["controlValueX"] = 40, ["controlValueY"] = -60)"},
    {"BezierX", R"(["startValue"] = -40, ["endValue"] = 60, ["controlValue"] = 100)"},
    {"BezierY", R"(["startValue"] = 0, ["endValue"] = 40, ["controlValue"] = -60)"},
    {"Ellipse", R"(["axisX"] = 50, ["axisY"] = 30, ["startAngle"] = 0, ["endAngle"] = 300)"},
    {"EllipseX", R"(["axis"] = 50, ["startAngle"] = 0, ["endAngle"] = 180)"},
    {"EllipseY", R"(["axis"] = 40, ["startAngle"] = 0, ["endAngle"] = 270)"},
    {"Jump", R"(["endValueX"] = 80, ["timesX"] = 0, ["timesY"] = 2, ["jumpY"] = 30)"},
    {"Frame", R"(["num"] = 7)"},
    {"AlphaSolid", R"(["transparency"] = 0.3)"},
    {"ColorSolid", R"(["colorG"] = 90, ["colorB"] = 255)"},
    {"FrameSolid", R"(["iterator"] = 3)"},
    {"PosSolid", R"(["posX"] = 70, ["posY"] = -30)"},
    {"TranslateSolid", R"(["tranX"] = 50, ["tranY"] = -20)"},
    {"RotateSolid", R"(["angleValue"] = 60, ["centerType"] = 1)"},
    {"ScaleSolid", R"(["valueX"] = 1.8, ["valueY"] = 0.6, ["centerType"] = 1)"},
};
// Stops the build when a kind is added without a row here. Only the count is compared, not the
// names.
static_assert(std::size(kKindValues) == effects::atom::kAtomKindCount);

constexpr std::size_t kColumns = 7;
constexpr float kCellWidth = 180;
constexpr float kCellHeight = 175;

/// The top left corner of a kind's cell.
core::Vec2 cellCorner(std::size_t index) {
    // Cells fill row by row: index 9 gives column 2 and row 1, so its corner is at (360, 175).
    const std::size_t column = index % kColumns;
    const std::size_t row = index / kColumns;
    return {static_cast<float>(column) * kCellWidth, static_cast<float>(row) * kCellHeight};
}

/// A cell at its place in the grid, holding the coin that its kind acts on.
std::string cellEntry(std::size_t index) {
    std::string frames;
    // Seven pictures, 1.png to 7.png, match the num of 7 in the Frame row; a shorter list would
    // not cover it.
    for (int frame = 1; frame <= 7; ++frame)
        frames += fmt::format(R"({{["path"] = "{}.png", ["packFile"] = "pintu/coin_pin"}},)", frame);
    // Doubled braces print as single ones. Argument 0 is used twice, so the cell's name and the
    // coin's resourceId carry the same index, and the atoms use that index as their id.
    return fmt::format(R"({{["name"] = "cell{0}", ["x"] = {1}, ["y"] = {2}, ["origVisible"] = true,
                           {{["typeName"] = "AnimFrame", ["name"] = "coin", ["resourceId"] = "{0}",
                             ["origVisible"] = true, ["file"] = {{{3}}}}}}},)",
                       index, 60 + cellCorner(index).x, 90 + cellCorner(index).y, frames);
}

/// Every kind on a coin of its own, with its name under it.
void showEveryKind(Stage& stage) {
    std::string nodes;
    std::string atoms;
    for (std::size_t index = 0; index < std::size(kKindValues); ++index) {
        const auto& [kind, values] = kKindValues[index];
        nodes += cellEntry(index);
        const bool solid = kind.ends_with("Solid");
        // The kind completes the type name, so Alpha becomes AtomAnimAlpha. The row's values are
        // pasted in as they stand, so they must be valid table fields without a trailing comma.
        atoms += fmt::format(R"({{["type"] = "AtomAnim{}", ["id"] = "{}", ["duration"] = 1000, ["delay"] = {}, {}}},)",
                             kind, index, solid ? 500 : 0, values);
        // A solid atom never shows its node, so a still scale that lasts the whole shot does.
        if (solid)
            atoms +=
                fmt::format(R"({{["type"] = "AtomAnimScale", ["id"] = "{}", ["duration"] = 5000, ["startValueX"] = 1,
                                     ["endValueX"] = 1}},)",
                            index);
        auto& name = stage.root().add<ui::Text>(std::string(kind),
                                                ui::TextOptions{.fontSize = 20, .color = core::Color{255, 215, 106}});
        name.setPos(cellCorner(index) + core::Vec2{30, 30});
    }
    // Each entry ends with its own comma, so nodes and atoms can simply be joined into one table.
    auto module = effects::atom::readModule("kinds = {" + nodes + atoms + "}");
    auto animation = effects::readAnimation(std::get<effects::atom::Module>(module).table);
    // std::get throws if the table did not read as a specification, so a mistake in a row stops
    // the scene instead of leaving it blank.
    auto& node = stage.root().addChild(effects::loadAnimation(std::get<effects::AnimationSpec>(animation)));
    // Set before play, so that the node does not release itself when its animation ends.
    node.setAutoRelease(false);
    node.play();
}

} // namespace

void addAnimations(Catalog& catalog) {
    // At 250 ms the solid kinds are still within their 500 ms delay; at 900 ms they have acted,
    // and the one-second kinds are near their end.
    for (const auto& [moment, wait] : {std::pair{"early", 250ms}, std::pair{"late", 900ms}}) {
        catalog.add(fmt::format("animations/kinds_{}", moment), [wait = wait](Stage& stage) {
            showEveryKind(stage);
            stage.wait(wait);
        });
        for (const char* name : {"coin_burst", "award_banner"}) {
            // Both values are captured by copy, so the scene does not depend on the loop
            // variables. The name points to a string literal, which lives as long as the program.
            catalog.add(fmt::format("animations/{}_{}", name, moment), [name, wait = wait](Stage& stage) {
                effects::AtomAnimManager::playAnim(fmt::format("atomAnimTable/fx/{}", name),
                                                   {.pos = core::Vec2{640, 360}, .autoRelease = false});
                // These scenes wait 200 ms longer than the grid: 450 ms for early and 1100 ms for
                // late.
                stage.wait(200ms + wait);
            });
        }
    }
}

} // namespace gallery
