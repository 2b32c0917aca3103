#include "platform/engine/Engine.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <exception>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/EngineInternal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefetch.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Touchscreen.h"
#include "platform/log/LogSink.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TouchDriver.h"

namespace Platform {

void EngineCore::Register(Object* obj) { Object::registry_.Add(obj->GetInstanceID(), obj); }
void EngineCore::Unregister(Object* obj) { Object::registry_.Remove(obj->GetInstanceID()); }

void EngineCore::Invoke(Component* c, void (Component::*method)(), const char* what) {
    try {
        (c->*method)();
    } catch (...) {
        ReportFailure(c, what);
    }
}

void EngineCore::ReportFailure(Component* c, const char* what) {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + " of a component on '" + c->Name() + "' failed: " + e.what());
    } catch (...) {
        Debug::LogError(std::string(what) + " of a component on '" + c->Name() + "' failed");
    }
}

namespace {

// A component that does nothing in a frame pass nor at quit stays out of the frame list, so that the
// passes cost nothing for the many parts (meshes, lit objects, effect children) that only react.
bool HasFrameWork(const Component* c) {
    return (c->Lifecycle() & (LifecycleUpdate | LifecycleLateUpdate | LifecycleOnApplicationQuit)) != 0;
}
// Waking, resting and ending such parts runs only the callbacks their types have.
bool Replaces(const Component* c, LifecycleBits method) { return (c->Lifecycle() & method) != 0; }
// A type with no Start and no frame work has nothing to wait a frame for.
bool WaitsForStart(const Component* c) {
    return (c->Lifecycle() & (LifecycleStart | LifecycleUpdate | LifecycleLateUpdate)) != 0;
}

}  // namespace

void EngineCore::AddToFrameList(Component* c) {
    if (!HasFrameWork(c)) return;
    auto& s = Get();
    c->updateSlot_ = static_cast<int>(s.frameList.size());
    s.frameList.push_back({c, c->Lifecycle(), static_cast<std::uint8_t>(c->live_ && c->started_ ? RunsBit : 0), c->frameLeadLines_,
                           c->frameFirstLine_, c->frameCalls_, 0});
    if ((c->Lifecycle() & LifecycleUpdate) != 0) s.updateEnd = s.frameList.size();
    if ((c->Lifecycle() & LifecycleLateUpdate) != 0) s.lateUpdateEnd = s.frameList.size();
}

void EngineCore::CompactFrameList() {
    auto& s = Get();
    if (s.frameListWalkers > 0 || s.frameListHoles == 0) return;
    std::size_t out = 0;
    s.updateEnd = 0;
    s.lateUpdateEnd = 0;
    for (const FrameEntry& e : s.frameList) {
        if (e.component == nullptr) continue;
        e.component->updateSlot_ = static_cast<int>(out);
        s.frameList[out++] = e;
        if ((e.lifecycle & LifecycleUpdate) != 0) s.updateEnd = out;
        if ((e.lifecycle & LifecycleLateUpdate) != 0) s.lateUpdateEnd = out;
    }
    s.frameList.resize(out);
    s.frameListHoles = 0;
}

void EngineCore::WakeSleepers() {
    for (FrameEntry& e : Get().frameList) e.runs &= static_cast<std::uint8_t>(~AsleepBit);
}

void EngineCore::RemoveFromFrameList(Component* c) {
    auto& s = Get();
    if (c->updateSlot_ < 0) return;
    s.frameList[static_cast<std::size_t>(c->updateSlot_)] = FrameEntry{nullptr, 0, 0, 0, 0, 0, 0};
    c->updateSlot_ = -1;
    ++s.frameListHoles;
    // Compacting lazily keeps mass destruction linear.
    if (s.frameListHoles * 2 > s.frameList.size()) CompactFrameList();
}

