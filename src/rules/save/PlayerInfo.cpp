/*
 * Stores the player's map position, x before y, leaving `canSave` out.
 */
#include "rules/save/PlayerInfo.h"

#include "engine/storage/Fields.h"

void PlayerInfo::writeExternal(engine::ByteArray& out) const {
    engine::FieldWriter{out}(secXf, secYf);
}

void PlayerInfo::readExternal(engine::ByteArray& in) {
    engine::FieldReader{in}(secXf, secYf);
}
