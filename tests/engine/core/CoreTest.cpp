/*
 * Puts the engine's core helpers through their edge cases: references, events, number and text
 * conversion, fault lines and work spread over threads. Faults made in the test process are taken
 * back with takeFaults(), so that none is left over for the next count. Where an exit, a broken
 * stderr or a fresh thread pool matters, the code runs in a death-test child in the "threadsafe"
 * style and tells its result by its exit code: 0 for success, 3 for a wrong result, 4 for a
 * measure that cannot be taken.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/EventBus.h"
#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "engine/core/Parallel.h"
#include "engine/core/Strings.h"

namespace {

struct Thing : RefCounted {
    // Takes and drops a reference to the object while it is still being built, before makeRef has
    // handed one out. Dropping it must not destroy the object, or the test would read a dead one.
    Thing() { const Ref self(this); }
    int value = 7;
};

TEST(Ref, WeakLinksEndWithTheObjectOrItsReuse) {
    Ref<Thing> thing = makeRef<Thing>();
    const WeakRef<Thing> beforeReuse = thing;
    // Ends the links made so far, though the object lives on in thing. A link made after this call
    // is a live one again, which is how a reused object sheds its former watchers.
    thing->expireWeakRefs();
    const WeakRef<Thing> afterReuse = thing;
    EXPECT_FALSE(beforeReuse);
    EXPECT_EQ(afterReuse->value, 7);

    thing = nullptr;
    EXPECT_FALSE(afterReuse);
    // Reading through the null thing must end as a recorded fault and a false result, not as a
    // crash.
    EXPECT_FALSE(guarded("reading", [&] { return thing->value; }));
    EXPECT_EQ(takeFaults().size(), 1u);
}

TEST(EventBus, NestsAndLetsHandlersComeAndGo) {
    constexpr Event<std::string> kOuter{"outer"};
    constexpr Event<> kInner{"inner"};
    std::string heard;
    // Declared after heard, and held after these two, so that on leaving the test the handlers go
    // before the variables that they capture by reference.
    Subscription dropped, late;
    Subscriptions held;
    held += bus.on(kInner, [&] { heard += "inner "; });
    // Runs first and changes what the rest of this emit does. The nested emit finishes within it,
    // dropped goes before its turn comes, late is registered too late to be called this time, and
    // the new payload reaches both the last handler and the caller's question.
    held += bus.on(kOuter, [&](std::string& payload) {
        bus.emit(kInner);
        dropped.reset();
        late = bus.on(kOuter, [&] { heard += "late "; });
        payload = "answer";
    });
    dropped = bus.on(kOuter, [&] { heard += "dropped "; });
    held += bus.on(kOuter, [&](const std::string& payload) { heard += payload; });

    std::string question;
    bus.emit(kOuter, question);
    EXPECT_EQ(heard, "inner answer");
    EXPECT_EQ(question, "answer");

    // Leaves late as the one handler, so the second emit adds "late " and nothing else. Its
    // payload is a temporary, which emit must accept too.
    held.clear();
    bus.emit(kOuter, "made on the spot");
    EXPECT_EQ(heard, "inner answerlate ");
}

TEST(Signal, AListenerMayDestroyItsSignal) {
    auto signal = std::make_unique<Signal<int>>();
    int sum = 0;
    signal->connect([&](int value) {
        // Destroys the signal in the middle of its own emit. The running closure must outlive
        // that, since the next line still reads its captures; the second listener must not be
        // called, or sum would be -1.
        signal.reset();
        sum += value;
    });
    signal->connect([&](int) { sum = -1; });
    signal->emit(3);
    EXPECT_EQ(sum, 3);
}

TEST(Numbers, ConversionsAreDefinedForEveryReal) {
    EXPECT_EQ(toInt(-2.9), -2);
    // Drops the fraction and wraps modulo 2^32: 4294967297 is 2^32 + 1, which leaves 1. In the
    // same way -1 becomes 2^32 - 1 as an unsigned number, and 1e300, a multiple of 2^32, leaves 0.
    EXPECT_EQ(toInt(4294967297.5), 1);
    EXPECT_EQ(toUint(-1.0), 4294967295u);
    EXPECT_EQ(toInt(NAN), 0);
    EXPECT_EQ(toInt(1e300), 0);
    // Takes 17 digits, as fewer would read back as another double.
    EXPECT_EQ(numberText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(numberText(1e6), "1000000");
    EXPECT_EQ(parseNumber(" 0x1F "), 31);
    // Text after the number makes the whole of it no number, rather than 12.
    EXPECT_TRUE(std::isnan(parseNumber("12 ly")));
}

TEST(Strings, CountCharactersAndSurviveMalformedBytes) {
    // Five characters in ten bytes: three letters of two bytes each, a blank and one character of
    // three.
    EXPECT_EQ(utf8Length("Сол 星"), 5u);
    EXPECT_EQ(utf8Substr("Сол 星", 1, 2), "ол");
    EXPECT_EQ(toUpperCase("año сол"), "AÑO СОЛ");
    // Each byte that belongs to no whole character counts as one, so the length is 1 + 1 + 1.
    EXPECT_EQ(utf8Length("a\xFF\xE6"), 3u);
    // Empty parts are kept, also the one after the last separator: "a", "", "b" and "".
    EXPECT_EQ(split("a;;b;", ";").size(), 4u);
}

// A terminal acts on control characters and shows the text around a bidi mark in another order, so that a name
// that holds one could make a line read as another.
TEST(Faults, NamesOnStderrReadAsTheyAre) {
    // A name with nothing to escape is shown bare, even with quotes or backslashes in it. One
    // character that needs escaping puts the whole name in quotes, and then its own quotes and
    // backslashes are escaped as well. The raw strings hold the escapes as visible text. The
    // length of 8 keeps the NUL inside its name, where a plain C string would end.
    const struct {
        const char* name;
        std::string file;
        /// How the line names it.
        std::string shown;
    } cases[] = {
        {"a plain path", "/home/ada/.local/share/vorthane/saves/VT2_0.store",
         "/home/ada/.local/share/vorthane/saves/VT2_0.store"},
        {"blanks, quotes and backslashes alone", R"(/tmp/my "saves"\old)", R"(/tmp/my "saves"\old)"},
        {"letters of other scripts", "/tmp/Сол 星 שלום", "/tmp/Сол 星 שלום"},
        {"a right-to-left override", "/tmp/evil\u202Egpj.exe", R"("/tmp/evil\u202egpj.exe")"},
        {"the other bidi marks", "a\u061Cb\u200Ec\u200Fd\u202Ae\u2066f\u2069g",
         R"("a\u061cb\u200ec\u200fd\u202ae\u2066f\u2069g")"},
        {"a line break and a tab", "a\nvorthane: all saved\tb", R"("a\nvorthane: all saved\tb")"},
        {"an escape sequence, a NUL and DEL", std::string("\x1b[2Ka\0b\x7F", 8), R"("\x1b[2Ka\x00b\x7f")"},
        {"a C1 control", "a\u0085b\u009Bc", R"("a\u0085b\u009bc")"},
        // A byte that starts no character, a character cut short, and a slash written in two bytes.
        {"malformed bytes", std::string("a\xFF\xE6\x97") + "b\xC0\xAF", R"("a\xff\xe6\x97b\xc0\xaf")"},
        {"quotes and backslashes beside a control", "\"a\\b\"\r", R"("\"a\\b\"\x0d")"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        testing::internal::CaptureStderr();
        reportSkipped(each.file, "a reason");
        reportPartial(each.file, "read in part");
        reportTidied(each.file, "removed");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "vorthane: skipped " + each.shown + ": a reason\nvorthane: " + each.shown +
                      ": read in part\nvorthane: " + each.shown + ": removed\n");
    }
    // A name that a reason or a line of the game's own holds is escaped all the same.
    testing::internal::CaptureStderr();
    // Text around a name is escaped in place, without quotes. The line break that ends this reason
    // becomes a visible \n, so one report stays one line.
    reportSkipped("a file", "it is kept as a\u202Eb\n");
    reportNote("the data folder /tmp/\x1b[31m cannot be used");
    reportFault("reading \u202Ex", "a reason");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vorthane: skipped a file: it is kept as a\\u202eb\\n\n"
              "vorthane: the data folder /tmp/\\x1b[31m cannot be used\n"
              "vorthane: fault in reading \\u202ex: a reason\n");
    // Of all the reports above, reportFault alone leaves a fault to be taken.
    EXPECT_EQ(takeFaults().size(), 1U);
}

}  // namespace

TEST(Faults, ALineThatStderrCannotTakeIsLostNotThrown) {
    // This style starts the test program anew for the child instead of carrying on in a fork of
    // it, which would lack the worker threads that earlier tests had started.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::dup2(::open("/dev/null", O_RDONLY), STDERR_FILENO);
            reportSkipped("a file", "a reason");
            reportFault("a task", "a reason");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Parallel, EveryPieceRunsOnceAlsoWhenPiecesSpreadAgain) {
    for (int round = 0; round < 50; ++round) {
        // One counter for each inner piece, at outer * 64 + inner: 0 would mean a lost piece, 2
        // one that ran twice. Outer pieces wait for their inner ones while they hold a thread, so
        // waiting must not depend on another thread being free. The rounds give different
        // interleavings a chance.
        std::vector<std::atomic<int>> runs(64 * 64);
        parallelFor(64, [&](int outer) { parallelFor(64, [&](int inner) { ++runs[outer * 64 + inner]; }); });
        for (const std::atomic<int>& count : runs) ASSERT_EQ(count, 1) << "round " << round;
    }
}

TEST(Parallel, AFailureComesBackAfterTheOtherPiecesHaveRun) {
    std::atomic<int> ran = 0;
    const auto failing = [&] {
        parallelFor(200, [&](int i) {
            // Throws before the count, so the other 199 pieces are what ran must show. They count
            // into a local variable, so parallelFor may not rethrow before they are done.
            if (i == 7) throw std::runtime_error("piece 7");
            ++ran;
        });
    };
    EXPECT_THROW(failing(), std::runtime_error);
    EXPECT_EQ(ran, 199);
    // A plain int will do, as there is one piece at most: piece 0 adds 1, and a count of 0 runs
    // nothing.
    int alone = 0;
    parallelFor(1, [&](int i) { alone += i + 1; });
    parallelFor(0, [&](int) { alone += 10; });
    EXPECT_EQ(alone, 1);
}

TEST(Parallel, StartsWithTheThreadsTheSystemGivesOrRunsOnTheCaller) {
    if (std::thread::hardware_concurrency() < 3) GTEST_SKIP() << "needs a pool of two threads or more";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int allowed : {0, 1}) {
        // The limit is set before the child's first parallelFor. The pattern is anchored at both
        // ends, so the notice must come once, although the nested loops call parallelFor 65 times.
        EXPECT_EXIT(
            {
                alarm(60);  // a pool that deadlocks ends here rather than holding up the suite
                limitParallelThreads(allowed);
                std::vector<std::atomic<int>> runs(64 * 64);
                parallelFor(64, [&](int outer) { parallelFor(64, [&](int inner) { ++runs[outer * 64 + inner]; }); });
                for (const std::atomic<int>& count : runs) {
                    if (count != 1) std::_Exit(3);
                }
                std::exit(0);
            },
            testing::ExitedWithCode(0),
            "^vorthane: spreading work over " + std::to_string(allowed) +
                " of [0-9]+ threads, as the "
                "system gave no more: [^\n]+\n$");
    }
}

namespace {

/// Resident megabytes of this process; negative where it cannot be read.
double residentMegabytes() {
    long pages = 0;
    long resident = -1;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return -1;
    // The second field counts resident pages. A failed read leaves -1, which stays below zero when
    // scaled to megabytes, so the caller's one test catches both failures.
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = -1;
    std::fclose(statm);
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Fills 32 MB on the workers, in blocks that their heaps keep, and frees all but every eighth, which hold the room
/// between them; then waits up to three seconds for most of what was freed to leave the process. Exits with 0 if it
/// did, 3 if it did not and 4 if the process's memory cannot be read.
[[noreturn]] void fillAndFreeOnTheWorkers() {
    // Eight pieces of 64 blocks of 64 KB make 32 MB. Of each 64 blocks, 8 are kept and 56 freed,
    // so 28 MB are freed and 4 MB stay.
    constexpr int kPieces = 8;
    constexpr int kBlocks = 64;
    constexpr int kBlockBytes = 64 << 10;
    constexpr int kKeptEvery = 8;
    constexpr int kFreedBlocks = kBlocks - kBlocks / kKeptEvery;
    constexpr double kFreedMegabytes = kPieces * kFreedBlocks * double{kBlockBytes} / (1 << 20);
    std::vector<std::vector<std::unique_ptr<char[]>>> blocks(kPieces);
    // Starts the workers before the first measure, so that their own memory is not taken for that
    // of the blocks.
    parallelFor(2, [](int) {});
    const double before = residentMegabytes();
    if (before < 0) std::_Exit(4);
    // Each piece appends to its own vector, so no lock is needed. Writing to the blocks makes
    // their pages resident.
    parallelFor(kPieces, [&](int piece) {
        for (int i = 0; i < kBlocks; ++i) {
            blocks[piece].push_back(std::make_unique<char[]>(kBlockBytes));
            std::fill_n(blocks[piece].back().get(), kBlockBytes, static_cast<char>(i + 1));
        }
    });
    for (auto& piece : blocks) {
        for (int i = 0; i < kBlocks; ++i) {
            // Keeps blocks 7, 15, 23 and so on, which leaves gaps of seven blocks between them.
            // The calling thread does the freeing, not the workers that allocated.
            if (i % kKeptEvery != kKeptEvery - 1) piece[i].reset();
        }
    }
    // As the next work after a frame's would.
    parallelFor(2, [](int) {});
    // Passes once the process is less than 14 MB above where it began, that is, the 4 MB kept and
    // up to 10 MB besides.
    const auto givenBack = [&] { return residentMegabytes() < before + kFreedMegabytes / 2; };
    for (int wait = 0; wait < 60 && !givenBack(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::exit(givenBack() ? 0 : 3);
}

}  // namespace

TEST(Parallel, WhatTheWorkersFreeGoesBackToTheSystemSoon) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator holds what is freed for a while, to catch late uses";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(fillAndFreeOnTheWorkers(), testing::ExitedWithCode(0), "");
}

namespace {
/// Made before the threads: the ending program waits for it after them.
std::future<void> spreadWhileEnding;
/// Undone just before the future, and so after everything that the program made once it had begun.
std::atomic<bool> ending = false;
// Statics are destroyed in reverse order, so this mark goes first and wakes the task, and then the
// future's destructor waits for the task to finish. Defined before the future, it would leave the
// program waiting for a task that still waits for the mark.
struct MarksTheEnd {
    ~MarksTheEnd() {
        ending = true;
        ending.notify_all();
    }
} endingMark;
}  // namespace

TEST(Parallel, WorkThatTheEndingProgramWaitsForCanStillSpread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            parallelFor(2, [](int) {});
            spreadWhileEnding = std::async(std::launch::async, [] {
                ending.wait(false);
                std::atomic<int> ran = 0;
                parallelFor(64, [&](int) { ++ran; });
                // Leaves at once, as std::exit is already under way on the main thread and may not
                // be called again.
                if (ran != 64) std::_Exit(3);
            });
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
