#include "engine/storage/JsonText.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r";

/// The byte, counted from 1, at which the text opens its array or object deeper than `kDeepestJson`; 0 when it does
/// not. Brackets within strings do not count. A text that is no JSON may be counted wrongly, and is refused anyway.
std::size_t tooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') ++at;
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestJson) return at + 1;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return 0;
}

/// The parser's own message quotes the text, so only its place and its kind are taken from it.
std::string reasonOf(const nlohmann::json::parse_error& error, std::string_view text) {
    if (error.byte > text.size())
        return fmt::format("it is cut short: it ends inside its value, at byte {}", text.size());
    if (std::string_view(error.what()).ends_with("; expected end of input")) {
        return fmt::format("more than white space follows its value, at byte {}", error.byte);
    }
    return fmt::format("it is no JSON text: the error is at byte {}", error.byte);
}

}  // namespace

bool parseJson(std::string_view text, nlohmann::json& into, std::string& reason) {
    // The parser takes a NUL byte for the end of the text, and would leave whatever follows it unread.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        reason = fmt::format("it holds a NUL byte, at byte {}", nul + 1);
        return false;
    }
    if (text.find_first_not_of(kWhiteSpace) == std::string_view::npos) {
        reason = "it is empty";
        return false;
    }
    // Each level costs the parser and the value it builds, and a text may hold millions of them.
    if (const std::size_t deep = tooDeepAt(text)) {
        reason = fmt::format("it nests deeper than {} levels, at byte {}", kDeepestJson, deep);
        return false;
    }
    try {
        into = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& error) {
        reason = reasonOf(error, text);
    } catch (const std::exception& error) {
        reason = reasonOf(error);
    }
    return false;
}

files::ReadStatus takeJsonFile(const std::string& path, std::size_t largest,
                               const std::function<void(nlohmann::json& value)>& take) {
    return takeJsonFile(files::FileToRead{.path = path}, largest,
                        [&](nlohmann::json& value, const struct stat&) { take(value); });
}

files::ReadStatus takeJsonFile(const files::FileToRead& file, std::size_t largest,
                               const std::function<void(nlohmann::json& value, const struct stat& opened)>& take) {
    return takeFile(file, largest, [&](const std::string& content, const struct stat& opened) {
        nlohmann::json value;
        std::string reason;
        if (!parseJson(content, value, reason)) throw std::runtime_error(reason);
        take(value, opened);
    });
}

}  // namespace engine
