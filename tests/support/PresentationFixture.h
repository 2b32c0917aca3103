#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/loop/GameLoopManager.h"
#include "core/loop/TaskUtil.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/pools/CVPool.h"
#include "core/pools/scene/ScenePool.h"
#include "core/registry/ScopedSlot.h"
#include "game/CompositionRoot.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/GraphicsQualitySetting.h"
#include "level/presentation/PoolKinds.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/render/LightmapSettings.h"
#include "platform/tween/Tweens.h"

namespace TestSupport {

// A clean engine with the game's frame loop, timers and task scheduler running, and the audio
// recorder, tweens and effect pools emptied after each test. Frame() steps the engine and then the
// game's frame and late passes, as a level scene does.
class PresentationFixture : public ::testing::Test {
protected:
    using Handler = Corvane::Gameplay::Gfx::PoolableGFXHandler;
    using EffectPool = Corvane::Gameplay::Pool::CVPool<Handler>;

    void SetUp() override {
        Corvane::Game::CompositionRoot::Install();
        Platform::Engine::Reset();
        Platform::LogSink::Clear();
        Platform::Audio::AudioManager::Release();
        Corvane::Gameplay::GameLoop::GameLoopManager::Setup();
        Corvane::Gameplay::GameLoop::GameLoopManager::ShouldUpdate = true;
        Corvane::Gameplay::GameLoop::GameLoopManager::ShouldLateUpdate = true;
        Corvane::Gameplay::Tasks::WaitForSecondsManager::Setup();
        Corvane::Gameplay::Tasks::TaskUtil::Setup();
        qualitySetting.emplace(Corvane::Gameplay::Gfx::GraphicsQualitySetting::Current, Corvane::Gameplay::Gfx::GraphicsQuality::Low);
        using Corvane::Gameplay::Pool::Scene::ScenePool;
        Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
        ScenePool::Setup();
    }

    void TearDown() override {
        Corvane::Gameplay::Pool::Scene::ScenePool::Release();
        Platform::Engine::Reset();
        Corvane::Gameplay::Tasks::TaskUtil::Release();
        Corvane::Gameplay::Tasks::WaitForSecondsManager::Release();
        Corvane::Gameplay::GameLoop::GameLoopManager::Release();
        Corvane::Gameplay::Sound::SoundUtil::Release();
        Platform::Audio::AudioManager::Release();
        Platform::Tweening::Tweens::Release();
        Platform::LightmapSettings::Reset();
        qualitySetting.reset();
        // What the game installed goes with the test: a later test of the same program that builds
        // its own seams would otherwise meet the game's.
        Corvane::Game::CompositionRoot::Uninstall();
    }

    static void Frame(float dt = 1.0f / 60.0f) {
        Platform::Engine::Step(dt);
        Corvane::Gameplay::GameLoop::GameLoopManager::RunFramePass();
        Corvane::Gameplay::GameLoop::GameLoopManager::RunLateFramePass();
    }
    static void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    // Frames of dt until `seconds` of game time have passed.
    static void Run(float seconds, float dt = 0.01f) {
        const double until = Platform::Time::TimeAsDouble() + seconds - 1e-6;
        while (Platform::Time::TimeAsDouble() < until) Frame(dt);
    }

    // An inactive template root with a PoolableGFXHandler (or a derived one).
    template <class H = Handler>
    static H* EffectTemplate(const std::string& name, int32_t uniqueId) {
        Platform::GameObject* root = Platform::GameObject::Create(name);
        root->SetActive(false);
        H* handler = root->AddComponent<H>();
        handler->SetUniqueId(uniqueId);
        return handler;
    }
    // A child object of a template, inactive, carrying one component.
    template <class C>
    static C* Child(Platform::GameObject* parent, const std::string& name) {
        Platform::GameObject* go = Platform::GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform(), false);
        go->SetActive(false);
        return go->AddComponent<C>();
    }
    // Bakes the template and registers a scene pool of `capacity` clones for it.
    static EffectPool* RegisterScenePool(Handler* templ, int32_t capacity) {
        using Corvane::Gameplay::Pool::Scene::ScenePool;
        templ->Bake();
        ScenePool::AddToPool<Handler>(templ->GetGameObject(), templ->UniqueId(), capacity);
        auto* table = ScenePool::Pools<Handler>();
        return table != nullptr ? table->Item(templ->UniqueId(), nullptr) : nullptr;
    }
    // The scene's effect pools (for a menu's default pool in tests).
    static Corvane::Gameplay::Pool::Scene::ScenePool::PoolTable<Handler>* SceneEffectPools() {
        return Corvane::Gameplay::Pool::Scene::ScenePool::Pools<Handler>();
    }

    std::optional<Corvane::Util::ScopedSlot<Corvane::Gameplay::Gfx::GraphicsQuality>> qualitySetting;
};

}  // namespace TestSupport
