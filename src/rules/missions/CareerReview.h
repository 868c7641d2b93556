// What the mission log works out from the live save.
#pragma once

#include <string>
#include <vector>

/// The systems that owe the player a bounty, in the order of their first vouchers.
std::vector<std::string> SystemsWithBounties();

/// Reports the achievements for having passed the top of a rank ladder or of a faction's esteem.
void UnlockCareerAchievements();
