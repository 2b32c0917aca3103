/*
 * Sets up the level's display in Awake and then reacts to calls from outside. Awake reads the
 * stored auto-fight choice, attaches the boss's health bar at once or when the boss arrives,
 * requests the avatar and fills the icon grid. Later a tap on the toggle flips the choice, stores
 * it, passes it to the boss controller and fades the sprite, while level code hangs its own panels
 * on the anchors. _bossAddedRegistered records whether the boss-added handler is still on the
 * event and has to be taken off.
 */
#include "screens/map/ingame/InGameDefaultPanel.h"

#include "platform/engine/CloneMap.h"

#include "app/assets/CVAssetManager.h"
#include "app/hud/InGameBoostIcon.h"
#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "core/util/ExtensionMethods.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/hud/HealthBarController.h"
#include "meta/powerups/PowerUpLookup.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/BossUtil.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "screens/map/ingame/InGamePowerUpIcon.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"

namespace Corvane::GUI::Panels {

using Gameplay::UI::InGame::HealthBar::HealthBarController;
using Platform::UI::Pivot;
using Platform::Tweening::Tweens;
using Gameplay::Unit::Controllers::BossController;

void InGameDefaultPanel::Awake() {
    // Built before the registration and kept as a member, because Register and Unregister are
    // given the same action.
    _onBossAdded = Gameplay::Callbacks::Action<>(this, &InGameDefaultPanel::OnBossAdded);
    // Only a stored 1 turns auto-fight on; a missing key reads as 0.
    _isAutoFightActive = Platform::PlayerPrefs::GetInt(AutoFightKey, 0) == 1;
    // With a boss already present the handler runs directly and is not registered; the flag then
    // stays false, and neither OnBossAdded nor OnDestroy unregisters it.
    if (BossController::PlayerControlledBoss() == nullptr) {
        BossController::OnPlayerControlledBossAdded.Register(_onBossAdded);
        _bossAddedRegistered = true;
    } else {
        OnBossAdded();
    }
    LoadAvatar();
    AdjustAutoFightVisuals();
    FillPowerUps();
    // Set last, so Instance() does not give out this panel until the steps above have run.
    _instance = Platform::ObjectRef<InGameDefaultPanel>(this);
}

void InGameDefaultPanel::Start() {
    ButtonBinding::Bind(AutoFightButton, this, [](InGameDefaultPanel& p) { p.ToggleAutoFight(); });
}

void InGameDefaultPanel::OnDestroy() {
    // OnBossAdded may already have taken the handler off; the flag keeps it from being removed
    // twice.
    if (_bossAddedRegistered) BossController::OnPlayerControlledBossAdded.Unregister(_onBossAdded);
    _bossAddedRegistered = false;
    _onBossAdded = {};
    _bossHealthBar = nullptr;
    _autoFightTweener.Kill();
    // A panel that awoke later has taken the instance over and keeps it.
    if (_instance.Get() == this) _instance.Reset();
    BasePanel::OnDestroy();
}

void InGameDefaultPanel::OnBossAdded() {
    if (_bossAddedRegistered) BossController::OnPlayerControlledBossAdded.Unregister(_onBossAdded);
    _bossAddedRegistered = false;
    // One bar per panel: a later boss-added event finds the handler gone.
    if (_bossHealthBar != nullptr) return;
    auto* alive = BossController::PlayerControlledAliveComponent();
    if (alive == nullptr) return;
    _bossHealthBar = HealthBarController::RegisterBossHealthBar(alive, MinSize, MaxSize, BossHealthSprite.Get(),
                                                                 BossBackgroundHealthSprite.Get());
}

std::string InGameDefaultPanel::AvatarName(const Players::Player* player) {
    const Players::Player::Boss* boss =
        player != nullptr ? const_cast<Players::Player*>(player)->CurrentBoss() : nullptr;
    if (boss == nullptr) return "Avatar-Ingame-Special-None";
    return "Avatar-Ingame-" + Utils::EnumCache<Units::UnitRace>::String(boss->UnitType.Race) + "-" +
           Utils::EnumCache<Units::UnitClassNew>::String(boss->UnitType.Class);
}

void InGameDefaultPanel::LoadAvatar() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    // The name is fixed before the load starts, so a change of boss while the bundle loads does
    // not alter which avatar is set.
    const std::string name = AvatarName(handler != nullptr ? handler->Player.get() : nullptr);
    const Platform::ObjectRef<InGameDefaultPanel> self(this);
    Assets::CVAssetManager::LoadAssetBundle(AvatarBundle, [self, name](Assets::LoadedBundle bundle) {
        InGameDefaultPanel* panel = self.Get();
        if (panel == nullptr) return;
        // A failed load and a bundle without the name end the same way: the error is logged and
        // the icon keeps its texture.
        if (!bundle || !bundle->Contains(name)) {
            Platform::Debug::LogError("InGameDefaultPanel: no avatar " + name + " in " + AvatarBundle);
            return;
        }
        if (Platform::UI::Texture* icon = panel->BossIcon.Get()) icon->TextureName = name;
    });
}