void EngineCore::Activate(Component* c) {
    GameObject* go = c->gameObject_;
    if (go == nullptr || !go->activeInHierarchy_ || c->destroying_ || c->isTransform_) return;
    const int id = c->GetInstanceID();
    if (!c->awake_) {
        c->awake_ = true;
        if (Replaces(c, LifecycleAwake)) {
            Invoke(c, &Component::Awake, "Awake");
            if (Find(id) == nullptr || !go->activeInHierarchy_ || c->destroying_) return;
        }
    }
    if (c->enabled_ && !c->live_) {
        c->live_ = true;
        SyncFrameEntry(c);
        if (Replaces(c, LifecycleOnEnable)) {
            Invoke(c, &Component::OnEnable, "OnEnable");
            if (Find(id) == nullptr) return;
        }
        if (!c->started_ && c->live_) {
            if (WaitsForStart(c)) {
                QueueStart(c);
            } else {
                c->started_ = true;
                SyncFrameEntry(c);
            }
        }
    }
}

void EngineCore::ProcessAwake(std::size_t base) {
    auto& s = Get();
    // Only components are queued, and ids are never reused: a live id is still that component.
    for (std::size_t i = base; i < s.awakeQueue.size(); ++i) {
        if (auto* c = static_cast<Component*>(Find(s.awakeQueue[i]))) Activate(c);
    }
    s.awakeQueue.resize(base);
}

void EngineCore::QueueAwakeSlow(Component* c) {
    auto& s = Get();
    // Waking a type with neither Awake nor OnEnable runs no callback: nothing to wait for.
    if (s.awakeBatches == 0 || (!Replaces(c, LifecycleAwake) && !Replaces(c, LifecycleOnEnable))) {
        Activate(c);
    } else {
        s.awakeQueue.push_back(c->GetInstanceID());
    }
}

void EngineCore::FlushAwake() {
    if (Get().awakeBatches == 0) ProcessAwake(0);
}

void EngineCore::QueueStart(Component* c) {
    c->startFrame_ = Time::frameCount();
    Get().startQueue.push_back(c->GetInstanceID());
}

template <class F>
void EngineCore::ForEachComponent(GameObject* go, F&& f) {
    const int goId = go->GetInstanceID();
    for (std::size_t i = 0; i < go->ComponentCount();) {
        Component* c = go->GetComponentAt(i);
        const int id = c->GetInstanceID();
        f(c);
        if (Find(goId) == nullptr) return;
        // The callback may have removed components; carry on after this one.
        if (i < go->ComponentCount() && go->GetComponentAt(i)->GetInstanceID() == id) {
            ++i;
            continue;
        }
        for (std::size_t j = 0; j < go->ComponentCount(); ++j) {
            if (go->GetComponentAt(j)->GetInstanceID() == id) {
                i = j + 1;
                break;
            }
        }
    }
}

void EngineCore::CollectSubtree(GameObject* go, std::vector<int>& out) {
    out.push_back(go->GetInstanceID());
    Transform& t = go->GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) CollectSubtree(t.GetChild(i)->GetGameObject(), out);
}

void EngineCore::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    c->destroying_ = true;
    c->destroyPending_ = true;
    const int id = c->GetInstanceID();
    Deactivate(c);
    if (Find(id) == nullptr) return;
    if (c->awake_ && Replaces(c, LifecycleOnDestroy)) Invoke(c, &Component::OnDestroy, "OnDestroy");
    if (Find(id) == nullptr) return;
    TaskScheduler::StopHost(id);
    GameObject* go = c->gameObject_;
    const std::size_t idx = go->IndexOf(c);
    if (idx < go->components_.size()) go->components_.erase(go->components_.begin() + static_cast<std::ptrdiff_t>(idx));
}

