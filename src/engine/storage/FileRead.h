// Reading a file from outside the game: only a regular file within its bound, and only by the link rule of Paths.h.
#pragma once

#include <cstddef>
#include <string>

#include "engine/storage/FileLimits.h"

namespace engine::files {

/// `Denied` and `Refused` say what the file is, or that the system would not open or read it, not what it holds: such a
/// file is left as it is, never called damaged, kept aside or written over. `Failed` is one that was read, or might
/// have been, and held no file of the game's.
enum class ReadStatus { Ok, Missing, Denied, Refused, Failed };

/// The file is there, but the game may not read it (denied, a link that the rule does not follow, a pipe, a device, a
/// socket or a folder), so it must never be written over either.
constexpr bool leftAlone(ReadStatus status) {
    return status == ReadStatus::Denied || status == ReadStatus::Refused;
}

struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::string content{};
    std::string reason{};  ///< Why it could not be read, in the system's words.

    explicit operator bool() const { return status == ReadStatus::Ok; }
};

/// Reads an outside file whole, once it is known to be a regular file of at most `largest` bytes (one of the
/// `limits`); a pipe, a device or a socket is never waited for. The reason of a refusal never quotes the file.
ReadResult read(const std::string& path, std::size_t largest);

/// Opens a file that `read` would read, for reading, after the same checks, for a caller that reads it bit by bit.
/// The descriptor, or -1 with the reason when it may not be read.
int openForReading(const std::string& path, std::size_t largest, std::string& reason);

}  // namespace engine::files
