/*
 * Builds the map of texts for the chosen language and answers lookups in it. Init settles the
 * language code in the settings, then reads the files in order of preference, each later one
 * filling only the keys still free. The lookups all read that one map, so Init has to come first.
 * The functions at the end join texts for the screen and drop blanks where Chinese sets none.
 */
#include "rules/common/lang.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/text/TextField.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/save/SettingsSave.h"

namespace {

using Texts = decltype(lang::dic);

constexpr const char* kEnglish = "en";
constexpr char32_t kFirstChinese = 0x2E80;
constexpr const char* kChinese = "cn";

/// The game's keys have at most 45 characters.
constexpr std::size_t kLongestKey = 100;

bool HasString(const nlohmann::json& entry, const char* member) {
    return entry.contains(member) && entry.at(member).is_string();
}

/// Why an entry's text is left out, or nothing. A key that could not be one of the game's is not quoted.
std::string Refusal(const std::string& key, const std::string& text) {
    // Tested before the text, so a key quoted further down has at most 100 characters.
    if (const std::size_t length = utf8Length(key); length > kLongestKey) {
        return fmt::format("the Name of an entry is {} characters long, more than any of the game's (at most {})",
                           length, kLongestKey);
    }
    // A UTF-8 character takes at least one byte, so a text that fits by bytes also fits by
    // characters; only longer ones need counting.
    if (text.size() <= engine::kLongestText) return {};
    const std::size_t length = utf8Length(text);
    if (length <= engine::kLongestText) return {};
    // Without the cast, bytes of non-ASCII characters would be negative where char is signed, and
    // would count as control characters.
    const bool printable = std::ranges::none_of(key, [](char c) { return static_cast<unsigned char>(c) < ' '; });
    return fmt::format("the Text of {} is {} characters long, more than any of the game's (at most {})",
                       printable ? "\"" + key + "\"" : "an entry", length, engine::kLongestText);
}

/// No texts for a file that is missing or is no list; an entry that lacks its name or text, or is too long for one of
/// the game's, costs only itself.
Texts ReadTexts(const lang::File& file) {
    Texts texts;
    if (!file.texts) return texts;
    if (!file.texts->is_array()) {
        reportSkipped(file.path, "not a list of texts");
        return texts;
    }
    bool wellFormed = true;
    for (const nlohmann::json& entry : *file.texts) {
        if (!HasString(entry, "Name") || !HasString(entry, "Text")) {
            // Only noted here, so that a file with many such entries gets one line in the report.
            wellFormed = false;
            continue;
        }
        const auto& key = entry.at("Name").get_ref<const std::string&>();
        const auto& shown = entry.at("Text").get_ref<const std::string&>();
        if (const std::string refusal = Refusal(key, shown); !refusal.empty()) {
            reportSkipped(file.path, refusal);
        } else {
            // Within one file the last text of a repeated key wins; between files the first one
            // does, through merge in Init.
            texts.insert_or_assign(key, shown);
        }
    }
    if (!wellFormed) reportSkipped(file.path, "entries without a Name or a Text");
    return texts;
}

/// Chinese punctuation and the full-width forms, which carry their own space.
bool IsFullWidthMark(char32_t c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}

/// What Chinese sets without a blank between: its characters, its punctuation, and the quotes, dashes and ellipses
/// that it sets full width.
bool IsWide(char32_t c) {
    constexpr std::u32string_view kSetFullWidth = U"“”‘’…—";
    // There is no upper bound: every character from U+2E80 on counts as wide, the full-width forms
    // included.
    return c >= kFirstChinese || kSetFullWidth.find(c) != kSetFullWidth.npos;
}

bool SetsNoBlankBetween(char32_t left, char32_t right) {
    // A full-width mark needs to stand on one side only, but other wide characters need a wide
    // neighbour: "中 A" keeps its blank, "： A" loses it.
    return (IsWide(left) && IsWide(right)) || IsFullWidthMark(left) || IsFullWidthMark(right);
}

}  // namespace

void lang::AdoptDeviceLanguage(std::string_view deviceCode) {
    std::string& code = Game::save_settings->_settings.lang;
    // A language already set is left alone. Only the exact code "zh" becomes "cn"; "zh-Hans"
    // passes through unchanged.
    if (code.empty()) code = PlainCodeOrEnglish(deviceCode == "zh" ? kChinese : deviceCode, "the device's language");
}

