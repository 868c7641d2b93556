// Shorthands for putting lines on the dialog board.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/common/Payloads.h"

namespace Speech {

void Say(std::vector<DialogText> lines);
void Say(DialogText line);
void AssistantSays(std::string words, int seconds);

/// One answer for `DialogText::options`, labelled with the text of a language key. Join several with `+`.
std::string Answer(int id, std::string_view key);

/// The key `stem` followed by a number from `first` to `last`. Takes one seeded draw.
std::string AnyKey(std::string_view stem, int first, int last);

}  // namespace Speech
