#pragma once

#include <optional>
#include <string>

namespace engine {

/// A key released on the on-screen keyboard: a character, or none and the code of an editing key.
struct SoftKey {
    static constexpr int kBackspace = 8;
    static constexpr int kEnter = 13;
    static constexpr int kSpace = 32;

    std::optional<std::string> char_;
    int charCode = 0;
};

}  // namespace engine
