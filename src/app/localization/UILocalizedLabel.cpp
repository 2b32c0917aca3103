/*
 * Logs an error on creation, even when Key is empty, then copies one text from the main table to
 * the label. The table is read only at that moment, so if it is not there yet the label keeps its
 * scene text.
 */
#include "app/localization/UILocalizedLabel.h"

#include "app/localization/LocalizationUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Label.h"

namespace Corvane::Localization {

void UILocalizedLabel::Awake() {
    Platform::Debug::LogError("This component should be replaced with LocalizeLabel (" + GetGameObject()->Name() + ")");
    if (Key.empty()) return;
    auto* label = GetGameObject()->GetComponent<Platform::UI::Label>();
    const LocalizationManager* table = LocalizationUtil::Main.get();
    if (label == nullptr || table == nullptr) return;
    if (auto it = table->Data.find(Key); it != table->Data.end()) label->SetText(it->second);
}

}  // namespace Corvane::Localization
