/*
 * Builds the in-level objective list from the level's conditions and opens or closes the frame
 * around it. The manager's set-up event leads to rows for the known conditions, spare rows for
 * those still to be spawned, and a subscription to later additions. From then on a condition's own
 * events refresh its row, hide it, or open the panel for a warning. Timed displays and table
 * layout are merely recorded by these calls; one job kept for the panel's life carries them out
 * frame by frame. OnDestroy stops that job and takes the panel off the events it registered on.
 */
#include "screens/map/ingame/LevelConditionProgressPanel.h"

#include "platform/engine/CloneMap.h"

#include <algorithm>

#include "level/flow/conditions/BossMustKeepHealthAboveCondition.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/conditions/UnitFromSpawnPointMustKeepHealthAboveCondition.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/tween/Ease.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "screens/map/ingame/LevelConditionGui.h"
#include "screens/map/ingame/LevelConditionHealthGui.h"
#include "screens/map/ingame/ObjectiveRowKeys.h"

namespace Corvane::GUI {

using Gameplay::Level::ILevelCondition;
using Gameplay::Level::LevelConditionManager;
using Gameplay::Level::LevelConditionResult;
using Objective::LevelConditionGui;
using Platform::Tweening::Tweens;

void LevelConditionProgressPanel::Awake() {
    // The callbacks are kept as members because the same ones are handed to Unregister later.
    _onSetup = Gameplay::Callbacks::Action<>(this, &LevelConditionProgressPanel::OnAllLevelConditionsRegistered);
    _onAdded = Gameplay::Callbacks::Action<ILevelCondition*>(this, &LevelConditionProgressPanel::AddLevelCondition);
    _onComplete = Gameplay::Callbacks::Action<ILevelCondition*>(this, &LevelConditionProgressPanel::OnComplete);
    _onUpdate = Gameplay::Callbacks::Action<ILevelCondition*, bool>(this, &LevelConditionProgressPanel::OnUpdate);
    // Room for the displays that overlap at a level's start and a warning's, so that a warning while
    // the level plays asks the heap for nothing.
    _timedDisplays.reserve(4);
    if (Platform::GameObject* container = ObjectivesTableContainer.Get()) {
        _objectivesTable = Platform::ObjectRef<Platform::UI::Table>(container->GetComponent<Platform::UI::Table>());
    }
    if (Platform::UI::Widget* frame = ObjectivesFrame.Get()) {
        _objectivesFrameGO = Platform::ObjectRef<Platform::GameObject>(frame->GetGameObject());
        _objectivesFrameCollider =
            Platform::ObjectRef<Platform::BoxCollider>(frame->GetGameObject()->GetComponent<Platform::BoxCollider>());
        // The frame starts in the collapsed state: transparent, not clickable and inactive. Expand
        // undoes all three.
        frame->SetAlpha(0.0f);
    }
    if (auto* collider = _objectivesFrameCollider.Get()) collider->SetEnabled(false);
    if (auto* frameObject = _objectivesFrameGO.Get()) frameObject->SetActive(false);
}

void LevelConditionProgressPanel::Start() {
    ButtonBinding::Bind(FrameButton, this, [](LevelConditionProgressPanel& p) { p.OnButtonClick(); });
    _levelConditiontems.clear();
    _failedLevelConditions.clear();
    KeepJob();
    LevelConditionManager* manager = LevelConditionManager::Instance();
    // When the conditions are set up before this panel starts, the shown ones get their rows here.
    // The set-up event is still registered below, and a repeat of a condition merely refreshes its
    // row.
    if (manager->Initialized()) {
        _levelConditions = manager->AllLevelConditions;
        for (const auto& condition : _levelConditions) {
            if (condition && condition->ShowInObjectives()) AddLevelCondition(condition.get());
        }
    }
    manager->OnLevelConditionSetup.Register(_onSetup);
    _setupRegistered = true;
}

// Can run more than once. The flag guards the registration, AddLevelCondition refreshes rows that
// exist, and HasRowFor skips spare rows already made.
void LevelConditionProgressPanel::OnAllLevelConditionsRegistered() {
    LevelConditionManager* manager = LevelConditionManager::Instance();
    if (!_addedRegistered) {
        manager->OnLevelConditionAdded.Register(_onAdded);
        _addedRegistered = true;
    }
    _levelConditions = manager->AllLevelConditions;
    // Room for every condition, and every one the trees will spawn, to have its row and to fail:
    // those come while the level plays.
    std::size_t rows = 0;
    // The trees' sizes are summed: one of size 1 and one of size 4 reserve room for 5 rows.
    for (const auto& condition : _levelConditions) {
        if (condition) rows += Gameplay::Level::LevelCondition::TreeSize(*condition);
    }
    _failedLevelConditions.reserve(rows);
    _levelConditiontems.reserve(rows);
    _subscribed.reserve(rows);
    _rowsMadeAhead.reserve(rows);
    // A copy: adding rows may let the manager's list grow underneath.
    const std::vector<Gameplay::Level::LevelConditionPtr> conditions = _levelConditions;
    // Hidden conditions get a row here as well; the OnUpdate that closes AddLevelCondition
    // switches it off, so it can appear later without being built.
    for (const auto& condition : conditions) {
        if (condition) AddLevelCondition(condition.get());
    }
    // Comes after the first loop so that a spare which is also in the list has its row by now and
    // is not given another.
    for (const auto& condition : conditions) {
        if (condition) MakeRowsAhead(*condition);
    }
}

// Walks down the spare children and builds their rows while the level is being set up. The rows
// stay inactive, so CalculatePanelHeight leaves them out until TakeRowMadeAhead hands them over.
// Conditions that are not a LevelCondition have no spares to walk.
void LevelConditionProgressPanel::MakeRowsAhead(const ILevelCondition& condition) {
    const auto* owner = dynamic_cast<const Gameplay::Level::LevelCondition*>(&condition);
    if (owner == nullptr) return;
    for (const auto& spare : owner->SpareChilds()) {
        if (spare == nullptr || HasRowFor(*spare)) continue;
        Platform::GameObject* barObject = nullptr;
        if (Platform::GameObject* rowObject = MakeRowObject(*spare, barObject)) {
            rowObject->SetActive(false);
            if (barObject != nullptr) barObject->SetActive(false);
            _rowsMadeAhead.push_back(RowMadeAhead{spare, Platform::ObjectRef<Platform::GameObject>(rowObject),
                                                  Platform::ObjectRef<Platform::GameObject>(barObject)});
        }
        MakeRowsAhead(*spare);
    }
}

bool LevelConditionProgressPanel::HasRowFor(const ILevelCondition& condition) const {
    // A second set-up event finds the rows it would make ahead made already.
    if (const LevelConditionGui* row = RowOf(condition.Id); row != nullptr && row->LevelCondition == &condition) return true;
    // The address is compared through the weak reference: once a spare is gone its lock gives
    // null, so a new condition at the same address does not match its old row.
    return std::any_of(_rowsMadeAhead.begin(), _rowsMadeAhead.end(),
                       [&condition](const RowMadeAhead& made) { return made.For.lock().get() == &condition; });
}

// Hands over the prepared row and bar of a condition and forgets the entry, so a row is given out
// once. Null tells AddLevelCondition to build a row now, either because none was prepared or
// because its object is gone.
Platform::GameObject* LevelConditionProgressPanel::TakeRowMadeAhead(const ILevelCondition& condition, Platform::GameObject*& barObject) {
    for (auto it = _rowsMadeAhead.begin(); it != _rowsMadeAhead.end(); ++it) {
        if (it->For.lock().get() != &condition) continue;
        Platform::GameObject* rowObject = it->Row.Get();
        barObject = it->Bar.Get();
        _rowsMadeAhead.erase(it);
        if (rowObject == nullptr) return nullptr;
        // Where a row made now would stand: after every row made before it.
        rowObject->SetActive(true);
        // The row goes last first and the bar after it, which leaves the bar directly below its
        // row.
        rowObject->GetTransform().SetAsLastSibling();
        if (barObject != nullptr) {
            barObject->SetActive(true);
            barObject->GetTransform().SetAsLastSibling();
        }
        return rowObject;
    }
    return nullptr;
}

const Platform::GameObject* LevelConditionProgressPanel::RowPrefabFor(ILevelCondition& condition) const {
    if (dynamic_cast<Gameplay::Level::UnitFromSpawnPointMustKeepHealthAboveCondition*>(&condition) != nullptr) {
        return LevelConditionHealthGuiPrefab.Get();
    }
    if (dynamic_cast<Gameplay::Level::BossMustKeepHealthAboveCondition*>(&condition) != nullptr) {
        return LevelConditionBossHealthGuiPrefab.Get();
    }
    return LevelConditionGuiPrefab.Get();
}

// Builds the row object and, for a health row that has a bar prefab, the bar as a second child of
// the same container. The bar comes through barObject, which is null for other rows. The condition
// is not attached here; AddLevelCondition does that when the row comes into use.
Platform::GameObject* LevelConditionProgressPanel::MakeRowObject(ILevelCondition& condition, Platform::GameObject*& barObject) {
    barObject = nullptr;
    Platform::GameObject* container = ObjectivesTableContainer.Get();
    const Platform::GameObject* prefab = RowPrefabFor(condition);
    if (container == nullptr || prefab == nullptr) return nullptr;
    Platform::GameObject* rowObject = Platform::Object::Instantiate(prefab, &container->GetTransform());
    LevelConditionGui* row = rowObject != nullptr ? rowObject->GetComponent<LevelConditionGui>() : nullptr;
    if (row == nullptr) return rowObject;
    const std::string rowName = ObjectiveRowKeys::RowName(RowKey(condition), rowObject->Name());
    rowObject->SetName(rowName);
    if (auto* health = dynamic_cast<Objective::LevelConditionHealthGui*>(row)) {
        if (const Platform::GameObject* barPrefab = health->LevelConditionHealthbarPrefab.Get()) {
            barObject = Platform::Object::Instantiate(barPrefab, &container->GetTransform());
            if (barObject != nullptr) {
                health->HealthbarInstance = Platform::ObjectRef<Objective::LevelConditionHealthbar>(
                    barObject->GetComponent<Objective::LevelConditionHealthbar>());
                barObject->SetName(ObjectiveRowKeys::HealthBarName(rowName));
            }
        }
    }
    return rowObject;
}

// Holds one entry per condition id: a new row under a known id takes the place of the old one, so
// RowOf finds the newest.
void LevelConditionProgressPanel::KeepRow(int conditionId, LevelConditionGui* row) {
    for (RowEntry& entry : _levelConditiontems) {
        if (entry.ConditionId != conditionId) continue;
        entry.Row = Platform::ObjectRef<LevelConditionGui>(row);
        return;
    }
    _levelConditiontems.push_back(RowEntry{conditionId, Platform::ObjectRef<LevelConditionGui>(row)});
}

// Builds the key from the root down by following Father. For condition 7 under root 3, the key of
// 3 is made first and 7 is added to it as a child.
std::string LevelConditionProgressPanel::RowKey(const ILevelCondition& condition) const {
    if (condition.IsRootObjective || condition.Father == nullptr) return ObjectiveRowKeys::Key(condition.Id);
    return ObjectiveRowKeys::ChildKey(RowKey(*condition.Father), condition.Id);
}

void LevelConditionProgressPanel::Subscribe(ILevelCondition& condition) {
    for (const Subscription& entry : _subscribed) {
        // An expired entry with the same address belongs to a condition that is gone, so it does
        // not stop the new one from being registered.
        if (entry.Condition == &condition && !entry.Alive.expired()) return;
    }
    auto* owned = dynamic_cast<Gameplay::Level::LevelCondition*>(&condition);
    std::shared_ptr<Gameplay::Level::LevelCondition> shared = owned != nullptr ? owned->weak_from_this().lock() : nullptr;
    if (!shared) {
        // Only conditions that live in shared ownership can be let go of safely later.
        Platform::Debug::LogError("LevelConditionProgressPanel: condition " + std::to_string(condition.Id) +
                                  " is not shared; its row is not kept up to date");
        return;
    }
    condition.OnComplete().Register(_onComplete);
    condition.OnStateChange().Register(_onUpdate);
    _subscribed.push_back(Subscription{&condition, std::weak_ptr<ILevelCondition>(shared)});
}

// The two events are touched only while the condition is alive; the entry is dropped either way.
void LevelConditionProgressPanel::Unsubscribe(ILevelCondition& condition) {
    for (auto it = _subscribed.begin(); it != _subscribed.end(); ++it) {
        if (it->Condition != &condition) continue;
        if (!it->Alive.expired()) {
            condition.OnComplete().Unregister(_onComplete);
            condition.OnStateChange().Unregister(_onUpdate);
        }
        _subscribed.erase(it);
        return;
    }
}

void LevelConditionProgressPanel::AddLevelCondition(ILevelCondition* levelCondition) {
    if (levelCondition == nullptr) return;
    // An optional objective the player has completed before gets neither a row nor a subscription.
    if (levelCondition->IsOptional) {
        Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
        if (handler != nullptr && handler->Player) {
            const auto& done = handler->Player->OptionalConditionsCompleted;
            if (std::find(done.begin(), done.end(), levelCondition->Id) != done.end()) return;
        }
    }
    // A condition that already has a row gets it refreshed, not a second row and a second subscription.
    if (LevelConditionGui* row = RowOf(levelCondition->Id); row != nullptr && row->LevelCondition == levelCondition) {
        OnUpdate(levelCondition, false);
        return;
    }
    Platform::GameObject* barObject = nullptr;
    Platform::GameObject* rowObject = TakeRowMadeAhead(*levelCondition, barObject);
    // Also resets barObject, which may have been set from a prepared entry whose row was gone.
    if (rowObject == nullptr) rowObject = MakeRowObject(*levelCondition, barObject);
    LevelConditionGui* row = rowObject != nullptr ? rowObject->GetComponent<LevelConditionGui>() : nullptr;
    if (row == nullptr) return;
    KeepRow(levelCondition->Id, row);
    row->LevelCondition = levelCondition;
    // Must be set before the first update: a health condition that has already failed starts its
    // bar's fade there, and that fade copies this reference to resize the panel at its end.
    row->ProgressPanel = Platform::ObjectRef<LevelConditionProgressPanel>(this);
    row->UpdateLevelConditionGui(*levelCondition);
    Subscribe(*levelCondition);
    const int height = CalculatePanelHeight();
    if (Platform::UI::Widget* frame = ObjectivesFrame.Get()) {
        const int width = frame->Width();
        if (auto* collider = _objectivesFrameCollider.Get()) {
            collider->size = Platform::Vector3(static_cast<float>(width), static_cast<float>(height), collider->size.z);
            // The box hangs down and to the right from the frame's origin: width 400 and height
            // 230 put its centre at (200, -115). The depth of the box is kept.
            collider->center = Platform::Vector3(static_cast<float>(width) * 0.5f, -static_cast<float>(height) * 0.5f, 0.0f);
        }
        frame->SetHeight(height);
    }
    // A display already running goes on: only the newest is stored (and can be stopped).
    StartTimedDisplay(InitialDisplayDelay, InitialDisplayTime);
    // The delay is spent by the first row; rows added later open the panel at once.
    InitialDisplayDelay = 0.0f;
    // Hides the row if the condition is not to be shown and then corrects the frame height, which
    // counted the row above.
    OnUpdate(levelCondition, false);
}

// Starts from 120 and adds the height of each active child plus 20. Two active rows of 40 and 30
// give 120 + 60 + 50 = 230. An active child without a widget still adds its 20, and an inactive
// one adds nothing.
int LevelConditionProgressPanel::CalculatePanelHeight() const {
    int height = 120;
    const Platform::GameObject* container = ObjectivesTableContainer.Get();
    if (container == nullptr) return height;
    const Platform::Transform& transform = container->GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Platform::GameObject* child = transform.GetChild(i)->GetGameObject();
        if (child == nullptr || !child->ActiveSelf()) continue;
        const auto* widget = child->GetComponent<Platform::UI::Widget>();
        height += (widget != nullptr ? widget->Height() : 0) + 20;
    }
    return height;
}