void EngineCore::DestroyGameObjectNow(GameObject* root) {
    if (root->destroying_) return;
    auto& s = Get();
    const std::size_t base = s.scratch.size();
    // Callbacks may delete anything, the root included: only ids are trusted from here on.
    const int rootId = root->GetInstanceID();
    // Rounds: anything that callbacks attach below the dying object is told and destroyed too.
    if (s.destroyRounds.size() <= s.destroyDepth) s.destroyRounds.push_back(std::make_unique<std::vector<int>>());
    std::vector<int>& round = *s.destroyRounds[s.destroyDepth];
    struct Nested {
        std::size_t& Depth;
        explicit Nested(std::size_t& depth) : Depth(depth) { ++Depth; }
        ~Nested() { --Depth; }
    } nested{s.destroyDepth};
    for (int guard = 0; guard < 16; ++guard) {
        GameObject* r = FindAs<GameObject>(rootId);
        if (r == nullptr) break;
        round.clear();
        CollectSubtree(r, round);
        std::erase_if(round, [](int id) {
            auto* go = dynamic_cast<GameObject*>(Find(id));
            return go == nullptr || go->destroying_;
        });
        if (round.empty()) break;
        for (int id : round) {
            auto* go = static_cast<GameObject*>(Find(id));
            go->destroying_ = true;
            go->destroyPending_ = true;
            for (auto& c : go->components_) {
                c->destroying_ = true;
                c->destroyPending_ = true;
            }
            s.scratch.push_back(id);
        }
        for (int id : round) {
            auto* go = dynamic_cast<GameObject*>(Find(id));
            if (go == nullptr) continue;
            // A callback above may have handed an object it borrowed back to its owner elsewhere (a
            // tutorial giving back the widgets it lifted): that object has heard nothing yet and lives.
            if (!Below(go, rootId)) {
                Spare(go);
                continue;
            }
            ForEachComponent(go, [](Component* c) { Deactivate(c); });
        }
        for (int id : round) {
            auto* go = dynamic_cast<GameObject*>(Find(id));
            if (go != nullptr && go->destroying_) {
                ForEachComponent(go, [](Component* c) {
                    const int cid = c->GetInstanceID();
                    if (c->awake_ && !c->isTransform_ && Replaces(c, LifecycleOnDestroy)) {
                        Invoke(c, &Component::OnDestroy, "OnDestroy");
                    }
                    TaskScheduler::StopHost(cid);
                });
            }
        }
    }
    for (std::size_t i = s.scratch.size(); i-- > base;) {
        auto* go = dynamic_cast<GameObject*>(Find(s.scratch[i]));
        if (go != nullptr && go->destroying_) DeleteSilently(go);
    }
    s.scratch.resize(base);
}

bool EngineCore::Below(const GameObject* go, int rootId) {
    for (const Transform* t = &go->GetTransform(); t != nullptr; t = t->Parent()) {
        if (t->GetGameObject()->GetInstanceID() == rootId) return true;
    }
    return false;
}

void EngineCore::Spare(GameObject* go) {
    go->destroying_ = false;
    go->destroyPending_ = false;
    for (auto& c : go->components_) {
        c->destroying_ = false;
        c->destroyPending_ = false;
    }
}

void EngineCore::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (!c->isTransform_) DestroyComponentNow(c);
    }
}

void EngineCore::DeleteSilently(GameObject* go) {
    Transform& t = go->GetTransform();
    while (t.ChildCount() > 0) DeleteSilently(t.GetChild(t.ChildCount() - 1)->GetGameObject());
    auto& siblings = t.SiblingList();
    std::erase(siblings, &t);
    t.parent_ = nullptr;
    for (auto& c : go->components_) TaskScheduler::StopHost(c->GetInstanceID());
    std::unique_ptr<GameObject> owned = go->scene_->Release(go);
    owned.reset();
}

void EngineCore::RunServices(bool late) {
    auto& s = Get();
    auto& services = late ? s.lateServices : s.services;
    int& walkers = late ? s.lateServicesWalkers : s.servicesWalkers;
    ++walkers;
    for (std::size_t i = 0; i < services.size(); ++i) {
        IFrameService* svc = services[i];
        if (svc == nullptr) continue;
        try {
            svc->StepFrame();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("a frame service failed: ") + e.what());
        }
    }
    --walkers;
    if (walkers == 0) std::erase(services, nullptr);
}

