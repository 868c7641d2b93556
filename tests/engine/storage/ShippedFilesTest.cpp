// The list of the shipped files, as the build makes it and the game checks it when it starts.
#include "engine/storage/ShippedFiles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/Checksum.h"
#include "support/TempDataFolder.h"

namespace engine::shipped {
// GoogleTest finds this by the namespace of its argument, so it must stay in that of Damage. It
// lets a failed comparison show the file and the reason instead of raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.file << ": " << damage.reason;
}
}  // namespace engine::shipped

namespace {

namespace fs = std::filesystem;
using engine::checksumOf;
using engine::shipped::damageTo;
using engine::shipped::listOf;
using engine::shipped::listPath;

TEST(Checksum, EveryBitOfEveryLengthCountsAndSoDoTrailingZeros) {
    std::string bytes;
    // A byte is added after each pass, so the text is as long as `length` says, from empty to 70
    // bytes. The first byte added is 0, so a text of a single zero is among those tried.
    for (int length = 0; length <= 70; ++length, bytes += static_cast<char>(length * 37)) {
        const std::uint64_t whole = checksumOf(bytes);
        EXPECT_NE(checksumOf(bytes + '\0'), whole) << length;
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            for (const int bit : {0, 7}) {
                std::string changed = bytes;
                // The shift binds before the exclusive or, so exactly one bit is turned: the
                // lowest of the byte or the highest.
                changed[at] = static_cast<char>(changed[at] ^ 1 << bit);
                EXPECT_NE(checksumOf(changed), whole) << length << " bytes, bit " << bit << " of byte " << at;
            }
        }
    }
}

TEST(Checksum, BytesGivenInPiecesOfAnyLengthSumAsWhenGivenWhole) {
    std::string bytes;
    for (int i = 0; i < 300; ++i) bytes += static_cast<char>(i * 131);
    // 300 is no multiple of 31, 32, 33 or 64, so these end in a shorter piece: in steps of 32 the
    // last begins at 288 and has 12 bytes, since substr() stops at the end.
    for (const std::size_t piece : {1, 3, 31, 32, 33, 64, 100}) {
        engine::Checksum sum;
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            sum.add(std::string_view(bytes).substr(at, piece));
            sum.add({});  // an empty piece, as of an empty buffer, whose bytes are nowhere
        }
        EXPECT_EQ(sum.value(), checksumOf(bytes)) << piece;
    }
}

// The stream is closed when the statement ends, so the bytes are in the file before its length or
// checksum is taken.
void put(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

struct Damaging {
    const char* what;
    std::function<void(const fs::path&)> done;
    const char* file;  ///< from the assets folder, or the list's own path when empty
    const char* reason;
};

TEST(ShippedFiles, EachFileLostCutChangedOrGrownIsNamedAndSoIsAListLostOrDamaged) {
    const TempDataFolder folder;
    const fs::path assets = fs::path(folder.path()) / "assets";
    // The list is made last, from the files that stand there by then, and listOf() has run before
    // put() opens the list's own file. One path has nested folders and a space, which the list
    // must carry unharmed.
    const auto ship = [&] {
        fs::remove_all(assets);
        put(assets / "StationsDB.json", R"({"stations": []})");
        put(assets / "images/deep/a picture.png", std::string(5000, 'p'));
        put(assets / "sounds/tone.ogg", std::string(70, 's'));
        put(listPath(assets), listOf(assets));
    };
    const auto cut = [](const fs::path& file, std::size_t length) { fs::resize_file(file, length); };
    // The changed byte keeps the length at 70, so only the checksum can give it away, while the
    // cut and the grown file are told by their lengths.
    const Damaging cases[] = {
        {"a file removed", [](const fs::path& at) { fs::remove(at / "StationsDB.json"); }, "StationsDB.json",
         "it is missing"},
        {"a file cut short", [&](const fs::path& at) { cut(at / "images/deep/a picture.png", 2500); },
         "images/deep/a picture.png", "it is cut short, to 2500 of its 5000 bytes"},
        {"a byte changed", [](const fs::path& at) { put(at / "sounds/tone.ogg", std::string(69, 's') + 't'); },
         "sounds/tone.ogg", "it differs from the file that the game was built with"},
        {"a file grown", [](const fs::path& at) { put(at / "sounds/tone.ogg", std::string(71, 's')); },
         "sounds/tone.ogg", "it is 71 bytes, and the game was built with 70"},
        {"a folder in a file's place",
         [](const fs::path& at) {
             // The file has to go first, since a folder cannot be made at a name that a file
             // holds.
             fs::remove(at / "StationsDB.json");
             fs::create_directory(at / "StationsDB.json");
         },
         "StationsDB.json", "it is no plain file"},
        {"the list removed", [](const fs::path& at) { fs::remove(listPath(at)); }, "",
         "the list of the game's files is missing"},
        {"the list cut short", [&](const fs::path& at) { cut(listPath(at), fs::file_size(listPath(at)) - 30); }, "",
         "the list of the game's files is damaged"},
        {"a file dropped from the list",
         [](const fs::path& at) {
             std::ifstream in(listPath(at));
             std::string list, line;
             while (std::getline(in, line)) list += line.find("tone.ogg") == std::string::npos ? line + "\n" : "";
             // The lines that remain are whole and true, so the loss shows only if the list
             // vouches for itself as well as for the files.
             put(listPath(at), list);
         },
         "", "the list of the game's files is damaged"},
    };
    ship();
    EXPECT_EQ(damageTo(assets), std::nullopt);
    put(assets / "added.json", "{}");
    EXPECT_EQ(damageTo(assets), std::nullopt) << "a file that the list does not name is not looked at";
    for (const Damaging& each : cases) {
        SCOPED_TRACE(each.what);
        // Every case starts from an undamaged set, so damage does not add up and `others` can be
        // expected to be 0.
        ship();
        each.done(assets);
        // The folder is given with a slash at its end, yet the path in the answer must be the same
        // as without it, with no doubled slash.
        const auto found = damageTo(assets.string() + "/");
        ASSERT_TRUE(found);
        EXPECT_EQ(found->file, *each.file ? (assets / each.file).string() : listPath(assets));
        EXPECT_EQ(found->reason, each.reason);
        EXPECT_EQ(found->others, 0);
    }
    // Two files are lost this time, so one is named and `others` is 1: the named file is not part
    // of that count.
    ship();
    fs::remove(assets / "StationsDB.json");
    fs::remove(assets / "sounds/tone.ogg");
    EXPECT_EQ(damageTo(assets)->others, 1) << "the first in the list is named, and the rest counted";
}

}  // namespace