void LevelConditionProgressPanel::SetFrameHeight(int height) {
    if (Platform::UI::Widget* frame = ObjectivesFrame.Get()) frame->SetHeight(height);
}

LevelConditionGui* LevelConditionProgressPanel::RowOf(int conditionId) const {
    for (const RowEntry& entry : _levelConditiontems) {
        if (entry.ConditionId == conditionId) return entry.Row.Get();
    }
    return nullptr;
}

// Refreshes the row and keeps its visibility in line with the condition. The row is switched on or
// off before the height is worked out, since the height counts active children. A condition
// without a row is ignored, its warning included.
void LevelConditionProgressPanel::OnUpdate(ILevelCondition* levelCondition, bool shouldExpandToWarn) {
    if (levelCondition == nullptr) return;
    LevelConditionGui* row = RowOf(levelCondition->Id);
    if (row == nullptr) return;
    if (shouldExpandToWarn) ExpandToWarn();
    row->UpdateLevelConditionGui(*levelCondition);
    Platform::GameObject* rowObject = row->GetGameObject();
    if (!levelCondition->ShowInObjectives()) {
        rowObject->SetActive(false);
        SetFrameHeight(CalculatePanelHeight());
    } else if (!rowObject->ActiveSelf()) {
        rowObject->SetActive(true);
        SetFrameHeight(CalculatePanelHeight());
    }
}

