// Reads the little markup that texts may carry: <font color="#RRGGBB">, <b>, <br> and a few entities.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/Color.h"

namespace engine {

struct StyledCharacter {
    char32_t character = 0;
    bool bold = false;
    /// Absent where the field's own colour holds.
    std::optional<Color> color;
};

/// Anything that is not a known tag or entity stays as it is written.
std::vector<StyledCharacter> parseMarkup(std::string_view text);
std::vector<StyledCharacter> plainCharacters(std::string_view text);

}  // namespace engine
