/*
 * Each popup fills a picker from live game data in its constructor and keeps a vector in the same
 * order, so that the picked index leads back to the goods, ship or look. `Open` asks `MayOpen`,
 * then `Show` records the popup, puts it in a toast and dims the stage behind it. The confirm
 * button reads the index, closes the toast, and then hands over to `Confirm`, or to
 * `ConfirmNothing` when the index is negative. The popups share one static weak reference,
 * `opened`, which does not keep a closed popup alive.
 */
#include "ui/ownstation/OwnStationPopups.h"

#include "engine/display/Stage.h"
#include "engine/widgets/Theme.h"
#include "rules/common/lang.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/ownstation/StationGuards.h"
#include "rules/ships/ShipType.h"
#include "ui/ownstation/OwnStationRows.h"
#include "world/sound/EffectsSound.h"

using namespace kit;

namespace {

constexpr double kShadeAlpha = 0.55;

/// Dims the stage behind an open popup for as long as it stays open. Touches pass through: the screen's own
/// buttons keep answering while a popup is up.
void ShadeBehind(const WeakRef<engine::Toast>& toast) {
    engine::Container* toasts = toast ? toast->parent() : nullptr;
    if (!toasts) return;
    auto shade = makeRef<engine::Control>();
    shade->name = "PopupShade";
    shade->touchable = false;
    shade->setBackground(engine::theme::kShade, kShadeAlpha);
    // Inserting at the toast layer's own index puts the shade directly beneath that layer.
    engine::stage().addChildAt(shade, engine::stage().childIndex(toasts));
    const auto cover = [shade = shade.get()] {
        shade->setSize(engine::stage().stageWidth(), engine::stage().stageHeight());
    };
    cover();
    // Polling the toast each frame catches its end however it was closed, and lets the shade
    // follow a resized stage. The handler belongs to the shade, so it holds the shade by raw
    // pointer; a counted reference would make the shade own itself.
    shade->onFrame([shade = shade.get(), toast, cover](double) {
        if (!toast || toast->disposed()) {
            shade->dispose();
        } else {
            cover();
        }
    });
}

}  // namespace

OwnStationPopup::OwnStationPopup() : LayoutGroup(engine::Layout::column(8), {10, 16}) {
    setBackground(Ground("bg_tab_bg"));
}

// The click sounds even when the answer is no. A popup counts as open until it is disposed.
bool OwnStationPopup::MayOpen() {
    Play(EffectsSound::btn_click);
    return !opened || opened->disposed();
}

// The toast must be stored before the shade is made, because the shade is placed and ended by it.
void OwnStationPopup::Show(const Ref<OwnStationPopup>& popup) {
    opened = popup;
    popup->toast = ShowPopup(popup);
    ShadeBehind(popup->toast);
}

void OwnStationPopup::CloseWithScreen() {
    if (opened && !opened->outlivesScreen) opened->Close();
}

void OwnStationPopup::Close() {
    if (toast) toast->close();
}

void OwnStationPopup::Build(const Wording& keys, const Texts& choices, const Ref<engine::Control>& extra) {
    std::vector<engine::Picker::Item> items;
    for (const std::string& label : choices) items.push_back({label});
    picker = makeRef<engine::Picker>(std::move(items));
    picker->name = "PopupPicker";

    // The index is read before the panel closes, and the outcome is announced after that, so a
    // message from `Confirm` follows the closing.
    const auto confirm = MainButton(keys.confirm, [this] {
        const int choice = picker->selectedIndex();
        Close();
        if (choice >= 0) return Confirm(choice);
        ConfirmNothing();
    });
    confirm->name = "PopupConfirm";
    const auto cancel = TextButton(keys.cancel, [this] {
        Close();
        Play(EffectsSound::menuClick);
    });
    append({Paragraph(text(keys.explanation), TextStyle{.size = 12}.centered()),
            Row({Fill(picker), extra ? Fill(extra) : nullptr}), Row({Fill(confirm), Fill(cancel)})});
}

AddCargoPanel::AddCargoPanel() {
    Texts names;
    for (const MarketSource& held : Game::save->_cargo->GetCargoList()) {
        goods.push_back(held.goods);
        names.push_back(held.goods->Name());
    }
    Build({"OwnStationCargoH13", "OwnStationGuardsH1", "OwnStationGuardsH5"}, names, SellBuyStepper);
    // This has to follow `Build`, which creates the picker that the limit is read from.
    UpdateStepperBorders();
    picker->changed.connect([this](int) { UpdateStepperBorders(); });
    SellBuyStepper->changed.connect([](double) { Play(EffectsSound::stepper); });
}

// Runs again at each new pick, since the limit depends on the goods. With an empty hold the index
// is negative and the maximum becomes 0.
void AddCargoPanel::UpdateStepperBorders() {
    const int choice = picker->selectedIndex();
    SellBuyStepper->setMaximum(choice < 0 ? 0 : StationOrders::MostToDeposit(goods.at(choice)->_typeName));
}

void AddCargoPanel::Confirm(int choice) {
    Play(EffectsSound::menuClick);
    StationOrders::Deposit(goods.at(choice)->_typeName, SellBuyStepper->amount());
}

void AddCargoPanel::ConfirmNothing() {
    TellRefusal(text("OwnStationCargoHeader"), text("OwnStationCargoHoldEmpty"));
}

AddGuardPanel::AddGuardPanel() : ships(StationGuards::Candidates()) {
    Texts names;
    for (const ShipData* ship : ships) names.push_back(ShipType::GetTypeByName(ship->Type)->Name());
    Build({"OwnStationGuardsH7", "OwnStationGuardsH1", "OwnStationGuardsH5"}, names);
}

// `Post` may still turn the ship down after it was listed as a candidate, so its result decides
// between the refusal and the click.
void AddGuardPanel::Confirm(int choice) {
    if (!StationGuards::Post(ships.at(choice))) {
        return TellRefusal(text("OwnStationGuardsHeader"), text("OwnStationGuardsH8"));
    }
    Play(EffectsSound::menuClick);
}

void AddGuardPanel::ConfirmNothing() {
    TellRefusal(text("OwnStationGuardsHeader"), text("OwnStationGuardsNoShip"));
}

OwnStationChangeType::OwnStationChangeType() {
    outlivesScreen = true;
    Texts names;
    for (int look = 0; look < StationOrders::kLookCount; ++look) {
        // The present look is left out, so picker index and look number drift apart and `looks`
        // maps one to the other. If the station has look 1, `looks` starts 0, 2, and picking index
        // 1 orders look 2.
        if (look == OwnStation()._stationType) continue;
        looks.push_back(look);
        names.push_back(text("StationType" + std::to_string(look)));
    }
    Build({"OwnStationTypeH1", "OwnStationTypeH2", "OwnStationTypeH3"}, names);
}

void OwnStationChangeType::Confirm(int choice) {
    if (!StationOrders::ChangeLook(looks.at(choice))) return TellRefusal({}, text("OwnStationTypeH5"));
    Play(EffectsSound::infoSound);
    Tell({}, text("OwnStationTypeH4"));
    Play(EffectsSound::menuClick);
}
