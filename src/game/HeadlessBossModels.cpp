#include "game/HeadlessBossModels.h"

#include "game/HeadlessStrikeReturn.h"

#include <string_view>
#include <utility>

#include "items/equipment/ModelEquipmentSwitcher.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/log/LogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "units/core/movement/RootMotionTransferer.h"

namespace Corvane::Game {

void HeadlessBossModels::Install() {
    if (!_slot) _slot.emplace(Units::Items::IModelAssetSource::Current, this);
}

void HeadlessBossModels::Uninstall() {
    _slot.reset();
    _pending.clear();
    Platform::Engine::RemoveService(this);
    if (Platform::GameObject* shelf = _shelf.Get()) Platform::Object::Destroy(shelf);
    _shelf = Platform::ObjectRef<Platform::GameObject>();
    _templates.clear();
}

int HeadlessBossModels::Queue(std::function<void()> answer) {
    // The shelf outlives scene loads, so only the engine's reset takes it: answers still waiting then
    // were asked for in a world that is gone (their callers with it) and are dropped.
    if (_shelf.Get() == nullptr) {
        _pending.clear();
        MakeShelf();
    }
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

int HeadlessBossModels::LoadModel(const std::string& bundle, const std::string& asset, std::function<void(Platform::GameObject*)> done) {
    return Queue([this, bundle, asset, done = std::move(done)] {
        Platform::GameObject* model = MakeShippedModel(bundle, asset);
        if (model == nullptr && IsBossModelBundle(bundle)) model = MakeModel(asset);
        if (model == nullptr) Platform::Debug::LogWarning("HeadlessBossModels: no model " + asset + " in " + bundle);
        if (done) done(model);
    });
}

bool HeadlessBossModels::IsBossModelBundle(const std::string& bundle) {
    constexpr std::string_view prefix = "boss/";
    constexpr std::string_view suffix = "/base";
    return bundle.size() > prefix.size() + suffix.size() && bundle.starts_with(prefix) && bundle.ends_with(suffix);
}

const Platform::SceneTemplate* HeadlessBossModels::Template(const std::string& folder, const std::string& name) {
    const std::string key = folder + "/" + name;
    if (auto found = _templates.find(key); found != _templates.end()) return found->second.get();
    std::shared_ptr<Platform::SceneTemplate> made;
    if (Platform::AssetLoader::Exists(folder, name)) {
        auto loaded = Platform::SceneTemplate::Load(folder, name);
        // A broken model is reported and shown as missing; it never takes the dressing down.
        if (loaded) {
            made = loaded.Asset;
        } else {
            Platform::Debug::LogError("HeadlessBossModels: " + loaded.Error);
        }
    }
    _templates[key] = made;
    return made.get();
}

Platform::GameObject* HeadlessBossModels::MakeShippedModel(const std::string& bundle, const std::string& asset) {
    const bool boss = IsBossModelBundle(bundle);
    const Platform::SceneTemplate* shipped = Template(bundle, boss ? BossModelTemplate : asset);
    if (shipped == nullptr) return nullptr;
    if (_shelf.Get() == nullptr) MakeShelf();
    Platform::GameObject* root = shipped->Instantiate(&_shelf.Get()->GetTransform());
    root->SetName(asset);
    // A shipped boss model brings its animator, walk and carry point; only the controller's return
    // from a strike is the headless stand-in's.
    if (boss) root->AddComponent<HeadlessStrikeReturn>();
    return root;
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

void HeadlessBossModels::MakeShelf() {
    Platform::GameObject* shelf = Platform::GameObject::Create("HeadlessBossModelShelf");
    shelf->SetActive(false);
    Platform::Object::DontDestroyOnLoad(shelf);
    _shelf = shelf;
}

Platform::GameObject* HeadlessBossModels::MakeModel(const std::string& name) {
    // The model is a template: it waits on an inactive shelf, so nothing on it wakes or plays, and the
    // root-motion transferer (which needs a parent to carry) wakes only in the copy, under the boss.
    if (_shelf.Get() == nullptr) MakeShelf();
    Platform::GameObject* root = Platform::GameObject::Create(name);
    root->GetTransform().SetParent(&_shelf.Get()->GetTransform(), false);
    AddStandardMotion(*root);
    return root;
}

void HeadlessBossModels::AddStandardMotion(Platform::GameObject& model) {
    Platform::GameObject* root = &model;
    // As a boss model is made: the animator and the transferer on the model's root, whose parent
    // (the boss) the walk carries.
    auto* animator = root->AddComponent<Platform::Animator>();
    animator->RecordJournal = false;
    animator->AddClip(Platform::AnimationClip{"Movement", 1.0f, true, {{"OnFootStep", 0.5f}}});
    animator->SetRootMotion("Movement", {0.0f, 0.0f, 3.0f}, "MoveSpeed");
    // The skills' states: their events are baked from the boss's animation bundle, not read here.
    for (const char* clip : {"Attack", "Skill", "Combo", "Spin", "Charge"}) animator->AddClip(Platform::AnimationClip{clip, 1.0f, false, {}});
    // A charge carries the boss along its line as the model's clip does: up to its 10 units' reach
    // within the clip's second.
    animator->SetRootMotion("Charge", {0.0f, 0.0f, 10.0f});
    animator->AddClip(Platform::AnimationClip{"Carrying", 1.0f, true, {}});
    // The Archer's dash, and its standing volley, which loops.
    animator->AddClip(Platform::AnimationClip{"Dash", 1.0f, false, {}});
    animator->AddClip(Platform::AnimationClip{"SkillLoop", 1.0f, true, {}});
    // The movement state is the controller's default state.
    animator->Play("Movement");
    root->AddComponent<Gameplay::Unit::Movement::RootMotionTransferer>();
    // A strike returns to the walk when it has played, as the model's controller does.
    root->AddComponent<HeadlessStrikeReturn>();
}

}  // namespace Corvane::Game
