// The player's files: the data folder, what stands at a path, reading a folder, reading, writing through drafts, the
// shared write of files that other games write too, and damaged copies, each in a header of its own. Nothing here
// throws but for want of memory. Each call that can fail says whether it worked, in what it returns or, as `list`
// does, on stderr; but a flush (`OpenFolder::flush`) is left undone without a word where the system cannot flush the
// folder, since the file is in place already.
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
