#include "LevelsRoad.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "AllocationCount.h"
#include "LairActionsRoad.h"
#include "RankedRoad.h"
#include "DynamicSkillTutorialRoad.h"
#include "RoadScripts.h"
#include "game/LevelPlayReport.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "meta/ranking/RankedPanel.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Touchscreen.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TouchDriver.h"
#include "platform/animation/Animator.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/entry/RaidConfirmationPopup.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "screens/map/raid/RaidRewardsPopup.h"
#include "ui/PopupHandler.h"
#include "ui/WarningHandler.h"
#include "screens/map/worldmap/LevelButtonGui.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "platform/ui/Table.h"
#include "screens/map/ingame/ObjectiveItemGui.h"
#include "screens/map/results/EndGamePanel.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"
#include "units/core/skills/BossSkillCancelationType.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/core/skills/IBossSkillDefinition.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/hud/HealthBarController.h"
#include "units/npc/encounters/evilboss/EvilBossController.h"
#include "units/npc/encounters/evilboss/EvilBossUnit.h"
#include "screens/map/ingame/InGameCounterPanel.h"
#include "screens/map/ingame/InGameDefaultPanel.h"
#include "screens/map/ingame/InGamePowerUpIcon.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetAnchors.h"
#include "platform/ui/Sprite.h"
#include "screens/map/ingame/InGameRankedPanel.h"
#include "screens/map/ingame/InGameTimerPanel.h"
#include "units/npc/encounters/explosionbarrels/Collectable.h"
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsController.h"
#include "units/npc/encounters/genius/GeniusController.h"
#include "units/npc/encounters/genius/GeniusRingUnit.h"
#include "units/npc/encounters/hammertime/HammerTimeController.h"
#include "units/npc/encounters/hammertime/HammerTimeHoleUnit.h"
#include "units/npc/encounters/soccer/BallController.h"
#include "units/npc/encounters/soccer/BallUnit.h"
#include "level/flow/scene/SoccerReferences.h"
#include "screens/map/ingame/SoccerPanel.h"

using Corvane::UI::CVUIPanelType;

namespace {

// The outpost of the first location: a tower and the boss on it.
constexpr int OutpostLevel = 1103;
// The ambush of the first location: its first heroes come in with a cutscene, and they grow stronger
// as the level goes on, which the warning line says.
constexpr int AmbushLevel = 1104;
// The stronger waves of the first location, which the boss loses; their boss-spawn conversation has
// the boss speak as it comes in, and the champion of the first wave gloat over the loss.
constexpr int StrongerLevel = 1102;
// The first level of the first location: three heroes, which a boss of any class fresh from its
// creation beats.
constexpr int FirstLevel = 1101;
// The throne of the first location: the evil boss, its three health bars, its two specials (its bar
// hidden while it is away) and its final form, which it announces.
constexpr int EvilBossLevel = 1105;
// The pitch of the first location: a soccer level, its ball between the boss and the heroes' goal,
// kicked with the skill the level lends the boss.
constexpr int SoccerLevel = 1106;
// The soccer kick, which only the soccer level's boss carries.
constexpr int SoccerKickSkill = 950;
// The moles of the first location: a Hammer Time level, its clock running out, moles popping out of
// four holes for the hammer the level lends the boss.
constexpr int HammerTimeLevel = 1107;
// The hammer, which only the Hammer Time level's boss carries.
constexpr int HammerTimeSkill = 951;
// The hammer's reach about the boss (the shipped skill's), less a little for the boss's stop.
constexpr float HammerReach = 2.0f;
// The barrels of the first location: an Explosion Barrels level, vouchers to run for while its
// cannons fire at the boss, won with the vouchers gathered when the boss falls.
constexpr int BarrelsLevel = 1108;
// The rings of the first location: a Genius level, four coloured rings lit in a growing sequence for
// the shot the level lends the boss to repeat.
constexpr int GeniusLevel = 1109;
// The Genius shot, which only the Genius level's boss carries.
constexpr int GeniusSkill = 952;
// The ranked level: heroes worth points coming without end, until the boss falls.
constexpr int RankedLevel = 100001;

// The button of the shown level list bound to the level, when the list shows it.
Platform::GameObject* LevelsShownButtonOf(int levelId) {
    for (int group = 0; group < 64; ++group) {
        for (int index = 0; index < 16; ++index) {
            Platform::GameObject* button =
                Platform::GameObject::Find("LevelGroup" + std::to_string(group) + "Button" + std::to_string(index));
            if (button == nullptr || !button->ActiveInHierarchy()) continue;
            const auto* gui = button->GetComponent<Corvane::GUI::WorldMap::LevelButtonGui>();
            const Corvane::Level::Level* bound = gui != nullptr ? gui->BoundLevel() : nullptr;
            if (bound != nullptr && bound->Id == levelId) return button;
        }
    }
    return nullptr;
}

// The popup on top, as that kind, once it has finished opening.
template <class P>
P* LevelsOpenPopup() {
    const auto* popups = Corvane::UI::PopupHandler::Instance();
    auto* popup = popups != nullptr && !popups->IsAnimating() ? dynamic_cast<P*>(popups->CurrentPopup()) : nullptr;
    return popup != nullptr && popup->GetGameObject()->ActiveInHierarchy() ? popup : nullptr;
}

// The shown button of that name on the popup on top.
template <class P>
Platform::GameObject* PopupButton(const char* name) {
    P* popup = LevelsOpenPopup<P>();
    Platform::Transform* found = popup != nullptr ? popup->GetGameObject()->GetTransform().Find(name) : nullptr;
    Platform::GameObject* button = found != nullptr ? found->GetGameObject() : nullptr;
    return button != nullptr && button->ActiveInHierarchy() ? button : nullptr;
}

bool LevelsPowerUpPopupOpen() {
    const auto* popup = Corvane::GUI::Panels::PowerUpPopup::Instance.Get();
    return popup != nullptr && popup->GetGameObject()->ActiveInHierarchy() && !popup->IsAnimating();
}

namespace Unit = Corvane::Gameplay::Unit;
using Corvane::Gameplay::UI::Ingame::BossSkillBarHandler;
using Corvane::Gameplay::UI::Ingame::BossSkillInstance;

// The living enemy nearest the player's boss, where it stands.
bool LevelNearestEnemy(Platform::Vector3& at) {
    auto* boss = Unit::Controllers::BossController::PlayerControlledBoss();
    if (boss == nullptr || boss->GetTransform() == nullptr) return false;
    return RoadScripts::NearestPickableEnemy(boss->GetTransform()->Position(), boss->UnitComponent.GetTeam(), at);
}

// The living enemies of the player's boss in the level, the evil boss left out.
int LivingEnemiesBesides(const Unit::IEntity* left) {
    auto* boss = Unit::Controllers::BossController::PlayerControlledBoss();
    if (boss == nullptr || !Unit::UnitRegister::IsSetup()) return 0;
    const auto team = boss->UnitComponent.GetTeam();
    int count = 0;
    Unit::UnitRegister::Entities().ExecuteOnAll([&](Unit::Components::IUnitComponent* unit) {
        auto* entity = unit != nullptr ? unit->Entity() : nullptr;
        if (entity == nullptr || entity == left || unit->GetTeam() == team || Unit::AliveUtil::IsDead(*entity)) return;
        ++count;
    });
    return count;
}

// The skill has begun: its cooldown runs, or (a channelled skill, whose cooldown starts when its
// channel ends) the boss is casting it.
bool CastStarted(const BossSkillInstance& skill) {
    auto* boss = Unit::Controllers::BossController::PlayerControlledBoss();
    return skill.Component != nullptr &&
           (skill.Component->CurrentCooldown() > 0.0f || (boss != nullptr && boss->SkillCasterComponent.CurrentSkill == skill.Component));
}

// The bar's button of that skill once it can be tapped (drawn full, its cooldown over), with its
// place on the bar; none while it cannot, or when the bar holds no such skill.
Platform::GameObject* ReadyButtonOf(int skillId, int& index) {
    const auto* skills = BossSkillBarHandler::Skills();
    for (int i = 0; skills != nullptr && i < skills->Count; ++i) {
        const BossSkillInstance& skill = (*skills)[i];
        if (skill.Definition == nullptr || skill.Definition->ActiveSkillId != skillId) continue;
        auto* item = skill.UI.Get();
        if (item == nullptr || item->Sprite.Get() == nullptr || item->Sprite->FillAmount < 1.0f) return nullptr;
        if (skill.Component == nullptr || skill.Component->CurrentCooldown() > 0.0f) return nullptr;
        index = i;
        return item->GetGameObject();
    }
    return nullptr;
}

// The boss channels a skill that no input cancels (the Archer's volley), which aims where the
// player's finger is.
bool ChannelAimedByTheFinger() {
    auto* boss = Unit::Controllers::BossController::PlayerControlledBoss();
    const auto* current = boss != nullptr ? boss->SkillCasterComponent.CurrentSkill : nullptr;
    return current != nullptr && boss->SkillCasterComponent.IsCasting() &&
           current->GetCurrentCancelationType() == Unit::Skills::BossSkillCancelationType::Nothing;
}

// A player's cast from the skill bar while the level plays: the first button whose skill is ready
// is tapped once an enemy is in; a skill that waits for its aim gets a finger on the floor under the
// nearest enemy, as the level's camera shows it. `Advance` is called once a frame and answers true
// on the frame the skill has begun, once its cast is logged; the next call looks for another.
class BarCast {
public:
    bool Advance(Road& road, std::string& waiting) {
        const auto* skills = BossSkillBarHandler::Skills();
        waiting = "a skill of the bar to be ready with an enemy in";
        if (Corvane::Game::LevelPlayReport::Current().Ended) waiting = "a cast, though the level ended first";
        if (skills == nullptr) return false;
        if (index_ < 0) {
            Platform::Vector3 enemy;
            if (!LevelNearestEnemy(enemy)) return false;
            for (int i = 0; i < skills->Count; ++i) {
                const BossSkillInstance& skill = (*skills)[i];
                auto* item = skill.UI.Get();
                if (item == nullptr || item->Sprite.Get() == nullptr || item->Sprite->FillAmount < 1.0f) continue;
                if (skill.Component == nullptr || skill.Component->CurrentCooldown() > 0.0f) continue;
                if (!Platform::UI::TouchDriver::Tap(item->GetGameObject()).Reached) continue;
                index_ = i;
                frames_ = 0;
                return false;
            }
            return false;
        }
        const BossSkillInstance& skill = (*skills)[index_];
        const int skillId = skill.Definition != nullptr ? skill.Definition->ActiveSkillId : 0;
        // Written into the kept text's room: the road's own figures must not count in the level's.
        waiting.assign("skill ").append(std::to_string(skillId)).append(" to begin");
        ++frames_;
        const bool aimed = Unit::BossSkillGizmoUtil::RangeGizmo() != 0 || Unit::BossSkillGizmoUtil::DirectionGizmo() != 0;
        if (step_ == 0 && aimed) {
            Platform::Vector3 enemy;
            Platform::Camera* camera = Platform::Camera::Main();
            if (camera != nullptr && LevelNearestEnemy(enemy)) {
                const Platform::Vector3 screen = camera->WorldToScreenPoint(enemy);
                floor_ = Platform::Vector2(screen.x, screen.y);
                aimedAt_ = true;
                target_ = enemy;
                Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, floor_, Platform::TouchPhase::Began}});
                step_ = 1;
            }
            return false;
        }
        if (step_ == 1) {
            Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, floor_, Platform::TouchPhase::Ended}});
            step_ = 2;
            return false;
        }
        if (step_ == 2) {
            Platform::Touchscreen::Reset();
            step_ = 3;
        }
        if (!CastStarted(skill)) {
            // A tap the boss did not take (it was busy) is tried again on a later frame.
            if (frames_ > 120) *this = BarCast{};
            return false;
        }
        char where[96] = "";
        if (aimedAt_) std::snprintf(where, sizeof where, ", aimed at the enemy at (%.2f, %.2f)", static_cast<double>(target_.x), static_cast<double>(target_.z));
        road.Log().Line("cast", "skill " + std::to_string(skillId) + " from the bar's button " + std::to_string(index_) + where);
        *this = BarCast{};
        return true;
    }

    // A button has been tapped and its cast is awaited.
    bool Tapped() const { return index_ >= 0; }
    // The skill of the button tapped, while its cast is awaited; 0 before a tap.
    int Skill() const {
        const auto* skills = BossSkillBarHandler::Skills();
        if (index_ < 0 || skills == nullptr || index_ >= skills->Count) return 0;
        const auto* definition = (*skills)[index_].Definition;
        return definition != nullptr ? definition->ActiveSkillId : 0;
    }

