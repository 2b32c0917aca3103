/*
 * Describes to the template loader the components of the mode's team screen: the inventory panel
 * and its lists, the cards with their drag and drop spots, the 3D formation board, and the
 * tooltips. Small helpers build the link setters for objects, object lists, transforms and tooltip
 * widgets, and Register uses them to pair template keys with members. The result lives in the
 * global ComponentTypeRegistry, where a name stands for one type. Types that may already be
 * registered from elsewhere are therefore looked up first, and a second call of Register returns
 * at once.
 */
#include "game/MultiplayerTeamTemplateTypes.h"

#include "game/EffectTemplateTypes.h"

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"
#include "game/TemplateLinks.h"
#include "game/TooltipTemplateTypes.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "pvp/team/inventory/CachedActionsManager.h"
#include "pvp/team/inventory/CompareContainerDropSpot.h"
#include "pvp/team/inventory/CustomScrollView.h"
#include "pvp/team/inventory/EmptyFormationDropSpot.h"
#include "pvp/team/inventory/EquippedFormationRenderer.h"
#include "pvp/team/inventory/FilterButton.h"
#include "pvp/team/inventory/FormationModel.h"
#include "pvp/team/inventory/FormationTiles.h"
#include "pvp/team/inventory/InventoryPanel.h"
#include "pvp/team/inventory/InventoryList.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/InventoryPanelModelPreview.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/team/inventory/ItemRendererDragSpot.h"
#include "pvp/team/inventory/ItemRendererDropSpot.h"
#include "pvp/team/inventory/ItemRendererList.h"
#include "pvp/team/inventory/MergeContainerDropSpot.h"
#include "pvp/team/inventory/SellDropSpot.h"
#include "pvp/team/inventory/UnequipContainerDropSpot.h"
#include "pvp/ui/ArchetypeRenderer.h"
#include "pvp/ui/IndexButton.h"
#include "level/presentation/followers/tooltip/LocalizeTooltipFollower.h"
#include "level/presentation/followers/tooltip/MultiplayerStatsTooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Widget.h"
#include "pvp/ui/MinionStatsTooltipShow.h"
#include "pvp/ui/MinionRenderer.h"
#include "ui/HighlightManager.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIDragDropUtils.h"