void EngineCore::RunStart() {
    auto& s = Get();
    const int frame = Time::frameCount();
    s.startWork.swap(s.startQueue);
    // The two lists trade places every frame, so the one taking the next frame's starts must have the
    // other's room: otherwise a frame that queues more than the alternate frames did (a summon's
    // parts, long after a set-up that queued hundreds) grows it.
    if (s.startQueue.capacity() < s.startWork.capacity()) s.startQueue.reserve(s.startWork.capacity());
    for (std::size_t i = 0; i < s.startWork.size(); ++i) {
        // Only components are queued, and ids are never reused.
        auto* c = static_cast<Component*>(Find(s.startWork[i]));
        if (c == nullptr || c->started_) continue;
        if (c->startFrame_ >= frame) {
            s.startQueue.push_back(s.startWork[i]);
            continue;
        }
        if (!c->live_) continue;  // queued again when it is enabled
        c->started_ = true;
        SyncFrameEntry(c);
        Invoke(c, &Component::Start, "Start");
    }
    s.startWork.clear();
}

void EngineCore::RunFramePass(std::uint8_t bit, const char* what) {
    auto& s = Get();
    ++s.frameListWalkers;
    // What a call adds lies past the end taken here, and waits for the next pass as it always has.
    const std::size_t marked = bit == LifecycleUpdate ? s.updateEnd : bit == LifecycleLateUpdate ? s.lateUpdateEnd : s.frameList.size();
    const std::size_t n = std::min(marked, s.frameList.size());
    void (*FrameCalls::*const call)(Component&) = bit == LifecycleLateUpdate ? &FrameCalls::lateUpdate : &FrameCalls::update;
    // The components lie apart on the heap and a crowd's outgrow the cache: the one a few entries
    // ahead is asked for (the lines its type's frame step reads, from its first: its life flags and,
    // in the frame types, the fields their frame reads first) while this one runs. The entry is read
    // afresh at each step, as a call may have removed components or grown the list.
    constexpr std::size_t ahead = 4;
    // Sleeps are the update's alone: a sleeping component's other passes run as ever.
    const bool update = bit == LifecycleUpdate;
    const auto step = static_cast<std::uint16_t>(s.steps);
    if (update) s.updatePassStep = s.steps;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + ahead < n) {
            const FrameEntry& next = s.frameList[i + ahead];
            if (next.runs != 0 && (next.lifecycle & bit) != 0 && !(update && (next.runs & AsleepBit) != 0)) {
                PrefetchLeading(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(next.component) + 64u * next.firstLine),
                                next.leadLines);
            }
        }
        if (update) s.updatePassAt = i;
        const FrameEntry e = s.frameList[i];
        if (e.runs != 0 && (e.lifecycle & bit) != 0 && e.component != nullptr) {
            if (update && (e.runs & AsleepBit) != 0) {
                // Asleep until its step comes (counted on 16 bits, so a sleep is shorter than 2^15 steps).
                if (static_cast<std::int16_t>(static_cast<std::uint16_t>(e.wakeStep - step)) > 0) continue;
                s.frameList[i].runs &= static_cast<std::uint8_t>(~AsleepBit);
            }
            try {
                (FrameCalls::At(e.calls).*call)(*e.component);
            } catch (...) {
                ReportFailure(e.component, what);
            }
        }
    }
    if (update) s.updatePassAt = static_cast<std::size_t>(-1);
    --s.frameListWalkers;
}

void EngineCore::RunDestruction() {
    auto& s = Get();
    if (!s.delayed.empty()) {
        const double now = Time::TimeAsDouble();
        for (const auto& d : s.delayed) {
            if (d.when <= now) s.destroyQueue.push_back(d.id);
        }
        std::erase_if(s.delayed, [now](const EngineCore::DelayedDestroy& d) { return d.when <= now; });
    }
    for (std::size_t i = 0; i < s.destroyQueue.size(); ++i) {
        if (Object* o = Find(s.destroyQueue[i])) DestroyNow(o);
    }
    s.destroyQueue.clear();
}