private:
    int index_ = -1;
    int step_ = 0;
    int frames_ = 0;
    bool aimedAt_ = false;
    Platform::Vector3 target_;
    Platform::Vector2 floor_;
};

// One cast from the skill bar: done once the skill has begun.
RoadStage CastFromTheBar(Road& road) {
    RoadStage stage;
    stage.Name = "cast a skill from the skill bar";
    stage.FrameBudget = 1800;
    auto cast = std::make_shared<BarCast>();
    stage.Begin = [cast] {
        *cast = BarCast{};
        return std::string();
    };
    stage.Done = [cast, logging = &road](std::string& waiting) { return cast->Advance(*logging, waiting); };
    return stage;
}

// The level fought to its end by the skill bar: each time a skill is ready with an enemy in, the
// finger casts it, aimed onto the nearest enemy when it waits for its aim. A level that ends with
// no cast from the bar fails the road: it was the auto-fight's win, not the bar's.
RoadStage WinByTheBar(Road& road) {
    RoadStage stage;
    stage.Name = "fight the level by the skill bar's casts";
    // Ten minutes of game time at 60 frames a second.
    stage.FrameBudget = 36000;
    struct Fight {
        BarCast Cast;
        int Casts = 0;
        // The last cast, and the heroes down when it began: the heroes felled until the next cast (or
        // the level's end) are that cast's.
        int LastSkill = 0;
        int KilledAtLastCast = 0;
        int CastsThatKilled = 0;
        // The finger on the floor under the nearest enemy while a channel that nothing cancels runs
        // (the Archer's volley aims where the finger is): 0 up, 1 down this frame, then lifted.
        int Aim = 0;
        int AimWait = 0;
        Platform::Vector2 AimAt;
        // What the cast waits for, kept across frames so that its text reuses its room: a text built
        // anew each frame would count as the level's own allocations.
        std::string Waiting;
    };
    auto fight = std::make_shared<Fight>();
    stage.Begin = [fight] {
        *fight = Fight{};
        return std::string();
    };
    // Tells what the last cast felled, once the next one begins or the level ends.
    const auto settle = [](Fight& f, Road& logging) {
        const int killed = Corvane::Game::LevelPlayReport::Current().UnitsKilled;
        if (f.Casts == 0 || killed <= f.KilledAtLastCast) return;
        const int felled = killed - f.KilledAtLastCast;
        ++f.CastsThatKilled;
        logging.Log().Line("cast", "cast " + std::to_string(f.Casts) + " (skill " + std::to_string(f.LastSkill) + ") felled " +
                                       std::to_string(felled) + (felled == 1 ? " hero" : " heroes"));
    };
    stage.Done = [fight, settle, logging = &road](std::string& waiting) {
        if (Corvane::Game::LevelPlayReport::Current().Ended) {
            // A finger that was down when the level ended is lifted.
            Platform::Touchscreen::Reset();
            if (fight->Casts == 0) {
                logging->Fail("the level ended before a cast from the skill bar");
                return false;
            }
            settle(*fight, *logging);
            logging->Log().Line("cast", std::to_string(fight->Casts) + (fight->Casts == 1 ? " cast" : " casts") +
                                            " from the skill bar in the level, " + std::to_string(fight->CastsThatKilled) +
                                            " of them felling heroes");
            return true;
        }
        if (fight->Aim == 1) {
            Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, fight->AimAt, Platform::TouchPhase::Ended}});
            fight->Aim = 2;
            return false;
        }
        if (fight->Aim == 2) {
            Platform::Touchscreen::Reset();
            fight->Aim = 0;
        }
        if (ChannelAimedByTheFinger() && !fight->Cast.Tapped() && --fight->AimWait <= 0) {
            Platform::Vector3 enemy;
            Platform::Camera* camera = Platform::Camera::Main();
            if (camera != nullptr && LevelNearestEnemy(enemy)) {
                const Platform::Vector3 screen = camera->WorldToScreenPoint(enemy);
                fight->AimAt = Platform::Vector2(screen.x, screen.y);
                Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, fight->AimAt, Platform::TouchPhase::Began}});
                fight->Aim = 1;
                fight->AimWait = 6;
                return false;
            }
        }
        const int skill = fight->Cast.Skill();
        if (fight->Cast.Advance(*logging, fight->Waiting)) {
            settle(*fight, *logging);
            ++fight->Casts;
            fight->LastSkill = skill;
            fight->KilledAtLastCast = Corvane::Game::LevelPlayReport::Current().UnitsKilled;
        }
        waiting.assign("the level to end (")
            .append(std::to_string(fight->Casts))
            .append(" casts from the bar so far; ")
            .append(fight->Waiting)
            .append(")");
        return false;
    };
    return stage;
}

// The level fought to its end the way a player leads a boss that does not walk to its enemies by
// itself: whenever it has no enemy of the player's choosing, a finger taps the floor under the
// nearest one, and the boss goes for it.
RoadStage LeadTheBoss(Road& road, std::function<void()> watch = {}) {
    RoadStage stage;
    stage.Name = "lead the boss onto the enemies";
    // Ten minutes of game time at 60 frames a second.
    stage.FrameBudget = 36000;
    struct Lead {
        int Step = 0;
        int Wait = 0;
        Platform::Vector2 Floor;
    };
    auto lead = std::make_shared<Lead>();
    stage.Begin = [lead] {
        *lead = Lead{};
        return std::string();
    };
    stage.Done = [lead, logging = &road, watch](std::string& waiting) {
        waiting = "the level to end";
        if (watch) watch();
        if (lead->Step == 1) {
            Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, lead->Floor, Platform::TouchPhase::Ended}});
            lead->Step = 2;
            return false;
        }
        if (lead->Step == 2) {
            Platform::Touchscreen::Reset();
            lead->Step = 0;
            // Half a second between taps, as a finger goes.
            lead->Wait = 30;
        }
        if (Corvane::Game::LevelPlayReport::Current().Ended) return true;
        if (lead->Wait > 0) {
            --lead->Wait;
            return false;
        }
        auto* boss = Unit::Controllers::BossController::PlayerControlledBoss();
        Platform::Camera* camera = Platform::Camera::Main();
        Platform::Vector3 enemy;
        // A chosen enemy that can no longer be picked (it left the field) is chosen anew.
        const Unit::IEntity* chosen = boss != nullptr ? Unit::CombatUtil::GetCurrentTarget(boss->CombatantComponent) : nullptr;
        const bool keepsItsEnemy = boss != nullptr && Unit::CombatUtil::HasForcedTarget(boss->CombatantComponent) &&
                                   (chosen == nullptr || chosen->HasFlag(Unit::EntityContraint::CanBeTargetedByPlayerInput));
        if (boss == nullptr || camera == nullptr || keepsItsEnemy || !LevelNearestEnemy(enemy)) {
            return false;
        }
        const Platform::Vector3 screen = camera->WorldToScreenPoint(enemy);
        lead->Floor = Platform::Vector2(screen.x, screen.y);
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, lead->Floor, Platform::TouchPhase::Began}});
        lead->Step = 1;
        char where[96];
        std::snprintf(where, sizeof where, "the enemy at (%.2f, %.2f) tapped", static_cast<double>(enemy.x), static_cast<double>(enemy.z));
        logging->Log().Line("lead", where);
        return false;
    };
    return stage;
}

// What the display shows of a Barrels or Genius game: the counter's figure and whether the
// minigame's visual panel stands beside it.
std::string MinigameDisplay() {
    const AllocationCount::RunnersOwn own;
    using Corvane::GUI::Panels::InGameCounterPanel;
    using Corvane::GUI::Panels::InGameDefaultPanel;
    const InGameCounterPanel* counter = InGameCounterPanel::Instance();
    const Platform::UI::Label* count = counter != nullptr && counter->LabelGroup.Get() != nullptr ? counter->LabelGroup->GetLabel(0) : nullptr;
    if (count == nullptr) return "the display shows no counter";
    const InGameDefaultPanel* display = InGameDefaultPanel::Instance();
    const Platform::GameObject* anchor = display != nullptr ? display->AnchorOf(Platform::UI::Pivot::Right) : nullptr;
    bool visual = false;
    if (anchor != nullptr) {
        const Platform::Transform& parent = anchor->GetTransform();
        for (std::size_t i = 0; i < parent.ChildCount() && !visual; ++i) visual = parent.GetChild(i)->GetGameObject()->Name().find("VisualPanel") == 0;
    }
    return "the display's counter shows " + count->Text() + (visual ? ", beside the minigame's visual panel" : ", without a visual panel");
}