namespace Corvane::Game {

namespace {

// Passes the member on to TemplateLinks::Object. Its parameter type accepts only references to a
// GameObject, so using it on a component reference fails to compile.
template <class Owner>
auto ObjectLink(Platform::ObjectRef<Platform::GameObject> Owner::* member) {
    return TemplateLinks::Object(member);
}

// Builds the setter for a list of linked objects. The member pointer is captured by value, since
// the setter stays in the registry after this function returns.
template <class Owner>
auto ObjectsLink(std::vector<Platform::ObjectRef<Platform::GameObject>> Owner::* member) {
    return [member](Owner& owner, const std::vector<Platform::Transform*>& targets) {
        (owner.*member).clear();
        // The list was emptied just before, so applying it again replaces the entries. They follow
        // the template's order: two links A and B give A at index 0 and B at index 1.
        for (Platform::Transform* t : targets) (owner.*member).emplace_back(t->GetGameObject());
    };
}

// Keeps the address of the link's own transform. A transform is what the loader hands to a setter,
// so no component lookup is needed here.
template <class Owner>
auto TransformLink(Platform::ObjectRef<Platform::Transform> Owner::* member) {
    return [member](Owner& owner, Platform::Transform& t) { owner.*member = &t; };
}

// A follower's movement or bounding widget, on the linked object.
template <class Follower>
auto TooltipWidgetLink(Platform::ObjectRef<Platform::UI::Widget> Followers::UIFollowTargetEnhanced::* member) {
    // The member is declared on the base UIFollowTargetEnhanced, but the setter must take the type
    // being registered. Follower cannot be deduced from the argument, so callers have to name it,
    // and it must derive from that base.
    return [member](Follower& f, Platform::Transform& t) { f.*member = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); };
}

// The mode lair's tooltip handler, which loads the mode's tooltip templates by name as the lair
// starts, and the stats tooltip's follower those templates carry.
void RegisterModeTooltips() {
    using Platform::ComponentTypeRegistry;
    using Followers::Tooltip::MultiplayerStatsTooltipFollower;
    // Runs before the lookups below, so a follower that it might register itself would be found
    // there and not registered a second time.
    TooltipTemplateTypes::Register();
    // Each of the two followers has a test of its own, because one can be known already while the
    // other is not.
    if (ComponentTypeRegistry::Find("MultiplayerStatsTooltipFollower") == nullptr) {
        using Follower = MultiplayerStatsTooltipFollower;
        // The two widgets belong to the follower's base type and use the shared setter, while
        // `Content` is the linked object itself and is set directly.
        ComponentTypeRegistry::Register<Follower>("MultiplayerStatsTooltipFollower")
            .Link("MovementWidget", TooltipWidgetLink<Follower>(&Follower::MovementWidget))
            .Link("BoundingBoxWidget", TooltipWidgetLink<Follower>(&Follower::BoundingBoxWidget))
            .Link("Content", [](Follower& f, Platform::Transform& t) { f.Content = t.GetGameObject(); });
    }
    if (ComponentTypeRegistry::Find("LocalizeTooltipFollower") == nullptr) {
        using SkillTooltip = Followers::Tooltip::LocalizeTooltipFollower;
        // The title and description are localised labels, shown with a format of their own.
        const auto localized = [](Platform::ObjectRef<Platform::Component> SkillTooltip::* member) {
            // The member is typed as a plain Component, so the type to look for cannot be taken
            // from it and LocalizeLabel is named here. The returned setter copies `member`, as the
            // outer lambda is gone by the time a template is read.
            return [member](SkillTooltip& f, Platform::Transform& t) {
                f.*member = t.GetGameObject()->GetComponent<Localization::LocalizeLabel>();
            };
        };
        // Only the title, its shadow and the description go through `localized`; the two cooldown
        // labels have a type of their own to look up and use Part. The cooldown container and the
        // two backgrounds are whole objects.
        ComponentTypeRegistry::Register<SkillTooltip>("LocalizeTooltipFollower")
            .Link("MovementWidget", TooltipWidgetLink<SkillTooltip>(&SkillTooltip::MovementWidget))
            .Link("BoundingBoxWidget", TooltipWidgetLink<SkillTooltip>(&SkillTooltip::BoundingBoxWidget))
            .Link("TitleLabel", localized(&SkillTooltip::TitleLabel))
            .Link("TitleShadowLabel", localized(&SkillTooltip::TitleShadowLabel))
            .Link("DescriptionLabel", localized(&SkillTooltip::DescriptionLabel))
            .Link("InnerContainerCooldown", ObjectLink(&SkillTooltip::InnerContainerCooldown))
            .Link("ActiveSkillBackground", ObjectLink(&SkillTooltip::ActiveSkillBackground))
            .Link("PassiveSkillBackground", ObjectLink(&SkillTooltip::PassiveSkillBackground))
            .Link("BaseCooldownLabel", TemplateLinks::Part(&SkillTooltip::BaseCooldownLabel))
            .Link("InitialCooldownLabel", TemplateLinks::Part(&SkillTooltip::InitialCooldownLabel));
    }
}

}  // namespace

