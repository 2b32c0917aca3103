/*
 * Derives a friend's level from the stored experience on each call.
 */
#include "player/model/Friend.h"

#include "items/formulas/ValuesUtil.h"

namespace Corvane::Players {

int Friend::ExperienceLevel() const { return Units::Items::ValuesUtil::GetExperienceLevel(_experience); }

}  // namespace Corvane::Players
