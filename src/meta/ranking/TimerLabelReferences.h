#pragma once

#include "meta/ranking/TimerHolderWhen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Label.h"

namespace Corvane::Ranking {

// Where a window's countdown shows: the holder shown while it is up and the interface label its text
// goes to or, without one, the text in the world, held weakly, as the countdown outlives no screen
// but may outlive a label's object.
struct TimerLabelReferences {
    Platform::ObjectRef<Platform::GameObject> LabelHolder;
    Ranking::TimerHolderWhen TimerHolderWhen = Ranking::TimerHolderWhen::STARTS;
    Platform::ObjectRef<Platform::UI::Label> Label;
    Platform::ObjectRef<Platform::TextMesh> Text3D;
};

}  // namespace Corvane::Ranking
