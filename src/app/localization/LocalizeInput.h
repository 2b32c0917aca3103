#pragma once

#include <string>

#include "app/localization/LanguageFollower.h"
#include "app/localization/LocalizationLabelType.h"
#include "app/localization/LocalizationManagerType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Input.h"

namespace Corvane::Localization {

// Keeps a text input in the player's language: the font of its label, its placeholder (the main
// table's text of DefaultValueKey) and the characters a name typed in it may hold (the language's
// include set, or everything but its exclude set), refreshed on language changes and table loads.
class LocalizeInput : public Platform::Component, private LanguageFollower<LocalizeInput, false> {
public:
    Platform::ObjectRef<Platform::UI::Input> Input;
    LocalizationLabelType Type = LocalizationLabelType::Romulus;
    std::string DefaultValueKey;

    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    friend class LanguageFollower<LocalizeInput, false>;
};

}  // namespace Corvane::Localization
