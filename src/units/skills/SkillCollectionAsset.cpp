/*
 * Answers look-ups in the skill catalogue by scanning its lists from front to back. Single
 * look-ups share FirstOf and return a pointer into the catalogue or null; the others collect such
 * pointers in list order. No index is kept, so the cost grows with the list. The pointers last
 * only as long as the catalogue's lists stay in place and are not resized.
 */
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Units {

namespace {
// The list is taken by reference because the result points into it; a copy would leave the pointer
// dangling. The front() in the return type is never evaluated, so an empty list simply gives null.
template <class List, class Pred>
auto FirstOf(const List& list, Pred pred) -> decltype(&list.front()) {
    for (const auto& entry : list) {
        if (pred(entry)) return &entry;
    }
    return nullptr;
}
}  // namespace

// Both conditions must hold; a class without an entry flagged as initial gives null.
const ActiveSkillInfo* SkillCollectionAsset::GetInitialSkill(BossClass bossClass) const {
    return FirstOf(ActiveSkillInfos, [&](const ActiveSkillInfo& s) { return s.Class == bossClass && s.IsInitialSkill; });
}

const ActiveSkillInfo* SkillCollectionAsset::ActiveSkillById(int skillId) const {
    return FirstOf(ActiveSkillInfos, [&](const ActiveSkillInfo& s) { return s.GetId() == skillId; });
}

const PassiveSkillInfo* SkillCollectionAsset::PassiveSkillById(int skillId) const {
    return FirstOf(PassiveSkillInfos, [&](const PassiveSkillInfo& s) { return s.GetId() == skillId; });
}

// The active list is searched first, so an id found in both lists gives the active skill. Trinket
// and guild skills are not searched.
const ISkillInfo* SkillCollectionAsset::AnySkillById(int skillId) const {
    if (const auto* active = ActiveSkillById(skillId)) return active;
    if (const auto* passive = PassiveSkillById(skillId)) return passive;
    return nullptr;
}

// The class must match exactly: a skill of class Any is not found when asking for Warrior, even at
// the same position.
const ISkillInfo* SkillCollectionAsset::AnySkillByPosition(BossClass bossClass, int skillPosition) const {
    if (const auto* active = FirstOf(ActiveSkillInfos, [&](const ActiveSkillInfo& s) {
            return s.Class == bossClass && s.GetPosition() == skillPosition;
        })) {
        return active;
    }
    if (const auto* passive = FirstOf(PassiveSkillInfos, [&](const PassiveSkillInfo& s) {
            return s.Class == bossClass && s.GetPosition() == skillPosition;
        })) {
        return passive;
    }
    return nullptr;
}

// Unlike the single look-ups this keeps all matches; a class with none gives an empty list, not
// null.
std::vector<const ActiveSkillInfo*> SkillCollectionAsset::GetBasicAttacks(BossClass bossClass) const {
    std::vector<const ActiveSkillInfo*> result;
    for (const auto& skill : ActiveSkillInfos) {
        if (skill.Class == bossClass && skill.IsBasicAttack) result.push_back(&skill);
    }
    return result;
}

// The result is an index into the caller's list, not into the catalogue, and -1 when the skill is
// absent. Instances without a catalogue entry are passed over but still count: with a null entry
// first and the wanted skill second, the result is 1.
int SkillCollectionAsset::GetPassiveSkillInstanceIndex(int skillId, const std::vector<PassiveSkillInstance>& skills) {
    for (std::size_t i = 0; i < skills.size(); ++i) {
        if (skills[i].SkillInfo != nullptr && skills[i].SkillInfo->GetId() == skillId) return static_cast<int>(i);
    }
    return -1;
}

const GuildSkillInfo* SkillCollectionAsset::GetGuildSkillById(int id) const {
    return FirstOf(GuildSkillInfos, [&](const GuildSkillInfo& s) { return s.Id == id; });
}

std::vector<const GuildSkillInfo*> SkillCollectionAsset::GetAllGuildSkillsByLineType(GuildSkillTLineType lineType) const {
    std::vector<const GuildSkillInfo*> result;
    for (const auto& skill : GuildSkillInfos) {
        // After the dot this name is the entry's field, which shares its name with the enum type.
        if (skill.GuildSkillTLineType == lineType) result.push_back(&skill);
    }
    return result;
}

const GuildSkillConfigByAttribute* SkillCollectionAsset::GetGuildSkillInfoByAttribute(AttributeType attributeType) const {
    return FirstOf(GuildConfigByAttribute, [&](const GuildSkillConfigByAttribute& c) { return c.Attribute == attributeType; });
}

const TrinketSkillInfo* SkillCollectionAsset::TrinketSkillById(int skillId) const {
    return FirstOf(TrinketSkillInfos, [&](const TrinketSkillInfo& s) { return s.Id == skillId; });
}

const TrinketSkillInfo* SkillCollectionAsset::TrinketSkillByTrinketId(int trinketId) const {
    return FirstOf(TrinketSkillInfos, [&](const TrinketSkillInfo& s) { return s.TrinketId == trinketId; });
}

// DynamicSkillInfos is left out because its entries do not implement ISkillInfo. The guild entries
// throw std::logic_error for position, name key, sprite name, class and tier, so code walking the
// whole list must not ask those of them.
std::vector<const ISkillInfo*> SkillCollectionAsset::AllSkillInfos() const {
    std::vector<const ISkillInfo*> all;
    all.reserve(ActiveSkillInfos.size() + PassiveSkillInfos.size() + TrinketSkillInfos.size() + GuildSkillInfos.size());
    for (const auto& skill : ActiveSkillInfos) all.push_back(&skill);
    for (const auto& skill : PassiveSkillInfos) all.push_back(&skill);
    for (const auto& skill : TrinketSkillInfos) all.push_back(&skill);
    for (const auto& skill : GuildSkillInfos) all.push_back(&skill);
    return all;
}

}  // namespace Corvane::Units