// The Explosion Barrels game as a player plays it: a finger taps the floor under the pick-up on the
// field (the speed power-up first, when one lies there), and the boss runs to it; the cannons fire
// at it until it falls, and the level is won with the vouchers gathered. Each pick-up is logged with
// the counter's figure.
RoadStage VouchersGatheredUnderTheCannons(Road& road) {
    using Corvane::Gameplay::Unit::Encounters::Collectable;
    using Corvane::Gameplay::Unit::Encounters::CollectableType;
    using Corvane::Gameplay::Unit::Encounters::ExplosionBarrelsController;
    RoadStage stage;
    stage.Name = "run for the vouchers under the cannons' fire";
    // Five minutes of game time at 60 frames a second.
    stage.FrameBudget = 18000;
    struct Run {
        int Step = 0;
        int Wait = 0;
        int Vouchers = 0;
        bool PowerUpSeen = false;
        Platform::Vector2 Floor;
    };
    auto run = std::make_shared<Run>();
    stage.Begin = [run] {
        *run = Run{};
        return std::string();
    };
    stage.Done = [run, logging = &road](std::string& waiting) {
        waiting = "the boss to fall under the cannons' fire";
        if (ExplosionBarrelsController::Instance() != nullptr && ExplosionBarrelsController::Vouchers() != run->Vouchers) {
            run->Vouchers = ExplosionBarrelsController::Vouchers();
            logging->Log().Line("barrels", "a voucher is picked up: " + std::to_string(run->Vouchers) + " vouchers; " + MinigameDisplay());
        }
        const Collectable* power = ExplosionBarrelsController::GetCollectable(CollectableType::POWER_UP_SPEED);
        const bool powerOut = power != nullptr && !power->Disabled;
        if (powerOut && !run->PowerUpSeen) logging->Log().Line("barrels", "the speed power-up lies on the field");
        if (!powerOut && run->PowerUpSeen) logging->Log().Line("barrels", "the speed power-up is picked up");
        run->PowerUpSeen = powerOut;
        if (run->Step == 1) {
            Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, run->Floor, Platform::TouchPhase::Ended}});
            run->Step = 2;
            return false;
        }
        if (run->Step == 2) {
            Platform::Touchscreen::Reset();
            run->Step = 0;
            run->Wait = 30;
        }
        const Corvane::Game::LevelPlaySnapshot level = Corvane::Game::LevelPlayReport::Current();
        if (level.Ended) {
            logging->Log().Line("barrels", std::string("the boss fell; the level ends ") + (level.Victory ? "won" : "lost") + " with " +
                                               std::to_string(run->Vouchers) + " vouchers");
            return true;
        }
        if (run->Wait > 0) {
            --run->Wait;
            return false;
        }
        const Collectable* voucher = ExplosionBarrelsController::GetCollectable(CollectableType::VOUCHER);
        const Collectable* target = powerOut ? power : (voucher != nullptr && !voucher->Disabled ? voucher : nullptr);
        Platform::Camera* camera = Platform::Camera::Main();
        if (target == nullptr || camera == nullptr) return false;
        const Platform::Vector3 screen = camera->WorldToScreenPoint(target->GetTransform()->Position());
        run->Floor = Platform::Vector2(screen.x, screen.y);
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, run->Floor, Platform::TouchPhase::Began}});
        run->Step = 1;
        return false;
    };
    return stage;
}

const char* RingColour(Corvane::Gameplay::Unit::Encounters::GeniusRingType type) {
    using Corvane::Gameplay::Unit::Encounters::GeniusRingType;
    switch (type) {
        case GeniusRingType::BLUE: return "blue";
        case GeniusRingType::RED: return "red";
        case GeniusRingType::GREEN: return "green";
        case GeniusRingType::PURPLE: return "purple";
    }
    return "unknown";
}

// The ring of that colour standing in the level.
const Corvane::Gameplay::Unit::Encounters::GeniusRingUnit* RingOf(Corvane::Gameplay::Unit::Encounters::GeniusRingType type) {
    using Corvane::Gameplay::Unit::Encounters::GeniusRingUnit;
    const GeniusRingUnit* found = nullptr;
    if (!Unit::UnitRegister::IsSetup()) return nullptr;
    Unit::UnitRegister::Entities().ExecuteOnAll([&](Unit::Components::IUnitComponent* unit) {
        const auto* ring = unit != nullptr ? dynamic_cast<const GeniusRingUnit*>(unit->Entity()) : nullptr;
        if (found == nullptr && ring != nullptr && ring->Type == type) found = ring;
    });
    return found;
}

// The Genius game as a player plays it: the sequence the game lights is watched, and in the player's
// turn the finger aims the Genius shot (its button tapped when it is not aiming already) at the floor
// under each ring of the sequence in turn. Each sequence shown and each ring hit is logged; the stage
// is done when the level ends, won with the vouchers of the sequences repeated.
RoadStage RingsRepeatedWithTheShot(Road& road) {
    using Corvane::Gameplay::Unit::Encounters::GeniusController;
    RoadStage stage;
    stage.Name = "repeat the lit rings with the genius shot";
    // Five minutes of game time at 60 frames a second.
    stage.FrameBudget = 18000;
    struct Repeat {
        int Step = 0;
        int Wait = 0;
        int Shots = 0;
        int Position = 0;
        int Vouchers = 0;
        int Chances = 0;
        bool Showing = false;
        Platform::Vector2 Floor;
    };
    auto repeat = std::make_shared<Repeat>();
    stage.Begin = [repeat] {
        *repeat = Repeat{};
        return std::string();
    };
    stage.Done = [repeat, logging = &road](std::string& waiting) {
        waiting = "the rings' game to end";
        auto log = [logging](const std::string& line) { logging->Log().Line("rings", line); };
        if (GeniusController::Instance() != nullptr) {
            // What the watch reads and writes of the game is the runner's own record.
            const AllocationCount::RunnersOwn own;
            const bool showing = GeniusController::RunningSequence();
            if (repeat->Showing && !showing) {
                std::string lit;
                for (auto type : GeniusController::Sequence()) lit.append(lit.empty() ? "" : ", ").append(RingColour(type));
                const std::size_t count = GeniusController::Sequence().size();
                log("the game lit " + std::to_string(count) + (count == 1 ? " ring: " : " rings: ") + lit + "; the player's turn");
            }
            repeat->Showing = showing;
            if (GeniusController::Vouchers() != repeat->Vouchers) {
                repeat->Vouchers = GeniusController::Vouchers();
                log("the sequence is repeated: " + std::to_string(repeat->Vouchers) + " vouchers; " + MinigameDisplay());
            } else if (GeniusController::SequencePosition() > repeat->Position) {
                const auto type = GeniusController::Sequence()[static_cast<std::size_t>(GeniusController::SequencePosition() - 1)];
                log(std::string("the shot hits the ") + RingColour(type) + " ring, " + std::to_string(GeniusController::SequencePosition()) + " of " +
                    std::to_string(GeniusController::Sequence().size()));
            }
            if (repeat->Chances != 0 && GeniusController::ChancesQuantity() < repeat->Chances) log("the shot misses: a chance is lost");
            repeat->Position = GeniusController::SequencePosition();
            repeat->Chances = GeniusController::ChancesQuantity();
        }
        if (repeat->Step == 1) {
            Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, repeat->Floor, Platform::TouchPhase::Ended}});
            repeat->Step = 2;
            return false;
        }
        if (repeat->Step == 2) {
            Platform::Touchscreen::Reset();
            repeat->Step = 0;
            repeat->Wait = 40;
        }
        const Corvane::Game::LevelPlaySnapshot level = Corvane::Game::LevelPlayReport::Current();
        if (level.Ended) {
            Platform::Touchscreen::Reset();
            log(std::string("the game is over; the level ends ") + (level.Victory ? "won" : "lost") + " with " +
                std::to_string(Corvane::Level::LevelManager::Vouchers()) + " vouchers after " + std::to_string(repeat->Shots) + " shots");
            return true;
        }
        if (repeat->Wait > 0) {
            --repeat->Wait;
            return false;
        }
        if (GeniusController::Instance() == nullptr || !GeniusController::PlayerTurn() || GeniusController::RunningSequence()) return false;
        const auto& sequence = GeniusController::Sequence();
        const int position = GeniusController::SequencePosition();
        if (position < 0 || position >= static_cast<int>(sequence.size())) return false;
        const auto* ring = RingOf(sequence[static_cast<std::size_t>(position)]);
        Platform::Camera* camera = Platform::Camera::Main();
        if (ring == nullptr || camera == nullptr) return false;
        const bool aiming = Unit::BossSkillGizmoUtil::RangeGizmo() != 0 || Unit::BossSkillGizmoUtil::DirectionGizmo() != 0;
        if (!aiming) {
            int index = 0;
            Platform::GameObject* button = ReadyButtonOf(GeniusSkill, index);
            if (button != nullptr && Platform::UI::TouchDriver::Tap(button).Reached) repeat->Wait = 2;
            return false;
        }
        const Platform::Vector3 at = ring->GetTransform()->Position();
        const Platform::Vector3 screen = camera->WorldToScreenPoint(at);
        repeat->Floor = Platform::Vector2(screen.x, screen.y);
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, repeat->Floor, Platform::TouchPhase::Began}});
        repeat->Step = 1;
        ++repeat->Shots;
        char where[96];
        std::snprintf(where, sizeof where, " at the %s ring at (%.2f, %.2f)", RingColour(ring->Type), static_cast<double>(at.x), static_cast<double>(at.z));
        logging->Log().Line("cast", "skill " + std::to_string(GeniusSkill) + " aimed" + where);
        return false;
    };
    return stage;
}