// A failure is taken up once per id, so a repeated event does not refresh the row again. Whatever
// the result, the panel then leaves the condition's events.
void LevelConditionProgressPanel::OnComplete(ILevelCondition* levelCondition) {
    if (levelCondition == nullptr) return;
    LevelConditionGui* row = RowOf(levelCondition->Id);
    if (levelCondition->Result == LevelConditionResult::Completed) {
        if (row != nullptr) row->UpdateLevelConditionGui(*levelCondition);
    } else if (levelCondition->Result == LevelConditionResult::Failed &&
               std::find(_failedLevelConditions.begin(), _failedLevelConditions.end(), levelCondition->Id) ==
                   _failedLevelConditions.end()) {
        _failedLevelConditions.push_back(levelCondition->Id);
        if (row != nullptr) row->UpdateLevelConditionGui(*levelCondition);
    }
    Unsubscribe(*levelCondition);
}

void LevelConditionProgressPanel::Expand() {
    // Asked for even when the panel is already open, as a row may just have been added.
    RepositionTable();
    if (_expanded) return;
    _expanded = true;
    if (auto* collider = _objectivesFrameCollider.Get()) collider->SetEnabled(true);
    if (auto* frameObject = _objectivesFrameGO.Get()) frameObject->SetActive(true);
    // A collapse still under way would go on pulling the alpha to zero and then switch the frame
    // off. The new tween starts from the alpha reached: at 0.4 it runs from 0.4 to 1.
    _alphaTweener.Kill();
    const Platform::ObjectRef<Platform::UI::Widget> frame = ObjectivesFrame;
    if (frame.Get() == nullptr) return;
    _alphaTweener = Tweens::To([frame] { return frame.Get() != nullptr ? frame.Get()->Alpha() : 0.0f; },
                               [frame](float alpha) {
                                   if (auto* f = frame.Get()) f->SetAlpha(alpha);
                               },
                               1.0f, ExpandAnimationDuration)
                        .SetEase(Platform::Tweening::Ease::InOutSine)
                        .SetLink(GetGameObject());
}

