/*
 * Runs the holes from one per-frame update. Setup turns the configured chances into running sums
 * and joins the frame loop; AddEntity then gives each hole a pooled record in the shared list.
 * OnUpdate first lets a mole out when the spawn time has come, then takes back those whose time is
 * up. A hole's CurrentMole tells whether it is free, and both steps rely on it. Holes leave
 * through StopControlling, which drops the record, and Release empties the list this way before
 * the pool goes.
 */
#include "units/npc/encounters/hammertime/HammerTimeHolesController.h"

#include <algorithm>

#include "core/loop/GameLoopManager.h"
#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/MinigamesConfigurationAsset.h"
#include "units/npc/controllers/NpcControllerUtil.h"
#include "units/npc/encounters/hammertime/HammerTimeHoleUnit.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Encounters {

HammerTimeHolesController::State& HammerTimeHolesController::S() { return UnitContext::StateOf<State>(); }

namespace {

constexpr const char* UpMoleAnimation = "UpMole";
// The rise-and-fall clip plays over this many seconds at speed 1.
constexpr float MoleClipSeconds = 2.5f;

// Puts the speed back to 1 because OnAppear scales it to the lifetime of the mole that was out.
void ToDefaults(Components::AnimationComponent& animation) {
    if (animation.Animator == nullptr) return;
    AnimationUtil::StopAnimationAndGoToDefaults(animation, 1.0f);
    animation.Animator->SetSpeed(1.0f);
}

void SetSpeed(Components::AnimationComponent& animation, float speed) {
    if (animation.Animator != nullptr) animation.Animator->SetSpeed(speed);
}

}  // namespace

void HammerTimeHolesController::Setup() {
    // A repeated set-up starts from an empty state instead of adding to the running one.
    Release();
    S()._instance = std::make_unique<HammerTimeHolesController>();
    S()._wrappers = std::make_unique<std::vector<HammerTimeHoleWrapper*>>();
    S()._wrappers->reserve(DEFAULT_WRAPPER_CAPACITY);
    const auto config = Util::Alias::Get<Units::MinigamesConfigurationAsset>();
    S()._data = config != nullptr ? config->HammerTimeData : HammerTimeData{};
    S()._startTime = Platform::Time::time();
    S()._nextTimeToSpawn = S()._startTime + S()._data.InitialDelay;
    S()._weights.clear();
    S()._weights.reserve(S()._data.MolesConfig.size());
    float sum = 0.0f;
    for (const Mole& mole : S()._data.MolesConfig) {
        // Each step stores the sum so far: chances 0.5, 0.3 and 0.2 give steps 0.5, 0.8 and 1.0,
        // so a draw of 0.6 picks the second kind. If the chances add up to less than 1, a draw
        // above the last step lets no mole out.
        sum += mole.AppearChance;
        S()._weights.push_back({mole.Type, sum});
    }
    S()._wrapperPool = Npc::NpcControllerUtil::MakeWrapperPool<HammerTimeHoleWrapper>(DEFAULT_WRAPPER_CAPACITY);
    EntityUtil::RegisterEntityController(EntityControllerType::HTHolesController, S()._instance.get());
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
}

void HammerTimeHolesController::Release() {
    if (S()._instance == nullptr) return;
    // ReleaseEntity takes its record off the list, which is what moves this loop forward. A record
    // without a hole cannot be found by entity, so it is removed here by hand.
    while (S()._wrappers != nullptr && !S()._wrappers->empty()) {
        HammerTimeHoleWrapper* record = S()._wrappers->back();
        if (record->HoleUnit != nullptr) {
            S()._instance->ReleaseEntity(*record->HoleUnit);
        } else {
            S()._wrappers->pop_back();
            S()._wrapperPool->FreeInstance(record);
        }
    }
    // The frame loop and the controller registry were given a raw pointer, so both must drop it
    // before the instance is destroyed below.
    GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    EntityUtil::UnregisterEntityController(EntityControllerType::HTHolesController, S()._instance.get());
    S()._data = {};
    S()._weights.clear();
    S()._wrappers.reset();
    if (S()._wrapperPool != nullptr) S()._wrapperPool->Release();
    S()._wrapperPool.reset();
    S()._nextTimeToSpawn = 0.0f;
    S()._startTime = 0.0f;
    S()._instance.reset();
}

