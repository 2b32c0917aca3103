#include "level/flow/scene/InLevelUnitTracker.h"

#include <algorithm>

#include "level/flow/SpawnPoint.h"
#include "units/core/entities/DummyReferenceType.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Level {

namespace {
using Gameplay::Level::SpawnPoint;
using Gameplay::Unit::Components::IUnitComponent;
using SpawnAction = Callback<SpawnPoint*, Gameplay::Unit::IEntity*>::ActionType;
using DeathAction = Callback<IUnitComponent*>::ActionType;

// Where a pointer at the unit points: its projectile-target point, else the unit itself.
Platform::GameObject* PointOf(Gameplay::Unit::Entity& unit) {
    if (auto* dummy = Gameplay::Unit::EntityUtil::GetDummy(unit)) {
        if (Platform::Transform* point = Gameplay::Unit::DummyUtil::GetReference(*dummy, Gameplay::Unit::DummyReferenceType::DummyProjectileTarget)) {
            return point->GetGameObject();
        }
    }
    return unit.GetGameObject();
}
}  // namespace

InLevelUnitTracker& InLevelUnitTracker::operator=(const InLevelUnitTracker& other) {
    if (this == &other) return *this;
    Unregister();
    InLevelTracker::operator=(other);
    TrackOnlyWhenAlive = other.TrackOnlyWhenAlive;
    return *this;
}

bool InLevelUnitTracker::HideInsideBounds() const {
    const SpawnPoint* point = _spawnPoint.Get();
    return point == nullptr || point->BaseConfig.HideTrackerIfInsideBounds;
}

void InLevelUnitTracker::Register() {
    Unregister();
    InLevelTracker::Register();
    Platform::GameObject* target = _target.Get();
    SpawnPoint* point = target != nullptr ? target->GetComponent<SpawnPoint>() : nullptr;
    // A target without a spawn point leaves the tracker idle.
    if (point == nullptr) return;
    _spawnPoint = point;
    point->OnSpawn.Register(SpawnAction(this, &InLevelUnitTracker::OnUnitSpawn));
    if (!TrackOnlyWhenAlive) _pointFollower = SpawnFollower(*target, HideInsideBounds());
}

void InLevelUnitTracker::OnUnitSpawn(SpawnPoint*, Gameplay::Unit::IEntity* spawned) {
    auto* unit = dynamic_cast<Gameplay::Unit::Entity*>(spawned);
    IUnitComponent* component = unit != nullptr ? Gameplay::Unit::EntityUtil::GetUnit(*unit) : nullptr;
    if (component == nullptr) return;
    // A recycled unit spawned again is watched once.
    const bool known = std::any_of(_units.begin(), _units.end(), [unit](const Watched& w) { return w.Unit.Get() == unit; });
    if (!known) component->GetOnDeathCallback().Register(DeathAction(this, &InLevelUnitTracker::OnNpcDeath));
    Platform::GameObject* at = PointOf(*unit);
    Watched* watched = nullptr;
    for (Watched& w : _units) {
        if (w.Unit.Get() == unit) watched = &w;
    }
    if (watched == nullptr) watched = &_units.emplace_back(Watched{unit, {}});
    if (TrackOnlyWhenAlive) {
        _target = at;
        RemoveFollower(watched->Follower);
        watched->Follower = SpawnFollower(*at, HideInsideBounds());
        return;
    }
    if (Followers::UIFollowTargetEnhanced* follower = _pointFollower.Get()) {
        follower->Target = Platform::ObjectRef<Platform::GameObject>(at);
    } else {
        _pointFollower = SpawnFollower(*at, HideInsideBounds());
    }
}

void InLevelUnitTracker::OnNpcDeath(IUnitComponent* component) {
    Gameplay::Unit::IEntity* dead = component != nullptr ? component->Entity() : nullptr;
    auto it = std::find_if(_units.begin(), _units.end(), [dead](const Watched& w) {
        const Gameplay::Unit::Entity* unit = w.Unit.Get();
        return unit != nullptr && static_cast<const Gameplay::Unit::IEntity*>(unit) == dead;
    });
    if (it == _units.end()) return;
    component->GetOnDeathCallback().Unregister(DeathAction(this, &InLevelUnitTracker::OnNpcDeath));
    if (TrackOnlyWhenAlive) {
        RemoveFollower(it->Follower);
    } else {
        RemoveFollower(_pointFollower);
        _pointFollower = {};
    }
    _units.erase(it);
}

int InLevelUnitTracker::FollowerCount() const {
    int count = _pointFollower.Get() != nullptr ? 1 : 0;
    for (const Watched& w : _units) count += w.Follower.Get() != nullptr ? 1 : 0;
    return count;
}

void InLevelUnitTracker::Unregister() {
    if (SpawnPoint* point = _spawnPoint.Get()) point->OnSpawn.Unregister(SpawnAction(this, &InLevelUnitTracker::OnUnitSpawn));
    _spawnPoint = {};
    for (Watched& w : _units) {
        if (Gameplay::Unit::Entity* unit = w.Unit.Get()) {
            if (IUnitComponent* component = Gameplay::Unit::EntityUtil::GetUnit(*unit)) {
                component->GetOnDeathCallback().Unregister(DeathAction(this, &InLevelUnitTracker::OnNpcDeath));
            }
        }
        RemoveFollower(w.Follower);
    }
    _units.clear();
    RemoveFollower(_pointFollower);
    _pointFollower = {};
}

void from_json(const nlohmann::json& j, InLevelUnitTracker& a) {
    Platform::Json::RequireObject(j, "InLevelUnitTracker");
    ReadTrackerFields(j, a);
    Platform::Json::Read(j, "TrackOnlyWhenAlive", a.TrackOnlyWhenAlive);
}

}  // namespace Corvane::Level
