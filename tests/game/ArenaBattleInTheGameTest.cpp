// The player-against-player battle on what the game installs and ships: the arena scene built through
// the game's scenes, its units from the content's unit template, models and skills, two seeded teams
// from their mode records fought to the end, the battle's context gone afterwards, and a level
// played in the same process.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "game/ArenaScene.h"
#include "game/BattleOutcome.h"
#include "game/MultiplayerRewards.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/rewards/RewardInfo.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/model/Player.h"
#include "player/model/PlayerModelExtensionMethods.h"
#include "net/records/player/PlayerModel.h"
#include "pvp/match/MultiplayerInventory.h"
#include "level/LevelContext.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/sound/MultiplayerSkillSoundGroup.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionAtCell.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetBundle.h"
#include <nlohmann/json.hpp>
#include "platform/assets/SceneTemplate.h"
#include "units/core/world/WorldUtil.h"
#include "units/core/world/WorldManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/TaskScheduler.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/LifeBar.h"
#include "pvp/match/DamageNumber.h"
#include "pvp/match/DomeController.h"
#include "pvp/match/MultiplayerCameraController.h"
#include "pvp/match/MultiplayerCameraInput.h"
#include "level/presentation/hud/TemporaryTranslateGesture.h"
#include "platform/camera/Camera.h"
#include "platform/log/LogSink.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetTween.h"
#include "platform/ui/Widget.h"
#include "pvp/match/TeamLifeBar.h"
#include "app/localization/LabelGroup.h"
#include "core/pools/scene/ScenePool.h"
#include "pvp/match/LifeBarContainer.h"
#include "platform/ui/Sprite.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayPanel.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/match/MultiplayerSceneConfig.h"
#include "pvp/match/MinionInfo.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/match/SummonUnit.h"
#include "platform/engine/Object.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/skills/AreaObserver.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/hud/HealthBarInstance.h"
#include "level/presentation/hud/HealthBarController.h"
#include "pvp/skills/BlinkAttackSkillComponent.h"
#include "pvp/skills/FireVortexSkillComponent.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "level/presentation/lighting/VertexLightingTimeIndex.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Vector4.h"
#include "platform/render/Shader.h"
#include "support/AllocationCounter.h"
#include "platform/animation/AnimatorJournals.h"
#include "platform/engine/ObjectArena.h"
#include "app/assets/CVAssetManager.h"
#include "support/ArenaTeams.h"
#include "support/LevelPlayFixture.h"
#include "app/starters/MenuAISceneStarter.h"
#include "platform/gzip/Gzip.h"
#include "platform/math/Mathf.h"
#include "screens/lair/LairPanel.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/placeables/ExplosiveFigure.h"
#include "units/core/world/UnitWorld.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/skills/MinionSkillBase.h"
#include "pvp/skills/RangedSkillComponent.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ConstraintInstance.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
namespace Records = POCO::Multiplayer;
using Game::ArenaScene;
using Game::BattleOutcome;
using Multiplayer::BattleContext;

class ArenaBattleInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        ArenaScene::Register();
        ASSERT_TRUE(TestSupport::CacheArenaConfiguration());
        BattleOutcome::Reset();
    }
    void TearDown() override {
        ArenaScene::Match.reset();
        Multiplayer::MultiplayerPool::Release();
        LevelPlayFixture::TearDown();
    }

    // The mode's pool, set up to its end before a battle as the mode's lair scene does, so that each
    // battle starts on the frame its scene loads.
    void SetUpThePool() {
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Multiplayer::MultiplayerPool::Setup());
        for (int frame = 0; frame < 120 && !Multiplayer::MultiplayerPool::IsInitialized(); ++frame) Step(1, RunnerDt);
        Step(30, RunnerDt);
        ASSERT_TRUE(Multiplayer::MultiplayerPool::IsInitialized());
    }

    // The seeded four against four of the battle bench, a summoner on each side, begun and set up to
    // its 120th frame; with whole lists each minion carries its archetype's whole skill list and
    // passives, as the catalogue's battle fights.
    void BeginTheSeededFourAgainstFour(bool wholeLists) {
        BattleOutcome::Reset();
        ArenaScene::Match = ArenaScene::Teams{TestSupport::ArenaTeam({{1, 101}, {2, 201}, {3, 301}, {4, 401}}, {0, 1, 3, 4}, 1),
                                              TestSupport::ArenaTeam({{2, 201}, {1, 101}, {4, 401}, {3, 301}}, {6, 7, 8, 5}, 11)};
        for (const auto& team : {ArenaScene::Match->Player, ArenaScene::Match->Opponent}) {
            if (!wholeLists) break;
            for (const auto& minion : *team->Minions) {
                const auto* archetype = Multiplayer::MinionUtils::GetArchetypeInfoByArchetypeId(minion->ArchetypeId);
                ASSERT_NE(archetype, nullptr) << minion->ArchetypeId;
                minion->ActiveSkillAssets = archetype->ActiveSkillAssets;
                minion->PassiveSkillIds = archetype->PassiveSkillIds;
            }
        }
        Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(7);
        ASSERT_TRUE(Platform::SceneManager::LoadScene(ArenaScene::SceneName));
        Step(120, RunnerDt);
    }

    // Four against three from content, fought until the end-of-battle event; the frames it took, and
    // the damage log: each frame in which a side's health changed, with both sides' health.
    // Which of its archetype's skills a minion carries, by their place in the archetype's list.
    using Kit = std::function<bool(std::size_t)>;
    // The first two of each archetype's list: the kit the battle's sounds, visuals and pitches are
    // checked on. The whole list is more than one short battle can cast (the higher priorities keep
    // the lower ones waiting), so the catalogue is fought over kits of its own (below).
    static bool FirstTwo(std::size_t place) { return place < 2; }

    // Visuals the skills' assets name for their casts, hits and effects (those of the statuses they put
    // on units are checked where the statuses land, below).
    static constexpr std::array<const char*, 11> SkillVisuals{
        "GFX-Minion-SteadyShot-Cast", "GFX-Minion-CrushingBlow-Hit", "GFX-Minion-Weaken", "GFX-Minion-Purify",
        "GFX-Minion-BattleCry", "GFX-Minion-EtherealForm", "GFX-Minion-LifeSteal", "GFX-Minion-ExplosionShield-Aura",
        "GFX-Minion-ExplosionShield-Blast", "GFX-Minion-ThunderStorm-Bolt", "GFX-Minion-Desolation-Curse"};

    int FightToTheEnd(const Kit& kit = FirstTwo) {
        damageLog.clear();
        playedSkillVisuals.clear();
        casts.clear();
        sawIntimidation = false;
        shownVisuals.clear();
        playedGroups.clear();
        summonsSeen = 0;
        castPitches.clear();
        // Archer, tank, healer and mage against two tanks and a mage.
        ArenaScene::Match = ArenaScene::Teams{TestSupport::ArenaTeam({{1, 101}, {2, 201}, {3, 301}, {4, 401}}, {0, 1, 3, 4}, 1),
                                              TestSupport::ArenaTeam({{2, 201}, {2, 201}, {4, 401}}, {6, 7, 8}, 11)};
        // Each minion carries what the content's archetype collection gives its archetype, as a match's
        // minions do: the healers the healing aura and their vigour (a constant passive), the mages the
        // fireball and the turret, the archers the poison shot and their volley through a passive that
        // readies it at each of their other casts, the tanks the dagger and their intimidation (a passive).
        for (const auto& team : {ArenaScene::Match->Player, ArenaScene::Match->Opponent}) {
            for (const auto& minion : *team->Minions) {
                const auto* archetype = Multiplayer::MinionUtils::GetArchetypeInfoByArchetypeId(minion->ArchetypeId);
                EXPECT_NE(archetype, nullptr) << minion->ArchetypeId;
                if (archetype == nullptr) continue;
                minion->ActiveSkillAssets.clear();
                for (std::size_t place = 0; place < archetype->ActiveSkillAssets.size(); ++place) {
                    if (kit(place)) minion->ActiveSkillAssets.push_back(archetype->ActiveSkillAssets[place]);
                }
                minion->PassiveSkillIds = archetype->PassiveSkillIds;
            }
        }
        Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(77);
        EXPECT_TRUE(Platform::SceneManager::LoadScene(ArenaScene::SceneName));
        int frame = 0;
        int budget = Platform::Mathf::FloatToInt(180.0f / RunnerDt);
        int lastMine = -1;
        int lastTheirs = -1;
        for (; frame < budget && BattleOutcome::Ended() == 0; ++frame) {
            Step(1, RunnerDt);
            const int health = Multiplayer::MultiplayerUtils::GetPartyHealth(Multiplayer::MultiplayerGameplayManager::BossParty());
            const int rival = Multiplayer::MultiplayerUtils::GetPartyHealth(Multiplayer::MultiplayerGameplayManager::RivalParty());
            if (health != lastMine || rival != lastTheirs) damageLog.push_back({frame, health, rival});
            if (!sawIntimidation) sawIntimidation = AUnitShows("GFX-Minion-Intimidation-Target");
            for (const char* visual : {"GFX-Minion-Sunder"}) {
                if (AUnitShows(visual)) shownVisuals.insert(visual);
            }
            for (const auto* gfx : Platform::Object::FindObjectsOfType<Gameplay::Gfx::PoolableGFXHandler>()) {
                if (!gfx->Active()) continue;
                for (const char* visual : SkillVisuals) {
                    // A pooled copy carries its template's name with a suffix.
                    if (gfx->Name().rfind(visual, 0) == 0) playedSkillVisuals.insert(visual);
                }
            }
            for (const char* group : {"MultSeekerHit", "MultDaggerThrow", "MultDaggerHit", "MultPoisonCast", "MultTurretShot"}) {
                if (Platform::Audio::AudioManager::IsSoundGroupPlaying(group)) playedGroups.insert(group);
            }
            for (const auto* sounds : Platform::Object::FindObjectsOfType<Sound::MultiplayerSkillSoundGroup>()) {
                if (sounds->GetGameObject() != nullptr) bakedSoundGroups.insert(sounds->GetGameObject()->Name());
            }
            for (const char* group : {"MultMeleeSwing", "MultSeekerCast", "MultVolleyDraw", "MultDaggerThrow", "MultPoisonCast"}) {
                for (const auto& variation : Platform::Audio::AudioManager::PlayingVariations(group)) {
                    auto& seen = castPitches[group][variation.Id()];
                    if (seen.empty() || seen.back() != variation.Pitch()) seen.push_back(variation.Pitch());
                }
            }
            if (onFrame) onFrame();
            lastMine = health;
            lastTheirs = rival;
            summonsSeen = std::max(summonsSeen, LiveSummons());
        }
        EXPECT_LT(frame, budget) << "the battle did not end by itself";
        casts = Multiplayer::MultiplayerSkillComponent::CastCounts();
        return frame;
    }

    // Every summon unit of the loaded scenes, switched off (a pool's copy, the template) or not.
    static std::vector<Multiplayer::SummonUnit*> AllSummonUnits() {
        std::vector<Multiplayer::SummonUnit*> all;
        for (std::size_t i = 0; i < Platform::SceneManager::SceneCount(); ++i) {
            for (auto* root : Platform::SceneManager::GetSceneAt(i)->GetRootGameObjects()) {
                for (auto* unit : root->GetComponentsInChildren<Multiplayer::SummonUnit>(true)) all.push_back(unit);
            }
        }
        return all;
    }

    // The summoned units in the battle now.
    static int LiveSummons() {
        int live = 0;
        for (const auto* summon : Platform::Object::FindObjectsOfType<Multiplayer::SummonUnit>()) live += summon->GetGameObject()->ActiveSelf() ? 1 : 0;
        return live;
    }

    // Whether a visual of that name plays attached to one of the battle's units.
    static bool AUnitShows(const std::string& visual) {
        for (const auto* party : {&Multiplayer::MultiplayerGameplayManager::BossParty(), &Multiplayer::MultiplayerGameplayManager::RivalParty()}) {
            for (const auto& unit : *party) {
                Platform::GameObject* object = unit.Get() != nullptr ? unit.Get()->GetGameObject() : nullptr;
                if (object == nullptr) continue;
                for (const auto* gfx : object->GetComponentsInChildren<Gameplay::Gfx::PoolableGFXHandler>(false)) {
                    // A pooled copy carries its template's name with a suffix.
                    if (gfx->Name().rfind(visual, 0) == 0 && gfx->Active()) return true;
                }
            }
        }
        return false;
    }

    // The cast timelines a skill plays: its cast animations (none for a skill that plays no animation).
    static std::vector<const Gameplay::Unit::Skills::SkillAnimation*> CastAnimations(Gameplay::Unit::Skills::IUnitSkillComponent* skill) {
        std::vector<const Gameplay::Unit::Skills::SkillAnimation*> all;
        if (auto* minion = dynamic_cast<Multiplayer::MinionSkillBase*>(skill)) {
            for (const auto& animation : minion->BasicDefinition.Cast.Animations) all.push_back(&animation);
        } else if (auto* ranged = dynamic_cast<Multiplayer::RangedSkillComponent*>(skill)) {
            all.push_back(&ranged->Definition.Cast.Animation);
        }
        return all;
    }

    // Each timeline the unit's skills play is its model's of the same name, each clip of them on the
    // model's animator, and no two skills share one; the apply times by animation name.
    static std::map<std::string, float> ExpectTimelinesFromTheModel(const Multiplayer::MultiplayerModelInfo* model, Platform::Animator* animator,
                                                                    const Gameplay::Unit::Skills::SkillList& skills, const std::string& who) {
        std::map<std::string, float> applyTimes;
        EXPECT_NE(model, nullptr) << who;
        EXPECT_NE(animator, nullptr) << who;
        if (model == nullptr || animator == nullptr) return applyTimes;
        EXPECT_FALSE(model->SkillAnimations.empty()) << who;
        for (const auto& entry : model->SkillAnimations) EXPECT_NE(animator->FindClip(entry.ClipName), nullptr) << who << ": " << entry.ClipName;
        int animated = 0;
        for (auto* skill : skills) {
            for (const auto* animation : CastAnimations(skill)) {
                ++animated;
                const auto found = std::find_if(model->SkillAnimations.begin(), model->SkillAnimations.end(),
                                                [&](const auto& entry) { return entry.AnimationName == animation->AnimationName; });
                EXPECT_NE(found, model->SkillAnimations.end()) << who << " has no timeline " << animation->AnimationName;
                if (found == model->SkillAnimations.end()) continue;
                EXPECT_EQ(animation->Events, found->Events) << who << ": " << animation->AnimationName << " plays its model's events";
                EXPECT_EQ(animation->ClipDuration, found->ClipDuration) << who << ": " << animation->AnimationName;
                EXPECT_EQ(animation->ClipName, found->ClipName) << who << ": " << animation->AnimationName;
                const auto* apply = Gameplay::Unit::Skills::SkillUtil::GetEventFromAnimation(
                    *animation, Gameplay::Unit::Skills::SkillUtil::GetStringHash("OnSkillApply"));
                EXPECT_TRUE(applyTimes.emplace(animation->AnimationName, apply != nullptr ? apply->AnimationTime : -1.0f).second)
                    << who << ": two skills play " << animation->AnimationName;
            }
        }
        EXPECT_GT(animated, 0) << who;
        return applyTimes;
    }

    // Called after each frame of FightToTheEnd, when set.
    std::function<void()> onFrame;
    std::vector<std::array<int, 3>> damageLog;
    std::map<std::string, int> casts;
    bool sawIntimidation = false;
    // The passives' visuals seen on a unit and the skills' sound groups heard, by name.
    std::set<std::string> shownVisuals;
    std::set<std::string> playedSkillVisuals;
    std::set<std::string> playedGroups;
    // The skills' sound groups the scene pool holds a live copy of while units that carry them fight.
    std::set<std::string> bakedSoundGroups;
    int summonsSeen = 0;
    // The cast sounds' playing variations, by group and variation: the pitches each was heard at.
    std::map<std::string, std::map<int, std::vector<float>>> castPitches;
};

