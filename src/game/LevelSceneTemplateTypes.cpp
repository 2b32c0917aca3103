#include "game/LevelSceneTemplateTypes.h"

#include "game/LevelSceneLoader.h"
#include "game/LightingTemplateTypes.h"
#include "game/TemplateLinks.h"
#include "level/flow/LootHolder.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/InitialTutorialSceneConfig.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/SimpleGFXHandler.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ComponentTypeRegistry.h"

namespace Corvane::Game {

namespace {

// A chest's pooled effect: the template the pool copies, named by its unique id when played.
auto ChestEffect(Gameplay::Gfx::PoolableGFXHandler* Gameplay::Level::LootHolder::* member) {
    return [member](Gameplay::Level::LootHolder& holder, Platform::Transform& target) {
        auto* effect = target.GetGameObject()->GetComponent<Gameplay::Gfx::PoolableGFXHandler>();
        if (effect == nullptr) throw Platform::TemplateFieldError("links an object without a pooled effect");
        holder.*member = effect;
    };
}

}  // namespace

void LevelSceneTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using Links = TemplateLinks;
    using Gameplay::Level::LootHolder;
    ComponentTypeRegistry::Register<Level::GameplaySceneConfig>("GameplaySceneConfig")
        .Field("InLoadingScreen", &Level::GameplaySceneConfig::InLoadingScreen)
        .Custom("VertexLightingConfig", [](Level::GameplaySceneConfig& config, const nlohmann::json& v) {
            config.VertexLightingConfig = LightingTemplateTypes::ReadSceneLighting(v);
        });
    ComponentTypeRegistry::Register<Level::InitialTutorialSceneConfig>("InitialTutorialSceneConfig")
        .Field("TimeToWaitAfterSuccess", &Level::InitialTutorialSceneConfig::TimeToWaitAfterSuccess)
        .Field("TimeToWaitAfterFailure", &Level::InitialTutorialSceneConfig::TimeToWaitAfterFailure)
        .Custom("VertexLightingConfig", [](Level::InitialTutorialSceneConfig& config, const nlohmann::json& v) {
            config.VertexLightingConfig = LightingTemplateTypes::ReadSceneLighting(v);
        });
    ComponentTypeRegistry::Register<LevelSceneLoader>("LevelSceneLoader");
    ComponentTypeRegistry::Register<LootHolder>("LootHolder")
        .Link("AnimationController", Links::Part(&LootHolder::AnimationController))
        .Link("OpenGfx", Links::Part(&LootHolder::OpenGfx))
        .Link("SpawnGfxReference", ChestEffect(&LootHolder::SpawnGfxReference))
        .Link("LootGfxReference", ChestEffect(&LootHolder::LootGfxReference))
        .Field("OpenDelay", &LootHolder::OpenDelay)
        .Field("CloseDelay", &LootHolder::CloseDelay)
        .Field("OpenAnimationTriggerName", &LootHolder::OpenAnimationTriggerName)
        .Field("CloseAnimationTriggerName", &LootHolder::CloseAnimationTriggerName);
}

}  // namespace Corvane::Game
