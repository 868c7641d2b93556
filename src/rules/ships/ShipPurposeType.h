// What a ship model is built for.
#pragma once

#include <string>
#include <vector>

struct ShipPurposeType {
    std::string _typeName;
    double transferFeeFactor = 1;  ///< On the garage's fee for fetching a parked ship.

    std::string Name() const;

    static void Init();

    inline static const ShipPurposeType *Combat, *Multipurpose, *Freighter, *Explorer;
    inline static std::vector<const ShipPurposeType*> enum_;
};
