// The build's flags and version, the fonts' names, and the screen's metrics. The launcher sets the metrics once.
#pragma once

#include <string>

struct Main {
    static constexpr int version1 = 1, version2 = 6, version3 = 12;

    static constexpr bool isPC = false;
    static constexpr bool isIOS = false;
    static constexpr bool isDebug = false;      ///< Relaxes some rules and turns the cheat keys on.
    static constexpr bool isZQversion = false;  ///< The store edition without game services.
    static constexpr bool isCloudSavesEnabled = true;
    static constexpr bool isBackupSaveEnabled = true;
    static constexpr bool isSoftKeyboard = true;

    /// The font of all texts but the console-style ones.
    static constexpr const char* Common_nameChina = "DejaVu Sans";
    /// The pixel font of console-style texts and what they add to their size. Chinese replaces both.
    inline static std::string Console2_name = "basis33";
    inline static int ConsoleFontSizePlus = 6;

    /// UI units on the shorter side at UI scale 1.
    static constexpr int screenWidthDefault = 320, screenHeightDefault = 320;
    inline static int screenWidth = 480, screenHeight = 800;  ///< UI units.
    inline static double _graphics_scale = 0;                 ///< Pixels per UI unit.
    /// Margins that screens keep free, in UI units.
    inline static double SHIFT_TOP = 4, SHIFT_BOTTOM = 2, SHIFT_LEFT = 2, SHIFT_RIGHT = 2;

    /// The game is in the background and its frames are stopped.
    inline static bool PAUSE_GLOBAL = false;
};

/// The screen in UI units, and the scales and rates that the whole world shares.
struct screen {
    inline static int width = 0, height = 0;
    inline static int width_no_shifts = 0;  ///< `width` less the side margins.
    inline static int minSide = 0, maxSide = 0;

    static constexpr double systemScale = 20;   ///< World units per distance unit of a star system.
    static constexpr double systemOffset = 25;  ///< Added to every orbit's distance.

    inline static int warpTimeSec = 6;  ///< Set from the player's drive.
    inline static int fps = 60;         ///< The target frame rate.
    inline static int calc_fps = 60;    ///< Measured once a second.
};
