// The pictures that screens are decorated with: grounds behind rows and headers, and icons fitted into a square.
#pragma once

#include <string_view>

#include "engine/widgets/Control.h"
#include "rules/common/TextColor.h"

struct ShipType;

namespace kit {

/// A colour, given as a number or as a row of either table of text colours.
struct Ink {
    constexpr Ink(engine::Color number = engine::kWhite) : color(number) {}
    Ink(const TextColorScreens* row) : color(row->_color) {}
    Ink(const TextColor* row) : color(row->_color) {}

    engine::Color color;
};

/// Pictures of the main atlas (HUD and menu icons) and of the interface atlas (module, demand and reward icons).
Ref<engine::Texture> SpritePicture(std::string_view name);
Ref<engine::Texture> InterfacePicture(std::string_view name);
/// From whichever ship atlas holds it; null when none does.
Ref<engine::Texture> ShipPicture(const ShipType& type);

/// A background for `Control::setBackground`: any of the "BG_…" and "bg_…" pictures.
Ref<engine::Image> Ground(std::string_view name, double alpha = 1);

inline constexpr double kRowGroundAlpha = 0.3;
/// The background of a row in a state: blue for usable, green for done, red for refused, white for empty, gold for
/// the story and purple for special.
Ref<engine::Image> RowGround(const TextColorScreens* state, double alpha = kRowGroundAlpha);

/// A picture scaled to fit a square and centred in it, so that rows line up whatever their pictures' shapes.
class FittedIcon : public engine::Control {
public:
    FittedIcon(Ref<engine::Texture> texture, double side);

    /// Null leaves the square empty.
    void setTexture(Ref<engine::Texture> texture);
    void setTint(Ink tint) { image_->setColor(tint.color); }

protected:
    void arrange(const engine::Rect& content) override;

private:
    Ref<engine::Image> image_;
};

Ref<FittedIcon> Icon(Ref<engine::Texture> texture, double side, Ink tint = {}, double alpha = 1);
Ref<FittedIcon> ShipIcon(const ShipType& type, double side, Ink tint = TextColorScreens::Blue);

}  // namespace kit
