// The police ship that may answer when the player sets upon civilians.
#pragma once

/// Sends one with a chance that grows with the system's security; never where there is none.
void RollLawGuard();

/// Does nothing without a living player. The ships have one of two names, so at most two are about at a time.
void SpawnLawGuardToPlayer();