// The display's first power-up icon held as a player asks what it is: its tooltip's title and
// stats read while the finger stays, then the finger lifted and the tooltip gone after its fade.
RoadStage PowerUpTooltipHeld(Road& road) {
    using Corvane::GUI::Panels::InGameDefaultPanel;
    using Corvane::GUI::Panels::In_Game::InGamePowerUpIcon;
    RoadStage stage;
    stage.Name = "hold the display's power-up icon for its tooltip";
    stage.FrameBudget = 600;
    struct Hold {
        Platform::ObjectRef<Platform::GameObject> Icon;
        bool Read = false;
        int Wait = 0;
    };
    auto hold = std::make_shared<Hold>();
    stage.Begin = [hold] {
        *hold = Hold{};
        return std::string();
    };
    stage.Done = [hold, logging = &road](std::string& waiting) {
        waiting = "the display's power-up icon to show its tooltip while held and lose it when let go";
        if (hold->Wait > 0) {
            --hold->Wait;
            return false;
        }
        if (hold->Icon.Get() == nullptr) {
            InGameDefaultPanel* panel = InGameDefaultPanel::Instance();
            const auto* grid = panel != nullptr ? panel->GridPowerUps.Get() : nullptr;
            if (grid == nullptr) return false;
            const Platform::Transform& parent = grid->GetGameObject()->GetTransform();
            for (std::size_t i = 0; i < parent.ChildCount() && hold->Icon.Get() == nullptr; ++i) {
                Platform::GameObject* icon = parent.GetChild(i)->GetGameObject();
                if (icon->GetComponent<InGamePowerUpIcon>() != nullptr) hold->Icon = icon;
            }
            if (hold->Icon.Get() == nullptr || !Platform::UI::TouchDriver::Press(hold->Icon.Get()).Reached) {
                hold->Icon.Reset();
                return false;
            }
            // The tooltip fades in over a fifth of a second.
            hold->Wait = 20;
            return false;
        }
        const auto* icon = hold->Icon.Get()->GetComponent<InGamePowerUpIcon>();
        const auto* tooltip = icon != nullptr ? icon->ShownTooltip() : nullptr;
        if (!hold->Read) {
            if (tooltip == nullptr) return false;
            const auto* title = tooltip->TitleText.Get();
            const auto* stats = tooltip->StatsText.Get();
            std::string text = stats != nullptr ? stats->Text() : std::string();
            std::replace(text.begin(), text.end(), '\n', ' ');
            logging->Log().Line("display", "the held power-up icon " + (icon->PowerUpIcon.Get() != nullptr ? icon->PowerUpIcon.Get()->SpriteName : std::string()) +
                                               " shows its tooltip: " + (title != nullptr ? title->Text() : std::string()) + "," + text);
            hold->Read = true;
            Platform::UI::TouchDriver::Release();
            hold->Wait = 30;
            return false;
        }
        const auto* tooltips = Corvane::Followers::Tooltip::TooltipHandler::Instance();
        if (tooltip != nullptr || (tooltips != nullptr && !tooltips->LiveFollowers().empty())) return false;
        logging->Log().Line("display", "the power-up icon let go: its tooltip is gone");
        return true;
    };
    return stage;
}

// The display's auto-fight toggle tapped, as a player does, until the auto-fight is as asked: off,
// the boss fights only by the player's taps and casts; on, by itself. Read from the display and from
// the boss's own state; a toggle already as asked takes no tap.
RoadStage AutoFightSwitched(Road& road, bool on) {
    using Corvane::GUI::Panels::InGameDefaultPanel;
    RoadStage stage;
    stage.Name = on ? "switch the auto-fight on from the display" : "switch the auto-fight off from the display";
    stage.FrameBudget = 600;
    auto wait = std::make_shared<int>(0);
    stage.Begin = [wait] {
        *wait = 0;
        return std::string();
    };
    stage.Done = [wait, on, logging = &road](std::string& waiting) {
        waiting = on ? "the display's auto-fight toggle to be on" : "the display's auto-fight toggle to be off";
        InGameDefaultPanel* panel = InGameDefaultPanel::Instance();
        auto* button = panel != nullptr ? panel->AutoFightButton.Get() : nullptr;
        auto* boss = Unit::Controllers::BossController::PlayerControlledBoss();
        if (button == nullptr || boss == nullptr) return false;
        if (*wait > 0) {
            --*wait;
            return false;
        }
        if (panel->IsAutoFightActive() == on && Unit::Controllers::BossController::GetIsInAutoAttack(*boss) == on) {
            logging->Log().Line("display", on ? "the auto-fight is on: the boss fights by itself"
                                              : "the auto-fight is off: the boss waits for the player");
            return true;
        }
        if (panel->IsAutoFightActive() == on) return false;
        if (Platform::UI::TouchDriver::Tap(button->GetGameObject()).Reached) *wait = 20;
        return false;
    };
    return stage;
}

// The display's auto-fight toggle, tapped off and on again as a player tries it, each state read
// from the toggle's sprite once its fade is over and from the boss's own state; first the icons the
// display's grid holds for the power-ups taken into the level.
RoadStage AutoFightToggledFromTheDisplay(Road& road) {
    using Corvane::GUI::Panels::InGameDefaultPanel;
    RoadStage stage;
    stage.Name = "toggle the auto-fight off and on from the display";
    stage.FrameBudget = 600;
    struct Toggle {
        int Taps = 0;
        int Wait = 0;
    };
    auto toggle = std::make_shared<Toggle>();
    stage.Begin = [toggle] {
        *toggle = Toggle{};
        return std::string();
    };
    stage.Done = [toggle, logging = &road](std::string& waiting) {
        waiting = "the display's auto-fight toggle to take two taps";
        InGameDefaultPanel* panel = InGameDefaultPanel::Instance();
        auto* button = panel != nullptr ? panel->AutoFightButton.Get() : nullptr;
        const auto* sprite = panel != nullptr ? panel->AutoFightToggleSprite.Get() : nullptr;
        if (button == nullptr || sprite == nullptr) return false;
        if (toggle->Wait > 0) {
            --toggle->Wait;
            return false;
        }
        if (toggle->Taps == 0) {
            std::string icons;
            int count = 0;
            if (const auto* grid = panel->GridPowerUps.Get()) {
                const Platform::Transform& parent = grid->GetGameObject()->GetTransform();
                for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
                    const auto* icon = parent.GetChild(i)->GetGameObject()->GetComponent<Corvane::GUI::Panels::In_Game::InGamePowerUpIcon>();
                    const auto* picture = icon != nullptr ? icon->PowerUpIcon.Get() : nullptr;
                    if (picture == nullptr) continue;
                    ++count;
                    icons.append(icons.empty() ? "" : ", ").append(picture->SpriteName);
                }
            }
            logging->Log().Line("display", "the power-up grid holds " + std::to_string(count) + (count == 1 ? " icon" : " icons") +
                                               (icons.empty() ? std::string() : ": " + icons));
        } else {
            auto* boss = Unit::Controllers::BossController::PlayerControlledBoss();
            const bool on = panel->IsAutoFightActive();
            char line[128];
            std::snprintf(line, sizeof line, "the auto-fight is %s: its toggle's alpha %.2f, the boss %s", on ? "on" : "off",
                          static_cast<double>(sprite->Alpha()),
                          boss != nullptr && Unit::Controllers::BossController::GetIsInAutoAttack(*boss) ? "fights by itself" : "waits for the player");
            logging->Log().Line("display", line);
            if (toggle->Taps == 2) return true;
        }
        if (!Platform::UI::TouchDriver::Tap(button->GetGameObject()).Reached) return false;
        ++toggle->Taps;
        // The toggle's fade takes a fifth of a second.
        toggle->Wait = 20;
        return false;
    };
    return stage;
}

// What the evil boss shows as the fight goes: each broken bar, each stun, its bar hidden while it is
// away on a special and shown again when it lands, its final form and its fall. One line a change.
std::function<void()> EvilBossWatch(Road& road) {
    struct Seen {
        bool Present = false;
        int Bars = 0;
        bool Stunned = false;
        bool Hidden = false;
        bool FinalForm = false;
        bool FinalFormDone = false;
    };
    auto seen = std::make_shared<Seen>();
    return [seen, logging = &road] {
        // Read only: what the watch makes is the runner's own record.
        const AllocationCount::RunnersOwn own;
        using Corvane::Gameplay::Unit::Encounters::EvilBossController;
        const EvilBossController* controller = EvilBossController::Instance();
        auto* boss = EvilBossController::Boss();
        if (controller == nullptr || boss == nullptr) {
            if (seen->Present) logging->Log().Line("evil boss", "the evil boss is gone");
            *seen = Seen{};
            return;
        }
        auto log = [logging](const std::string& line) { logging->Log().Line("evil boss", line); };
        if (!seen->Present) log("the evil boss stands in the level with its three health bars");
        seen->Present = true;
        if (controller->BrokenBarsCount != seen->Bars) {
            seen->Bars = controller->BrokenBarsCount;
            log("its health bar " + std::to_string(seen->Bars) + " of 3 breaks");
        }
        if (controller->IsStunned != seen->Stunned) {
            seen->Stunned = controller->IsStunned;
            if (seen->Stunned) log("it is stunned");
        }
        using Corvane::Gameplay::UI::InGame::HealthBar::HealthBarController;
        const auto* record = HealthBarController::EntityBarOf(&boss->BasicComponents.Alive);
        const auto* bar = record != nullptr ? record->HealthBar.Get() : nullptr;
        const auto* container = bar != nullptr ? bar->Container.Get() : nullptr;
        const bool hidden = container != nullptr && container->Alpha() <= 0.0f;
        if (hidden != seen->Hidden) {
            seen->Hidden = hidden;
            const int others = LivingEnemiesBesides(boss);
            log(std::string(hidden ? "it leaves for its special and its health bar is hidden" : "it lands again and its health bar is shown") +
                "; " + std::to_string(others) + (others == 1 ? " unit of its side stands" : " units of its side stand"));
        }
        if (controller->IsInFinalForm && !seen->FinalForm) log("its final form begins: the level pauses while it grows");
        seen->FinalForm = controller->IsInFinalForm;
        if (controller->FinalFormDone && !seen->FinalFormDone) log("its final form is done: it can die");
        seen->FinalFormDone = controller->FinalFormDone;
    };
}

