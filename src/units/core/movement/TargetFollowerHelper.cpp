/*
 * Leaves the manager from the destructor body, while Id and Movement can still be read.
 */
#include "units/core/movement/TargetFollowerHelper.h"

#include "units/core/movement/FollowerManager.h"

namespace Corvane::Gameplay::Unit::Movement {

TargetFollowerHelper::~TargetFollowerHelper() { FollowerManager::StopFollowing(*this); }

}  // namespace Corvane::Gameplay::Unit::Movement
