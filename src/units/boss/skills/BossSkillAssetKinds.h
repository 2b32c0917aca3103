#pragma once

#include <memory>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Corvane::Gameplay::Unit::BossSkills {

class BossSkillComponent;

// One kind of boss skill asset: the name its asset gives in "Kind" and how its component is made
// from the asset's "Definition".
struct BossSkillAssetKind {
    std::string_view Kind;
    std::unique_ptr<BossSkillComponent> (*Make)(const nlohmann::json& definition);
};

// The closed table of boss skill kinds: an asset of any other kind is refused.
class BossSkillAssetKinds {
public:
    static std::span<const BossSkillAssetKind> All();
    static const BossSkillAssetKind* Find(std::string_view kind);
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
