/*
 * Runs the soccer ball in two modes told apart by its Paused status: walking on its skills, or
 * flying along a kick's arc. A kick pauses the ball and fills _kickData; OnUpdate then moves it
 * until the last landing calls PlayBall. A goal starts a task that shows the effect, counts the
 * point and hides the ball, and the end of the cooldown respawns it. Delayed steps may outlast the
 * scene, so they carry the generation they started with and quit when IsCurrent refuses it.
 */
#include "units/npc/encounters/soccer/BallController.h"

#include "core/loop/GameLoopManager.h"
#include "core/loop/JobManager.h"
#include "core/util/MathUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/pathfinding/Path.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StopOption.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/HighestPrioritySkillChooser.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/encounters/minigames/MinigameBoss.h"
#include "units/npc/encounters/soccer/BallUnit.h"
#include "units/npc/encounters/soccer/ISoccerBallServices.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Encounters {

BallController::State& BallController::S() { return UnitContext::StateOf<State>(); }

namespace {

void PlayAtBall(const Platform::ObjectRef<Platform::GameObject>& gfx, BallUnit& ball, Platform::Vector3 scale) {
    Platform::GameObject* effect = gfx.Get();
    if (effect == nullptr || IUnitPresentation::Current == nullptr) return;
    IUnitPresentation::Current->PlayGfxAtPosition(*effect, ball.GetTransform()->Position(), scale);
}

}  // namespace

void BallController::Setup() {
    // Releasing first lets a repeated set-up start over: the former controller leaves the frame
    // loop and the entity registry before the new one enters. _random alone is kept from one
    // set-up to the next.
    Release();
    S()._generation = ::Corvane::Gameplay::Unit::Generations::Next();
    S()._instance = std::make_unique<BallController>();
    IBallController::Instance = S()._instance.get();
    S()._skillChooser = std::make_unique<Skills::HighestPrioritySkillChooser>();
    if (S()._random == nullptr) S()._random = std::make_unique<Platform::Random>();
    EntityUtil::RegisterEntityController(EntityControllerType::BallController, S()._instance.get());
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
    if (ISoccerBallServices::Current != nullptr) ISoccerBallServices::Current->ListenToGoals(true);
}

void BallController::Release() {
    if (S()._instance == nullptr) return;
    // Goal, cooldown and respawn work must not reach the ball after the scene.
    S()._generation = ::Corvane::Gameplay::Unit::Generations::Next();
    StopGoalWork();
    if (ISoccerBallServices::Current != nullptr) ISoccerBallServices::Current->ListenToGoals(false);
    // The ball is let go while _instance still exists, so that InnerRemove can also reset the kick
    // and the bounce count.
    if (BallUnit* ball = S()._ballUnit.Get()) InnerRemove(*ball);
    GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    EntityUtil::UnregisterEntityController(EntityControllerType::BallController, S()._instance.get());
    S()._ballUnit = {};
    S()._skillChooser.reset();
    if (IBallController::Instance == S()._instance.get()) IBallController::Instance = nullptr;
    S()._instance.reset();
}

bool BallController::IsHeld(const IEntity& entity) {
    const BallUnit* ball = S()._ballUnit.Get();
    return ball != nullptr && ball->Id() == entity.Id();
}

Entity* BallController::SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) {
    Entity* entity = EntityUtil::SpawnEntity(entityTemplate, options);
    if (entity != nullptr) AddEntity(*entity);
    return entity;
}

void BallController::AddEntity(IEntity& entity) {
    auto* ball = dynamic_cast<BallUnit*>(&entity);
    if (ball == nullptr) return;
    S()._ballUnit = Platform::ObjectRef<BallUnit>(ball);
    ball->SetEntityController(this);
    World::WorldManager::AddEntity(ball->BasicComponents.World);
}

void BallController::Stop(IEntity& entity, std::int32_t stopOption) {
    if (!IsHeld(entity)) return;
    BallUnit* ball = S()._ballUnit.Get();
    auto& c = ball->BasicComponents;
    EntityUtil::StopEntity(&c.SkillCaster, &c.Movement, &c.Animation, &c.Alive, stopOption);
}

void BallController::RemoveEntity(IEntity& entity) {
    if (!IsHeld(entity)) return;
    // Must come before InnerRemove, which empties _ballUnit. ReleaseEntity skips this step and
    // leaves the world entry alone.
    World::WorldManager::RemoveEntity(S()._ballUnit.Get()->BasicComponents.World);
    InnerRemove(entity);
}

void BallController::StopControlling(IEntity& entity) { entity.SetEntityController(nullptr); }

void BallController::ReleaseEntity(IEntity& entity) { InnerRemove(entity); }

