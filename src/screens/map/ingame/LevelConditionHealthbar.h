#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"

namespace Corvane::GUI::Objective {

// The bar row under a health objective: the share to keep and the current health.
class LevelConditionHealthbar : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> TargetSprite;
    Platform::ObjectRef<Platform::UI::Sprite> ForegroundSprite;
    Platform::ObjectRef<Platform::UI::Sprite> BackgroundSprite;

    void RemapReferences(const Platform::CloneMap& map) override {
        TargetSprite = map.Map(TargetSprite);
        ForegroundSprite = map.Map(ForegroundSprite);
        BackgroundSprite = map.Map(BackgroundSprite);
    }
};

}  // namespace Corvane::GUI::Objective
