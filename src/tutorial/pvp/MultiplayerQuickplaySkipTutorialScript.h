#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Tutorials {

// Presents the skip button of a normal quick-play match's choice screen: dialogue steps, one of them
// with the skip button lifted and inert; the skip button gets its own action back, once, when the
// tutorial goes. Its finish records `QuickplaySkip`.
class MultiplayerQuickplaySkipTutorialScript : public InterfaceTutorialScript {
public:
    // The depths of the choose screen's 3D camera while the tutorial teaches it, and after.
    static constexpr int ChooseScreenCameraDepth = 1;
    static constexpr int ChooseScreenCameraDepthRestored = 3;
    static constexpr std::string_view GeneralEventName = "Mult - Tutorial General";
    static constexpr std::string_view SpecificEventPrefix = "Mult - Tutorial - ";

    int ShowSkipButtonStep = 0;
    bool PlayAnotherTutorial = false;
    std::string AnalyticsTutorialName = "QuickplaySkip";
    // Authored on the template; this tutorial points at nothing.
    Platform::ObjectRef<Platform::GameObject> GenericArrow;

    MultiplayerFirstFightTutorialReferences* References() const { return _scenesReferences.Get(); }
    const std::string& AnalyticsSpecificEventName() const { return _analyticsSpecificEventName; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    Platform::ObjectRef<MultiplayerFirstFightTutorialReferences> _scenesReferences;
    // The skip button's own actions, held while the tutorial runs.
    std::vector<Platform::EngineEvent<>::Entry> _cachedOnClickDelegate;
    std::string _analyticsSpecificEventName;
    bool _finished = false;
};

}  // namespace Corvane::Tutorials