bool lang::IsPlainCode(std::string_view code) {
    constexpr std::size_t kLongestCode = 16;
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    };
    return !code.empty() && code.size() <= kLongestCode && std::ranges::all_of(code, plain);
}

std::string lang::PlainCodeOrEnglish(std::string_view code, std::string_view source) {
    if (IsPlainCode(code)) return std::string(code);
    // Quoted only where it cannot garble the line.
    constexpr std::size_t kLongestQuoted = 256;
    const bool printable =
        code.size() <= kLongestQuoted && std::ranges::all_of(code, [](char c) { return c >= ' ' && c <= '~'; });
    reportSkipped(source,
                  fmt::format("the language code {} is no plain code (1 to 16 letters, digits, - and _), so "
                              "English is used",
                              printable ? "\"" + std::string(code) + "\"" : fmt::format("of {} bytes", code.size())));
    return kEnglish;
}

void lang::Init(const FileLookup& findFile, const File& ownEnglish) {
    AdoptDeviceLanguage(engine::deviceLanguage());
    // A reference to the setting itself, so the fallback to English below is written into the
    // settings too.
    std::string& code = Game::save_settings->_settings.lang;
    if (!findFile("lang_" + code).texts) code = kEnglish;

    // Comes after the fallback, so "cn" without a file keeps the usual console font.
    if (code == kChinese) {
        Main::Console2_name = Main::Common_nameChina;
        Main::ConsoleFontSizePlus = 3;
    }
    dic = ReadTexts(findFile("lang_" + code));
    // merge adds only keys that `dic` lacks, so the order of these calls is the order of
    // precedence.
    if (code != kEnglish) dic.merge(ReadTexts(findFile(std::string("lang_") + kEnglish)));
    dic.merge(ReadTexts(ownEnglish));
}

// The pointer refers into `dic` and holds until Init assigns the map anew.
const std::string* lang::Find(std::string_view key) {
    const auto found = dic.find(key);
    return found == dic.end() ? nullptr : &found->second;
}

std::string text(std::string_view key) {
    if (const std::string* found = lang::Find(key)) return *found;
    reportMissing("text", key);
    return {};
}

std::string textOr(std::string_view key, std::string_view fallback) {
    const std::string* found = lang::Find(key);
    return found ? *found : std::string(fallback);
}

std::string asLabel(std::string_view label) {
    constexpr std::string_view kChineseColon = "：";
    // For an empty or all-blank label the search gives npos, and npos + 1 wraps to 0, so the label
    // becomes empty and is returned as such.
    label = label.substr(0, label.find_last_not_of(' ') + 1);
    const std::u32string characters = utf8Decode(label);
    std::string words(label);
    if (characters.empty() || label.ends_with(kChineseColon)) return words;
    if (label.ends_with(':')) return words + " ";
    // The last character decides: "Price" becomes "Price: ", while "价格" becomes "价格：".
    return characters.back() >= kFirstChinese ? words + std::string(kChineseColon) : words + ": ";
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::u32string line;
    // Positions in `line` where a later part begins. They count characters, not bytes, which is
    // why the parts are decoded first.
    std::vector<size_t> seams;
    for (const std::string_view part : parts) {
        if (!line.empty()) seams.push_back(line.size());
        line += utf8Decode(part);
    }
    // Each run of blanks that meets a seam, from its first blank to the first character after it.
    std::u32string set;
    // Everything in `line` before this index has been copied or dropped.
    size_t copied = 0;
    for (const size_t seam : seams) {
        // An earlier cut already went past this seam: "中", " ", " 文" has seams at 1 and 2, and the
        // first cut runs on to 3.
        if (seam < copied) continue;
        size_t from = seam;
        while (from > copied && line[from - 1] == U' ') --from;
        size_t to = seam;
        while (to < line.size() && line[to] == U' ') ++to;
        // Equal ends mean no blank here. The tests for the start and end of the line must precede
        // the reads of line[from - 1] and line[to].
        if (from == to || from == 0 || to == line.size() || !SetsNoBlankBetween(line[from - 1], line[to])) continue;
        set.append(line, copied, from - copied);
        copied = to;
    }
    // Copies the rest, which is the whole line when nothing was cut.
    set.append(line, copied);
    return utf8Encode(set);
}

std::string listed(const std::vector<std::string>& names) {
    return join(names, text("ListSeparator"));
}
