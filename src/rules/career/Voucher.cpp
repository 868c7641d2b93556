/*
 * Writes and reads a voucher's three fields in one fixed order, so both methods have to change
 * together.
 */
#include "rules/career/Voucher.h"

#include "engine/core/Numbers.h"
#include "engine/storage/ByteArray.h"

void Voucher::writeExternal(engine::ByteArray& out) const {
    out.writeUTF(PirateName);
    out.writeDouble(Bounty);
    out.writeUTF(SystemName);
}

void Voucher::readExternal(engine::ByteArray& in) {
    PirateName = in.readUTF();
    Bounty = toInt(in.readDouble());
    SystemName = in.readUTF();
}
