/*
 * Tells the component registry which interface, camera and presentation types a scene template may
 * name, and how each is filled. Every registration is a chain on a builder: Field binds a plain
 * value, Link and LinkList bind other objects of the template, and Custom reads the JSON by hand.
 * The strings are the keys used by the template data, so they are a format shared with it and not
 * mere copies of the member names. Register is the single entry; it tests for one known type to
 * see whether the set is already there, and calls the camera and presentation part last.
 */
#include "game/InterfaceWidgetTemplateTypes.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "app/hud/BossStatsInfo.h"
#include "app/hud/CharacterPresentationCameraInterface.h"
#include "app/hud/SpecialTaskIndicator.h"
#include "game/TemplateLinks.h"
#include "units/core/attributes/AttributeIndex.h"
#include "level/presentation/cameras/CharacterSelectionCamera.h"
#include "level/presentation/cameras/LairCameraHandler.h"
#include "level/presentation/cameras/RaceSelectionCamera.h"
#include "level/presentation/cutscenes/CharacterPresentationSpeakerTexture.h"
#include "level/presentation/cutscenes/CharacterPresentationSpeakerTexturePreload.h"
#include "platform/camera/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "ui/CVUIAnimation.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/TemplateComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "ui/InterfaceReferences.h"
#include "ui/UIButtonCheckboxEnhanced.h"
#include "ui/UIButtonGeneric.h"
#include "ui/UICheckboxHandler.h"
#include "ui/UIClickAction.h"
#include "ui/UIConditionalButton.h"
#include "ui/UIConditionalElement.h"
#include "ui/widgets/LabelIconComponent.h"
#include "ui/widgets/TimeConditionLabel.h"
#include "ui/widgets/UIScrollViewReset.h"
#include "ui/widgets/UISimpleFollowTarget.h"
#include "ui/widgets/UISimplePosAnimator.h"
#include "ui/widgets/UISimpleRotationAnimator.h"
#include "ui/widgets/UISimpleScaleAnimation.h"

