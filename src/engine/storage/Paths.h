// What stands at a path, and the one rule for links that reading and writing follow alike.
//
// The folders of the data folder may be links, which are the player's choice, as when the saves are kept in a
// synchronised folder. A link in place of one of its files is followed only where it leads somewhere inside the data
// folder or inside the folder that holds the link; one that leads elsewhere is left as it is. Paths outside the data
// folder (the shipped assets, a services folder chosen in the configuration) are where they were meant to be.
//
// In a folder that others may write (its mode lets its group or every user write, or it is neither the player's nor
// root's), a link that another user made there, at a file's name or at any folder's on the way to it, is followed by
// nothing: it may have been made to lead a write to a file of the player's. The player's own links there are
// followed, and root's, each read from the folder as it was looked at; what the rule finds is then opened with no link
// on the way, and a write puts its file in place by its name in its folder, so that a link swapped in meanwhile is
// refused or replaced, never followed.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/PathNames.h"

namespace engine::files {

bool exists(const std::string& path);
bool isFolder(const std::string& path);
/// Makes the folder and its parents. True when it is there afterwards.
bool createFolder(const std::string& path);
/// Whether anything stands at a path, no link followed, so that a link that leads nowhere stands there too; nothing
/// where the system would not say, as behind a folder that may not be entered.
std::optional<bool> standsAt(const std::string& path);
/// Whether the system lets the user who plays, by his effective ids, enter the folder at a path, and make, replace and
/// remove entries in it. Each false with the reason in errno.
bool mayEnter(const std::string& folder);
bool mayMakeEntriesIn(const std::string& folder);

/// The reason given for a link that the rule does not follow.
inline constexpr std::string_view kLinkLeaves = "it is a link that leads out of the data folder";
/// The reason given for a link of another user's in a folder that others may write.
inline constexpr std::string_view kLinkOfAnother =
    "it is a link that another user made in a folder that others may write";
/// A link of another user's stands at the path, or at a folder's name on the way to it, or on the way from it to the
/// file that its links lead to, in a folder that others may write: the rule follows it nowhere.
bool linkOfAnother(const std::string& path);
/// Why a read would refuse what stands at the path for what it is, found without opening it, in the words of the
/// read: a folder, a pipe, a device, a socket, a link that the rule does not follow, or one that leads round to itself.
/// Nothing for a file, also one that the game may not read, or where nothing is.
std::optional<std::string> whyNoFile(const std::string& path);
/// Why what stands at an existing path must be left as it is, by a write or a move as by a read: a link that the rule
/// does not follow, no file, or one that the game may not read. Nothing when it may be replaced, or is not there.
std::optional<std::string> whyLeftAlone(const std::string& path);
/// Where a write to a path lands: at the path, or, where links that the rule follows stand on the way, at what they
/// lead to, named with no link in it, so that the player's links stay. A link that leads nowhere, or one of another
/// user's, is its own place.
std::string placeToWrite(const std::string& path);

/// What stands at a path, to tell a file from the one that was there when it was read: another machine that writes it
/// through a synchronised folder makes a new file, or changes this one's size or time.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const struct stat& about);

}  // namespace engine::files
