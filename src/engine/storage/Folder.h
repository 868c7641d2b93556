// Reading a folder's names, and a folder opened once that a store works in by name.
//
// A folder that others may fill (a synchronised one, one that all users share) may hold any number of entries. The
// names that the game looks for are picked out as the folder is read, so that no crowd of others hides them, and only
// those picked count toward the bound. Others may make names of the game's shape too, as many as they like: the few
// that the game seeks (the player's own files, and his drafts of them) are kept before the bound and count toward it
// not at all, so that no crowd of any shape hides them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Descriptor.h"
#include "engine/storage/Paths.h"

namespace engine::files {

/// The names that a reading of a folder kept, ascending.
struct Listing {
    std::vector<std::string> names;
    /// Why the folder could not be read, in the system's words; empty when it was read, or where nothing is.
    std::string unreadable;
    /// How many of the names kept were left out, the last by name, since a reading keeps `limits::kMostEntries` of
    /// those that it counts.
    std::size_t leftOut = 0;

    explicit operator bool() const { return unreadable.empty(); }
};

/// Which names a reading keeps: every name where none is given.
using Pick = std::function<bool(std::string_view name)>;

/// Reads the names of the folder at a path, links on the way followed, keeping those that `pick` keeps. A folder that
/// cannot be read, or that keeps more than `limits::kMostEntries`, says so in the listing; a missing one holds none.
Listing readFolder(const std::string& folder, const Pick& pick = {});
/// The names of a folder's entries, ascending; none for a missing folder. At most `limits::kMostEntries`, the first by
/// name: a folder that holds more, and one that cannot be read, is named once a run.
std::vector<std::string> list(const std::string& folder);

/// A folder opened once, at a place that `placeToWrite` named, with no link on the way: what a store does in it after
/// (its readings of the folder and of its files, see `read` in FileRead.h, its moves, removals and flushes) goes by
/// name from that descriptor, so that a folder or a link swapped in at its path meanwhile is never touched.
class OpenFolder {
public:
    /// False, with the reason in errno, where it could not be opened.
    explicit OpenFolder(std::string place);

    explicit operator bool() const { return static_cast<bool>(folder_); }
    const std::string& place() const { return place_; }
    /// Why it could not be opened, as errno gave it; 0 where it was.
    int error() const { return openError_; }
    /// The path of an entry, to name it or to read it.
    std::string pathOf(std::string_view name) const;

    /// `readFolder`, of this folder. The names that `sought` keeps are kept whatever the bound, and count toward it
    /// not at all: the caller gives only names that a crowd of others cannot make many of.
    Listing read(const Pick& pick = {}, const Pick& sought = {}) const;
    /// Moves an entry to another name in the folder, as `renameat2` does with `how`. False with the reason in errno.
    bool move(const std::string& from, const std::string& to, unsigned how = 0) const;
    /// `move`, and the folder flushed once it is done, so that the entry keeps its new name.
    bool moveAndFlush(const std::string& from, const std::string& to, unsigned how = 0) const;
    /// Removes an entry that is no folder. False with the reason in errno.
    bool remove(const std::string& name) const;
    /// What stands at a name, no link followed; nothing where nothing is.
    std::optional<FileIdentity> identify(const std::string& name) const;
    /// Whether what stands at a name is the player's, no link followed: no other user can make such an entry.
    bool isPlayers(std::string_view name) const;
    /// Flushes the folder once a file was moved to a name in it, so that a power cut cannot bring the old name back.
    /// A folder that the system cannot flush, or that the game may not read, is left as it is.
    void flush() const;

private:
    /// Storage's own steps that work from the folder by name reach its descriptor (StorageInside.h); no caller
    /// outside storage does.
    friend int descriptorOf(const OpenFolder& folder);

    std::string place_;
    Descriptor folder_;
    int openError_ = 0;
};

/// Where a write to the entry `name` of a folder opened once lands (see `placeToWrite`), found from the folder with no
/// walk of its path: the entry itself, or, where it is a link, what the rule finds by its path, `path`.
std::string placeToWrite(const OpenFolder& folder, const std::string& name, const std::string& path);

}  // namespace engine::files
