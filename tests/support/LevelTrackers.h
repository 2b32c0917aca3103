#pragma once

#include <string>

#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"

namespace TestSupport {

// The tracker the level's display shows on an object: one whose target is the object or a part of it
// (a unit is pointed at through its projectile target). None without the display's handler.
inline const Corvane::Followers::UIFollowTargetEnhanced* TrackerOn(const Platform::GameObject* object) {
    auto* handler = Corvane::Gameplay::Level::LevelConditionTrackerHandler::Instance();
    if (handler == nullptr || object == nullptr) return nullptr;
    for (const auto& live : handler->LiveFollowers()) {
        const Corvane::Followers::UIFollowTargetEnhanced* follower = live.Get();
        if (follower == nullptr || !follower->GetGameObject()->ActiveSelf()) continue;
        for (const Platform::Transform* at = follower->Target.Get() != nullptr ? &follower->Target->GetTransform() : nullptr; at != nullptr;
             at = at->Parent()) {
            if (at->GetGameObject() == object) return follower;
        }
    }
    return nullptr;
}

// The icon a tracker shows ("" without one).
inline std::string TrackerIcon(const Corvane::Followers::UIFollowTargetEnhanced* tracker) {
    if (tracker == nullptr || tracker->Content.Get() == nullptr) return {};
    const auto* icon = tracker->Content->GetComponent<Platform::UI::Sprite>();
    return icon != nullptr ? icon->SpriteName : std::string();
}

}  // namespace TestSupport
