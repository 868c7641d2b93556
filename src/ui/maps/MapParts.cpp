/*
 * Builds the untouchable images and captions that maps are drawn with, and plays a randomly picked
 * selection sound. Symbols are looked up by name in the `Game` atlas, which must exist before the
 * first call.
 */
#include "ui/maps/MapParts.h"

#include "engine/assets/TextureAtlas.h"
#include "rules/common/Game.h"
#include "world/sound/SoundLite.h"

using namespace engine;

namespace maps {

Ref<Image> CenteredImage(Ref<Texture> picture, double scale) {
    auto image = makeRef<Image>(std::move(picture));
    // With the pivot in the middle, scaling and later positioning both act about the picture's
    // centre.
    image->alignPivot();
    image->setScale(scale);
    image->smoothing = Smoothing::Trilinear;
    image->touchable = false;
    return image;
}

Ref<Image> Symbol(std::string_view picture, double scale) {
    return CenteredImage(Game::VECTOR_SYSTEM_MAP->texture(picture), scale);
}

Ref<TextField> Caption(std::string words, int size, Color color) {
    auto caption = makeRef<TextField>(std::move(words), hud::ConsoleFormat(size, color));
    caption->touchable = false;
    return caption;
}

void PlaySelectionSound() {
    Game::SoundManager->play_effect(SoundLite::GetRandomSound(Game::SoundManager->planetSelectArray));
}

}  // namespace maps
