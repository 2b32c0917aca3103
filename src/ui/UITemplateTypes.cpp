/*
 * Tells the template loader how to fill this UI's components from JSON. Register is the main
 * entry: it calls RegisterAnimation, adds the shared "Sounds" field and then registers the
 * component types, each under the name templates use. Plain fields are copied into members, links
 * turn a named object into a reference to it or to one of its components, and custom readers check
 * their value before or after storing it. A value such a reader refuses throws TemplateFieldError,
 * so a broken template shows up at load and not later in use.
 */
#include "ui/UITemplateTypes.h"

#include <algorithm>
#include <vector>
#include <string>
#include <utility>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SharedTemplateFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/CVUIAnimation.h"
#include "ui/CVUILoadingHandler.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/GoldConfirmationPopup.h"
#include "ui/InputPopup.h"
#include "ui/widgets/GenericHudTweener.h"
#include "ui/widgets/ToggleComponent.h"
#include "ui/widgets/TweenResetHack.h"
#include "ui/PreloadErrorPopup.h"
#include "ui/ProfanityPopup.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIClickAction.h"
#include "ui/UIPressAction.h"

namespace Corvane::UI {

// Replaces the panel's whole sound list. The entries are gathered in a local list and moved over
// at the end, so an error in a later entry leaves the panel's earlier sounds as they were, and an
// empty array clears them.
void UITemplateTypes::ReadSounds(BasePanel& panel, const nlohmann::json& v) {
    if (!v.is_array()) throw Platform::TemplateFieldError("expects a list of sounds");
    std::vector<GuiSound> sounds;
    for (const auto& entry : v) {
        // The group is the one required key. Its type is checked here because the get below would
        // otherwise throw a JSON error in place of a template error.
        if (!entry.is_object() || !entry.contains("SoundGroup") || !entry["SoundGroup"].is_string()) {
            throw Platform::TemplateFieldError("expects each sound as {\"SoundGroup\": name, ...}");
        }
        const std::string name = entry["SoundGroup"].get<std::string>();
        GuiSound sound;
        const auto& names = Sound::GuiSoundTypeNames;
        const auto found = std::find(names.begin(), names.end(), name);
        // The first name in the table is refused just like an unknown one, so a template cannot
        // ask for the enum's value 0.
        if (found == names.end() || found == names.begin()) throw Platform::TemplateFieldError("names no interface sound: " + name);
        // The position in the table becomes the enum value: a name found at index 3 gives the type
        // with value 3. The name table and the enum must therefore keep the same order.
        sound.SoundGroup = static_cast<Sound::GuiSoundType>(found - names.begin());
        if (entry.contains("StartingDelay")) {
            // Zero is accepted and -0.5 is refused. When the key is left out, the sound keeps the
            // delay GuiSound starts with.
            if (!entry["StartingDelay"].is_number() || entry["StartingDelay"].get<float>() < 0.0f) {
                throw Platform::TemplateFieldError("expects a starting delay of at least 0 seconds");
            }
            sound.StartingDelay = entry["StartingDelay"].get<float>();
        }
        if (entry.contains("OnStart")) {
            if (!entry["OnStart"].is_boolean()) throw Platform::TemplateFieldError("expects OnStart as true or false");
            sound.OnStart = entry["OnStart"].get<bool>();
        }
        sound.FillName();
        sounds.push_back(std::move(sound));
    }
    panel.Sounds = std::move(sounds);
}

namespace {

// Takes exactly two numbers, whole or fractional: [3, -4.5] gives (3, -4.5), while [1, 2, 3]
// throws. The target is written only after the check, so a refused value leaves it unchanged.
void ReadVector2(const nlohmann::json& v, Platform::Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        throw Platform::TemplateFieldError("expects [x, y]");
    }
    out = Platform::Vector2(v[0].get<float>(), v[1].get<float>());
}

}  // namespace