Entity* HammerTimeHolesController::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    Entity* entity = EntityUtil::SpawnEntity(entityTemplate, options);
    if (entity != nullptr) AddEntity(*entity);
    return entity;
}

void HammerTimeHolesController::AddEntity(IEntity& entity) { CreateAndInsertWrapper(entity); }

// Accepts only hole units and keeps one record per entity id, so adding a held hole again changes
// nothing. Without a running controller or a free record the hole stays uncontrolled.
void HammerTimeHolesController::CreateAndInsertWrapper(IEntity& entity) {
    auto* hole = dynamic_cast<HammerTimeHoleUnit*>(&entity);
    if (hole == nullptr || S()._instance == nullptr || FindWrapper(entity) != nullptr) return;
    HammerTimeHoleWrapper* record = S()._wrapperPool->UseInstance();
    if (record == nullptr) return;
    record->HoleUnit = hole;
    hole->SetEntityController(S()._instance.get());
    S()._wrappers->push_back(record);
    World::WorldManager::AddEntity(hole->Components.World);
    // Comes after the insertion, because Stop looks the hole up in the list and would otherwise do
    // nothing.
    S()._instance->Stop(entity, StopOption::All);
}

void HammerTimeHolesController::Stop(IEntity& entity, std::int32_t stopOption) {
    HammerTimeHoleWrapper* record = FindWrapper(entity);
    // Only the animation bit counts here, and only the hole's own animation is reset; CurrentMole
    // and the expiry time stay as they are.
    if (record == nullptr || (stopOption & StopOption::Animation) == 0) return;
    ToDefaults(record->HoleUnit->Components.Animation);
}

void HammerTimeHolesController::RemoveEntity(IEntity& entity) {
    HammerTimeHoleWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    HammerTimeHoleUnit* hole = record->HoleUnit;
    // The register is keyed by id, so the entry is compared with this very unit; another unit
    // found under the same id stays registered.
    if (UnitRegister::IsSetup() && UnitRegister::Entities().Item(entity.Id(), nullptr) == &hole->Components.Unit) {
        UnitRegister::UnregisterEntity(hole->Components.Unit);
    }
    World::WorldManager::RemoveEntity(hole->Components.World);
    ReleaseEntity(entity);
}

// Hides the hole and restores its attributes and status before handing it back to its pool, so the
// next use starts from the originals. StopControlling comes last because it frees the record.
void HammerTimeHolesController::ReleaseEntity(IEntity& entity) {
    HammerTimeHoleWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    HammerTimeHoleUnit* hole = record->HoleUnit;
    if (Platform::GameObject* object = hole->GetGameObject()) object->SetActive(false);
    World::WorldManager::RemoveEntity(hole->Components.World);
    AttributeUtil::ResetAttributesToOriginal(hole->Components.Attributes);
    StatusUtil::ResetStatusToOriginal(hole->Components.Status);
    if (hole->Components.Poolable.Pool != nullptr) hole->Components.Poolable.Pool->FreeInstance(hole);
    StopControlling(entity);
}

// Ends only the control: the hole is neither hidden nor reset. Its pointer is cleared before the
// record returns to the pool, so a reused record does not carry the old hole.
void HammerTimeHolesController::StopControlling(IEntity& entity) {
    HammerTimeHoleWrapper* record = FindWrapper(entity);
    if (record == nullptr) return;
    entity.SetEntityController(nullptr);
    record->HoleUnit = nullptr;
    S()._wrappers->erase(std::find(S()._wrappers->begin(), S()._wrappers->end(), record));
    S()._wrapperPool->FreeInstance(record);
}

HammerTimeHoleWrapper* HammerTimeHolesController::FindWrapper(const IEntity& entity) {
    if (S()._wrappers == nullptr) return nullptr;
    for (HammerTimeHoleWrapper* record : *S()._wrappers) {
        if (record->HoleUnit != nullptr && record->HoleUnit->Id() == entity.Id()) return record;
    }
    return nullptr;
}

HammerTimeMoleReferences* HammerTimeHolesController::FindMoleReferencesByType(HammerTimeHoleUnit& holeUnit, HammerTimeMoleType type) {
    for (HammerTimeMoleReferences& references : holeUnit.MoleReferences) {
        if (references.Type == type) return &references;
    }
    return nullptr;
}

