/*
 * Builds the two screens before the title from atlases that are dropped again once used. The first
 * does all its work in its constructor; the second stays up while SetPercent rewrites its line,
 * until Destroy takes it down and then removes its atlas.
 */
#include "app/StartUpScreens.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/display/Image.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"

using namespace engine;

logoScreen::logoScreen() {
    const Ref<Texture> logo = assets().atlas("logo7777")->texture("logoKelmora");
    bus.emit(Events::LogoShowEnd);
    assets().removeAtlas("logo7777");
}

loadScreen::loadScreen() {
    const auto background = add<Image>(Game::MAIN_SPRITES->texture("menu_bg"));
    background->setSize(screen::width, screen::height);
    background->smoothing = Smoothing::None;

    const auto logo = add<Image>(assets().atlas("kelmora")->texture("kelmora"));
    logo->alignPivot();
    logo->setPosition(screen::width / 2.0, screen::height / 2.0);
    // The larger ratio makes the logo cover the screen: 400x300 on 800x450 gives 2 and 1.5, so it
    // grows to 800x600 and overhangs 75 at top and bottom.
    logo->setScale(std::max(screen::width / logo->width(), screen::height / logo->height()));

    const TextFormat format{.font = fontNamed(Main::Console2_name), .size = 7.0 + Main::ConsoleFontSizePlus};
    loadText = add<TextField>(screen::width, 10 + Main::ConsoleFontSizePlus, "", format);
    loadText->setPosition(Main::SHIFT_LEFT + 5, Main::SHIFT_TOP + 5);
    loadText->setAlpha(0.7);
    SetPercent(0);
}

void loadScreen::SetPercent(int percent) {
    // Padded to three digits, so 7 shows as 007.
    loadText->setText(fmt::format("[ LOADING {:03} % ]", percent));
}

void loadScreen::Destroy() {
    dispose();
    assets().removeAtlas("kelmora");
}