// The frame stops taking clicks at once but its object stays active until the fade is over, or the
// fade would not be seen.
void LevelConditionProgressPanel::Collapse() {
    if (!_expanded) return;
    StopTimedDisplay();
    _expanded = false;
    if (auto* collider = _objectivesFrameCollider.Get()) collider->SetEnabled(false);
    _alphaTweener.Kill();
    const Platform::ObjectRef<Platform::UI::Widget> frame = ObjectivesFrame;
    const Platform::ObjectRef<Platform::GameObject> frameObject = _objectivesFrameGO;
    if (frame.Get() == nullptr) return;
    _alphaTweener = Tweens::To([frame] { return frame.Get() != nullptr ? frame.Get()->Alpha() : 0.0f; },
                               [frame](float alpha) {
                                   if (auto* f = frame.Get()) f->SetAlpha(alpha);
                               },
                               0.0f, CollapseAnimationDuration)
                        .SetEase(Platform::Tweening::Ease::InOutSine)
                        .SetLink(GetGameObject())
                        .OnComplete([frameObject] {
                            if (auto* o = frameObject.Get()) o->SetActive(false);
                        });
}

void LevelConditionProgressPanel::OnButtonClick() {
    // The player's choice overrides the stored timer, so a panel opened by hand is not closed by
    // it.
    StopTimedDisplay();
    if (_expanded) {
        Collapse();
    } else {
        Expand();
    }
}