TEST_F(ArenaBattleInTheGameTest, TwoSeededTeamsFightUntilTheEndFiresOnceAndALevelThenStartsEmpty) {
    SetUpThePool();
    const int firstFrames = FightToTheEnd();
    ASSERT_NE(BattleContext::Current(), nullptr) << "the arena's battle runs in its context";
    EXPECT_EQ(Gameplay::Unit::UnitWorld::Current(), &BattleContext::Current()->Units());
    EXPECT_EQ(Gameplay::Unit::UnitWorld::Current()->EnemiesCountLimit, 24);
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::BossParty().size(), 4u);
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::RivalParty().size(), 3u);
    EXPECT_EQ(BattleOutcome::Ended(), 1);
    ASSERT_TRUE(BattleOutcome::LastResult().has_value());
    // The battle was started by its display's opening: the arena's battle state, entered last.
    ASSERT_NE(UI::CVUIState::CurrentState(), nullptr);
    EXPECT_EQ(UI::CVUIState::CurrentState()->Type, UI::CVUIPanelType::Multiplayer_GameplayState);
    // The display's side bars show the sides' health: the loser's is empty.
    auto* hud = Multiplayer::MultiplayerGameplayPanel::Instance();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->LifeBarContainer, nullptr);
    ASSERT_TRUE(hud->LifeBarContainer->LeftLifeBar.Get() != nullptr && hud->LifeBarContainer->RightLifeBar.Get() != nullptr);
    ASSERT_TRUE(hud->LifeBarContainer->LeftLifeBar->Bar() != nullptr && hud->LifeBarContainer->RightLifeBar->Bar() != nullptr);
    EXPECT_EQ(hud->LifeBarContainer->LeftLifeBar->Bar()->CurrentHp(), Multiplayer::MultiplayerUtils::GetPartyHealth(Multiplayer::MultiplayerGameplayManager::BossParty()));
    EXPECT_EQ(*BattleOutcome::LastResult() ? hud->LifeBarContainer->RightLifeBar->Bar()->CurrentHp() : hud->LifeBarContainer->LeftLifeBar->Bar()->CurrentHp(), 0);

    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::Result(), BattleOutcome::LastResult());
    // The shipped skills fought it: the archers' and mages' seekers, the healer's area shots, the tanks'
    // swings, the mages' fireballs and turret shots, the archer's volley (a channel) and poison shots,
    // the tanks' daggers and the healer's aura.
    for (const char* skill : {"MeleeBasic", "RangedBasic", "HealerBasic", "MinionFireball", "MinionTurret", "MinionArrowBurst", "MinionHealingAura",
                              "MinionPoisonStrike", "MinionSlowDagger", "MinionIcePath", "MinionDesolation", "MinionHandOfGod"}) {
        EXPECT_GT(casts.count(skill) ? casts.at(skill) : 0, 0) << skill << " of " << casts.size();
    }
    // The three tanks carry their intimidation and their sunder (a group of effects), the archer its
    // volley's trigger, the two mages their arcane surge.
    int passives = 0;
    for (const auto* party : {&Multiplayer::MultiplayerGameplayManager::BossParty(), &Multiplayer::MultiplayerGameplayManager::RivalParty()}) {
        for (const auto& unit : *party) passives += unit.Get() != nullptr ? unit.Get()->PassiveSkillCount() : 0;
    }
    EXPECT_EQ(passives, 9) << "a constant passive makes no object";
    // The tanks' intimidation shows its visual on the enemies that walk near them, as the mode's passive
    // visuals configure it.
    EXPECT_TRUE(sawIntimidation);
    // A tank's sunder lowers the speed and attack speed of whom it hits and shows on them while the
    // effects last (the multiple-effects passive), from its configured visual.
    EXPECT_EQ(shownVisuals, (std::set<std::string>{"GFX-Minion-Sunder"}));
    // The other shipped skills' sounds play: the seeker's hit, the dagger's throw and hit, the poison
    // shot's cast from the groups their skills' bakes brought into the scene pool, the turret's shots
    // from the arena's.
    EXPECT_EQ(playedGroups, (std::set<std::string>{"MultSeekerHit", "MultDaggerThrow", "MultDaggerHit", "MultPoisonCast", "MultTurretShot"}));
    for (const char* group : {"SG-MeleeBasic(Clone)", "SG-RangedBasic(Clone)", "SG-MinionSlowDagger(Clone)", "SG-MinionPoisonStrike(Clone)"}) {
        EXPECT_TRUE(bakedSoundGroups.count(group)) << group << " never in the scene pool";
    }
    // The shipped cast sounds play from their skills' sound groups at their own pitch times the
    // caster's attack-speed ratio: 1, or a half while the caster is slowed.
    for (const auto& [group, own] : std::map<std::string, float>{{"MultMeleeSwing", 1.0f}, {"MultSeekerCast", 0.9f}, {"MultVolleyDraw", 1.0f},
                                                                 {"MultDaggerThrow", 1.0f}, {"MultPoisonCast", 1.0f}}) {
        ASSERT_TRUE(castPitches.count(group)) << group << " never played";
        for (const auto& [variation, pitches] : castPitches.at(group)) {
            for (float pitch : pitches) EXPECT_TRUE(pitch == own || pitch == own * 0.5f) << group << " at " << pitch;
        }
    }
    // The healer's vigour added a tenth of its health to its default health.
    int healers = 0;
    for (const auto& unit : Multiplayer::MultiplayerGameplayManager::BossParty()) {
        auto* healer = unit.Get();
        if (healer == nullptr || healer->GetMinion() == nullptr || healer->GetMinion()->ArchetypeId != 3) continue;
        ++healers;
        auto& attributes = healer->BasicComponents.Attributes;
        const float before = Gameplay::Unit::AttributeUtil::GetAttributeOriginalDefaultValue(attributes, Units::AttributeType::Health);
        EXPECT_GT(before, 0.0f);
        EXPECT_NEAR(Gameplay::Unit::AttributeUtil::GetAttributeDefaultValue(attributes, Units::AttributeType::Health), before * 1.1f, 0.01f);
    }
    EXPECT_EQ(healers, 1);
    // The arena is lit by its day variant, and its dome publishes where it stands to the shaders.
    EXPECT_TRUE(Gameplay::Lighting::VertexLightingUtil::IsSetUp());
    EXPECT_EQ(Gameplay::Lighting::VertexLightingUtil::CurrentTimeIndex(), Gameplay::Lighting::VertexLightingTimeIndex::Day);
    Platform::GameObject* dome = Platform::GameObject::Find("Dome");
    ASSERT_NE(dome, nullptr);
    ASSERT_TRUE(Platform::Shader::HasGlobalVector("_Position"));
    EXPECT_EQ(Platform::Shader::GetGlobalVector("_Position"), Platform::Vector4(dome->GetTransform().Position()));
    EXPECT_EQ(Platform::Shader::GetGlobalVector("_Position").w, 0.0f);
    const auto firstLog = damageLog;
    const auto firstCasts = casts;
    EXPECT_GT(firstLog.size(), 10u);
    // Nothing more is announced after the end.
    Step(120, RunnerDt);
    EXPECT_EQ(BattleOutcome::Ended(), 1);
    EXPECT_EQ(Multiplayer::MultiplayerPool::FreeNumbers(), Multiplayer::MultiplayerPool::DAMAGE_POOL_CAPACITY) << "every number shown came back";

    // The next scene releases the battle: its world slot, its state and its end event go with it.
    ASSERT_NE(Multiplayer::MultiplayerSceneConfig::Instance(), nullptr) << "the running battle's arena";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
    EXPECT_EQ(BattleContext::Current(), nullptr);
    EXPECT_EQ(Multiplayer::MultiplayerSceneConfig::Instance(), nullptr);
    EXPECT_FALSE(Gameplay::Lighting::VertexLightingUtil::IsSetUp()) << "the arena's lighting goes with it";
    // The mode's pool outlives the battle, its numbers all back.
    EXPECT_TRUE(Multiplayer::MultiplayerPool::IsInitialized());
    EXPECT_NE(Multiplayer::MultiplayerPool::MultiplayerUnitTemplate(), nullptr);
    EXPECT_EQ(Multiplayer::MultiplayerPool::FreeNumbers(), Multiplayer::MultiplayerPool::DAMAGE_POOL_CAPACITY);
    EXPECT_EQ(Gameplay::Unit::UnitWorld::Current(), nullptr);
    EXPECT_EQ(Multiplayer::MultiplayerUnitController::Instance(), nullptr);
    EXPECT_FALSE(Multiplayer::MultiplayerConditionManager::MatchFinished());
    // No skill copy, cast count, aura or aura pool outlives its battle.
    EXPECT_EQ(Multiplayer::MultiplayerSkillComponent::LiveCount(), 0);
    EXPECT_TRUE(Multiplayer::MultiplayerSkillComponent::CastCounts().empty());
    EXPECT_FALSE(Multiplayer::AreaObserver::IsSetUp());
    EXPECT_EQ(Multiplayer::AreaObserver::Instance(), nullptr);
    EXPECT_TRUE(Platform::Object::FindObjectsOfType<Multiplayer::SummonUnit>().empty()) << "no summon outlives its battle";

    // A second battle in the same process, some fifty seconds of the run's clock later, starts from
    // nothing and plays the same course: the same frames to the same end.
    const std::optional<bool> first = BattleOutcome::LastResult();
    BattleOutcome::Reset();
    EXPECT_FALSE(Multiplayer::MultiplayerGameplayManager::Result().has_value()) << "a result outside any battle";
    EXPECT_EQ(FightToTheEnd(), firstFrames);
    EXPECT_EQ(BattleOutcome::Ended(), 1);
    EXPECT_EQ(BattleOutcome::LastResult(), first);
    EXPECT_EQ(damageLog, firstLog) << "the same hits on the same frames";
    EXPECT_EQ(casts, firstCasts);
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::BossParty().size(), 4u) << "the first battle's units are not in the second";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
    EXPECT_EQ(Multiplayer::MultiplayerSkillComponent::LiveCount(), 0);
    EXPECT_FALSE(Multiplayer::AreaObserver::IsSetUp());

    // A level after the battles starts from nothing and plays to its end.
    const auto report = PlayToTheEnd(0);
    EXPECT_TRUE(report.Ended);
    ExpectTheNextLoadReleasesTheLevel();
}

