// How Chinese is set, for the tests of shipped texts and of the lines that screens join from them.
#pragma once

#include <string>
#include <string_view>

/// Full-width punctuation, and the marks that Chinese sets full width, carry their own space.
bool IsFullWidthMark(char32_t c);

enum class Typesetting { All, Blanks };

/// What is wrong with a text's Chinese typesetting, or nothing: a blank between two Chinese characters or beside
/// full-width punctuation, or, unless only the blanks are looked at, ASCII punctuation beside Chinese. A blank
/// between Chinese and a figure or a Latin name is the house style and stays.
std::string ChineseTypesettingFault(std::string_view words, Typesetting looked = Typesetting::All);