void UITemplateTypes::RegisterAnimation() {
    using A = CVUIAnimation;
    using Platform::Tweening::Ease;
    using Platform::Tweening::UpdateType;
    // Lets this run ahead of Register, which calls it as well, without registering the type twice.
    if (Platform::ComponentTypeRegistry::Find("CVUIAnimation") != nullptr) return;
    // Makes a reader for one Vector2 member, so the position and scale fields share the same shape
    // check. The member pointer is captured by value because the reader is called long after this
    // function has returned.
    const auto vector2 = [](Platform::Vector2 A::* member) {
        return [member](A& anim, const nlohmann::json& v) { ReadVector2(v, anim.*member); };
    };
    Platform::ComponentTypeRegistry::Register<A>("CVUIAnimation")
        .Link("OwnerPanel", [](A& anim, Platform::Transform& t) { anim.OwnerPanel = t.GetGameObject()->GetComponent<BasePanel>(); })
        .Field("StartsOnOpenPanel", &A::StartsOnOpenPanel)
        .Field("StartsOnClosePanel", &A::StartsOnClosePanel)
        .Field("Duration", &A::Duration)
        .Field("Delay", &A::Delay)
        .Custom("Ease",
                [](A& anim, const nlohmann::json& v) {
                    int index = 0;
                    Platform::TemplateValues::Read(v, index);
                    // Eases are authored as numbers, so the range is checked before the cast; the
                    // value one past InOutBounce throws. Inserting or reordering enum entries
                    // would change what the numbers in existing templates select.
                    if (index < static_cast<int>(Ease::Unset) || index > static_cast<int>(Ease::InOutBounce)) {
                        throw Platform::TemplateFieldError("names no ease: " + std::to_string(index));
                    }
                    anim.Ease = static_cast<Ease>(index);
                })
        .Field("AnimatePosition", &A::AnimatePosition)
        .Field("UnscaledTimePos", &A::UnscaledTimePos)
        .Field("UseToolkitAnimation", &A::UseToolkitAnimation)
        .Field("UseCurrentPositionXForInitial", &A::UseCurrentPositionXForInitial)
        .Field("UseCurrentPositionYForInitial", &A::UseCurrentPositionYForInitial)
        .Field("UseCurrentPositionXForFinal", &A::UseCurrentPositionXForFinal)
        .Field("UseCurrentPositionYForFinal", &A::UseCurrentPositionYForFinal)
        .Custom("InitialPosition", vector2(&A::InitialPosition))
        .Custom("FinalPosition", vector2(&A::FinalPosition))
        .Custom("PosUpdateType",
                [](A& anim, const nlohmann::json& v) {
                    // Update loops are authored by name, so the order of the enum does not matter
                    // here. The match is exact: "Late" is found, "late" throws.
                    static constexpr std::pair<const char*, UpdateType> loops[] = {
                        {"Normal", UpdateType::Normal}, {"Late", UpdateType::Late},
                        {"Fixed", UpdateType::Fixed}, {"Manual", UpdateType::Manual}};
                    std::string name;
                    Platform::TemplateValues::Read(v, name);
                    for (const auto& [loopName, loop] : loops) {
                        if (name == loopName) {
                            anim.PosUpdateType = loop;
                            return;
                        }
                    }
                    throw Platform::TemplateFieldError("names no update loop: \"" + name + "\"");
                })
        .Field("AnimateScale", &A::AnimateScale)
        .Field("UseSpriteForScale", &A::UseSpriteForScale)
        .Field("UseCurrentScaleXForInitial", &A::UseCurrentScaleXForInitial)
        .Field("UseCurrentScaleYForInitial", &A::UseCurrentScaleYForInitial)
        .Field("UseCurrentScaleXForFinal", &A::UseCurrentScaleXForFinal)
        .Field("UseCurrentScaleYForFinal", &A::UseCurrentScaleYForFinal)
        .Custom("InitialScale", vector2(&A::InitialScale))
        .Custom("FinalScale", vector2(&A::FinalScale))
        .Field("AnimateAlpha", &A::AnimateAlpha)
        .Field("InitialAlpha", &A::InitialAlpha)
        .Field("FinalAlpha", &A::FinalAlpha);
}

