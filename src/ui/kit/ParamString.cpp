/*
 * Lays out a caption and its value as two cells that share the width: a `namePercent` of 30 leaves
 * 70 for the value. One colour sets both the text and the ground.
 */
#include "ui/kit/ParamString.h"

#include "ui/kit/Compose.h"

using namespace engine;
using namespace kit;

namespace {

constexpr double kParamHeight = 25;

}  // namespace

ParamString::ParamString(std::string_view caption, std::string_view value, const TextColorScreens* color,
                         double namePercent, double backgroundAlpha)
    : LayoutGroup(Layout::row(6), {1, 10}) {
    const TextStyle style{.size = 9, .color = color};
    setMinSize({0, kParamHeight});
    setBackground(RowGround(color, backgroundAlpha));
    append({Percent(namePercent, Paragraph(caption, style)), Percent(100 - namePercent, Paragraph(value, style))});
}
