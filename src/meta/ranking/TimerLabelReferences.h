#pragma once

#include "meta/ranking/TimerHolderWhen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Ranking {

// Where a window's countdown shows: the holder shown while it is up and the label its text goes to,
// held weakly, as the countdown outlives no screen but may outlive a label's object.
struct TimerLabelReferences {
    Platform::ObjectRef<Platform::GameObject> LabelHolder;
    Ranking::TimerHolderWhen TimerHolderWhen = Ranking::TimerHolderWhen::STARTS;
    Platform::ObjectRef<Platform::UI::Label> Label;
};

}  // namespace Corvane::Ranking
