// The spectrum analyser: a panel that slides up from the bottom edge and shows the system's spectral lines. Touching
// a wavelength announces its substances. It also tells how much is mapped, or what the belt around the ship holds.
// The HUD owns it.
#pragma once

#include "engine/text/TextField.h"
#include "rules/flight/Spectroscopy.h"
#include "rules/flight/SystemSurvey.h"
#include "world/render/LinesBatch.h"

class Spectrum : public engine::Container {
public:
    explicit Spectrum(double panelHeight);

    bool IsRaised() const;
    /// Both start or stop the scanner's hum as well.
    void Raise();
    void Lower();
    /// Leaves the hum to the caller.
    void LowerQuietly();
    /// Moves halfway to its place; it is hidden once it is down.
    void Slide();

    /// Shows a new system, and picks the last wavelength again.
    void SetSpectr(const Spectroscopy::Substances& substances);
    void FindAndSelectWave(double screenX);
    void DrawSpectr();
    /// Rewrites the right-hand text if the panel is up and anything in it has changed.
    void SettMapped(const SystemSurvey::Progress& progress);

private:
    /// All that the right-hand text depends on.
    struct Mapped {
        SystemSurvey::Progress progress;
        bool inBelt = false;
        double beltOrbit = -1;

        bool operator==(const Mapped&) const = default;
    };

    void AddBackground();
    void AddCloseButton();
    void ShowWave(unsigned wavelength, const std::string& substances);
    void ShowProgress(const SystemSurvey::Progress& progress);
    void ShowBelt(const PlanetConfig& belt);

    double heightView;
    double spectrumY;  ///< Where the panel is sliding to.
    int selectedWave = -1;
    int lastX = 0;
    bool moving = false;
    std::array<double, Spectroscopy::kBinCount> spectrumAdd{};
    Mapped shown_;
    Ref<LinesBatch> bars_;
    Ref<engine::TextField> waveText_;
    Ref<engine::TextField> mappedText_;
};
