// Slots that the game could not open for a reason that says nothing of what they hold: a save into one is refused,
// and the file is neither called damaged nor moved aside.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "support/PlayedGame.h"
#include "support/RulesTest.h"

namespace {

namespace fs = std::filesystem;
namespace files = engine::files;

class SlotLeftAlone : public RulesTest {};

constexpr int kSlot = Save::kAutoSlots;

std::string SlotPath() {
    return engine::ObjectStore("VT2_" + std::to_string(kSlot)).path();
}

/// Runs `work` while the process may open no more files, as when it has run out of them.
void WithNoFileToSpare(const std::function<void()>& work) {
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit none = before;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    work();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);
}

struct LeftAloneRow {
    const char* name;
    /// Leaves the slot as the player's machine has it.
    std::function<void()> arrange;
    /// Tries to save into it, as the game would.
    std::function<bool()> saveInto;
};

bool SaveIntoTheSlot() {
    return PlayedGame(7)->SaveGame(kSlot, false);
}

const LeftAloneRow kRows[] = {
    {"a link that leads round to itself",
     [] {
         fs::create_directories(fs::path(SlotPath()).parent_path());
         fs::create_symlink(fs::path(SlotPath()).filename(), SlotPath());
     },
     SaveIntoTheSlot},
    {"a sound slot while no file can be opened", [] { ASSERT_TRUE(PlayedGame(5)->SaveGame(kSlot, false)); },
     [] {
         bool saved = true;
         WithNoFileToSpare([&] { saved = SaveIntoTheSlot(); });
         return saved;
     }},
};

TEST_F(SlotLeftAlone, IsNeverCalledDamagedNorMovedWhenTheReasonIsNotWhatItHolds) {
    for (const LeftAloneRow& row : kRows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(fs::path(SlotPath()).parent_path());
        row.arrange();
        const fs::file_status before = fs::symlink_status(SlotPath());

        EXPECT_FALSE(row.saveInto());
        EXPECT_EQ(fs::symlink_status(SlotPath()).type(), before.type());
        EXPECT_FALSE(fs::exists(fs::symlink_status(SlotPath() + ".damaged")));
        if (fs::is_regular_file(before)) {
            EXPECT_EQ(Save::LoadGame(kSlot)->_cargo->balance, 5u);
        } else {
            EXPECT_TRUE(Save::LoadGame(kSlot)->_unreadable);
        }
    }
}

TEST_F(SlotLeftAlone, SaysWhatStandsAtItsNameWhereThatIsNoFile) {
    using InPlace = Save::InPlace;
    const struct {
        const char* name;
        std::function<void()> arrange;
        InPlace inPlace;
    } rows[] = {
        {"a folder", [] { fs::create_directories(SlotPath()); }, InPlace::Folder},
        {"a named pipe", [] { ASSERT_EQ(::mkfifo(SlotPath().c_str(), 0600), 0); }, InPlace::NoFile},
        {"a link that leads round to itself", [] { fs::create_symlink(fs::path(SlotPath()).filename(), SlotPath()); },
         InPlace::NoFile},
        {"a link to a folder out of the data folder", [] { fs::create_directory_symlink("/", SlotPath()); },
         InPlace::File},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(fs::path(SlotPath()).parent_path());
        fs::create_directories(fs::path(SlotPath()).parent_path());
        row.arrange();
        const Ref<Save> save = Save::LoadGame(kSlot);
        EXPECT_TRUE(save->_unreadable);
        EXPECT_EQ(save->_inPlace, row.inPlace);
    }
}

}  // namespace
