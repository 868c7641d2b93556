/*
 * Stacks a text line, a backing picture and a fill picture, and shows a reading by setting the
 * text and stretching the fill.
 */
#include "ui/hud/ProgressBarColored.h"

#include "ui/hud/HudParts.h"

using namespace engine;

ProgressBarColored::ProgressBarColored(std::string_view fillPicture, int fullWidth, bool mirrored)
    : maxValue(fullWidth), hozMir(mirrored) {
    const Rect bar{0, hud::kLabelledBarTop, static_cast<double>(fullWidth), hud::kBarHeight};
    text = hud::TextLine(fullWidth,
                         hud::ConsoleFormat(hud::kSmallestFontSize, kWhite, mirrored ? HAlign::Right : HAlign::Left));
    img = hud::Bar(fillPicture, bar);
    addChild(text);
    addChild(hud::Bar("barBG", bar));
    addChild(img);
}

void ProgressBarColored::SetValue(std::string label, double fraction) {
    text->setText(std::move(label));
    img->setWidth(maxValue * fraction);
    // The width is measured from x, so the fill moves to end at the right: of 80, a fraction of
    // 0.25 gives width 20 and x 60.
    if (hozMir) img->x = maxValue - img->width();
}