// Only RegisterAnimation looks for an earlier registration; the ones made directly here go to the
// registry without such a check.
void UITemplateTypes::Register() {
    RegisterAnimation();
    // Every panel kind, whichever folder registers it, authors its interface sounds the same way.
    Platform::SharedTemplateFields::Add("Sounds", [](Platform::Component& c, const nlohmann::json& v) {
        auto* panel = dynamic_cast<BasePanel*>(&c);
        // Returning false tells the caller that this component does not take the field, and its
        // value is left unread.
        if (panel == nullptr) return false;
        ReadSounds(*panel, v);
        return true;
    });
    // A press and a release calling registered actions; an action no code registers is a broken template.
    const auto pressMethod = [](std::string UIPressAction::* member) {
        return [member](UIPressAction& action, const nlohmann::json& v) {
            Platform::TemplateValues::Read(v, action.*member);
            if (!UIClickAction::HasAction(action.*member)) {
                throw Platform::TemplateFieldError("names no click action: \"" + action.*member + "\"");
            }
        };
    };
    Platform::ComponentTypeRegistry::Register<UIPressAction>("UIPressAction")
        .Link("Target", [](UIPressAction& action, Platform::Transform& t) { action.Target = t.GetGameObject(); })
        .Custom("PressMethod", pressMethod(&UIPressAction::PressMethod))
        .Custom("ReleaseMethod", pressMethod(&UIPressAction::ReleaseMethod));
    // Just the members listed here can be authored through this registration; the button's others
    // keep the values the class gives them.
    Platform::ComponentTypeRegistry::Register<UIButtonEnhanced>("UIButtonEnhanced")
        .Field("LongPress", &UIButtonEnhanced::LongPress)
        .Field("LongClick", &UIButtonEnhanced::LongClick)
        .Field("LongClickDelay", &UIButtonEnhanced::LongClickDelay)
        .Field("SupportDoubleClick", &UIButtonEnhanced::SupportDoubleClick)
        .Field("HasColorAnimation", &UIButtonEnhanced::HasColorAnimation);
    // RegisterPopup gives back a chain like Register does, so the popups below add their own links
    // and fields to it.
    RegisterPopup<GenericConfirmationPopup>("GenericConfirmationPopup");
    // The one-line entry the friends screen asks a name with.
    RegisterPopup<InputPopup>("InputPopup").Link("Input", [](InputPopup& popup, Platform::Transform& t) {
        // The link resolves to an object first and the component is fetched from it. An object
        // without an Input leaves the popup's member empty and raises no error here, which holds
        // for the other component links in this function too.
        popup.Input = t.GetGameObject()->GetComponent<Platform::UI::Input>();
    });
    RegisterPopup<ProfanityPopup>("ProfanityPopup")
        .Link("SpeakerHolder", [](ProfanityPopup& popup, Platform::Transform& t) { popup.SpeakerHolder = t.GetGameObject(); })
        .Link("PopupBalloonDescription",
              [](ProfanityPopup& popup, Platform::Transform& t) {
                  popup.PopupBalloonDescription = t.GetGameObject()->GetComponent<Platform::UI::Label>();
              })
        .Field("TextureName", &ProfanityPopup::TextureName);
    // The boot's last-resort error popup: its message label and the two animations it shows with.
    RegisterPopup<PreloadErrorPopup>("PreloadErrorPopup")
        .Link("Label", [](PreloadErrorPopup& popup, Platform::Transform& t) { popup.Label = t.GetGameObject()->GetComponent<Platform::UI::Label>(); })
        .Link("EnterAnimation", [](PreloadErrorPopup& popup, Platform::Transform& t) { popup.EnterAnimation = t.GetGameObject()->GetComponent<CVUIAnimation>(); })
        .Link("FadeAnimation", [](PreloadErrorPopup& popup, Platform::Transform& t) { popup.FadeAnimation = t.GetGameObject()->GetComponent<CVUIAnimation>(); });
    // Templates know this type as "EventBaloon", not by its class name. The popup registered next
    // looks up the same class through its own link of that name.
    Platform::ComponentTypeRegistry::Register<EventBaloonBase>("EventBaloon");
    RegisterPopup<GoldConfirmationPopup>("GoldConfirmationPopup")
        .Link("GoldPanel", [](GoldConfirmationPopup& popup, Platform::Transform& t) {
            popup.GoldPanel = t.GetGameObject()->GetComponent<GoldShopPanel>();
        })
        .Link("EventBaloon", [](GoldConfirmationPopup& popup, Platform::Transform& t) {
            popup.EventBaloon = t.GetGameObject()->GetComponent<EventBaloonBase>();
        })
        .Link("MinionTexture", [](GoldConfirmationPopup& popup, Platform::Transform& t) {
            popup.MinionTexture = t.GetGameObject()->GetComponent<Platform::UI::Texture>();
        })
        .Field("TextureName", &GoldConfirmationPopup::TextureName);
    // Has nothing to author: naming the type in a template is enough to add the component.
    Platform::ComponentTypeRegistry::Register<TweenResetHack>("TweenResetHack");
    Platform::ComponentTypeRegistry::Register<CVUILoadingHandler>("CVUILoadingHandler").Link("Widget", [](CVUILoadingHandler& loading, Platform::Transform& t) {
        loading.Widget = t.GetGameObject()->GetComponent<Platform::UI::Widget>();
    });
    // Its blocks: [{"BlockTransforms": [{"link": "A"}, ...], "BlockDisplacement": [x, y, z]}], the
    // displacement (0, -1900, 0) when a block gives none.
    Platform::ComponentTypeRegistry::Register<GenericHudTweener>("GenericHudTweener")
        .LinkedCustom("HudBlocks", [](GenericHudTweener& tweener, const nlohmann::json& v, const Platform::TemplateLinks& links) {
            if (!v.is_array()) throw Platform::TemplateFieldError("expects a list of blocks");
            // An authored list replaces the blocks already there. Unlike the sounds, blocks are
            // filled in place, so a failed read can leave some of them behind.
            tweener.HudBlocks.clear();
            for (const auto& entry : v) {
                if (!entry.is_object()) throw Platform::TemplateFieldError("expects each block as {\"BlockTransforms\": [...]}");
                // The reference stays valid for this pass of the loop because the next block is
                // added only after this one is filled; growing the list may move the blocks.
                HudBlock& block = tweener.HudBlocks.emplace_back();
                // Walks over the keys that are present so that a misspelt one is refused and not
                // silently ignored. The order of the keys does not matter, and a block without
                // "BlockTransforms" ends up with no transforms.
                for (const auto& [key, value] : entry.items()) {
                    if (key == "BlockTransforms") {
                        if (!value.is_array()) throw Platform::TemplateFieldError("expects \"BlockTransforms\" as a list of {\"link\": \"object name\"}");
                        for (const auto& link : value) {
                            // Links are appended in the order written: [{"link": "A"}, {"link":
                            // "B"}] gives the transforms of A and then B.
                            block.BlockTransforms.emplace_back(&links.Resolve(Platform::TemplateValues::LinkName(link)).GetTransform());
                        }
                    } else if (key == "BlockDisplacement") {
                        // Overwrites the default only when the key is present, so [0, -500, 0]
                        // moves this block by 500 and leaves the other blocks at their own values.
                        Platform::TemplateValues::Read(value, block.BlockDisplacement);
                    } else {
                        throw Platform::TemplateFieldError("a block has no field \"" + key + "\"");
                    }
                }
            }
        });
    Platform::ComponentTypeRegistry::Register<ToggleComponent>("ToggleComponent")
        .Link("ButtonEnhanced", [](ToggleComponent& toggle, Platform::Transform& t) {
            // The linked object needs a UIButtonEnhanced; a UIPassiveButtonEnhanced is a separate
            // component class and is not found by this lookup.
            toggle.ButtonEnhanced = t.GetGameObject()->GetComponent<UIButtonEnhanced>();
        });
}

}  // namespace Corvane::UI
