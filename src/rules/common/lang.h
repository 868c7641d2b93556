// The texts of the chosen language, by key. Built once per run; English fills the gaps of the other languages.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct lang {
    /// A parsed language file, null when there is none, and the path it was read from, for the lines about it.
    struct File {
        const nlohmann::json* texts = nullptr;
        std::string path;
    };
    /// Gives the language file of a name such as "lang_en".
    using FileLookup = std::function<File(const std::string& name)>;

    /// Builds `dic` for the settings' language, which becomes "en" when it has no file, and picks the console font.
    /// An entry longer than any of the game's is named on stderr and left out, so that English fills its place.
    static void Init(const FileLookup& findFile) { Init(findFile, File{}); }
    /// `ownEnglish`, when it holds texts, is the game's English, for the gaps of a player's file that replaced it.
    static void Init(const FileLookup& findFile, const File& ownEnglish);
    /// Fills an empty language setting with the device's language code, as `PlainCodeOrEnglish` holds it.
    static void AdoptDeviceLanguage(std::string_view deviceCode);
    /// Whether a language code may become part of a file or folder name, as the quests' folder of a language does: 1 to
    /// 16 ASCII letters, digits, '-' and '_', as the game's codes ("en", "cn") and a device's ("pt", "zh-Hans") are.
    static bool IsPlainCode(std::string_view code);
    /// `code` where it is plain; any other is named on stderr with `source`, where it came from, and English is used.
    static std::string PlainCodeOrEnglish(std::string_view code, std::string_view source);
    /// The text of a key that may rightly be absent, or null.
    static const std::string* Find(std::string_view key);

    inline static std::map<std::string, std::string, std::less<>> dic;
};

/// The text of a key that must exist. A missing one is reported and shows as nothing.
std::string text(std::string_view key);
/// The text of a key that may rightly be absent, else `fallback`.
std::string textOr(std::string_view key, std::string_view fallback);
/// A label as it stands before its value: with a colon and a blank, or in Chinese with the full-width colon, which
/// holds its own space. A label that brings its own colon keeps it.
std::string asLabel(std::string_view label);
/// Texts set side by side in a line, as a screen joins a name to a grade, a figure to a unit or a label to a value.
/// The blanks at a seam stay, except where Chinese sets none: between two Chinese characters, or beside full-width
/// punctuation, which holds its own space. A part of blanks alone is the blank between its neighbours. Texts
/// without Chinese come out as they were put in.
std::string joined(std::initializer_list<std::string_view> parts);
/// Names set in a list, as a reward lists its materials: with the mark that the language sets between them, ", " in
/// English and "、" in Chinese.
std::string listed(const std::vector<std::string>& names);
