// The catalogues of star and planet types: a small menu, and two grids of tiles behind it.
#pragma once

#include "ui/kit/MenuScreen.h"

class DiscoveriesScreen : public MenuScreen {
protected:
    void initialize() override;
};

/// A tile with the key of each type of star, or of each other type of body.
class TileList : public MenuScreen {
protected:
    TileList(std::string_view titleKey, bool stars);
    void initialize() override;

private:
    bool showsStars;
};

class StarsScreen : public TileList {
public:
    StarsScreen() : TileList("MenuStars", true) {}
};

class PlanetsScreen : public TileList {
public:
    PlanetsScreen() : TileList("MenuPlanets", false) {}
};
