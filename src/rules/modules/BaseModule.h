// A row of the module catalogue: the fixed figures of one piece of equipment. Rows are built once by
// BaseModule::Init(), shared by pointer and compared by identity; a fitted or stored copy is a Module.
// Each category's own figures and named rows are in ModuleRows.h.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rules/modules/ModuleSubType.h"

/// One figure that the module screens show, labelled by "param_" + key.
struct ModuleParam {
    std::string key;
    std::variant<double, std::string> value;
};

/// In display order.
using ModuleParams = std::vector<ModuleParam>;

/// The entry with that key, or null.
const ModuleParam* FindParam(const ModuleParams& params, std::string_view key);

/// The ammunition counters that a new module starts with. Modules that use none keep these defaults.
struct AmmoLoad {
    int totalAmmo = 2100;
    int ammo = 60;
    int ammoPack = 100;
};

struct BaseModule {
    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

    const ModuleSubType* category = nullptr;
    const ModuleType* type = nullptr;
    const ModuleGrade* grade = nullptr;
    std::string mClassName;  ///< The row's saved key, unique within its category: "4A", "Light".
    int mClass = 1;          ///< Size class, 1 to 9.
    bool switchable = true;  ///< Takes part in the power budget.
    bool singleton = false;  ///< A ship carries at most one module of the category.
    double power = 0;
    double mass = 0;
    double _cost = kUnset;  ///< Read it through cost().
    double integrity = 1;

    double damage = kUnset;
    double speed = kUnset;                  ///< Shots per second.
    double fireAngle = 0.8726646259971648;  ///< Radians off the nose; 50 degrees unless the row says otherwise.
    double weaponrange = 14;
    double bulletSpeed = 400;
    int fullAmmo = 0;
    double ammoCost = 0;
    AmmoLoad newLoad;

    ModuleParams shown;  ///< What GetParams() lists after mass and power.

    virtual ~BaseModule() = default;

    /// The price in credits. That of a hull depends on the player's ship.
    virtual double cost() const { return _cost; }
    virtual ModuleParams GetParams() const;

    const std::string& Name() const { return mClassName; }
    std::string ModuleSubTypeName() const { return category->Name(); }
    std::string ModuleSubTypeNameShort() const { return category->ShortName(); }
    std::string ModuleClassName() const;

    /// This row with its category's own figures, or null if it is of another: `row->as<CargoRack>()`.
    template <class Row>
    const Row* as() const {
        return Row::Includes(*this) ? static_cast<const Row*>(this) : nullptr;
    }

    static bool Includes(const BaseModule&) { return true; }

    /// Every row, in the order in which shops list them.
    inline static std::vector<const BaseModule*> enum_;

    /// Builds the vocabulary and all rows; later calls do nothing.
    static void Init();
    /// The row that a save names by these keys, or null.
    static const BaseModule* Find(std::string_view categoryName, std::string_view className);
};
