/*
 * Links the spectral lines of substances to a fixed table of 40 coloured bins. LineStrengths and
 * SubstancesIn both match lines through FallsOn, so a line raises the very bin under which its
 * substance is listed. SubstancesOf gathers a system's substances in the form that LineStrengths
 * adds up. SearchPlanets and CalcSignal work on the bodies themselves and need no bins.
 */
#include "rules/flight/Spectroscopy.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/display/Color.h"
#include "rules/common/MathE.h"

namespace Spectroscopy {
namespace {

constexpr unsigned stepCol = 10;  // nanometres
constexpr double kBaseStrength = 0.3;
constexpr unsigned kBrightening = 30;

// clang-format off
constexpr Bin kColorStops[] = {
    {390, 0xFF34023D},
    {400, 0xFF430745},
    {420, 0xFF43165B},
    {450, 0xFF2D559A},
    {475, 0xFF2463A6},
    {490, 0xFF1E93BE},
    {540, 0xFF3C8A3F},
    {590, 0xFFD3D246},
    {640, 0xFFC2631F},
    {680, 0xFFBB181B},
    {800, 0xFF861108},
};
// clang-format on

std::array<Bin, kBinCount> MakeBins() {
    std::array<Bin, kBinCount> bins;
    size_t next = 0;
    for (size_t stop = 1; stop < std::size(kColorStops); ++stop) {
        const Bin& lower = kColorStops[stop - 1];
        const Bin& upper = kColorStops[stop];
        // A span begins at its lower stop and leaves the upper one to the next span: 540 to 590
        // gives five bins, 540 to 580. The counts must add up to kBinCount, as at() throws on a
        // surplus and a shortfall leaves empty bins at the end.
        const unsigned count = (upper.wavelength - lower.wavelength) / stepCol;
        for (unsigned j = 0; j < count; ++j) {
            const auto blend = [&](unsigned (*channel)(engine::Color)) {
                const double from = channel(lower.color);
                // The start is a double, so a falling channel gives a negative difference instead
                // of wrapping round. Red from 60 to 211 over five bins is 60 + 151 / 5 = 90.2 at
                // the second, and 120 once brightened. The highest channel among the stops, 211,
                // becomes 241; one above 225 would overflow its byte.
                return toUint(from + j * (channel(upper.color) - from) / count) + kBrightening;
            };
            bins.at(next++) = {lower.wavelength + j * stepCol,
                               engine::argb(0xFF, blend(engine::redOf), blend(engine::greenOf), blend(engine::blueOf))};
        }
    }
    return bins;
}

bool FallsOn(unsigned line, const Bin& bin) {
    // Integer division rounds the line to the nearest ten, halves upwards: 585 to 594 all become
    // 590.
    return (line + stepCol / 2) / stepCol * stepCol == bin.wavelength;
}

bool HoldsAny(const std::vector<Composition>& mix, const Substances& wanted) {
    return std::ranges::any_of(mix, [&](const Composition& share) { return std::ranges::count(wanted, share.type); });
}

}  // namespace

const std::array<Bin, kBinCount>& Bins() {
    // Built on the first call and shared from then on; LineStrengths asks for it again for each
    // line.
    static const auto bins = MakeBins();
    return bins;
}

Substances SubstancesOf(const SystemObjects& bodies) {
    Substances substances;
    for (const PlanetConfig* body : bodies) {
        for (const Composition& share : body->_prop_Composition) substances.push_back(share.type);
        for (const Composition& share : body->_prop_Atmosphere) substances.push_back(share.type);
    }
    return substances;
}

std::array<double, kBinCount> LineStrengths(const Substances& substances) {
    std::array<double, kBinCount> strengths;
    strengths.fill(kBaseStrength);
    for (const CompositionType* substance : substances) {
        double rank = 1;
        for (const unsigned line : substance->_wave) {
            const auto bin = std::ranges::find_if(Bins(), [line](const Bin& each) { return FallsOn(line, each); });
            if (bin != Bins().end()) strengths[bin - Bins().begin()] += 2 / rank;
            // The rank also rises for a line that no bin takes, so a second line adds 1 even where
            // the first one is not shown.
            ++rank;
        }
    }
    return strengths;
}

Substances SubstancesIn(const Bin& bin) {
    Substances substances;
    for (const CompositionType* substance : CompositionType::AllTypes) {
        const bool shows = std::ranges::any_of(substance->_wave, [&](unsigned line) { return FallsOn(line, bin); });
        if (shows) substances.push_back(substance);
    }
    return substances;
}

SystemObjects SearchPlanets(const SystemObjects& bodies, const Substances& wanted) {
    SystemObjects found;
    for (const Ref<PlanetConfig>& body : bodies) {
        if (HoldsAny(body->_prop_Composition, wanted)) found.push_back(body);
        if (HoldsAny(body->_prop_Atmosphere, wanted)) found.push_back(body);
    }
    return found;
}

Signal CalcSignal(const SystemObjects& bodies, engine::Point ship) {
    Signal counts{};
    for (const PlanetConfig* body : bodies) {
        const double degrees = MathE::CalcAngle(ship.x, body->x_real, ship.y, body->y_real) * 180 / kPi;
        // Rounding centres each sector on its angle. At 358 degrees, 71.6 rounds to 72, and the
        // remainder brings it back to sector 0.
        ++counts[toUint(roundHalfUp(degrees / signalWaveStep)) % counts.size()];
    }
    return counts;
}

}  // namespace Spectroscopy
