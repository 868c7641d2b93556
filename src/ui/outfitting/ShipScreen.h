// The base of the screens that work on the player's ship. The world runs on behind them, so the ship may be lost
// while one is open: the screen then keeps what it shows and ignores everything but its way out.
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "ui/kit/ColumnsLayout.h"
#include "ui/kit/MenuScreen.h"

class Modules;
class Ship;
class ShipInfo;

class ShipScreen : public MenuScreen {
protected:
    explicit ShipScreen(std::string title = {});
    ~ShipScreen() override;

    /// Fills the body. It is not called without a ship, so the title bar's button belongs in the constructor.
    virtual void Build() = 0;

    /// Whether the ship that the screen was opened for still flies. The three getters need it.
    bool HasShip() const;
    Ship& ship() const { return *ship_; }
    ShipInfo& info() const;
    Modules& modules() const;

    /// Wraps a handler so that it does nothing once the ship is gone.
    template <class Handler>
    auto withShip(Handler handler) {
        return [ this, handler = std::move(handler) ]<class... Arguments>(
            const Arguments&... arguments) requires std::invocable<const Handler&, const Arguments&...> {
            if (HasShip()) handler(arguments...);
        };
    }

private:
    void initialize() final;

    Ref<Ship> ship_;
};
