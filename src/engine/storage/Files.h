// The player's files: the data folder, what stands at a path, reading, writing through drafts, the shared write of
// files that other games write too, and damaged copies, each in a header of its own. Nothing here throws but for want
// of memory: each call says whether it worked.
#pragma once

#include "engine/storage/DamagedCopies.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Drafts.h"
#include "engine/storage/FileLimits.h"
#include "engine/storage/FileRead.h"
#include "engine/storage/FileWrite.h"
#include "engine/storage/Paths.h"
#include "engine/storage/SharedWrite.h"
