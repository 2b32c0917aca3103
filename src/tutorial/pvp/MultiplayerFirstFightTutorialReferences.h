#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::UI {
class UIButtonEnhanced;
}

namespace Corvane::Tutorials {

// The match scene's buttons the mode's tutorials hold off or watch: the back and give-up buttons and
// the choice screen's fight and skip. A plain holder placed in the match scene.
class MultiplayerFirstFightTutorialReferences : public Platform::Component {
public:
    Platform::ObjectRef<UI::UIButtonEnhanced> BackButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> EndBattleButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> ChooseFightButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> ChooseSkipButton;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
