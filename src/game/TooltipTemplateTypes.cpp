/*
 * Registers the tooltip handler and its two follower types, so that templates can name them and
 * link their parts. Register adds the handler first, then each follower through FollowerType,
 * which declares the links both share and hands back the builder for that follower's own labels.
 * Links set either the target object itself or a component looked up on it. The handler's name in
 * the registry also marks the whole set as done, so a repeated call changes nothing.
 */
#include "game/TooltipTemplateTypes.h"

#include "app/localization/LabelGroup.h"
#include "game/TemplateLinks.h"
#include "level/presentation/followers/tooltip/LocalizedSimpleTooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Corvane::Game {

namespace {

// A follower's movement or bounding widget, on the linked object.
template <class Follower>
auto WidgetLink(Platform::ObjectRef<Platform::UI::Widget> Followers::UIFollowTargetEnhanced::* member) {
    // The member pointer belongs to the base UIFollowTargetEnhanced, but the setter takes the
    // concrete follower, as the builder is typed by it. The widget is looked up on the linked
    // object itself, not on its children.
    return [member](Follower& f, Platform::Transform& t) { f.*member = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); };
}

// Returns the builder so that the caller can go on chaining links; a link added here becomes
// available to both followers.
template <class Follower>
Platform::TemplateComponentTypeBuilder<Follower> FollowerType(const char* name) {
    return Platform::ComponentTypeRegistry::Register<Follower>(name)
        .Link("MovementWidget", WidgetLink<Follower>(&Follower::MovementWidget))
        .Link("BoundingBoxWidget", WidgetLink<Follower>(&Follower::BoundingBoxWidget))
        .Link("Content", [](Follower& f, Platform::Transform& t) { f.Content = t.GetGameObject(); });
}

}  // namespace

void TooltipTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using Links = TemplateLinks;
    using namespace Followers::Tooltip;
    // One name stands for all three types, so they have to be registered together: a follower
    // registered elsewhere beforehand would not be noticed by this test.
    if (ComponentTypeRegistry::Find("TooltipHandler") != nullptr) return;
    // The handler sets itself up through its interface camera as it wakes: a template that links none
    // is copied asleep and handed the scene's camera first.
    ComponentTypeRegistry::Register<TooltipHandler>("TooltipHandler")
        .Link("UICameraReference", Links::Part(&TooltipHandler::UICameraReference))
        .Link("Container", [](TooltipHandler& h, Platform::Transform& t) { h.Container = t.GetGameObject(); })
        .Link("DefaultTooltipTemplate", Links::Object(&TooltipHandler::DefaultTooltipTemplate))
        .Link("SimpleTooltipTemplate", Links::Object(&TooltipHandler::SimpleTooltipTemplate))
        .Link("DescriptionTooltipTemplate", Links::Object(&TooltipHandler::DescriptionTooltipTemplate))
        .Link("SimpleLocalizedTooltipTemplate", Links::Object(&TooltipHandler::SimpleLocalizedTooltipTemplate))
        .Field("MultiplayerSkillTooltipAsset", &TooltipHandler::MultiplayerSkillTooltipAsset)
        .Field("MultiplayerStatsTooltipAsset", &TooltipHandler::MultiplayerStatsTooltipAsset);
    FollowerType<TooltipFollower>("TooltipFollower")
        .Link("TitleText", Links::Part(&TooltipFollower::TitleText))
        .Link("StatsText", Links::Part(&TooltipFollower::StatsText))
        .Link("TypeText", Links::Part(&TooltipFollower::TypeText))
        .Link("TitleTextShadow", Links::Part(&TooltipFollower::TitleTextShadow));
    // Title links to a LabelGroup here, whereas TooltipFollower links its texts under other names,
    // so the two followers' templates are not interchangeable.
    FollowerType<LocalizedSimpleTooltipFollower>("LocalizedSimpleTooltipFollower")
        .Link("Title", [](LocalizedSimpleTooltipFollower& f, Platform::Transform& t) { f.Title = t.GetGameObject()->GetComponent<Localization::LabelGroup>(); })
        .Link("Description", Links::Part(&LocalizedSimpleTooltipFollower::Description));
}

}  // namespace Corvane::Game