// A new warning restarts the time instead of adding a second timer. With a warning time of 3
// seconds, warnings at 10 and 12 keep the panel open until 15, not 13.
void LevelConditionProgressPanel::ExpandToWarn() {
    StopTimedDisplay();
    StartTimedDisplay(0.0f, ExpandedWarningTime);
}

// Drops the stored display alone; older ones that it replaced run on. An id of 0 means that none
// is stored.
void LevelConditionProgressPanel::StopTimedDisplay() {
    const int stored = _timedExpandedJob;
    _timedExpandedJob = 0;
    if (stored == 0) return;
    std::erase_if(_timedDisplays, [stored](const TimedDisplay& display) { return display.Id == stored; });
}

void LevelConditionProgressPanel::StartTimedDisplay(float delay, float time) {
    KeepJob();
    TimedDisplay display;
    // Ids rise with each display, and AdvanceTimedDisplays depends on that to visit them in order.
    display.Id = _nextTimedDisplay++;
    display.ShowTime = time;
    display.StageFrame = Platform::Time::frameCount();
    // The one stored before is replaced, not stopped: it runs on to its end.
    _timedExpandedJob = display.Id;
    if (delay > 0.0f) {
        display.Stage = TimedStage::Waiting;
        display.Deadline = Platform::Time::TimeAsDouble() + delay;
        _timedDisplays.push_back(display);
        return;
    }
    display.Stage = TimedStage::Showing;
    display.Deadline = Platform::Time::TimeAsDouble() + std::max(0.0f, time);
    _timedDisplays.push_back(display);
    Expand();
}

