// Writing a file of the player's: beside the target at a draft (see Drafts.h), flushed and renamed over it.
#pragma once

#include <string>
#include <string_view>

namespace engine::files {

/// Writes beside the target at this run's own draft, flushes and renames over it, so that another game that writes the
/// same file at that moment, as through a shared folder of saves, never touches the draft. Makes the folder if need be.
/// A target that a read would refuse for what it is (see `leftAlone`) is not written over; a link that the rule
/// follows is written through. Its folder is opened once, and the draft is moved in place by name from it (see
/// `writeOwnDraft` for a draft's name that is taken). A failure is named on stderr. While another game uses the data
/// folder, it writes nothing there and returns false.
bool write(const std::string& path, std::string_view content);
/// Whether every user may read a file that the game makes anew, as the player's umask says; where the system does not
/// say, it is taken that he may not.
bool newFilesReadByAll();

}  // namespace engine::files