namespace Corvane::Game {

namespace {

// A link to the linked object's own transform.
template <class Owner>
auto TransformOf(Platform::ObjectRef<Platform::Transform> Owner::* member) {
    // The returned setter keeps only the pointer to member, so one helper serves any owner with a
    // Transform reference. TransformOf(&LairCameraHandler::CameraHolder), for example, gives a
    // function that stores the linked transform in the CameraHolder of the handler being filled.
    return [member](Owner& owner, Platform::Transform& t) { owner.*member = Platform::ObjectRef<Platform::Transform>(&t); };
}

// The fields of the selection scene's ring cameras: the camera they turn, the ring's slots and the drag.
template <class T>
Platform::TemplateComponentTypeBuilder<T> RingCamera(const char* name) {
    using Base = Gameplay::Cameras::CharacterCreationBaseCamera;
    // The members belong to the base camera, so a plain &Base::SlotQuantity is an int Base::*. The
    // casts turn it into an int T::*, which matches the builder for T, and TransformOf<T> names
    // its owner outright for the same reason. The builder is returned so that a caller can add the
    // links of its own camera to the chain.
    return Platform::ComponentTypeRegistry::Register<T>(name)
        .Link("CameraTransform", TransformOf<T>(&Base::CameraTransform))
        .Field("AnglesBetweenSlots", static_cast<float T::*>(&Base::AnglesBetweenSlots))
        .Field("DragSensitivity", static_cast<float T::*>(&Base::DragSensitivity))
        .Field("SlotQuantity", static_cast<int T::*>(&Base::SlotQuantity));
}

// Has no guard of its own and relies on Register to call it once.
void RegisterCamerasAndPresentation() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    using Gameplay::Cameras::CharacterSelectionCamera;
    using Gameplay::Cameras::LairCameraHandler;
    // This camera needs nothing beyond the ring's shared fields, so the returned builder is
    // dropped.
    RingCamera<Gameplay::Cameras::RaceSelectionCamera>("RaceSelectionCamera");
    // Continues the ring's chain with links of its own: two placeholders for the smallest and
    // largest boss, then the holder and the camera itself.
    RingCamera<CharacterSelectionCamera>("CharacterSelectionCamera")
        .Link("CameraBossMinSizePlaceholder", TransformOf(&CharacterSelectionCamera::CameraBossMinSizePlaceholder))
        .Link("CameraBossMaxSizePlaceholder", TransformOf(&CharacterSelectionCamera::CameraBossMaxSizePlaceholder))
        .Link("CameraHolder", TemplateLinks::Object(&CharacterSelectionCamera::CameraHolder))
        .Link("Camera", TemplateLinks::Part(&CharacterSelectionCamera::Camera));
    // CameraHolder is a transform here, while the selection camera above links a member of the
    // same name through TemplateLinks::Object. The setter follows the member's type, so the two
    // lines cannot be swapped.
    ComponentTypeRegistry::Register<LairCameraHandler>("LairCameraHandler")
        .Link("CameraMinScalePlaceholder", TransformOf(&LairCameraHandler::CameraMinScalePlaceholder))
        .Link("CameraMaxScalePlaceholder", TransformOf(&LairCameraHandler::CameraMaxScalePlaceholder))
        .Link("CameraHolder", TransformOf(&LairCameraHandler::CameraHolder));
    // The character presentation's speaker pictures and the overlay that tells who speaks.
    using Speaker = Gameplay::Cutscenes::CharacterPresentationSpeakerTexture;
    // The picture is given as a name and the widget that displays it as a link, so a template can
    // change one without the other.
    ComponentTypeRegistry::Register<Speaker>("CharacterPresentationSpeakerTexture")
        .Field("TextureName", &Speaker::TextureName)
        .Link("UITexture", TemplateLinks::Part(&Speaker::UITexture));
    // Nothing is bound, but the type still has to be registered for a template to be able to name
    // it.
    ComponentTypeRegistry::Register<Gameplay::Cutscenes::CharacterPresentationSpeakerTexturePreload>("CharacterPresentationSpeakerTexturePreload");
    using Overlay = CharacterPresentationCameraInterface;
    // The two power bars and the speaker's place are linked as transforms; labels, background and
    // animations are linked as parts. Borders is a list, so the template decides how many there
    // are.
    ComponentTypeRegistry::Register<Overlay>("CharacterPresentationCameraInterface")
        .LinkList("Borders", TemplateLinks::Parts(&Overlay::Borders))
        .Link("SpeakerLabel", TemplateLinks::Part(&Overlay::SpeakerLabel))
        .Link("ClassTitleLabel", TemplateLinks::Part(&Overlay::ClassTitleLabel))
        .Link("ClassDescriptionLabel", TemplateLinks::Part(&Overlay::ClassDescriptionLabel))
        .Link("ClassDescriptionBackground", TemplateLinks::Part(&Overlay::ClassDescriptionBackground))
        .Link("AttackPowerBar", TransformOf(&Overlay::AttackPowerBar))
        .Link("HealthPowerBar", TransformOf(&Overlay::HealthPowerBar))
        .Link("SpeakerTransform", TransformOf(&Overlay::SpeakerTransform))
        .Link("SpeakerAnimation", TemplateLinks::Part(&Overlay::SpeakerAnimation))
        .Link("SpeakerChatAnimation", TemplateLinks::Part(&Overlay::SpeakerChatAnimation))
        .Link("TopBorderAnimation", TemplateLinks::Part(&Overlay::TopBorderAnimation))
        .Link("BotBorderAnimation", TemplateLinks::Part(&Overlay::BotBorderAnimation))
        .Link("ClassTitleAnimation", TemplateLinks::Part(&Overlay::ClassTitleAnimation))
        .Link("AttackBarAnimation", TemplateLinks::Part(&Overlay::AttackBarAnimation))
        .Link("HealthBarAnimation", TemplateLinks::Part(&Overlay::HealthBarAnimation))
        .Link("DescriptionAnimation", TemplateLinks::Part(&Overlay::DescriptionAnimation));
    // The pointer to a special task's place in the world, hidden or shown by whether it is on screen.
    using Task = SpecialTaskIndicator;
    // The flags and object lists come in two pairs, one for the invisible and one for the visible
    // case, and a template can set either pair alone. The game's camera and the interface's camera
    // are separate links, because the target stands in the world while the pointer is drawn in the
    // interface. The keys begin in lower case like the members, unlike ProgressBar at the end.
    ComponentTypeRegistry::Register<Task>("SpecialTaskIndicator")
        .Link("target", TemplateLinks::Object(&Task::target))
        .Link("gameCamera", TemplateLinks::Part(&Task::gameCamera))
        .Link("uiCamera", TemplateLinks::Part(&Task::uiCamera))
        .Field("disableIfInvisible", &Task::disableIfInvisible)
        .LinkList("objectsToDisableInvisible", TemplateLinks::Objects(&Task::objectsToDisableInvisible))
        .Field("disableIfVisible", &Task::disableIfVisible)
        .LinkList("objectsToDisableVisible", TemplateLinks::Objects(&Task::objectsToDisableVisible))
        .LinkList("childObjects", TemplateLinks::Objects(&Task::childObjects))
        .Link("taskColliderHolder", TemplateLinks::Object(&Task::taskColliderHolder))
        .Link("targetTrans", TemplateLinks::Object(&Task::targetTrans))
        .Link("mTrans", TemplateLinks::Object(&Task::mTrans))
        .Link("arrowPivot", TemplateLinks::Object(&Task::arrowPivot))
        .Field("layerMask", &Task::layerMask)
        .Link("ProgressBar", TemplateLinks::Part(&Task::ProgressBar));
}

}  // namespace

