#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "meta/quests/DailyQuestAsset.h"
#include "meta/quests/DailyQuestRewards.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Label;
class Sprite;
class Table;
class Texture;
}  // namespace Platform::UI
namespace Corvane::Localization {
class LocalizeLabel;
}

namespace Corvane::DailyQuests {

// One row of the daily quest panel: the quest's icon, texts, an animated progress bar with its
// percentage, the reward lines and the collect button. The row reads progress from the daily quest
// manager and asks it to record a collection; it sends "collect_daily_quest" at most once per quest
// shown, and only while the panel is not animating. While enabled it recomputes its rewards when a
// timed event starts or ends.
class DailyQuestItem : public Platform::Component {
public:
    static constexpr const char* QUANTITY_REWARD_FORMAT = "+{0}";
    static constexpr const char* IconBundle = "sprites/dailyquest";

    // The quest's badge object (its icon follows the notification manager).
    Platform::ObjectRef<Platform::GameObject> NotificationIcon;
    Platform::ObjectRef<Platform::UI::Texture> Icon;
    Platform::ObjectRef<Platform::UI::Sprite> ProgressionBar;
    Platform::ObjectRef<Platform::GameObject> CollectButton;
    Platform::ObjectRef<Localization::LocalizeLabel> Title;
    Platform::ObjectRef<Localization::LocalizeLabel> Description;
    Platform::ObjectRef<Platform::UI::Table> RewardTable;
    Platform::ObjectRef<Platform::UI::Label> Progression;
    Platform::ObjectRef<Platform::GameObject> GoldReward;
    Platform::ObjectRef<Platform::UI::Label> GoldRewardTxt;
    Platform::ObjectRef<Platform::GameObject> RubyReward;
    Platform::ObjectRef<Platform::UI::Label> RubyRewardTxt;
    Platform::ObjectRef<Platform::GameObject> XpReward;
    Platform::ObjectRef<Platform::UI::Label> XpRewardTxt;
    Platform::ObjectRef<Platform::GameObject> VipPointsReward;
    Platform::ObjectRef<Platform::UI::Label> VipPointsRewardTxt;
    Platform::ObjectRef<Platform::GameObject> TicketReward;
    Platform::ObjectRef<Platform::UI::Label> TicketRewardTxt;
    Platform::ObjectRef<Platform::GameObject> CollectGfx;

    // Shows a quest: texts, icon, progress, rewards; forgets an earlier collection.
    void Set(const DailyQuestAsset& quest);
    // Fills the bar again from 0.
    void Set();
    // Invisible and empty, before the row fades in again.
    void PrepareToReset();
    // Animates the bar from the last progress read to the manager's progress now.
    void UpdateProgression();
    // The collect button's action.
    void Collect();

    const DailyQuestAsset* DailyQuest() const { return _hasQuest ? &_quest : nullptr; }
    Platform::UI::Sprite* MainSprite() const { return _mainSprite.Get(); }
    float QuestProgression() const { return _progression; }
    bool Completed() const { return _completed; }
    bool CollectSent() const { return _collected; }
    const DailyQuestRewards& Rewards() const { return _rewards; }
    // The running bar tween, if any (its duration is the seconds the bar takes).
    const Platform::Tweening::TweenHandle& FillTween() const { return _fillTween; }
    // The bar's full width, taken at creation.
    int FullBarWidth() const { return _fullBarWidth; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void ComputeRewards();
    void StartFill();
    void TweenBar(float from, float to, bool hideCollectUnlessCompleted);
    void ShowBar(float value);
    void OnCollected();

    DailyQuestAsset _quest;
    bool _hasQuest = false;
    Platform::ObjectRef<Platform::UI::Sprite> _mainSprite;
    float _progression = 0.0f;
    bool _completed = false;
    bool _collected = false;
    bool _fillWhenDrawn = false;
    bool _gfxPrepared = false;
    int _fullBarWidth = 0;
    float _playerLevel = 0.0f;
    float _experienceToNextLevel = 0.0f;
    DailyQuestRewards _rewards;
    Platform::Tweening::TweenHandle _fillTween;
};

}  // namespace Corvane::DailyQuests
