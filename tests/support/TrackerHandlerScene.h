#pragma once

#include "level/flow/conditions/LevelConditionTracker.h"
#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widget.h"

namespace TestSupport {

// The level-condition tracker handler of a level scene: its container with a bounding area of the
// given size, and its default template (a tracker with its movement, content and box parts), set up
// with the two cameras.
struct TrackerHandlerScene {
    Corvane::Gameplay::Level::LevelConditionTrackerHandler* Handler = nullptr;
    Platform::GameObject* Template = nullptr;

    static Platform::UI::Widget* Part(Platform::GameObject* parent, const char* name) {
        Platform::GameObject* go = Platform::GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform(), false);
        return go->AddComponent<Platform::UI::Widget>();
    }

    static TrackerHandlerScene Make(Platform::Camera* game, Platform::Camera* ui, int areaWidth, int areaHeight) {
        TrackerHandlerScene scene;
        Platform::GameObject* root = Platform::GameObject::Create("Trackers");
        root->SetActive(false);
        scene.Handler = root->AddComponent<Corvane::Gameplay::Level::LevelConditionTrackerHandler>();
        auto* box = Part(root, "Area");
        box->SetWidth(areaWidth);
        box->SetHeight(areaHeight);
        scene.Handler->BoundingBox = box;
        scene.Handler->Container = root;
        root->SetActive(true);
        scene.Template = Platform::GameObject::Create("tracker");
        scene.Template->SetActive(false);
        auto* follower = scene.Template->AddComponent<Corvane::Gameplay::Level::LevelConditionTracker>();
        follower->MovementWidget = Part(scene.Template, "movement");
        auto* content = Platform::GameObject::Create("content");
        content->GetTransform().SetParent(&scene.Template->GetTransform(), false);
        follower->Content = content;
        follower->BoundingBoxWidget = Part(scene.Template, "box");
        follower->Bake();
        scene.Handler->Setup(game, ui, scene.Template);
        return scene;
    }
};

}  // namespace TestSupport
