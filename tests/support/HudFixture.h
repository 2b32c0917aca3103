#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/Tracker.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "level/presentation/hud/TrackerController.h"
#include "level/presentation/hud/UIFollowerController.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "support/PresentationFixture.h"
#include "units/core/Entity.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/DummyReferencesComponent.h"

namespace TestSupport {

// A level's interface layer: a game camera at (0, 0, -10) looking along +z, an interface camera whose
// world units are screen pixels centred on the screen (1280 x 720), the follower controller with a
// boundless health bar layer, and the health bar controller on a panel, fading at 4 per second.
// Units are entities with health and a bar point; bar widgets come from scene pools by bar type.
class HudFixture : public PresentationFixture {
protected:
    using HealthBarController = Corvane::Gameplay::UI::InGame::HealthBar::HealthBarController;
    using HealthBarUtil = Corvane::Gameplay::UI::InGame::HealthBar::HealthBarUtil;
    using HealthBarType = Corvane::Gameplay::UI::InGame::HealthBar::HealthBarType;
    using EntityHealthBar = Corvane::Gameplay::UI::InGame::HealthBar::EntityHealthBar;
    using UIFollowerController = Corvane::Gameplay::UI::InGame::UIFollowers::UIFollowerController;
    using Alive = Corvane::Gameplay::Unit::Components::AliveEntityComponent;

    struct TestUnit {
        Corvane::Gameplay::Unit::Entity* entity = nullptr;
        std::unique_ptr<Alive> alive;
        std::unique_ptr<Corvane::Gameplay::Unit::Components::DummyReferencesComponent> dummies;
        Platform::GameObject* barPoint = nullptr;
    };

    void SetUp() override {
        PresentationFixture::SetUp();
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        gameCamera = Platform::GameObject::Create("GameCamera")->AddComponent<Platform::Camera>();
        gameCamera->GetGameObject()->GetTransform().SetPosition(Platform::Vector3(0, 0, -10));
        uiCamera = Platform::GameObject::Create("UICamera")->AddComponent<Platform::Camera>();
        uiCamera->orthographic = true;
        uiCamera->orthographicSize = 360.0f;
        barsParent = Platform::GameObject::Create("HealthBarsParent");
        barsPanel = barsParent->AddComponent<Platform::UI::Panel>();
        UIFollowerController::Setup(gameCamera, uiCamera);
        UIFollowerController::SetupBoundlessLayer(Corvane::Gameplay::UI::InGame::UIFollowers::UIFollowerLayer::HealthBars);
        HealthBarUtil::Setup();
        HealthBarUtil::SetColors(EnemyColor, AlliedColor);
        HealthBarController::Setup(barsParent, 4.0f);
    }
    void TearDown() override {
        HealthBarController::Release();
        HealthBarUtil::Release();
        Corvane::Gameplay::UI::InGame::Trackers::TrackerController::Release();
        UIFollowerController::Release();
        units.clear();
        PresentationFixture::TearDown();
    }

    static constexpr Platform::Color EnemyColor{0.8f, 0.1f, 0.1f, 1.0f};
    static constexpr Platform::Color AlliedColor{0.1f, 0.6f, 0.2f, 1.0f};

    // A bar template of the type (fill, trail, icon and name children; the root is the container),
    // with a scene pool of `capacity` clones.
    EntityHealthBar* BarTemplate(HealthBarType type, int capacity = 5) {
        Platform::GameObject* root = Platform::GameObject::Create("bar" + std::to_string(static_cast<int>(type)));
        root->SetActive(false);
        auto* bar = root->AddComponent<EntityHealthBar>();
        bar->SetUniqueId(static_cast<int>(type));
        bar->Container = root->AddComponent<Platform::UI::Widget>();
        bar->HealthBar = Part<Platform::UI::Sprite>(root, "fill");
        bar->BackHealthBar = Part<Platform::UI::Sprite>(root, "trail");
        bar->Icon = Part<Platform::UI::Sprite>(root, "icon");
        bar->Name = Part<Platform::UI::Label>(root, "name");
        Corvane::Gameplay::Pool::Scene::ScenePool::AddToPool<EntityHealthBar>(root, static_cast<int>(type), capacity);
        return bar;
    }
    template <class C>
    static C* Part(Platform::GameObject* parent, const std::string& name) {
        Platform::GameObject* go = Platform::GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform(), false);
        return go->AddComponent<C>();
    }
    static Corvane::Gameplay::Pool::CVPool<EntityHealthBar>* BarPool(HealthBarType type) {
        auto* table = Corvane::Gameplay::Pool::Scene::ScenePool::Pools<EntityHealthBar>();
        return table != nullptr ? table->Item(static_cast<int>(type), nullptr) : nullptr;
    }

    // A unit with health `current` of `max`, its bar point at `position`.
    TestUnit& MakeUnit(float current, float max, HealthBarType type = HealthBarType::Small,
                       Platform::Vector3 position = Platform::Vector3()) {
        auto unit = std::make_unique<TestUnit>();
        unit->entity = Platform::GameObject::Create("Unit")->AddComponent<Corvane::Gameplay::Unit::Entity>();
        unit->entity->SetId(static_cast<int>(units.size()) + 100);
        unit->alive = std::make_unique<Alive>();
        unit->alive->Health.CurrentValue = current;
        unit->alive->Health.DefaultValue = max;
        unit->alive->HealthBar.HealthBarType = static_cast<int>(type);
        unit->dummies = std::make_unique<Corvane::Gameplay::Unit::Components::DummyReferencesComponent>();
        unit->barPoint = Platform::GameObject::Create("DummyHealthBar");
        unit->barPoint->GetTransform().SetParent(&unit->entity->GetGameObject()->GetTransform(), false);
        unit->barPoint->GetTransform().SetPosition(position);
        unit->dummies->DummyReferences.push_back(
            {Corvane::Gameplay::Unit::DummyReferenceType::DummyHealthBar, &unit->barPoint->GetTransform()});
        unit->entity->AddEntityComponent(*unit->alive);
        unit->entity->AddEntityComponent(*unit->dummies);
        units.push_back(std::move(unit));
        return *units.back();
    }
    // Sets the unit's health and raises its health change, as the damage code does.
    static void SetHealth(TestUnit& unit, float current) {
        unit.alive->Health.CurrentValue = current;
        unit.alive->OnHealthChange.Call(unit.alive.get());
    }

    // Frames of real time dt (the game may be paused) until `seconds` of real time have passed.
    static void RunReal(float seconds, float dt = 0.01f) {
        const double until = Platform::Time::UnscaledTimeAsDouble() + seconds - 1e-6;
        while (Platform::Time::UnscaledTimeAsDouble() < until) Frame(dt);
    }

    Platform::Camera* gameCamera = nullptr;
    Platform::Camera* uiCamera = nullptr;
    Platform::GameObject* barsParent = nullptr;
    Platform::UI::Panel* barsPanel = nullptr;
    std::vector<std::unique_ptr<TestUnit>> units;
};

}  // namespace TestSupport
