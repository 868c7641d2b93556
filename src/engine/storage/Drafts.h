// Drafts: a file is written at a draft beside it, flushed, and renamed over it, so that a crash or a full disk leaves
// the old content or the new, never neither. A write stopped before its rename leaves its draft behind.
//
// The words that the writers of this folder use:
// - A writer's mark names one run of the game, drawn at random from the system when the run first writes: the draft
//   `<file>.<mark>.new` is that run's alone, so no two writers ever write, move or remove one draft, not even two
//   machines cloned from one image whose data folders are clones at one path. Older runs' marks may carry a process's
//   number after a "p".
// - A held draft, `<file>.<mark>.<N>.new`, is where the shared write keeps a whole file that is not yet known to be in
//   the file: its own content before it puts it in place, or what another game wrote, which it moved out of the file's
//   place. It stays on disk however the game is stopped, and any game that stores the file takes it in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Folder.h"

namespace engine::files {

/// What every draft's name ends with.
inline constexpr std::string_view kDraftEnding = ".new";

/// Whether a text is decimal digits, or lower-case hexadecimal ones, and one at least.
bool isDigits(std::string_view text);
bool isHexDigits(std::string_view text);

/// This run's mark: 16 hexadecimal digits.
std::string writerMark();
/// The draft that the writer of a mark writes at the place.
std::string ownDraft(const std::string& place, const std::string& mark);

/// What a folder's entry is to the file named `target`.
enum class DraftOf {
    None,     ///< none of the file's
    OfWrite,  ///< `<target>.new`, which the game wrote before drafts had marks
    Own,      ///< a writer's draft, `<target>.<mark>.new`
    Held,     ///< a held draft, `<target>.<mark>.<N>.new`
};
/// A target written as `*` and an ending names every file with that ending.
DraftOf draftOf(std::string_view name, std::string_view target);

/// Removes the drafts that a write leaves behind in a folder when the game is stopped before it renames them: those of
/// the files named in `targets`, so that a file of the player's whose name ends in `.new` stays. Where the folder lies
/// in the data folder while this game is the one that writes there, they go at once. In a folder that lies outside it,
/// which other machines may share, or in one that another game may write too, a draft may be another game's write in
/// flight: it goes only once untouched for `kLongestWrite`. Those of `takenIn` stay, whose next `writeMerged` takes
/// them in (see `draftsLeft`). Each file removed, and each thing at a draft's name that is no file, is named on stderr.
/// False where the folder could not be read, which is named too: then none was removed.
bool removeDrafts(const std::string& folder, const std::vector<std::string>& targets,
                  const std::vector<std::string>& takenIn = {});

/// What `writeMerged` takes in before it writes the file `name` of a folder, from a reading of the folder: every held
/// draft, whoever held it, and each draft of another run left untouched for `kLongestWrite`, since a stopped store may
/// have left a whole file there. Their names, ascending.
std::vector<std::string> draftsLeft(const OpenFolder& folder, const Listing& listing, const std::string& name);
/// The same of a path, from a reading of its folder: their paths.
std::vector<std::string> draftsLeft(const std::string& path);

}  // namespace engine::files
