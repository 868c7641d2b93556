/*
 * Checks what the game keeps on disk when things go wrong: a write that fails midway, a store that
 * is cut, foreign or overfull, and a JSON configuration with bad entries. A test puts content in
 * the data folder with `files::write` or a flushed store, then takes it back through
 * `files::read`, `ObjectStore::open` or `loadConfig`. `loadConfig` leaves its result where
 * `config()` finds it, so it has to run before each look. What is said on stderr counts as a
 * result too, so a capture starts before the call under test and ends right after it.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Config.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "support/TempDataFolder.h"

using namespace engine;
using testing::ElementsAre;

class Storage : public testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so each starts with its own folder object.
    TempDataFolder folder;
};

TEST_F(Storage, AWriteReplacesTheFileWholeOrNotAtAll) {
    // Neither `new` nor `new/folder` exists yet, so the first write has to make both.
    const std::string path = files::dataPath("new/folder/file");
    EXPECT_EQ(files::read(path, engine::limits::kSave).status, files::ReadStatus::Missing);
    ASSERT_TRUE(files::write(path, "a longer first text"));
    // Shorter than the first text on purpose: written over it in place without truncation, it
    // would leave "seconder first text".
    ASSERT_TRUE(files::write(path, "second"));

    // In a child process, every write beyond two bytes fails, as on a full disk.
    const pid_t child = ::fork();
    if (child == 0) {
        // Its stderr may be a file, which it could not write to either.
        ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);
        // SIGXFSZ ends a process by default; ignored, it lets the write fail with EFBIG, so that
        // `files::write` gets to report the failure itself.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit full{};
        ::getrlimit(RLIMIT_FSIZE, &full);
        // Two of the five bytes of "third" fit, so the write stops partway. The limit holds for
        // the child alone.
        full.rlim_cur = 2;
        ::setrlimit(RLIMIT_FSIZE, &full);
        // The exit code carries the outcome: 0 for a write that claimed success, 1 for one that
        // returned false, 2 for an exception. `_exit` skips the exit handlers and stream buffers
        // that the fork copied from the parent.
        try {
            ::_exit(files::write(path, "third") ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    // Zero decodes as an exit with code 0, so the check below also fails if `waitpid` sets
    // nothing.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(files::read(path, engine::limits::kSave).content, "second");
    // The file stands alone in its folder: the failed write left no partial file beside it.
    EXPECT_THAT(files::list(files::dataPath("new/folder")), ElementsAre("file"));
}

TEST_F(Storage, ABareNameIsWrittenInTheWorkingFolder) {
    const std::string before = std::filesystem::current_path().string();
    std::filesystem::current_path(files::dataFolder());
    // The result is held back until the old working folder is restored, since a failed ASSERT
    // leaves the test at once and the working folder belongs to the whole process.
    const bool written = files::write("picture.png", "drawn");
    std::filesystem::current_path(before);
    ASSERT_TRUE(written);
    EXPECT_EQ(files::read(files::dataPath("picture.png"), engine::limits::kSave).content, "drawn");
}

TEST_F(Storage, ACutStoreGivesWhatIsLeftAndAForeignFileNothing) {
    ObjectStore store("test");
    store.put("text", std::string("kept"));
    store.putBytes("bytes", {1, 2, 3});
    ASSERT_TRUE(store.flush());
    // Dropping the file's last byte shortens only the entry put last: {1, 2, 3} comes back as {1,
    // 2}, while "text" stays whole.
    std::string content = files::read(store.path(), engine::limits::kSave).content;
    content.pop_back();
    files::write(store.path(), content);

    const ObjectStore cut = ObjectStore::open("test").value();
    std::string text;
    EXPECT_TRUE(cut.readInto("text", text));
    EXPECT_EQ(text, "kept");
    EXPECT_THAT(*cut.bytes("bytes"), ElementsAre(1, 2));

    // Content that is no store at all gives an empty optional, not a store without entries.
    files::write(store.path(), "something else entirely");
    EXPECT_FALSE(ObjectStore::open("test"));
}

TEST_F(Storage, AStoreOfMoreEntriesThanAnyOfTheGamesKeepsTheFirstAndNamesTheRest) {
    // Each distinct name was checked against all before it, so a 16 MB file of them took hours.
    ObjectStore store("many");
    // Padding to five digits makes text order and number order agree, so the 64 entries kept are
    // "00000" to "00063".
    for (int i = 0; i < 20'000; ++i) store.putBytes(fmt::format("{:05}", i), {});
    ASSERT_TRUE(store.flush());
    testing::internal::CaptureStderr();
    const std::optional<ObjectStore> read = ObjectStore::open("many");
    // The capture ends before the ASSERT, because GoogleTest aborts when a second stderr capture
    // starts while one is still open.
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->keys().size(), 64U);
    EXPECT_EQ(read->keys().back(), "00063");
    EXPECT_EQ(said, "vorthane: " + store.path() +
                        ": from byte 777 on it holds more entries than any store of the game's (64 at most), so it "
                        "is read up to there\n");
    EXPECT_TRUE(read->readInPart());
}

TEST_F(Storage, ABadConfigurationEntryKeepsItsDefault) {
    files::write(files::dataPath("config.json"),
                 R"({"playerId": "ada", "links": {"forum": "https://example.org"}, "backupKey": "short",
                     "backupIdShift": 70000, "timeServers": 5})");
    // Entries are judged one by one: the id and the link are taken although `backupKey` and
    // `backupIdShift` beside them are refused.
    loadConfig({});
    EXPECT_EQ(config().playerId, "ada");
    EXPECT_EQ(config().link("forum"), "https://example.org");
    EXPECT_EQ(config().link("chat"), "");
    EXPECT_EQ(config().backupKey.size(), 24U);
    EXPECT_EQ(config().backupIdShift, Config().backupIdShift);

    files::write(files::dataPath("config.json"), "{ not json");
    loadConfig({});
    // The "ada" of the load before is gone, as a load starts from the defaults it is given and not
    // from the configuration in force.
    EXPECT_EQ(config().playerId, Config().playerId);
}

// One configuration file with the exact complaint it must cause and a check of what is in force
// afterwards.
struct ConfigCase {
    const char* name;
    std::string content;
    /// The one line on stderr, after the path.
    std::string said;
    /// Checks what was taken.
    std::function<bool(const Config&)> taken;
};

TEST_F(Storage, AConfigurationThatCannotBeTakenIsNamedOnceAndKeepsTheDefaults) {
    // The common end of each complaint about unknown names. It is compared letter for letter, so a
    // new entry or another order has to be repeated here.
    const std::string mayHold =
        "the entries it may hold are timeServers, timeTimeoutSeconds, links, backupKey, backupIdShift, "
        "servicesFolder, playerId";
    const std::string servers = [] {
        nlohmann::json many = nlohmann::json::array();
        for (int i = 0; i < 20000; ++i) many.push_back(fmt::format("10.0.{}.{}", i / 256, i % 256));
        return nlohmann::json{{"timeServers", many}}.dump();
    }();
    // True when neither entry came from the file: "kept" is the default passed to `loadConfig`,
    // and 3 is the timeout that stands when none is passed.
    const auto kept = [](const Config& taken) { return taken.playerId == "kept" && taken.timeTimeoutSeconds == 3; };
    // Unreadable JSON loses the whole file, a bad value only its own entry, and one bad server the
    // whole server list. The cut text is 18 bytes long, hence "at byte 18". Of the ten unknown
    // names in the last case eight are quoted, leaving "i" and the control character as the "2
    // others".
    const ConfigCase cases[] = {
        {"a number too large", R"({"timeTimeoutSeconds": 1e400, "playerId": "ada"})",
         "it holds a number too large to read", kept},
        {"cut short", R"({"playerId": "ada")", "it is cut short: it ends inside its value, at byte 18", kept},
        {"empty", "\n", "it is empty", kept},
        {"a player id too long for backups",
         R"({"playerId": ")" + std::string(900'000, 'p') + R"(", "timeTimeoutSeconds": 5})",
         "playerId is 900000 characters long, more than the 64 it may have",
         [](const Config& taken) { return taken.playerId == "kept" && taken.timeTimeoutSeconds == 5; }},
        {"a time server's name too long", R"({"timeServers": ["a", ")" + std::string(300, 'h') + R"("]})",
         "timeServers holds one that is 300 characters long, more than the 260 it may have",
         [](const Config& taken) { return taken.timeServers == std::vector<std::string>{"default"}; }},
        {"twenty thousand time servers", servers, "timeServers names 20000 servers: only the first 16 are asked",
         [](const Config& taken) {
             // The first 16 in file order are those for 0 to 15, so the last one ends in 15.
             return taken.timeServers.size() == 16 && taken.timeServers.front() == "10.0.0.0" &&
                    taken.timeServers.back() == "10.0.0.15";
         }},
        // The system would take each of these up to the NUL: a folder of another name, another server or address.
        {"a NUL in the services folder", R"({"servicesFolder": "/tmp/nn\u0000x", "playerId": "ada"})",
         "servicesFolder has a NUL character in it",
         [](const Config& taken) { return taken.servicesFolder == "services" && taken.playerId == "ada"; }},
        {"a NUL in the player's id", R"({"playerId": "ada\u0000bob"})", "playerId has a NUL character in it", kept},
        {"a NUL in a time server's name", R"({"timeServers": ["a", "127.0.0.1\u0000:99"]})",
         "timeServers holds one that has a NUL character in it",
         [](const Config& taken) { return taken.timeServers == std::vector<std::string>{"default"}; }},
        {"a NUL in a link", R"({"links": {"forum": "https://example.org\u0000.evil"}})",
         "links holds one that has a NUL character in it",
         [](const Config& taken) { return taken.link("forum").empty(); }},
        // A misspelt name leaves its default in force, so a player who meant to stop the time look-ups must be told.
        {"misspelt names", R"({"timeServer": [], "servicesfolder": "elsewhere", "PlayerId": "ada"})",
         R"(the entries "PlayerId", "servicesfolder", "timeServer" are not known to the game and do nothing; )" +
             mayHold,
         [](const Config& taken) {
             // Names match only in full and in the same case; had "timeServer" passed for
             // `timeServers`, its empty list would have replaced "default".
             return taken.timeServers == std::vector<std::string>{"default"} && taken.playerId == "kept" &&
                    taken.servicesFolder == "services";
         }},
        {"one unknown name beside a known one", R"({"timeserver": ["a"], "playerId": "ada"})",
         R"(the entry "timeserver" is not known to the game and does nothing; )" + mayHold,
         [](const Config& taken) { return taken.timeServers.size() == 1 && taken.playerId == "ada"; }},
        {"names that are not quoted", R"({"a\nb": 1, ")" + std::string(41, 'x') + R"(": 2, "timeServers": []})",
         "2 entries are not known to the game and do nothing; " + mayHold,
         [](const Config& taken) { return taken.timeServers.empty(); }},
        {"more names than are quoted",
         R"({"\u0007": 0, "a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6, "g": 7, "h": 8, "i": 9})",
         R"(the entries "a", "b", "c", "d", "e", "f", "g", "h" and 2 others )"
         "are not known to the game and do nothing; " +
             mayHold,
         kept},
    };
    const std::string path = files::dataPath("config.json");
    for (const ConfigCase& each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_TRUE(files::write(path, each.content));
        testing::internal::CaptureStderr();
        // Fresh defaults on each round keep one case's values from reaching the next, and their
        // unusual values show that a default was kept.
        loadConfig({.timeServers = {"default"}, .playerId = "kept"});
        const std::string said = testing::internal::GetCapturedStderr();
        // The whole of stderr is compared, so a second line fails the case just as a missing one
        // does.
        EXPECT_EQ(said, "vorthane: skipped " + path + ": " + each.said + "\n");
        EXPECT_TRUE(each.taken(config()));
    }
}
