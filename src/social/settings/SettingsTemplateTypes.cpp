/*
 * Registers the settings popups and their widgets under string names, together with the links that
 * fill their reference fields and the click actions that call their methods. Ref builds a link
 * from a member pointer, using On to find the right object on the target transform, and Action
 * wraps a method call so that it runs on the clicked object's component. Register handles the
 * shared widgets first and then each group of popups, while RegisterWidgets offers the shared part
 * alone.
 */
#include "social/settings/SettingsTemplateTypes.h"

#include <string>
#include <vector>

#include "app/localization/GameLanguageItem.h"
#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"
#include "app/localization/LocalizationTemplateTypes.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Input.h"
#include "social/inspect/CountrySelectionItem.h"
#include "social/inspect/CountrySelectionPopup.h"
#include "social/settings/DownloadProfilePopup.h"
#include "social/settings/GameCreditsPopup.h"
#include "social/settings/GameLanguagesPopup.h"
#include "social/settings/GameSettingsPopup.h"
#include "ui/CameraLayerHandler.h"
#include "ui/MultilineInputPopup.h"
#include "ui/UIClickAction.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::Social::Settings {

namespace {

using Platform::ComponentTypeRegistry;
using Platform::Transform;

// A GameObject is the owner of components and not one itself, so it cannot be fetched with
// GetComponent; the compile-time test picks the branch that fits C and discards the other.
template <class C>
Platform::ObjectRef<C> On(Transform& t) {
    if constexpr (std::is_same_v<C, Platform::GameObject>) {
        return t.GetGameObject();
    } else {
        return t.GetGameObject()->GetComponent<C>();
    }
}

// Both types are deduced from the member pointer: Ref(&S::MusicSlider) yields a function that
// looks for a Slider on the target. It captures the member and not an object, and the owner
// arrives with each call, so one link serves every instance of the popup.
template <class T, class C>
std::function<void(T&, Transform&)> Ref(Platform::ObjectRef<C> T::* member) {
    return [member](T& owner, Transform& target) { owner.*member = On<C>(target); };
}

// The first registration of a name wins; a later one is skipped, so running the registration again
// leaves the actions as they are. At click time a target without the component C is ignored. C
// must be named by the caller because it cannot be deduced from the arguments.
template <class C, class F>
void Action(const char* name, F call) {
    if (UI::UIClickAction::HasAction(name)) return;
    UI::UIClickAction::RegisterAction(name, [call](Platform::GameObject& target) {
        if (C* component = target.GetComponent<C>()) call(*component);
    });
}

bool Registered(const char* name) { return ComponentTypeRegistry::Find(name) != nullptr; }

// The names checked here are for widgets that are not specific to settings, so a registration
// already made elsewhere is kept.
void RegisterSharedWidgets() {
    Localization::LocalizationTemplateTypes::Register();
    if (!Registered("CameraLayerHandler")) ComponentTypeRegistry::Register<UI::CameraLayerHandler>("CameraLayerHandler");
    if (!Registered("Input")) {
        ComponentTypeRegistry::Register<Platform::UI::Input>("Input").Field("CharacterLimit", &Platform::UI::Input::CharacterLimit);
    }
}

// The strings are the contract with whatever refers to them: renaming a C++ member is harmless,
// but changing a string breaks its users without a compile error. The slider change handlers have
// no action here because the popup subscribes to its sliders itself.
void RegisterSettings() {
    using S = GameSettingsPopup;
    UI::UITemplateTypes::RegisterPopup<S>("GameSettingsPopup")
        .Link("MusicSlider", Ref(&S::MusicSlider))
        .Link("SFXSlider", Ref(&S::SFXSlider))
        .Link("FacebookLabel", Ref(&S::FacebookLabel))
        .Link("ChatBubblesCheckmark", Ref(&S::ChatBubblesCheckmark))
        .Link("LanguageSprite", Ref(&S::LanguageSprite))
        .Link("LanguageLocalizeLabel", Ref(&S::LanguageLocalizeLabel));
    Action<S>("GameSettingsPopup.LanguageButton", [](S& p) { p.LanguageButton(); });
    Action<S>("GameSettingsPopup.OnChatBubblesToggle", [](S& p) { p.OnChatBubblesToggle(); });
    Action<S>("GameSettingsPopup.SetMusicToMinimum", [](S& p) { p.SetMusicToMinimum(); });
    Action<S>("GameSettingsPopup.SetMusicToMaximum", [](S& p) { p.SetMusicToMaximum(); });
    Action<S>("GameSettingsPopup.SetSFXToMinimum", [](S& p) { p.SetSFXToMinimum(); });
    Action<S>("GameSettingsPopup.SetSFXToMaximum", [](S& p) { p.SetSFXToMaximum(); });
    Action<S>("GameSettingsPopup.ToggleFacebookAccount", [](S& p) { p.ToggleFacebookAccount(); });
    Action<S>("GameSettingsPopup.OpenAccountLinkPopup", [](S& p) { p.OpenAccountLinkPopup(); });
    Action<S>("GameSettingsPopup.ToggleCredits", [](S& p) { p.ToggleCredits(); });
    Action<S>("GameSettingsPopup.ChangeDownloadOption", [](S& p) { p.ChangeDownloadOption(); });
    Action<S>("GameSettingsPopup.OpenDiscord", [](S& p) { p.OpenDiscord(); });
    Action<S>("GameSettingsPopup.OnFeedbackButton", [](S& p) { p.OnFeedbackButton(); });
}

void RegisterLanguages() {
    using L = GameLanguagesPopup;
    UI::UITemplateTypes::RegisterPopup<L>("GameLanguagesPopup")
        .Link("GameLanguageItemPrefab", Ref(&L::GameLanguageItemPrefab))
        .Link("GridFlagLanguage", Ref(&L::GridFlagLanguage))
        .Link("ScrollViewFlagLanguage", Ref(&L::ScrollViewFlagLanguage))
        .Link("CenterOnChildFlagLanguage", Ref(&L::CenterOnChildFlagLanguage));
    Action<L>("GameLanguagesPopup.ChangeLanguage", [](L& p) { p.ChangeLanguage(); });
    using I = Localization::GameLanguageItem;
    // The list entries need their own type beside the popup's, because the popup makes them from a
    // prefab and each carries its own label link and click action.
    ComponentTypeRegistry::Register<I>("GameLanguageItem").Link("NameLocalizeLabel", Ref(&I::NameLocalizeLabel));
    Action<I>("GameLanguageItem.OnClickButton", [](I& item) { item.OnClickButton(); });
    // Registered without links or actions, so this group gives the credits popup nothing beyond
    // its name.
    UI::UITemplateTypes::RegisterPopup<GameCreditsPopup>("GameCreditsPopup");
}

// The country list the guild screens choose a guild's country from.
void RegisterCountries() {
    using C = CountrySelectionPopup;
    // Two of the links are written as lambdas that assign the target's game object directly; the
    // others go through Ref and look for the component type of their field.
    UI::UITemplateTypes::RegisterPopup<C>("CountrySelectionPopup")
        .Link("CountryItemTemplate", [](C& popup, Transform& t) { popup.CountryItemTemplate = t.GetGameObject(); })
        .Link("GridCountries", Ref(&C::GridCountries))
        .Link("ScrollCountries", Ref(&C::ScrollCountries))
        .Link("CountriesPanel", Ref(&C::CountriesPanel))
        .Link("Loader", [](C& popup, Transform& t) { popup.Loader = t.GetGameObject(); });
    ComponentTypeRegistry::Register<CountrySelectionItem>("CountrySelectionItem").Link("CountryLabel", Ref(&CountrySelectionItem::CountryLabel));
}

void RegisterDownloadProfile() {
    using D = DownloadProfilePopup;
    UI::UITemplateTypes::RegisterPopup<D>("DownloadProfilePopup")
        .Link("SmallAndFrequentLabel", Ref(&D::SmallAndFrequentLabel))
        .Link("BigAndInfrequentLabel", Ref(&D::BigAndInfrequentLabel))
        .Link("FullDownloadLabel", Ref(&D::FullDownloadLabel))
        .Link("ChangeLaterLabel", Ref(&D::ChangeLaterLabel))
        .Link("OptionsTable", Ref(&D::OptionsTable))
        .LinkList("Checkboxes", [](D& popup, const std::vector<Transform*>& targets) {
            // Cleared first, so that applying the link again replaces the list instead of growing
            // it. Order is kept: with three targets, entry 0 is the first target and entry 2 the
            // last, which matters to code that picks a checkbox by index.
            popup.Checkboxes.clear();
            for (Transform* t : targets) popup.Checkboxes.push_back(t->GetGameObject());
        });
}

// The form is a general input popup, so its name may already be taken; in that case the existing
// registration stays, links included.
void RegisterFeedbackForm() {
    if (Registered("MultilineInputPopup")) return;
    UI::UITemplateTypes::RegisterPopup<UI::MultilineInputPopup>("MultilineInputPopup")
        .Link("MessageInput", Ref(&UI::MultilineInputPopup::MessageInput));
}

}  // namespace

// Entry point for callers that need only the shared widgets and none of the popups.
void SettingsTemplateTypes::RegisterWidgets() { RegisterSharedWidgets(); }

// Shared widgets go first so that the types the popups build on are known before the popups
// themselves are registered.
void SettingsTemplateTypes::Register() {
    RegisterWidgets();
    RegisterSettings();
    RegisterLanguages();
    RegisterCountries();
    RegisterDownloadProfile();
    RegisterFeedbackForm();
}

}  // namespace Corvane::Social::Settings
