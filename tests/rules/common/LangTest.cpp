/*
 * Checks how language files are loaded and how their texts are put together, then holds the
 * shipped files to the same rules. The Lang tests set a language code, hand lang::Init a callback
 * that supplies parsed files by name, and read the result through text() or lang::dic. The tests
 * of shipped files read the assets folder directly and compare each language with English, with
 * Chinese typesetting or with the glyphs of the fonts. Code, font and dictionary are shared state,
 * so the code must be set before Init, and texts read after it.
 */
#include "rules/common/lang.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/text/TextField.h"
#include "engine/text/Typefaces.h"
#include "rules/career/DailyTask.h"
#include "rules/common/Main.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/Achievements.h"
#include "support/ChineseTypesetting.h"
#include "support/RulesTest.h"

class Lang : public RulesTest {
protected:
    // Returns a reference into the shared settings, so tests assign through it, and see it change
    // when loading falls back to English.
    static std::string& Code() { return Game::save_settings->_settings.lang; }

    // Loads one of three tiny languages. The parsed files are static, so the pointers handed to
    // Init stay valid after the call; a name that is not among them yields a null pointer, which
    // stands for an absent file.
    static void Choose(const std::string& code) {
        static const auto files = nlohmann::json::parse(R"({
            "lang_en": [{"Name": "A", "Text": "a"}, {"Name": "B", "Text": "b"}, {"Name": "C", "Text": "c"}],
            "lang_ru": [{"Name": "A", "Text": "old"}, 7, {"Name": "A", "Text": "new"}, {"Name": "B", "Text": ""}],
            "lang_cn": {"not": "a list"}})");
        Code() = code;
        lang::Init([](const std::string& name) {
            return lang::File{files.contains(name) ? &files.at(name) : nullptr, name + ".json"};
        });
    }
};

TEST_F(Lang, EnglishFillsGapsButNotEmptyTexts) {
    Choose("ru");
    // The later of two entries for A wins and the stray 7 between them is skipped. B is present
    // but empty, so it stays empty, while C is absent from Russian and comes from English.
    EXPECT_EQ(text("A") + "|" + text("B") + "|" + text("C"), "new||c");
}

TEST_F(Lang, ACodeWithoutAFileBecomesEnglish) {
    Choose("de");
    EXPECT_EQ(Code(), "en");
    EXPECT_EQ(text("A"), "a");
}

TEST_F(Lang, ChineseChangesTheConsoleFontEvenWithAGarbledFile) {
    // The device's language is taken only when no code is set.
    Code().clear();
    lang::AdoptDeviceLanguage("zh");
    Choose(Code());
    EXPECT_EQ(Main::Console2_name, "DejaVu Sans");
    // The Chinese file holds an object instead of a list, so it gives no texts and A comes from
    // English, although the font has already been switched.
    EXPECT_EQ(text("A"), "a");
}

TEST_F(Lang, AnEntryLongerThanAnyOfTheGamesIsNamedAndEnglishTakesItsPlace) {
    // In nlohmann's brace syntax a list made only of pairs that start with a string becomes an
    // object, and other lists become arrays. Each language here is thus an array of entry objects.
    const nlohmann::json files{
        {"lang_en", {{{"Name", "A"}, {"Text", "a"}}, {{"Name", "B"}, {"Text", "b"}}}},
        {"lang_fr",
         {{{"Name", "A"}, {"Text", std::string(8'000'000, 'a')}},
          {{"Name", "B"}, {"Text", std::string(engine::kLongestText, 'b')}},
          {{"Name", std::string(200, 'k')}, {"Text", "k"}}}},
    };
    Code() = "fr";
    testing::internal::CaptureStderr();
    lang::Init([&](const std::string& name) {
        return lang::File{files.contains(name) ? &files.at(name) : nullptr, "lang/" + name + ".json"};
    });
    // The exact match also shows that B, whose text is just at the limit, is not reported. An
    // overlong name is not echoed; the message speaks of "an entry" instead.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vorthane: skipped lang/lang_fr.json: the Text of \"A\" is 8000000 characters long, more than any of "
              "the game's (at most 10000)\n"
              "vorthane: skipped lang/lang_fr.json: the Name of an entry is 200 characters long, more than any of "
              "the game's (at most 100)\n");
    EXPECT_EQ(text("A"), "a");
    EXPECT_EQ(text("B").size(), engine::kLongestText);
}

