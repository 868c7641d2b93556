/*
 * Builds the shared module catalogue once, sorts it by category and finds rows in it by their
 * saved keys. Init must run before Find can match anything.
 */
#include "rules/modules/BaseModule.h"

#include <algorithm>

#include "rules/common/lang.h"
#include "rules/modules/catalogue/RowTable.h"

const ModuleParam* FindParam(const ModuleParams& params, std::string_view key) {
    const auto found = std::ranges::find(params, key, &ModuleParam::key);
    return found == params.end() ? nullptr : &*found;
}

ModuleParams BaseModule::GetParams() const {
    ModuleParams params = {{"mass", mass}, {"power", power}};
    params.insert(params.end(), shown.begin(), shown.end());
    return params;
}

std::string BaseModule::ModuleClassName() const {
    return textOr("ModuleClass" + mClassName, mClassName);
}

void BaseModule::Init() {
    // A filled catalogue is left as it stands, so row pointers already handed out stay valid.
    if (!enum_.empty()) return;
    ModuleSubType::Init();
    ModuleType::Init();
    ModuleGrade::Init();

    catalogue::AddCoreModules();
    catalogue::AddDefenceModules();
    catalogue::AddWeapons();
    catalogue::AddUtilityModules();
    catalogue::AddSpecialModules();
    const auto categoryOrder = [](const BaseModule* row) {
        return std::ranges::find(ModuleSubType::enum_, row->category);
    };
    // The sort is stable, so rows of one category keep the order in which the catalogue functions
    // added them.
    std::ranges::stable_sort(enum_, {}, categoryOrder);
}

const BaseModule* BaseModule::Find(std::string_view categoryName, std::string_view className) {
    const auto found = std::ranges::find_if(enum_, [&](const BaseModule* row) {
        // Both keys are needed, because a class name such as "4A" is unique only within its
        // category.
        return row->mClassName == className && row->category->_typeName == categoryName;
    });
    return found == enum_.end() ? nullptr : *found;
}
