#include "level/presentation/lighting/VertexLightingUtil.h"

#include <algorithm>
#include <cctype>

#include "core/loop/GameLoopManager.h"
#include "level/presentation/lighting/VertexLight.h"
#include "level/presentation/lighting/VertexLightDependentObject.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/render/LightmapSettings.h"
#include "platform/render/Texture2D.h"

namespace Corvane::Gameplay::Lighting {

using GameLoop::GameLoopManager;

std::uint8_t VertexLightingUtil::ToChannel(float value) {
    // Truncated toward zero, clamped to a byte; NaN reads 0.
    return Platform::Mathf::FloatToInt<std::uint8_t>(value);
}

void VertexLightingUtil::Setup(const VertexLightingSceneConfig& config) {
    static VertexLightingUtil util;
    if (_config) Release();
    ++_generation;
    _config = config;
    _utilReference = &util;
    _lights.clear();
    _lights.reserve(ListCapacity);
    ForgetSchedules();
    _litObjects.clear();
    _litObjects.reserve(ListCapacity);
}

void VertexLightingUtil::Release() {
    ++_generation;
    if (_utilReference != nullptr && _utilReference->RegisteredOnUpdate()) GameLoopManager::UnregisterUpdate(_utilReference);
    _lights.clear();
    ForgetSchedules();
    _litObjects.clear();
    _queuedLights.clear();
    _queuedLitObjects.clear();
    _lightmapDependentObjects.clear();
    _utilReference = nullptr;
    _config.reset();
    _currentLightingVariantIndex = VertexLightingTimeIndex::None;
}

std::string VertexLightingUtil::GetSceneLightmapAssetBundlePath(const VertexLightingSceneConfig& config) {
    if (config.OverrideAssetBundleName) return config.AssetBundleName;
    return Assets != nullptr ? Assets->CurrentLocationBundleName() : std::string();
}

std::string VertexLightingUtil::GetSceneDefaultLightmapAssetBundleName(const std::string& sceneName) {
    std::string head = sceneName.substr(0, sceneName.find('-'));
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "scenes/nodes/" + head + "/assets";
}

Platform::Task VertexLightingUtil::SetVertexLightVariant(VertexLightingTimeIndex timeIndex, bool withDependencies) {
    if (!_config) {
        Platform::Debug::LogError("VertexLightingUtil.SetVertexLightVariant: not set up");
        co_return;
    }
    const std::uint32_t generation = _generation;
    const VertexLightingSceneConfig config = *_config;
    if (config.MapPresets.empty()) {
        // Nothing to choose: keep the ambient, record the index and let what waits be lit.
        Platform::Debug::LogError("VertexLightingUtil: the scene has no lighting presets");
        _currentLightingVariantIndex = timeIndex;
        OnLightMapLoaded({}, VertexLightingVariant{timeIndex, _ambientColor, {}});
        co_return;
    }
    const VertexLightingVariant* preset = &config.MapPresets.back();
    for (const auto& p : config.MapPresets) {
        if (p.Time == timeIndex) {
            preset = &p;
            break;
        }
    }
    _ambientColor = preset->AmbientColor;
    _currentLightingVariantIndex = timeIndex;
    const std::string bundle = GetSceneLightmapAssetBundlePath(config);
    std::vector<Platform::LightmapData> lightmaps;
    for (const std::string& name : preset->LightmapPaths) {
        std::shared_ptr<Platform::Texture2D> texture;
        if (Assets != nullptr) {
            co_yield Assets->LoadTexture(bundle, name, withDependencies, &texture);
            if (generation != _generation) co_return;  // the scene was released meanwhile
        } else {
            texture = std::make_shared<Platform::Texture2D>(Platform::Texture2D{name});
        }
        lightmaps.push_back(Platform::LightmapData{texture});
    }
    OnLightMapLoaded(std::move(lightmaps), *preset);
}

void VertexLightingUtil::OnLightMapLoaded(std::vector<Platform::LightmapData> lightmaps,
                                          const VertexLightingVariant& preset) {
    if (!_config) return;
    Platform::LightmapSettings::SetLightmaps(std::move(lightmaps));
    _ambientColor = preset.AmbientColor;
    while (!_lightmapDependentObjects.empty()) {
        VertexLightDependentObject* obj = _lightmapDependentObjects.back().Get();
        _lightmapDependentObjects.pop_back();
        if (obj != nullptr) CheckVertexLightDependentObject(obj);
    }
    std::vector<Platform::ObjectRef<VertexLight>> lights;
    lights.swap(_queuedLights);
    for (const auto& ref : lights) {
        if (VertexLight* light = ref.Get()) RegisterVertexLight(light);
    }
    if (_utilReference != nullptr && !_utilReference->RegisteredOnUpdate()) GameLoopManager::RegisterUpdate(_utilReference);
    std::vector<Platform::ObjectRef<VertexLitObject>> objects;
    objects.swap(_queuedLitObjects);
    for (const auto& ref : objects) {
        if (VertexLitObject* obj = ref.Get()) RegisterVertexLitObject(obj);
    }
}

void VertexLightingUtil::RegisterVertexLight(VertexLight* light) {
    if (light == nullptr) return;
    if (!_config) {
        _queuedLights.emplace_back(light);
        return;
    }
    _lights.push_back(VertexLightObject{light->GetInstanceID(), light->Color, light->Radius * light->Radius,
                                        light->GetTransform()->Position()});
}

void VertexLightingUtil::UnregisterVertexLight(VertexLight* light) {
    if (light == nullptr) return;
    auto it = std::find_if(_lights.begin(), _lights.end(),
                           [id = light->GetInstanceID()](const VertexLightObject& l) { return l.InstanceId == id; });
    if (it != _lights.end()) _lights.erase(it);
}

void VertexLightingUtil::RegisterVertexLitObject(VertexLitObject* obj) {
    if (obj == nullptr) return;
    if (!_config) {
        _queuedLitObjects.emplace_back(obj);
        return;
    }
    _litObjects.emplace_back(obj);
    ForcePaint(obj);
    Schedule(obj);
    if (obj->ColorMultiplier > VertexLitObject::RestMultiplier) NoteFlash(obj);
}

void VertexLightingUtil::UnregisterVertexLitObject(VertexLitObject* obj) {
    const Platform::ObjectRef<VertexLitObject> ref(obj);
    auto it = std::find(_litObjects.begin(), _litObjects.end(), ref);
    if (it == _litObjects.end()) return;
    _litObjects.erase(it);
    // Registered twice, it is still looked at for the entry that is left.
    if (std::find(_litObjects.begin(), _litObjects.end(), ref) == _litObjects.end()) Unschedule(obj);
}

void VertexLightingUtil::UnregisterVertexLitObjectAtIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_litObjects.size())) return;
    VertexLitObject* obj = _litObjects[static_cast<std::size_t>(index)].Get();
    _litObjects.erase(_litObjects.begin() + index);
    if (obj != nullptr &&
        std::find(_litObjects.begin(), _litObjects.end(), Platform::ObjectRef<VertexLitObject>(obj)) == _litObjects.end()) {
        Unschedule(obj);
    }
}