void Engine::Step(float dt) {
    auto& s = EngineCore::Get();
    if (s.inFrame) {
        Debug::LogError("Engine::Step called from inside a frame; ignored");
        return;
    }
    s.inFrame = true;
    Time::Advance(dt);
    ++s.steps;
    // Bitwise, so that a delta that is not a number also wakes them.
    if (std::bit_cast<std::uint32_t>(Time::deltaTime()) != std::bit_cast<std::uint32_t>(s.lastDeltaTime)) {
        EngineCore::WakeSleepers();
        s.lastDeltaTime = Time::deltaTime();
    }
    EngineCore::RunServices(false);
    EngineCore::FlushAwake();
    EngineCore::RunStart();
    EngineCore::RunFramePass(LifecycleUpdate, "Update");
    TaskScheduler::StepFrame();
    EngineCore::RunFramePass(LifecycleLateUpdate, "LateUpdate");
    EngineCore::RunServices(true);
    EngineCore::RunDestruction();
    SceneManager::ProcessPendingLoad();
    TaskScheduler::StepEndOfFrame();
    // What the scene load and the end-of-frame waits destroyed goes now too, not a frame later.
    EngineCore::RunDestruction();
    EngineCore::CompactFrameList();
    s.inFrame = false;
}

bool Engine::InFrame() { return EngineCore::Get().inFrame; }

void Engine::AddService(IFrameService* service) {
    if (service == nullptr) return;
    auto& s = EngineCore::Get();
    if (std::find(s.services.begin(), s.services.end(), service) == s.services.end()) s.services.push_back(service);
}

void Engine::RemoveService(IFrameService* service) {
    auto& s = EngineCore::Get();
    for (auto& p : s.services) {
        if (p == service) p = nullptr;
    }
    if (s.servicesWalkers == 0) std::erase(s.services, nullptr);
}

void Engine::AddLateService(IFrameService* service) {
    if (service == nullptr) return;
    auto& s = EngineCore::Get();
    if (std::find(s.lateServices.begin(), s.lateServices.end(), service) == s.lateServices.end()) {
        s.lateServices.push_back(service);
    }
}

void Engine::RemoveLateService(IFrameService* service) {
    auto& s = EngineCore::Get();
    for (auto& p : s.lateServices) {
        if (p == service) p = nullptr;
    }
    if (s.lateServicesWalkers == 0) std::erase(s.lateServices, nullptr);
}

void EngineCore::RunQuit() {
    auto& s = EngineCore::Get();
    ++s.frameListWalkers;
    for (std::size_t i = 0; i < s.frameList.size(); ++i) {
        const FrameEntry e = s.frameList[i];
        if (e.component != nullptr && (e.lifecycle & LifecycleOnApplicationQuit) != 0 && e.component->awake_) {
            Invoke(e.component, &Component::OnApplicationQuit, "OnApplicationQuit");
        }
    }
    --s.frameListWalkers;
}

void Engine::Shutdown() {
    EngineCore::RunQuit();
    Quitting.Raise();
    Reset();
}

void Engine::RestartClock() {
    if (EngineCore::Get().inFrame) {
        Debug::LogError("Engine::RestartClock called from inside a frame; ignored");
        return;
    }
    Time::Reset();
}

void Engine::Reset() {
    auto& s = EngineCore::Get();
    if (s.inFrame) {
        Debug::LogError("Engine::Reset called from inside a frame; ignored");
        return;
    }
    // A finger left down would press, drag or double-click on in the next world: the driver's
    // finger and the screen's touches are lifted first, untold, as nothing they pressed outlives this.
    UI::TouchDriver::Reset();
    Touchscreen::Reset();
    SceneManager::Reset();
    TaskScheduler::Reset();
    // The tweens are the world's too: left, they would wait unstepped (their service goes below) on
    // objects that are gone, and play on in the next world as soon as it makes a tween of its own.
    Tweening::Tweens::Release();
    s.startQueue.clear();
    s.startWork.clear();
    s.awakeQueue.clear();
    s.destroyQueue.clear();
    s.delayed.clear();
    s.services.clear();
    s.lateServices.clear();
    s.scratch.clear();
    EngineCore::CompactFrameList();
    Time::Reset();
    Quitting.Clear();
}

std::size_t Engine::LiveObjectCount() { return Object::registry_.Size(); }

std::size_t Engine::GameObjectCount() {
    std::size_t n = 0;
    for (std::size_t i = 0; i < SceneManager::SceneCount(); ++i) n += SceneManager::GetSceneAt(i)->ObjectCount();
    return n;
}

}  // namespace Platform
