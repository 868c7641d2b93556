#pragma once

#include <string>

namespace engine {
class ByteArray;
}

/// A bounty earned and not yet claimed. The save's progress section keeps them.
struct Voucher {
    std::string PirateName;
    int Bounty = 0;
    std::string SystemName;  ///< The system whose stations pay it.

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};