void InGameDefaultPanel::FillPowerUps() {
    Platform::UI::Grid* grid = GridPowerUps.Get();
    if (grid == nullptr) return;
    Platform::Transform* parent = &grid->GetGameObject()->GetTransform();
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    const Players::Player::Boss* boss =
        handler != nullptr && handler->Player ? handler->Player->CurrentBoss() : nullptr;
    // Boosts need a current boss and power-ups do not, so each part checks its own prefab and
    // source and can be filled without the other.
    if (const Platform::GameObject* boostPrefab = InGameBoostPrefab.Get(); boostPrefab != nullptr && boss != nullptr) {
        for (POCO::Boss::BoostType type : {POCO::Boss::BoostType::XP, POCO::Boss::BoostType::LOOT}) {
            if (!Players::BossUtil::HasBoostActive(*boss, type)) continue;
            Platform::GameObject* copy = Platform::Object::Instantiate(boostPrefab, parent);
            if (auto* icon = copy != nullptr ? copy->GetComponent<InGameBoostIcon>() : nullptr) icon->Setup(type, false);
        }
    }
    const Platform::GameObject* powerUpPrefab = InGamePowerUpPrefab.Get();
    Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    if (powerUpPrefab != nullptr && holder != nullptr) {
        for (int id : Level::LevelManager::CurrentLevelPowerUpIds.Get()) {
            std::shared_ptr<PowerUps::PowerUpAsset> powerUp = PowerUps::PowerUpLookup::GetPowerUpById(*holder, id);
            // An id the lookup does not know adds no copy: of ids 3, 8 and 5 with 8 unknown, two
            // copies are made.
            if (!powerUp) continue;
            Platform::GameObject* copy = Platform::Object::Instantiate(powerUpPrefab, parent);
            if (auto* icon = copy != nullptr ? copy->GetComponent<In_Game::InGamePowerUpIcon>() : nullptr) {
                icon->Setup(powerUp);
            }
        }
    }
    // Called once, after the last copy, so the layout takes in all the new children.
    grid->Reposition();
}

// Five pivots have an anchor field. Any other pivot gives null, as does an anchor that is not set,
// and both AddElement overloads then return null without making a copy.
Platform::GameObject* InGameDefaultPanel::AnchorOf(Pivot pivot) const {
    switch (pivot) {
        case Pivot::TopLeft: return TopLeftAnchor.Get();
        case Pivot::Top: return TopMidAnchor.Get();
        case Pivot::Right: return MidRightAnchor.Get();
        case Pivot::Bottom: return BotMidAnchor.Get();
        case Pivot::BottomRight: return BotRightAnchor.Get();
        default: return nullptr;
    }
}

