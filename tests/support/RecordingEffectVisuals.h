#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/effects/IHexModelHost.h"
#include "units/core/entities/IEntity.h"

namespace TestSupport {

// Installs itself as the effects' visuals and hex model host for its lifetime and records what is
// shown: the visuals still playing (by handle, with the template's name), the tints set and taken
// off per unit, the hex models shown and restored.
class RecordingEffectVisuals final : public Corvane::Gameplay::Unit::IEffectVisuals, public Corvane::Gameplay::Unit::IHexModelHost {
public:
    RecordingEffectVisuals() = default;
    RecordingEffectVisuals(const RecordingEffectVisuals&) = delete;
    RecordingEffectVisuals& operator=(const RecordingEffectVisuals&) = delete;

    int PlayAttached(Platform::GameObject& gfxTemplate, Platform::Transform&, float) override { return Start(gfxTemplate.Name()); }
    int PlayAt(Platform::GameObject& gfxTemplate, Platform::Vector3, Platform::Vector3 scale, float) override {
        PlacedScales.push_back(scale);
        return Start(gfxTemplate.Name() + "@place");
    }
    void Stop(int handle, bool) override {
        Playing.erase(handle);
        ++Stops;
    }
    void SetAbnormalColor(Corvane::Gameplay::Unit::IEntity& unit, Platform::Color32) override { Tints.push_back("set " + unit.GetGOName()); }
    void UnsetAbnormalColor(Corvane::Gameplay::Unit::IEntity& unit) override { Tints.push_back("unset " + unit.GetGOName()); }

    int ShowHexModel(Corvane::Gameplay::Unit::IEntity& unit, int modelUniqueId) override {
        Models.push_back("show " + std::to_string(modelUniqueId) + " on " + unit.GetGOName());
        return ++nextModel_;
    }
    void RestoreModel(Corvane::Gameplay::Unit::IEntity& unit, int hexModel) override {
        Models.push_back("restore " + std::to_string(hexModel) + " on " + unit.GetGOName());
    }

    std::vector<std::string> PlayingNames() const {
        std::vector<std::string> names;
        for (const auto& [handle, name] : Playing) names.push_back(name);
        return names;
    }

    std::map<int, std::string> Playing;
    int Stops = 0;
    // The scale of each effect played at a place, in order.
    std::vector<Platform::Vector3> PlacedScales;
    std::vector<std::string> Tints;
    std::vector<std::string> Models;

private:
    int Start(const std::string& name) {
        Playing[++nextHandle_] = name;
        return nextHandle_;
    }
    int nextHandle_ = 0;
    int nextModel_ = 0;
    // Last, so that they go first: the slots are given back before the records go.
    Corvane::Util::ScopedSlot<IEffectVisuals*> _visualsSlot{IEffectVisuals::Current, static_cast<IEffectVisuals*>(this)};
    Corvane::Util::ScopedSlot<IHexModelHost*> _hexSlot{IHexModelHost::Current, static_cast<IHexModelHost*>(this)};
};

}  // namespace TestSupport