namespace {
void EraseFirst(std::vector<Platform::ObjectRef<VertexLitObject>>& list, VertexLitObject* obj) {
    auto it = std::find(list.begin(), list.end(), Platform::ObjectRef<VertexLitObject>(obj));
    if (it != list.end()) list.erase(it);
}
}  // namespace

void VertexLightingUtil::Schedule(VertexLitObject* obj) {
    const int slot = static_cast<int>(obj->FrameToUpdate % UpdateInterval);
    VertexLitObject::ScheduleMark& mark = obj->Schedule;
    if (mark.Slot == slot) return;
    if (mark.Slot >= 0) EraseFirst(_schedule[static_cast<std::size_t>(mark.Slot)], obj);
    _schedule[static_cast<std::size_t>(slot)].emplace_back(obj);
    mark.Slot = slot;
}

void VertexLightingUtil::Unschedule(VertexLitObject* obj) {
    VertexLitObject::ScheduleMark& mark = obj->Schedule;
    if (mark.Slot >= 0) EraseFirst(_schedule[static_cast<std::size_t>(mark.Slot)], obj);
    if (mark.FlashListed) EraseFirst(_flashing, obj);
    mark.Slot = -1;
    mark.FlashListed = false;
}

void VertexLightingUtil::ForgetSchedules() {
    for (LitList& slot : _schedule) {
        for (const auto& ref : slot) {
            if (VertexLitObject* obj = ref.Get()) obj->Schedule.Slot = -1;
        }
        slot.clear();
    }
    for (const auto& ref : _flashing) {
        if (VertexLitObject* obj = ref.Get()) obj->Schedule.FlashListed = false;
    }
    _flashing.clear();
}

void VertexLightingUtil::NoteFlash(VertexLitObject* obj) {
    if (obj == nullptr || obj->Schedule.Slot < 0 || obj->Schedule.FlashListed) return;
    _flashing.emplace_back(obj);
    obj->Schedule.FlashListed = true;
}

// Objects deleted without being told (a torn-down scene) leave empty references behind.
void VertexLightingUtil::DropGoneLitObjects() {
    std::erase_if(_litObjects, [](const Platform::ObjectRef<VertexLitObject>& ref) { return ref.Get() == nullptr; });
}

void VertexLightingUtil::RegisterVertexLightDependentObject(VertexLightDependentObject* obj) {
    if (obj == nullptr || obj->SupportedTimes.empty()) return;
    if (_currentLightingVariantIndex != VertexLightingTimeIndex::None) {
        CheckVertexLightDependentObject(obj);
    } else {
        _lightmapDependentObjects.emplace_back(obj);
    }
}