// The soccer level's kick from the skill bar: once the ball is on the pitch, the finger taps the
// kick's button and aims it at the floor under the ball, and the ball flies off the boss's foot.
// Done once the boss has scored (the goal logged with the score) and the ball is back on its spot with
// its warning; a kick that scores nothing is tried again when the kick is ready, aimed at the ball anew.
RoadStage BallKickedIntoTheGoal(Road& road) {
    RoadStage stage;
    stage.Name = "kick the ball into the heroes' goal from the skill bar";
    stage.FrameBudget = 3600;
    struct Kick {
        int Step = 0;
        int Kicks = 0;
        bool Scored = false;
        Platform::Vector2 Floor;
    };
    auto kick = std::make_shared<Kick>();
    stage.Begin = [kick] {
        *kick = Kick{};
        return std::string();
    };
    stage.Done = [kick, logging = &road](std::string& waiting) {
        using Corvane::Gameplay::Unit::Encounters::BallController;
        using Corvane::Level::SoccerReferences;
        const SoccerReferences* pitch = SoccerReferences::Instance();
        waiting.assign("the ball to be on the pitch and the kick ready (").append(std::to_string(kick->Kicks)).append(" kicks so far)");
        if (pitch != nullptr && pitch->SoccerGame && pitch->SoccerGame->BossScore > 0) {
            Platform::Touchscreen::Reset();
            if (!kick->Scored) {
                kick->Scored = true;
                // The score panel under the boss's health bar counts the same goals.
                const auto* panel = dynamic_cast<const Corvane::SpecialEvents::SoccerPanel*>(pitch->SoccerPanel.Get());
                const auto shown = [](const std::vector<Platform::ObjectRef<Platform::UI::Label>>& labels) {
                    const Platform::UI::Label* first = labels.empty() ? nullptr : labels.front().Get();
                    return first != nullptr ? first->Text() : std::string("?");
                };
                logging->Log().Line("soccer", "goal for the boss after " + std::to_string(kick->Kicks) + (kick->Kicks == 1 ? " kick" : " kicks") +
                                                  ": " + std::to_string(pitch->SoccerGame->BossScore) + " - " + std::to_string(pitch->SoccerGame->HeroesScore) +
                                                  (panel != nullptr ? "; the score panel shows " + shown(panel->BossScoreLabels) + " - " + shown(panel->HeroesScoreLabels)
                                                                    : std::string("; no score panel")));
            }
            // The ball vanishes in the goal and comes back on its spot after the goal cooldown, announced.
            waiting = "the ball to come back on its spot, announced";
            const auto* ball = BallController::Ball();
            const auto* warnings = Corvane::UI::WarningHandler::Instance();
            if (ball == nullptr || !ball->GetGameObject()->ActiveInHierarchy() || warnings == nullptr || warnings->CurrentText().empty()) {
                return false;
            }
            logging->Log().Line("soccer", "the ball is back on its spot: \"" + warnings->CurrentText() + "\"");
            return true;
        }
        if (kick->Step == 1) {
            Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, kick->Floor, Platform::TouchPhase::Began}});
            kick->Step = 2;
            return false;
        }
        if (kick->Step == 2) {
            Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, kick->Floor, Platform::TouchPhase::Ended}});
            kick->Step = 3;
            return false;
        }
        if (kick->Step == 3) {
            Platform::Touchscreen::Reset();
            kick->Step = 0;
        }
        const Corvane::Gameplay::Unit::Encounters::BallUnit* ball = BallController::Ball();
        Platform::Camera* camera = Platform::Camera::Main();
        if (pitch == nullptr || ball == nullptr || !ball->GetGameObject()->ActiveInHierarchy() || camera == nullptr) return false;
        int index = 0;
        Platform::GameObject* button = ReadyButtonOf(SoccerKickSkill, index);
        if (button == nullptr || !Platform::UI::TouchDriver::Tap(button).Reached) return false;
        const Platform::Vector3 at = ball->GetTransform()->Position();
        const Platform::Vector3 screen = camera->WorldToScreenPoint(at);
        kick->Floor = Platform::Vector2(screen.x, screen.y);
        kick->Step = 1;
        ++kick->Kicks;
        char where[96];
        std::snprintf(where, sizeof where, "the ball at (%.2f, %.2f)", static_cast<double>(at.x), static_cast<double>(at.z));
        logging->Log().Line("cast", "skill " + std::to_string(SoccerKickSkill) + " from the bar's button " + std::to_string(index) +
                                        ", aimed at " + where);
        return false;
    };
    return stage;
}

// The hole nearest the boss that shows a voucher mole, if any (the road leaves the clock's moles be,
// so that the game lasts its authored time).
Corvane::Gameplay::Unit::Encounters::HammerTimeHoleUnit* MoleToHit(const Platform::Vector3& from) {
    using Corvane::Gameplay::Unit::Encounters::HammerTimeHoleUnit;
    using Corvane::Gameplay::Unit::Encounters::HammerTimeMoleType;
    if (!Unit::UnitRegister::IsSetup()) return nullptr;
    HammerTimeHoleUnit* best = nullptr;
    float nearest = -1.0f;
    Unit::UnitRegister::Entities().ExecuteOnAll([&](Unit::Components::IUnitComponent* unit) {
        auto* hole = unit != nullptr ? dynamic_cast<HammerTimeHoleUnit*>(unit->Entity()) : nullptr;
        if (hole == nullptr || hole->CurrentMole != HammerTimeMoleType::VOUCHER) return;
        const float distance = (hole->GetTransform()->Position() - from).sqrMagnitude();
        if (nearest >= 0.0f && distance >= nearest) return;
        nearest = distance;
        best = hole;
    });
    return best;
}

// What the level's display shows of a minigame: "the counter shows 20, the timer 0:07", or nothing
// while either panel is not up.
std::string HudShows() {
    const AllocationCount::RunnersOwn own;
    using Corvane::GUI::Panels::InGameCounterPanel;
    using Corvane::GUI::Panels::InGameTimerPanel;
    const InGameCounterPanel* counter = InGameCounterPanel::Instance();
    const InGameTimerPanel* timer = InGameTimerPanel::Instance();
    const Platform::UI::Label* count = counter != nullptr && counter->LabelGroup.Get() != nullptr ? counter->LabelGroup->GetLabel(0) : nullptr;
    const Platform::UI::Label* clock = timer != nullptr && timer->LabelGroup.Get() != nullptr ? timer->LabelGroup->GetLabel(0) : nullptr;
    if (count == nullptr || clock == nullptr) return {};
    return "the counter shows " + count->Text() + ", the timer " + clock->Text();
}

// A Hammer Time level played to its end: whenever a hole shows a voucher mole, the finger
// taps the floor beside it and the boss walks there, then taps the hammer's button on the bar. Each
// hit's vouchers and clock are logged; done once the clock has run out and the level ended, with at
// least one mole hit.
RoadStage MolesHammeredUntilTheClockRunsOut(Road& road) {
    RoadStage stage;
    stage.Name = "hammer the moles until the clock runs out";
    // Two minutes of game time at 60 frames a second.
    stage.FrameBudget = 7200;
    struct Hammer {
        int Step = 0;
        int Wait = 0;
        int Strikes = 0;
        int Vouchers = 0;
        int Hits = 0;
        bool VisualSeen = false;
        Platform::Vector2 Floor;
    };
    auto hammer = std::make_shared<Hammer>();
    stage.Begin = [hammer] {
        *hammer = Hammer{};
        return std::string();
    };
    stage.Done = [hammer, logging = &road](std::string& waiting) {
        using Corvane::Gameplay::Unit::Encounters::HammerTimeController;
        waiting = "the clock to run out";
        if (hammer->Step == 1) {
            Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, hammer->Floor, Platform::TouchPhase::Ended}});
            hammer->Step = 2;
            return false;
        }
        if (hammer->Step == 2) {
            Platform::Touchscreen::Reset();
            hammer->Step = 0;
        }
        if (HammerTimeController::Instance() != nullptr && !hammer->VisualSeen) {
            hammer->VisualSeen = true;
            // What the game attached to the boss's model for the game: the configured hammer.
            std::string carried;
            auto* boss = Unit::Controllers::BossController::PlayerControlledBoss();
            const auto* animator = boss != nullptr ? boss->GetGameObject()->GetComponentInChildren<Platform::Animator>(true) : nullptr;
            if (animator != nullptr) {
                const Platform::Transform& model = animator->GetGameObject()->GetTransform();
                for (std::size_t i = 0; i < model.ChildCount(); ++i) {
                    const std::string& name = model.GetChild(i)->GetGameObject()->Name();
                    if (name.rfind("Hammer", 0) == 0) carried.append(carried.empty() ? "" : ", ").append(name);
                }
            }
            logging->Log().Line("moles", carried.empty() ? "the boss's model carries no hammer" : "the boss's model carries " + carried);
        }
        if (HammerTimeController::Instance() != nullptr) {
            const int vouchers = HammerTimeController::Vouchers();
            if (vouchers != hammer->Vouchers || HammerTimeController::CountTimeRemaining() > 0) {
                if (vouchers != hammer->Vouchers) {
                    ++hammer->Hits;
                    const std::string shown = HudShows();
                    if (shown.empty()) {
                        logging->Fail("a voucher mole is hit but the display shows no counter and timer");
                        return false;
                    }
                    logging->Log().Line("moles", "a voucher mole is hit: " + std::to_string(vouchers) + " vouchers, " +
                                                     std::to_string(HammerTimeController::CountTimeRemaining()) + " s on the clock; " + shown);
                }
                hammer->Vouchers = vouchers;
            }
        }
        if (Corvane::Game::LevelPlayReport::Current().Ended) {
            Platform::Touchscreen::Reset();
            if (hammer->Hits == 0) {
                logging->Fail("the clock ran out with no mole hit");
                return false;
            }
            logging->Log().Line("moles", "the clock ran out: " + std::to_string(hammer->Hits) + (hammer->Hits == 1 ? " voucher mole" : " voucher moles") +
                                             " hit with " + std::to_string(hammer->Strikes) + " strikes, " +
                                             std::to_string(Corvane::Level::LevelManager::Vouchers()) + " vouchers for the level" + (HudShows().empty() ? std::string() : "; " + HudShows()));
            return true;
        }
        if (hammer->Wait > 0) {
            --hammer->Wait;
            return false;
        }
        auto* boss = Unit::Controllers::BossController::PlayerControlledBoss();
        Platform::Camera* camera = Platform::Camera::Main();
        if (boss == nullptr || boss->GetTransform() == nullptr || camera == nullptr) return false;
        const Platform::Vector3 at = boss->GetTransform()->Position();
        const auto* hole = MoleToHit(at);
        if (hole == nullptr) return false;
        const Platform::Vector3 mole = hole->GetTransform()->Position();
        Platform::Vector3 toBoss = at - mole;
        if (toBoss.sqrMagnitude() > HammerReach * HammerReach) {
            // Beside the hole, on the boss's side of it.
            toBoss.y = 0.0f;
            const Platform::Vector3 beside = mole + toBoss.normalized();
            const Platform::Vector3 screen = camera->WorldToScreenPoint(beside);
            hammer->Floor = Platform::Vector2(screen.x, screen.y);
            Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, hammer->Floor, Platform::TouchPhase::Began}});
            hammer->Step = 1;
            hammer->Wait = 20;
            return false;
        }
        int index = 0;
        Platform::GameObject* button = ReadyButtonOf(HammerTimeSkill, index);
        if (button == nullptr || !Platform::UI::TouchDriver::Tap(button).Reached) return false;
        ++hammer->Strikes;
        char where[96];
        std::snprintf(where, sizeof where, "the mole at (%.2f, %.2f)", static_cast<double>(mole.x), static_cast<double>(mole.z));
        logging->Log().Line("cast", "skill " + std::to_string(HammerTimeSkill) + " from the bar's button " + std::to_string(index) + " at " + where);
        hammer->Wait = 10;
        return false;
    };
    return stage;
}

