#pragma once

#include <string>

#include "app/localization/LocalizeLabel.h"
#include "app/localization/SystemLanguage.h"
#include "core/collections/Callback.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Localization {

// One entry of the language list: its place in the list, its language and the label of its name. A
// tap on the entry raises OnClickCallback with it, so the list can move to the tapped language.
class GameLanguageItem : public Platform::Component {
public:
    Callback<GameLanguageItem*> OnClickCallback{1, true};
    int UniqueID = 0;
    SystemLanguage Language = SystemLanguage::English;
    Platform::ObjectRef<LocalizeLabel> NameLocalizeLabel;

    void OnClickButton() { OnClickCallback.Call(this); }
    // The language's own name ("Deutsch", "日本語"); the value's name for a language without one.
    std::string GetLanguageNameValue() const;

    void RemapReferences(const Platform::CloneMap& map) override {
        NameLocalizeLabel = map.Map(NameLocalizeLabel);
        OnClickCallback.Clear();
    }
};

}  // namespace Corvane::Localization
