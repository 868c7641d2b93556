/*
 * Offers the cargo boxes in view as up to three buttons and sends the player's ship to collect a
 * chosen one. Each Update sorts and filters the shared registry of boxes, sends for the first of
 * them when the automatic mode is on, then matches the number of buttons to the boxes and refills
 * them. A button keeps only a weak link to its box, which is tested again when a touch ends.
 */
#include "ui/hud/panels/CargoBoxPanel.h"

#include <algorithm>
#include <optional>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Strings.h"
#include "engine/input/Touch.h"
#include "rules/common/Game.h"
#include "rules/common/TextColor.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/goods/GoodsType.h"
#include "ui/hud/HudParts.h"
#include "world/particles/CargoBox.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/SoundLite.h"

using namespace engine;

namespace {

constexpr size_t maxButtons = 3;
constexpr int kButtonSize = 17;
constexpr int kBoxButtonRim = 4;
constexpr double kButtonGap = 15;
constexpr size_t kNameLength = 7;
constexpr Color kPressedBoxTint = 0x999999;

/// Nothing for a key that neither catalogue has.
std::optional<std::string> NameOfContents(const CargoBox& box) {
    if (box._isMaterial) {
        if (const auto* material = CraftMaterial::getByName(box._cargoType)) return material->Name();
    } else if (const auto* goods = GoodsType::getByName(box._cargoType)) {
        return goods->Name();
    }
    return std::nullopt;
}

std::vector<Ref<CargoBox>> BoxesToCollect() {
    std::ranges::stable_sort(CargoBox::Boxes, std::greater(), [](const CargoBox* box) { return box->distanceFromCam; });
    std::vector<Ref<CargoBox>> boxes;
    for (const Ref<CargoBox>& box : CargoBox::Boxes) {
        if (box->_cargoCount < 1) {
            box->killMe = true;
            box->_droneSended = false;
        }
        // A box that a drone has already been sent for is left out, so neither the row nor the
        // automatic mode asks for it twice.
        if (box->visible && !box->killMe && box->rendered && !box->_droneSended) boxes.push_back(box);
    }
    return boxes;
}

}  // namespace

// The origin is the centre: a size of 17 and a rim of 4 make a radius of 21 and a button 42 wide.
CargoBoxButton::CargoBoxButton(int size) : _radius(size + kBoxButtonRim) {
    const auto background = hud::CenteredSprite("cargoButton");
    background->name = "cargoButton";
    background->setSize(2 * _radius, 2 * _radius);
    background->setAlpha(0.8);
    background->touchable = true;
    addChild(background);
    _img = add<Image>();
    _img->touchable = false;
    _img->y = 5;  // clear of the count

    const auto addLabel = [this](Color color, double top) {
        auto line = hud::TextLine(2 * _radius, hud::ConsoleFormat(7, color, HAlign::Center));
        line->setPosition(-_radius, top);
        addChild(line);
        return line;
    };
    label_count = addLabel(TextColor::BlueLight->_color, -_radius);
    label = addLabel(kWhite, 20);
    label->setAlpha(0.7);
    onTouch([this](TouchEvent& event) { Follow(event); });
}

void CargoBoxButton::Set(CargoBox& box, const std::string& goodsName) {
    boxLink = &box;
    label_count->setText(std::to_string(box._cargoCount));
    // A cut that ends between two words drops the blank, so that "Battle Weapons" reads "Battle.".
    const bool cut = utf8Length(goodsName) > kNameLength;
    label->setText(cut ? std::string(trimmed(utf8Substr(goodsName, 0, kNameLength))) + "." : goodsName);

    const Ref<Texture> picture = Game::VECTOR_SPRITES->texture(box.textureName);
    _img->setTexture(picture);
    // The Image is reused from box to box, so size and pivot are taken from the new picture before
    // the scale is set. On a button 42 wide, a picture of 60 by 30 is scaled by 0.49 to 29.4 by
    // 14.7.
    _img->readjustSize();
    _img->alignPivot();
    _img->setScale(0.7 * width() / std::max(picture->width(), picture->height()));
}

void CargoBoxButton::Follow(const TouchEvent& event) {
    if (event.touch(*this, TouchPhase::Began)) {
        _img->setColor(kPressedBoxTint);
        Game::SoundManager->play_effect(EffectsSound::menuClick);
    } else if (event.touch(*this, TouchPhase::Ended)) {
        _img->setColor(kWhite);
        Ship* player = ShipsManager::LivePlayer();
        // The box may have gone between press and release, so it is checked at the release; the
        // tint is taken off in either case.
        if (player && IsAlive(boxLink) && boxLink->rendered) player->SendToCollectCargo(boxLink);
    }
}

void CargoBoxPanel::Update() {
    const std::vector<Ref<CargoBox>> boxes = BoxesToCollect();
    Ship* player = ShipsManager::LivePlayer();
    if (AutoDronesMode && player && !boxes.empty()) player->SendToCollectCargo(boxes.front(), true);

    SetButtonCount(std::min(boxes.size(), maxButtons));
    for (size_t i = 0; i < buttons.size(); ++i) {
        const std::optional<std::string> contents = NameOfContents(*boxes[i]);
        // One shown box without a name clears the whole row. The return is needed, as the list
        // that the loop walks has just been emptied.
        if (!contents) return SetButtonCount(0);
        buttons[i]->Set(*boxes[i], *contents);
    }
}

void CargoBoxPanel::FitBetween(double left, double right) {
    constexpr double kFullRow = maxButtons * (2 * (kButtonSize + kBoxButtonRim) + kButtonGap);
    x = (left + right) / 2;
    // A full row is 3 times 57, or 171, so a room of 114 gives a scale of 2/3. The full row counts
    // even when fewer buttons show, which keeps their size steady, and the row is never enlarged.
    setScale(std::min(1.0, (right - left) / kFullRow));
}

void CargoBoxPanel::SetButtonCount(size_t count) {
    while (buttons.size() < count) buttons.push_back(add<CargoBoxButton>(kButtonSize));
    while (buttons.size() > count) {
        buttons.front()->dispose();
        buttons.erase(buttons.begin());
    }
    // Two buttons sit evenly about the origin; three reach a gap further right, and one sits a little to the left.
    const double buttonWidth = 2.0 * (kButtonSize + kBoxButtonRim);
    // Centres are 57 apart: one button stands at -7.5, two at -28.5 and 28.5, three at -49.5, 7.5
    // and 64.5.
    double place = -(static_cast<double>(count) * buttonWidth + kButtonGap) / 2 + buttonWidth / 2;
    for (const auto& button : buttons) {
        button->x = place;
        place += buttonWidth + kButtonGap;
    }
}
