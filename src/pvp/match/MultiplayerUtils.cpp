/*
 * Answers the mode's rule questions from configuration tables and records looked up on each call;
 * a table that is not registered reads as 0, null or an empty list, not as an error. A formation
 * buff passes through three steps: the base value in its rarity's row, the amount GetFormationDV
 * derives from the buff's own AttributeDV, and the league curve in BuffCurve. Minion buffs take
 * their value straight from the table. Pointers handed back belong to the table, record or list
 * that was searched, so callers do not own them. The closing functions only pass new records on to
 * the installed rewards object.
 */
#include "pvp/match/MultiplayerUtils.h"

#include <algorithm>
#include <cmath>

#include "core/registry/Alias.h"
#include "net/records/pvp/Buff.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/MinionBuffConfig.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/math/Mathf.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
#include "pvp/team/inventory/InventoryList.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/team/inventory/ItemRendererList.h"
#include "core/util/TextFormat.h"
#include "platform/log/LogSink.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using Platform::Mathf;
namespace Records = POCO::Multiplayer;

// Maps dv, read as a percentage, linearly onto the configured range: with Min 10 and Max 30, a dv
// of 50 gives 20 * 50 / 100 + 10 = 20. A dv outside 0 to 100 is not clamped. Only HEALTH and
// ATTACK have a range; another statistic gives 0, as does a missing configuration.
int MultiplayerUtils::GetFormationDV(Stat stat, int dv) {
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    if (!config) return 0;
    const Records::AttributeDVRange* range = nullptr;
    if (stat == Stat::HEALTH) range = &config->FormationHealthDVRange;
    if (stat == Stat::ATTACK) range = &config->FormationAttackDVRange;
    if (range == nullptr) return 0;
    const float span = range->Max - range->Min;
    return Mathf::RoundToInt(span * static_cast<float>(dv) / 100.0f + range->Min);
}

namespace {
// The curve of a formation buff over the league, in double precision but for L x V.
int BuffCurve(int league, float value) {
    // League 4 with value 10: a is 0.22 * 25 + 1.3 = 6.8, e is 10.5 to the power 2.3, about 223.2,
    // c is about 9.22 and p is 54, so x is about 504.6 and the result is 50.
    const double l = static_cast<double>(league);
    const double a = 0.22 * (0.25 * l + 4.0) * (0.25 * l + 4.0) + 1.3;
    const double e = std::pow((0.25 * l + 8.0) * 0.5 + 6.0, 2.3);
    const double c = std::pow(1.01, e);
    // The league multiplies the value, so league 0 gives 0 whatever the value: x is then a alone,
    // 4.82, and its floor divided by 10 is 0.4.
    const float lv = static_cast<float>(league) * value;
    const double p = static_cast<double>(lv) * 1.35;
    const double x = a + c * p;
    return Mathf::FloatToInt(std::floor(x) / 10.0);
}
}  // namespace

float MultiplayerUtils::GetFormationBuffValue(const Records::FormationBuff* buff, int league, Records::Rarity rarity) {
    if (buff == nullptr) return 0.0f;
    const auto table = Util::Alias::Get<FormationBuffsAsset>();
    if (!table) return 0.0f;
    for (const auto& row : table->BuffsConfig) {
        // A row of the right rarity that lacks the attribute does not end the search; later rows
        // of that rarity are still tried.
        if (row.Rarity != rarity || !row.Values) continue;
        for (const auto& entry : *row.Values) {
            if (entry == nullptr || entry->AttributeId != buff->AttributeId) continue;
            // The DV is added before the curve, so the league scales it too: a base of 5 with a DV
            // result of 20 enters BuffCurve as 25.
            const float value = entry->Value + static_cast<float>(GetFormationDV(buff->AttributeId, buff->AttributeDV));
            return static_cast<float>(BuffCurve(league, value));
        }
    }
    return 0.0f;
}

// The first buff of the statistic decides, evaluated with the formation's own league and rarity;
// further buffs of the same statistic are not summed.
float MultiplayerUtils::GetFormationBuffValue(const Records::Formation* formation, Stat stat) {
    if (formation == nullptr || !formation->Buffs) return 0.0f;
    for (const auto& buff : *formation->Buffs) {
        if (buff != nullptr && buff->AttributeId == stat) return GetFormationBuffValue(buff.get(), formation->League, formation->Rarity);
    }
    return 0.0f;
}

// Runs the bare curve on a base value the caller supplies; no table and no DV is consulted.
int MultiplayerUtils::GetFormationBuffValueByLeague(int league, float baseValue) { return BuffCurve(league, baseValue); }

