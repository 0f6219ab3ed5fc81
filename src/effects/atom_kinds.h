#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// The 27 kinds of atom animation, one row each: what the table, the loader, the converter and the player know of a
// kind. Like atom_table.h it needs only the standard library, so the baker compiles it too.
namespace effects::atom {

// clang-format off
enum class AtomKind {
    Alpha, Color, Red, Green, Blue, Translate, TranslateX, TranslateY, Rotate, Scale, ScaleX, ScaleY,
    Bezier, BezierX, BezierY, Ellipse, EllipseX, EllipseY, Jump, Frame,
    AlphaSolid, ColorSolid, FrameSolid, PosSolid, TranslateSolid, RotateSolid, ScaleSolid,
};
// clang-format on

inline constexpr std::size_t kAtomKindCount = 27;

/// Animated kinds run over a duration in a slot of their own; plain solid ones set a value of the node once; the
/// incremental solid ones add a fixed prop in a slot of their own.
enum class Family { Animated, Solid, IncSolid };

/// How the converter reads an attribute: as a number, or as one of the three names of a centre.
enum class FieldType { Number, Center };

/// One value of a kind, in the order in which the kind takes its values.
struct AtomField {
    std::string_view key;       ///< in the table
    std::string_view attribute; ///< in the editor's XML
    std::optional<double> fallback = {};
    FieldType type = FieldType::Number;
};

inline constexpr std::size_t kMostFields = 9;

struct AtomKindInfo {
    AtomKind kind;
    std::string_view element;  ///< the editor's element, such as "Alpha"
    std::string_view typeName; ///< the table's type, such as "AtomAnimAlpha"
    Family family;
    bool readsEase; ///< whether the kind honours easeType and period
    std::array<AtomField, kMostFields> fieldArray;
    std::size_t fieldCount;

    std::span<const AtomField> fields() const { return {fieldArray.data(), fieldCount}; }
    bool takesSlot() const { return family != Family::Solid; }
};

std::span<const AtomKindInfo, kAtomKindCount> atomKinds();
const AtomKindInfo& atomKind(AtomKind kind);
const AtomKindInfo* atomKindByType(std::string_view typeName);
const AtomKindInfo* atomKindByElement(std::string_view element);

/// "Origin", "NodeCenter" and "CustomCenter" are 0, 1 and 2.
std::optional<int> centerTypeOf(std::string_view name);

/// "Normal", "Repeat" and "Loop" are 0, 1 and 2.
std::optional<int> animTypeOf(std::string_view name);

} // namespace effects::atom
