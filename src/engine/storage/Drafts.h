// Drafts: a file is written at a draft beside it, flushed, and renamed over it, so that a crash or a full disk leaves
// the old content or the new, never neither. A write stopped before its rename leaves its draft behind.
//
// The words that the writers of this folder use:
// - A writer's mark names one writer of files that several games write: the draft `<file>.<mark>.new` is that
//   writer's alone, so no two writers ever write, move or remove one draft.
// - A held draft, `<file>.<mark>.<N>.new`, is where the shared write keeps what another game wrote, which it moved out
//   of the file's place, until the file holds that too: it stays on disk however the game is stopped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

/// What every draft's name ends with.
inline constexpr std::string_view kDraftEnding = ".new";

/// This writer's mark: 16 hexadecimal digits, and a process's number after a "p" where the game does not hold its data
/// folder, since another game may then share all the rest.
std::string writerMark();
/// The draft that the writer of a mark writes at the place, and the held drafts in which it keeps what another wrote.
std::string ownDraft(const std::string& place, const std::string& mark);
std::string heldDraft(const std::string& place, const std::string& mark, int number);

/// Whose draft of the file named `target` a folder's entry is.
enum class DraftOf {
    None,           ///< none of the file's
    OfWrite,        ///< `<target>.new`, which `write` writes
    ThisWriter,     ///< one of the mark of this writer, held or not
    AnotherWriter,  ///< one of another writer's mark
};
/// A target written as `*` and an ending names every file with that ending, whose drafts are all `OfWrite`.
DraftOf draftOf(std::string_view name, std::string_view target, std::string_view mark);

/// Removes the drafts that a write leaves behind in a folder when the game is stopped before it renames them: those of
/// the files named in `targets`, the game's own there, so that a file of the player's whose name ends in `.new` stays.
/// `write` leaves `<target>.new`; `writeShared` and `writeMerged` leave drafts of the writer's own, of which this
/// game's go at once, except those of `takenIn`, whose next `writeMerged` takes them in. In a folder that lies outside
/// the data folder, which other machines may share, a draft of `write` goes only once left untouched for a day, as
/// another writer's always does: a younger one may be a write in flight. Each file removed is named on stderr.
void removeDrafts(const std::string& folder, const std::vector<std::string>& targets,
                  const std::vector<std::string>& takenIn = {});

/// Where `writeShared` and `writeMerged` write their draft of the path.
std::string draftFor(const std::string& path);

/// The drafts of this writer's that a stopped `writeShared` or `writeMerged` of the path left, ascending. What another
/// wrote may lie at one, so `writeMerged` takes them in before it writes.
std::vector<std::string> draftsLeft(const std::string& path);

}  // namespace engine::files
