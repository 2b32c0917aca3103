#pragma once

#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "ui/BasePanel.h"

namespace Corvane::GUI::Panels {

// The panel shown while a cutscene plays: which skip hint shows, and the double tap that skips.
class CutsceneEmptyPanel : public UI::BasePanel {
public:
    Platform::ObjectRef<Platform::GameObject> SkipLabel;
    Platform::ObjectRef<Platform::GameObject> UnskipLabel;

    static CutsceneEmptyPanel* Instance() { return _instance.Get(); }

    void ShowSkipLabel();
    void HideSkipLabel();
    // Looks the cutscene player up once, found or not, and asks it to skip the running cutscene.
    void DoubleClickSkip();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    bool _triedToCache = false;
    Platform::ObjectRef<Gameplay::Cutscenes::CutsceneHandler> _cutsceneHandler;
    static inline Platform::ObjectRef<CutsceneEmptyPanel> _instance;
};

}  // namespace Corvane::GUI::Panels
