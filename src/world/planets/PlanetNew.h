// The globe of one star or planet: a generated `PlanetBody` with its turning surface, clouds, shading, rings and
// glow. Its origin is the globe's top-left corner. A `PlanetSputAst` or the title screen holds it and updates it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/RadialEmitter.h"
#include "rules/galaxy/PlanetBody.h"
#include "world/GameObject.h"
#include "world/planets/Globe.h"

class PlanetNew : public GameObject, public PlanetBody {
public:
    /// The seed of the next bodies; 0 continues the generator's current sequence.
    inline static uint32_t seed = 0;
    /// The next bodies get an atmosphere if they are rocky or icy, and denser clouds.
    inline static bool forceClouds = false;

    /// `rings` is the ring image, 0 for none or -1 to leave it to chance. A `newSeed` other than 0 replaces `seed`.
    PlanetNew(const PlanetType* type, int temperature, int rings, const std::string& bodyName = "",
              uint32_t newSeed = 0, int forceSize = -1);

    /// Paints the textures of these bodies together on all cores, and hands them to the card now or, unless they are
    /// `shownAtOnce`, over the next frames, so that no body holds up a frame when it first comes into view. A
    /// catalogue picture of a surface is drawn ahead instead, and goes to the card over the next frames.
    static void PaintTogether(std::span<PlanetNew* const> bodies, bool shownAtOnce);

    void Update(double dt) override;
    void Destroy() override;
    /// Turns the lit side.
    void TurnShading(double angle);

    int Temperature = 273;
    int sputnics = 0;
    /// Accretion-disk parts alive; each counts itself down when it is destroyed.
    int blackHoleDiskParts = 0;

    /// The layers; those that a body lacks are null, as all are after `Destroy`.
    Ref<Globe> planetImage;
    Ref<Globe> atmosphereImage;
    Ref<engine::Image> planetInnerShadow;
    Ref<engine::Image> planetBlink;
    Ref<engine::Image> planetOuterShadow;
    Ref<engine::RadialEmitter> particals;  ///< A star's corona.

private:
    void AddLayers(const std::string& bodyName);
    void AddCorona();
    void AddStarLight();
    void AddPlanetShading();
    void AddRings();
    Ref<engine::Image> AddDisc(std::string_view picture, engine::Blend blending, double extraScale);

    void EmitJets(double dt);
    void AddAccretionDisk();
    void ThrowFlares(double dt);

    bool catalogueSurface = false;  ///< Its surface is a picture of the main atlas, not painted.
    double neutronAngle = 0;        ///< The phase of the jets' sweep.
    double neutronParTime = 0;      ///< Seconds since the last jet particles or flare.
    double prevFlareAngle = 0;
};
