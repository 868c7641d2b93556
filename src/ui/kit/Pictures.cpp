/*
 * Looks pictures up in the game's atlases and turns them into stretchable grounds and fitted
 * icons. `RowGround` goes through `Ground`, and `ShipIcon` through `Icon`, so scaling rules live
 * in one place each. The atlases in `Game` must be loaded before any lookup.
 */
#include "ui/kit/Pictures.h"

#include <algorithm>

#include "engine/assets/TextureAtlas.h"
#include "rules/common/Game.h"
#include "rules/ships/ShipType.h"

using namespace engine;

namespace kit {

namespace {

constexpr double kShipIconAlpha = 0.8;
/// The edge of a ground, which keeps its size however far the middle is stretched.
constexpr double kGroundEdge = 5;

}  // namespace

Ref<Texture> SpritePicture(std::string_view name) {
    return Game::VECTOR_SPRITES->texture(name);
}

Ref<Texture> InterfacePicture(std::string_view name) {
    return Game::VECTOR_INTERFACE->texture(name);
}

Ref<Texture> ShipPicture(const ShipType& type) {
    for (const auto& atlas : {Game::VECTOR_SPRITES_SHIPS, Game::VECTOR_SPRITES_SHIPS2, Game::VECTOR_SPRITES_SHIPS3,
                              Game::VECTOR_SPRITES_SHIPS4}) {
        // Atlases are searched in order, so the first one that holds the name wins.
        if (auto picture = atlas->find(type.spriteName)) return picture;
    }
    return nullptr;
}

Ref<Image> Ground(std::string_view name, double alpha) {
    // The prefix is case-sensitive: "BG_" names come from the main atlas and all others, "bg_"
    // included, from the interface atlas.
    const Ref<Texture> picture = name.starts_with("BG_") ? SpritePicture(name) : InterfacePicture(name);
    // Limiting the edge to a third leaves a middle to stretch in small pictures: 12 by 30 gives an
    // edge of 4 and a middle of 4 by 22.
    const double edge = std::min({kGroundEdge, picture->width() / 3, picture->height() / 3});
    auto ground = makeRef<Image>(picture);
    ground->setNineSlice(Rect{edge, edge, picture->width() - 2 * edge, picture->height() - 2 * edge});
    ground->setAlpha(alpha);
    return ground;
}

Ref<Image> RowGround(const TextColorScreens* state, double alpha) {
    return Ground(state->_background, alpha);
}

FittedIcon::FittedIcon(Ref<Texture> texture, double side) : image_(add<Image>()) {
    image_->smoothing = Smoothing::Trilinear;
    setSize(side, side);
    setTexture(std::move(texture));
}

void FittedIcon::setTexture(Ref<Texture> texture) {
    image_->setTexture(std::move(texture));
    // The scale depends on the picture's shape, so a new texture needs a new arrangement.
    rearrange();
}

void FittedIcon::arrange(const Rect& content) {
    const Ref<Texture>& picture = image_->texture();
    if (!picture) return;
    image_->readjustSize();
    // The smaller ratio keeps the whole picture inside: 64 by 32 in a square of 32 is scaled by
    // 0.5 to 32 by 16.
    image_->setScale(std::min(content.width / picture->width(), content.height / picture->height()));
    placeNode(*image_, content);
}

Ref<FittedIcon> Icon(Ref<Texture> texture, double side, Ink tint, double alpha) {
    auto icon = makeRef<FittedIcon>(std::move(texture), side);
    icon->setTint(tint);
    icon->setAlpha(alpha);
    return icon;
}

Ref<FittedIcon> ShipIcon(const ShipType& type, double side, Ink tint) {
    return Icon(ShipPicture(type), side, tint, kShipIconAlpha);
}

}  // namespace kit