// Registers the screen's types one after another. Keys and members mostly share a name, but not
// everywhere: `FilterHighlight` fills `FilterHighlightSprite`. The key is what templates contain,
// so it is the side that must not change. The kind of link follows the member: Part for a
// component, ObjectLink for an object, TransformLink for a transform.
void MultiplayerTeamTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using namespace Multiplayer;
    // One type stands in for the whole set: if the mediator is known, this function has run
    // before. Its registration below must therefore stay, under this same name, or a second call
    // would go through the list again.
    if (ComponentTypeRegistry::Find("InventoryPanelMediator") != nullptr) return;
    // "InventoryPanel" is the lair's own inventory screen.
    ComponentTypeRegistry::Register<InventoryPanel>("MultiplayerInventoryPanel")
        .Link("ScrollView", TemplateLinks::Part(&InventoryPanel::ScrollView))
        .Link("SelectItemContainer", ObjectLink(&InventoryPanel::SelectItemContainer))
        .Link("CompareItemContainer", ObjectLink(&InventoryPanel::CompareItemContainer))
        .Link("MinionDescriptionTemplate", ObjectLink(&InventoryPanel::MinionDescriptionTemplate))
        .Link("FormationDescriptionTemplate", ObjectLink(&InventoryPanel::FormationDescriptionTemplate))
        .Link("UpgradeDescriptionTemplate", ObjectLink(&InventoryPanel::UpgradeDescriptionTemplate))
        .Link("FilterHighlight", TemplateLinks::Part(&InventoryPanel::FilterHighlightSprite))
        .Link("FilterTemplate", ObjectLink(&InventoryPanel::FilterTemplate))
        .Link("FilterGrid", TemplateLinks::Part(&InventoryPanel::FilterGrid))
        .Link("SelectPartyGrid", TemplateLinks::Part(&InventoryPanel::SelectPartyGrid))
        .Link("PartyButtonTemplate", ObjectLink(&InventoryPanel::PartyButtonTemplate))
        .Link("SelectedMarker", TemplateLinks::Part(&InventoryPanel::SelectedMarker))
        .Link("CompareContainer", TemplateLinks::Part(&InventoryPanel::CompareContainer));
    // `Button` is linked as a component, so the template must point it at the object that carries
    // the button.
    ComponentTypeRegistry::Register<FilterButton>("FilterButton")
        .Link("Icon", TemplateLinks::Part(&FilterButton::Icon))
        .Link("Button", TemplateLinks::Part(&FilterButton::Button));
    // Has a test of its own because the mediator's test says nothing about a type that other
    // screens may have registered before this one.
    if (ComponentTypeRegistry::Find("IndexButton") == nullptr) {
        ComponentTypeRegistry::Register<IndexButton>("IndexButton")
            .Link("Background", TemplateLinks::Part(&IndexButton::Background))
            .Link("Button", TemplateLinks::Part(&IndexButton::Button))
            .Link("LabelGroup", TemplateLinks::Part(&IndexButton::LabelGroup));
    }
    // The key carries the full type name while the member is just `ModelPreview`. This link is how
    // the mediator reaches the preview registered next.
    ComponentTypeRegistry::Register<InventoryPanelMediator>("InventoryPanelMediator")
        .Link("InventoryPanelModelPreview", TemplateLinks::Part(&InventoryPanelMediator::ModelPreview));
    // The preview takes two cameras, one for the inspected model and one for the interface, and
    // both must be linked as camera components. The durations, speed, scale and distances are
    // plain values, so the preview is tuned in the template and not in code.
    ComponentTypeRegistry::Register<InventoryPanelModelPreview>("InventoryPanelModelPreview")
        .Link("FakeContainer", ObjectLink(&InventoryPanelModelPreview::FakeContainer))
        .Link("InspectPlayerCamera", TemplateLinks::Part(&InventoryPanelModelPreview::InspectPlayerCamera))
        .Link("InterfaceCamera", TemplateLinks::Part(&InventoryPanelModelPreview::InterfaceCamera))
        .Field("Distance", &InventoryPanelModelPreview::Distance)
        .Field("LoadingDuration", &InventoryPanelModelPreview::LoadingDuration)
        .Field("FadeInDuration", &InventoryPanelModelPreview::FadeInDuration)
        .Field("FadeOutDuration", &InventoryPanelModelPreview::FadeOutDuration)
        .Field("RotationSpeed", &InventoryPanelModelPreview::RotationSpeed)
        .Field("Scale", &InventoryPanelModelPreview::Scale)
        .Field("DistanceThreshold", &InventoryPanelModelPreview::DistanceThreshold);
    // Has no keys; a template only needs to be able to place it.
    ComponentTypeRegistry::Register<CachedActionsManager>("CachedActionsManager");
    // `ListIndex` and `IsAtParty` can be set in the template, so a card placed there by hand can
    // start with its place in a list. `Visuals` is a transform and so takes TransformLink, unlike
    // the widget beside it.
    ComponentTypeRegistry::Register<ItemRenderer>("ItemRenderer")
        .Field("ListIndex", &ItemRenderer::ListIndex)
        .Field("IsAtParty", &ItemRenderer::IsAtParty)
        .Link("Visuals", TransformLink(&ItemRenderer::Visuals))
        .Link("Widget", TemplateLinks::Part(&ItemRenderer::Widget))
        .Link("Notification", TemplateLinks::Object(&ItemRenderer::Notification));
    // This type and the three after it take nothing from the template but their presence. They are
    // registered all the same, since the loader finds a component type by its name.
    ComponentTypeRegistry::Register<ItemRendererDragSpot>("ItemRendererDragSpot");
    ComponentTypeRegistry::Register<ItemRendererDropSpot>("ItemRendererDropSpot");
    ComponentTypeRegistry::Register<UnequipContainerDropSpot>("UnequipContainerDropSpot");
    ComponentTypeRegistry::Register<EmptyFormationDropSpot>("EmptyFormationDropSpot");
    // `Translation` is a value, whereas `Visuals` is a link to the transform of another object in
    // the template; the two are easily mixed up when the template is edited.
    ComponentTypeRegistry::Register<SellDropSpot>("SellDropSpot")
        .Field("Translation", &SellDropSpot::Translation)
        .Link("Visuals", TransformLink(&SellDropSpot::Visuals))
        .Link("Instructions", TemplateLinks::Part(&SellDropSpot::Instructions))
        .Link("SellValue", TemplateLinks::Part(&SellDropSpot::SellValue));
    // Differs from the sell spot in having a widget link and no `Translation`, so a record cannot
    // be copied from one to the other unchanged.
    ComponentTypeRegistry::Register<MergeContainerDropSpot>("MergeContainerDropSpot")
        .Link("Visuals", TransformLink(&MergeContainerDropSpot::Visuals))
        .Link("Instructions", TemplateLinks::Part(&MergeContainerDropSpot::Instructions))
        .Link("UpgradeValue", TemplateLinks::Part(&MergeContainerDropSpot::UpgradeValue))
        .Link("MyUiWidget", TemplateLinks::Part(&MergeContainerDropSpot::MyUiWidget));
    // Has a button besides its drop area, and no labels of its own.
    ComponentTypeRegistry::Register<CompareContainerDropSpot>("CompareContainerDropSpot")
        .Link("Button", TemplateLinks::Part(&CompareContainerDropSpot::Button))
        .Link("Visuals", TransformLink(&CompareContainerDropSpot::Visuals))
        .Link("MyUiWidget", TemplateLinks::Part(&CompareContainerDropSpot::MyUiWidget));
    // There is a template per kind of entry, and minions, formations, archetypes and upgrades each
    // have a `CanRender` switch beside theirs; `RendererTemplate` has none. A new kind of entry
    // needs both keys added here, or lists cannot be set up for it from a template.
    ComponentTypeRegistry::Register<ItemRendererList>("ItemRendererList")
        .Link("RendererTemplate", ObjectLink(&ItemRendererList::RendererTemplate))
        .Link("MinionRendererTemplate", ObjectLink(&ItemRendererList::MinionRendererTemplate))
        .Link("FormationRendererTemplate", ObjectLink(&ItemRendererList::FormationRendererTemplate))
        .Link("ArchetypeRendererTemplate", ObjectLink(&ItemRendererList::ArchetypeRendererTemplate))
        .Link("UpgradeRendererTemplate", ObjectLink(&ItemRendererList::UpgradeRendererTemplate))
        .Field("ItemsToRender", &ItemRendererList::ItemsToRender)
        .Field("Spacing", &ItemRendererList::Spacing)
        .Field("CanRenderMinion", &ItemRendererList::CanRenderMinion)
        .Field("CanRenderFormation", &ItemRendererList::CanRenderFormation)
        .Field("CanRenderArchetypes", &ItemRendererList::CanRenderArchetypes)
        .Field("CanRenderUpgrades", &ItemRendererList::CanRenderUpgrades)
        .Field("AddScrollView", &ItemRendererList::AddScrollView)
        .Field("IsAtParty", &ItemRendererList::IsAtParty);
    // The list wraps an inner `List` and is tuned by plain values. `ItemsOnScreen` and `Offset`
    // belong to the layout, the two `JumpToEnd` values to the button linked above them, so they
    // are best changed together with the template's own sizes.
    ComponentTypeRegistry::Register<InventoryList>("InventoryList")
        .Link("List", TemplateLinks::Part(&InventoryList::List))
        .Link("ScrollContainer", TransformLink(&InventoryList::ScrollContainer))
        .Link("ScrollView", TemplateLinks::Part(&InventoryList::ScrollView))
        .Link("JumpToEndButton", TemplateLinks::Part(&InventoryList::JumpToEndButton))
        .Field("Offset", &InventoryList::Offset)
        .Field("ItemsOnScreen", &InventoryList::ItemsOnScreen)
        .Field("JumpToEndDuration", &InventoryList::JumpToEndDuration)
        .Field("JumpToEndLerpSpeed", &InventoryList::JumpToEndLerpSpeed);
    // The key is `InventoryList`, but the member is `InventoryListRef`, as the plain name is
    // already that of the type.
    ComponentTypeRegistry::Register<CustomScrollView>("CustomScrollView")
        .Link("InventoryList", TemplateLinks::Part(&CustomScrollView::InventoryListRef))
        .Link("SpringContainer", TransformLink(&CustomScrollView::SpringContainer))
        .Field("DampenStrength", &CustomScrollView::DampenStrength)
        .Field("ScrollModifier", &CustomScrollView::ScrollModifier)
        .Field("MaxSpringDistance", &CustomScrollView::MaxSpringDistance)
        .Field("SpringSpeed", &CustomScrollView::SpringSpeed);
    // Takes two separate lists, one for the party and one for the formation, and two containers,
    // for the empty and the filled state. The containers are whole objects, the lists and the
    // frame components.
    ComponentTypeRegistry::Register<EquippedFormationRenderer>("EquippedFormationRenderer")
        .Link("PartyList", TemplateLinks::Part(&EquippedFormationRenderer::PartyList))
        .Link("FormationList", TemplateLinks::Part(&EquippedFormationRenderer::FormationList))
        .Link("EmptyFormationContainer", ObjectLink(&EquippedFormationRenderer::EmptyFormationContainer))
        .Link("CurrentFormationContainer", ObjectLink(&EquippedFormationRenderer::CurrentFormationContainer))
        .Link("PartyFrame", TemplateLinks::Part(&EquippedFormationRenderer::PartyFrame));
    // The lair's 3D board behind the screen.
    EffectTemplateTypes::RegisterParticleSystem();
    // `Tiles` and `AllyArchetypeTemplates` keep the template's order, so moving a link there
    // changes the index of the object behind it. `StartHighlightTemplate` is linked as a component
    // although it is a template, unlike the archetype templates, which are objects.
    ComponentTypeRegistry::Register<FormationTiles>("FormationTiles")
        .Link("TilesAnimator", TemplateLinks::Part(&FormationTiles::TilesAnimator))
        .Link("TilesParent", ObjectLink(&FormationTiles::TilesParent))
        .LinkList("Tiles", ObjectsLink(&FormationTiles::Tiles))
        .LinkList("AllyArchetypeTemplates", ObjectsLink(&FormationTiles::AllyArchetypeTemplates))
        .Link("Highlight", TemplateLinks::Part(&FormationTiles::Highlight))
        .Link("StartHighlightTemplate", TemplateLinks::Part(&FormationTiles::StartHighlightTemplate))
        .Field("MinionGrowScale", &FormationTiles::MinionGrowScale)
        .Field("GrowDuration", &FormationTiles::GrowDuration)
        .Field("OffsetScale", &FormationTiles::OffsetScale)
        .Field("ShrinkDuration", &FormationTiles::ShrinkDuration);
    // The key `FormationTiles` fills the member `Tiles`, a reference to the board component; it is
    // not the `Tiles` list of that component, which holds the single tile objects. The poses are
    // plain values: the end pose has position, rotation and scale, the hidden one only position
    // and rotation.
    ComponentTypeRegistry::Register<FormationModel>("FormationModel")
        .Link("FormationTiles", TemplateLinks::Part(&FormationModel::Tiles))
        .Link("HomePlatform", ObjectLink(&FormationModel::HomePlatform))
        .Link("Camera3D", ObjectLink(&FormationModel::Camera3D))
        .Link("Eyes", TemplateLinks::Part(&FormationModel::Eyes))
        .Link("EvilBossContainer", ObjectLink(&FormationModel::EvilBossContainer))
        .Link("EvilBoss", ObjectLink(&FormationModel::EvilBoss))
        .Field("EndPos", &FormationModel::EndPos)
        .Field("EndRotation", &FormationModel::EndRotation)
        .Field("EndScale", &FormationModel::EndScale)
        .Field("ShowOffset", &FormationModel::ShowOffset)
        .Field("OffsetDuration", &FormationModel::OffsetDuration)
        .Field("HidePos", &FormationModel::HidePos)
        .Field("HideRotation", &FormationModel::HideRotation)
        .Field("HideDuration", &FormationModel::HideDuration);
    // `buffUI` starts in lower case in the key as well as in the member, and templates must spell
    // it that way.
    ComponentTypeRegistry::Register<MinionRenderer>("MinionRenderer")
        .Link("Background", TemplateLinks::Part(&MinionRenderer::Background))
        .Link("Sprite", TemplateLinks::Part(&MinionRenderer::Sprite))
        .Link("Archetype", TemplateLinks::Part(&MinionRenderer::Archetype))
        .Link("SkullTemplate", ObjectLink(&MinionRenderer::SkullTemplate))
        .Link("SkullsGrid", TemplateLinks::Part(&MinionRenderer::SkullsGrid))
        .Link("buffUI", TemplateLinks::Part(&MinionRenderer::buffUI));
    // A node of a template that shows minion stats may carry the stats tooltip's trigger.
    ComponentTypeRegistry::Register<Multiplayer::GUI::MinionStatsTooltipShow>("MinionStatsTooltipShow")
        .Field("Offset", &Multiplayer::GUI::MinionStatsTooltipShow::Offset)
        .Link("Widget", TemplateLinks::Part(&Multiplayer::GUI::MinionStatsTooltipShow::Widget));
    // Has its own lookups for the followers, as these may be known even when this screen's types
    // are not.
    RegisterModeTooltips();
    // The archetype card needs only a background and a sprite; MinionRenderer's `Archetype` key
    // above is a separate link.
    ComponentTypeRegistry::Register<ArchetypeRenderer>("ArchetypeRenderer")
        .Link("Background", TemplateLinks::Part(&ArchetypeRenderer::Background))
        .Link("Sprite", TemplateLinks::Part(&ArchetypeRenderer::Sprite));
    // The screen's drags need the toolkit's drag state and the dimming overlay's lifts.
    if (ComponentTypeRegistry::Find("UIDragDropUtils") == nullptr) ComponentTypeRegistry::Register<UI::UIDragDropUtils>("UIDragDropUtils");
    // Belongs to the general UI and not to this screen, so it may have been registered already;
    // the lookup leaves that registration alone. `Parent` is a transform and `Sprite` a component,
    // hence the two kinds of link.
    if (ComponentTypeRegistry::Find("HighlightManager") == nullptr) {
        ComponentTypeRegistry::Register<UI::HighlightManager>("HighlightManager")
            .Link("Parent", TransformLink(&UI::HighlightManager::Parent))
            .Link("Sprite", TemplateLinks::Part(&UI::HighlightManager::Sprite));
    }
}

}  // namespace Corvane::Game