void VertexLightingUtil::CheckVertexLightDependentObject(VertexLightDependentObject* obj) {
    Platform::GameObject* holder = obj->LightsHolder.Get();
    if (holder == nullptr) return;
    const bool supported = std::find(obj->SupportedTimes.begin(), obj->SupportedTimes.end(),
                                     _currentLightingVariantIndex) != obj->SupportedTimes.end();
    if (supported) holder->SetActive(true);
    else Platform::Object::Destroy(holder);
}

void VertexLightingUtil::ForcePaint(VertexLitObject* obj) {
    obj->FrameToUpdate = GameLoopManager::FrameCount() + UpdateInterval;
    if (obj->Schedule.Slot >= 0) Schedule(obj);
    Paint(obj, true);
}

void VertexLightingUtil::Paint(VertexLitObject* obj, bool ignoreProximity) {
    Platform::Color32 c = obj->HasAbnormalEffectColor ? obj->AbnormalEffectColor : _ambientColor;
    const Platform::Vector3 p = obj->GetTransform()->Position();
    for (const VertexLightObject& light : _lights) {
        // A light of no radius reaches nothing (and must not divide by zero).
        if (!(light.SqrRadius > 0.0f)) continue;
        const float d2 = (p - light.Position).sqrMagnitude();
        if (d2 > light.SqrRadius) continue;
        const float t = 1.0f - d2 / light.SqrRadius;
        auto blend = [t](std::uint8_t from, std::uint8_t to) {
            return ToChannel(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
        };
        c = Platform::Color32(blend(c.r, light.Color.r), blend(c.g, light.Color.g), blend(c.b, light.Color.b),
                              blend(c.a, light.Color.a));
    }
    if (!obj->IgnoreColorProximityChecks && !ignoreProximity) {
        auto close = [](std::uint8_t a, std::uint8_t b) { return (a > b ? a - b : b - a) < _proximityLevel; };
        const Platform::Color32& last = obj->LastRawColor;
        if (close(c.r, last.r) && close(c.g, last.g) && close(c.b, last.b) &&
            obj->ColorMultiplier <= VertexLitObject::RestMultiplier &&
            obj->LastPaintedMultiplier <= VertexLitObject::RestMultiplier) {
            return;
        }
    }
    const float m = obj->ColorMultiplier;
    const Platform::Color32 painted(ToChannel(c.r * m), ToChannel(c.g * m), ToChannel(c.b * m), c.a);
    obj->LastColor = painted;
    obj->LastRawColor = c;
    obj->LastPaintedMultiplier = m;
    obj->LastUpdatedPosition = p;
    ++_paints;
    for (std::size_t k = 0; k < obj->Colors.size(); ++k) {
        auto& colors = obj->Colors[k].Colors;
        std::fill(colors.begin(), colors.end(), painted);
        if (k < obj->MeshFilters.size()) {
            if (Platform::MeshFilter* filter = obj->MeshFilters[k].Get()) {
                if (Platform::Mesh* mesh = filter->GetMesh()) mesh->SetColors32(colors);
            }
        }
    }
}

void VertexLightingUtil::FadeFlashes(float dt) {
    for (std::size_t i = 0; i < _flashing.size();) {
        VertexLitObject* obj = _flashing[i].Get();
        if (obj != nullptr && obj->ColorMultiplier > VertexLitObject::RestMultiplier) {
            obj->ColorMultiplier -= 4.0f * dt;
            if (obj->ColorMultiplier < VertexLitObject::RestMultiplier) obj->ColorMultiplier = VertexLitObject::RestMultiplier;
        }
        if (obj != nullptr && obj->ColorMultiplier > VertexLitObject::RestMultiplier) {
            ++i;
            continue;
        }
        if (obj != nullptr) obj->Schedule.FlashListed = false;
        _flashing.erase(_flashing.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void VertexLightingUtil::OnUpdate() {
    const std::uint32_t frame = GameLoopManager::FrameCount();
    FadeFlashes(Platform::Time::deltaTime());
    LitList& due = _schedule[frame % UpdateInterval];
    for (std::size_t i = 0; i < due.size();) {
        VertexLitObject* obj = due[i].Get();
        if (obj == nullptr) {
            due.erase(due.begin() + static_cast<std::ptrdiff_t>(i));
            DropGoneLitObjects();
            continue;
        }
        ++i;
        if (obj->IsPaused) continue;
        if (frame < obj->FrameToUpdate) continue;
        obj->FrameToUpdate = frame + UpdateInterval;
        const bool flashShowing = obj->ColorMultiplier > VertexLitObject::RestMultiplier ||
                                  obj->LastPaintedMultiplier > VertexLitObject::RestMultiplier;
        if (!obj->IgnoreDistanceChecks && !flashShowing &&
            (obj->GetTransform()->Position() - obj->LastUpdatedPosition).sqrMagnitude() <
                _minMoveDistance * _minMoveDistance) {
            continue;
        }
        Paint(obj, false);
    }
}

}  // namespace Corvane::Gameplay::Lighting
