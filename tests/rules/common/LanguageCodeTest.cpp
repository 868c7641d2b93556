// A language code names the folder of its quests, so only a plain one is taken, from the settings file as from the
// device; any other is named, and English is used.
#include <gmock/gmock.h>

#include <string>

#include "engine/storage/ObjectStore.h"
#include "rules/common/lang.h"
#include "support/RulesTest.h"

using LanguageCode = RulesTest;

TEST_F(LanguageCode, OnlyAPlainCodeIsTakenFromTheSettingsOrTheDevice) {
    const std::string settings = engine::ObjectStore("VT2_settings4").path();
    const std::string plainNot = " is no plain code (1 to 16 letters, digits, - and _), so English is used\n";
    const struct {
        std::string code, kept, said;
    } cases[] = {
        {"ru", "ru", ""},
        {"zh-Hans", "zh-Hans", ""},
        {"pt_BR", "pt_BR", ""},
        {"sixteen_letters1", "sixteen_letters1", ""},
        {"seventeen_letters", "en", "\"seventeen_letters\""},
        {"en/../../../../tmp/x", "en", "\"en/../../../../tmp/x\""},
        {"..", "en", "\"..\""},
        {"e n", "en", "\"e n\""},
        {"a/b", "en", "\"a/b\""},
        {"ru\n", "en", "of 3 bytes"},
        {"\xd1\x80\xd1\x83", "en", "of 4 bytes"},
    };
    for (const auto& [code, kept, said] : cases) {
        SCOPED_TRACE(code);
        SettingsSave stored;
        stored._settings.lang = code;
        ASSERT_TRUE(stored.SaveSettings());
        testing::internal::CaptureStderr();
        const std::string read = SettingsSave::LoadSettings()->_settings.lang;
        EXPECT_EQ(read, kept);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  said.empty() ? "" : "vorthane: skipped " + settings + ": the language code " + said + plainNot);

        // The device's code fills only an empty setting.
        Game::save_settings->_settings.lang.clear();
        testing::internal::CaptureStderr();
        lang::AdoptDeviceLanguage(code);
        EXPECT_EQ(Game::save_settings->_settings.lang, kept);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  said.empty() ? "" : "vorthane: skipped the device's language: the language code " + said + plainNot);
    }
}
