/*
 * Sets up a tooltip handler that tests can use without the real interface, and tells them which
 * tooltips it shows. Build makes the camera, the handler and a tooltip template; after that Live
 * and LiveCount look through the handler's live followers. Both read the handler pointer, so Build
 * must have run first.
 */
#pragma once

#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace LairTests {

// The interface's tooltip handler on a 1280 by 720 interface camera, with a tooltip template of
// title, stats and type labels. Build it in a test's set-up, after the engine is up.
class TooltipStage {
public:
    using TooltipFollower = Corvane::Followers::Tooltip::TooltipFollower;
    using TooltipHandler = Corvane::Followers::Tooltip::TooltipHandler;

    void Build() {
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        auto* camera = Platform::GameObject::Create("UICamera")->AddComponent<Platform::Camera>();
        camera->orthographic = true;
        // The size is half the height seen, so 360 covers 720 units on a 720 pixel screen: one
        // unit is one pixel, and the width comes to 1280 units.
        camera->orthographicSize = 360.0f;
        auto* root = Platform::GameObject::Create("Tooltips");
        // The object stays inactive while the handler gets its camera, template and container, so
        // it wakes with all of them set.
        root->SetActive(false);
        handler = root->AddComponent<TooltipHandler>();
        handler->UICameraReference = camera;
        handler->DefaultTooltipTemplate = TooltipTemplate();
        handler->Container = root;
        root->SetActive(true);
    }
    // The first tooltip the handler shows now, or none.
    TooltipFollower* Live() const {
        for (const auto& f : handler->LiveFollowers()) {
            // Followers of another kind, and references that give null, both turn into null in the
            // cast and are passed over.
            if (auto* t = dynamic_cast<TooltipFollower*>(f.Get())) return t;
        }
        return nullptr;
    }
    int LiveCount() const {
        int n = 0;
        for (const auto& f : handler->LiveFollowers()) n += dynamic_cast<TooltipFollower*>(f.Get()) != nullptr ? 1 : 0;
        return n;
    }

    TooltipHandler* handler = nullptr;

private:
    template <class C>
    static C* Part(Platform::GameObject* parent, const char* name) {
        auto* go = Platform::GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform(), false);
        return go->AddComponent<C>();
    }
    static Platform::GameObject* TooltipTemplate() {
        auto* root = Platform::GameObject::Create("tooltip");
        // The template stays inactive, so it does not act as a tooltip itself.
        root->SetActive(false);
        auto* tooltip = root->AddComponent<TooltipFollower>();
        tooltip->MovementWidget = Part<Platform::UI::Widget>(root, "movement");
        auto* content = Platform::GameObject::Create("content");
        content->GetTransform().SetParent(&root->GetTransform(), false);
        tooltip->Content = content;
        tooltip->TitleText = Part<Platform::UI::Label>(content, "title");
        tooltip->StatsText = Part<Platform::UI::Label>(content, "stats");
        tooltip->TypeText = Part<Platform::UI::Label>(content, "type");
        tooltip->BoundingBoxWidget = Part<Platform::UI::Widget>(root, "box");
        // Comes last, once the labels and widgets are all assigned.
        tooltip->Bake();
        return root;
    }
};

}  // namespace LairTests
