// Texture packs that leave out some of the game's pictures, as a repainting in progress does: the game names what a
// pack lacks once, at the start, and shows its own pictures in their place, so that every screen opens and looks whole.
// Each test starts the game on a data folder of its own, with the main sheet's pack written beforehand.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/AtlasSheet.h"
#include "engine/assets/Pictures.h"
#include "engine/display/Texture.h"
#include "engine/storage/FileLimits.h"
#include "engine/storage/Files.h"
#include "playtest/Pilot.h"
#include "playtest/Playtest.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Game.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/save/SettingsSave.h"
#include "support/RulesTest.h"
#include "support/TempDataFolder.h"
#include "world/render/DynamicAtlas.h"

namespace {

namespace files = engine::files;
using engine::AtlasSheet;
using testing::HasSubstr;

/// A colour that none of the game's pictures is painted in all over.
constexpr engine::Color kPackPaint = 0xFFFF00FF;

struct Pack {
    std::string xml;
    std::string png;
    /// The game's own names that the pack leaves out, in name order.
    std::vector<std::string> lacking;
    std::size_t ownCount = 0;
};

/// Switches texture mods on and writes the main sheet's pack as the game lays out its export, edited by `edit`.
Pack WriteMainPack(const std::function<void(std::vector<AtlasSheet::Item>&)>& edit) {
    SettingsSave settings;
    settings._mods.isTexturesOn = true;
    if (!settings.SaveSettings()) throw std::runtime_error("cannot write the settings");

    // About the scale at which the game draws this sheet, so that the pictures measure about what its own do.
    constexpr double kScale = 0.5;
    AtlasSheet sheet =
        DynamicAtlas::layoutChildren(engine::vectorPictures(RulesTest::AssetsFolder() + "/art/txtr_main", kScale));
    Pack pack{.ownCount = sheet.items.size()};
    std::vector<std::string> own;
    for (const AtlasSheet::Item& item : sheet.items) own.push_back(item.name);
    edit(sheet.items);
    std::set<std::string> kept;
    for (const AtlasSheet::Item& item : sheet.items) kept.insert(item.name);
    std::ranges::copy_if(own, std::back_inserter(pack.lacking),
                         [&](const std::string& name) { return !kept.contains(name); });

    std::filesystem::create_directories(files::dataPath("textures"));
    const std::string stem = files::dataPath("textures/txtr_main");
    sheet.imagePath = "txtr_main.png";
    const engine::PixelBuffer layout = sheet.compose(std::vector<engine::PixelBuffer>(sheet.items.size()));
    pack.xml = sheet.toXml();
    if (!engine::PixelBuffer(layout.width(), layout.height(), kPackPaint).savePng(stem + ".png") ||
        !files::write(stem + ".xml", pack.xml)) {
        throw std::runtime_error("cannot write the pack");
    }
    pack.png = files::read(stem + ".png", engine::limits::kPicture).content;
    return pack;
}

/// The pages that the pack's own pictures lie on.
std::set<const engine::GpuTexture*> PackPages() {
    const Ref<engine::TextureAtlas> pack = engine::assets().findAtlas("txtr_main");
    std::set<const engine::GpuTexture*> pages;
    for (const std::string& name : pack->names()) pages.insert(&pack->find(name)->gpu());
    return pages;
}

std::size_t LinesNaming(const std::string& said, const std::string& what) {
    std::size_t lines = 0;
    for (std::size_t at = said.find(what); at != std::string::npos; at = said.find(what, at + 1)) ++lines;
    return lines;
}

struct CheckBoxCase {
    const char* name;
    std::function<void(std::vector<AtlasSheet::Item>&)> edit;
    /// Whether the pack lacks the box, or holds it in a form that the game shows.
    bool lacksIt;
};

void PrintTo(const CheckBoxCase& shown, std::ostream* out) {
    *out << shown.name;
}

class PackWithoutItsCheckBox : public testing::TestWithParam<CheckBoxCase> {};

// The modules screen and the own station's storage show the box in both its states.
TEST_P(PackWithoutItsCheckBox, TheScreensThatShowItOpenWithTheGamesOwn) {
    const TempDataFolder folder;
    const Pack pack = WriteMainPack(GetParam().edit);
    testing::internal::CaptureStderr();
    Playtest game({.dataDir = folder.path()});
    const std::string said = testing::internal::GetCapturedStderr();
    if (GetParam().lacksIt) {
        EXPECT_THAT(said, HasSubstr(files::dataPath("textures/txtr_main.xml") + ": it lacks 2 of the game's " +
                                    std::to_string(pack.ownCount) +
                                    " pictures of this sheet (checkBox_00000, "
                                    "checkBox_00001), so the game shows its own"));
    } else {
        // Nothing is drawn besides the pack, whose picture shows in both states.
        EXPECT_EQ(LinesNaming(said, "txtr_main"), 0U) << said;
        EXPECT_EQ(Game::VECTOR_SPRITES, engine::assets().findAtlas("txtr_main"));
        EXPECT_TRUE(PackPages().contains(&Game::VECTOR_SPRITES->frame("checkBox", 1)->gpu()));
    }

    game.newGame(true);
    Pilot pilot(game);
    pilot.useShipMenu(ButtonNames::BUTTON_SCREEN_MODULES);
    EXPECT_EQ(game.valueAt("screen"), "SCREEN_MODULES_ID");
    pilot.backToFlight();

    pilot.openOwnStation();
    game.run(R"(
        set cargo.Tea 2
        tap OwnStationCargoH6
        tap plus
        tap PopupConfirm
        tap SellTea
        see SellTea
    )");
    EXPECT_EQ(OwnStation().cargoForSell, std::vector<std::uint32_t>{1});
}

INSTANTIATE_TEST_SUITE_P(TexturePack, PackWithoutItsCheckBox,
                         testing::Values(CheckBoxCase{"LeftOut",
                                                      [](std::vector<AtlasSheet::Item>& items) {
                                                          std::erase_if(items, [](const auto& item) {
                                                              return item.name.starts_with("checkBox_");
                                                          });
                                                      },
                                                      true},
                                         // A picture of one frame where the game's has two.
                                         CheckBoxCase{"AsOnePicture",
                                                      [](std::vector<AtlasSheet::Item>& items) {
                                                          std::erase_if(items, [](const auto& item) {
                                                              return item.name == "checkBox_00001";
                                                          });
                                                          for (auto& item : items) {
                                                              if (item.name == "checkBox_00000") item.name = "checkBox";
                                                          }
                                                      },
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TexturePack, HalfASheetIsNamedOnceAtTheStartAndTheGameDrawsItsOwnInPlay) {
    const TempDataFolder folder;
    const Pack pack = WriteMainPack([](std::vector<AtlasSheet::Item>& items) {
        for (std::size_t i = items.size(); i-- > 0;) {
            if (i % 2 == 1) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        }
    });
    testing::internal::CaptureStderr();
    Playtest game({.dataDir = folder.path()});
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string xml = files::dataPath("textures/txtr_main.xml");
    EXPECT_EQ(LinesNaming(said, "txtr_main"), 1U) << said;
    EXPECT_THAT(said, HasSubstr(xml + ": it lacks " + std::to_string(pack.lacking.size()) + " of the game's " +
                                std::to_string(pack.ownCount) + " pictures of this sheet (" + pack.lacking[0] + ", " +
                                pack.lacking[1] + ", " + pack.lacking[2] + ", " + pack.lacking[3] + ", " +
                                pack.lacking[4] + " and " + std::to_string(pack.lacking.size() - 5) + " more)"));

    const std::set<const engine::GpuTexture*> packPages = PackPages();
    for (const std::string& name : pack.lacking) {
        const Ref<engine::Texture> shown = Game::VECTOR_SPRITES->find(name);
        ASSERT_TRUE(shown) << name;
        EXPECT_FALSE(packPages.contains(&shown->gpu())) << name;
    }
    for (const std::string& name : engine::assets().findAtlas("txtr_main")->names()) {
        EXPECT_TRUE(packPages.contains(&Game::VECTOR_SPRITES->find(name)->gpu())) << name;
    }

    // Any missing picture in play fails the test.
    game.newGame(true);
    game.monkey(30);
    EXPECT_EQ(files::read(xml, engine::limits::kDocument).content, pack.xml);
    EXPECT_EQ(files::read(files::dataPath("textures/txtr_main.png"), engine::limits::kPicture).content, pack.png);
}

}  // namespace