// Called from several places, and whichever comes first creates the job. There must be one, since
// a second would advance the same displays twice in a frame.
void LevelConditionProgressPanel::KeepJob() {
    if (!_repositionJob) _repositionJob.emplace(Jobs::Job::Make(RunKeptJob(Platform::ObjectRef<LevelConditionProgressPanel>(this))));
}

void LevelConditionProgressPanel::AdvanceTimedDisplays() {
    // Expanding or collapsing may stop the stored display, so each step looks the next one up afresh.
    int lastSeen = 0;
    for (;;) {
        // Goes by id because a step can erase entries and break an iterator. With displays 3, 4
        // and 5 and 5 stored, the end of 3 collapses an open panel and drops 5, and the search
        // goes on with 4.
        auto next = std::find_if(_timedDisplays.begin(), _timedDisplays.end(),
                                 [lastSeen](const TimedDisplay& display) { return display.Id > lastSeen; });
        if (next == _timedDisplays.end()) return;
        lastSeen = next->Id;
        AdvanceTimedDisplay(lastSeen);
    }
}

void LevelConditionProgressPanel::AdvanceTimedDisplay(int id) {
    auto it = std::find_if(_timedDisplays.begin(), _timedDisplays.end(),
                           [id](const TimedDisplay& display) { return display.Id == id; });
    if (it == _timedDisplays.end()) return;
    // A stage set on this frame is first looked at on the next, as a job's wait would be.
    if (it->StageFrame >= Platform::Time::frameCount()) return;
    if (Platform::Time::TimeAsDouble() < it->Deadline) return;
    if (it->Stage == TimedStage::Waiting) {
        it->Stage = TimedStage::Showing;
        it->StageFrame = Platform::Time::frameCount();
        // Counted from now and not from the old deadline, so a late frame does not shorten the
        // time the panel is shown.
        it->Deadline = Platform::Time::TimeAsDouble() + std::max(0.0f, it->ShowTime);
        Expand();
        return;
    }
    // Erased and forgotten before the collapse, which then finds no stored display to stop unless
    // a newer one is running.
    _timedDisplays.erase(it);
    if (_timedExpandedJob == id) _timedExpandedJob = 0;
    Collapse();
}

// Leaves a request for the kept job. Several requests in one frame lead to a single layout on a
// later frame.
void LevelConditionProgressPanel::RepositionTable() {
    _repositionAsked = true;
    _repositionAskedFrame = Platform::Time::frameCount();
}