float MultiplayerUtils::GetMinionBuffValue(Records::Rarity rarity, Stat stat) {
    const auto table = Util::Alias::Get<MinionBuffsAsset>();
    if (!table) return 0.0f;
    for (const auto& row : table->BuffsConfig) {
        if (row.Rarity != rarity || !row.Values) continue;
        for (const auto& entry : *row.Values) {
            // The value is returned as it stands, with neither DV nor league curve, unlike a
            // formation's.
            if (entry != nullptr && entry->AttributeId == stat) return entry->Value;
        }
    }
    return 0.0f;
}

const Records::MinionBuffConfig* MultiplayerUtils::GetMinionBuffConfigByRarity(Records::Rarity rarity) {
    const auto table = Util::Alias::Get<MinionBuffsAsset>();
    if (!table) return nullptr;
    for (const auto& row : table->BuffsConfig) {
        // The loop binds each row by reference, so this is the address of the table's own row;
        // with a copy it would dangle.
        if (row.Rarity == rarity) return &row;
    }
    return nullptr;
}

// The first buff of the attribute wins, and the pointer is good only while the minion keeps that
// buff.
const Records::Buff* MultiplayerUtils::GetMinionBuffByAttributeId(const Records::Minion& minion, Stat stat) {
    for (const auto& buff : minion.Buffs) {
        if (buff != nullptr && buff->AttributeId == stat) return buff.get();
    }
    return nullptr;
}

// Joins two sources: the minion's own buffs say which attributes it has and which archetype each
// depends on, while the returned values are copies of the rarity's configuration entries, in the
// configuration's order.
std::vector<Records::BuffAttribute> MultiplayerUtils::GetMinionBuffs(const Records::Minion& minion, const std::vector<Archetype>& teamArchetypes) {
    std::vector<Records::BuffAttribute> buffs;
    const Records::MinionBuffConfig* row = GetMinionBuffConfigByRarity(minion.Rarity);
    if (row == nullptr || !row->Values) return buffs;
    for (const auto& entry : *row->Values) {
        if (entry == nullptr) continue;
        const Records::Buff* own = GetMinionBuffByAttributeId(minion, entry->AttributeId);
        if (own == nullptr) continue;
        // ANY needs no teammate, so it holds even for an empty team list; a TANK buff in a team of
        // ARCHER and MELEE is dropped.
        const bool held = own->MinionArchetype == Archetype::ANY ||
                          std::find(teamArchetypes.begin(), teamArchetypes.end(), own->MinionArchetype) != teamArchetypes.end();
        if (held) buffs.push_back(*entry);
    }
    return buffs;
}

// Order and duplicates are kept, but a skipped entry leaves no gap, so positions in the result
// need not match those in the input.
std::vector<POCO::Multiplayer::MinionArchetype> MultiplayerUtils::GetFormationArchetypes(
    const Records::Formation& formation, std::span<const std::shared_ptr<Records::MinionAtCell>> minionAtCells) {
    std::vector<Archetype> archetypes;
    for (const auto& entry : minionAtCells) {
        // Another player's record: an entry naming no cell of the formation is left out.
        if (entry == nullptr || !formation.Cells || entry->CellIndex < 0 ||
            static_cast<std::size_t>(entry->CellIndex) >= formation.Cells->size())
            continue;
        const auto& cell = (*formation.Cells)[static_cast<std::size_t>(entry->CellIndex)];
        if (cell != nullptr) archetypes.push_back(cell->Archetype);
    }
    return archetypes;
}

const Records::EquippedFormation* MultiplayerUtils::GetEquippedFormation(const Records::MultiplayerData& data) {
    if (!data.EquippedFormations || !data.Formations) return nullptr;
    for (const auto& equipped : *data.EquippedFormations) {
        if (equipped == nullptr || equipped->SlotId != data.CurrentFormationSlot) continue;
        // An entry of the right slot whose formation is not held does not end the search; a later
        // entry of the same slot can still answer.
        const bool held = std::any_of(data.Formations->begin(), data.Formations->end(),
                                      [&](const auto& formation) { return formation != nullptr && formation->Id == equipped->FormationId; });
        if (held) return equipped.get();
    }
    return nullptr;
}

bool MultiplayerUtils::CanApplyDebuff(Gameplay::Unit::IEntity* entity) {
    // The null test has to come first, since IsDead is given a reference. A living entity must
    // also have both the effect component and the flag tested below.
    if (entity == nullptr || Gameplay::Unit::AliveUtil::IsDead(*entity)) return false;
    if (entity->FindEntityComponent(Gameplay::Unit::EntityComponentIds::ApplicableEffectComponent) == nullptr) return false;
    return (entity->Flags() & Gameplay::Unit::EntityContraint::CanTakeSkillDamage) != 0u;
}

int MultiplayerUtils::CalculateDamageAttributeComponent(const Gameplay::Unit::Components::AttributeComponent& attributes, float multiplier) {
    // An absent attack attribute counts as 0, which makes the damage 0.
    const float attack = attributes.AttackPower != nullptr ? attributes.AttackPower->CurrentValue : 0.0f;
    return CalculateDamageAttackValue(attack, multiplier);
}