// The interface's current state within the level scene.
bool InGameplayState(CVUIPanelType type) {
    const Corvane::UI::CVUIState* state = Corvane::UI::CVUIState::CurrentState();
    return state != nullptr && state->Type == type;
}

// A spawn point's cutscene: play stops, the interface clears for it (its empty substate), and the
// level's own substate comes back once it is over.
RoadStage SpawnCutscene(Road& road) {
    RoadStage stage;
    stage.Name = "the spawn cutscene plays";
    stage.FrameBudget = 1200;
    auto seen = std::make_shared<bool>(false);
    stage.Begin = [seen] {
        *seen = false;
        return std::string();
    };
    stage.Done = [seen, logging = &road](std::string& waiting) {
        if (!*seen) {
            waiting = "the first heroes' cutscene to clear the interface";
            if (!InGameplayState(CVUIPanelType::GameplayEmptyState)) return false;
            *seen = true;
            logging->Log().Line("cutscene", "the first heroes come in with their cutscene; play waits");
            return false;
        }
        waiting = "the cutscene to end and the level's interface to come back";
        if (!InGameplayState(CVUIPanelType::GameplayDefaultState)) return false;
        logging->Log().Line("cutscene", "the cutscene is over; play goes on");
        return true;
    };
    return stage;
}

// A level the boss loses to its waves: done once the defeat panel has reported the loss. (Its
// conversation plays, but a headless speaker has no model to draw a bubble over.)
RoadStage LostToItsWaves(Road& road) {
    RoadStage stage;
    stage.Name = "the boss loses the level to its waves";
    // Ten minutes of game time at 60 frames a second.
    stage.FrameBudget = 36000;
    stage.Done = [logging = &road](std::string& waiting) {
        const Corvane::Game::LevelPlaySnapshot level = Corvane::Game::LevelPlayReport::Current();
        waiting = level.Ended ? "the defeat panel of the lost level" : "the level to end in a loss";
        if (level.Ended && level.Victory) {
            logging->Fail("the level " + std::to_string(level.LevelId) + " was won, where its waves should have won");
            return false;
        }
        const Corvane::UI::CVUIState* state = Corvane::UI::CVUIState::CurrentState();
        return level.Ended && state != nullptr && state->Type == CVUIPanelType::GameplayFailureState && !state->HasRunningTasks();
    };
    return stage;
}

// The first level won again by the bar, for the experience whose levels give the tree's points; then
// in the lair, from the hub: the class skill tree, whose two passive skills (the first constant, the
// second acting in a level) are learned as a player learns them. The second's tier opens only once
// the boss has used the points it asks, so the first is raised until it has: the second is read as
// locked first, its button taking no finger.
void AddPassivesLearned(Road& road) {
    LevelsRoad::AddLevelWonByTheBar(road, FirstLevel);
    // The boss's home opens on the inventory, or on the tree while the inventory is locked.
    road.Add(RoadScripts::Tap("open the boss's home", "BossButton", 300,
                              [] {
                                  return RoadScripts::LairStateSettled(CVUIPanelType::LairBossInventory) ||
                                         RoadScripts::LairStateSettled(CVUIPanelType::LairBossClassSkills);
                              },
                              "the boss's home to be entered"));
    road.Add(RoadScripts::Tap("open the class skill tree", "ClassSkillsButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairBossClassSkills); },
                              "the class skill tree to be entered"));
    LairActionsRoad::AddPassiveLearned(road, "the first passive skill", 3);
    LairActionsRoad::AddLockedTierShown(road, "the second passive skill", 4);
    for (int level = 2; level <= 4; ++level) LairActionsRoad::AddPassiveUpgraded(road, "the first passive skill", 3, level);
    LairActionsRoad::AddPassiveLearned(road, "the second passive skill", 4);
    road.Add(RoadScripts::Tap("back to the hub from the skill tree", "HubButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the hub to open again"));
}

// In the lair, from the hub: the class skill tree, where `change` acts, and back to the hub.
void AddOnTheSkillTree(Road& road, const std::function<void()>& change) {
    // The boss's home opens on the inventory, or on the tree while the inventory is locked.
    road.Add(RoadScripts::Tap("open the boss's home", "BossButton", 300,
                              [] {
                                  return RoadScripts::LairStateSettled(CVUIPanelType::LairBossInventory) ||
                                         RoadScripts::LairStateSettled(CVUIPanelType::LairBossClassSkills);
                              },
                              "the boss's home to be entered"));
    road.Add(RoadScripts::Tap("open the class skill tree", "ClassSkillsButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairBossClassSkills); },
                              "the class skill tree to be entered"));
    change();
    road.Add(RoadScripts::Tap("back to the hub from the skill tree", "HubButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the hub to open again"));
}

// The level's boss carries one passive skill object for each learned passive that acts in a level;
// a constant one is added to its numbers instead.
RoadStage PassivesCarried(Road& road) {
    RoadStage stage;
    stage.Name = "the boss carries its passive skills";
    stage.FrameBudget = 600;
    stage.Begin = [] { return std::string(); };
    stage.Done = [logging = &road](std::string& waiting) {
        waiting = "the player's boss to stand in the level";
        const auto* boss = Unit::Controllers::BossController::PlayerControlledBoss();
        if (boss == nullptr) return false;
        std::string learned;
        for (const auto& instance : boss->PassiveSkillInstances) {
            if (instance.SkillInfo == nullptr) continue;
            learned += std::string(learned.empty() ? "" : ", ") + std::to_string(instance.SkillInfo->Id) +
                       (instance.SkillInfo->Trigger == Corvane::Units::PassiveSkillTrigger::Constant ? " constant" : " acting");
        }
        const std::size_t carried = boss->SkillCasterComponent.PassiveSkills.size();
        logging->Log().Line("passives", "the boss carries " + std::to_string(carried) + (carried == 1 ? " passive skill object" : " passive skill objects") +
                                            " for its learned passive skills (" + learned + ")");
        return true;
    };
    return stage;
}

// The loot power-up, bought for rubies in the level's power-up popup: the popup takes its price from
// the rubies at once, and the level's first kill drops a booster.
// The soccer level's details: its special objectives under the level's own, in the block framed
// from below the last ordinary objective to below the last special row, once the rows are laid out.
RoadStage SoccerObjectivesFramed(Road& road) {
    RoadStage stage;
    stage.Name = "read the soccer level's special objectives on its details";
    stage.FrameBudget = 300;
    stage.Done = [logging = &road](std::string& waiting) {
        waiting = "the level details' special objectives block to frame its rows";
        const auto* details = Corvane::GUI::WorldMap::MapNodeOpenPanel::Instance();
        const Platform::UI::Widget* widget = details != nullptr ? details->SpecialObjectivesWidget.Get() : nullptr;
        const Platform::Transform* space = details != nullptr ? details->SpecialEventSpace.Get() : nullptr;
        const Platform::UI::Table* table = details != nullptr ? details->LevelDescriptionTable.Get() : nullptr;
        if (widget == nullptr || space == nullptr || table == nullptr || !widget->GetGameObject()->ActiveInHierarchy()) return false;
        const Platform::GameObject* block = widget->GetGameObject();
        const auto* anchors = block->GetComponent<Platform::UI::WidgetAnchors>();
        const Platform::Transform* top = anchors != nullptr ? anchors->Top.Target.Get() : nullptr;
        const Platform::Transform* bottom = anchors != nullptr ? anchors->Bottom.Target.Get() : nullptr;
        if (bottom == nullptr) return false;
        const Platform::Transform& rows = *table->GetTransform();
        std::string titles;
        int count = 0;
        bool afterSpace = false;
        for (std::size_t i = 0; i < rows.ChildCount(); ++i) {
            const Platform::Transform* row = rows.GetChild(i);
            if (row == space) {
                afterSpace = true;
                continue;
            }
            if (!afterSpace || !row->GetGameObject()->ActiveSelf()) continue;
            const auto* label = row->GetGameObject()->GetComponentInChildren<Platform::UI::Label>(true);
            titles.append(count == 0 ? "" : "; ").append(label != nullptr ? label->Text() : "?");
            ++count;
        }
        // The rows' table lays them out after the drawing; until then they all stand at its top.
        if (count == 0 || bottom->LocalPosition().y >= 0.0f) return false;
        const float blockTop = block->GetTransform().Position().y;
        const float underLast = Platform::UI::WidgetAnchors::BottomOf(*bottom) - (blockTop - static_cast<float>(widget->Height()));
        char from[64] = "where the layout put it (no objective row above)";
        if (top != nullptr) {
            std::snprintf(from, sizeof from, "%.0f below the last objective", static_cast<double>(Platform::UI::WidgetAnchors::BottomOf(*top) - blockTop));
        }
        char line[200];
        std::snprintf(line, sizeof line, "%d special %s, the block from %s to %.0f below the last special row: ", count,
                      count == 1 ? "objective" : "objectives", from, static_cast<double>(underLast));
        logging->Log().Line("details", line + titles);
        return true;
    };
    return stage;
}

// The pitch's success screen: its soccer objectives under the level's own, each marked reached or
// missed by the game's goals.
RoadStage SoccerObjectivesMarked(Road& road) {
    RoadStage stage;
    stage.Name = "read the soccer objectives on the success screen";
    stage.FrameBudget = 300;
    stage.Done = [logging = &road](std::string& waiting) {
        waiting = "the success screen's special objectives block to show its rows";
        const Corvane::UI::CVUIState* state = Corvane::UI::CVUIState::CurrentState();
        const auto* panel = state != nullptr ? dynamic_cast<const Corvane::GUI::Panels::EndGamePanel*>(state->Panel.Get()) : nullptr;
        const Platform::UI::Widget* widget = panel != nullptr ? panel->SpecialObjectivesWidget.Get() : nullptr;
        const Platform::GameObject* space = panel != nullptr ? panel->SpecialEventSpace.Get() : nullptr;
        const Platform::UI::Table* table = panel != nullptr ? panel->ObjectivesGrid.Get() : nullptr;
        if (widget == nullptr || space == nullptr || table == nullptr || !widget->GetGameObject()->ActiveInHierarchy()) return false;
        const Platform::Transform& rows = *table->GetTransform();
        std::string lines;
        int count = 0;
        bool afterSpace = false;
        for (std::size_t i = 0; i < rows.ChildCount(); ++i) {
            const Platform::Transform* row = rows.GetChild(i);
            if (row == &space->GetTransform()) {
                afterSpace = true;
                continue;
            }
            if (!afterSpace) continue;
            const auto* item = row->GetGameObject()->GetComponentInChildren<Corvane::GUI::ObjectiveItemGui>(true);
            const auto* label = item != nullptr ? item->Label.Get() : nullptr;
            const auto* reached = item != nullptr ? item->SuccessIcon.Get() : nullptr;
            const auto* missed = item != nullptr ? item->FailureIcon.Get() : nullptr;
            lines.append(count == 0 ? "" : "; ")
                .append(label != nullptr ? label->Text() : "?")
                .append(reached != nullptr && reached->ActiveSelf() ? " (reached)" : missed != nullptr && missed->ActiveSelf() ? " (missed)" : " (unmarked)");
            ++count;
        }
        if (count == 0) return false;
        logging->Log().Line("results", std::to_string(count) + " soccer objectives on the success screen: " + lines);
        return true;
    };
    return stage;
}

