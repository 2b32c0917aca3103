/*
 * Keeps timed units in one list, in order of registration, and checks it on each update of the
 * frame loop. SetToExpire appends an entry with its end time; OnUpdate and KillUnitEarly take
 * entries out and end the unit through Kill. Both remove the entry before killing, because a death
 * can change the list.
 */
#include "units/core/rules/ExpiringEntitiesManager.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "units/core/Entity.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/AttributeType.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Unit {

ExpiringEntitiesManager ExpiringEntitiesManager::_manager;

namespace {

IEntity* AsEntity(Platform::Component* component) { return component != nullptr ? dynamic_cast<IEntity*>(component) : nullptr; }

}  // namespace

void ExpiringEntitiesManager::Setup() {
    // Releasing first lets a repeated Setup start with an empty list and a single registration on
    // the loop.
    Release();
    _entries = std::make_unique<std::vector<Entry>>();
    _entries->reserve(DefaultCapacity);
    _instance = &_manager;
    GameLoop::GameLoopManager::RegisterUpdate(_instance);
}

void ExpiringEntitiesManager::Release() {
    if (_instance != nullptr) GameLoop::GameLoopManager::UnregisterUpdate(_instance);
    _instance = nullptr;
    _entries.reset();
}

void ExpiringEntitiesManager::SetToExpire(float seconds, IEntity& master, IEntity& unit) {
    if (_entries == nullptr || EntityUtil::GetAttribute(unit) == nullptr) return;
    auto* unitObject = dynamic_cast<Platform::Component*>(&unit);
    auto* masterObject = dynamic_cast<Platform::Component*>(&master);
    if (unitObject == nullptr) return;
    // The end is stored as a point in game time: 5 seconds registered at time 12 end on the first
    // update at 17 or later. A master that is no component is stored as null, which OnUpdate
    // treats as gone.
    _entries->push_back({Platform::ObjectRef<Platform::Component>(unitObject), Platform::ObjectRef<Platform::Component>(masterObject),
                         unit.Id(), Platform::Time::time() + seconds});
}

void ExpiringEntitiesManager::KillUnitEarly(int entityId) {
    if (_entries == nullptr) return;
    while (!_entries->empty() && _entries->front().UnitId == entityId) {
        // Copied, since the erase would leave a reference to the front entry invalid.
        Entry entry = _entries->front();
        _entries->erase(_entries->begin());
        if (IEntity* unit = AsEntity(entry.Unit.Get())) Kill(*unit);
    }
}

void ExpiringEntitiesManager::Kill(IEntity& unit) {
    if (AliveUtil::IsDead(unit)) return;
    if (auto* attributes = EntityUtil::GetAttribute(unit)) AttributeUtil::SetAttributeCurrentValue(*attributes, AttributeType::Health, 0.0f);
}

void ExpiringEntitiesManager::OnUpdate() {
    if (_entries == nullptr) return;
    const float now = Platform::Time::time();
    for (std::size_t i = 0; i < _entries->size();) {
        Entry& entry = (*_entries)[i];
        IEntity* unit = AsEntity(entry.Unit.Get());
        if (unit == nullptr || AliveUtil::IsDead(*unit)) {
            _entries->erase(_entries->begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        IEntity* master = AsEntity(entry.Master.Get());
        const bool masterGone = master == nullptr || AliveUtil::IsDead(*master);
        if (!masterGone && now < entry.EndTime) {
            ++i;
            continue;
        }
        // The index stays put, as the next entry moves into this place; `entry` must not be used
        // from here on.
        _entries->erase(_entries->begin() + static_cast<std::ptrdiff_t>(i));
        // The death may spawn or register again: the list is read afresh after it.
        Kill(*unit);
        // A death that leads to Release resets the list, and the loop condition would then read
        // through null.
        if (_entries == nullptr) return;
    }
}

}  // namespace Corvane::Gameplay::Unit