void HammerTimeHolesController::OnUpdate() {
    // With no holes the spawn time just passes, so the first update after one is added can let a
    // mole out at once.
    if (S()._wrappers == nullptr || S()._wrappers->empty()) return;
    const float t = Platform::Time::time();
    if (t >= S()._nextTimeToSpawn) {
        auto& random = Wrappers::CVRandom::GlobalRandom();
        const int count = static_cast<int>(S()._wrappers->size());
        HammerTimeHoleUnit* hole = nullptr;
        // Holes are drawn with repetition, so a free one can be missed. With one of nine free and
        // even draws, all 18 miss it about 12 times in 100.
        for (int draw = 0; draw < MaxHoleDraws; ++draw) {
            HammerTimeHoleUnit* candidate = (*S()._wrappers)[static_cast<std::size_t>(random.RangeI(count - 1))]->HoleUnit;
            if (candidate->CurrentMole == HammerTimeMoleType::NONE) {
                hole = candidate;
                break;
            }
        }
        // Every draw found a mole: try again next frame, and let none expire meanwhile.
        if (hole == nullptr) return;
        const float r = random.RangeF(0.0f, 1.0f);
        // The first step at or above the draw wins, which relies on the sums standing in rising
        // order.
        for (const HoleWeight& weight : S()._weights) {
            if (r <= weight.Weight) {
                OnAppear(*hole, weight.Type, t);
                break;
            }
        }
        // Counted from this frame, not from the planned time, and also when no mole came out. With
        // a start at 10 and t at 25 the curve is read at 15; a value of 2 sets the next spawn to
        // 27.
        S()._nextTimeToSpawn = t + S()._data.DifficultyCurve.Evaluate(t - S()._startTime);
    }
    // A snapshot: a mole leaving never changes the list, but a release from a callback could.
    for (std::size_t i = 0; S()._wrappers != nullptr && i < S()._wrappers->size(); ++i) {
        HammerTimeHoleUnit* hole = (*S()._wrappers)[i]->HoleUnit;
        if (hole != nullptr && hole->CurrentMole != HammerTimeMoleType::NONE && hole->NextTimeUpdate <= t) OnDisappear(*hole);
    }
}

void HammerTimeHolesController::OnAppear(HammerTimeHoleUnit& holeUnit, HammerTimeMoleType type, float currentTime) {
    HammerTimeMoleReferences* references = FindMoleReferencesByType(holeUnit, type);
    const Mole* setting = S()._data.FindMoleByType(type);
    // A kind the hole or the configuration does not know stays in.
    if (references == nullptr || setting == nullptr) return;
    if (setting->LifeTime > 0.0f) {
        // Fits the whole clip into the lifetime: 1.25 seconds gives speed 2, 5 seconds gives 0.5.
        // The check above keeps a lifetime of 0 from dividing.
        const float speed = MoleClipSeconds / setting->LifeTime;
        SetSpeed(holeUnit.Components.Animation, speed);
        SetSpeed(references->AnimationComponent, speed);
    }
    if (Platform::GameObject* mole = references->Template.Get()) mole->SetActive(true);
    AnimationUtil::PlayAnimationWithDefaultTransition(holeUnit.Components.Animation, UpMoleAnimation, 1.0f);
    AnimationUtil::PlayAnimationWithDefaultTransition(references->AnimationComponent, UpMoleAnimation, 1.0f);
    // A lifetime of 0 leaves at the expiry pass of this same frame.
    holeUnit.NextTimeUpdate = currentTime + std::max(0.0f, setting->LifeTime);
    // Marks the hole as taken. The early return above skips this, so a hole that could not show
    // the mole stays free for the next draw.
    holeUnit.CurrentMole = type;
}

void HammerTimeHolesController::OnDisappear(HammerTimeHoleUnit& holeUnit) {
    if (HammerTimeMoleReferences* references = FindMoleReferencesByType(holeUnit, holeUnit.CurrentMole)) {
        ToDefaults(references->AnimationComponent);
        if (Platform::GameObject* mole = references->Template.Get()) mole->SetActive(false);
    }
    ToDefaults(holeUnit.Components.Animation);
    // Cleared last, since the lookup above needs the kind to find which mole to hide. From here
    // the hole can be drawn again.
    holeUnit.CurrentMole = HammerTimeMoleType::NONE;
}

}  // namespace Corvane::Gameplay::Unit::Encounters
