// Whom a mine goes off for.
#pragma once

struct NPCType;

/// Whether a mine laid by a ship of the role `layer` strikes one of the role `other`. The two are `engaged` when they
/// are fighting each other.
bool MineStrikes(const NPCType* layer, const NPCType* other, bool engaged);
