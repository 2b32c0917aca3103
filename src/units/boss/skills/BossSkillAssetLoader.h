#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "units/boss/controllers/BossSkillLink.h"

namespace Corvane::Gameplay::Unit::BossSkills {

class BossSkillComponent;

// The result of reading one boss skill asset: the boss's own skill, or the reason it has none.
struct LoadedBossSkill {
    std::unique_ptr<BossSkillComponent> Skill;
    std::string Error;
};

// Reads boss skill assets ("<bundle path>/<asset name>.json" in the content folder: "Kind" and
// "Definition"). Every call makes a fresh component, so each boss owns its settings. Names from the
// catalogue (asset, bundle, animation and effect names) must be plain relative paths; a refused or
// broken asset fails that skill only, with an error naming it.
class BossSkillAssetLoader {
public:
    static LoadedBossSkill Load(const Bosses::BossSkillLink& link);
    // The link's asset document, after the name check; false with the error otherwise.
    static bool ReadDocument(const Bosses::BossSkillLink& link, nlohmann::json& document, std::string& label, std::string& error);
    static LoadedBossSkill FromJson(const nlohmann::json& document, std::string_view label, int skillId);
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
