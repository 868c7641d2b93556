// What the catalogue's tables are written with. Only the sources of this folder and BaseModule::Init() use it.
#pragma once

#include <deque>
#include <type_traits>
#include <utility>

#include "rules/modules/ModuleRows.h"

namespace catalogue {

/// Grades, as the tables write them.
enum GradeLetter { E, D, C, B, A };

/// A launcher comes with all its charges in reserve and loads them one at a time.
inline AmmoLoad ChargesInReserve(const BaseModule& row) {
    return {.totalAmmo = row.fullAmmo, .ammo = 0, .ammoPack = 1};
}

/// Opens the table of one category. Returns the function that adds a row to it, which takes the row's key, size class
/// and grade and then one value for each of `columns`. `complete` runs on every row once those are set.
template <class Row, class Complete, class... Field, class... Owner>
auto Table(const ModuleSubType* category, const ModuleType* slotKind, Complete complete, Field Owner::*... columns) {
    Row::Category = category;
    return [=](const char* key, int sizeClass, GradeLetter grade, std::type_identity_t<Field>... values) -> const Row* {
        static std::deque<Row> rows;
        Row& row = rows.emplace_back();
        row.category = category;
        row.type = slotKind;
        row.mClassName = key;
        row.mClass = sizeClass;
        row.grade = ModuleGrade::enum_.at(grade);
        ((row.*columns = std::move(values)), ...);
        complete(row);
        BaseModule::enum_.push_back(&row);
        return &row;
    };
}

void AddCoreModules();
void AddDefenceModules();
void AddWeapons();
void AddUtilityModules();
void AddSpecialModules();

}  // namespace catalogue