// The end of a battle stops every unit where it stands and cancels its skill, but its animation plays
// on: no unit is sent back to its default state on the frame of the end, and the survivors' clips keep
// running in the frames after it while nobody moves.
// The arena's set-up brings the world grid its shipped scene names, the battlefield's scene bundle's
// "WorldCache", and the battle's grid is that one.
TEST_F(ArenaBattleInTheGameTest, TheArenasSetUpReadsTheWorldGridItsShippedSceneNames) {
    std::string error;
    const auto bundle = Platform::AssetBundle::Open("scenes/multiplayerbattlefield/scene", &error);
    ASSERT_NE(bundle, nullptr) << error;
    const auto shipped = bundle->ReadBytes("WorldCache");
    ASSERT_TRUE(shipped) << shipped.Error;
    const std::vector<std::uint8_t> bytes(shipped.Asset->begin(), shipped.Asset->end());
    const auto grid = Gameplay::Unit::World::WorldUtil::LoadWorldData(bytes);
    ASSERT_TRUE(grid.Asset) << grid.Error;
    SetUpThePool();
    BeginTheSeededFourAgainstFour(false);
    Multiplayer::MultiplayerSceneConfig* arena = Multiplayer::MultiplayerSceneConfig::Instance();
    ASSERT_NE(arena, nullptr);
    for (int frame = 0; frame < 300 && !arena->IsReady(); ++frame) Step(1, RunnerDt);
    ASSERT_TRUE(arena->IsReady());
    EXPECT_EQ(arena->CacheData, bytes);
    ASSERT_TRUE(Gameplay::Unit::World::WorldManager::IsSetup());
    EXPECT_EQ(Gameplay::Unit::World::WorldManager::CellSize(), grid.Asset->CellSize);
    EXPECT_EQ(Gameplay::Unit::World::WorldManager::WorldSize(), grid.Asset->WorldSize);
    EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Error, "world grid"));
}

// A set-up whose grid names no text asset of a bundle fails its template, naming the field.
TEST_F(ArenaBattleInTheGameTest, ASetUpsGridThatNamesNoBundlesTextAssetFailsItsTemplate) {
    const struct Row {
        nlohmann::json CacheData;
        const char* Why;
    } rows[] = {{42, "not a name"},
                {"WorldCache", "no bundle"},
                {"scenes/multiplayerbattlefield/scene/", "no asset"},
                {"scenes/multiplayerbattlefield/scene/NoSuchGrid", "an asset the bundle lacks"},
                {"scenes/nosuchbundle/WorldCache", "a bundle the game lacks"}};
    for (const Row& row : rows) {
        const nlohmann::json document = {
            {"objects", nlohmann::json::array({{{"name", "ArenaSetup"},
                                                {"components", nlohmann::json::array({{{"type", "MultiplayerSceneConfig"},
                                                                                       {"fields", {{"CacheData", row.CacheData}}}}})}}})}};
        const auto parsed = Platform::SceneTemplate::Parse(document, "ArenaSetup");
        ASSERT_FALSE(parsed) << row.Why;
        EXPECT_NE(parsed.Error.find("CacheData"), std::string::npos) << row.Why << ": " << parsed.Error;
    }
}

TEST_F(ArenaBattleInTheGameTest, TheEndOfABattleStopsEveryUnitButLetsItsAnimationPlayOn) {
    SetUpThePool();
    const bool journals = Platform::AnimatorJournals::Kept();
    Platform::AnimatorJournals::SetKept(true);
    ArenaScene::Match = ArenaScene::Teams{TestSupport::ArenaTeam({{1, 101}, {2, 201}, {3, 301}, {4, 401}}, {0, 1, 3, 4}, 1),
                                          TestSupport::ArenaTeam({{2, 201}, {2, 201}, {4, 401}}, {6, 7, 8}, 11)};
    Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(77);
    ASSERT_TRUE(Platform::SceneManager::LoadScene(ArenaScene::SceneName));
    const auto animators = [] {
        std::vector<Platform::Animator*> all;
        for (const auto* party : {&Multiplayer::MultiplayerGameplayManager::BossParty(), &Multiplayer::MultiplayerGameplayManager::RivalParty()}) {
            for (const auto& unit : *party) {
                if (unit.Get() != nullptr && unit.Get()->BasicComponents.Animation.Animator != nullptr) all.push_back(unit.Get()->BasicComponents.Animation.Animator);
            }
        }
        return all;
    };
    std::map<Platform::Animator*, std::size_t> before;
    const int budget = Platform::Mathf::FloatToInt(180.0f / RunnerDt);
    for (int frame = 0; frame < budget && BattleOutcome::Ended() == 0; ++frame) {
        before.clear();
        for (Platform::Animator* animator : animators()) before[animator] = animator->Journal().size();
        Step(1, RunnerDt);
    }
    ASSERT_EQ(BattleOutcome::Ended(), 1) << "the battle did not end by itself";
    ASSERT_FALSE(before.empty());
    for (const auto& [animator, size] : before) {
        const auto& journal = animator->Journal();
        for (std::size_t i = size; i < journal.size(); ++i) {
            EXPECT_FALSE(journal[i].Op == Platform::AnimatorCall::Kind::CrossFade && journal[i].Name == "Movement" && journal[i].Value == 0.0f)
                << "a unit was sent back to its default animation at the end";
        }
    }
    // The survivors: their clips run on, their places stay.
    std::map<Platform::Animator*, std::pair<std::string, float>> playing;
    std::map<Platform::Transform*, Platform::Vector3> places;
    for (const auto* party : {&Multiplayer::MultiplayerGameplayManager::BossParty(), &Multiplayer::MultiplayerGameplayManager::RivalParty()}) {
        for (const auto& unit : *party) {
            Multiplayer::MultiplayerUnit* survivor = unit.Get();
            if (survivor == nullptr || survivor->BasicComponents.Alive.Health.CurrentValue <= 0.0f) continue;
            Platform::Animator* animator = survivor->BasicComponents.Animation.Animator;
            ASSERT_NE(animator, nullptr);
            playing[animator] = {animator->CurrentState(), animator->CurrentStateTime()};
            places[survivor->GetTransform()] = survivor->GetTransform()->Position();
        }
    }
    ASSERT_FALSE(playing.empty()) << "the winners stand";
    Step(5, RunnerDt);
    for (const auto& [animator, was] : playing) {
        EXPECT_TRUE(animator->CurrentState() != was.first || animator->CurrentStateTime() > was.second)
            << "the clip " << was.first << " stood still after the end";
    }
    for (const auto& [transform, place] : places) EXPECT_EQ(transform->Position(), place) << "a unit moved after the end";
    Platform::AnimatorJournals::SetKept(journals);
}

// The archetypes' whole catalogue, fought in battles where each minion carries every fourth skill of
// its archetype's list: each shipped skill is cast by a minion that carries it, and the mage's
// summoning brings a summon of the skills bundle's template into the fight.
TEST_F(ArenaBattleInTheGameTest, EveryShippedSkillIsCastByAMinionOfAnArchetypeThatCarriesIt) {
    SetUpThePool();
    std::map<std::string, int> cast;
    std::set<std::string> visuals;
    int summons = 0;
    bool shieldSounded = false;
    constexpr std::size_t Parts = 4;
    for (std::size_t part = 0; part < Parts; ++part) {
        BattleOutcome::Reset();
        FightToTheEnd([part](std::size_t place) { return place % Parts == part; });
        for (const auto& [skill, count] : casts) cast[skill] += count;
        visuals.insert(playedSkillVisuals.begin(), playedSkillVisuals.end());
        summons = std::max(summons, summonsSeen);
        shieldSounded = shieldSounded || Platform::Audio::AudioManager::CountOf("MultShieldExplode") > 0;
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }
    for (const char* skill : {"MinionFireball", "MinionTurret", "MinionArrowBurst", "MinionHealingAura", "MinionPoisonStrike", "MinionSlowDagger",
                              "MinionSunStrike", "MinionDesolation", "MinionHandOfGod", "MinionPoisonField", "MinionIcePath", "MinionPiercingShot",
                              "MinionFanOfArrows", "MinionFrostBolt", "MinionChainLightning", "MinionVoid", "MinionBlinkStrike", "MinionThunderclap",
                              "MinionDeadlyAttraction", "MinionRootZone", "MinionExplosions", "MinionThunderStorm", "MinionMeteorAssault",
                              "MinionSummonImp", "MinionSpellCommand", "MinionMirrorImage", "MinionPrimalStun", "MinionRevive", "MinionShackles",
                              "MinionTaunt", "MinionExplosionShield", "MinionReturn", "MinionCarapace", "MinionBulletStorm", "MinionPlaceBomb",
                              "MinionBladeStorm", "MinionHealingRay", "MinionNatureBlessing", "MinionFriendlyAbsorption", "MinionLifeDrain",
                              "MinionHunterMark", "MinionAvatar", "MinionShallowGrave", "MinionHex", "MinionHookshot", "MinionFireVortex",
                              "MinionSteadyShot", "MinionBattleCry", "MinionCrushingBlow", "MinionRecklessStrike", "MinionWeaken", "MinionLifeSteal",
                              "MinionWard", "MinionPurify", "MinionEntangle", "MinionBindingCurse", "MinionSilenceSquall", "MinionEtherealForm"}) {
        EXPECT_GT(cast.count(skill) ? cast.at(skill) : 0, 0) << skill;
    }
    // Their visuals play from the skills bundle: the steady shot's cast, the crushing blow's hit,
    // purification's and ethereal form's constraint removals, life steal's status, the weakening, the
    // battle cry, the explosion shield while it lasts and its blast, the thunder storm's bolts and the
    // desolation's curse on its target.
    for (const char* visual : SkillVisuals) EXPECT_TRUE(visuals.count(visual)) << visual << " never played";
    EXPECT_TRUE(shieldSounded) << "the explosion shield's blast sounds its shipped sound";
    EXPECT_GT(summons, 0);
}