// No language is chosen here, so the form must follow from the label's own characters. A colon or
// blank that is already there is not doubled: "Mined:" gains only the blank.
TEST(Labels, TakeAColonAndABlankOrInChineseTheFullWidthColonAlone) {
    const std::pair<std::string, std::string> cases[] = {
        {"Distance", "Distance: "}, {"Reward: ", "Reward: "}, {"Mined:", "Mined: "},
        {"距离", "距离："},         {"奖励：", "奖励："},     {"覆盖范围（光年）", "覆盖范围（光年）："},
    };
    for (const auto& [label, shown] : cases) EXPECT_EQ(asLabel(label), shown) << label;
}

// A blank at a join goes when it would stand between two Chinese characters or beside a full-width
// mark. It stays next to Latin letters or figures, as in "等级 3", and a blank inside a single
// piece, as in "我 们", is left alone.
TEST(JoinedTexts, DropTheBlanksThatChineseSetsNoneAndKeepEveryOther) {
    const std::pair<std::string, std::string> cases[] = {
        {joined({"Buy", " 8", " t of ", "Water"}), "Buy 8 t of Water"},
        {joined({"Light", " ", "Hull Armour"}), "Light Hull Armour"},
        {joined({" ", "Reward", "  ", "5 CR", " "}), " Reward  5 CR "},
        {joined({"采购", " 8", " 吨 ", "水"}), "采购 8 吨水"},
        {joined({"轻型", " ", "船体装甲"}), "轻型船体装甲"},
        {joined({"离子", " ", "装配"}), "离子装配"},
        {joined({"在", " ", "Wolf 359", " ", "靠港"}), "在 Wolf 359 靠港"},
        {joined({"奖励：", " ", "5"}), "奖励：5"},
        {joined({"【", " ", "Ion"}), "【Ion"},
        {joined({"等级", " ", "3"}), "等级 3"},
        {joined({"我 们", "吧"}), "我 们吧"},
    };
    for (const auto& [line, shown] : cases) EXPECT_EQ(line, shown);
}

TEST_F(Lang, ListsOfNamesTakeTheMarkOfTheirLanguage) {
    const std::pair<std::string, std::string> cases[] = {
        {"en", ", "}, {"es", ", "}, {"pt", ", "}, {"ru", ", "}, {"cn", "、"},
    };
    DailyTask task;
    task.rewardMaterials = {CraftMaterial::enum_.at(0), CraftMaterial::enum_.at(1)};
    for (const auto& [code, mark] : cases) {
        SCOPED_TRACE(code);
        const auto file = nlohmann::json::parse(
            engine::files::read(AssetsFolder() + "/lang_" + code + ".json", engine::limits::kDocument).content);
        Code() = code;
        const std::string name = "lang_" + code;
        // Only the wanted file is supplied, without English behind it, so the names below must
        // come from the language under test.
        lang::Init([&](const std::string& wanted) { return lang::File{wanted == name ? &file : nullptr}; });
        // Read again for each language, after Init, because the names change with it.
        const std::string first = task.rewardMaterials[0]->Name(), second = task.rewardMaterials[1]->Name();
        EXPECT_EQ(task.rewardMaterialsStr(), "x3 " + first + mark + "x3 " + second);
        EXPECT_EQ(listed({"Save1.SOL", "Save2.SOL", "Save3.SOL"}),
                  "Save1.SOL" + mark + "Save2.SOL" + mark + "Save3.SOL");
    }
}

TEST_F(Lang, OnlyARequiredKeyIsReportedMissing) {
    EXPECT_EQ(textOr("Absent", "fallback"), "fallback");
    // Asking with a fallback must leave no fault behind; checking here keeps it apart from the one
    // that text() reports next.
    EXPECT_TRUE(takeFaults().empty());
    EXPECT_EQ(text("Absent"), "");
    EXPECT_EQ(takeFaults().size(), 1U);
}

TEST_F(Lang, EnglishNamesAllGoodsMaterialsAchievementsAndBoards) {
    for (const auto* goods : GoodsType::enum_) EXPECT_NE(goods->Name(), "");
    for (const auto* material : CraftMaterial::enum_) EXPECT_NE(text("Material" + material->_typeName), "");
    // Two empty texts would be equal, so this comparison catches a pair that is missing as well as
    // a description that repeats the name.
    for (const auto* achievement : Achievement::all) EXPECT_NE(achievement->Name(), achievement->Description());
    for (const auto* board : Leaderboard::all) EXPECT_NE(board->Name(), board->Description());
}

