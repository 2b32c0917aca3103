/*
 * Runs a level's objectives from set-up to result. Root templates are cloned and handed to
 * AddObjective, which files each copy and listens for its end. That end comes back through
 * OnObjectiveCompleted, which moves the condition between the lists and, once set-up is over, asks
 * ValidateEndLevel whether FinishLevel is due. Completing a condition re-enters these same
 * methods, so walks that complete conditions go over a copy of the list, and flags are set before
 * the calls that could come back.
 */
#include "level/flow/conditions/LevelConditionManager.h"

#include <algorithm>

#include "level/flow/Level.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionReader.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"

namespace Corvane::Gameplay::Level {

namespace {
using CompletedAction = Callbacks::Action<ILevelCondition*>;
using ::Corvane::Level::LevelManager;

// The line of fathers is walked no further than a tree can be deep: a line that loops back on
// itself (a father set in code) ends the walk instead of hanging the level.
constexpr int MaxFatherSteps = 4096;

// True when root is the condition itself or stands anywhere on its line of fathers, which is how
// Revive finds a failed root together with what it spawned. A null condition gives false.
bool IsRootOf(const ILevelCondition* root, const ILevelCondition* condition) {
    int steps = 0;
    for (const ILevelCondition* c = condition; c != nullptr && steps < MaxFatherSteps; c = c->Father, ++steps) {
        if (c == root) return true;
    }
    return false;
}
}  // namespace

// Registers once. If the event is not there yet, _listening stays false and a later call can try
// again.
void LevelConditionManager::Start() {
    if (_listening || SceneUnloadEvent == nullptr) return;
    if (auto* unload = SceneUnloadEvent()) {
        unload->Register(Callbacks::Action<std::string>(this, &LevelConditionManager::OnSceneChange));
        _listening = true;
    }
}

void LevelConditionManager::OnDisable() {
    if (!_listening) return;
    _listening = false;
    if (auto* unload = SceneUnloadEvent != nullptr ? SceneUnloadEvent() : nullptr) {
        unload->Unregister(Callbacks::Action<std::string>(this, &LevelConditionManager::OnSceneChange));
    }
}

// The conditions hold callbacks into this manager, so they are detached before the base tears it
// down.
void LevelConditionManager::OnDestroy() {
    ClearAll();
    ::Corvane::Utils::SingletonComponent<LevelConditionManager>::OnDestroy();
}

std::vector<LevelConditionPtr> LevelConditionManager::OptionalLevelConditionsCompleted() const {
    std::vector<LevelConditionPtr> result;
    for (const auto& c : CompletedLevelConditions) {
        if (c->IsOptional) result.push_back(c);
    }
    return result;
}

LevelConditionManager::Snapshot::Snapshot(LevelConditionManager& owner, const std::vector<LevelConditionPtr>& list)
    : _owner(owner), _items(&_own) {
    // Walks nested at depths 0 to 3 use the owner's rooms; a fifth one falls back to its own
    // vector, which has to allocate. The depth is counted in both cases, so the destructor's
    // decrement matches.
    if (owner._snapshotDepth < SnapshotDepths) _items = &owner._snapshots[owner._snapshotDepth];
    ++owner._snapshotDepth;
    // The copied pointers share ownership, so a condition taken off the list during the walk stays
    // alive until the walk ends.
    _items->assign(list.begin(), list.end());
}

LevelConditionManager::Snapshot::~Snapshot() {
    // Its conditions are let go now, not when the next walk reuses the room.
    _items->clear();
    --_owner._snapshotDepth;
}

// While _initialized is false, a condition that ends is filed but cannot end the level, as later
// roots may not be added yet. Trees of 3 and 5 conditions, with the lists empty, reserve room for
// 8. Without a current level no objectives are added, but the set-up event is still sent.
void LevelConditionManager::SetupLevelConditions() {
    _initialized = false;
    ::Corvane::Level::Level* level = LevelManager::CurrentLevel;
    if (level != nullptr) {
        const auto& roots = LevelConditionReader::Templates(*level);
        // Room for every condition the trees can spawn once, so that a child spawned while the
        // level plays finds its place in the lists.
        std::size_t conditions = AllLevelConditions.size();
        for (const auto& root : roots) {
            if (root != nullptr) conditions += LevelCondition::TreeSize(*root);
        }
        AllLevelConditions.reserve(conditions);
        OnGoingLevelCondition.reserve(conditions);
        CompletedLevelConditions.reserve(conditions);
        FailedLevelConditions.reserve(conditions);
        for (auto& room : _snapshots) room.reserve(conditions);
        for (const auto& root : roots) {
            LevelConditionPtr copy = root->Clone();
            copy->IsRootObjective = true;
            AddObjective(copy);
            OnLevelConditionTextChange.Call(copy->Id, copy->Text);
        }
    }
    // A copy: completing an optional objective may add children to the list.
    const auto all = AllLevelConditions;
    // AddObjective skipped this check during set-up, so it is made up for here, with every root in
    // the lists.
    for (const auto& c : all) CompleteIfInPlayerOptionalObjectives(*c);
    _initialized = true;
    OnLevelConditionSetup.Call();
}

void LevelConditionManager::ClearAll() {
    // Deferred steps carry the generation they were queued under: one queued under 4 finds 5 here
    // and ends without running.
    ++_generation;
    // Every condition, ended or not, is detached: none may be reached by a unit, a spawn point or a
    // countdown once the lists let go of it.
    const auto all = AllLevelConditions;
    for (const auto& c : all) {
        // The manager stops listening first, so an ending caused by Unregister is not filed into
        // lists about to be emptied.
        c->OnComplete().Unregister(CompletedAction(this, &LevelConditionManager::OnObjectiveCompleted));
        c->Unregister();
    }
    AllLevelConditions.clear();
    OnGoingLevelCondition.clear();
    CompletedLevelConditions.clear();
    FailedLevelConditions.clear();
    _levelResult = false;
    _levelFinished = false;
    _initialized = false;
}

// The order matters because Register may complete the condition at once. It must already be in
// AllLevelConditions, or OnObjectiveCompleted would ignore it, and the handler must be on, or the
// ending would go unheard. Listeners are likewise told of the addition before any ending. Null is
// ignored.
void LevelConditionManager::AddObjective(const LevelConditionPtr& levelCondition) {
    if (levelCondition == nullptr) return;
    AllLevelConditions.push_back(levelCondition);
    OnGoingLevelCondition.push_back(levelCondition);
    // Conditions are added as the level is set up; the lists they end in get their room now, not in
    // the frame that completes or fails them.
    CompletedLevelConditions.reserve(AllLevelConditions.size());
    FailedLevelConditions.reserve(AllLevelConditions.size());
    for (auto& room : _snapshots) room.reserve(OnGoingLevelCondition.size());
    levelCondition->OnComplete().Register(CompletedAction(this, &LevelConditionManager::OnObjectiveCompleted));
    OnLevelConditionAdded.Call(levelCondition.get());
    levelCondition->Register();
    if (_initialized) CompleteIfInPlayerOptionalObjectives(*levelCondition);
}

// With done ids 7 and 12, an optional condition with Id 12 succeeds at once; an obligatory one
// with that Id is left alone.
void LevelConditionManager::CompleteIfInPlayerOptionalObjectives(ILevelCondition& levelCondition) {
    if (!levelCondition.IsOptional || PlayerOptionalConditions == nullptr) return;
    const std::vector<int>* done = PlayerOptionalConditions();
    if (done == nullptr) return;
    if (std::find(done->begin(), done->end(), levelCondition.Id) != done->end()) levelCondition.Complete(true);
}

// Turns the raw pointer a callback delivers into the owning one. Addresses alone are compared, so
// an unknown pointer is never read through.
LevelConditionPtr LevelConditionManager::Find(const std::vector<LevelConditionPtr>& list, const ILevelCondition* condition) const {
    for (const auto& c : list) {
        if (c.get() == condition) return c;
    }
    return nullptr;
}

// Erasing shifts the later entries, so no loop may be walking the same list directly when a
// condition completes.
void LevelConditionManager::Remove(std::vector<LevelConditionPtr>& list, const ILevelCondition* condition) {
    auto it = std::find_if(list.begin(), list.end(), [condition](const LevelConditionPtr& c) { return c.get() == condition; });
    if (it != list.end()) list.erase(it);
}

// Expects Result to be set already. The held pointer keeps the condition alive while the lists
// change.
void LevelConditionManager::OnObjectiveCompleted(ILevelCondition* levelCondition) {
    LevelConditionPtr held = Find(AllLevelConditions, levelCondition);
    if (held == nullptr) return;
    switch (levelCondition->Result) {
        case LevelConditionResult::Completed:
            // Listeners run before the lists change: they still find the condition among the
            // ongoing ones.
            OnLevelConditionCompleted.Call(levelCondition);
            CompletedLevelConditions.push_back(held);
            break;
        case LevelConditionResult::Failed:
            OnLevelConditionCompleted.Call(levelCondition);
            FailedLevelConditions.push_back(held);
            break;
        // A condition still ongoing keeps its handler and its place, so its real ending is heard
        // later.
        default: return;
    }
    levelCondition->OnComplete().Unregister(CompletedAction(this, &LevelConditionManager::OnObjectiveCompleted));
    // Must come before the end check, which would otherwise count an obligatory condition that has
    // just ended as still open.
    Remove(OnGoingLevelCondition, levelCondition);
    if (_initialized) ValidateEndLevel();
}

// An obligatory failure marked EndLevelWhenFail loses the level; otherwise an ongoing obligatory
// condition that can still succeed keeps it open. With just an optional and a CanOnlyFail
// condition left, the second is completed as a success, the level is won, and FinishLevel fails
// the optional one.
void LevelConditionManager::ValidateEndLevel() {
    if (_levelFinished) return;
    for (const auto& c : FailedLevelConditions) {
        if (!c->IsOptional && c->EndLevelWhenFail) {
            FinishLevel(false);
            return;
        }
    }
    for (const auto& c : OnGoingLevelCondition) {
        if (!c->IsOptional && !c->CanOnlyFail) return;
    }
    const Snapshot ongoing(*this, OnGoingLevelCondition);
    for (const auto& c : ongoing.Items()) {
        // Result is read again because completing one entry can end a later one in the copy.
        if (c->Result == LevelConditionResult::OnGoing && c->CanOnlyFail) c->Complete(true);
    }
    // The nested check after the last completion may have finished the level already; this call
    // then does nothing.
    FinishLevel(true);
}

void LevelConditionManager::FinishLevel(bool result) {
    if (_levelFinished) return;
    // Set before the completions below, which come back to ValidateEndLevel and must find the
    // level already decided.
    _levelFinished = true;
    const bool endless = LevelManager::CurrentLevel != nullptr && LevelManager::CurrentLevel->IsEndless;
    _levelResult = endless ? true : result;
    const Snapshot ongoing(*this, OnGoingLevelCondition);
    for (const auto& c : ongoing.Items()) {
        // Uses the result passed in, not the endless override: when an endless level ends with
        // false, its CanOnlyFail conditions fail although the level counts as won.
        if (c->Result == LevelConditionResult::OnGoing) c->Complete(c->CanOnlyFail ? result : false);
    }
    // Summed after the closing walk, so conditions it completed are rewarded too. The totals are
    // assigned, not added, so an end after a revive does not count earlier completions twice.
    int xp = 0;
    int gold = 0;
    int ruby = 0;
    for (const auto& c : CompletedLevelConditions) {
        xp += c->Rewards.Xp;
        gold += c->Rewards.SoftCurrency;
        ruby += c->Rewards.HardCurrency;
    }
    LevelManager::CollectedXP() = xp;
    LevelManager::CollectedGold() = gold;
    LevelManager::CollectedRuby() = ruby;
    ::Corvane::Level::GameplaySceneConfig::FinishGame(_levelResult);
}

void LevelConditionManager::Revive() {
    // Resetting a failed condition gives nothing back (no class restores its result there), so each
    // failed obligatory root comes back as a fresh copy of its template, and what it had spawned
    // leaves the failed list with it.
    const auto failed = FailedLevelConditions;
    std::vector<LevelConditionPtr> fresh;
    for (const auto& c : failed) {
        if (c->IsOptional || !c->IsRootObjective) continue;
        c->Reset();
        if (c->Result != LevelConditionResult::Failed) continue;
        auto* condition = dynamic_cast<LevelCondition*>(c.get());
        const LevelCondition* source = condition != nullptr ? condition->Template() : nullptr;
        // A failed root and its failed child, whose Father is that root, both go; a failed
        // optional root stays. The old copies remain in AllLevelConditions, where ClearAll still
        // detaches them.
        FailedLevelConditions.erase(std::remove_if(FailedLevelConditions.begin(), FailedLevelConditions.end(),
                                                   [&c](const LevelConditionPtr& f) { return IsRootOf(c.get(), f.get()); }),
                                    FailedLevelConditions.end());
        if (source != nullptr) {
            LevelConditionPtr copy = source->Clone();
            copy->IsRootObjective = true;
            fresh.push_back(copy);
        }
    }
    // Reopened before the copies are added, as one may end while registering and that ending has
    // to be judged.
    _levelFinished = false;
    for (const auto& copy : fresh) AddObjective(copy);
    ValidateEndLevel();
}

void LevelConditionManager::OnSceneChange(std::string sceneName) {
    (void)sceneName;
    ClearAll();
}

void LevelConditionManager::RunNextFrame(std::weak_ptr<LevelCondition> condition, void (*step)(LevelCondition&), int frames) {
    StartCoroutine(NextFrame(std::move(condition), step, frames, _generation));
}

// Waits at least one frame: 0 or 1 frames yield once, 3 yield three times. The parameters are
// taken by value because the coroutine outlives its caller's arguments.
Platform::Task LevelConditionManager::NextFrame(std::weak_ptr<LevelCondition> condition, void (*step)(LevelCondition&), int frames,
                                                unsigned generation) {
    for (int i = 0; i < frames || i == 0; ++i) co_yield nullptr;
    if (generation != _generation) co_return;
    // Locked after the wait, so the queue does not keep a dropped condition alive, while the step
    // itself runs on one that cannot vanish.
    if (auto held = condition.lock()) step(*held);
}

}  // namespace Corvane::Gameplay::Level