// The shipped minion models carry a timeline for each skill of their archetype, under the skill's own
// animation name: every skill of every unit of the catalogue's battle, and the skill of a summon as it
// joins, plays its model's timeline, no two of a unit's skills share one, and the tank's
// thunderclap keeps its later hit beside its swing, as their assets time them.
TEST_F(ArenaBattleInTheGameTest, EachSkillOfAShippedMinionPlaysItsOwnTimelineFromItsModel) {
    SetUpThePool();
    ASSERT_NO_FATAL_FAILURE(BeginTheSeededFourAgainstFour(true));
    int units = 0;
    bool sawTheTank = false;
    for (const auto* party : {&Multiplayer::MultiplayerGameplayManager::BossParty(), &Multiplayer::MultiplayerGameplayManager::RivalParty()}) {
        for (const auto& ref : *party) {
            Multiplayer::MultiplayerUnit* unit = ref.Get();
            ASSERT_NE(unit, nullptr);
            ASSERT_NE(unit->GetMinion(), nullptr);
            ++units;
            const std::string who = "archetype " + std::to_string(unit->GetMinion()->ArchetypeId);
            const auto applyTimes = ExpectTimelinesFromTheModel(unit->GetModelInfo(), unit->BasicComponents.Animation.Animator,
                                                                unit->BasicComponents.SkillCaster.Skills, who);
            if (unit->GetMinion()->ArchetypeId != 2) continue;
            sawTheTank = true;
            ASSERT_TRUE(applyTimes.count("Thunderclap") && applyTimes.count("MeleeBasic")) << who;
            EXPECT_FLOAT_EQ(applyTimes.at("Thunderclap"), 0.61f);
            EXPECT_FLOAT_EQ(applyTimes.at("MeleeBasic"), 0.41f);
        }
    }
    EXPECT_EQ(units, 8);
    EXPECT_TRUE(sawTheTank);
    // A summon bakes its skill as it joins: the first to join plays its model's timeline too.
    for (int frame = 0; frame < 600 && LiveSummons() == 0; ++frame) Step(1, RunnerDt);
    int summons = 0;
    for (auto* summon : Platform::Object::FindObjectsOfType<Multiplayer::SummonUnit>()) {
        if (!summon->GetGameObject()->ActiveSelf()) continue;
        ++summons;
        Gameplay::Unit::Skills::SkillList own;
        own.push_back(summon->SkillInstance());
        ExpectTimelinesFromTheModel(summon->GetGameObject()->GetComponent<Multiplayer::MultiplayerModelInfo>(), summon->BasicComponents.Animation.Animator,
                                    own, "a summon");
    }
    EXPECT_GT(summons, 0) << "a summon joined";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2, RunnerDt);
}

// Each unit of the battle draws its minion's shipped model, which carries in place the catalogue row
// of the minion it draws: its id, archetype, name, icon and template.
TEST_F(ArenaBattleInTheGameTest, EachUnitsShippedModelCarriesTheCatalogueRowOfItsMinion) {
    SetUpThePool();
    ASSERT_NO_FATAL_FAILURE(BeginTheSeededFourAgainstFour(true));
    std::set<int> models;
    for (const auto* party : {&Multiplayer::MultiplayerGameplayManager::BossParty(), &Multiplayer::MultiplayerGameplayManager::RivalParty()}) {
        for (const auto& ref : *party) {
            Multiplayer::MultiplayerUnit* unit = ref.Get();
            ASSERT_TRUE(unit != nullptr && unit->GetMinion() != nullptr && unit->ModelInstance() != nullptr);
            const int modelId = unit->GetMinion()->ModelId;
            SCOPED_TRACE("model " + std::to_string(modelId));
            const auto* info = unit->ModelInstance()->GetComponent<Multiplayer::MinionInfo>();
            const Multiplayer::MinionGameData* row = Multiplayer::MinionUtils::GetMinionGameData(modelId);
            ASSERT_TRUE(info != nullptr && row != nullptr);
            EXPECT_EQ(info->Info.Id, modelId);
            EXPECT_EQ(info->Info.ArchetypeId, unit->GetMinion()->ArchetypeId);
            EXPECT_EQ(info->Info.NameKey, row->NameKey);
            EXPECT_EQ(info->Info.IconPath, row->IconPath);
            EXPECT_EQ(info->Info.ModelTemplate, row->ModelTemplate);
            models.insert(modelId);
        }
    }
    // The seeded teams draw the catalogue's four minions: the goblin archer, the ogre, the shaman, the imp.
    EXPECT_EQ(models, (std::set<int>{101, 201, 301, 401}));
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2, RunnerDt);
}

// The shipped unit template can be stunned, rooted, silenced, slowed, taunted, healed and warded: over
// the catalogue's battles (each minion carrying every fourth skill of its archetype's list) each of
// them lands on a shipped unit, and the visuals the skills' assets give the stun, the roots, the
// curse, the silence and the ward show on the unit they land on.
TEST_F(ArenaBattleInTheGameTest, EachStatusOfTheCatalogueLandsOnAShippedUnitAndItsVisualShows) {
    SetUpThePool();
    std::set<std::string> landed;
    std::set<std::string> shown;
    const std::array<const char*, 5> statusVisuals{"GFX-Minion-Entangle-Stun", "GFX-Minion-Entangle-Roots", "GFX-Minion-BindingCurse",
                                                   "GFX-Minion-Silence", "GFX-Minion-Ward"};
    onFrame = [&] {
        for (const auto* party : {&Multiplayer::MultiplayerGameplayManager::BossParty(), &Multiplayer::MultiplayerGameplayManager::RivalParty()}) {
            for (const auto& ref : *party) {
                Multiplayer::MultiplayerUnit* unit = ref.Get();
                if (unit == nullptr) continue;
                const auto& effects = unit->BasicComponents.Effects;
                const auto& status = unit->BasicComponents.Status;
                using Gameplay::Unit::EntityStatus;
                if (effects.CurrentStun != nullptr && Gameplay::Unit::StatusUtil::HasStatus(status, EntityStatus::Stunned)) landed.insert("stunned");
                if (effects.CurrentRoot != nullptr || Gameplay::Unit::StatusUtil::HasStatus(status, EntityStatus::Rooted)) landed.insert("rooted");
                if (Gameplay::Unit::StatusUtil::HasStatus(status, EntityStatus::Silenced)) landed.insert("silenced");
                if (effects.CurrentSlow != nullptr) landed.insert("slowed");
                if (effects.CurrentTaunt != nullptr && Gameplay::Unit::StatusUtil::HasStatus(status, EntityStatus::Taunted)) landed.insert("taunted");
                if (!effects.Hots.empty()) landed.insert("healed");
                for (const auto* constraint : effects.Constraints) {
                    const Platform::GameObject* gfx = constraint->Info.Gfx.Gfx.Get();
                    if (gfx != nullptr && gfx->Name() == "GFX-Minion-Ward") landed.insert("warded");
                }
            }
        }
        for (const char* visual : statusVisuals) {
            if (AUnitShows(visual)) shown.insert(visual);
        }
    };
    constexpr std::size_t Parts = 4;
    for (std::size_t part = 0; part < Parts; ++part) {
        BattleOutcome::Reset();
        FightToTheEnd([part](std::size_t place) { return place % Parts == part; });
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }
    onFrame = nullptr;
    EXPECT_EQ(landed, (std::set<std::string>{"stunned", "rooted", "silenced", "slowed", "taunted", "healed", "warded"}));
    EXPECT_EQ(shown, (std::set<std::string>(statusVisuals.begin(), statusVisuals.end())));
}

