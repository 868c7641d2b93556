// Goods or a craft material afloat in space, until a ship or a drone picks it up or it expires. Pooled: keep one by
// `WeakRef`. `speedX` and `speedY` are per second.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/particles/ParticleBase.h"

class CargoBox final : public ParticleBase {
public:
    static constexpr double aliveTimeMax = 250;
    static constexpr std::string_view kGoodsTexture = "CargoBox";
    static constexpr std::string_view kMaterialTexture = "MaterialBox";

    CargoBox();

    void UpdateParams(std::string_view texture, const GameObject* source, engine::Point position,
                      const std::string& key, int count, std::uint32_t tint);

    /// The boxes of the current system, in no fixed order. One that is flagged stays listed for a frame or two.
    inline static std::vector<Ref<CargoBox>> Boxes;

    std::string _cargoType;  ///< The key of the goods or of the material.
    int _cargoCount = 0;
    bool _isMaterial = false;
    bool _droneSended = false;  ///< A drone is on its way.
    std::string textureName{kGoodsTexture};

private:
    void Step(double dt) override;
    void Release() override;

    double rotaionSpeed = 0;
};
