/*
 * Turns whatever goes wrong while an outside file is read into a status and one line of text. The
 * longer `takeFile` reads the file and runs the caller's `take` inside `failureOf`, which catches
 * what is thrown and has `reasonOf` word it; the shorter one only adapts its path and callback.
 * `readsBack` checks a size before a write, so that a later read is not refused for it.
 */
#include "engine/storage/OutsideFile.h"

#include <fmt/format.h>

#include <new>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Faults.h"

namespace engine {
namespace {

constexpr int kNumberOverflow = 406;

}  // namespace

std::string reasonOf(const std::exception& failure) {
    if (dynamic_cast<const std::bad_alloc*>(&failure)) return "there is not memory enough to read it";
    if (dynamic_cast<const std::length_error*>(&failure)) return "it asks for more room than can be given";
    if (dynamic_cast<const std::out_of_range*>(&failure)) return "it refers to something that it does not hold";
    // The library's exceptions derive from std::exception, not from the standard class of the same
    // name, so its out_of_range passes the case above. Their common base must stay last, or it
    // would hide the kinds before it.
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&failure)) {
        return fmt::format("it is no JSON text: the error is at byte {}", parse->byte);
    }
    if (const auto* range = dynamic_cast<const nlohmann::json::out_of_range*>(&failure)) {
        return range->id == kNumberOverflow ? "it holds a number too large to read"
                                            : "an entry that it needs is missing";
    }
    if (dynamic_cast<const nlohmann::json::type_error*>(&failure)) return "a value is of the wrong type";
    if (dynamic_cast<const nlohmann::json::exception*>(&failure)) return "its values cannot be read";
    // Reached by the runtime_error that `takeJsonFile` throws, so the reason from `parseJson`
    // arrives word for word.
    return failure.what();
}

std::optional<std::string> failureOf(const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const std::exception& failure) {
        return reasonOf(failure);
    } catch (...) {
        return "it cannot be read";
    }
}

bool readsBack(const std::string& path, std::size_t size, std::size_t largest) {
    if (size <= largest) return true;
    using limits::megabytes;
    reportSkipped(path, fmt::format("it is not written: it would be {:.1f} MB long, and the game reads back no such "
                                    "file of more than {:.0f} MB",
                                    megabytes(size), megabytes(largest)));
    return false;
}

files::ReadStatus takeFile(const std::string& path, std::size_t largest,
                           const std::function<void(std::string& content)>& take, std::string* whyNot) {
    return takeFile(
        files::FileToRead{.path = path}, largest, [&](std::string& content, const struct stat&) { take(content); },
        whyNot);
}

files::ReadStatus takeFile(const files::FileToRead& file, std::size_t largest,
                           const std::function<void(std::string& content, const struct stat& opened)>& take,
                           std::string* whyNot) {
    const std::string& path = file.path;
    // Stays Ok if `read` itself throws, which the check below then turns into Failed.
    files::ReadStatus status = files::ReadStatus::Ok;
    std::string reason;
    const std::optional<std::string> failure = failureOf([&] {
        files::ReadResult read = file.read(largest);
        status = read.status;
        reason = std::move(read.reason);
        // A result that tests false skips `take` without throwing, so the status and reason copied
        // above are the ones reported.
        if (read) take(read.content, read.opened);
    });
    if (status == files::ReadStatus::Missing) return status;
    if (failure) {
        reason = *failure;
        // The file was read, and what it holds was refused.
        if (status == files::ReadStatus::Ok) status = files::ReadStatus::Failed;
    }
    if (status == files::ReadStatus::Ok) return status;
    reportSkipped(path, reason);
    if (whyNot) *whyNot = reason;
    return status;
}

}  // namespace engine
