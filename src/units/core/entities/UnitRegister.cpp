#include "units/core/entities/UnitRegister.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit {

namespace {
UnitRegister& Instance() {
    static UnitRegister instance;
    return instance;
}
std::unique_ptr<Collections::CVCollection<Components::IUnitComponent*>>& Table() {
    static std::unique_ptr<Collections::CVCollection<Components::IUnitComponent*>> table;
    return table;
}
}  // namespace

void UnitRegister::Setup() {
    Table() = std::make_unique<Collections::CVCollection<Components::IUnitComponent*>>(50);
    _allEntities = Table().get();
    EnemiesKilledByPlayerCount = 0;
    EnemiesCurrentCount = 0;
    IUnitRegister::Current = &Instance();
}

void UnitRegister::Release() {
    OnUnitAdded.Clear();
    OnUnitRemoved.Clear();
    if (_allEntities != nullptr) _allEntities->Clear();
    _allEntities = nullptr;
    Table().reset();
    if (IUnitRegister::Current == &Instance()) IUnitRegister::Current = nullptr;
}

Collections::CVCollection<Components::IUnitComponent*>& UnitRegister::Entities() {
    if (_allEntities == nullptr) {
        // Outside a level the register is empty rather than missing.
        static Collections::CVCollection<Components::IUnitComponent*> empty(1);
        return empty;
    }
    return *_allEntities;
}

void UnitRegister::RegisterEntity(Components::IUnitComponent& unit) {
    if (_allEntities == nullptr || unit.Entity() == nullptr) return;
    _allEntities->Add(unit.Entity()->Id(), &unit);
    if (TeamUtil::IsEnemy(Teams::PlayerTeam, unit.GetTeam())) ++EnemiesCurrentCount;
    OnUnitAdded.Call(&unit);
}

void UnitRegister::UnregisterEntity(Components::IUnitComponent& unit) {
    if (_allEntities == nullptr || unit.Entity() == nullptr) return;
    _allEntities->Remove(unit.Entity()->Id());
    if (TeamUtil::IsEnemy(Teams::PlayerTeam, unit.GetTeam())) EnemiesCurrentCount = EnemiesCurrentCount > 0 ? EnemiesCurrentCount - 1 : 0;
    OnUnitRemoved.Call(&unit);
}

void UnitRegister::SetAllActive(bool active) {
    if (_allEntities == nullptr) return;
    _allEntities->ExecuteOnAll([active](Components::IUnitComponent* unit) {
        IEntity* entity = unit->Entity();
        if (entity == nullptr) return;
        auto* world = entity->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        if (world != nullptr && world->Transform != nullptr) world->Transform->GetGameObject()->SetActive(active);
    });
}

void UnitRegister::DisableAllUnits() { SetAllActive(false); }
void UnitRegister::EnabledAllUnits() { SetAllActive(true); }

}  // namespace Corvane::Gameplay::Unit
