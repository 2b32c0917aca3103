#pragma once

#include "app/localization/LabelGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Ranking {

// One top position of the ranked screen: the object shown while the position is filled, the boss's
// name and its score.
struct RankingLabelGroups {
    Platform::ObjectRef<Platform::GameObject> EntryHolder;
    Platform::ObjectRef<Localization::LabelGroup> BossName;
    Platform::ObjectRef<Localization::LabelGroup> Points;
};

}  // namespace Corvane::Ranking
