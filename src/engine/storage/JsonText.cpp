#include "engine/storage/JsonText.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

bool parseJson(std::string_view text, nlohmann::json& into, std::string& reason) {
    // The parser takes a NUL byte for the end of the text, and would leave whatever follows it unread.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        reason = fmt::format("it holds a NUL byte, at byte {}", nul + 1);
        return false;
    }
    try {
        into = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes the text.
        const bool more = std::string_view(error.what()).find("expected end of input") != std::string_view::npos;
        reason = more ? fmt::format("more than white space follows its value, at byte {}", error.byte)
                      : fmt::format("it is no JSON text: the error is at byte {}", error.byte);
        return false;
    }
}

nlohmann::json parseJson(std::string_view text) {
    nlohmann::json parsed;
    std::string reason;
    if (!parseJson(text, parsed, reason)) throw std::runtime_error(reason);
    return parsed;
}

}  // namespace engine
