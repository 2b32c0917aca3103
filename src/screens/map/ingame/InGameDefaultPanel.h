#pragma once

#include <string>

#include "core/collections/Action.h"
#include "level/presentation/hud/HealthBarInstance.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Pivot.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Widget.h"
#include "ui/BasePanel.h"
#include "ui/UIButtonEnhanced.h"
#include "units/npc/AdditionalPanel.h"

namespace Corvane::Players {
class Player;
}

namespace Corvane::GUI::Panels {

// The level's main display: the boss avatar and health bar, the auto-fight toggle, the icons of the
// boss's boosts and the level's power-ups, and five anchors where level code places its own panels.
// It works only when level code calls it; its animations belong to the tween library.
//
// Lifetime: the boss-added registration and the avatar load both outlive a frame. The panel takes
// its handler off the boss-added event when it goes, and the avatar answer reaches it through a weak
// handle, so neither reaches a destroyed panel.
class InGameDefaultPanel : public UI::BasePanel {
public:
    static constexpr const char* AvatarBundle = "sprites/bossavatars";
    static constexpr const char* AutoFightKey = "autoFight";

    Platform::ObjectRef<Platform::UI::Sprite> BossHealthSprite;
    Platform::ObjectRef<Platform::UI::Sprite> BossBackgroundHealthSprite;
    int MinSize = 0;
    int MaxSize = 0;
    Platform::ObjectRef<Platform::UI::Texture> BossIcon;
    Platform::ObjectRef<Platform::UI::Sprite> AutoFightToggleSprite;
    Platform::ObjectRef<UI::UIButtonEnhanced> AutoFightButton;
    Platform::ObjectRef<Platform::UI::Grid> GridPowerUps;
    Platform::ObjectRef<Platform::GameObject> InGamePowerUpPrefab;
    Platform::ObjectRef<Platform::GameObject> InGameBoostPrefab;
    Platform::ObjectRef<Platform::UI::Widget> HealthBarWidget;
    Platform::ObjectRef<Platform::UI::Widget> ConsumableWidget;
    Platform::ObjectRef<Platform::UI::Widget> LevelConditionWidget;
    Platform::ObjectRef<Platform::UI::Widget> AutoFightWidget;
    Platform::ObjectRef<Platform::UI::Widget> SkillBarWidget;
    Platform::ObjectRef<Platform::GameObject> TopMidAnchor;
    Platform::ObjectRef<Platform::GameObject> BotMidAnchor;
    Platform::ObjectRef<Platform::GameObject> TopLeftAnchor;
    Platform::ObjectRef<Platform::GameObject> MidRightAnchor;
    Platform::ObjectRef<Platform::GameObject> BotRightAnchor;

    static InGameDefaultPanel* Instance() { return _instance.Get(); }
    // "Avatar-Ingame-{race}-{class}" of the current boss; "Avatar-Ingame-Special-None" without a
    // current boss, before or after the initial tutorial (no boss has no avatar of its own).
    static std::string AvatarName(const Players::Player* player);

    // A copy of the template at the pivot's anchor with its local transform reset; nothing for a
    // pivot without an anchor.
    Platform::GameObject* AddElement(const Platform::GameObject* prefab, Platform::UI::Pivot pivot);
    // A copy of the panel's template at its pivot's anchor, keeping the template's transform.
    Platform::GameObject* AddElement(const Gameplay::AdditionalPanel& additionalPanel);
    virtual void ToggleAutoFight();

    bool IsAutoFightActive() const { return _isAutoFightActive; }
    Gameplay::UI::InGame::HealthBar::HealthBarInstance* BossHealthBar() const { return _bossHealthBar; }
    Platform::GameObject* AnchorOf(Platform::UI::Pivot pivot) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    virtual void SetAutoAttack(bool state);
    void AdjustAutoFightVisuals();

    bool _isAutoFightActive = false;
    Platform::Tweening::TweenHandle _autoFightTweener;

private:
    void OnBossAdded();
    void LoadAvatar();
    void FillPowerUps();

    Gameplay::Callbacks::Action<> _onBossAdded;
    bool _bossAddedRegistered = false;
    Gameplay::UI::InGame::HealthBar::HealthBarInstance* _bossHealthBar = nullptr;
    static inline Platform::ObjectRef<InGameDefaultPanel> _instance;
};

}  // namespace Corvane::GUI::Panels
