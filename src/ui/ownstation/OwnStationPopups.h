// The three panels that the own station's screen shows over itself. Each explains a choice, offers it in a picker, and
// closes before it acts. Only one is open at a time.
#pragma once

#include <vector>

#include "engine/widgets/Lists.h"
#include "engine/widgets/Overlay.h"
#include "ui/kit/AmountStepper.h"
#include "ui/kit/Compose.h"

class ShipData;
struct GoodsType;

class OwnStationPopup : public engine::LayoutGroup {
public:
    template <class Popup>
    static void Open() {
        if (MayOpen()) Show(makeRef<Popup>());
    }
    /// The screen is closing.
    static void CloseWithScreen();

protected:
    struct Wording {
        const char *explanation, *confirm, *cancel;
    };

    OwnStationPopup();

    /// `extra` stands beside the picker.
    void Build(const Wording& keys, const kit::Texts& choices, const Ref<engine::Control>& extra = nullptr);
    virtual void Confirm(int choice) = 0;
    /// The player confirmed with nothing to choose from.
    virtual void ConfirmNothing() {}

    Ref<engine::Picker> picker;
    bool outlivesScreen = false;

private:
    static bool MayOpen();
    static void Show(const Ref<OwnStationPopup>& popup);
    void Close();

    inline static WeakRef<OwnStationPopup> opened;
    WeakRef<engine::Toast> toast;
};

/// Moves goods from the hold into the storage.
class AddCargoPanel final : public OwnStationPopup {
public:
    AddCargoPanel();

private:
    void UpdateStepperBorders();
    void Confirm(int choice) override;
    void ConfirmNothing() override;

    std::vector<const GoodsType*> goods;
    Ref<kit::AmountStepper> SellBuyStepper = makeRef<kit::AmountStepper>();
};

/// Posts a parked ship as a guard.
class AddGuardPanel final : public OwnStationPopup {
public:
    AddGuardPanel();

private:
    void Confirm(int choice) override;
    void ConfirmNothing() override;

    std::vector<Ref<ShipData>> ships;
};

/// Sells the station another look.
class OwnStationChangeType final : public OwnStationPopup {
public:
    OwnStationChangeType();

private:
    void Confirm(int choice) override;

    std::vector<int> looks;
};
