/*
 * Builds a row of buttons for a boss's skills and keeps each button's fill in step with its
 * cooldown. Setup prepares the row, the first OnBossAdded starts the Build coroutine, and once the
 * icons are in, the instance is registered for OnUpdate. The methods share one State reached
 * through S(), in which a generation number, renewed by Setup and Release, tells a suspended Build
 * or a late icon callback that its bar is gone. Skills are held by raw pointers that go with the
 * boss, so they are read only after LiveCaster confirms its owner still exists.
 */
#include "level/presentation/hud/BossSkillBarHandler.h"

#include <string>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/loop/JobManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "units/core/skills/BossSkillCancelationType.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::UI::Ingame {

BossSkillBarHandler::State& BossSkillBarHandler::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

using GameLoop::GameLoopManager;

// Share of the cooldown already served, from 0 to 1: with 3 of 12 left it is 1 - 0.25 = 0.75; with
// 15 of 12 left the sum gives -0.25 and is clamped to 0.
float BossSkillBarHandler::Readiness(float currentCooldown, float maxCooldown) {
    if (currentCooldown <= 0.0f) return 1.0f;
    // A skill without a cooldown of its own that is still waiting shows empty rather than a
    // division by zero.
    if (!(maxCooldown > 0.0f)) return 0.0f;
    const float fill = 1.0f - currentCooldown / maxCooldown;
    return fill < 0.0f ? 0.0f : fill;
}

void BossSkillBarHandler::Setup(const BossSkillBarWrapper& wrapper, IBossSkillBarHost* host) {
    if (S()._instance != nullptr) Release();
    S()._generation = ::Corvane::Gameplay::Unit::Generations::Next();
    S()._instance = std::make_unique<BossSkillBarHandler>();
    // Release leaves this flag alone, so a hide asked of the previous bar is dropped here.
    S()._beginHidden = false;
    S()._buildStarted = false;
    S()._prefabWrapper = wrapper;
    S()._host = host;
    S()._onSkillClicked = Callbacks::Action<int>(&BossSkillBarHandler::OnSkillClicked);
    Platform::GameObject* row = nullptr;
    if (wrapper.SkillContainer != nullptr) {
        row = Platform::Object::Instantiate(wrapper.SkillContainer,
                                            wrapper.SkillParent != nullptr ? &wrapper.SkillParent->GetTransform() : nullptr);
        row->SetActive(true);
    }
    S()._skillContainer = row;
}

void BossSkillBarHandler::Release() {
    // Changed first: a waiting Build and icon callbacks still to come compare against it and stop.
    S()._generation = ::Corvane::Gameplay::Unit::Generations::Next();
    if (S()._instance != nullptr && S()._instance->_registered) GameLoopManager::UnregisterUpdate(S()._instance.get());
    if (S()._skills != nullptr) {
        // Buttons outlive the bar with their scene; they no longer call into it.
        for (int32_t i = 0; i < S()._skills->Count; ++i) {
            // Needs the same callback value Build registered, hence before _onSkillClicked is
            // emptied below.
            if (BossSkillItem* item = (*S()._skills)[i].UI.Get()) item->OnButtonClicked.Unregister(S()._onSkillClicked);
        }
        S()._skills->Clear();
    }
    S()._skills.reset();
    S()._onSkillClicked = Callbacks::Action<int>();
    S()._skillContainer.Reset();
    S()._bossSkillCaster = nullptr;
    S()._casterOwner.Reset();
    S()._host = nullptr;
    S()._prefabWrapper = BossSkillBarWrapper{};
    S()._buildStarted = false;
    S()._instance.reset();
}

// Only the first boss after Setup gets a bar; later calls are ignored until another Setup.
void BossSkillBarHandler::OnBossAdded(Unit::Components::BossSkillCasterComponent* caster, Platform::Object* owner) {
    if (S()._instance == nullptr || caster == nullptr || owner == nullptr || S()._buildStarted) return;
    S()._buildStarted = true;
    // Stored before the coroutine starts, since Build compares LiveCaster with its argument in its
    // first step.
    S()._bossSkillCaster = caster;
    S()._casterOwner = owner;
    Jobs::JobManager::Instance()->StartCoroutine(Build(S()._generation, caster));
}

// The caster is a raw pointer; the owner's reference turning null is the sign that it must no
// longer be used.
Unit::Components::BossSkillCasterComponent* BossSkillBarHandler::LiveCaster() {
    return S()._casterOwner.Get() != nullptr ? S()._bossSkillCaster : nullptr;
}

