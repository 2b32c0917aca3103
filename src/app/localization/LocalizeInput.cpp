#include "app/localization/LocalizeInput.h"

#include "app/localization/LocalizationUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Localization {

namespace {
using InputLanguageChanged = Callback<>::ActionType;
using InputTableLoaded = Callback<LocalizationManagerType>::ActionType;
}  // namespace

void LocalizeInput::Awake() {
    if (!Input) Input = GetGameObject()->GetComponent<Platform::UI::Input>();
}

void LocalizeInput::Refresh() {
    Platform::UI::Input* input = Input.Get();
    if (input == nullptr) return;
    LocalizationUtil::ChangeLabelFont(input->TextLabel, Type);
    input->DefaultText = LocalizationUtil::GetLocalizedText(DefaultValueKey, LocalizationManagerType::Main);
    input->Validation = Platform::UI::InputValidation::Custom;
    input->IncludeCharacters = LocalizationUtil::GetIncludeCharactersByLanguage(LocalizationUtil::CurrentLanguage);
    input->ExcludeCharacters = LocalizationUtil::GetExcludeCharactersByLanguage(LocalizationUtil::CurrentLanguage);
}

void LocalizeInput::OnEnable() {
    LocalizationUtil::OnLanguageChanged.Register(InputLanguageChanged(this, &LocalizeInput::OnLanguageChanged));
    OnLanguageChanged();
}

void LocalizeInput::OnDisable() {
    LocalizationUtil::OnLanguageChanged.Unregister(InputLanguageChanged(this, &LocalizeInput::OnLanguageChanged));
}

void LocalizeInput::OnDestroy() {
    LocalizationUtil::OnManagerLoaded.Unregister(InputTableLoaded(this, &LocalizeInput::OnManagerLoaded));
    LocalizationUtil::OnLanguageChanged.Unregister(InputLanguageChanged(this, &LocalizeInput::OnLanguageChanged));
}

void LocalizeInput::OnLanguageChanged() {
    if (LocalizationUtil::IsManagerLoaded(LocalizationManagerType::Main)) {
        Refresh();
        return;
    }
    LocalizationUtil::OnManagerLoaded.Unregister(InputTableLoaded(this, &LocalizeInput::OnManagerLoaded));
    LocalizationUtil::OnManagerLoaded.Register(InputTableLoaded(this, &LocalizeInput::OnManagerLoaded));
}

void LocalizeInput::OnManagerLoaded(LocalizationManagerType type) {
    if (type == LocalizationManagerType::Main) {
        LocalizationUtil::OnManagerLoaded.Unregister(InputTableLoaded(this, &LocalizeInput::OnManagerLoaded));
    }
    Refresh();
}

void LocalizeInput::RemapReferences(const Platform::CloneMap& map) { Input = map.Map(Input); }

}  // namespace Corvane::Localization
