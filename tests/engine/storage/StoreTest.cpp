#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/services/Config.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "support/TempDataFolder.h"

using namespace engine;
using testing::ElementsAre;

class Storage : public testing::Test {
protected:
    TempDataFolder folder;
};

TEST_F(Storage, AWriteReplacesTheFileWholeOrNotAtAll) {
    const std::string path = files::dataPath("new/folder/file");
    EXPECT_EQ(files::read(path, engine::limits::kSave).status, files::ReadStatus::Missing);
    ASSERT_TRUE(files::write(path, "a longer first text"));
    ASSERT_TRUE(files::write(path, "second"));

    // In a child process, every write beyond two bytes fails, as on a full disk.
    const pid_t child = ::fork();
    if (child == 0) {
        // Its stderr may be a file, which it could not write to either.
        ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit full{};
        ::getrlimit(RLIMIT_FSIZE, &full);
        full.rlim_cur = 2;
        ::setrlimit(RLIMIT_FSIZE, &full);
        try {
            ::_exit(files::write(path, "third") ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(files::read(path, engine::limits::kSave).content, "second");
    EXPECT_THAT(files::list(files::dataPath("new/folder")), ElementsAre("file"));
}

TEST_F(Storage, ACutStoreGivesWhatIsLeftAndAForeignFileNothing) {
    ObjectStore store("test");
    store.put("text", std::string("kept"));
    store.putBytes("bytes", {1, 2, 3});
    ASSERT_TRUE(store.flush());
    std::string content = files::read(store.path(), engine::limits::kSave).content;
    content.pop_back();
    files::write(store.path(), content);

    const ObjectStore cut = ObjectStore::open("test").value();
    std::string text;
    EXPECT_TRUE(cut.readInto("text", text));
    EXPECT_EQ(text, "kept");
    EXPECT_THAT(*cut.bytes("bytes"), ElementsAre(1, 2));

    files::write(store.path(), "something else entirely");
    EXPECT_FALSE(ObjectStore::open("test"));
}

TEST_F(Storage, ABadConfigurationEntryKeepsItsDefault) {
    files::write(files::dataPath("config.json"),
                 R"({"playerId": "ada", "links": {"forum": "https://example.org"}, "backupKey": "short",
                     "backupIdShift": 70000, "timeServers": 5})");
    loadConfig({});
    EXPECT_EQ(config().playerId, "ada");
    EXPECT_EQ(config().link("forum"), "https://example.org");
    EXPECT_EQ(config().link("chat"), "");
    EXPECT_EQ(config().backupKey.size(), 24U);
    EXPECT_EQ(config().backupIdShift, Config().backupIdShift);

    files::write(files::dataPath("config.json"), "{ not json");
    loadConfig({});
    EXPECT_EQ(config().playerId, Config().playerId);
}