// Runs in three stages: collects the skills, makes a button for each and requests its icon, then
// waits across frames for the icons before laying out the row and starting updates.
Platform::Task BossSkillBarHandler::Build(std::uint32_t generation, Unit::Components::BossSkillCasterComponent* caster) {
    // The task may first run a frame after its start, by when the boss may have gone.
    if (generation != S()._generation || LiveCaster() != caster) co_return;
    S()._skills = std::make_unique<Collections::CVList<BossSkillInstance>>(static_cast<int32_t>(caster->Skills.size()));
    for (auto* component : caster->Skills) {
        if (component == nullptr) continue;
        Unit::Skills::IBossSkillDefinition* definition = component->GetDefinition();
        if (definition == nullptr || definition->GetIsBasicAttack()) continue;
        BossSkillInstance skill;
        skill.MaxCooldown = definition->GetCooldown();
        skill.Component = component;
        skill.Definition = definition;
        // All additions happen in this loop, so the references into the list taken below stay
        // valid.
        S()._skills->Add(skill);
    }
    const int32_t count = S()._skills->Count;
    // With four skills the closing button is index 3; with a dynamic skill it is index 2, and
    // index 3 falls to the last branch below, where the host's answer picks the special template.
    const int32_t finalIndex = count - 1 - ((S()._instance != nullptr && S()._instance->HasDynamicSkill) ? 1 : 0);
    // Shared ownership, because a callback may arrive after this coroutine has ended. Each skill
    // must add one to it on every path, or the wait below would not finish.
    auto loaded = std::make_shared<int32_t>(0);
    Platform::Transform* rowTransform = S()._skillContainer.Get() != nullptr ? &S()._skillContainer->GetTransform() : nullptr;
    for (int32_t i = 0; i < count; ++i) {
        BossSkillInstance& skill = (*S()._skills)[i];
        const int activeSkillId = skill.Definition->ActiveSkillId;
        Platform::GameObject* templ = nullptr;
        if (count == 1) {
            templ = S()._prefabWrapper.SingleSkillItem;
        } else if (i == 0) {
            templ = S()._prefabWrapper.FirstSkillItem;
        } else if (i == finalIndex) {
            templ = S()._prefabWrapper.FinalSkillItem;
        } else {
            templ = S()._host != nullptr && S()._host->IsDynamicSkill(activeSkillId) ? S()._prefabWrapper.SpecialSkillItem
                                                                              : S()._prefabWrapper.MidSkillItem;
        }
        BossSkillItem* item = nullptr;
        if (templ != nullptr) {
            Platform::GameObject* button = Platform::Object::Instantiate(templ, rowTransform);
            button->SetActive(true);
            item = button->GetComponent<BossSkillItem>();
        }
        // The skill stays in the list without a button, which keeps the indices aligned; later
        // steps skip an empty UI.
        if (item == nullptr) {
            Platform::Debug::LogError("BossSkillBarHandler: no button template for skill " + std::to_string(activeSkillId));
            ++*loaded;
            continue;
        }
        // Position in _skills, the numbering OnSkillClicked looks up.
        item->Index = i;
        item->OnButtonClicked.Register(S()._onSkillClicked);
        skill.UI = item;
        // Provisional height, read again once the grid has placed the row.
        skill.ShownY = item->GetGameObject()->GetTransform().LocalPosition().y;
        if (S()._host == nullptr) {
            ++*loaded;
            continue;
        }
        Platform::ObjectRef<BossSkillItem> itemRef = item;
        S()._host->LoadIcon(S()._host->SkillSpriteName(activeSkillId), [itemRef, loaded, generation](const std::string& texture) {
            ++*loaded;
            // The bar may be gone, or the button destroyed, by the time the icon arrives.
            if (generation != S()._generation) return;
            if (BossSkillItem* target = itemRef.Get()) {
                if (auto* s = target->Sprite.Get()) s->TextureName = texture;
                if (auto* s = target->CooldownSprite.Get()) s->TextureName = texture;
            }
        });
    }
    while (*loaded < count) {
        co_yield nullptr;
        // Release may have run during the pause and reset the list.
        if (generation != S()._generation) co_return;
    }
    if (generation != S()._generation || S()._instance == nullptr) co_return;
    if (Platform::GameObject* row = S()._skillContainer.Get()) {
        // The grid must place the buttons before their heights are read: hides and shows are
        // measured from ShownY.
        if (auto* grid = row->GetComponent<Platform::UI::Grid>()) grid->Reposition();
        for (int32_t i = 0; i < S()._skills->Count; ++i) {
            if (BossSkillItem* item = (*S()._skills)[i].UI.Get()) (*S()._skills)[i].ShownY = item->GetGameObject()->GetTransform().LocalPosition().y;
        }
    }
    GameLoopManager::RegisterUpdate(S()._instance.get());
    // Carries out a hide requested during the build, now that the heights are final.
    if (S()._beginHidden) HideSkillBar();
}

