#pragma once

#include "app/localization/LanguageFollower.h"
#include "app/localization/LocalizationLabelType.h"
#include "app/localization/LocalizationManagerType.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Localization {

class LabelGroup;

// Keeps only the font of a label (or a label group) right for the language: the text stays what the
// scene or a script put there. It follows language changes and the main table's loads. Its references
// and kind come from the scene data (GrabReferences follows the localised label's rule, but nothing
// in the game calls it).
class LocalizeFont : public Platform::Component, private LanguageFollower<LocalizeFont, true> {
public:
    Localization::LabelType Type = Localization::LabelType::LABEL;
    LocalizationLabelType LabelType = LocalizationLabelType::Romulus;
    Platform::ObjectRef<Platform::UI::Label> Label;
    Platform::ObjectRef<Localization::LabelGroup> Group;

    void GrabReferences();
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    friend class LanguageFollower<LocalizeFont, true>;
};

}  // namespace Corvane::Localization
