#include "rules/common/lang.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/text/Typefaces.h"
#include "rules/common/Main.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/Achievements.h"
#include "support/RulesTest.h"

class Lang : public RulesTest {
protected:
    static std::string& Code() { return Game::save_settings->_settings.lang; }

    static void Choose(const std::string& code) {
        static const auto files = nlohmann::json::parse(R"({
            "lang_en": [{"Name": "A", "Text": "a"}, {"Name": "B", "Text": "b"}, {"Name": "C", "Text": "c"}],
            "lang_ru": [{"Name": "A", "Text": "old"}, 7, {"Name": "A", "Text": "new"}, {"Name": "B", "Text": ""}],
            "lang_cn": {"not": "a list"}})");
        Code() = code;
        lang::Init([](const std::string& name) { return files.contains(name) ? &files.at(name) : nullptr; });
    }
};

TEST_F(Lang, EnglishFillsGapsButNotEmptyTexts) {
    Choose("ru");
    EXPECT_EQ(text("A") + "|" + text("B") + "|" + text("C"), "new||c");
}

TEST_F(Lang, ACodeWithoutAFileBecomesEnglish) {
    Choose("de");
    EXPECT_EQ(Code(), "en");
    EXPECT_EQ(text("A"), "a");
}

TEST_F(Lang, ChineseChangesTheConsoleFontEvenWithAGarbledFile) {
    Code().clear();
    lang::AdoptDeviceLanguage("zh");
    Choose(Code());
    EXPECT_EQ(Main::Console2_name, "DejaVu Sans");
    EXPECT_EQ(text("A"), "a");
}

TEST_F(Lang, OnlyARequiredKeyIsReportedMissing) {
    EXPECT_EQ(textOr("Absent", "fallback"), "fallback");
    EXPECT_TRUE(takeFaults().empty());
    EXPECT_EQ(text("Absent"), "");
    EXPECT_EQ(takeFaults().size(), 1U);
}

TEST_F(Lang, EnglishNamesAllGoodsMaterialsAchievementsAndBoards) {
    for (const auto* goods : GoodsType::enum_) EXPECT_NE(goods->Name(), "");
    for (const auto* material : CraftMaterial::enum_) EXPECT_NE(text("Material" + material->_typeName), "");
    for (const auto* achievement : Achievement::all) EXPECT_NE(achievement->Name(), achievement->Description());
    for (const auto* board : Leaderboard::all) EXPECT_NE(board->Name(), board->Description());
}

namespace {

using TextFile = std::vector<std::pair<std::string, std::string>>;

/// The names and texts of a shipped language file, in its order; empty when it does not parse as such.
TextFile ReadShipped(const std::string& path, std::string& fault) {
    const nlohmann::json file = nlohmann::json::parse(engine::files::read(path).content, nullptr, false);
    TextFile texts;
    if (!file.is_array()) {
        fault = "is no list of texts";
        return texts;
    }
    for (const nlohmann::json& entry : file) {
        if (!entry.is_object() || !entry.contains("Name") || !entry.contains("Text") || !entry["Name"].is_string() ||
            !entry["Text"].is_string()) {
            fault = "has an entry without a Name and a Text: " + entry.dump();
            return {};
        }
        texts.emplace_back(entry["Name"].get<std::string>(), entry["Text"].get<std::string>());
    }
    return texts;
}

std::string_view Lead(std::string_view text) {
    return text.substr(0, std::min(text.find_first_not_of(" \n\t"), text.size()));
}

std::string_view Tail(std::string_view text) {
    const size_t last = text.find_last_not_of(" \n\t");
    return last == std::string_view::npos ? text : text.substr(last + 1);
}

}  // namespace

// Code joins values straight to many texts, so a lost blank runs words together; a missing key falls back to
// English unnoticed, and a text that English leaves empty must stay empty.
TEST(ShippedLanguages, MatchEnglishKeyForKeyAndKeepItsBlanksAndEmptyTexts) {
    std::string fault;
    const std::string folder = RulesTest::AssetsFolder();
    const TextFile englishList = ReadShipped(folder + "/lang_en.json", fault);
    ASSERT_EQ(fault, "");
    const std::map<std::string, std::string> english(englishList.begin(), englishList.end());
    ASSERT_EQ(english.size(), englishList.size()) << "English names a key twice";

    int checked = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().filename().string();
        if (!name.starts_with("lang_") || file.path().extension() != ".json" || name == "lang_en.json") continue;
        ++checked;
        SCOPED_TRACE(name);
        const TextFile texts = ReadShipped(file.path().string(), fault);
        EXPECT_EQ(fault, "");
        std::map<std::string, int> seen;
        for (const auto& [key, text] : texts) {
            if (++seen[key] == 2) ADD_FAILURE() << "names " << key << " twice";
            const auto found = english.find(key);
            if (found == english.end()) {
                ADD_FAILURE() << "has " << key << ", which English lacks";
                continue;
            }
            const std::string& original = found->second;
            EXPECT_EQ(text.empty(), original.empty()) << key << ": \"" << text << "\"";
            if (text.empty() || original.empty()) continue;
            EXPECT_EQ(Lead(text), Lead(original)) << key << " starts with other blanks: \"" << text << "\"";
            EXPECT_EQ(Tail(text), Tail(original)) << key << " ends with other blanks: \"" << text << "\"";
        }
        for (const auto& [key, text] : english) EXPECT_TRUE(seen.contains(key)) << "lacks " << key;
    }
    EXPECT_GT(checked, 0) << "no language besides English is shipped";
}

TEST_F(Lang, TheFontsOfEachShippedLanguageDrawEveryCharacterOfItsTexts) {
    const std::string defaultConsoleFont = Main::Console2_name;
    const int defaultConsolePlus = Main::ConsoleFontSizePlus;
    int languages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(AssetsFolder())) {
        const std::string name = entry.path().stem().string();
        if (!name.starts_with("lang_") || entry.path().extension() != ".json") continue;
        ++languages;
        const auto file = nlohmann::json::parse(engine::files::read(entry.path().string()).content);
        Main::Console2_name = defaultConsoleFont;
        Code() = name.substr(std::string_view("lang_").size());
        lang::Init([&](const std::string& wanted) { return wanted == name ? &file : nullptr; });
        ASSERT_EQ("lang_" + Code(), name);

        std::set<std::string> undrawn;
        for (const engine::Font font : {engine::Font::Ui, engine::fontNamed(Main::Console2_name)}) {
            for (const auto& [key, words] : lang::dic) {
                for (const char32_t character : utf8Decode(words)) {
                    if (character < U' ' || engine::Typefaces::instance().glyph(font, false, character).index != 0) {
                        continue;
                    }
                    undrawn.insert(fmt::format("{} U+{:04X} in {}", utf8Encode(std::u32string(1, character)),
                                               static_cast<std::uint32_t>(character), key));
                }
            }
        }
        EXPECT_THAT(undrawn, testing::IsEmpty()) << name;
    }
    EXPECT_GE(languages, 1);
    Main::Console2_name = defaultConsoleFont;
    Main::ConsoleFontSizePlus = defaultConsolePlus;
}
