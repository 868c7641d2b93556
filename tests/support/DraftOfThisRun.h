// The draft that this run writes of a file, for the tests that put something in its way.
#pragma once

#include <string>

#include "engine/storage/Files.h"

/// Where this run writes its draft of the path now.
inline std::string DraftOfThisRun(const std::string& path) {
    return engine::files::ownDraft(engine::files::placeToWrite(path), engine::files::writerMark());
}
