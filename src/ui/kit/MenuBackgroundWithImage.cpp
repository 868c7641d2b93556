/*
 * Lays out a menu's content in a centred column below the header, over a plain ground to which a
 * faint picture can be added.
 */
#include "ui/kit/MenuBackgroundWithImage.h"

#include "engine/assets/Assets.h"
#include "engine/widgets/Theme.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/save/SettingsSave.h"

using namespace engine;

namespace {

constexpr double kHighestQuality = 1;
constexpr double kPictureAlpha = 0.5;

}  // namespace

MenuBackgroundWithImage::MenuBackgroundWithImage()
    : LayoutGroup(Layout::column(0, Align::Center), {theme::kHeaderHeight, 0, 0, 0}) {
    setBackground(theme::kGround);
}

void MenuBackgroundWithImage::AddImage(std::string_view picture) {
    if (Game::save_settings->_settings.graphics_planets_displ != kHighestQuality) return;
    const Ref<Texture> texture = assets().findTexture(picture);
    // An unknown picture leaves the plain ground.
    if (!texture) return;
    const auto image = add<Image>(texture);
    image->setAlpha(kPictureAlpha);
    // Fits the width: a texture 512 wide is doubled on a screen 1024 wide.
    image->setScale(screen::width / texture->width());
}
