#include <gmock/gmock.h>

#include <random>

#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "rules/save/SaveSlots.h"
#include "support/PlayedGame.h"
#include "support/RulesTest.h"

using engine::Bytes;
using engine::ObjectStore;
using testing::ElementsAre;

class Saving : public RulesTest {
protected:
    Saving() { Save::liveShipRecord = ShipData::StartShip; }

    static Bytes StreamOf(const Save& game) { return Save::CreateByteSave(game).value(); }

    static Bytes CutBefore(const Bytes& stream, std::string_view alias, int shift) {
        return {stream.begin(), std::search(stream.begin(), stream.end(), alias.begin(), alias.end()) + shift};
    }

    static Ref<ShipData> ShipAt(const std::string& station, std::uint32_t color) {
        auto ship = ShipData::StartShip();
        ship->Station = station;
        ship->color = color;
        return ship;
    }
};

TEST_F(Saving, AStreamReadsBackToTheSameBytes) {
    const Bytes stream = StreamOf(*PlayedGame(123));
    const Save::Decoded back = Save::GetSaveFromBytes(stream);
    EXPECT_EQ(back.damage, "");
    EXPECT_EQ(StreamOf(*back.save), stream);
    EXPECT_EQ(back.save->_cargo->balance, 123U);
    EXPECT_EQ(back.save->_ownStation.GetCargoTypeCount(GoodsType::Gold), 30);
}

TEST_F(Saving, AutoSavesRotateFromTheLoadedSlot) {
    const std::vector<int> expected[] = {{2, 0, 1}, {0, 1, 2}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0}};
    for (int loaded = 0; loaded < SaveSlots::kRows; ++loaded) {
        Save::MakeLive(Save::LoadGame(loaded));
        for (const int slot : expected[loaded]) {
            ASSERT_TRUE(save().SaveGame());
            EXPECT_EQ(save()._slot, slot) << "after loading slot " << loaded;
        }
    }
    EXPECT_EQ(Save::LoadGame(0)->_extra.saveTime, Clock::wallMilliseconds());
}

TEST_F(Saving, ARefusedSaveMovesNothing) {
    save()._player.canSave = false;
    EXPECT_FALSE(save().SaveGame());
    save()._player.canSave = true;
    Save::liveShipRecord = [] { return nullptr; };
    EXPECT_FALSE(save().SaveGame());
    EXPECT_EQ(Save::CurrSession, 1);
    EXPECT_TRUE(engine::files::list(dataFolder.path()).empty());
}

TEST_F(Saving, AFailedWriteKeepsTheSlot) {
    ASSERT_TRUE(PlayedGame(1)->SaveGame(3));
    SaveSlots slots;
    Save::MakeLive(PlayedGame(2));

    save()._extra.MapBookmarks.assign(70'000, 'x');
    EXPECT_FALSE(slots.SaveLiveGame(0));
    save()._extra.MapBookmarks.clear();
    engine::files::createFolder(ObjectStore("VT2_3").path() + ".new");
    EXPECT_FALSE(slots.SaveLiveGame(0));

    EXPECT_EQ(slots.At(0)->_cargo->balance, 1U);
    EXPECT_EQ(Save::LoadGame(3)->_cargo->balance, 1U);
}

TEST_F(Saving, AnEmptySlotIsAnUnusedNewGameWithTheStartShip) {
    const Ref<Save> game = Save::LoadGame(4);
    EXPECT_FALSE(game->IsUsed());
    EXPECT_EQ(game->_slot, 4);
    EXPECT_EQ(game->_shipCurrent->Type, "Ion");
}

TEST_F(Saving, DamageCostsItsSectionAndThoseAfterIt) {
    ObjectStore store("VT2_0");
    store.putBytes("BYTES", CutBefore(StreamOf(*PlayedGame(123)), "Voucher", 0));
    store.flush();

    const Ref<Save> game = Save::LoadGame(0);
    EXPECT_EQ(game->_cargo->balance, 123U);
    EXPECT_EQ(game->_ships.size(), 1U);
    EXPECT_EQ(game->_progress.timeSpentInGame, 1);
    EXPECT_EQ(game->_extra.karma, 0);
    EXPECT_EQ(game->_shipCurrent->Type, "Ion");
}

TEST_F(Saving, AStreamMayEndBetweenSectionsOrGoOnAfterThem) {
    Bytes stream = StreamOf(*PlayedGame(123));
    constexpr int kOneByteIntoTheSection = -2;
    const Save::Decoded early = Save::GetSaveFromBytes(CutBefore(stream, "ExtraData2", kOneByteIntoTheSection));
    EXPECT_EQ(early.damage, "");
    EXPECT_EQ(early.save->_extra2.experementalModuleRndSeed, 0);

    stream.insert(stream.end(), 5, 0xFF);
    EXPECT_EQ(Save::GetSaveFromBytes(stream).damage, "");
    EXPECT_NE(Save::GetSaveFromBytes({}).damage, "");
}

TEST_F(Saving, AGarbledStreamStillGivesAGameThatCanBeSaved) {
    const Bytes sound = StreamOf(*PlayedGame(123));
    std::mt19937 random(5);
    for (int trial = 0; trial < 500; ++trial) {
        Bytes stream = sound;
        for (int i = 0; i < 3; ++i) stream[random() % stream.size()] = static_cast<std::uint8_t>(random());
        const Ref<Save> game = Save::GetSaveFromBytes(stream).save;
        ASSERT_EQ(game->_cargo->cargoType.size(), game->_cargo->cargoCount.size());
        ASSERT_TRUE(Save::CreateByteSave(*game));
    }
}

TEST_F(Saving, TheOlderLayoutIsReadAndThenReplaced) {
    Save::RegisterAliases();
    ObjectStore store("VT2_1");
    store.put("CargoData", PlayedGame(123)->_cargo);
    store.put("ExtraData", PlayerInfo());
    store.put("ShipData", std::vector<Ref<ShipData>>{nullptr, ShipAt("Parked", 1), ShipAt("", 2), ShipAt("", 3)});
    store.flush();

    const Ref<Save> game = Save::LoadGame(1);
    EXPECT_EQ(game->_cargo->balance, 123U);
    EXPECT_EQ(game->_shipCurrent->color, 2U);
    ASSERT_EQ(game->_ships.size(), 2U);
    EXPECT_EQ(game->_ships[1]->Station, "Thunder Station");

    game->SaveGame(1, false);
    EXPECT_THAT(ObjectStore::open("VT2_1")->keys(), ElementsAre("BYTES"));
}

TEST_F(Saving, RowsListManualSlotsThenAutoSavesByPlayTime) {
    for (const int slot : {0, 1}) {
        save()._progress.timeSpentInGame = slot == 0 ? 100 : 900;
        save().SaveGame(slot);
    }
    SaveSlots slots;
    std::vector<int> order;
    for (int row = 0; row < SaveSlots::kRows; ++row) order.push_back(slots.At(row)->_slot);
    EXPECT_THAT(order, ElementsAre(3, 4, 5, 1, 0, 2));

    EXPECT_FALSE(slots.SaveLiveGame(3));
    EXPECT_TRUE(slots.SaveLiveGame(1));
    EXPECT_TRUE(slots.At(1)->IsUsed());
}
