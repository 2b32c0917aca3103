#pragma once

#include "app/localization/LocalizeLabel.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Events {

// The widgets of an elemental week title, set in the editor; the elemental weeks dress them, and
// the screens of any layer above hold them.
struct ElementalWeekTitleReferences {
    Platform::ObjectRef<Platform::UI::Sprite> ElementalBackground;
    Platform::ObjectRef<Platform::UI::Sprite> ElementalIconLeft;
    Platform::ObjectRef<Platform::UI::Sprite> ElementalIconRight;
    Platform::ObjectRef<Platform::UI::Label> ElementalTitle;
    Platform::ObjectRef<Platform::UI::Label> ElementalTitleShadow;
    Platform::ObjectRef<Localization::LocalizeLabel> ElementalTitleLocalizeLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> ElementalTitleShadowLocalizeLabel;
};

}  // namespace Corvane::Events
