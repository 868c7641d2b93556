#pragma once

#include <gtest/gtest.h>

#include "engine/storage/ByteArray.h"

/// The record as it comes back from its own stored body, all of which must be read.
template <class Record>
Record RoundTrip(const Record& record) {
    engine::ByteArray stream;
    record.writeExternal(stream);
    Record copy;
    copy.readExternal(stream);
    EXPECT_EQ(stream.bytesAvailable(), 0U);
    return copy;
}
