#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/SceneTemplate.h"
#include "units/core/passives/PassiveSkillGfxInfo.h"

namespace Corvane::Gameplay::Unit::Passives {

// The battle's visuals of passive skills, authored apart from the skill rows so that the rows stay
// shared with the levels. The effect templates an item names are loaded with the configuration and
// live as long as it does, so an item's handle never outlives its template.
//
//   { "GfxInfo": [ { "PassiveSkillId": 5001,
//                    "GfxList": [ { "Type": 1, "Gfx": { "Gfx": "GFX-Name", "DummyReferenceType": 1 } } ] } ] }
class PassiveSkillGfxConfig {
public:
    std::vector<PassiveSkillGfxInfo> GfxInfo;

    // Templates are read from templateFolder (a content folder); any fault (a malformed document, an
    // unknown type, a template that does not load) fails the whole configuration with a message naming
    // it, so a battle never plays half of one.
    static std::unique_ptr<PassiveSkillGfxConfig> Parse(const nlohmann::json& document, std::string_view templateFolder, std::string& error);

    // The first info of that id, or none.
    const PassiveSkillGfxInfo* Find(int skillId) const;

private:
    std::vector<std::shared_ptr<Platform::SceneTemplate>> _templates;
};

}  // namespace Corvane::Gameplay::Unit::Passives
