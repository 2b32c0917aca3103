#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "screens/lair/ExperienceBarQueue.h"
#include "screens/lair/LairRequestGate.h"

namespace Corvane::Units::Items {
class BossInformation;
}
namespace Corvane::Gameplay::Gfx {
class PoolableGFXHandler;
}
namespace Platform::UI {
class Label;
class Sprite;
class Widget;
}

namespace Corvane::Lair {

// The lair's top bar: the player's gold and rubies, the current boss's name, level, experience bar
// and lucky charms, and the rename and buy-more buttons. It follows the player's and the boss's
// change events only while enabled, and removes only its own handlers when disabled (the other
// screens' subscriptions on the same lists stay). A rename is one request at a time and changes the
// boss and the rubies only on the server's answer.
class InformationBarHandler : public Platform::Component {
public:
    using BossPtr = std::shared_ptr<Units::Items::BossInformation>;

    int ExperienceBarMinWidth = 45;
    int ExperienceBarMaxWidth = 1192;
    bool BlockInput = false;
    // What the bar shows.
    std::string SoftCurrencyText;
    std::string HardCurrencyText;
    std::string BossNameText;
    std::string LevelText;
    std::string LuckyCharmText;
    int ExperienceBarWidth = 45;
    int LevelUpsPlayed = 0;
    // At its rank's level cap the boss area shows the max-level label and bar in place of the
    // experience bar, with its effect; below it, the rank icon.
    bool MaxLevelShown = false;
    std::string RankIconSprite;
    Platform::ObjectRef<Platform::GameObject> GfxMaxLevel;
    // The player's part: name, level, experience fill (0 to 1) and the avatar icon shown.
    std::string PlayerNameText;
    std::string PlayerLevelText;
    float PlayerExperienceFill = 0.0f;
    int PlayerAvatarShown = -1;
    // The texture asset of the boss avatar, from the bundle BossAvatarBundle.
    std::string BossAvatarName;
    static constexpr const char* BossAvatarBundle = "sprites/bossavatars";
    static constexpr float CurrencyCountSeconds = 0.5f;
    // Played when gold or rubies go down outside a tutorial; counted for the screens that watch.
    Platform::ObjectRef<Platform::GameObject> GoldLostGFX;
    Platform::ObjectRef<Platform::GameObject> RubyLostGFX;
    // The boss area, slid out to closedPosX (below -700) and back in to 0 when another boss is shown.
    Platform::ObjectRef<Platform::GameObject> BossArea;
    float closedPosX = -900.0f;
    static constexpr float SlideSeconds = 0.3f;
    // The level-up show on the boss the player controls in a level: this pooled effect at the boss,
    // the sound and a cheer. Without the effect or outside a level nothing plays.
    Platform::ObjectRef<Gameplay::Gfx::PoolableGFXHandler> LevelUpGFX;
    static constexpr const char* LevelUpSound = "LevelUp";
    static constexpr const char* CheerState = "Cheer";
    static constexpr float CheerFadeSeconds = 0.2f;
    // The tooltips shown while their buttons are held: the countdown to the next lucky-charm refill,
    // refreshed each frame while shown, and the boss's experience.
    Platform::ObjectRef<Platform::UI::Widget> LuckyCharmTooltipWidget;
    Platform::ObjectRef<Platform::UI::Widget> ExperienceTooltipWidget;
    std::string LuckyCharmTooltipText;
    std::string ExperienceTooltipText;
    static constexpr float TooltipFadeSeconds = 0.2f;
    int GoldLostPlays = 0;
    int RubyLostPlays = 0;
    BossPtr CurrentBossInformation;
    // The layout's widgets, each optional: at the end of every frame they take what the bar shows,
    // so a count in progress, a queued level-up and a tooltip's countdown reach them as they change.
    Platform::ObjectRef<Platform::UI::Label> PlayerName;
    Platform::ObjectRef<Platform::UI::Label> BossName;
    Platform::ObjectRef<Platform::UI::Label> SoftCurrencyLabel;
    Platform::ObjectRef<Platform::UI::Label> HardCurrencyLabel;
    Platform::ObjectRef<Platform::UI::Label> LuckyCharmCurrencyLabel;
    Platform::ObjectRef<Platform::UI::Label> ExperienceLevelLabel;
    Platform::ObjectRef<Platform::UI::Label> ExperienceLevelLabelPlayer;
    Platform::ObjectRef<Platform::UI::Label> LuckyCharmTooltipLabel;
    Platform::ObjectRef<Platform::UI::Label> ExperienceTooltipLabel;
    Platform::ObjectRef<Platform::UI::Sprite> PlayerExperienceBar;
    Platform::ObjectRef<Platform::UI::Widget> ExperienceBar;