// The archers' fire vortex and blink strike, fought on the shipped units with the arena's own health
// bars: while a unit is away in either its bar object is off (the vortex also fades it out), and the
// bar is on again at the frame it is back.
TEST_F(ArenaBattleInTheGameTest, AUnitAwayInAFireVortexOrABlinkHasItsHealthBarOffUntilItIsBack) {
    using Bars = Gameplay::UI::InGame::HealthBar::HealthBarController;
    SetUpThePool();
    // The bars' bundle is open, as after the start-up: the units get their bars.
    const bool openedBars = Corvane::Assets::CVAssetManager::HealthBarsBundle == nullptr;
    if (openedBars) Corvane::Assets::CVAssetManager::HealthBarsBundle = Platform::AssetBundle::Open(Corvane::Assets::CVAssetManager::HealthBarsBundleName);
    ASSERT_NE(Corvane::Assets::CVAssetManager::HealthBarsBundle, nullptr);
    int barsSeen = 0;
    const auto* archers = Multiplayer::MinionUtils::GetArchetypeInfoByArchetypeId(1);
    ASSERT_NE(archers, nullptr);
    std::set<std::size_t> places;
    for (std::size_t place = 0; place < archers->ActiveSkillAssets.size(); ++place) {
        const std::string& asset = archers->ActiveSkillAssets[place];
        if (asset == "MinionFireVortex" || asset == "MinionBlinkStrike") places.insert(place);
    }
    ASSERT_EQ(places.size(), 2u);
    std::map<const void*, bool> away;
    std::map<std::string, int> framesAway;
    std::map<std::string, int> returns;
    int barsOnWhileAway = 0;
    int barsOffOnReturn = 0;
    int vortexBarsNotFading = 0;
    onFrame = [&] {
        for (const auto* party : {&Multiplayer::MultiplayerGameplayManager::BossParty(), &Multiplayer::MultiplayerGameplayManager::RivalParty()}) {
            for (const auto& ref : *party) {
                Multiplayer::MultiplayerUnit* unit = ref.Get();
                if (unit == nullptr) continue;
                const auto* instance = Bars::EntityBarOf(&unit->BasicComponents.Alive);
                const auto* bar = instance != nullptr ? instance->HealthBar.Get() : nullptr;
                if (bar == nullptr) continue;
                ++barsSeen;
                for (auto* skill : unit->BasicComponents.SkillCaster.Skills) {
                    const char* kind = nullptr;
                    bool now = false;
                    if (auto* vortex = dynamic_cast<Multiplayer::FireVortexSkillComponent*>(skill)) {
                        kind = "vortex";
                        now = vortex->Blinking();
                    } else if (auto* blink = dynamic_cast<Multiplayer::BlinkAttackSkillComponent*>(skill)) {
                        kind = "blink";
                        now = blink->Hidden();
                    }
                    if (kind == nullptr) continue;
                    bool& was = away[skill];
                    if (now) {
                        ++framesAway[kind];
                        if (bar->GetGameObject()->ActiveSelf()) ++barsOnWhileAway;
                        const bool fading = instance->Visibility == Gameplay::UI::InGame::Misc::VisibilityState::FadingOut ||
                                            instance->Visibility == Gameplay::UI::InGame::Misc::VisibilityState::Invisible;
                        if (std::string(kind) == "vortex" && !fading) ++vortexBarsNotFading;
                    } else if (was && unit->BasicComponents.Alive.Health.CurrentValue > 0.0f) {
                        ++returns[kind];
                        if (!bar->GetGameObject()->ActiveSelf()) ++barsOffOnReturn;
                    }
                    was = now;
                }
            }
        }
    };
    BattleOutcome::Reset();
    FightToTheEnd([&places](std::size_t place) { return places.count(place) != 0; });
    onFrame = nullptr;
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
    if (openedBars) Corvane::Assets::CVAssetManager::HealthBarsBundle.reset();
    EXPECT_GT(barsSeen, 0) << "the units carry their bars";
    EXPECT_GT(framesAway["vortex"], 0) << "a fire vortex was cast";
    EXPECT_GT(framesAway["blink"], 0) << "a blink strike was cast";
    EXPECT_GT(returns["vortex"], 0);
    EXPECT_GT(returns["blink"], 0);
    EXPECT_EQ(barsOnWhileAway, 0);
    EXPECT_EQ(vortexBarsNotFading, 0);
    EXPECT_EQ(barsOffOnReturn, 0);
}

// Every minion carries its archetype's whole list, as a match's minions do: the battle runs to its
// end twice in one process on the same frames to the same result, and once the scene has gone no
// skill copy, summon, clone, explosive or aura of it is left.
TEST_F(ArenaBattleInTheGameTest, TheWholeCatalogueFightsTwiceToTheSameEndAndLeavesNothingOfItsSkillsBehind) {
    SetUpThePool();
    const auto all = [](std::size_t) { return true; };
    std::vector<std::array<int, 3>> firstLog;
    std::optional<bool> firstResult;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the first battle" : "the second battle");
        BattleOutcome::Reset();
        FightToTheEnd(all);
        ASSERT_EQ(BattleOutcome::Ended(), 1);
        if (round == 0) {
            firstLog = damageLog;
            firstResult = BattleOutcome::LastResult();
        } else {
            EXPECT_EQ(damageLog, firstLog) << "the same hits on the same frames";
            EXPECT_EQ(BattleOutcome::LastResult(), firstResult);
        }
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
        EXPECT_EQ(Multiplayer::MultiplayerSkillComponent::LiveCount(), 0);
        EXPECT_FALSE(Multiplayer::AreaObserver::IsSetUp());
        EXPECT_EQ(LiveSummons(), 0) << "no summon outlives its battle";
        EXPECT_TRUE(Platform::Object::FindObjectsOfType<Multiplayer::MultiplayerUnit>().empty()) << "no unit, clone or revived unit either";
        EXPECT_TRUE(Platform::Object::FindObjectsOfType<Gameplay::Placeables::Bomb>().empty());
        EXPECT_TRUE(Platform::Object::FindObjectsOfType<Gameplay::Placeables::ExplosiveFigure>().empty());
        EXPECT_EQ(BattleContext::Current(), nullptr);
    }
}

// The battle's steady frames allocate nothing, as the game runs them (the animation and audio
// stand-ins keep no journal, the health bars' bundle is open as after the start-up): the seeded four
// against four, past its set-up and first decisions, for 300 frames (a summon joins in them), with the
// archetypes' whole skill lists and on basic attacks alone.
TEST_F(ArenaBattleInTheGameTest, ASeededBattlesSteadyFramesAllocateNothingWithTheWholeCatalogueOrOnBasicAttacks) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in sanitizer builds only";
    const bool audioJournal = Platform::Audio::AudioManager::RecordJournal;
    const bool animatorJournals = Platform::AnimatorJournals::Kept();
    Platform::Audio::AudioManager::RecordJournal = false;
    Platform::AnimatorJournals::SetKept(false);
    const bool openedBars = Corvane::Assets::CVAssetManager::HealthBarsBundle == nullptr;
    if (openedBars) Corvane::Assets::CVAssetManager::HealthBarsBundle = Platform::AssetBundle::Open(Corvane::Assets::CVAssetManager::HealthBarsBundleName);
    ASSERT_NE(Corvane::Assets::CVAssetManager::HealthBarsBundle, nullptr);
    for (const bool wholeLists : {true, false}) {
        SCOPED_TRACE(wholeLists ? "the archetypes' whole lists" : "basic attacks alone");
        ASSERT_NO_FATAL_FAILURE(BeginTheSeededFourAgainstFour(wholeLists));
        const auto partiesHealth = [] {
            return Multiplayer::MultiplayerUtils::GetPartyHealth(Multiplayer::MultiplayerGameplayManager::BossParty()) +
                   Multiplayer::MultiplayerUtils::GetPartyHealth(Multiplayer::MultiplayerGameplayManager::RivalParty());
        };
        const int healthBefore = partiesHealth();
        const auto arenaBefore = Platform::ObjectArena::Shared().Allocations();
        std::size_t allocations = 0;
        {
            TestSupport::AllocationCounter counter;
            Step(300, RunnerDt);
            allocations = counter.Count();
        }
        EXPECT_EQ(allocations + (Platform::ObjectArena::Shared().Allocations() - arenaBefore), 0u);
        EXPECT_LT(partiesHealth(), healthBefore) << "the frames measured are the fight's";
        EXPECT_EQ(BattleOutcome::Ended(), 0) << "and not its end";
        // Left once it has ended, as the game leaves a battle.
        for (int frame = 0; frame < Platform::Mathf::FloatToInt(180.0f / RunnerDt) && BattleOutcome::Ended() == 0; ++frame) Step(1, RunnerDt);
        EXPECT_EQ(BattleOutcome::Ended(), 1);
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2, RunnerDt);
        ArenaScene::Match.reset();
    }
    if (openedBars) Corvane::Assets::CVAssetManager::HealthBarsBundle.reset();
    Platform::Audio::AudioManager::RecordJournal = audioJournal;
    Platform::AnimatorJournals::SetKept(animatorJournals);
}

