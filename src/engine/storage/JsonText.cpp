#include "engine/storage/JsonText.h"

#include <fmt/format.h>

#include <new>
#include <nlohmann/json.hpp>

#include "engine/core/Faults.h"

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r";
constexpr int kNumberOverflow = 406;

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

std::string reasonOf(const std::exception& failure) {
    if (dynamic_cast<const std::bad_alloc*>(&failure)) return "there is not memory enough to read it";
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&failure)) {
        return fmt::format("it is no JSON text: the error is at byte {}", parse->byte);
    }
    if (const auto* range = dynamic_cast<const nlohmann::json::out_of_range*>(&failure)) {
        return range->id == kNumberOverflow ? "it holds a number too large to read"
                                            : "an entry that it needs is missing";
    }
    if (dynamic_cast<const nlohmann::json::type_error*>(&failure)) return "a value is of the wrong type";
    if (dynamic_cast<const nlohmann::json::exception*>(&failure)) return "its values cannot be read";
    return failure.what();
}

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
    const files::ReadResult file = files::read(path, largest);
    if (file.status == files::ReadStatus::Missing) return file.status;
    std::string reason = file.reason;
    if (file) {
        try {
            nlohmann::json value;
            if (parseJson(file.content, value, reason)) {
                take(value);
                return files::ReadStatus::Ok;
            }
        } catch (const std::exception& failure) {
            reason = reasonOf(failure);
        }
    }
    reportSkipped(path, reason);
    return file ? files::ReadStatus::Failed : file.status;
}

}  // namespace engine