namespace {

using TextFile = std::vector<std::pair<std::string, std::string>>;

/// The names and texts of a shipped language file, in its order; empty when it does not parse as such.
TextFile ReadShipped(const std::string& path, std::string& fault) {
    // Parsing without exceptions turns malformed JSON into a discarded value, which is no array
    // and so is reported just below.
    const nlohmann::json file =
        nlohmann::json::parse(engine::files::read(path, engine::limits::kSave).content, nullptr, false);
    TextFile texts;
    if (!file.is_array()) {
        fault = "is no list of texts";
        return texts;
    }
    for (const nlohmann::json& entry : file) {
        // The order matters: the entry must be an object, and hold the key, before the constant []
        // may look it up.
        if (!entry.is_object() || !entry.contains("Name") || !entry.contains("Text") || !entry["Name"].is_string() ||
            !entry["Text"].is_string()) {
            fault = "has an entry without a Name and a Text: " + entry.dump();
            // Drops what was gathered so far, so a caller gets the whole file or nothing.
            return {};
        }
        // A list keeps repeated keys, which a map would swallow; the callers look for them.
        texts.emplace_back(entry["Name"].get<std::string>(), entry["Text"].get<std::string>());
    }
    return texts;
}

// The blanks before the first other character: "\n a" gives "\n ". A text of blanks alone is
// returned whole. The view points into the argument and must not outlive it.
std::string_view Lead(std::string_view text) {
    return text.substr(0, std::min(text.find_first_not_of(" \n\t"), text.size()));
}

// The counterpart for the end: "a: " gives " ", and a text of blanks alone is again returned
// whole.
std::string_view Tail(std::string_view text) {
    const size_t last = text.find_last_not_of(" \n\t");
    return last == std::string_view::npos ? text : text.substr(last + 1);
}

/// Every text of a file. A line's answers are "id=label;" pairs, whose separators are no part of the text.
void CollectTexts(const nlohmann::json& value, std::vector<std::string>& texts) {
    if (value.is_string()) texts.push_back(value.get<std::string>());
    if (!value.is_structured()) return;
    // For an array, items() gives the indices as keys, so lists and objects take the same path.
    for (const auto& [key, part] : value.items()) {
        if (key != "options" || !part.is_string()) {
            CollectTexts(part, texts);
            continue;
        }
        for (const std::string& answer : split(part.get<std::string>(), ";")) {
            // Cuts at the first "=" only, so "2=a=b" gives "a=b". Without one, npos + 1 wraps to 0
            // and the whole piece is kept.
            texts.push_back(answer.substr(std::min(answer.find('=') + 1, answer.size())));
        }
    }
}

}  // namespace

// Tries the checker itself on known samples, since the next test relies on it. Faulty are a blank
// between Chinese characters or after a full-width mark, and ASCII colons or brackets. Blanks
// around figures and Latin names are right, and so are a closing blank after a Chinese character
// and a leading line break.
TEST(ChineseTypesetting, FindsBlanksAndASCIIPunctuationInChineseButLeavesFiguresAndNamesTheirBlanks) {
    const std::pair<std::string, bool> cases[] = {
        {"民用飞船， 我们正与", false},
        {"我再也 无法供电", false},
        {"下一场排位战的地点: ", false},
        {"下一场排位战的地点：", true},
        {"【任务目标】", true},
        {" [任务目标]", false},
        {"收费（信用点）为 ", true},
        {"交付一项价值不低于 1,300,000 CR 的采矿任务。", true},
        {"在 Wolf 359 的 Manson Orbital 靠港。", true},
        {"\n折价：", true},
        {"我…… 嗯。", false},
    };
    for (const auto& [words, right] : cases) EXPECT_EQ(ChineseTypesettingFault(words).empty(), right) << words;
}

// The quest files are made by tools/quests/make_quests.py from its scripts; mend a fault found there at its source.
TEST(ChineseTypesetting, HoldsForEveryShippedChineseTextAndQuest) {
    const std::string folder = RulesTest::AssetsFolder();
    std::vector<std::pair<std::string, nlohmann::json>> files;
    files.emplace_back(
        "lang_cn.json",
        nlohmann::json::parse(engine::files::read(folder + "/lang_cn.json", engine::limits::kDocument).content));
    for (const auto& file : std::filesystem::directory_iterator(folder + "/questscn")) {
        files.emplace_back(
            file.path().filename().string(),
            nlohmann::json::parse(engine::files::read(file.path().string(), engine::limits::kDocument).content));
    }
    // Without this, an empty quest folder would let the loop below pass with almost nothing
    // checked.
    ASSERT_GT(files.size(), 30U);
    for (const auto& [name, content] : files) {
        std::vector<std::string> strings;
        CollectTexts(content, strings);
        // A file that yields no strings would otherwise pass unexamined.
        EXPECT_FALSE(strings.empty()) << name;
        for (const std::string& words : strings) {
            const std::string fault = ChineseTypesettingFault(words);
            EXPECT_EQ(fault, "") << name << ": \"" << words << "\"";
        }
    }
}

