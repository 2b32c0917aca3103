#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Platform::UI {
class Widget;
}

namespace Corvane::GUI::WorldMap {

// The objectives of a level's special event, which belong to the events layer (not part of the
// client yet). The layer installs an implementation; without one no level has special objectives.
class ISpecialEventObjectives {
public:
    virtual ~ISpecialEventObjectives() = default;
    // Lays the special objectives of the level's special event out below `lastCondition` (the last
    // objective row drawn, or none): one objective row per objective under `parent`, in `space` and
    // `widget`; with none, hides the space and the widget.
    virtual void SetupLevelSpecialObjectives(int levelId, Platform::GameObject* lastCondition, Platform::Transform& space,
                                             Platform::UI::Widget& widget, Platform::GameObject* objectivePrefab,
                                             Platform::Transform& parent) = 0;

    static inline ISpecialEventObjectives* Current = nullptr;
};

}  // namespace Corvane::GUI::WorldMap
