/*
 * Holds one compile-time row per atom kind and answers lookups into it. The rows lie in the order
 * of AtomKind, so a lookup by kind is a plain index, while lookups by table type or by editor
 * element scan the rows for an exact name. What they hand out points into this constant table, so
 * it stays valid for the whole run and nobody frees it. Two further lookups turn a name into its
 * position in a short list. A name that is not found gives null or an empty optional, so callers
 * must test the result.
 */
#include "effects/atom_kinds.h"

#include <algorithm>

namespace effects::atom {
namespace {

using F = AtomField;
// The type comes after the fallback in AtomField, so a row that uses this must spell out a
// fallback as well. The rows give 0, the number that centerTypeOf has for "Origin".
constexpr FieldType kCenter = FieldType::Center;

// Packs however many fields a kind has into the fixed array of AtomKindInfo and records their
// count. The order of the arguments is kept and matters, since it is the order in which the kind
// takes its values.
template <class... Fields>
constexpr AtomKindInfo row(AtomKind kind, std::string_view element, std::string_view typeName, Family family,
                           bool readsEase, Fields... fields) {
    // Jump, the longest row, passes 8 fields against the limit of 9. A kind with more than 9 needs
    // kMostFields raised first.
    static_assert(sizeof...(fields) <= kMostFields);
    // Array places after the last given field stay empty: no key, no attribute, no fallback.
    // fields() uses the count to leave them out, so loops should go through it and not over
    // fieldArray.
    return {kind, element, typeName, family, readsEase, {fields...}, sizeof...(fields)};
}

// Short only to keep the rows narrow; the solid families are written out where they occur.
constexpr auto A = Family::Animated;

// The own values of the kinds, in the order of the table format. A value with a fallback may be left out.
constexpr std::array<AtomKindInfo, kAtomKindCount> kKinds{
    row(AtomKind::Alpha, "Alpha", "AtomAnimAlpha", A, true, F{"startValue", "StartValue", 1},
        F{"endValue", "StopValue", 1}),
    row(AtomKind::Color, "Color", "AtomAnimColor", A, true, F{"startValueRed", "StartValueRed", 255},
        F{"endValueRed", "StopValueRed", 255}, F{"startValueGreen", "StartValueGreen", 255},
        F{"endValueGreen", "StopValueGreen", 255}, F{"startValueBlue", "StartValueBlue", 255},
        F{"endValueBlue", "StopValueBlue", 255}),
    row(AtomKind::Red, "Red", "AtomAnimRed", A, true, F{"startValue", "StartValue", 255},
        F{"endValue", "StopValue", 255}),
    row(AtomKind::Green, "Green", "AtomAnimGreen", A, true, F{"startValue", "StartValue", 255},
        F{"endValue", "StopValue", 255}),
    row(AtomKind::Blue, "Blue", "AtomAnimBlue", A, true, F{"startValue", "StartValue", 255},
        F{"endValue", "StopValue", 255}),
    row(AtomKind::Translate, "Translate", "AtomAnimTranslate", A, true, F{"startValueX", "StartValueX", 0},
        F{"endValueX", "StopValueX", 0}, F{"startValueY", "StartValueY", 0}, F{"endValueY", "StopValueY", 0}),
    row(AtomKind::TranslateX, "TranslateX", "AtomAnimTranslateX", A, true, F{"startValue", "StartValue"},
        F{"endValue", "StopValue"}),
    row(AtomKind::TranslateY, "TranslateY", "AtomAnimTranslateY", A, true, F{"startValue", "StartValue"},
        F{"endValue", "StopValue"}),
    row(AtomKind::Rotate, "Rotate", "AtomAnimRotate", A, true, F{"startValue", "StartValue"},
        F{"endValue", "StopValue"}, F{"centerType", "CenterType", 0, kCenter}, F{"centerX", "CenterX", 0},
        F{"centerY", "CenterY", 0}),
    row(AtomKind::Scale, "Scale", "AtomAnimScale", A, true, F{"startValueX", "StartValueX"},
        F{"endValueX", "StopValueX"}, F{"startValueY", "StartValueY"}, F{"endValueY", "StopValueY"},
        F{"centerType", "CenterType", 0, kCenter}, F{"centerX", "CenterX", 0}, F{"centerY", "CenterY", 0}),
    row(AtomKind::ScaleX, "ScaleX", "AtomAnimScaleX", A, true, F{"startValue", "StartValue"},
        F{"endValue", "StopValue"}, F{"centerType", "CenterType", 0, kCenter}, F{"centerX", "CenterX", 0},
        F{"centerY", "CenterY", 0}),
    row(AtomKind::ScaleY, "ScaleY", "AtomAnimScaleY", A, true, F{"startValue", "StartValue"},
        F{"endValue", "StopValue"}, F{"centerType", "CenterType", 0, kCenter}, F{"centerX", "CenterX", 0},
        F{"centerY", "CenterY", 0}),
    row(AtomKind::Bezier, "Bezier", "AtomAnimBezier", A, false, F{"startValueX", "StartValueX", 0},
        F{"endValueX", "StopValueX", 0}, F{"startValueY", "StartValueY", 0}, F{"endValueY", "StopValueY", 0},
        F{"controlValueX", "ControlValueX", 0}, F{"controlValueY", "ControlValueY", 0}),
    row(AtomKind::BezierX, "BezierX", "AtomAnimBezierX", A, false, F{"startValue", "StartValue"},
        F{"endValue", "StopValue"}, F{"controlValue", "ControlValue"}),
    row(AtomKind::BezierY, "BezierY", "AtomAnimBezierY", A, false, F{"startValue", "StartValue"},
        F{"endValue", "StopValue"}, F{"controlValue", "ControlValue"}),
    row(AtomKind::Ellipse, "Ellipse", "AtomAnimEllipse", A, false, F{"centerX", "CenterX", 0},
        F{"centerY", "CenterY", 0}, F{"axisX", "AxisX", 0}, F{"axisY", "AxisY", 0}, F{"startAngle", "StartAngle", 0},
        F{"endAngle", "StopAngle", 0}),
    row(AtomKind::EllipseX, "EllipseX", "AtomAnimEllipseX", A, false, F{"center", "Center", 0}, F{"axis", "Axis", 0},
        F{"startAngle", "StartAngle", 0}, F{"endAngle", "StopAngle", 0}),
    row(AtomKind::EllipseY, "EllipseY", "AtomAnimEllipseY", A, false, F{"center", "Center", 0}, F{"axis", "Axis", 0},
        F{"startAngle", "StartAngle", 0}, F{"endAngle", "StopAngle", 0}),
    row(AtomKind::Jump, "Jump", "AtomAnimJump", A, false, F{"startValueX", "StartValueX", 0},
        F{"endValueX", "StopValueX", 0}, F{"startValueY", "StartValueY", 0}, F{"endValueY", "StopValueY", 0},
        F{"timesX", "TimesX"}, F{"timesY", "TimesY"}, F{"jumpX", "JumpX", 0}, F{"jumpY", "JumpY", 0}),
    row(AtomKind::Frame, "Frame", "AtomAnimFrame", A, false, F{"num", "Num"}),
    row(AtomKind::AlphaSolid, "AlphaSolid", "AtomAnimAlphaSolid", Family::Solid, false,
        F{"transparency", "Transparency"}),
    row(AtomKind::ColorSolid, "ColorSolid", "AtomAnimColorSolid", Family::Solid, false, F{"colorR", "ColorR"},
        F{"colorG", "ColorG"}, F{"colorB", "ColorB"}),
    row(AtomKind::FrameSolid, "FrameSolid", "AtomAnimFrameSolid", Family::Solid, false, F{"iterator", "Iterator"}),
    row(AtomKind::PosSolid, "PosSolid", "AtomAnimPosSolid", Family::Solid, false, F{"posX", "PosX"}, F{"posY", "PosY"}),
    row(AtomKind::TranslateSolid, "TranslateSolid", "AtomAnimTranslateSolid", Family::IncSolid, false,
        F{"tranX", "TranX"}, F{"tranY", "TranY"}),
    row(AtomKind::RotateSolid, "RotateSolid", "AtomAnimRotateSolid", Family::IncSolid, false,
        F{"angleValue", "AngleValue"}, F{"centerType", "CenterType", 0, kCenter}, F{"centerX", "CenterX", 0},
        F{"centerY", "CenterY", 0}),
    row(AtomKind::ScaleSolid, "ScaleSolid", "AtomAnimScaleSolid", Family::IncSolid, false, F{"valueX", "ValueX"},
        F{"valueY", "ValueY"}, F{"centerType", "CenterType", 0, kCenter}, F{"centerX", "CenterX", 0},
        F{"centerY", "CenterY", 0}),
};

// Compares each row's own kind with its position, so Alpha must be at 0, Color at 1 and ScaleSolid
// at 26.
constexpr bool inEnumOrder() {
    for (std::size_t index = 0; index < kKinds.size(); ++index)
        if (static_cast<std::size_t>(kKinds[index].kind) != index)
            return false;
    return true;
}
// atomKind indexes without looking at the row's kind, so two swapped rows would silently give one
// kind the fields of the other. This stops the build instead. It also catches a forgotten row: the
// array would be filled up with an empty one whose kind is 0, which does not match position 26.
static_assert(inEnumOrder());

} // namespace

// The extent is part of the type, so callers get the number of kinds at compile time.
std::span<const AtomKindInfo, kAtomKindCount> atomKinds() {
    return kKinds;
}

// There is no range check: the argument must be one of the enumerators, not a number cast from
// input. Input goes through the two name lookups below, which can say no.
const AtomKindInfo& atomKind(AtomKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

// Matches the name used in tables, with case: "AtomAnimAlpha" finds the first row, while "Alpha"
// gives null here.
const AtomKindInfo* atomKindByType(std::string_view typeName) {
    const auto found = std::ranges::find(kKinds, typeName, &AtomKindInfo::typeName);
    return found == kKinds.end() ? nullptr : &*found;
}

// The counterpart for names from the editor's XML: "Alpha" finds the first row and "AtomAnimAlpha"
// gives null.
const AtomKindInfo* atomKindByElement(std::string_view element) {
    const auto found = std::ranges::find(kKinds, element, &AtomKindInfo::element);
    return found == kKinds.end() ? nullptr : &*found;
}

// The result is the distance from the start of the list, so "CustomCenter" at index 2 gives 2.
// Reordering the names changes the numbers, and a new name belongs at the end. An unknown or empty
// name gives no value rather than 0, which would read as "Origin".
std::optional<int> centerTypeOf(std::string_view name) {
    constexpr std::array<std::string_view, 3> kNames{"Origin", "NodeCenter", "CustomCenter"};
    const auto found = std::ranges::find(kNames, name);
    return found == kNames.end() ? std::nullopt : std::optional(static_cast<int>(found - kNames.begin()));
}

// Works by position like centerTypeOf: "Repeat" at index 1 gives 1, so the order of the names is
// fixed here too.
std::optional<int> animTypeOf(std::string_view name) {
    constexpr std::array<std::string_view, 3> kNames{"Normal", "Repeat", "Loop"};
    const auto found = std::ranges::find(kNames, name);
    return found == kNames.end() ? std::nullopt : std::optional(static_cast<int>(found - kNames.begin()));
}

} // namespace effects::atom