void LevelConditionProgressPanel::ResizePanel() {
    const Platform::ObjectRef<Platform::UI::Widget> frame = ObjectivesFrame;
    if (frame.Get() != nullptr) {
        Tweens::To([frame] { return frame.Get() != nullptr ? static_cast<float>(frame.Get()->Height()) : 0.0f; },
                   [frame](float height) {
                       // The tween runs on a float while the frame's height is whole, so each step
                       // is rounded.
                       if (auto* f = frame.Get()) f->SetHeight(Platform::Mathf::RoundToInt(height));
                   },
                   static_cast<float>(CalculatePanelHeight()), ExpandAnimationDuration)
            .SetLink(GetGameObject());
    }
    // Laid out once the resize has run, by the kept job.
    KeepJob();
    // A later resize overwrites this time, so the layout waits for the newest one. A negative
    // value means that none is pending.
    _repositionAt = Platform::Time::TimeAsDouble() + std::max(0.0f, ExpandAnimationDuration);
    _repositionAtFrame = Platform::Time::frameCount();
}

// Holds the panel by reference and looks it up after each yield, so the job ends by itself when
// the panel is gone.
Platform::Task LevelConditionProgressPanel::RunKeptJob(Platform::ObjectRef<LevelConditionProgressPanel> self) {
    for (;;) {
        co_yield nullptr;
        LevelConditionProgressPanel* panel = self.Get();
        if (panel == nullptr) co_return;
        panel->AdvanceTimedDisplays();
        if (panel->_repositionAt >= 0.0 && panel->_repositionAtFrame < Platform::Time::frameCount() &&
            Platform::Time::TimeAsDouble() >= panel->_repositionAt) {
            panel->_repositionAt = -1.0;
            // This marks the request with the current frame, so the check below puts it off: a
            // resize that is over on frame 50 is laid out on frame 51.
            panel->RepositionTable();
        }
        // Asked on this frame: the rows it added are laid out on the next, as the table expects.
        if (!panel->_repositionAsked || panel->_repositionAskedFrame == Platform::Time::frameCount()) continue;
        panel->_repositionAsked = false;
        if (auto* table = panel->_objectivesTable.Get()) table->Reposition();
        if (auto* scroll = panel->ScrollLevelConditions.Get()) scroll->ResetPosition();
    }
}

void LevelConditionProgressPanel::OnDestroy() {
    _timedDisplays.clear();
    _timedExpandedJob = 0;
    // The job is killed before the lists and registrations go, so it cannot advance displays on a
    // panel being taken down.
    if (_repositionJob) _repositionJob->Kill();
    _repositionJob.reset();
    _alphaTweener.Kill();
    _levelConditiontems.clear();
    _rowsMadeAhead.clear();
    _failedLevelConditions.clear();
    // The manager may be gone before the panel, and then there is nothing to unregister from.
    if (LevelConditionManager::HasInstance()) {
        LevelConditionManager* manager = LevelConditionManager::Instance();
        if (_setupRegistered) manager->OnLevelConditionSetup.Unregister(_onSetup);
        if (_addedRegistered) manager->OnLevelConditionAdded.Unregister(_onAdded);
    }
    _setupRegistered = _addedRegistered = false;
    // Every condition this panel registered on, shown or not, while it still exists.
    for (const Subscription& entry : _subscribed) {
        // The lock keeps the condition alive while both callbacks are removed; one that is already
        // gone is passed over.
        if (std::shared_ptr<ILevelCondition> condition = entry.Alive.lock()) {
            condition->OnComplete().Unregister(_onComplete);
            condition->OnStateChange().Unregister(_onUpdate);
        }
    }
    _subscribed.clear();
    _levelConditions.clear();
}

// The table, frame object and collider are not mapped here, because Awake looks them up from the
// container and the frame.
void LevelConditionProgressPanel::RemapReferences(const Platform::CloneMap& map) {
    ObjectivesFrame = map.Map(ObjectivesFrame);
    ScrollLevelConditions = map.Map(ScrollLevelConditions);
    ObjectivesTableContainer = map.Map(ObjectivesTableContainer);
    LevelConditionGuiPrefab = map.Map(LevelConditionGuiPrefab);
    FrameButton = map.Map(FrameButton);
    LevelConditionHealthGuiPrefab = map.Map(LevelConditionHealthGuiPrefab);
    LevelConditionBossHealthGuiPrefab = map.Map(LevelConditionBossHealthGuiPrefab);
}

}  // namespace Corvane::GUI
