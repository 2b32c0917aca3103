#pragma once

#include <map>
#include <memory>
#include <string>

#include "pvp/match/IBattleServices.h"

namespace Corvane::Game {

// The minions' models and skills as the game ships them: a model is the template named by its
// minion data's ModelTemplate in the bundle "multiplayer/models"; a skill asset of "multiplayer/skills"
// is, until the minion skills are built, a melee basic attack ({Cooldown, DefaultPriority, Range,
// Damage, Radius, Cast: {Animation, ClipDuration, Events: [{EventName, AnimationTime}]}}). A model or
// skill the bundle lacks, or one that cannot be read, is none (logged); each is read once for the run.
class MinionBundles final : public Multiplayer::IMinionAssets {
public:
    static constexpr const char* ModelsFolder = "bundles/multiplayer/models";
    static constexpr const char* SkillsFolder = "bundles/multiplayer/skills";

    const Platform::SceneTemplate* GetModel(int modelId) override;
    std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> GetSkill(std::string_view assetName) override;
    void Forget();

private:
    std::map<std::string, std::shared_ptr<Platform::SceneTemplate>, std::less<>> _models;
};

}  // namespace Corvane::Game