// Fills the registry shared by the whole program, so it has to run before a template that names
// one of these types is loaded.
void InterfaceWidgetTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    // One type stands for the whole set: when InterfaceReferences is found, a repeated call
    // returns without registering anything twice. The type therefore has to stay registered in
    // this method and nowhere else. Registered earlier by other code, it would make this call skip
    // all the types below; taken out of here, it would leave a second call unguarded.
    if (ComponentTypeRegistry::Find("InterfaceReferences") != nullptr) return;
    // The idle animators of the interface: a widget that moves between two places, turns, or breathes.
    using Pos = UI::UISimplePosAnimator;
    // Each end of the movement has a position of its own and a flag for using the widget's
    // original position. Keys such as activeDelayToStartAndOfsset are matched by their exact
    // spelling, so a change to the string has to be made in the templates too.
    ComponentTypeRegistry::Register<Pos>("UISimplePosAnimator")
        .Field("ignoreTimeScale", &Pos::ignoreTimeScale)
        .Field("startRandomPosition", &Pos::startRandomPosition)
        .Field("useOriginalPosAsInitial", &Pos::useOriginalPosAsInitial)
        .Field("useOriginalPosAsFinal", &Pos::useOriginalPosAsFinal)
        .Field("iniPos", &Pos::iniPos)
        .Field("endPos", &Pos::endPos)
        .Field("speed", &Pos::speed)
        .Field("randomFactor", &Pos::randomFactor)
        .Field("activeDelayToStartAndOfsset", &Pos::activeDelayToStartAndOfsset)
        .Field("offsetToAdd", &Pos::offsetToAdd);
    using Rotation = UI::UISimpleRotationAnimator;
    // The vector and the speed are separate values, so the pace can be tuned without touching the
    // axis.
    ComponentTypeRegistry::Register<Rotation>("UISimpleRotationAnimator")
        .Field("RotationVector", &Rotation::RotationVector)
        .Field("speed", &Rotation::speed);
    using Scale = UI::UISimpleScaleAnimation;
    // Shares the keys speed and randomFactor with the position animator. Keys belong to the type
    // they are registered on, so the two do not clash.
    ComponentTypeRegistry::Register<Scale>("UISimpleScaleAnimation")
        .Field("scalingFactor", &Scale::scalingFactor)
        .Field("speed", &Scale::speed)
        .Field("randomFactor", &Scale::randomFactor);
    // A widget that stands over a world object through the game's and the interface's cameras.
    using Follow = UI::UISimpleFollowTarget;
    // The target is stored as a reference to the linked object's transform, just as TransformOf
    // does it.
    ComponentTypeRegistry::Register<Follow>("UISimpleFollowTarget")
        .Link("target", [](Follow& f, Transform& t) { f.target = Platform::ObjectRef<Transform>(&t); })
        .Field("disableIfInvisible", &Follow::disableIfInvisible);
    // Takes no values from the template; the name alone lets one create it.
    ComponentTypeRegistry::Register<UI::UIScrollViewReset>("UIScrollViewReset");
    // The scene's one holder of a label; it takes the label of its own object when created.
    ComponentTypeRegistry::Register<UI::TimeConditionLabel>("TimeConditionLabel");
    using LabelIcon = UI::LabelIconComponent;
    // The three widgets are links to other parts of the template, while BoxColliderExtends is a
    // plain value.
    ComponentTypeRegistry::Register<LabelIcon>("LabelIconComponent")
        .Link("CachedWidget", TemplateLinks::Part(&LabelIcon::CachedWidget))
        .Link("IconWidget", TemplateLinks::Part(&LabelIcon::IconWidget))
        .Link("LabelWidget", TemplateLinks::Part(&LabelIcon::LabelWidget))
        .Field("BoxColliderExtends", &LabelIcon::BoxColliderExtends);
    // The buttons: a checkbox of a group, a button shown by a feature's unlock, a named method.
    using Checkbox = UI::UIButtonCheckboxEnhanced;
    // LongPress is declared in UIButtonEnhanced, so its pointer is cast to a member of Checkbox to
    // fit this builder, as the ring cameras do with their base. The fields named through Checkbox
    // need no cast.
    ComponentTypeRegistry::Register<Checkbox>("UIButtonCheckboxEnhanced")
        .Field("LongPress", static_cast<bool Checkbox::*>(&UI::UIButtonEnhanced::LongPress))
        .Field("StartSelected", &Checkbox::StartSelected)
        .Field("ButtonIndex", &Checkbox::ButtonIndex)
        .Field("SelectedScaleMultiplier", &Checkbox::SelectedScaleMultiplier)
        .Field("SelectSoundGroup", &Checkbox::SelectSoundGroup)
        .Field("UnselectSoundGroup", &Checkbox::UnselectSoundGroup);
    // The group's handler has its one setting here; the checkboxes carry their own ButtonIndex.
    ComponentTypeRegistry::Register<UI::UICheckboxHandler>("UICheckboxHandler").Field("LimitToOne", &UI::UICheckboxHandler::LimitToOne);
    using Conditional = UI::UIConditionalButton;
    // Carries a second condition for multiplayer beside the general one, and the object that
    // serves as its locked sprite.
    ComponentTypeRegistry::Register<Conditional>("UIConditionalButton")
        .Field("Condition", &Conditional::Condition)
        .Field("MultiplayerCondition", &Conditional::MultiplayerCondition)
        .Link("LockedSprite", TemplateLinks::Object(&Conditional::LockedSprite));
    // Uses the same Condition key as the conditional button, for an element that has no
    // multiplayer condition or locked sprite to fill.
    ComponentTypeRegistry::Register<UI::UIConditionalElement>("UIConditionalElement").Field("Condition", &UI::UIConditionalElement::Condition);
    using Generic = UI::UIButtonGeneric;
    // The method is kept as text beside the object it is meant for. Registration checks neither,
    // so a renamed method has to be followed up in the templates by hand.
    ComponentTypeRegistry::Register<Generic>("UIButtonGeneric")
        .Field("methodName", &Generic::methodName)
        .Link("targetObject", TemplateLinks::Object(&Generic::targetObject));
    // Where a crafted piece flies: the boss screen's inventory button.
    ComponentTypeRegistry::Register<UI::InterfaceReferences>("InterfaceReferences")
        .Link("BossInventoryButton", TemplateLinks::Object(&UI::InterfaceReferences::BossInventoryButton));
    // One statistic of the boss: its attribute's name and value, with the description as its tooltip.
    ComponentTypeRegistry::Register<BossStatsInfo>("BossStatsInfo")
        .Custom("Attribute",
                [](BossStatsInfo& info, const nlohmann::json& v) {
                    // A value that does not convert makes the JSON library throw an exception
                    // derived from std::exception. It is thrown again as a template error with the
                    // key in front, so a text of "bad type" becomes "Attribute: bad type" and
                    // shows which field failed.
                    try {
                        info.Attribute = v.get<Units::Attributes::AttributeIndex>();
                    } catch (const std::exception& e) {
                        throw Platform::TemplateFieldError(std::string("Attribute: ") + e.what());
                    }
                })
        .Field("Description", &BossStatsInfo::Description)
        .Link("NameLabel", TemplateLinks::Part(&BossStatsInfo::NameLabel))
        .Link("ValueLabel", TemplateLinks::Part(&BossStatsInfo::ValueLabel));
    // The line's tooltip shows while the line is pressed.
    UI::UIClickAction::RegisterMethod<BossStatsInfo, &BossStatsInfo::OpenTooltip>("BossStatsInfo.OpenTooltip");
    // Opening and closing are two methods with names of their own, so a template has to bind both
    // for the tooltip to go away again.
    UI::UIClickAction::RegisterMethod<BossStatsInfo, &BossStatsInfo::CloseTooltip>("BossStatsInfo.CloseTooltip");
    // Reached only when the test at the top found nothing registered, which keeps the cameras to a
    // single registration as well.
    RegisterCamerasAndPresentation();
}

}  // namespace Corvane::Game
