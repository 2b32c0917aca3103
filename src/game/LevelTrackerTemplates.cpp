/*
 * Registers the component types of the level's trackers with their links and fields, and finds the
 * template object for a kind of tracker. Both pointing types go through one helper, so they share
 * the same link names. The lookup runs in two steps, from kind to name in the unit configuration
 * and from name to object under the live tracker handler, so it needs both to be present.
 */
#include "game/LevelTrackerTemplates.h"

#include <string>

#include "core/registry/Alias.h"
#include "items/config/UnitConfigurationAsset.h"
#include "level/flow/conditions/LevelConditionTracker.h"
#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Widget.h"

namespace Corvane::Game {

namespace {

// A follower with a pointer: its moving and bounding widgets, its content and its pointer.
template <class F>
Platform::TemplateComponentTypeBuilder<F> PointingFollower(const char* name) {
    using Platform::Transform;
    // Makes a link setter for one widget member. The member pointer belongs to the base follower,
    // so F must derive from it; it is captured by value because the setter outlives this call. A
    // linked object without a widget leaves the member empty.
    const auto widget = [](Platform::ObjectRef<Platform::UI::Widget> Followers::UIFollowTargetEnhanced::* member) {
        return [member](F& f, Transform& t) { f.*member = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); };
    };
    // The builder is returned so that a caller can add fields of its own type to the shared links,
    // as the condition tracker does below.
    return Platform::ComponentTypeRegistry::Register<F>(name)
        .Link("MovementWidget", widget(&Followers::UIFollowTargetEnhanced::MovementWidget))
        .Link("BoundingBoxWidget", widget(&Followers::UIFollowTargetEnhanced::BoundingBoxWidget))
        .Link("Content", [](F& f, Transform& t) { f.Content = t.GetGameObject(); })
        .Link("PointerTransform", [](F& f, Transform& t) { f.PointerTransform = t.GetGameObject(); })
        .Link("PointerSprite", [](F& f, Transform& t) { f.PointerSprite = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); });
}

}  // namespace

void LevelTrackerTemplates::RegisterTemplateTypes() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    using Handler = Gameplay::Level::LevelConditionTrackerHandler;
    // The casts on the fields give a member pointer of the handler type itself, even where the
    // member is declared in a base class, since taking the address of an inherited member yields a
    // pointer typed on that base.
    ComponentTypeRegistry::Register<Handler>("LevelConditionTrackerHandler")
        .Link("Container", [](Handler& h, Transform& t) { h.Container = t.GetGameObject(); })
        .Link("BoundingBox", [](Handler& h, Transform& t) { h.BoundingBox = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); })
        .Field("LimitToBoundingBox", static_cast<bool Handler::*>(&Handler::LimitToBoundingBox))
        .Field("CollideFollowers", static_cast<bool Handler::*>(&Handler::CollideFollowers));
    using Tracker = Gameplay::Level::LevelConditionTracker;
    PointingFollower<Tracker>("LevelConditionTracker")
        .Field("MaxDistance", static_cast<float Tracker::*>(&Tracker::MaxDistance))
        .Field("HideIfInsideBounds", static_cast<bool Tracker::*>(&Tracker::HideIfInsideBounds));
    // The first level's screen pointers: a plain pointing follower.
    PointingFollower<Followers::UIFollowTargetPointingEnhanced>("UIFollowTargetPointingEnhanced");
}

// Returns the template object itself, not a copy, so changing it would change what later callers
// get. Null comes with a logged warning in each case.
Platform::GameObject* LevelTrackerTemplates::Template(Gameplay::Level::TrackerIndex index) {
    const auto config = Util::Alias::Get<Configuration::UnitConfigurationAsset>();
    std::string name;
    // The null test has to come first, as it guards the lookup; a successful lookup fills in the
    // name used below.
    if (config == nullptr || !config->Trackers.TryGetValue(static_cast<int>(index), name)) {
        Platform::Debug::LogWarning("LevelTrackerTemplates: the unit configuration names no tracker of kind " + std::to_string(static_cast<int>(index)));
        return nullptr;
    }
    auto* handler = Gameplay::Level::LevelConditionTrackerHandler::Instance();
    // The path is relative to the handler: a tracker named "Arrow" is looked for at
    // "TrackerTemplates/Arrow". A missing handler ends in the same warning as a missing template.
    Platform::Transform* found = handler != nullptr ? handler->GetTransform()->Find(std::string(TemplatesName) + "/" + name) : nullptr;
    if (found == nullptr) {
        Platform::Debug::LogWarning("LevelTrackerTemplates: the level's trackers carry no template \"" + name + "\"");
        return nullptr;
    }
    return found->GetGameObject();
}

}  // namespace Corvane::Game