// The seeded four against four with the archetypes' whole lists, a summoner on each side: the copies
// their bakes pooled are prepared at the battle's set-up, each with its model's animator and the
// template's own skill ("MeleeBasic"), joined to nothing; a battle left before a summon joins, or while
// one drains, leaves neither a copy nor a skill of it behind.
TEST_F(ArenaBattleInTheGameTest, ABattleLeftBeforeItsSummonJoinsOrWhileOneDrainsLeavesNoCopyNorSkillOfItBehind) {
    SetUpThePool();
    for (const bool joined : {false, true}) {
        SCOPED_TRACE(joined ? "left while a summon drains" : "left before a summon joins");
        ASSERT_NO_FATAL_FAILURE(BeginTheSeededFourAgainstFour(true));
        ASSERT_EQ(LiveSummons(), 0);
        std::vector<Platform::ObjectRef<Multiplayer::SummonUnit>> copies;
        for (auto* copy : AllSummonUnits()) {
            if (copy->GetGameObject()->ActiveSelf() || !copy->Prepared()) continue;
            copies.emplace_back(copy);
            auto* skill = dynamic_cast<Multiplayer::MultiplayerSkillComponent*>(copy->SkillInstance());
            ASSERT_NE(skill, nullptr);
            EXPECT_EQ(skill->Name, "MeleeBasic");
            EXPECT_NE(copy->BasicComponents.Animation.Animator, nullptr);
            EXPECT_EQ(copy->BasicComponents.Animation.Animator, copy->GetGameObject()->GetComponent<Platform::Animator>());
            EXPECT_EQ(copy->FindEntityComponent(Gameplay::Unit::EntityComponentIds::AliveEntityComponent), &copy->BasicComponents.Alive);
            EXPECT_TRUE(copy->BasicComponents.SkillCaster.Skills.empty()) << "not joined";
        }
        EXPECT_EQ(copies.size(), 2u) << "one copy for each side's summoner";
        if (joined) {
            for (int frame = 0; frame < 600 && LiveSummons() == 0; ++frame) Step(1, RunnerDt);
            ASSERT_GT(LiveSummons(), 0);
            EXPECT_EQ(BattleOutcome::Ended(), 0);
        }
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2, RunnerDt);
        ArenaScene::Match.reset();
        for (const auto& copy : copies) EXPECT_EQ(copy.Get(), nullptr);
        for (const auto* left : AllSummonUnits()) EXPECT_FALSE(left->Prepared()) << "only the skills bundle's template may stay, unprepared";
        EXPECT_EQ(Multiplayer::MultiplayerSkillComponent::LiveCount(), 0) << "the copies' skills went with them";
        EXPECT_EQ(BattleContext::Current(), nullptr);
    }
}

TEST_F(ArenaBattleInTheGameTest, ARewardsModeChestGoesIntoThePlayersRecordAndInventoryWithItsBadgeAndSoulStones) {
    auto& player = *handler->Player;
    player.MultiplayerData = TestSupport::ArenaTeam({{1, 101}, {2, 201}}, {0, 1}, 1);
    const int soulStones = player.SoulStones();
    auto chest = std::make_shared<Records::ChestContent>();
    auto minion = std::make_shared<Records::Minion>();
    minion->Id = 50;
    minion->ArchetypeId = 4;
    minion->ModelId = 401;
    chest->Minions = std::vector{minion};
    chest->Coins = 5;
    POCO::RewardInfo reward;
    reward.MultiplayerChests = std::vector{chest};
    handler->InnerProcessRewardInfo(reward, "test", false);
    ASSERT_EQ(player.MultiplayerData->Minions->size(), 3u);
    EXPECT_EQ(player.MultiplayerData->Minions->back()->Id, 50);
    EXPECT_GE(player.SoulStones(), soulStones + 5) << "the chest's soul stones, with the bonus";
    // Unequipped, new and badged: first in the mode's inventory.
    ASSERT_NE(Players::IMultiplayerRewards::Current, nullptr);
    auto* rewards = dynamic_cast<Game::MultiplayerRewards*>(Players::IMultiplayerRewards::Current);
    ASSERT_NE(rewards, nullptr);
    ASSERT_NE(rewards->Inventory(), nullptr);
    ASSERT_FALSE(rewards->Inventory()->Inventory.empty());
    EXPECT_EQ(rewards->Inventory()->Inventory.front().Id, 50);
    EXPECT_EQ(rewards->Inventory()->Inventory.front().Type, Records::ClassType::MINION);
    EXPECT_TRUE(Game::MultiplayerRewards::HasNewItemBadge(50, Records::ClassType::MINION));
}

TEST_F(ArenaBattleInTheGameTest, ThePlayersConversionBuildsItsModeInventoryFromItsRecord) {
    const auto config = Util::Alias::Get<Multiplayer::MultiplayerConfiguration>();
    ASSERT_TRUE(config);
    ASSERT_GE(config->FormationCells, 3);
    POCO::PlayerModel record;
    // Two minions on the first two cells of slot 0, and one in no formation.
    record.MultiplayerData = TestSupport::ArenaTeam({{1, 101}, {2, 201}}, {0, 1}, 1);
    auto spare = std::make_shared<Records::Minion>();
    spare->Id = 9;
    spare->ArchetypeId = 3;
    record.MultiplayerData->Minions->push_back(spare);
    const auto player = Players::PlayerModelExtensionMethods::GetPlayer(record, false);
    ASSERT_NE(player->MultiplayerInventory, nullptr);
    EXPECT_EQ(player->MultiplayerInventory->Data(), record.MultiplayerData);
    ASSERT_EQ(player->MultiplayerInventory->Inventory.size(), 1u) << "the equipped minions and formation are not listed";
    EXPECT_EQ(player->MultiplayerInventory->Inventory[0].Id, 9);
    EXPECT_EQ(player->MultiplayerInventory->Inventory[0].Index, 2);
    ASSERT_EQ(player->MultiplayerInventory->Equipped.count(0), 1u);
    const auto& slot = player->MultiplayerInventory->Equipped.at(0);
    EXPECT_EQ(slot.Formation.Id, 1);
    ASSERT_EQ(slot.Minions.size(), static_cast<std::size_t>(config->FormationCells)) << "one entry per cell";
    EXPECT_EQ(slot.Minions[0].Id, 1);
    EXPECT_EQ(slot.Minions[1].Id, 2);
    EXPECT_EQ(slot.Minions[1].Type, Records::ClassType::MINION);
    EXPECT_EQ(slot.Minions[2].Type, Records::ClassType::ARCHETYPE) << "an empty cell asks for its archetype";
    // The mode's rewards read the same inventory: the player owns it.
    handler->Player->MultiplayerData = record.MultiplayerData;
    handler->Player->MultiplayerInventory = player->MultiplayerInventory;
    auto* rewards = dynamic_cast<Game::MultiplayerRewards*>(Players::IMultiplayerRewards::Current);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->Inventory(), player->MultiplayerInventory.get());

    POCO::PlayerModel without;
    EXPECT_EQ(Players::PlayerModelExtensionMethods::GetPlayer(without, false)->MultiplayerInventory, nullptr);
}

TEST_F(ArenaBattleInTheGameTest, AnOpponentsBadEntriesLeaveTheirCellsEmpty) {
    // Six entries: a good one, a cell index past the formation's cells, a cell past the arena's, a
    // minion the record lacks, and two good ones past the fourth.
    auto opponent = TestSupport::ArenaTeam({{2, 201}, {2, 201}, {2, 201}, {2, 201}, {2, 201}, {2, 201}}, {6, 7, 99, 8, 5, 2}, 11);
    auto& entries = *opponent->EquippedFormations->front()->MinionAtCells;
    entries[1]->CellIndex = 40;
    entries[3]->MinionId = 999;
    ArenaScene::Match = ArenaScene::Teams{TestSupport::ArenaTeam({{2, 201}}, {0}, 1), opponent};
    ASSERT_TRUE(Platform::SceneManager::LoadScene(ArenaScene::SceneName));
    Step(60, RunnerDt);
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::BossParty().size(), 1u);
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::RivalParty().size(), 1u) << "only the first entry was good";
    EXPECT_TRUE(Platform::LogSink::Contains("more than four minions"));
    EXPECT_TRUE(Platform::LogSink::Contains("its cell stays empty"));
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);

    // An equipped formation naming a formation the record lacks spawns no team.
    auto stale = TestSupport::ArenaTeam({{2, 201}}, {6}, 11);
    stale->EquippedFormations->front()->FormationId = 77;
    ArenaScene::Match = ArenaScene::Teams{TestSupport::ArenaTeam({{2, 201}}, {0}, 1), stale};
    ASSERT_TRUE(Platform::SceneManager::LoadScene(ArenaScene::SceneName));
    Step(60, RunnerDt);
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::BossParty().size(), 1u);
    EXPECT_TRUE(Multiplayer::MultiplayerGameplayManager::RivalParty().empty());
}

TEST_F(ArenaBattleInTheGameTest, LeavingTheModeForTheLairOrAMenuSceneDropsItsPoolAndALaterSetUpMakesItAgain) {
    const std::vector<std::pair<std::string, std::function<void()>>> leavers = {
        {"the lair panel opening", [] { Platform::GameObject::Create("Lair")->AddComponent<Lair::LairPanel>()->StartOpeningPanel(); }},
        {"a menu scene starting",
         [] {
             auto* starter = Platform::GameObject::Create("Menu")->AddComponent<App::MenuAISceneStarter>();
             const std::string gz = Platform::Gzip::Deflate("100,10,0,");
             starter->WorldCachedData = std::make_shared<std::vector<std::uint8_t>>(gz.begin(), gz.end());
         }},
    };
    for (const auto& [name, leave] : leavers) {
        SetUpThePool();
        ASSERT_NE(Platform::GameObject::Find("DamagePool"), nullptr) << name;
        leave();
        Step(2, RunnerDt);
        EXPECT_FALSE(Multiplayer::MultiplayerPool::IsInitialized()) << name;
        EXPECT_EQ(Platform::GameObject::Find("DamagePool"), nullptr) << name;
        EXPECT_EQ(Multiplayer::MultiplayerPool::FreeNumbers(), 0) << name;
    }
    // The mode entered again has its whole pool back.
    SetUpThePool();
    EXPECT_EQ(Multiplayer::MultiplayerPool::FreeNumbers(), Multiplayer::MultiplayerPool::DAMAGE_POOL_CAPACITY);
    EXPECT_NE(Multiplayer::MultiplayerPool::MultiplayerUnitTemplate(), nullptr);
}

}  // namespace

