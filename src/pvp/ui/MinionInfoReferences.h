#pragma once

#include <vector>

#include "app/localization/LabelGroup.h"
#include "net/records/pvp/MinionStat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"

namespace Platform {
class CloneMap;
}

namespace Corvane::Multiplayer::GUI {

class BuffUI;
class MinionSkillUI;
class StatUI;

// The widgets of one minion info block, authored with the panel that holds it, and the statistic
// and skill widgets built from its templates (MultiplayerUIUtils::BuildInfoScreen, once).
struct MinionInfoReferences {
    Platform::ObjectRef<Localization::LabelGroup> MinionName;
    Platform::ObjectRef<Platform::UI::Label> ArchetypeName;
    int PassiveSkillCount = 0;
    int ActiveSkillCount = 0;
    float PassiveSkillSize = 1.0f;
    float ActiveSkillSize = 1.0f;
    bool InverseSkillOrder = false;
    bool UseDarkSprites = false;
    Platform::ObjectRef<GUI::BuffUI> BuffUI;
    // A StatUI's object, destroyed once the block is built.
    Platform::ObjectRef<Platform::GameObject> StatPrefab;
    std::vector<POCO::Multiplayer::MinionStat> Stats;
    Platform::ObjectRef<Platform::UI::Grid> StatsContainer;
    // A MinionSkillUI's object.
    Platform::ObjectRef<Platform::GameObject> SkillPrefab;
    Platform::ObjectRef<Platform::UI::Grid> PassiveSkillsContainer;
    Platform::ObjectRef<Platform::UI::Grid> ActiveSkillsContainer;
    Platform::Vector3 TooltipOffset;

    std::vector<Platform::ObjectRef<StatUI>> StatUIs;
    std::vector<Platform::ObjectRef<MinionSkillUI>> PassiveSkills;
    std::vector<Platform::ObjectRef<MinionSkillUI>> ActiveSkills;

    // For the component that holds the block, when it is cloned.
    void RemapReferences(const Platform::CloneMap& map);
};

}  // namespace Corvane::Multiplayer::GUI
