#pragma once

#include "engine/input.h"
#include "engine/paint.h"
#include "engine/platform.h"

namespace core {

using engine::Align;
using engine::BlendFactor;
using engine::Filter;
using engine::FingerAction;
using engine::Platform;
using engine::Primitive;

enum class AnimKind {
    kAnimNormal, ///< one period, then it holds the end value
    kAnimRepeat, ///< period after period, each from the start to the end
    kAnimLoop,   ///< period after period, there and back
};
using enum AnimKind;

/// What a turn or a scale leaves in place: the drawing's origin, its centre, or a given point.
enum class CenterKind { kNotCenter, kCenterDrawing, kCenterXY };
using enum CenterKind;

/// Every picture is kept in full colour; only `kRGBGray` changes how one looks.
enum class ImageFormat { kRGBA8888, kRGBA4444, kRGBA5551, kRGB565, kRGBGray = 0x100 };
using enum ImageFormat;

enum class TextMode { kTextSingleLine, kTextMultiLines };
using enum TextMode;

enum class FocusAction { kFocusIn, kFocusOut };
using enum FocusAction;

/// Which of a mesh's optional arrays are drawn.
enum class RenderData { kRenderDataDefault = 0, kRenderDataTexture = 16, kRenderDataColors = 32, kRenderDataAll = 48 };
using enum RenderData;

inline constexpr Align kAlignCenter = Align::Center;
inline constexpr Align kAlignTop = Align::Top;
inline constexpr Align kAlignTopRight = Align::TopRight;
inline constexpr Align kAlignRight = Align::Right;
inline constexpr Align kAlignBottomRight = Align::BottomRight;
inline constexpr Align kAlignBottom = Align::Bottom;
inline constexpr Align kAlignBottomLeft = Align::BottomLeft;
inline constexpr Align kAlignLeft = Align::Left;
inline constexpr Align kAlignTopLeft = Align::TopLeft;

inline constexpr FingerAction kFingerDown = FingerAction::Down;
inline constexpr FingerAction kFingerMove = FingerAction::Move;
inline constexpr FingerAction kFingerUp = FingerAction::Up;
inline constexpr FingerAction kFingerCancel = FingerAction::Cancel;

inline constexpr Filter kFilterNearest = Filter::Nearest;
inline constexpr Filter kFilterLinear = Filter::Linear;

inline constexpr Platform kPlatformAndroid = Platform::Android;
inline constexpr Platform kPlatformIOS = Platform::Ios;
inline constexpr Platform kPlatformWin32 = Platform::Desktop;

inline constexpr Primitive kRenderPoints = Primitive::Points;
inline constexpr Primitive kRenderLineStrip = Primitive::LineStrip;
inline constexpr Primitive kRenderLineLoop = Primitive::LineLoop;
inline constexpr Primitive kRenderLines = Primitive::Lines;
inline constexpr Primitive kRenderTriangleStrip = Primitive::TriangleStrip;
inline constexpr Primitive kRenderTriangleFan = Primitive::TriangleFan;
inline constexpr Primitive kRenderTriangles = Primitive::Triangles;

inline constexpr BlendFactor kBlendSrcZero = BlendFactor::Zero;
inline constexpr BlendFactor kBlendSrcOne = BlendFactor::One;
inline constexpr BlendFactor kBlendSrcDstColor = BlendFactor::DstColor;
inline constexpr BlendFactor kBlendSrcOneMinusDstColor = BlendFactor::OneMinusDstColor;
inline constexpr BlendFactor kBlendSrcSrcAlpha = BlendFactor::SrcAlpha;
inline constexpr BlendFactor kBlendSrcOneMinusSrcAlpha = BlendFactor::OneMinusSrcAlpha;
inline constexpr BlendFactor kBlendSrcDstAlpha = BlendFactor::DstAlpha;
inline constexpr BlendFactor kBlendSrcOneMinusDstAlpha = BlendFactor::OneMinusDstAlpha;
inline constexpr BlendFactor kBlendSrcSrcAlphaSaturate = BlendFactor::SrcAlphaSaturate;

inline constexpr BlendFactor kBlendDstZero = BlendFactor::Zero;
inline constexpr BlendFactor kBlendDstOne = BlendFactor::One;
inline constexpr BlendFactor kBlendDstSrcColor = BlendFactor::SrcColor;
inline constexpr BlendFactor kBlendDstOneMinusSrcColor = BlendFactor::OneMinusSrcColor;
inline constexpr BlendFactor kBlendDstSrcAlpha = BlendFactor::SrcAlpha;
inline constexpr BlendFactor kBlendDstOneMinusSrcAlpha = BlendFactor::OneMinusSrcAlpha;
inline constexpr BlendFactor kBlendDstDstAlpha = BlendFactor::DstAlpha;
inline constexpr BlendFactor kBlendDstOneMinusDstAlpha = BlendFactor::OneMinusDstAlpha;

/// The game id of the kernel's own socket protocol. The hall's games each have theirs.
inline constexpr int kGameId = 1;

inline constexpr const char* kDefaultFontName = "";
inline constexpr float kDefaultFontSize = 24;
inline constexpr base::Color kDefaultTextColor{0, 0, 0};

} // namespace core