void BallController::InnerRemove(IEntity& entity) {
    if (!IsHeld(entity)) return;
    BallUnit* ball = S()._ballUnit.Get();
    auto& c = ball->BasicComponents;
    // Attributes and status are restored before the pool gets the ball back, so that its next use
    // does not inherit them.
    AttributeUtil::ResetAttributesToOriginal(c.Attributes);
    StatusUtil::ResetStatusToOriginal(c.Status);
    if (c.Poolable.Pool != nullptr) c.Poolable.Pool->FreeInstance(ball);
    S()._ballUnit = {};
    if (S()._instance != nullptr) {
        S()._instance->_kickData = {};
        S()._instance->_ballJumps = 0;
        S()._instance->StopControlling(entity);
    } else {
        entity.SetEntityController(nullptr);
    }
}

// Paused holds back only the walking half of OnUpdate; an arc under way goes on.
void BallController::PauseBall() {
    BallUnit* ball = S()._ballUnit.Get();
    if (ball == nullptr) return;
    Stop(*ball, StopOption::All);
    StatusUtil::AddStatus(ball->BasicComponents.Status, EntityStatus::Paused);
}

// Undoes what a kick set: the Stationary behaviour and the Paused status. The last landing, the
// goal task and the respawn all free the ball through here.
void BallController::PlayBall() {
    BallUnit* ball = S()._ballUnit.Get();
    if (ball == nullptr) return;
    MovementUtil::ChangeBehaviour(ball->BasicComponents.Movement, Movement::MovementBehaviour::RootMotion);
    StatusUtil::RemoveStatus(ball->BasicComponents.Status, EntityStatus::Paused);
}

// PauseBall comes first; from then on the arc sets the ball's position until PlayBall. A kick in
// mid-flight replaces the running arc and starts the bounce count again.
void BallController::KickedBall(IEntity& ballEntity, Platform::Vector3 direction, float kickStrengh) {
    if (!IsHeld(ballEntity)) return;
    BallUnit* ball = S()._ballUnit.Get();
    PauseBall();
    Platform::Transform* transform = ball->GetTransform();
    PlayAtBall(ball->ImpactKickGfx, *ball, transform->LocalScale());
    if (direction.sqrMagnitude() > 0.0f) transform->SetRotation(Platform::Quaternion::LookRotation(direction));
    MovementUtil::ChangeBehaviour(ball->BasicComponents.Movement, Movement::MovementBehaviour::Stationary);
    _ballJumps = 0;
    SetupKickData(transform->Position(), direction, kickStrengh, 0.0f);
    AnimationUtil::PlayAnimationWithDefaultTransition(ball->BasicComponents.Animation, ball->RollingBallAnimName, 1.0f);
}

// Builds one arc, for the kick and for each bounce. Height 0 stands for the default, a fifth of
// the strength: strength 40 raises MidPosition by 8 and flies for 1 second. The duration follows
// the strength and not the distance, so a path cut short is flown more slowly. InsideGoal is not
// touched, so it holds through the bounces.
void BallController::SetupKickData(Platform::Vector3 initialPosition, Platform::Vector3 direction, float kickStrengh, float height) {
    const Platform::Vector3 finalPosition = Movement::PathfindUtil::GetMaxPointAtStraightLine(initialPosition, direction, kickStrengh);
    const Platform::Vector3 half = initialPosition + (finalPosition - initialPosition) / 2.0f;
    _kickData.InitialPosition = initialPosition;
    _kickData.FinalPosition = finalPosition;
    _kickData.MidPosition = Platform::Vector3{half.x, half.y + (height == 0.0f ? kickStrengh / 5.0f : height), half.z};
    _kickData.StartTime = Platform::Time::time();
    _kickData.Duration = kickStrengh * SecondsPerStrength;
    _kickData.KickStrengh = kickStrengh;
    _kickData.IsRolling = true;
}