void BossSkillBarHandler::HideSkillBar() {
    if (S()._instance == nullptr) return;
    if (!IsBuilt() || S()._skills == nullptr) {
        S()._beginHidden = true;
        return;
    }
    for (int32_t i = 0; i < S()._skills->Count; ++i) HideSkill((*S()._skills)[i]);
}

void BossSkillBarHandler::ShowSkillBar() {
    if (!IsBuilt() || S()._skills == nullptr) return;
    for (int32_t i = 0; i < S()._skills->Count; ++i) ShowSkill((*S()._skills)[i]);
}

void BossSkillBarHandler::MoveSkill(BossSkillInstance& skill, float y) {
    BossSkillItem* item = skill.UI.Get();
    if (item == nullptr) return;
    Platform::Transform* t = &item->GetGameObject()->GetTransform();
    // Finish a move still running first, then go to the absolute height: repeated hides or shows
    // never push the button further than one step from its place in the row.
    Platform::Tweening::Tweens::Complete(t);
    Platform::Tweening::TransformTweens::LocalMoveY(t, y, MoveTime).SetTarget(t).SetLink(item->GetGameObject());
}

void BossSkillBarHandler::ShowSkill(BossSkillInstance& skill) {
    MoveSkill(skill, skill.ShownY);
    // Set while the button is still moving, so OnUpdate does not start the move again on the next
    // frame.
    skill.Hidden = false;
}

void BossSkillBarHandler::HideSkill(BossSkillInstance& skill) {
    MoveSkill(skill, skill.ShownY - HideDistance);
    skill.Hidden = true;
}

void BossSkillBarHandler::SetFill(BossSkillInstance& skill, float fill) {
    if (BossSkillItem* item = skill.UI.Get()) {
        if (auto* sprite = item->Sprite.Get()) sprite->FillAmount = fill;
    }
}

void BossSkillBarHandler::OnUpdate() {
    if (S()._skills == nullptr) return;
    Unit::Components::BossSkillCasterComponent* caster = LiveCaster();
    if (caster == nullptr) {
        // The boss is gone, and its skills with it: the buttons show nothing ready.
        for (int32_t i = 0; i < S()._skills->Count; ++i) SetFill((*S()._skills)[i], 0.0f);
        return;
    }
    Unit::Skills::IBossSkillComponent* current = caster->CurrentSkill;
    if (caster->IsCasting() && current != nullptr &&
        current->GetCurrentCancelationType() == Unit::Skills::BossSkillCancelationType::Nothing) {
        for (int32_t i = 0; i < S()._skills->Count; ++i) SetFill((*S()._skills)[i], 0.0f);
        return;
    }
    const bool carrying = S()._host != nullptr && S()._host->IsCarrying();
    const int throwId = S()._host != nullptr ? S()._host->ThrowSkillId() : 0;
    for (int32_t i = 0; i < S()._skills->Count; ++i) {
        BossSkillInstance& skill = (*S()._skills)[i];
        // The host is tested as well, because the fallback id 0 above must not match a skill when
        // there is no host.
        const bool isThrow = S()._host != nullptr && skill.Definition->ActiveSkillId == throwId;
        if (carrying) {
            if (!isThrow) {
                SetFill(skill, 0.0f);
            } else {
                if (skill.Hidden) ShowSkill(skill);
                SetFill(skill, 1.0f);
            }
        } else if (!isThrow || skill.Hidden) {
            // The throw skill reaches this line only when hidden: in the first frame without
            // carrying it takes the branch below and moves away, and from the next frame its fill
            // follows its cooldown again.
            SetFill(skill, Readiness(skill.Component->CurrentCooldown(), skill.MaxCooldown));
        } else {
            HideSkill(skill);
        }
    }
}

void BossSkillBarHandler::OnSkillClicked(int index) {
    // A click from a button of an earlier bar, or one the bar no longer has, is dropped.
    if (S()._skills == nullptr || S()._host == nullptr || index < 0 || index >= S()._skills->Count) return;
    // A click after the boss has gone names a skill that went with it.
    if (LiveCaster() == nullptr) return;
    // Cooldown and casting are not tested here; the host receives the click either way.
    S()._host->SkillButtonClicked((*S()._skills)[index]);
}

}  // namespace Corvane::Gameplay::UI::Ingame