RoadStage LootPowerUpBought(Road& road) {
    auto rubiesBefore = std::make_shared<int>(0);
    RoadStage buy = RoadScripts::Tap("buy the loot power-up with rubies", "LootBuy", 300,
                                     [rubiesBefore, logging = &road] {
                                         const auto* popup = Corvane::GUI::Panels::PowerUpPopup::Instance.Get();
                                         const auto* handler = Corvane::Players::PlayerHandler::Instance();
                                         if (popup == nullptr || popup->HardCurrencySpent <= 0 || handler == nullptr || !handler->Player ||
                                             handler->Player->HardCurrency() != *rubiesBefore - popup->HardCurrencySpent) {
                                             return false;
                                         }
                                         logging->Log().Line("popup", "the loot power-up is bought for " + std::to_string(popup->HardCurrencySpent) +
                                                                          " rubies");
                                         return true;
                                     },
                                     "the loot power-up to be bought and its price taken from the rubies");
    const auto tap = buy.Begin;
    buy.Begin = [tap, rubiesBefore] {
        const auto* handler = Corvane::Players::PlayerHandler::Instance();
        *rubiesBefore = handler != nullptr && handler->Player ? handler->Player->HardCurrency() : 0;
        return tap();
    };
    return buy;
}

// The shown button of that name on one of the lair's ranked substates (the ranked screen and the
// ranked level panel each have a Play button).
Platform::GameObject* RankedButton(const char* substate, const char* button) {
    Platform::GameObject* root = Platform::GameObject::Find(substate);
    Platform::Transform* found = root != nullptr ? root->GetTransform().Find(button) : nullptr;
    Platform::GameObject* object = found != nullptr ? found->GetGameObject() : nullptr;
    return object != nullptr && object->ActiveInHierarchy() ? object : nullptr;
}

// The ranked level fought to its end: it ends when the boss falls, and its score is the points of
// the heroes the boss killed first.
RoadStage RankedFoughtToItsEnd(Road& road, const std::shared_ptr<int>& score) {
    RoadStage stage;
    stage.Name = "the ranked level is fought until the boss falls";
    // Ten minutes of game time at 60 frames a second.
    stage.FrameBudget = 36000;
    // The level's score as last logged: each kill worth points moves it on, the display's score panel
    // counting up to it over the next frames, and the road logs each step with what the panel shows.
    auto counted = std::make_shared<int>(0);
    auto afterFall = std::make_shared<int>(0);
    stage.Begin = [counted, afterFall] {
        *counted = 0;
        *afterFall = 0;
        return std::string();
    };
    stage.Done = [logging = &road, score, counted, afterFall](std::string& waiting) {
        const Corvane::Game::LevelPlaySnapshot level = Corvane::Game::LevelPlayReport::Current();
        waiting = "the boss to fall in the ranked level";
        if (!level.Ended) {
            const int now = Corvane::Level::LevelManager::Score();
            if (now != *counted) {
                *counted = now;
                const auto* panel = Corvane::GUI::Panels::InGameRankedPanel::Instance();
                const auto* group = panel != nullptr ? panel->ScoreLabelGroup.Get() : nullptr;
                const auto* label = group != nullptr ? group->GetLabel(0) : nullptr;
                // Written on the stack: the score moves in the level's steady frames.
                char line[256];
                std::snprintf(line, sizeof line,
                              "the score counts %d after %d heroes killed; the display's score panel shows %s as it counts up",
                              now, level.UnitsKilled,
                              label != nullptr && !label->Text().empty() ? label->Text().c_str() : "nothing yet");
                logging->Log().Line("ranked", line);
            }
            return false;
        }
        const auto* panel = Corvane::GUI::Panels::InGameRankedPanel::Instance();
        const auto* group = panel != nullptr ? panel->ScoreLabelGroup.Get() : nullptr;
        const auto* label = group != nullptr ? group->GetLabel(0) : nullptr;
        // The last kill's count-up runs its half second on past the boss's fall: the panel is read once it
        // has shown the final score, or after a few seconds of frames if it never does.
        const int endScore = Corvane::Level::LevelManager::Score();
        if (label != nullptr && label->Text() != Corvane::GUI::Panels::InGameRankedPanel::ScoreText(endScore) && ++*afterFall < 300) return false;
        *score = endScore;
        logging->Log().Line("ranked", std::string("the boss fell; the ranked level ends ") + (level.Victory ? "won" : "lost") + " with " +
                                          std::to_string(endScore) + " points for " + std::to_string(level.UnitsKilled) + " heroes killed");
        logging->Log().Line("ranked", label != nullptr ? "the display's score panel shows " + label->Text() : std::string("the display shows no score panel"));
        return true;
    };
    return stage;
}

// The ranked screen, opened again, shows the boss's points as the server's ranking holds them: the
// score the ranked level ended with.
RoadStage RankedScoreShown(Road& road, const std::shared_ptr<int>& score) {
    RoadStage stage;
    stage.Name = "the ranked screen shows the ranked level's score";
    stage.FrameBudget = 600;
    stage.Done = [logging = &road, score](std::string& waiting) {
        waiting = "the ranked screen to show the boss's points as " + std::to_string(*score);
        Platform::GameObject* root = Platform::GameObject::Find("LairGlobalRanking");
        const auto* panel = root != nullptr ? root->GetComponent<Corvane::Ranking::RankedPanel>() : nullptr;
        const auto* points = panel != nullptr ? panel->PlayerPointsLabelGroup.Get() : nullptr;
        if (points == nullptr || points->Text != std::to_string(*score)) return false;
        logging->Log().Line("ranked", "the ranked screen shows the boss's " + points->Text + " points, as the server's ranking holds them");
        return true;
    };
    return stage;
}

}  // namespace

namespace {

// The raid's rewards taken from their popup as a player takes them: its Collect button first opens
// the raid's chests, whose popup hands out one reward a tap of its next button, then collects what
// they gave and closes the popup.
RoadStage RaidRewardsCollected(Road& road) {
    using Corvane::GUI::Panels::RaidRewardsPopup;
    RoadStage stage;
    stage.Name = "open the raid's chests and collect its rewards";
    stage.FrameBudget = 1800;
    struct Taps {
        int Collect = 0;
        int Chest = 0;
        int Wait = 0;
    };
    auto taps = std::make_shared<Taps>();
    stage.Begin = [taps] {
        *taps = Taps{};
        return std::string();
    };
    stage.Done = [taps, logging = &road](std::string& waiting) {
        waiting = "the raid's rewards popup to close (" + std::to_string(taps->Collect) + " collect taps, " + std::to_string(taps->Chest) +
                  " chest taps so far)";
        const auto* popups = Corvane::UI::PopupHandler::Instance();
        if (popups == nullptr) return false;
        if (const auto* top = popups->CurrentPopup()) waiting += "; on top: " + top->GetGameObject()->Name() + (popups->IsAnimating() ? ", opening" : "");
        if (popups->CurrentPopup() == nullptr && taps->Collect > 0) {
            logging->Log().Line("raid", "the raid's rewards are collected: " + std::to_string(taps->Collect) + " collect taps, " +
                                            std::to_string(taps->Chest) + " taps on its chests");
            return true;
        }
        // A finger taps a few times a second, once the popup on top is still.
        if (++taps->Wait < 15 || popups->IsAnimating()) return false;
        auto* chests = dynamic_cast<Corvane::GUI::Panels::OpenChestPopup*>(popups->CurrentPopup());
        if (chests != nullptr) {
            Platform::GameObject* next = chests->NextButtonBehaviour.Get() != nullptr ? chests->NextButtonBehaviour.Get()->GetGameObject() : nullptr;
            if (next != nullptr && !chests->IsAnimating() && Platform::UI::TouchDriver::Tap(next).Reached) {
                taps->Wait = 0;
                ++taps->Chest;
            }
            return false;
        }
        Platform::GameObject* collect = PopupButton<RaidRewardsPopup>("CollectButton");
        if (collect != nullptr && Platform::UI::TouchDriver::Tap(collect).Reached) {
            taps->Wait = 0;
            ++taps->Collect;
        }
        return false;
    };
    return stage;
}

}  // namespace

void LevelsRoad::AddLevelRaided(Road& road, int levelId) {
    using Corvane::GUI::Panels::RaidConfirmationPopup;
    using Corvane::GUI::Panels::RaidRewardsPopup;
    const std::string id = std::to_string(levelId);
    AddLevelShown(road, levelId);
    road.Add(RoadScripts::Tap("press Raid on level " + id, "RaidButton", 600, [] { return LevelsOpenPopup<RaidConfirmationPopup>() != nullptr; },
                              "the raid confirmation popup to open"));
    road.Add(RoadScripts::TapFound("raid level " + id + " with the lucky charms chosen", "the raid popup's Raid button",
                                   [] { return PopupButton<RaidConfirmationPopup>("Raid"); }, 600,
                                   [logging = &road] {
                                       const auto* rewards = LevelsOpenPopup<RaidRewardsPopup>();
                                       if (rewards == nullptr || !rewards->Rewards()) return false;
                                       const auto& paid = *rewards->Rewards();
                                       logging->Log().Line("raid", "the raid's rewards popup shows " + std::to_string(paid.SoftCurrency) + " gold, " +
                                                                       std::to_string(paid.Experience) + " experience and " +
                                                                       std::to_string(paid.BoosterReward ? paid.BoosterReward->size() : 0u) + " boosters");
                                       return true;
                                   },
                                   "the server's raid to answer and its rewards popup to open"));
    road.Add(RaidRewardsCollected(road));
    road.Add(RoadScripts::Tap("back to the hub from the world map", "HubButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the hub to open again"));
}

