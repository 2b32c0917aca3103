#include "game/HeadlessBossModels.h"

#include <utility>

#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/core/movement/RootMotionTransferer.h"

namespace Corvane::Game {

void HeadlessBossModels::Install() {
    if (Units::Items::IModelAssetSource::Current == nullptr) Units::Items::IModelAssetSource::Current = this;
}

void HeadlessBossModels::Uninstall() {
    if (Units::Items::IModelAssetSource::Current == this) Units::Items::IModelAssetSource::Current = nullptr;
    _pending.clear();
    Platform::Engine::RemoveService(this);
}

int HeadlessBossModels::Queue(std::function<void()> answer) {
    // Services are forgotten with the engine's reset: a request after it finds it again.
    Platform::Engine::AddService(this);
    _nextHandle = _nextHandle == 0x7FFFFFFF ? 1 : _nextHandle + 1;
    _pending.push_back({_nextHandle, std::move(answer)});
    return _nextHandle;
}

int HeadlessBossModels::RequestBundles(const std::vector<std::string>&, std::function<void()> done) {
    return Queue([done = std::move(done)] {
        if (done) done();
    });
}

int HeadlessBossModels::LoadModel(const std::string&, const std::string& asset, std::function<void(Platform::GameObject*)> done) {
    return Queue([asset, done = std::move(done)] {
        if (done) done(MakeModel(asset));
    });
}

int HeadlessBossModels::LoadController(const std::string&, const std::string&, std::function<void(bool)> done) {
    return Queue([done = std::move(done)] {
        if (done) done(true);
    });
}

void HeadlessBossModels::Cancel(int handle) {
    std::erase_if(_pending, [handle](const Pending& p) { return p.Handle == handle; });
}

void HeadlessBossModels::StepFrame() {
    // Answers asked for during these answers wait for the next frame.
    std::vector<Pending> due;
    due.swap(_pending);
    for (std::size_t i = 0; i < due.size(); ++i) {
        std::function<void()> answer = std::move(due[i].Answer);
        if (answer) answer();
    }
}

Platform::GameObject* HeadlessBossModels::MakeModel(const std::string& name) {
    Platform::GameObject* root = Platform::GameObject::Create(name);
    root->SetActive(false);
    Platform::GameObject* model = Platform::GameObject::Create("Model");
    model->GetTransform().SetParent(&root->GetTransform(), false);
    auto* animator = model->AddComponent<Platform::Animator>();
    animator->RecordJournal = false;
    animator->AddClip(Platform::AnimationClip{"Movement", 1.0f, true, {{"OnFootStep", 0.5f}}});
    animator->SetRootMotion("Movement", {0.0f, 0.0f, 3.0f}, "MoveSpeed");
    animator->AddClip(Platform::AnimationClip{"Attack", 1.0f, false, {{"OnSkillApply", 0.4f}, {"OnCanMove", 0.8f}}});
    for (const char* clip : {"Skill", "Combo", "Spin", "Charge"}) {
        animator->AddClip(Platform::AnimationClip{clip, 1.0f, false, {{"OnSkillApply", 0.5f}, {"OnCanMove", 0.8f}}});
    }
    animator->AddClip(Platform::AnimationClip{"Carrying", 1.0f, true, {}});
    animator->Play("Movement");
    model->AddComponent<Gameplay::Unit::Movement::RootMotionTransferer>();
    Platform::GameObject::Create("CarryDummy")->GetTransform().SetParent(&model->GetTransform(), false);
    root->SetActive(true);
    return root;
}

}  // namespace Corvane::Game
