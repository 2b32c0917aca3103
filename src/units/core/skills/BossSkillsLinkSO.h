#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/collections/CVCollection.h"
#include "platform/assets/AssetJson.h"
#include "units/core/skills/BossSkillLink.h"

namespace Corvane::Gameplay::Unit::Skills {

// The table from boss skill ids to their asset paths. Bake builds the look-up; of two links with one
// id the later wins.
class BossSkillsLinkSO {
public:
    std::vector<Implementation::BossSkills::BossSkillLink> SkillsLinks;
    std::unique_ptr<Collections::CVCollection<std::string>> SkillById;

    void Bake() {
        SkillById = std::make_unique<Collections::CVCollection<std::string>>(static_cast<int32_t>(SkillsLinks.size()));
        for (const auto& link : SkillsLinks) SkillById->SetItem(link.SkillId, link.SkillSOPath);
    }
    // The path of the id; empty when unknown or not baked.
    std::string PathOf(int skillId) const { return SkillById != nullptr ? SkillById->Item(skillId, std::string()) : std::string(); }
};

inline void from_json(const nlohmann::json& j, BossSkillsLinkSO& asset) {
    Platform::Json::RequireObject(j, "BossSkillsLinkSO");
    Platform::Json::Read(j, "SkillsLinks", asset.SkillsLinks);
}

}  // namespace Corvane::Gameplay::Unit::Skills