RoadStage LevelsRoad::RingsRepeated(Road& road) { return RingsRepeatedWithTheShot(road); }

RoadStage LevelsRoad::BarrelsPlayed(Road& road) { return VouchersGatheredUnderTheCannons(road); }

RoadStage LevelsRoad::BarCast(Road& road) { return CastFromTheBar(road); }

RoadStage LevelsRoad::BossLed(Road& road) { return LeadTheBoss(road); }

void LevelsRoad::AddClassPassivesLearned(Road& road) { AddPassivesLearned(road); }

RoadStage LevelsRoad::PassivesCarriedInTheLevel(Road& road) { return PassivesCarried(road); }

RoadStage LevelsRoad::HeroesCutscene(Road& road) { return SpawnCutscene(road); }

void LevelsRoad::AddLevelShown(Road& road, int levelId) {
    const std::string id = std::to_string(levelId);
    road.Add(RoadScripts::Tap("open the world map for level " + id, "WorldMapButton", 600,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairWorldMap); }, "the world map to open"));
    road.Add(RoadScripts::Tap("tap the first location", "Node0Marker", 120,
                              [] {
                                  const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
                                  return map != nullptr && map->HasSelectedNode();
                              },
                              "the world map to select the location"));
    road.Add(RoadScripts::TapFound("choose level " + id, "the level list's button of level " + id,
                                   [levelId] { return LevelsShownButtonOf(levelId); }, 300,
                                   [levelId] {
                                       const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
                                       return level != nullptr && level->Id == levelId;
                                   },
                                   "the level list to make level " + id + " current"));
}

void LevelsRoad::AddLevelChosen(Road& road, int levelId, bool withLootPowerUp, bool hire) {
    const std::string id = std::to_string(levelId);
    AddLevelShown(road, levelId);
    if (levelId == SoccerLevel) road.Add(SoccerObjectivesFramed(road));
    road.Add(RoadScripts::Tap("press Play on level " + id, "PlayButton", 600, &LevelsPowerUpPopupOpen, "the power-up popup to open"));
    if (withLootPowerUp) road.Add(LootPowerUpBought(road));
    RoadScripts::AddLevelPreparation(road, hire);
    RoadScripts::AddLevelStart(road);
}

void LevelsRoad::AddLevelWonByTheBar(Road& road, int levelId) {
    AddLevelChosen(road, levelId);
    // Won by the bar alone: with the auto-fight on, the boss would fell the heroes with no cast.
    road.Add(AutoFightSwitched(road, false));
    road.Add(WinByTheBar(road));
    RoadScripts::AddLevelResults(road);
    RoadScripts::AddWayBack(road);
}

void LevelsRoad::AddRankedLevelPlayed(Road& road) {
    RankedRoad::AddOpenedFromTheNews(road);
    road.Add(RoadScripts::TapFound("press Play on the ranked screen", "the ranked screen's Play button",
                                   [] { return RankedButton("LairGlobalRanking", "PlayButton"); }, 600,
                                   [] {
                                       const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
                                       return RoadScripts::LairStateSettled(CVUIPanelType::LairGenericalMap) && level != nullptr &&
                                              level->Id == RankedLevel;
                                   },
                                   "the ranked level panel to open on the ranked level"));
    road.Add(RoadScripts::TapFound("press Play on the ranked level", "the ranked level panel's Play button",
                                   [] { return RankedButton("LairGenericalMap", "PlayButton"); }, 600, &LevelsPowerUpPopupOpen,
                                   "the power-up popup to open"));
    // The ranked level prices no power-up: the player goes on with none.
    road.Add(RoadScripts::TapFound("go on from the power-ups to the ranked level", "Next",
                                   [] {
                                       const auto* popup = Corvane::GUI::Panels::PowerUpPopup::Instance.Get();
                                       const auto* next = LevelsPowerUpPopupOpen() ? popup->ButtonNext.Get() : nullptr;
                                       return next != nullptr ? next->GetGameObject() : nullptr;
                                   },
                                   600, [] { return InGameplayState(CVUIPanelType::GameSceneState) || Corvane::Game::LevelPlayReport::Current().Started; },
                                   "\"open_level\" to be answered and the level scene to open"));
    RoadScripts::AddLevelStart(road);
    road.Add(AutoFightSwitched(road, true));
    road.Add(CastFromTheBar(road));
    auto score = std::make_shared<int>(-1);
    road.Add(RankedFoughtToItsEnd(road, score));
    RoadScripts::AddLevelResults(road);
    RoadScripts::AddWayBack(road);
    RankedRoad::AddOpenedFromTheNews(road);
    road.Add(RankedScoreShown(road, score));
}

void LevelsRoad::Build(Road& road) {
    RoadScripts::AddFirstLevelPlayed(road);
    road.Add(CastFromTheBar(road));
    RoadScripts::AddFirstLevelWon(road);
    AddPassivesLearned(road);
    AddLevelChosen(road, OutpostLevel);
    // The first level's replay left the auto-fight off; the levels up to the throne are fought under it.
    road.Add(AutoFightSwitched(road, true));
    road.Add(PassivesCarried(road));
    road.Add(CastFromTheBar(road));
    road.Add(LeadTheBoss(road));
    RoadScripts::AddLevelResults(road);
    RoadScripts::AddWayBack(road);
    // The ambush is fought beside the first boss the server offers for hire.
    AddLevelChosen(road, AmbushLevel, false, true);
    road.Add(SpawnCutscene(road));
    road.Add(CastFromTheBar(road));
    RoadScripts::AddLevelResults(road);
    RoadScripts::AddWayBack(road);
    AddLevelChosen(road, EvilBossLevel, true);
    road.Add(PowerUpTooltipHeld(road));
    road.Add(CastFromTheBar(road));
    road.Add(LeadTheBoss(road, EvilBossWatch(road)));
    RoadScripts::AddLevelResults(road);
    RoadScripts::AddWayBack(road);
    AddLevelChosen(road, StrongerLevel);
    road.Add(LostToItsWaves(road));
    road.Add(RoadScripts::Tap("back to the lair from the defeat panel", "ContinueButton", 1200,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the lair to open again"));
    // The Warrior's summon, unlocked with the points of the levels since, goes into the equip bar's
    // second open slot and is cast from the level's bar; then its totem, the summon's sibling in the
    // tree's tier, is taken in its place for rubies and cast in turn.
    AddOnTheSkillTree(road, [&road] { LairActionsRoad::AddActiveUnlocked(road, "the second active skill", 1, 2); });
    AddLevelWonByTheBar(road, FirstLevel);
    AddOnTheSkillTree(road, [&road] { LairActionsRoad::AddActiveSwitched(road, "the third active skill", 2); });
    AddLevelWonByTheBar(road, FirstLevel);
    // Each class plays a minigame too: the Warrior a Hammer Time level, the hammer struck from the bar
    // on the moles until the clock runs out.
    AddLevelChosen(road, HammerTimeLevel);
    road.Add(AutoFightSwitched(road, true));
    road.Add(MolesHammeredUntilTheClockRunsOut(road));
    RoadScripts::AddLevelResults(road);
    RoadScripts::AddWayBack(road);
    // The other two classes, each a boss made in the player's next empty slot, win the first level
    // by their bars' casts.
    LairActionsRoad::AddBossCreation(road, "Mira", 1, LairActionsRoad::BossClass::Mage);
    AddLevelWonByTheBar(road, FirstLevel);
    // The Mage an Explosion Barrels level: it runs for the vouchers until the cannons fell it.
    AddLevelChosen(road, BarrelsLevel);
    road.Add(AutoFightSwitched(road, true));
    road.Add(VouchersGatheredUnderTheCannons(road));
    RoadScripts::AddLevelResults(road);
    RoadScripts::AddWayBack(road);
    LairActionsRoad::AddBossCreation(road, "Vesper", 2, LairActionsRoad::BossClass::Archer);
    // The Archer's first level begins with the display's auto-fight toggle tried off and on.
    AddLevelChosen(road, FirstLevel);
    road.Add(AutoFightToggledFromTheDisplay(road));
    road.Add(AutoFightSwitched(road, false));
    road.Add(WinByTheBar(road));
    RoadScripts::AddLevelResults(road);
    RoadScripts::AddWayBack(road);
    AddRankedLevelPlayed(road);
    // The soccer level, with the archer: the ball kicked into the heroes' goal from the bar, then a
    // cast at its heroes and the boss led onto them (the kick would only knock them away).
    AddLevelChosen(road, SoccerLevel);
    DynamicSkillTutorialRoad::Add(road);
    road.Add(BallKickedIntoTheGoal(road));
    road.Add(CastFromTheBar(road));
    road.Add(LeadTheBoss(road));
    RoadScripts::AddLevelResults(road, [](Road& shown) { shown.Add(SoccerObjectivesMarked(shown)); });
    RoadScripts::AddWayBack(road);
    // A Genius level, with the archer: the lit rings repeated with the shot the level lends it.
    AddLevelChosen(road, GeniusLevel);
    road.Add(RingsRepeatedWithTheShot(road));
    RoadScripts::AddLevelResults(road);
    RoadScripts::AddWayBack(road);
    // The first level, beaten, raided from the world map for its loot.
    AddLevelRaided(road, FirstLevel);
    road.EndsWith("the levels were played in one session: the first level's waves won with a cast from the skill bar and "
                  "its loot doubled, and won again by the bar for the points that open the skill tree's third tier to its passive, then the outpost's tower felled and its boss beaten on the ground, then the ambush, fought beside a hired boss, whose "
                  "heroes came in with a cutscene, then the evil boss's throne, its bars broken, its specials and its final "
                  "form, its first kill dropping the loot power-up's booster, each back in the lair with what the server holds; then the stronger waves, "
                  "lost, and back to the lair from the defeat panel; then the first level won again by the bar's casts with the "
                  "warrior's summon unlocked, and again with its totem switched in for it; then the warrior's Hammer Time level, its moles hit "
                  "with the hammer from the skill bar until its clock ran out; then a mage and an archer, each "
                  "created in the next empty slot, won the first level by their skill bars' casts (the archer's display's auto-fight toggled off and on first), the mage then an Explosion Barrels level, "
                  "its vouchers run for until its cannons felled the boss; then the ranked level, from the ranked "
                  "screen the news board's ranked report opens, fought until the boss fell, its score in its result and then on the ranked screen; then the soccer level, whose start ran the dynamic skill tutorial over the stilled pitch, its "
                  "ball kicked into the heroes' goal from the skill bar and its heroes beaten; then a Genius level, its lit rings repeated "
                  "with the shot from the skill bar; then the first level raided from the world map for its loot");
}
