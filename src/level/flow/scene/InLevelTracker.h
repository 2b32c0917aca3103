#pragma once

#include <functional>
#include <string>

#include "level/flow/conditions/TrackerIndex.h"
#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "platform/assets/AssetJson.h"
#include "platform/engine/ObjectRef.h"
#include "level/LevelSeams.h"

namespace Corvane::Level {

// An on-screen pointer of a level at a named scene object, shown by the level-condition tracker
// handler with the tracker template of its index. The level's records are shared by every play of
// the level: the level scene registers a copy of each, and a copy starts without any run-time state.
class InLevelTracker {
public:
    // The tracker template of an index (installed by the layer that holds the templates; none: the
    // handler's own template).
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::TrackerTemplates> TrackerTemplates{};

    std::string TransformName{};
    Gameplay::Level::TrackerIndex TrackerIndex = Gameplay::Level::TrackerIndex::None;

    InLevelTracker() = default;
    InLevelTracker(const InLevelTracker& other) : TransformName(other.TransformName), TrackerIndex(other.TrackerIndex) {}
    InLevelTracker& operator=(const InLevelTracker& other);
    virtual ~InLevelTracker() = default;

    virtual void Register();
    virtual void Unregister() {}

    Platform::Transform* Target() const { return _target.Get() != nullptr ? &_target.Get()->GetTransform() : nullptr; }

protected:
    // A pointer at the object, 10 units above it, not hidden at first; none without a handler.
    Followers::UIFollowTargetEnhanced* SpawnFollower(Platform::GameObject& target, bool hideIfInsideBounds) const;
    static void RemoveFollower(const Platform::ObjectRef<Followers::UIFollowTargetEnhanced>& follower);

    Platform::ObjectRef<Platform::GameObject> _target;
    Platform::ObjectRef<Platform::GameObject> _template;
};

void ReadTrackerFields(const nlohmann::json& j, InLevelTracker& a);

}  // namespace Corvane::Level
