#pragma once

#include <memory>
#include <vector>

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Platform {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Platform
namespace Platform::UI {
class Sprite;
}

namespace Corvane::LoginRewards {

class DailyRewardSlot;

// The effects of the daily login rewards panel, on the panel's own object: the selected day's idle
// particles, tinted by its reward kind, and after a collection a timed sequence (the screen darkens,
// the reward's picture swings to a target, builds up, shrinks and bursts, gold or rubies fly to their
// counters, the screen clears). For the sequence's length it holds the interface's transition lock,
// which the panel reads as "the effects are running"; the lock is let go however the sequence ends,
// its last step or the component stopping it midway.
class DailyRewardsFX : public Platform::Component {
public:
    // Reward kinds: the index into ParticleColors and SpecificExplosionRewardParticles.
    static constexpr int Gold = 0, Rubies = 1, Potions = 2, Boosters = 3, Items = 4;

    Platform::ObjectRef<Platform::UI::Sprite> ScreenBlackFade;
    Platform::ObjectRef<Platform::UI::Sprite> SelectedDailyRewardItemSprite;
    Platform::ObjectRef<Platform::Transform> SelectedDailyRewardItemPivot;
    Platform::ObjectRef<Platform::Transform> SelectedDailyRewardItem;
    Platform::ObjectRef<Platform::Transform> SelectedDailyRewardItemOriginalPlaceholder;
    Platform::ObjectRef<Platform::Transform> SelectedDailyRewardItemTargetPlaceholder;
    Platform::AnimationCurve SelectedDailyRewardRotationMovementCurve;
    Platform::AnimationCurve SelectedDailyRewardRotationCurve;
    Platform::ObjectRef<Platform::ParticleSystem> BuildUpRewardItemParticles;
    Platform::ObjectRef<Platform::ParticleSystem> ExplosionRewardItemParticles;
    std::vector<Platform::ObjectRef<Platform::GameObject>> SpecificExplosionRewardParticles;
    Platform::ObjectRef<Platform::ParticleSystem> IdleRewardItemParticles;
    std::vector<Platform::Color> ParticleColors;
    Platform::ObjectRef<Platform::Transform> GoldGFXTarget;
    Platform::ObjectRef<Platform::Transform> RubyGFXTarget;
    Platform::AnimationCurve GFXCurve;

    // Raised near the end of the sequence, while the lock is still held.
    Callback<> OnFinishAnimations{1, false};

    void OnSelectReward(DailyRewardSlot* itemSlot);
    void OnResetSelection();
    void OnCollectReward();
    Platform::Color FindRewardColor(const DailyRewardSlot* itemSlot) const;
    void SwitchExplosionParticles(const DailyRewardSlot* itemSlot);
    void TweenParticleColor(Platform::ParticleSystem* effect, const Platform::Color& colour, bool isExplosionParticle);

    int RewardIndex() const { return _rewardIndex; }
    bool Running() const { return _sequence.IsRunning(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Task RunOnRewardCollect();
    void ReleaseLock();

    std::vector<Platform::ObjectRef<Platform::ParticleSystem>> _idleRewardItemParticles;
    std::vector<Platform::ObjectRef<Platform::ParticleSystem>> _explosionRewardItemParticles;
    std::vector<Platform::ObjectRef<Platform::ParticleSystem>> _buildUpRewardItemParticles;
    int _rewardIndex = -1;
    // Whether the running sequence holds the transition lock; shared with the sequence's guard.
    std::shared_ptr<bool> _holdsLock = std::make_shared<bool>(false);
    Platform::TaskHandle _sequence;
};

}  // namespace Corvane::LoginRewards
