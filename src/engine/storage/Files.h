// The gate to the player's files for the rest of the game, each concern in a header of its own. The saves, the
// settings, the assets, the mods, the music and the pictures take from it the data folder, what stands at a path, the
// reading of a folder and of a file, the write through a draft, and the damaged copies. The game services, whose files
// other games write too, take more: the folder opened once that a store works in by name (Folder.h), the names of
// drafts and those left beside a file (Drafts.h), the shared write that takes them in (SharedWrite.h), and the looks
// at an entry, at a folder and at the umask that they make around a store, so that they make no call of the system on
// a file themselves. What storage's own files share among themselves, which no caller outside storage needs, is in
// StorageInside.h, which this does not include. Nothing here throws but for want of memory. Each call that can fail
// says whether it worked, in what it returns or, as `list` does, on stderr; but a flush (`OpenFolder::flush`) is left
// undone without a word where the system cannot flush the folder, since the file is in place already.
#pragma once

#include "engine/storage/DamagedCopies.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Drafts.h"
#include "engine/storage/FileLimits.h"
#include "engine/storage/FileRead.h"
#include "engine/storage/FileWrite.h"
#include "engine/storage/Folder.h"
#include "engine/storage/Paths.h"
#include "engine/storage/SharedWrite.h"
