/*
 * Publishes the enabled panel as the instance, swaps two labels so that one is on while the other
 * is off, and passes a skip request to a cutscene handler it looks up on first use.
 */
#include "screens/map/ingame/CutsceneEmptyPanel.h"

#include "platform/engine/CloneMap.h"

#include "platform/engine/Object.h"

namespace Corvane::GUI::Panels {

void CutsceneEmptyPanel::OnEnable() { _instance = Platform::ObjectRef<CutsceneEmptyPanel>(this); }

void CutsceneEmptyPanel::OnDisable() {
    // If another panel was enabled since, the instance is that one and stays.
    if (_instance.Get() == this) _instance.Reset();
}

void CutsceneEmptyPanel::ShowSkipLabel() {
    if (auto* skip = SkipLabel.Get()) skip->SetActive(true);
    if (auto* unskip = UnskipLabel.Get()) unskip->SetActive(false);
}

void CutsceneEmptyPanel::HideSkipLabel() {
    if (auto* skip = SkipLabel.Get()) skip->SetActive(false);
    if (auto* unskip = UnskipLabel.Get()) unskip->SetActive(true);
}

void CutsceneEmptyPanel::DoubleClickSkip() {
    // After a search that found nothing, later calls end at the null check below.
    if (!_triedToCache && _cutsceneHandler.Get() == nullptr) {
        _cutsceneHandler = Platform::ObjectRef<Gameplay::Cutscenes::CutsceneHandler>(
            Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>());
        _triedToCache = true;
    }
    if (auto* handler = _cutsceneHandler.Get()) handler->InterruptCutscene(-1);
}

void CutsceneEmptyPanel::RemapReferences(const Platform::CloneMap& map) {
    SkipLabel = map.Map(SkipLabel);
    UnskipLabel = map.Map(UnskipLabel);
}

}  // namespace Corvane::GUI::Panels
