#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/collections/Action.h"
#include "core/loop/Job.h"
#include "level/flow/conditions/ILevelCondition.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI {

namespace Objective {
class LevelConditionGui;
}

// The objective list of the level's display: one row per level condition, kept in step with the
// conditions' events. The list sits in a frame that is normally hidden; it shows itself for a while
// when rows are added and when a condition asks for attention, and a tap toggles it.
//
// Lifetime: the panel registers on the condition manager's events and on every condition it made a
// row for, and takes every one of those registrations back when it goes (whether the condition is
// shown or not). Its timed displays and waits are frame-stepped tasks that reach it only through a
// weak handle, so none reaches a destroyed panel. A condition that gets a second row (the set-up
// event coming again) has its row refreshed rather than a second one made and subscribed twice.
class LevelConditionProgressPanel : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Widget> ObjectivesFrame;
    Platform::ObjectRef<Platform::UI::ScrollView> ScrollLevelConditions;
    Platform::ObjectRef<Platform::GameObject> ObjectivesTableContainer;
    Platform::ObjectRef<Platform::GameObject> LevelConditionGuiPrefab;
    // The button over the frame that shows or hides the list.
    Platform::ObjectRef<UI::UIButtonEnhanced> FrameButton;
    Platform::ObjectRef<Platform::GameObject> LevelConditionHealthGuiPrefab;
    Platform::ObjectRef<Platform::GameObject> LevelConditionBossHealthGuiPrefab;
    float InitialDisplayDelay = 1.0f;
    float InitialDisplayTime = 6.0f;
    float ExpandedWarningTime = 3.0f;
    float ExpandAnimationDuration = 0.3f;
    float CollapseAnimationDuration = 0.3f;

    void OnButtonClick();
    void ExpandToWarn();
    void Expand();
    void Collapse();
    void ResizePanel();
    void RepositionTable();
    int CalculatePanelHeight() const;
    int TargetHeight() const { return CalculatePanelHeight(); }

    bool Expanded() const { return _expanded; }
    Objective::LevelConditionGui* RowOf(int conditionId) const;
    std::size_t RowCount() const { return _levelConditiontems.size(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void OnAllLevelConditionsRegistered();
    void AddLevelCondition(Gameplay::Level::ILevelCondition* levelCondition);
    void OnUpdate(Gameplay::Level::ILevelCondition* levelCondition, bool shouldExpandToWarn);
    void OnComplete(Gameplay::Level::ILevelCondition* levelCondition);
    void Subscribe(Gameplay::Level::ILevelCondition& condition);
    void Unsubscribe(Gameplay::Level::ILevelCondition& condition);
    void SetFrameHeight(int height);
    void StopTimedDisplay();
    void StartTimedDisplay(float delay, float time);
    void KeepJob();
    void AdvanceTimedDisplays();
    void AdvanceTimedDisplay(int id);
    static Platform::Task RunKeptJob(Platform::ObjectRef<LevelConditionProgressPanel> self);
    std::string RowKey(const Gameplay::Level::ILevelCondition& condition) const;
    const Platform::GameObject* RowPrefabFor(Gameplay::Level::ILevelCondition& condition) const;
    Platform::GameObject* MakeRowObject(Gameplay::Level::ILevelCondition& condition, Platform::GameObject*& barObject);
    void MakeRowsAhead(const Gameplay::Level::ILevelCondition& condition);
    bool HasRowFor(const Gameplay::Level::ILevelCondition& condition) const;
    Platform::GameObject* TakeRowMadeAhead(const Gameplay::Level::ILevelCondition& condition, Platform::GameObject*& barObject);
    void KeepRow(int conditionId, Objective::LevelConditionGui* row);

    Platform::ObjectRef<Platform::BoxCollider> _objectivesFrameCollider;
    Platform::ObjectRef<Platform::GameObject> _objectivesFrameGO;
    Platform::ObjectRef<Platform::UI::Table> _objectivesTable;
    // One job for the panel's life runs the timed display (a warning while the level plays restarts
    // it) and lays the table out on the frame after it is asked or once a resize has run, so that
    // neither starts a job of its own.
    std::optional<Jobs::Job> _repositionJob;
    // Every timed display under way: one started while another runs does not stop it, and only the
    // newest (the stored one) can be stopped by a tap, a warning or a collapse.
    enum class TimedStage { Waiting, Showing };
    struct TimedDisplay {
        int Id = 0;
        TimedStage Stage = TimedStage::Waiting;
        double Deadline = 0.0;
        float ShowTime = 0.0f;
        int StageFrame = 0;
    };
    std::vector<TimedDisplay> _timedDisplays;
    int _timedExpandedJob = 0;  // the stored display's id, 0 for none
    int _nextTimedDisplay = 1;
    double _repositionAt = -1.0;
    int _repositionAtFrame = 0;
    bool _repositionAsked = false;
    int _repositionAskedFrame = 0;
    std::vector<Gameplay::Level::LevelConditionPtr> _levelConditions;
    // The conditions this panel is registered on, each once, held weakly: a condition that has gone
    // (its manager cleared it) has taken its event lists with it.
    struct Subscription {
        Gameplay::Level::ILevelCondition* Condition = nullptr;
        std::weak_ptr<Gameplay::Level::ILevelCondition> Alive;
    };
    std::vector<Subscription> _subscribed;
    // One row a condition id, the newest kept; a short list the panel gives room at set-up.
    struct RowEntry {
        int ConditionId = 0;
        Platform::ObjectRef<Objective::LevelConditionGui> Row;
    };
    std::vector<RowEntry> _levelConditiontems;
    // The rows of the conditions still to come (the copies the conditions made ahead of their
    // children), made inactive at set-up, named and with their bars, each taken by its condition.
    struct RowMadeAhead {
        std::weak_ptr<Gameplay::Level::ILevelCondition> For;
        Platform::ObjectRef<Platform::GameObject> Row;
        Platform::ObjectRef<Platform::GameObject> Bar;
    };
    std::vector<RowMadeAhead> _rowsMadeAhead;
    std::vector<int> _failedLevelConditions;
    bool _expanded = false;
    bool _setupRegistered = false;
    bool _addedRegistered = false;
    Platform::Tweening::TweenHandle _alphaTweener;
    Gameplay::Callbacks::Action<> _onSetup;
    Gameplay::Callbacks::Action<Gameplay::Level::ILevelCondition*> _onAdded;
    Gameplay::Callbacks::Action<Gameplay::Level::ILevelCondition*> _onComplete;
    Gameplay::Callbacks::Action<Gameplay::Level::ILevelCondition*, bool> _onUpdate;
};

}  // namespace Corvane::GUI