// Moves the ball along its arc, or lands it once the time is up. With MaxBallJumps 2 and strength
// 40 the ball lands three times: bounces of strength 20 and 10 follow the first flight, and at the
// third landing _ballJumps is 2 and the flight ends.
void BallController::UpdateArc(BallUnit& ball) {
    Platform::Transform* transform = ball.BasicComponents.Movement.Transform != nullptr ? ball.BasicComponents.Movement.Transform : ball.GetTransform();
    // A kick without strength has no flight: it lands at once.
    const float t = _kickData.Duration > 0.0f ? (Platform::Time::time() - _kickData.StartTime) / _kickData.Duration : 1.0f;
    if (t < 1.0f) {
        transform->SetPosition(Corvane::Utils::MathUtils::GetQuadraticCoordinates(t, _kickData.InitialPosition, _kickData.MidPosition,
                                                                                  _kickData.FinalPosition));
        return;
    }
    // The last frame usually overshoots the end, so the ball is put exactly where the next arc
    // starts.
    transform->SetPosition(_kickData.FinalPosition);
    // The effect shrinks with each landing: full scale, then a half, then a third.
    PlayAtBall(ball.ImpactGfx, ball, ball.GetTransform()->LocalScale() / static_cast<float>(_ballJumps + 1));
    const Platform::Vector3 travelled = _kickData.FinalPosition - _kickData.InitialPosition;
    // A landing that went nowhere (no strength, or blocked ground) has no direction to bounce on.
    if (_ballJumps >= ball.MaxBallJumps || _kickData.KickStrengh <= 0.0f || travelled.sqrMagnitude() <= 0.0f) {
        if (!_kickData.InsideGoal) PlayBall();
        _kickData.IsRolling = false;
        _ballJumps = 0;
        return;
    }
    // The arguments are passed by value, so the call can overwrite _kickData while it works with
    // them.
    SetupKickData(_kickData.FinalPosition, travelled.normalized(), _kickData.KickStrengh * 0.5f, 0.0f);
    ++_ballJumps;
}

void BallController::OnUpdate() {
    BallUnit* ball = S()._ballUnit.Get();
    if (ball == nullptr) return;
    // The arc runs before the Paused check, because a kicked ball is paused all through its
    // flight. A ball freed by its last landing can walk on in the same frame.
    if (_kickData.IsRolling) UpdateArc(*ball);
    if (StatusUtil::HasStatus(ball->BasicComponents.Status, EntityStatus::Paused)) return;
    ShyAway(*ball);
    const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    // A slot used at frame 100 puts the next at 130. Slots missed in a pause are not made up: if
    // the ball is freed at frame 200, that frame gets one and the next is 230.
    const bool slot = frame >= NextUpdateFrame;
    auto& c = ball->BasicComponents;
    EntityUtil::RunDefaultUpdateRoutine(c.Unit, c.SkillCaster, c.Attributes, c.Status, &c.Movement, *S()._skillChooser, slot);
    if (slot) NextUpdateFrame = frame + DefaultUpdateFrameInterval;
}

// Bends the current waypoint away from a near boss instead of planning a new path. Distances are
// compared squared, 36 for the 6 units. A ball with no path under way is left alone, and so is one
// whose path ends within that distance of it.
void BallController::ShyAway(BallUnit& ball) {
    Entity* boss = MinigameBoss::Current();
    if (boss == nullptr) return;
    const float shySquared = ShyDistance * ShyDistance;
    const Platform::Vector3 position = ball.GetTransform()->Position();
    const Platform::Vector3 bossPosition = boss->GetTransform()->Position();
    if ((bossPosition - position).sqrMagnitude() >= shySquared) return;
    auto& movement = ball.BasicComponents.Movement;
    Platform::Pathfinding::Path* path = movement.CurrentPath;
    if (movement.CurrentMoveState != Components::MovementComponent::MoveState::IteratingPath || path == nullptr || path->VectorPath.empty()) return;
    const int index = movement.CurrentWayPointIndex;
    if (index < 0 || index >= static_cast<int>(path->VectorPath.size())) return;
    if ((path->VectorPath.back() - position).sqrMagnitude() <= shySquared) return;
    const Platform::Vector3 away = CombatUtil::GetFarthestPositionToStand(ball, bossPosition, 8.0f, 3.0f).Data;
    const Platform::Vector2 jitter = S()._random->InsideUnitCircle();
    Platform::Vector3& waypoint = path->VectorPath[static_cast<std::size_t>(index)];
    // Goes a quarter of the way to the jittered retreat point: from a waypoint at x 8 and a
    // retreat at x 0 the blend gives 6, before GetNearstPosition adjusts it. The result is written
    // into the path itself, so the pull repeats in each frame in which the conditions hold.
    waypoint = Movement::PathfindUtil::GetNearstPosition(Platform::Vector3::Lerp(away + Platform::Vector3{jitter.x, 0.0f, 0.0f}, waypoint, 0.75f));
}

void BallController::StopGoalWork() {
    if (Jobs::JobManager* host = S()._taskHost.Get()) {
        if (!S()._goalTask.IsNone()) host->StopCoroutine(S()._goalTask);
        if (!S()._respawnTask.IsNone()) host->StopCoroutine(S()._respawnTask);
    }
    S()._goalTask = {};
    S()._respawnTask = {};
    S()._taskHost = {};
}

