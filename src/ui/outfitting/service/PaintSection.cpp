/*
 * Turns four sliders into one 32-bit paint word and puts it on the ship. The constructor splits
 * the ship's present colour into bytes for the sliders; from then on the sliders hold the colour,
 * and Paint puts the word together from them. A moved slider and a tapped preset both end in
 * setShipColor, which updates the sample, the ship and the fleet.
 */
#include "ui/outfitting/service/PaintSection.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "engine/display/Image.h"
#include "rules/common/lang.h"
#include "rules/ships/ShipType.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/kit/TapRow.h"
#include "ui/outfitting/service/ShipPaintBrush.h"
#include "world/ships/FleetManager.h"
#include "world/ships/Ship.h"
#include "world/sound/EffectsSound.h"

namespace {

struct PaintChannel {
    const char* key;
    int shift;  ///< Of its byte in a paint word.
    int least;
    int column;

    // The shift is done before the mask. For 0xC0FF8000, red is 255, green 128, blue 0 and opacity
    // 192.
    double Of(std::uint32_t paint) const { return paint >> shift & 0xFF; }
};

// An opacity of 0 cannot be chosen: a save would read it as the default.
// clang-format off
constexpr PaintChannel kPaintChannels[] = {
    {"ColorRed",   16, 0, 0},
    {"ColorGreed",  8, 0, 0},
    {"ColorBlue",   0, 0, 0},
    {"ColorAlpha", 24, 1, 1},
};
// clang-format on

constexpr std::uint32_t kPresetOpacity = 192;
constexpr double kResultSide = 38;
constexpr double kPresetSide = kResultSide * 0.7;

}  // namespace

PaintSection::PaintSection(Ship& ship) : LayoutGroup(engine::Layout::column(2)), ship_(&ship) {
    append(kit::SectionHeader(text("ShipColorHeader")));
    // The sliders and the sample then stay null. Nothing that uses them is connected, because the
    // presets are left out as well.
    if (!ship._img_color) return;

    // Opacity counts in 256ths: 0.75 gives 192. A full 1 would give 256, which needs a ninth bit,
    // so it is held at 255.
    const std::uint32_t opacity = std::min(toUint(ship._img_color->alpha() * 256), 255u);
    const std::uint32_t paint = opacity << 24 | engine::rgbOf(ship._img_color->color());
    const auto columns = append(ColumnsLayout::ForScreen());
    for (size_t i = 0; i < sliders_.size(); ++i) {
        const PaintChannel& channel = kPaintChannels[i];
        sliders_[i] = makeRef<engine::Slider>(channel.least, 255, channel.Of(paint));
        sliders_[i]->name = fmt::format("slider{}", channel.key);
        // Connected after the slider has got its starting value, so building the section does not
        // repaint the ship.
        sliders_[i]->changed.connect([this](double) { setShipColor(); });
        columns->addChildToColumn(kit::Labeled(text(channel.key), sliders_[i]), channel.column);
    }
    ColorBrushImg = makeRef<ShipPaintBrush>(kResultSide);
    ColorBrushImg->setColor(Paint());
    columns->addChildToColumn(kit::Labeled(text("ColorResult"), ColorBrushImg), 1);
    columns->addChildToColumn(Presets(), 1);
}

PaintSection::~PaintSection() = default;

Ref<engine::LayoutGroup> PaintSection::Presets() {
    kit::Nodes swatches;
    for (const std::uint32_t color : ShipType::commonColors) {
        const std::uint32_t paint = kPresetOpacity << 24 | engine::rgbOf(color);
        const auto swatch = makeRef<ShipPaintBrush>(kPresetSide);
        swatch->name = fmt::format("preset{}", swatches.size() + 1);
        swatch->setColor(paint);
        kit::OnTap(*swatch, [this, paint] { ChoosePreset(paint); });
        swatches.push_back(swatch);
    }
    auto shelf = kit::Padded(4, kit::Cells(swatches));
    shelf->setBackground(engine::theme::kShade, 0.7);
    return shelf;
}

std::uint32_t PaintSection::Paint() const {
    std::uint32_t paint = 0;
    // A slider ends at 255, so its value fills one byte at most and does not spill into the next
    // channel.
    for (size_t i = 0; i < sliders_.size(); ++i) paint |= toUint(sliders_[i]->value()) << kPaintChannels[i].shift;
    return paint;
}

void PaintSection::ChoosePreset(std::uint32_t paint) {
    kit::Play(EffectsSound::menuClick);
    for (size_t i = 0; i < sliders_.size(); ++i) sliders_[i]->setValue(kPaintChannels[i].Of(paint));
    // Comes after the loop, since the colour is read back from the sliders and has to be the whole
    // preset.
    setShipColor();
}

void PaintSection::setShipColor() {
    ColorBrushImg->setColor(Paint());
    // A dead ship keeps its colour; only the sample follows the sliders.
    if (!ship_->IsAlive()) return;
    ship_->SetColorWord(Paint());
    FleetManager::ChangeFleetColor();
}
