// For the tests that run once in each language the game ships, each named after its language's code.
#pragma once

#include <gtest/gtest.h>

#include <string>

/// The codes of the languages the game ships.
inline constexpr const char* kShippedLanguages[] = {"en", "ru", "pt", "es", "cn"};

/// Names a test of one language after its code, as in Languages/NarrowHud.KeepsTheShieldAndHullReadingsApart/ru.
inline std::string LanguageCode(const testing::TestParamInfo<const char*>& info) {
    return info.param;
}