Platform::GameObject* InGameDefaultPanel::AddElement(const Platform::GameObject* prefab, Pivot pivot) {
    Platform::GameObject* anchor = AnchorOf(pivot);
    if (anchor == nullptr || prefab == nullptr) return nullptr;
    Platform::GameObject* copy = Platform::Object::Instantiate(prefab, &anchor->GetTransform());
    if (copy != nullptr) Utils::ExtensionMethods::Reset(&copy->GetTransform());
    return copy;
}

Platform::GameObject* InGameDefaultPanel::AddElement(const Gameplay::AdditionalPanel& additionalPanel) {
    Platform::GameObject* anchor = AnchorOf(additionalPanel.Pivot);
    const Platform::GameObject* prefab = additionalPanel.Prefab.Get();
    if (anchor == nullptr || prefab == nullptr) return nullptr;
    return Platform::Object::Instantiate(prefab, &anchor->GetTransform());
}

void InGameDefaultPanel::ToggleAutoFight() {
    // The flip comes first, since the steps below use the new value. From off, one tap stores 1,
    // passes true on and fades the sprite to alpha 1; the next stores 0, passes false on and fades
    // it to 0.
    _isAutoFightActive = !_isAutoFightActive;
    Platform::PlayerPrefs::SetInt(AutoFightKey, _isAutoFightActive ? 1 : 0);
    SetAutoAttack(_isAutoFightActive);
    AdjustAutoFightVisuals();
}

void InGameDefaultPanel::SetAutoAttack(bool state) { BossController::SetAutoAttack(state); }

void InGameDefaultPanel::AdjustAutoFightVisuals() {
    Platform::UI::Sprite* sprite = AutoFightToggleSprite.Get();
    if (sprite == nullptr) return;
    // A fade still running would write the alpha against the new one. The new fade starts from the
    // sprite's present alpha: switched off at 0.4, it goes from 0.4 to 0 in 0.2 s without a jump.
    _autoFightTweener.Kill();
    // The steps hold the sprite weakly and do not hold the panel. Once the sprite is gone, the
    // getter gives 0 and the setter does nothing.
    const Platform::ObjectRef<Platform::UI::Sprite> ref = AutoFightToggleSprite;
    _autoFightTweener = Tweens::To([ref] { return ref.Get() != nullptr ? ref.Get()->Alpha() : 0.0f; },
                                   [ref](float alpha) {
                                       if (Platform::UI::Sprite* s = ref.Get()) s->SetAlpha(alpha);
                                   },
                                   _isAutoFightActive ? 1.0f : 0.0f, 0.2f)
                            .SetLink(sprite->GetGameObject());
}

// A reference field added to the panel needs its own line here, or a copy keeps the object of the
// panel it was cloned from. The sizes are plain numbers and need no mapping.
void InGameDefaultPanel::RemapReferences(const Platform::CloneMap& map) {
    BossHealthSprite = map.Map(BossHealthSprite);
    BossBackgroundHealthSprite = map.Map(BossBackgroundHealthSprite);
    BossIcon = map.Map(BossIcon);
    AutoFightToggleSprite = map.Map(AutoFightToggleSprite);
    AutoFightButton = map.Map(AutoFightButton);
    GridPowerUps = map.Map(GridPowerUps);
    InGamePowerUpPrefab = map.Map(InGamePowerUpPrefab);
    InGameBoostPrefab = map.Map(InGameBoostPrefab);
    HealthBarWidget = map.Map(HealthBarWidget);
    ConsumableWidget = map.Map(ConsumableWidget);
    LevelConditionWidget = map.Map(LevelConditionWidget);
    AutoFightWidget = map.Map(AutoFightWidget);
    SkillBarWidget = map.Map(SkillBarWidget);
    TopMidAnchor = map.Map(TopMidAnchor);
    BotMidAnchor = map.Map(BotMidAnchor);
    TopLeftAnchor = map.Map(TopLeftAnchor);
    MidRightAnchor = map.Map(MidRightAnchor);
    BotRightAnchor = map.Map(BotRightAnchor);
}

}  // namespace Corvane::GUI::Panels