void BallController::CollisionGoal(SoccerGoal goal, IEntity& entity) {
    // Only the ball scores, and only once until its goal sequence is over.
    if (!IsHeld(entity) || _goalSequence) return;
    const auto* unit = EntityUtil::GetUnit(entity);
    if (unit == nullptr || EntityUtil::GetWorld(entity) == nullptr || unit->GetUnitSpecific() != BallUnit::UnitSpecificBall) return;
    if (goal == SoccerGoal::HeroesOwnGoal) {
        IncreaseScore(true);
    } else if (goal == SoccerGoal::BossOwnGoal) {
        IncreaseScore(false);
    }
}

void BallController::IncreaseScore(bool forBoss) {
    BallUnit* ball = S()._ballUnit.Get();
    if (ball == nullptr) return;
    // A goal for the heroes pauses only a ball that was kicked (paused already).
    if (forBoss || StatusUtil::HasStatus(ball->BasicComponents.Status, EntityStatus::Paused)) {
        PauseBall();
        _kickData.InsideGoal = true;
    }
    // Raised before the task starts, so that CollisionGoal turns away a second trigger hit. It
    // falls in EndGoalCooldown, or in the task itself when the ball is gone.
    _goalSequence = true;
    Jobs::JobManager* host = Jobs::JobManager::Instance();
    S()._taskHost = Platform::ObjectRef<Jobs::JobManager>(host);
    S()._goalTask = host->StartCoroutine(InnerIncreaseScore(forBoss, S()._generation));
}

// Static and resumed later, so it looks up the controller and the ball again after each wait
// instead of keeping pointers. From the goal to the hidden ball it takes 2.75 seconds.
Platform::Task BallController::InnerIncreaseScore(bool forBoss, std::uint32_t generation) {
    if (BallUnit* ball = S()._ballUnit.Get()) {
        PlayAtBall(forBoss ? ball->GoalPlayersGfx : ball->GoalBossGfx, *ball, ball->GetTransform()->LocalScale());
        if (ISoccerBallServices* services = ISoccerBallServices::Current) {
            if (forBoss) {
                services->IncreaseBossScore();
            } else {
                services->IncreaseHeroesScore();
            }
        }
    }
    co_yield Platform::WaitForSeconds{2.0f};
    if (!IsCurrent(generation)) co_return;
    if (BallUnit* ball = S()._ballUnit.Get()) PlayAtBall(ball->VanishGfx, *ball, ball->GetTransform()->LocalScale());
    co_yield Platform::WaitForSeconds{0.75f};
    if (!IsCurrent(generation)) co_return;
    BallUnit* ball = S()._ballUnit.Get();
    S()._goalTask = {};
    if (ball == nullptr) {
        S()._instance->_goalSequence = false;
        co_return;
    }
    // The ball is hidden before PlayBall frees it. InsideGoal is cleared so that the landing of a
    // later kick can free the ball again.
    ball->GetGameObject()->SetActive(false);
    S()._instance->_kickData.InsideGoal = false;
    S()._instance->PlayBall();
    if (ISoccerBallServices* services = ISoccerBallServices::Current) {
        // The callback captures the number alone, since the controller may be gone before the
        // cooldown ends.
        services->StartGoalCooldown([generation] { EndGoalCooldown(generation); });
    } else {
        EndGoalCooldown(generation);
    }
}

void BallController::EndGoalCooldown(std::uint32_t generation) {
    // The cooldown belongs to the soccer game and may end after this controller's scene.
    if (!IsCurrent(generation)) return;
    BallUnit* ball = S()._ballUnit.Get();
    // Cleared before the ball is checked, so that a ball lost during the cooldown does not block
    // the goals of the next one.
    S()._instance->_goalSequence = false;
    if (ball == nullptr) return;
    ISoccerBallServices* services = ISoccerBallServices::Current;
    if (services != nullptr) {
        // With no spawn position the ball reappears where it vanished. The move comes before the
        // effect, which plays at the ball's position.
        if (const std::optional<Platform::Vector3> spawn = services->BallSpawnPosition()) ball->GetTransform()->SetPosition(*spawn);
    }
    // The goal task freed the hidden ball, so it is paused again before it shows and stands still
    // for two seconds.
    S()._instance->PauseBall();
    PlayAtBall(ball->SpawnGfx, *ball, ball->GetTransform()->LocalScale());
    ball->GetGameObject()->SetActive(true);
    if (services != nullptr) services->ShowRespawnWarning();
    S()._respawnTask = Jobs::JobManager::WaitForAndCallback(Platform::WaitForSeconds{2.0f}, [generation] {
        if (!IsCurrent(generation)) return;
        S()._respawnTask = {};
        S()._instance->PlayBall();
    });
    S()._taskHost = Platform::ObjectRef<Jobs::JobManager>(Jobs::JobManager::Instance());
}

}  // namespace Corvane::Gameplay::Unit::Encounters
