/*
 * Decides when the player's boss may drink a potion and carries out the drinking. Setup fills the
 * context's Stock from the host; GetCanConsumePotion reads it, and ConsumePotion repeats that
 * check before it heals and updates the count and time. Release empties the potion and count and
 * drops the listeners.
 */
#include "units/core/potions/PotionManager.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "units/UnitContext.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/potions/IPotionHost.h"

namespace Corvane::Gameplay::Unit::Potions {

PotionManager::Stock& PotionManager::S() { return UnitContext::StateOf<Stock>(); }

namespace {

Components::AttributeComponent* BossAttributes(IPotionHost& host) {
    IEntity* boss = host.PlayerControlledBoss();
    return boss != nullptr ? boss->GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent) : nullptr;
}

}  // namespace

void PotionManager::Setup() {
    // The lowest float makes the elapsed time huge, so the first potion never waits for a
    // cooldown.
    LastConsumeTime() = std::numeric_limits<float>::lowest();
    // Cleared before the early returns, so a setup that stops there leaves no potion from an
    // earlier one.
    PotionAsset().reset();
    CurrentQuantity() = 0;
    IPotionHost* host = IPotionHost::Current;
    if (host == nullptr || !host->HasCurrentBoss()) return;
    host->SetUsedPotions(0);
    PotionAsset() = host->EquippedPotion();
    // A boss whose potion asset is missing drinks none, rather than drinking an unknown potion.
    if (!PotionAsset()) return;
    // A stock of 7 with a limit of 3 gives 3. A negative limit is raised to 0 because std::clamp
    // needs ordered bounds.
    CurrentQuantity() = std::clamp(host->EquippedPotionStock(), 0, std::max(0, host->MaxUsablePotionsPerLevel()));
}

void PotionManager::Release() {
    PotionAsset().reset();
    CurrentQuantity() = 0;
    OnPotionConsumed.Clear();
}

bool PotionManager::GetCanConsumePotion() {
    IPotionHost* host = IPotionHost::Current;
    if (host == nullptr || !PotionAsset() || CurrentQuantity() < 1) return false;
    Components::AttributeComponent* attributes = BossAttributes(*host);
    // Written as a negated comparison, so a NaN health also refuses the potion.
    if (attributes == nullptr || !(AttributeUtil::GetAttributeCurrentValue(*attributes, AttributeType::Health) > 0.0f)) return false;
    return Platform::Time::time() - LastConsumeTime() >= PotionAsset()->Cooldown;
}

void PotionManager::ConsumePotion() {
    if (!GetCanConsumePotion()) return;
    IPotionHost& host = *IPotionHost::Current;
    Components::AttributeComponent& attributes = *BossAttributes(host);
    // At full health nothing is spent: neither count nor cooldown changes.
    if (!(AttributeUtil::GetCurrentPercentValue(attributes, AttributeType::Health) < 1.0f)) return;
    // With HealAbsolute 0, a fraction of 0.3 and a maximum health of 2000, the heal is 600.
    const float heal = PotionAsset()->HealAbsolute > 0.0f
                           ? PotionAsset()->HealAbsolute
                           : PotionAsset()->HealPerncentage * AttributeUtil::GetAttributeMaxValue(attributes, AttributeType::Health);
    host.ConsumePotion(heal);
    --CurrentQuantity();
    if (host.BossForHireUnlocked()) host.SetUsedPotions(host.UsedPotions() + 1);
    LastConsumeTime() = Platform::Time::time();
    // Raised after the count and time are updated, so listeners read the new state.
    OnPotionConsumed.Call();
    host.CustomEvent("Level - General", "Potion", host.CurrentLevelName());
}

}  // namespace Corvane::Gameplay::Unit::Potions
