/*
 * Tells the component registry which template names set which members of the chest popup's types.
 * Register makes a builder per type and chains onto it Link for references to other objects, Field
 * for plain values and Custom for values that need their own parsing. Small helpers turn a member
 * pointer into the function a link needs, and ViewLinks adds the set that the property views
 * share. The link functions take the owner as an argument, so they do their work once a component
 * exists, not during registration.
 */
#include "screens/map/chests/ChestTemplateTypes.h"

#include <functional>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/map/chests/OpenChestFormationIconPrefab.h"
#include "screens/map/chests/OpenChestIconPrefab.h"
#include "screens/map/chests/OpenChestUpgradeIconPrefab.h"
#include "screens/map/chests/OpenChestItemMultiplayerProperties.h"
#include "screens/map/chests/OpenChestItem.h"
#include "screens/map/chests/OpenChestItemEffects.h"
#include "platform/assets/MathJson.h"
#include "screens/map/chests/OpenChestItemAccessoryProperties.h"
#include "screens/map/chests/OpenChestItemFragmentProperties.h"
#include "screens/map/chests/OpenChestItemMineralFragmentProperties.h"
#include "screens/map/chests/OpenChestItemMineralProperties.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::GUI::Panels {

namespace {

using Platform::GameObject;
using Platform::ObjectRef;
using Platform::Transform;

// Links to an object, its transform or one of its components, by member.
template <class T>
std::function<void(T&, Transform&)> ToObject(ObjectRef<GameObject> T::* member) {
    // The lambda holds only the member pointer, so one helper serves any object field:
    // ToObject(&Popup::ChestItemPropertiesPlaceholder) stores the target's object in that field of
    // whichever popup is passed in.
    return [member](T& owner, Transform& target) { owner.*member = target.GetGameObject(); };
}
template <class T>
std::function<void(T&, Transform&)> ToTransform(ObjectRef<Transform> T::* member) {
    // A link hands over a Transform already, so its address is stored without a lookup.
    return [member](T& owner, Transform& target) { owner.*member = &target; };
}
// C is named by the caller and T is deduced from the member:
// ToComponent<Platform::Camera>(&Popup::BackgroundCamera) asks the target's object for its Camera.
// The template therefore has to link the object that carries the component.
template <class C, class T>
std::function<void(T&, Transform&)> ToComponent(ObjectRef<C> T::* member) {
    return [member](T& owner, Transform& target) { owner.*member = target.GetGameObject()->GetComponent<C>(); };
}

// Adds the nine links common to the property views. V has to be OpenChestItemProperties or derive
// from it, since each setter is written for that base and receives the view through a reference to
// it. The builder is returned so that a caller can chain the links of its own view after these.
template <class V>
Platform::TemplateComponentTypeBuilder<V>& ViewLinks(Platform::TemplateComponentTypeBuilder<V>& b) {
    using P = OpenChestItemProperties;
    // The helpers deduce the base as owner type, while the builder of V gets setters that take a
    // V. This wraps one in the other; the call set(v, t) converts the view to its base.
    auto as = [](std::function<void(P&, Transform&)> set) {
        return std::function<void(V&, Transform&)>([set](V& v, Transform& t) { set(v, t); });
    };
    return b.Link("DescriptionWidget", as(ToComponent<Platform::UI::Widget>(&P::DescriptionWidget)))
        .Link("ItemIconFrame", as(ToComponent<Platform::UI::Sprite>(&P::ItemIconFrame)))
        .Link("ItemIcon", as(ToComponent<Platform::UI::Sprite>(&P::ItemIcon)))
        .Link("ItemQuantity", as(ToComponent<Platform::UI::Label>(&P::ItemQuantity)))
        .Link("ItemName", as(ToComponent<Platform::UI::Label>(&P::ItemName)))
        .Link("ItemStats", as(ToComponent<Platform::UI::Label>(&P::ItemStats)))
        .Link("ItemType", as(ToComponent<Platform::UI::Label>(&P::ItemType)))
        .Link("IconGFXLoop", as(ToComponent<Gameplay::Gfx::GFXLoop>(&P::IconGFXLoop)))
        .Link("RankSprite", as(ToObject(&P::RankSprite)));
}

}  // namespace

void ChestTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    // The name may have been registered elsewhere before this runs, so Camera is added only when
    // the registry does not find it.
    if (ComponentTypeRegistry::Find("Camera") == nullptr) ComponentTypeRegistry::Register<Platform::Camera>("Camera");
    UI::UITemplateTypes::RegisterAnimation();

    using Popup = OpenChestPopup;
    // The popup's MinionFormationDummy link names a view type that is registered further down.
    // That order is harmless to the link itself, because its function looks for the component only
    // when it is called with a popup. SelfCamera differs from the other links: it appends to
    // SelfCameras instead of assigning, so each call adds one more camera and keeps those before
    // it.
    ComponentTypeRegistry::Register<Popup>("OpenChestPopup")
        .Link("ChestCameraTransform", ToTransform(&Popup::ChestCameraTransform))
        .Link("ChestItemPropertiesPlaceholder", ToObject(&Popup::ChestItemPropertiesPlaceholder))
        .Link("MinionFormationDummy", ToComponent<OpenChestItemMultiplayerProperties>(&Popup::MinionFormationDummy))
        .Link("SelfCamera",
              [](Popup& p, Transform& t) { p.SelfCameras.emplace_back(t.GetGameObject()->GetComponent<Platform::Camera>()); })
        .Link("BackgroundCamera", ToComponent<Platform::Camera>(&Popup::BackgroundCamera))
        .Link("NextButtonBehaviour", ToComponent<UI::UIButtonEnhanced>(&Popup::NextButtonBehaviour))
        .Link("SkipAllButtonBehaviour", ToComponent<UI::UIButtonEnhanced>(&Popup::SkipAllButtonBehaviour));

    using Effects = OpenChestItemEffects;
    // The falling and opening effects are looked up as GFXOnce, the idle and open effects as
    // GFXLoop. The template must carry the matching kind on the linked object, as the lookup is by
    // type.
    ComponentTypeRegistry::Register<Effects>("OpenChestItemEffects")
        .Link("Animator", ToComponent<Platform::Animator>(&Effects::Animator))
        .Field("RareIdleInterval", &Effects::RareIdleInterval)
        .Field("ShakeEffectName", &Effects::ShakeEffectName)
        .Link("FallingEffect", ToComponent<Gameplay::Gfx::GFXOnce>(&Effects::FallingEffect))
        .Link("IdleEffect", ToComponent<Gameplay::Gfx::GFXLoop>(&Effects::IdleEffect))
        .Link("OpeningEffect", ToComponent<Gameplay::Gfx::GFXOnce>(&Effects::OpeningEffect))
        .Link("OpenEffect", ToComponent<Gameplay::Gfx::GFXLoop>(&Effects::OpenEffect));

    using Card = OpenChestItem;
    // Only the two placeholders are linked as transforms. The icon and property prefabs and
    // MinionDummy are linked as whole objects, so a wrong component on one of them is not noticed
    // by the link. A new kind of reward view needs its prefab member linked here as well as its
    // component type registered below.
    ComponentTypeRegistry::Register<Card>("OpenChestItem")
        .Link("CameraPlaceholder", ToTransform(&Card::CameraPlaceholder))
        .Link("ItemPlaceholder", ToTransform(&Card::ItemPlaceholder))
        .Link("ItemIconPrefab", ToObject(&Card::ItemIconPrefab))
        .Link("ItemFormationIconPrefab", ToObject(&Card::ItemFormationIconPrefab))
        .Link("ItemUpgradeIconPrefab", ToObject(&Card::ItemUpgradeIconPrefab))
        .Link("PotionIconPrefab", ToObject(&Card::PotionIconPrefab))
        .Link("CurrencyIconPrefab", ToObject(&Card::CurrencyIconPrefab))
        .Link("ItemPropertiesPrefab", ToObject(&Card::ItemPropertiesPrefab))
        .Link("FragmentPropertiesPrefab", ToObject(&Card::FragmentPropertiesPrefab))
        .Link("MineralPropertiesPrefab", ToObject(&Card::MineralPropertiesPrefab))
        .Link("MineralFragmentPropertiesPrefab", ToObject(&Card::MineralFragmentPropertiesPrefab))
        .Link("PotionPropertiesPrefab", ToObject(&Card::PotionPropertiesPrefab))
        .Link("CurrencyPropertiesPrefab", ToObject(&Card::CurrencyPropertiesPrefab))
        .Link("MinionPropertiesPrefab", ToObject(&Card::MinionPropertiesPrefab))
        .Link("FormationPropertiesPrefab", ToObject(&Card::FormationPropertiesPrefab))
        .Link("UpgradePropertiesPrefab", ToObject(&Card::UpgradePropertiesPrefab))
        .Link("MinionDummy", ToObject(&Card::MinionDummy));

    using FormationIcon = OpenChestFormationIconPrefab;
    // FormationRendererPrefab and Placeholder are what SpawnCard needs: the object to copy and the
    // parent for the copy. ItemFrame is linked as an object because ColourFrame looks up the
    // renderer on it later.
    ComponentTypeRegistry::Register<FormationIcon>("OpenChestFormationIconPrefab")
        .Link("Placeholder", ToTransform(&FormationIcon::Placeholder))
        .Link("FormationRendererPrefab", ToObject(&FormationIcon::FormationRendererPrefab))
        .Link("ItemFrame", ToObject(&FormationIcon::ItemFrame));
    using UpgradeIcon = OpenChestUpgradeIconPrefab;
    ComponentTypeRegistry::Register<UpgradeIcon>("OpenChestUpgradeIconPrefab")
        .Link("Placeholder", ToTransform(&UpgradeIcon::Placeholder))
        .Link("UpgradeRendererPrefab", ToObject(&UpgradeIcon::UpgradeRendererPrefab))
        .Link("ItemFrame", ToObject(&UpgradeIcon::ItemFrame));

    using Icon = OpenChestIconPrefab;
    // The two frames are linked as objects because ShowFrame switches them on and off whole; the
    // icon is linked as a Sprite because its atlas and sprite names are written directly.
    ComponentTypeRegistry::Register<Icon>("OpenChestIconPrefab")
        .Link("ItemIcon", ToComponent<Platform::UI::Sprite>(&Icon::ItemIcon))
        .Link("MineralFrame", ToObject(&Icon::MineralFrame))
        .Link("ItemFrame", ToObject(&Icon::ItemFrame));

    // The builder gets a name because ViewLinks takes it by non-const reference, to which a
    // temporary cannot bind. The views below follow the same two steps.
    auto plain = ComponentTypeRegistry::Register<OpenChestItemProperties>("OpenChestItemProperties");
    ViewLinks(plain);
    // The item, mineral and rune fragment views fill themselves from their reward.
    auto accessory = ComponentTypeRegistry::Register<OpenChestItemAccessoryProperties>("OpenChestItemAccessoryProperties");
    ViewLinks(accessory);
    auto mineral = ComponentTypeRegistry::Register<OpenChestItemMineralProperties>("OpenChestItemMineralProperties");
    ViewLinks(mineral);
    auto runeFragment = ComponentTypeRegistry::Register<OpenChestItemMineralFragmentProperties>("OpenChestItemMineralFragmentProperties");
    ViewLinks(runeFragment);
    // This is the component type that the popup's MinionFormationDummy link looks for; it adds no
    // links beyond the shared ones.
    auto multiplayer = ComponentTypeRegistry::Register<OpenChestItemMultiplayerProperties>("OpenChestItemMultiplayerProperties");
    ViewLinks(multiplayer);
    using Fragment = OpenChestItemFragmentProperties;
    auto fragment = ComponentTypeRegistry::Register<Fragment>("OpenChestItemFragmentProperties");
    // The shared links come first and the returned builder carries on with the progress bar's own
    // members, so a name added to ViewLinks must not clash with one used here.
    ViewLinks(fragment)
        .Field("ProgressBarTweenDurations", &Fragment::ProgressBarTweenDurations)
        .Link("RecipeProgressionWidget", ToComponent<Platform::UI::Widget>(&Fragment::RecipeProgressionWidget))
        .Link("ProgressionBar", ToComponent<Platform::UI::Sprite>(&Fragment::ProgressionBar))
        .Link("ProgressionLabel", ToComponent<Platform::UI::Label>(&Fragment::ProgressionLabel))
        .Link("ProgressionBarGFXOnCompletion", ToComponent<Gameplay::Gfx::GFXOnce>(&Fragment::ProgressionBarGFXOnCompletion))
        .Link("ProgressionBarCompletedGFXLoop", ToComponent<Gameplay::Gfx::GFXLoop>(&Fragment::ProgressionBarCompletedGFXLoop))
        .Custom("ProgressionBarScaleCurve",
                [](Fragment& view, const nlohmann::json& v) { view.ProgressionBarScaleCurve = v.get<Platform::AnimationCurve>(); })
        // [x, y, z]
        .Custom("ProgressionBarTargetScale", [](Fragment& view, const nlohmann::json& v) {
            // The length has to be exactly three: [1.2, 1.2, 1] is taken, while [1.2, 1.2] or a
            // bare 1.2 throws before the view's scale is touched.
            if (!v.is_array() || v.size() != 3) throw Platform::TemplateFieldError("expects [x, y, z]");
            // A string or null among the three makes get<float> throw the JSON library's own type
            // error, not a TemplateFieldError.
            view.ProgressionBarTargetScale = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
        });
}

}  // namespace Corvane::GUI::Panels
