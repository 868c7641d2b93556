#include "rules/common/lang.h"

#include <nlohmann/json.hpp>

#include "engine/core/Faults.h"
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
