/*
 * Pairs each named security level with its row and looks levels up by key; Init has to run first,
 * since getType falls back to the Anarchy pointer.
 */
#include "rules/common/SystemSafety.h"

#include "rules/common/lang.h"

void SystemSafety::Init() {
    // clang-format off
    BuildRows(AllTypes, {
        // row      key         pirates  police
        {Anarchy,  {"Anarchy",  0.3,     0}},
        {Low,      {"Low",      0.2,     1}},
        {Medium,   {"Medium",   0.1,     1}},
        {High,     {"High",     0.05,    2}},
        {Only,     {"Only",     0,       6}},
        {NoOne,    {"NoOne",    0,       0}},
        {Conflict, {"Conflict", 0.8,     2}},
    });
    // clang-format on
}

std::string SystemSafety::Name() const {
    // Low asks for the text SecurityTypeLow and shows "Low" where it is absent.
    return textOr("SecurityType" + _typeName, _typeName);
}

const SystemSafety* SystemSafety::getType(std::string_view key) {
    return FindRow(AllTypes, key, Anarchy);
}
