/*
 * Builds and drives the tutorial's skill buttons, from the arrival of the player's boss to the end
 * of the level. Setup starts listening for the boss; its arrival starts a coroutine that collects
 * the skills, makes the buttons and waits for their icons. Once that is done, the containers can
 * be slid in and out, clicks go to the boss controller, and a frame step keeps the icon fills
 * current. Release undoes all of this in any state, even halfway through a build. A generation
 * number shared with the coroutine and the icon callbacks tells late arrivals that their bar is
 * over.
 */
#include "tutorial/first_level/InGameSkillHandlerTutorial.h"

#include <string>

#include "core/loop/GameLoopManager.h"
#include "core/loop/JobManager.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Texture.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/InitialTutorialBossController.h"
#include "units/core/skills/BossSkillCancelationType.h"

namespace Corvane::Tutorials {

namespace {
using Gameplay::UI::Ingame::BossSkillItem;
using Gameplay::Unit::Controllers::InitialTutorialBossController;
}  // namespace

// Release clears _setUp, so whichever of OnDestroy and the destructor comes first does the work
// and the other finds nothing left to do.
InGameSkillHandlerTutorial::~InGameSkillHandlerTutorial() {
    if (_setUp) Release();
}

void InGameSkillHandlerTutorial::Awake() { _instance = this; }

InGameSkillHandlerTutorial* InGameSkillHandlerTutorial::InScene() {
    if (InGameSkillHandlerTutorial* bar = _instance.Get()) return bar;
    return Platform::Object::FindObjectOfType<InGameSkillHandlerTutorial>();
}

void InGameSkillHandlerTutorial::OnDestroy() {
    if (_setUp) Release();
    // Release has already emptied the instance for a bar that was set up; this covers one that
    // never was. The comparison keeps an old bar from wiping out the entry of a newer one.
    if (_instance.Get() == this) _instance.Reset();
}

float InGameSkillHandlerTutorial::Fill(float currentCooldown, float maxCooldown) {
    // The ordinary bar's readiness: a waiting skill without a cooldown of its own shows empty, never a
    // division by zero, and the fill stays within 0 and 1.
    return Gameplay::UI::Ingame::BossSkillBarHandler::Readiness(currentCooldown, maxCooldown);
}

void InGameSkillHandlerTutorial::Setup(const Wrapper& wrapper) {
    if (_setUp) Release();
    _setUp = true;
    // On a fresh bar the first Setup raises the number from 0 to 1. A second Setup without a
    // release between raises it to 2 inside Release and to 3 here, so an icon requested under 1 no
    // longer matches.
    ++*_generation;
    _templateWrapper = wrapper;
    _lastShownSkill = -1;
    _requestedBeforeBuild.reset();
    // Both callbacks are created once and kept across releases, so that the value registered is
    // the same one later unregistered.
    if (!_onBossAdded) _onBossAdded = Gameplay::Callbacks::Action<>(this, &InGameSkillHandlerTutorial::OnPlayerBossAdded);
    if (!_onSkillClicked) _onSkillClicked = Gameplay::Callbacks::Action<int>(this, &InGameSkillHandlerTutorial::OnSkillClicked);
    Platform::GameObject* root = Platform::GameObject::Create("TutorialSkillBar");
    if (wrapper.SkillParent != nullptr) root->GetTransform().SetParent(&wrapper.SkillParent->GetTransform(), false);
    _skillContainer = root;
    InitialTutorialBossController::OnPlayerControlledBossAdded().Register(_onBossAdded);
    _listening = true;
}

void InGameSkillHandlerTutorial::Release() {
    // Raised before anything is torn down, so that work still in flight already counts as
    // outdated.
    ++*_generation;
    StopBuild();
    if (_listening) {
        InitialTutorialBossController::OnPlayerControlledBossAdded().Unregister(_onBossAdded);
        _listening = false;
    }
    // The flag is set through SetRegisteredOnUpdate, not by this class, and stays false if the
    // build never got as far as registering.
    if (_registered) Gameplay::GameLoop::GameLoopManager::UnregisterUpdate(this);
    if (_skills != nullptr) {
        // The buttons go with their scene; until then they no longer reach the bar.
        for (int32_t i = 0; i < _skills->Count; ++i) {
            for (auto& button : (*_skills)[i].UI) {
                if (BossSkillItem* item = button.Get()) item->OnButtonClicked.Unregister(_onSkillClicked);
            }
        }
        _skills->Clear();
    }
    _skills.reset();
    _containers.clear();
    _skillContainer.Reset();
    _boss.Reset();
    _templateWrapper = Wrapper{};
    _lastShownSkill = -1;
    _requestedBeforeBuild.reset();
    _built = false;
    _buildStarted = false;
    _setUp = false;
    if (_instance.Get() == this) _instance.Reset();
}

void InGameSkillHandlerTutorial::StopBuild() {
    if (!_buildTask.IsNone() && _buildTask.IsRunning()) {
        // The job manager may already be gone when the bar is released late, and then the handle
        // is just dropped.
        if (auto* jobs = Jobs::JobManager::Instance()) jobs->StopCoroutine(_buildTask);
    }
    _buildTask = {};
}

void InGameSkillHandlerTutorial::OnPlayerBossAdded() { OnBossAdded(InitialTutorialBossController::PlayerControlledBoss()); }

void InGameSkillHandlerTutorial::OnBossAdded(Gameplay::Unit::Bosses::Boss* boss) {
    // _buildStarted stays set until Release, so a second boss in the same level is ignored. The
    // missing job manager below returns before the flag is set and before listening stops, so a
    // later boss can still start the build.
    if (!_setUp || boss == nullptr || _buildStarted) return;
    auto* jobs = Jobs::JobManager::Instance();
    if (jobs == nullptr) {
        Platform::Debug::LogError("InGameSkillHandlerTutorial: no job manager to build the bar on");
        return;
    }
    _buildStarted = true;
    if (_listening) {
        InitialTutorialBossController::OnPlayerControlledBossAdded().Unregister(_onBossAdded);
        _listening = false;
    }
    _boss = boss;
    _buildTask = jobs->StartCoroutine(Build(*_generation));
}

BossSkillItem* InGameSkillHandlerTutorial::MakeButton(Platform::GameObject* templ, Platform::GameObject* container, int index,
                                                       std::uint32_t generation, std::shared_ptr<int>& pending) {
    // A null result is a normal outcome: the skill's slot stays empty, and the code that walks the
    // buttons skips it.
    if (templ == nullptr || container == nullptr) return nullptr;
    Platform::GameObject* button = Platform::Object::Instantiate(templ, &container->GetTransform());
    button->SetActive(true);
    auto* item = button->GetComponent<BossSkillItem>();
    if (item == nullptr) return nullptr;
    item->Index = index;
    item->OnButtonClicked.Register(_onSkillClicked);
    Skill& skill = (*_skills)[index];
    if (_icons == nullptr || skill.Definition == nullptr) return item;
    // Counted before the request, because a callback that ran within LoadIcon itself would
    // otherwise take the counter below zero.
    ++*pending;
    Platform::ObjectRef<BossSkillItem> itemRef = item;
    std::shared_ptr<int> counter = pending;
    std::weak_ptr<std::uint32_t> current = _generation;
    _icons->LoadIcon(_icons->SkillSpriteName(skill.Definition->ActiveSkillId), [current, itemRef, counter, generation](const std::string& texture) {
        // The callback shares ownership of the counter, so it can count down even when the bar no
        // longer exists. It does so before the checks, so a dropped icon is not waited for.
        --*counter;
        // The bar may be gone, released (or set up for another level), or the button destroyed.
        const auto live = current.lock();
        if (live == nullptr || *live != generation) return;
        if (BossSkillItem* target = itemRef.Get()) {
            if (auto* s = target->Sprite.Get()) s->TextureName = texture;
            if (auto* s = target->CooldownSprite.Get()) s->TextureName = texture;
        }
    });
    return item;
}

Platform::Task InGameSkillHandlerTutorial::Build(std::uint32_t generation) {
    Gameplay::Unit::Bosses::Boss* boss = _boss.Get();
    if (boss == nullptr) co_return;
    auto& caster = boss->SkillCasterComponent;
    _skills = std::make_unique<Gameplay::Collections::CVList<Skill>>(static_cast<int32_t>(caster.Skills.size()));
    for (auto* component : caster.Skills) {
        if (component == nullptr) continue;
        Gameplay::Unit::Skills::IBossSkillDefinition* definition = component->GetDefinition();
        // Null entries and basic attacks are left out, so a bar index is a position in _skills and
        // not in the caster's own list. Five entries with one null and one basic attack give
        // indices 0 to 2.
        if (definition == nullptr || definition->GetIsBasicAttack()) continue;
        Skill skill;
        skill.MaxCooldown = definition->GetCooldown();
        skill.Definition = definition;
        skill.Component = component;
        _skills->Add(skill);
    }
    const int count = _skills->Count;
    auto pending = std::make_shared<int>(0);
    Platform::Transform* rootTransform = _skillContainer.Get() != nullptr ? &_skillContainer->GetTransform() : nullptr;
    const auto newContainer = [&]() -> Platform::GameObject* {
        if (_templateWrapper.SkillContainer == nullptr) return nullptr;
        Platform::GameObject* container = Platform::Object::Instantiate(_templateWrapper.SkillContainer, rootTransform);
        container->SetActive(true);
        _containers.emplace_back(container);
        return container;
    };
    for (int i = 0; i < count; ++i) {
        Platform::GameObject* container = newContainer();
        (*_skills)[i].UI[Skill::SingleButton] = MakeButton(_templateWrapper.SingleSkillItem, container, i, generation, pending);
    }
    // The row is made last, which puts it at index count: with three skills, containers 0 to 2
    // hold single buttons and ShowBar(3) shows the row.
    Platform::GameObject* row = newContainer();
    for (int i = 0; i < count; ++i) {
        // With three skills the templates are first, mid and final. A lone skill is both first and
        // last, and the earlier test gives it the first template.
        Platform::GameObject* templ = i == 0 ? _templateWrapper.FirstSkillItem
                                      : i == count - 1 ? _templateWrapper.FinalSkillItem
                                                       : _templateWrapper.MidSkillItem;
        (*_skills)[i].UI[Skill::RowButton] = MakeButton(templ, row, i, generation, pending);
    }
    if (_templateWrapper.SkillContainer == nullptr) Platform::Debug::LogError("InGameSkillHandlerTutorial: no container template; the bar shows nothing");
    // The icons arrive over frames, in any order; the bar is built once all have.
    while (*pending > 0) {
        co_yield nullptr;
        // Each resume may come after a release, when _skills and the containers are no longer this
        // build's.
        if (generation != *_generation) co_return;
    }
    for (std::size_t i = 0; i < _containers.size(); ++i) Slide(static_cast<int>(i), HiddenY);
    // Must be set before the kept request is replayed, or ShowBar would merely store it again.
    _built = true;
    _buildTask = {};
    Gameplay::GameLoop::GameLoopManager::RegisterUpdate(this);
    if (_requestedBeforeBuild) {
        const int index = *_requestedBeforeBuild;
        _requestedBeforeBuild.reset();
        ShowBar(index);
    }
}

void InGameSkillHandlerTutorial::Slide(int index, float y) {
    // Indices come from the script unchecked, so one without a container is ignored here.
    if (index < 0 || static_cast<std::size_t>(index) >= _containers.size()) return;
    Platform::GameObject* container = _containers[static_cast<std::size_t>(index)].Get();
    if (container == nullptr) return;
    Platform::Transform* t = &container->GetTransform();
    // A slide still running gives way to the new one, which ends where it is asked to.
    Platform::Tweening::Tweens::Kill(t);
    // SetTarget is what lets the Kill above find this slide the next time.
    Platform::Tweening::TransformTweens::LocalMove(t, Platform::Vector3(0.0f, y, 0.0f), SlideSeconds).SetTarget(t).SetLink(container);
}

void InGameSkillHandlerTutorial::ShowBar(int index) {
    if (!_setUp) return;
    if (!_built) {
        _requestedBeforeBuild = index;
        return;
    }
    // Asking for the container already shown starts a slide down, which the slide up below
    // replaces at once.
    if (_lastShownSkill != -1) Slide(_lastShownSkill, HiddenY);
    if (index == -1) return;
    Slide(index, 0.0f);
    _lastShownSkill = index;
}

void InGameSkillHandlerTutorial::HideBar(int index) {
    if (!_built) {
        // Withdraws the waiting request if it is for this index; a request for another container
        // stays.
        if (_requestedBeforeBuild == index) _requestedBeforeBuild.reset();
        return;
    }
    Slide(index, HiddenY);
}

void InGameSkillHandlerTutorial::OnSkillClicked(int index) {
    if (_skills == nullptr || index < 0 || index >= _skills->Count) return;
    if (Gameplay::Unit::Skills::IBossSkillComponent* component = (*_skills)[index].Component) {
        // The component is a plain pointer taken from the boss's caster, so the weak boss handle
        // decides whether it may still be used.
        if (_boss.Get() == nullptr) return;
        InitialTutorialBossController::SkillButtonClicked(*component);
    }
}

void InGameSkillHandlerTutorial::SetFill(Skill& skill, float fill) {
    for (auto& button : skill.UI) {
        if (BossSkillItem* item = button.Get()) {
            if (auto* sprite = item->Sprite.Get()) sprite->FillAmount = fill;
        }
    }
}

void InGameSkillHandlerTutorial::OnUpdate() {
    Gameplay::Unit::Bosses::Boss* boss = _boss.Get();
    if (_skills == nullptr || boss == nullptr) return;
    auto& caster = boss->SkillCasterComponent;
    Gameplay::Unit::Skills::IBossSkillComponent* current = caster.CurrentSkill;
    // During a cast that cannot be cancelled all icons show empty, whatever their own cooldowns
    // say.
    if (caster.IsCasting() && current != nullptr &&
        current->GetCurrentCancelationType() == Gameplay::Unit::Skills::BossSkillCancelationType::Nothing) {
        for (int32_t i = 0; i < _skills->Count; ++i) SetFill((*_skills)[i], 0.0f);
        return;
    }
    for (int32_t i = 0; i < _skills->Count; ++i) {
        Skill& skill = (*_skills)[i];
        // The maximum was copied when the bar was built, while the current cooldown is read each
        // frame. Component is not null here, since the build skips null entries.
        SetFill(skill, Fill(skill.Component->CurrentCooldown(), skill.MaxCooldown));
    }
}

}  // namespace Corvane::Tutorials
