// JSON texts that come from outside the game: language files, mods, the configuration.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

/// Parses a whole JSON text. False, with the reason, when it is none or anything but white space follows its value,
/// a NUL byte included. The reason gives the place but never quotes the text, which may be anybody's file.
bool parseJson(std::string_view text, nlohmann::json& into, std::string& reason);

/// The same, throwing a `std::runtime_error` with the reason.
nlohmann::json parseJson(std::string_view text);

}  // namespace engine