// Rounds up, so a positive product deals at least 1: attack 10 at 0.03 is 0.3 and gives 1, and 15
// at 1.5 is 22.5 and gives 23.
int MultiplayerUtils::CalculateDamageAttackValue(float attack, float multiplier) { return Mathf::CeilToInt(attack * multiplier); }

namespace {
// A unit's death that left its health up points at a skill that hurt it outside the pipeline; the
// administrator's build names the unit's skills so the fault can be traced.
void ReportDeadWithHealth(const MultiplayerUnit& unit) {
    // Returns before touching the skills unless the current player is an administrator. For one,
    // each GetPartyHealth call that meets such a unit logs again.
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr || !player->IsAdministrator) return;
    std::string text = "THE MINION IS DEAD BUT STILL HAS HEALTH. SKILLS :";
    for (const auto* skill : unit.BasicComponents.SkillCaster.Skills) {
        const auto* minionSkill = dynamic_cast<const MultiplayerSkillComponent*>(skill);
        // A skill reads as its asset's name, one without a name as its component id.
        const std::string id = std::to_string(skill->UniqueComponentTypeId());
        // The view may point into id, which is why id is a named local: it has to live until
        // Format has read it.
        const std::string_view name = minionSkill != nullptr && !minionSkill->Name.empty() ? std::string_view(minionSkill->Name) : std::string_view(id);
        text += Util::TextFormat::Format(" {0} ", {name});
    }
    Platform::Debug::LogError(text);
}
}  // namespace

int MultiplayerUtils::GetPartyHealth(const Party& party) {
    int sum = 0;
    for (const auto& handle : party) {
        MultiplayerUnit* unit = handle.Get();
        if (unit == nullptr) continue;
        const auto* attributes = unit->BasicComponents.Attributes.Health != nullptr ? &unit->BasicComponents.Attributes : nullptr;
        if (attributes == nullptr) continue;
        // Rounded and floored at 0 per unit, before summing: two units at 10.4 count 20, not 21,
        // and one at -3 takes nothing from the others.
        const int health = std::max(0, Mathf::RoundToInt(attributes->Health->CurrentValue));
        // A dead unit whose health was not brought down counts nothing.
        if (Gameplay::Unit::AliveUtil::IsDead(unit->BasicComponents.Status)) {
            // The test uses the rounded health, so a dead unit left with 0.4 is not reported.
            if (health > 0) ReportDeadWithHealth(*unit);
            continue;
        }
        sum += health;
    }
    return sum;
}

ItemRenderer* MultiplayerUtils::GetItemRendererByIndexAndType(int index, POCO::Multiplayer::ClassType type, const InventoryList* list) {
    const ItemRendererList* cards = list != nullptr ? list->List.Get() : nullptr;
    if (cards == nullptr || cards->Renderers == nullptr) return nullptr;
    for (const auto& ref : *cards->Renderers) {
        ItemRenderer* card = ref.Get();
        // Indexes restart for each kind, so the type has to match as well. HasItem is asked before
        // Item is read, as a card may be showing nothing.
        if (card != nullptr && card->HasItem() && card->Item().Type == type && card->Item().Index == index) return card;
    }
    return nullptr;
}

void MultiplayerUtils::AddMinions(const Wire::List<std::shared_ptr<POCO::Multiplayer::Minion>>& minions) {
    // The pointer is read once into the condition, so the object tested is the one called.
    if (Players::IMultiplayerRewards* rewards = Players::IMultiplayerRewards::Current; rewards != nullptr && minions) rewards->AddMinions(minions);
}

void MultiplayerUtils::AddFormations(const Wire::List<std::shared_ptr<POCO::Multiplayer::Formation>>& formations) {
    if (Players::IMultiplayerRewards* rewards = Players::IMultiplayerRewards::Current; rewards != nullptr && formations) rewards->AddFormations(formations);
}

void MultiplayerUtils::AddNewUpgradeBoxes(const Wire::List<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>& boxes) {
    // The list itself is passed on here, so its presence must be tested before it is dereferenced.
    if (Players::IMultiplayerRewards* rewards = Players::IMultiplayerRewards::Current; rewards != nullptr && boxes) rewards->AddNewUpgradeBoxes(*boxes);
}

void MultiplayerUtils::AddNewContent(const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) {
    if (Players::IMultiplayerRewards* rewards = Players::IMultiplayerRewards::Current; rewards != nullptr && content) rewards->AddNewContent(*content);
}

void MultiplayerUtils::ReoderInventory() {
    if (Players::IMultiplayerRewards* rewards = Players::IMultiplayerRewards::Current) rewards->ReoderInventory();
}

}  // namespace Corvane::Multiplayer