    void EditBossName();
    // The avatar picker; a picked icon other than the current one is sent, and shown on the answer.
    void ChangePlayerAvatar();
    // Shows an amount at once or counted from the amount shown.
    void InnerSoftCurrencyChange(int amount, bool animate);
    void InnerHardCurrencyChange(int amount, bool animate);
    // The avatar asset of a boss: the evil boss's own picture, else race and class.
    static std::string BossAvatarAsset(const Units::Items::BossInformation& boss);
    void BuyMoreSoftCurrency();
    void BuyMoreHardCurrency();
    // A warning when the current boss's lucky charms are full, else the refill popup.
    void RefillLuckyCharm();
    void ShowLuckyCharmTooltip();
    void HideLuckyCharmTooltip();
    void ShowExperienceTooltip();
    void HideExperienceTooltip();
    bool ShowingLuckyCharmTooltip() const { return _showingLuckyCharmTooltip; }
    void CloseBossArea();
    void OpenBossArea();
    void UpdateBoss(const BossPtr& boss);
    bool RenameInFlight() const { return _rename.InFlight(); }
    bool GoldPopupKept() const { return _goldPopupOpen; }
    bool CountingLuckyCharms() const { return _isUpdatingLuckyCharm; }
    // A gold or ruby count is under way.
    bool CountingCurrencies() const;
    int RunningBarTasks() const { return _barTasks; }

    // Event handlers.
    void OnSoftCurrencyChange(int value);
    void OnHardCurrencyChange(int value);
    void OnBossExperienceChange(int experience);
    void OnBossLevelChange(int level);
    void OnLuckyCharmChange(int value);
    void OnPlayerExperienceChange(int experience);
    void OnPlayerLevelChange(int level);
    void OnVipTierChange(int tier);
    // The level texts again in the new language.
    void OnLanguageChanged();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Subscribe();
    void Unsubscribe();
    void ShowLuckyCharms(bool animated);
    void SetupExperienceBar(const Units::Items::BossInformation& boss);
    void NameTyped(bool confirmed, const std::string& typed, int price, int vipPoints);
    void Renamed(const std::string& name, int price, int vipPoints);
    Platform::Task DrainBar();
    Platform::Task DrainPlayerBar();
    // Drains one bar's queue: each target shown, then after its wait the level reached and, while
    // entries remain, the empty bar; the tasks of one queue share it.
    Platform::Task DrainQueue(ExperienceBarQueue& queue, std::function<void(int)> showTarget,
                              std::function<void(int)> showLevel, int emptyTarget, std::function<void()> ended);
    void ShowPlayer();
    void PlayLevelUpCelebration();
    void RefreshLuckyCharmTooltip();
    void ShowBossAvatar(const Units::Items::BossInformation& boss);
    void SetCurrency(std::string& text, int amount, Platform::GameObject* lost, int& lostPlays, bool animate,
                     const void* key, int& countTarget);
    Platform::Task CountLuckyCharms(float amount, float max);

    BossPtr _subscribedBoss;
    bool _subscribed = false;
    bool _luckyCharmUpdatePending = false;
    bool _isUpdatingLuckyCharm = false;
    bool _showingLuckyCharmTooltip = false;
    bool _renameSent = false;
    bool _goldPopupOpen = false;
    bool _rubyPopupOpen = false;
    int _barTasks = 0;
    ExperienceBarQueue _queue;
    // The player's bar in thousandths of its fill.
    ExperienceBarQueue _playerQueue;
    bool _avatarSent = false;
    LairRequestGate _rename;
    // The amount each currency's running count heads to.
    int _softCountTarget = 0;
    int _hardCountTarget = 0;
    // The names last written to their labels: a name is escaped on its way in, so the label's own
    // text cannot be compared with it.
    std::optional<std::string> _playerNameShown;
    std::optional<std::string> _bossNameShown;
};

}  // namespace Corvane::Lair
