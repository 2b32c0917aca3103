#pragma once

#include <string>
#include <vector>

#include "meta/achievements/AchievementInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Label;
class Sprite;
class Texture;
}  // namespace Platform::UI
namespace Corvane::Localization {
class LocalizeLabel;
}

namespace Corvane::Achievements {

class AchievementPanel;

// One row of the achievements screen: the entry's icon, title and description, a bar that fills to its
// progress (on its first drawing when it is out of view), the tier pips, the rewards, and once
// complete the collect button. Collecting asks the server; only its acceptance pays the rewards and
// hands the row to the panel's sequence after a collection. A refused collection leaves the row
// marked collected until it is set again. Listens to the calendar and the language while enabled.
class AchievementItem : public Platform::Component {
public:
    static constexpr const char* AchievementsBundle = "sprites/achievements";

    Platform::ObjectRef<Platform::GameObject> NotificationIcon;
    Platform::ObjectRef<Platform::UI::Texture> Icon;
    Platform::ObjectRef<Platform::UI::Sprite> ProgressionBar;
    std::vector<Platform::ObjectRef<Platform::UI::Sprite>> AchievementProgression;
    Platform::ObjectRef<Platform::GameObject> CollectButton;
    Platform::ObjectRef<Localization::LocalizeLabel> Title;
    Platform::ObjectRef<Localization::LocalizeLabel> Description;
    Platform::ObjectRef<Platform::UI::Label> Progression;
    Platform::ObjectRef<Platform::GameObject> GoldReward;
    Platform::ObjectRef<Platform::UI::Label> GoldRewardTxt;
    Platform::ObjectRef<Platform::GameObject> RubyReward;
    Platform::ObjectRef<Platform::UI::Label> RubyRewardTxt;
    Platform::ObjectRef<Platform::GameObject> VipPointsReward;
    Platform::ObjectRef<Platform::UI::Label> VipPointsRewardTxt;
    Platform::ObjectRef<Platform::GameObject> CollectGfx;
    Platform::ObjectRef<Platform::UI::Sprite> MainSprite;
    // The panel that made the row.
    Platform::ObjectRef<AchievementPanel> Panel;

    AchievementInfo Achievement;

    void Set(const AchievementInfo& achievement);
    // Plays the fill again.
    void Set();
    void SetRewards();
    void UpdateProgression();
    void UpdateLabelText();
    void Collect();
    void PrepareToReset();
    void OnPanelClose();

    float CurrentProgression() const { return _progression; }
    bool Completed() const { return _completed; }
    bool Collecting() const { return _collected; }
    bool Updating() const { return _updating; }
    bool HasEntry() const { return _hasEntry; }
    const std::string& LoadedTexture() const { return _loadedTexture; }
    int SoftCurrencyToGive() const { return _softCurrencyToGive; }
    int HardCurrencyToGive() const { return _hardCurrencyToGive; }
    int VipPointsToGive() const { return _vipPointsToGive; }
    // The row's scene name: the part still to go, with three decimals, then the title key, so a list
    // ordered by name shows the most advanced first.
    std::string OrderName() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void SetProgression();
    void AnimateFill(float from, float to, float seconds, void (*done)(AchievementItem&));
    void FillWhenDrawn();
    void ShowFill(float value);
    void ShowCompletion();
    void LightPip(std::size_t index, float delay);
    void Collected();
    void Unsubscribe();

    bool _hasEntry = false;
    int _lastId = 0;
    std::string _loadedTexture;
    float _progression = 0.0f;
    bool _completed = false;
    bool _collected = false;
    bool _updating = false;
    bool _panelHooked = false;
    int _originalProgressXSize = 0;
    int _softCurrencyToGive = 0;
    int _hardCurrencyToGive = 0;
    int _vipPointsToGive = 0;
    std::vector<int> _bossIds;
    std::vector<float> _bossProgression;
    Platform::TaskHandle _waitForDrawing{};
};

}  // namespace Corvane::Achievements
