/*
 * Fills the body with a paragraph on a blue ground for each of three text keys; its close button
 * leads to `MainMenu::MAIN_SCREEN_ID`.
 */
#include "ui/menus/CreditsScreen.h"

#include "ui/menus/MainMenu.h"

using namespace kit;

void CreditsScreen::initialize() {
    setTitle(text("MenuCreditsBTN"));
    setCloseButton("MenuReturn", goTo(MainMenu::MAIN_SCREEN_ID));
    centerBody();
    for (const char* key : {"MenuCreditsMain", "MenuCreditsMusic", "MenuCreditsSpecialThanks"}) {
        append(OnGround(RowGround(TextColorScreens::Blue), Padded(12, Paragraph(text(key), kValue.sized(11)))));
    }
}
