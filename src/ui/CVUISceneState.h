#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::UI {

class CVUISceneState;

// An authored edge between scene states: the wait (scaled time) between the end of the exit and the
// scene load, and whether the change fades to black.
struct CVUISceneStateTransition {
    Platform::ObjectRef<CVUISceneState> TargetState;
    float Delay = 0.0f;
    bool UseBlackFade = false;
};

// One engine scene of the interface's upper level and the scene states it may change to.
class CVUISceneState : public Platform::Component {
public:
    CVUIPanelType State = CVUIPanelType::None;
    CVUIPanelType UpperState = CVUIPanelType::None;
    std::vector<CVUISceneStateTransition> Transitions;

    virtual std::string StateScene() const { return _sceneState; }
    virtual void SetStateScene(std::string scene) { _sceneState = std::move(scene); }
    // Empty when the scene is built into the application.
    virtual std::string StateSceneAssetBundle() const { return _stateSceneAssetBundle; }
    virtual void SetStateSceneAssetBundle(std::string bundle) { _stateSceneAssetBundle = std::move(bundle); }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::string _sceneState;
    std::string _stateSceneAssetBundle;
};

}  // namespace Corvane::UI