// Code joins values straight to many texts, so a lost blank runs words together; a missing key falls back to
// English unnoticed, and a text that English leaves empty must stay empty.
TEST(ShippedLanguages, MatchEnglishKeyForKeyAndKeepItsBlanksAndEmptyTexts) {
    std::string fault;
    const std::string folder = RulesTest::AssetsFolder();
    const TextFile englishList = ReadShipped(folder + "/lang_en.json", fault);
    ASSERT_EQ(fault, "");
    const std::map<std::string, std::string> english(englishList.begin(), englishList.end());
    // The map keeps one entry per key, so a smaller size reveals a repeated one.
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
            // Testing for exactly 2 reports a key once, even if it occurs three times.
            if (++seen[key] == 2) ADD_FAILURE() << "names " << key << " twice";
            const auto found = english.find(key);
            if (found == english.end()) {
                ADD_FAILURE() << "has " << key << ", which English lacks";
                continue;
            }
            const std::string& original = found->second;
            EXPECT_EQ(text.empty(), original.empty()) << key << ": \"" << text << "\"";
            // A mismatch has just been reported, and an empty text has no blanks worth comparing.
            if (text.empty() || original.empty()) continue;
            // Full-width punctuation at an end holds its own space, so no blank stands beside it.
            const std::u32string characters = utf8Decode(text);
            // Searched in decoded characters, because a full-width mark takes several bytes in
            // UTF-8 and could not be tested as one char.
            const size_t first = characters.find_first_not_of(U" \n\t");
            const size_t last = characters.find_last_not_of(U" \n\t");
            // The npos test must come first, as it guards the index. A text of blanks alone has no
            // mark and is compared like any other.
            if (first == std::u32string::npos || !IsFullWidthMark(characters[first])) {
                EXPECT_EQ(Lead(text), Lead(original)) << key << " starts with other blanks: \"" << text << "\"";
            }
            // English "Reward: " may thus become "奖励：", whose last character is a full-width
            // colon, without a fault for the lost blank.
            if (last == std::u32string::npos || !IsFullWidthMark(characters[last])) {
                EXPECT_EQ(Tail(text), Tail(original)) << key << " ends with other blanks: \"" << text << "\"";
            }
        }
        // The loop above finds surplus keys; this finds those the language never named, which is
        // why it runs after seen is filled.
        for (const auto& [key, text] : english) EXPECT_TRUE(seen.contains(key)) << "lacks " << key;
    }
    EXPECT_GT(checked, 0) << "no language besides English is shipped";
}

TEST_F(Lang, TheFontsOfEachShippedLanguageDrawEveryCharacterOfItsTexts) {
    // Loading a language can change these globals, which outlive the test, so they are kept here
    // and put back at the end.
    const std::string defaultConsoleFont = Main::Console2_name;
    const int defaultConsolePlus = Main::ConsoleFontSizePlus;
    int languages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(AssetsFolder())) {
        const std::string name = entry.path().stem().string();
        if (!name.starts_with("lang_") || entry.path().extension() != ".json") continue;
        ++languages;
        const auto file =
            nlohmann::json::parse(engine::files::read(entry.path().string(), engine::limits::kDocument).content);
        // Directory order is unspecified, so a font chosen for the previous language must not
        // carry over to this one.
        Main::Console2_name = defaultConsoleFont;
        Code() = name.substr(std::string_view("lang_").size());
        // English is withheld from the other languages, so lang::dic holds their own texts and no
        // borrowed ones.
        lang::Init([&](const std::string& wanted) { return lang::File{wanted == name ? &file : nullptr}; });
        // An unusable file would switch the code to "en", and the characters checked below would
        // not be those of this language.
        ASSERT_EQ("lang_" + Code(), name);

        std::set<std::string> undrawn;
        // The console font is looked up after Init, which may have replaced it.
        for (const engine::Font font : {engine::Font::Ui, engine::fontNamed(Main::Console2_name)}) {
            for (const auto& [key, words] : lang::dic) {
                for (const char32_t character : utf8Decode(words)) {
                    if (character < U' ' || engine::Typefaces::instance().glyph(font, false, character).index != 0) {
                        continue;
                    }
                    // A set, so a character missing from both fonts, or repeated in one text, is
                    // listed once for each key.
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
