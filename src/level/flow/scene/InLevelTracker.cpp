/*
 * Holds what trackers share: reading their settings, finding the object to mark, and making and
 * removing the followers that point at it. Register turns the stored name and index into a target
 * and template, so it has to run before SpawnFollower can use the template.
 */
#include "level/flow/scene/InLevelTracker.h"

#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"

#include <string>

namespace Corvane::Level {

InLevelTracker& InLevelTracker::operator=(const InLevelTracker& other) {
    if (this == &other) return *this;
    // _target and _template are left as they were; Register looks them up again from the copied
    // settings.
    TransformName = other.TransformName;
    TrackerIndex = other.TrackerIndex;
    return *this;
}

void InLevelTracker::Register() {
    _target = Platform::GameObject::Find(TransformName);
    // Cleared first, so that a tracker now set to None, or registered without TrackerTemplates,
    // does not keep an earlier template.
    _template = {};
    if (TrackerIndex != Gameplay::Level::TrackerIndex::None && TrackerTemplates) _template = TrackerTemplates(TrackerIndex);
}

Followers::UIFollowTargetEnhanced* InLevelTracker::SpawnFollower(Platform::GameObject& target, bool hideIfInsideBounds) const {
    auto* handler = Gameplay::Level::LevelConditionTrackerHandler::Instance();
    // Callers get null when no handler exists, and the tracker then simply has no pointer.
    if (handler == nullptr) return nullptr;
    Followers::UIFollowTargetEnhanced* follower = handler->CreateFollower(&target, Platform::Vector3(0.0f, 10.0f, 0.0f), _template.Get(), false);
    if (follower != nullptr) follower->HideIfInsideBounds = hideIfInsideBounds;
    return follower;
}

void InLevelTracker::RemoveFollower(const Platform::ObjectRef<Followers::UIFollowTargetEnhanced>& follower) {
    Followers::UIFollowTargetEnhanced* live = follower.Get();
    if (live == nullptr) return;
    // The follower is taken down through the handler, so with the handler gone nothing is done
    // here.
    if (auto* handler = Gameplay::Level::LevelConditionTrackerHandler::Instance()) handler->RemoveFollower(live, -1, true);
}

void ReadTrackerFields(const nlohmann::json& j, InLevelTracker& a) {
    Platform::Json::Read(j, "TransformName", a.TransformName);
    int index = 0;
    Platform::Json::Read(j, "TrackerIndex", index);
    // An index of no tracker kind shows the handler's own template.
    if (index < 0 || index > static_cast<int>(Gameplay::Level::TrackerIndex::EvilBoss)) {
        Platform::Debug::LogWarning("InLevelTracker \"" + a.TransformName + "\": unknown TrackerIndex " + std::to_string(index) + "; none used");
        index = 0;
    }
    // The cast stays within the known kinds: -1 or EvilBoss + 1 has become 0 by now, while
    // EvilBoss itself passes unchanged.
    a.TrackerIndex = static_cast<Gameplay::Level::TrackerIndex>(index);
}

}  // namespace Corvane::Level
