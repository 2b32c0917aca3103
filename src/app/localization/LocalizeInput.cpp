/*
 * Applies the current language to one text input. Awake finds the input on the same object unless
 * the scene already set it, and Refresh then writes font, placeholder and character rules
 * together, doing nothing while there is no input.
 */
#include "app/localization/LocalizeInput.h"

#include "app/localization/LocalizationUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Localization {

void LocalizeInput::Awake() {
    if (!Input) Input = GetGameObject()->GetComponent<Platform::UI::Input>();
}

void LocalizeInput::Refresh() {
    Platform::UI::Input* input = Input.Get();
    if (input == nullptr) return;
    LocalizationUtil::ChangeLabelFont(input->TextLabel, Type);
    input->DefaultText = LocalizationUtil::GetLocalizedText(DefaultValueKey, LocalizationManagerType::Main);
    // Set again with both character sets on each refresh, so a validation mode chosen elsewhere
    // does not outlast a language change.
    input->Validation = Platform::UI::InputValidation::Custom;
    input->IncludeCharacters = LocalizationUtil::GetIncludeCharactersByLanguage(LocalizationUtil::CurrentLanguage);
    input->ExcludeCharacters = LocalizationUtil::GetExcludeCharactersByLanguage(LocalizationUtil::CurrentLanguage);
}

void LocalizeInput::OnEnable() { FollowLanguage(false); }

void LocalizeInput::OnDisable() { StopFollowingLanguage(); }

void LocalizeInput::OnDestroy() { ReleaseLanguage(); }

void LocalizeInput::RemapReferences(const Platform::CloneMap& map) { Input = map.Map(Input); }

}  // namespace Corvane::Localization
