// The security levels of star systems.
#pragma once

#include <string>
#include <string_view>

#include "rules/common/Catalogue.h"

struct SystemSafety {
    std::string _typeName;
    double _piratesPercent;  ///< The share of pirates among ships of no given role, 0 to 1.
    int _copsCount;          ///< Police ships placed in a system with stations.

    std::string Name() const;

    static void Init();
    /// The level with that key, or `Anarchy`.
    static const SystemSafety* getType(std::string_view key);

    inline static Rows<SystemSafety> AllTypes;
    inline static const SystemSafety *Anarchy, *Low, *Medium, *High, *Only, *NoOne, *Conflict;
};
