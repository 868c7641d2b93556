#pragma once

#include <span>
#include <string>
#include <string_view>

/// The actions that the player may put on the HUD's three function buttons. The settings store a row's position in
/// `enum_`, so the order is part of the stored format.
struct BindButtons {
    std::string_view _button;  ///< The action name; empty for `none`.
    std::string_view _descriptionKey;
    std::string_view _texture;  ///< Icon of the HUD button.

    std::string _description() const;

    /// The row at a stored position, or nullptr when it lies outside the table.
    static const BindButtons* At(int index);

    static const BindButtons *const none, *const warp, *const modules, *const autopilot, *const flightAssist;
    static const BindButtons *const systemMap, *const missions, *const silentMode, *const spectrum;
    static const BindButtons *const shieldCells, *const chaffLauncher, *const heatSink, *const zoom, *const drones;
    static const BindButtons *const objectMenu, *const brake;

    static const std::span<const BindButtons> enum_;
};
