// Reading a file from outside the game: only a regular file within its bound, and only by the link rule of Paths.h.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>

#include "engine/storage/FileLimits.h"
#include "engine/storage/Folder.h"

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
    /// What the system said of the file that was opened, by its descriptor: whose it is and who may write into it are
    /// those of the file that was read, whatever stood at its name before or after. Zeros where none was opened.
    struct stat opened {};

    explicit operator bool() const { return status == ReadStatus::Ok; }
};

/// Reads an outside file whole, once it is known to be a regular file of at most `largest` bytes (one of the
/// `limits`); a pipe, a device or a socket is never waited for. The reason of a refusal never quotes the file.
ReadResult read(const std::string& path, std::size_t largest);
/// `read` of the entry `name` of a folder opened once, by its name from the folder's descriptor with no link
/// followed at that step, so that a folder swapped in at the folder's path meanwhile is never read. An entry that is a
/// link is read as `read` reads its path, by the link rule; one that leads nowhere is missing.
ReadResult read(const OpenFolder& folder, const std::string& name, std::size_t largest);

/// A file to read: an entry of a folder opened once, read by its name there, or, with no folder, the file at its path.
/// `path` names it either way.
struct FileToRead {
    std::string path;
    const OpenFolder* folder = nullptr;
    std::string name{};

    ReadResult read(std::size_t largest) const {
        return folder ? files::read(*folder, name, largest) : files::read(path, largest);
    }
    /// What the system says of what stands at its name, no link followed, or, with `follow`, of what links there lead
    /// to: looked at by its name in its folder, or at its path where it has none. No link rule is applied, and nothing
    /// is opened. False with the reason in errno where nothing could be looked at.
    bool lookAt(struct stat& about, bool follow = false) const;
};

/// Opens a file that `read` would read, for reading, after the same checks, for a caller that reads it bit by bit.
/// The descriptor, or -1 with the reason when it may not be read.
int openForReading(const std::string& path, std::size_t largest, std::string& reason);

}  // namespace engine::files