namespace {

// The arena's pieces are the shipped templates' and each does its part in a battle: the camera the
// player turns (the battle's and the choice's configurations), the side bars (the right one drawn from
// its other end), the dome's one safe-area collider, the walking grid the units walk by, and the
// floating numbers, each its own copy of the mode's number template.
TEST_F(ArenaBattleInTheGameTest, TheArenaIsLaidOutByItsShippedTemplatesAndEachPieceDoesItsPart) {
    SetUpThePool();
    Platform::LogSink::Clear();
    // The two sides' names, as the mode's entry leaves them for the battle.
    Multiplayer::MultiplayerGameplayManager::AllyName = "Morgrim";
    Multiplayer::MultiplayerGameplayManager::CurrentOpponent = std::make_shared<Records::Opponent>();
    Multiplayer::MultiplayerGameplayManager::CurrentOpponent->Name = std::string("Velka");
    FightToTheEnd();
    EXPECT_EQ(BattleOutcome::Ended(), 1) << "the shipped starter fought the match to its end";
    Platform::GameObject* cameraObject = Platform::GameObject::Find(ArenaScene::CameraName);
    ASSERT_NE(cameraObject, nullptr);
    EXPECT_EQ(Platform::Camera::Main(), cameraObject->GetComponent<Platform::Camera>());
    auto* input = cameraObject->GetComponent<Multiplayer::MultiplayerCameraInput>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->Controller, cameraObject->GetComponent<Multiplayer::MultiplayerCameraController>());
    EXPECT_NE(input->Gesture.Get(), nullptr);
    ASSERT_EQ(input->Configs.size(), 2u);
    EXPECT_EQ(input->Configs[0], (Multiplayer::MultiplayerCameraConfig{Platform::Vector3(0.0f, 0.0f, 0.0f), 0.5f, 14.0f, 10.0f})) << "the battle's";
    EXPECT_EQ(input->Configs[1], (Multiplayer::MultiplayerCameraConfig{Platform::Vector3(0.0f, 0.0f, 0.0f), 0.2f, 12.0f, 8.0f})) << "the choice's";

    auto* hud = Multiplayer::MultiplayerGameplayPanel::Instance();
    ASSERT_NE(hud, nullptr);
    Multiplayer::LifeBarContainer* bars = hud->LifeBarContainer;
    ASSERT_NE(bars, nullptr);
    ASSERT_NE(hud->Center.Get(), nullptr);
    EXPECT_EQ(bars->GetTransform()->LocalPosition(), bars->OriginalPosition()) << "the opening put the bars back where they were made";
    // Each side's bar is made from the shipped bar template under its own side, its near edge 30
    // inside its anchor, and shows the side's health as a number; the names are the two sides'.
    for (auto [side, inverted] : {std::pair{bars->LeftLifeBar.Get(), false}, std::pair{bars->RightLifeBar.Get(), true}}) {
        ASSERT_NE(side, nullptr);
        Multiplayer::LifeBar* bar = side->Bar();
        ASSERT_NE(bar, nullptr);
        Platform::UI::Widget* widget = side->BarWidget();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(bar->GetTransform()->Parent(), side->LifeBarContainer.Get());
        EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
        ASSERT_NE(side->LifeBarAnchor.Get(), nullptr);
        const float anchorX = side->LifeBarAnchor->Position().x;
        const float left = bar->GetTransform()->Position().x;
        EXPECT_FLOAT_EQ(inverted ? left + static_cast<float>(widget->Width()) : left, inverted ? anchorX - 30.0f : anchorX + 30.0f);
        ASSERT_NE(side->HealthLabel.Get(), nullptr);
        EXPECT_EQ(side->HealthLabel->text(), std::to_string(bar->CurrentHp()));
        EXPECT_EQ(side->CurrentHp, bar->CurrentHp());
    }
    EXPECT_EQ(bars->LeftLifeBar->HealthLabel->text(),
              std::to_string(Multiplayer::MultiplayerUtils::GetPartyHealth(Multiplayer::MultiplayerGameplayManager::BossParty())));
    ASSERT_TRUE(bars->AllyNameLabel.Get() != nullptr && bars->OpponentNameLabel.Get() != nullptr);
    EXPECT_EQ(bars->AllyNameLabel->text(), "Morgrim");
    EXPECT_EQ(bars->OpponentNameLabel->text(), "Velka");
    for (auto [side, inverted] : {std::pair{bars->LeftLifeBar.Get(), false}, std::pair{bars->RightLifeBar.Get(), true}}) {
        Multiplayer::LifeBar* bar = side->Bar();
        ASSERT_TRUE(bar->LifeSprite != nullptr && bar->DamageSprite != nullptr);
        EXPECT_EQ(bar->LifeSprite->GetTransform()->Parent(), &bar->GetGameObject()->GetTransform()) << "the bar's own sprites";
        EXPECT_EQ(bar->LifeSprite->InvertFill, inverted);
        EXPECT_EQ(bar->DamageSprite->InvertFill, inverted);
    }
    EXPECT_EQ(hud->LifeBarContainer->LeftLifeBar->Bar()->LifeFill() == 0.0f || hud->LifeBarContainer->RightLifeBar->Bar()->LifeFill() == 0.0f, true) << "the loser's bar is empty";

    Platform::GameObject* dome = Platform::GameObject::Find("Dome");
    ASSERT_NE(dome, nullptr);
    const auto colliders = dome->GetComponents<Platform::SphereCollider>();
    ASSERT_EQ(colliders.size(), 1u) << "the shipped collider, none added";
    auto* controller = dome->GetComponent<Multiplayer::DomeController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Collider, colliders[0]);
    EXPECT_EQ(controller->SafeRadius(), colliders[0]->radius);
    // The dome's hit effect is the shipped one, its eight copies made ahead in the scene pool.
    ASSERT_NE(controller->DeathGfx.Get(), nullptr);
    EXPECT_EQ(controller->DeathGfx->Name(), "GFX-Minion-Death");
    const auto* deathHandler = controller->DeathGfx->GetComponent<Gameplay::Gfx::PoolableGFXHandler>();
    ASSERT_NE(deathHandler, nullptr);
    auto* gfxPools = Gameplay::Pool::Scene::ScenePool::Pools<Gameplay::Gfx::PoolableGFXHandler>();
    ASSERT_NE(gfxPools, nullptr);
    const auto* deathPool = gfxPools->Item(deathHandler->UniqueId(), nullptr);
    ASSERT_NE(deathPool, nullptr);
    EXPECT_GE(deathPool->Capacity, 8);

    EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Error, "path finder")) << "the units walked by the shipped grid";
    Platform::GameObject* pool = Platform::GameObject::Find("DamagePool");
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->GetTransform().ChildCount(), static_cast<std::size_t>(Multiplayer::MultiplayerPool::DAMAGE_POOL_CAPACITY));
    for (std::size_t i = 0; i < pool->GetTransform().ChildCount(); ++i) {
        Platform::GameObject* object = pool->GetTransform().GetChild(i)->GetGameObject();
        const auto* number = object->GetComponent<Multiplayer::DamageNumber>();
        ASSERT_NE(number, nullptr) << i;
        ASSERT_NE(number->Text, nullptr) << i;
        // The label and the three tweens are the number's own, not its template's: its travel under
        // it, its growth under the travel, its shrink on the label.
        ASSERT_TRUE(number->Position != nullptr && number->ScaleUp != nullptr && number->ScaleDown != nullptr) << i;
        EXPECT_EQ(number->Position->GetTransform()->Parent(), &object->GetTransform()) << i;
        EXPECT_EQ(number->Position->What, Platform::UI::WidgetTween::Property::Position) << i;
        EXPECT_EQ(number->ScaleUp->GetTransform()->Parent(), number->Position->GetTransform()) << i;
        EXPECT_EQ(number->ScaleUp->What, Platform::UI::WidgetTween::Property::Scale) << i;
        EXPECT_EQ(number->ScaleDown->GetGameObject(), number->Text->GetGameObject()) << i;
        EXPECT_EQ(number->ScaleDown->GetTransform()->Parent(), number->ScaleUp->GetTransform()) << i;
        EXPECT_EQ(number->ScaleDown->What, Platform::UI::WidgetTween::Property::Scale) << i;
        EXPECT_FALSE(number->ScaleDown->IgnoreTimeScale) << "a number lives in game time";
    }
    EXPECT_FALSE(damageLog.empty()) << "the numbers showed over hits";
}

}  // namespace
