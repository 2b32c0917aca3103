#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector2Int.h"
#include "platform/ui/Sprite.h"

namespace Corvane::UI {

class AtlasSwitchComponent;

// Who keeps the sprites that follow the current timed event's atlas (the events layer installs it):
// an added component is brought up to date at once and again each time the lair panel has opened.
// Without one, sprites keep their own atlas.
class IEventAtlasSwitches {
public:
    virtual ~IEventAtlasSwitches() = default;
    virtual void AddAtlasSwithComponent(AtlasSwitchComponent* component) = 0;
    virtual void RemoveAtlasSwithComponent(AtlasSwitchComponent* component) = 0;
    // The lair panel has finished opening.
    virtual void LairOpened() = 0;

    static inline IEventAtlasSwitches* Current = nullptr;
};

// A sprite whose atlas follows the current timed event: registered while enabled.
class AtlasSwitchComponent : public Platform::Component {
public:
    bool Snap = false;
    bool DefaultTransparent = false;
    std::string SpriteName;
    Platform::ObjectRef<Platform::UI::Sprite> Sprite;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    // The update: `eventAtlas` is the current event's atlas (empty: no event, or one without an
    // atlas) and `atlasSprite` the size of the sprite of the same name in it, absent when it holds none.
    void SwitchTo(const std::string& eventAtlas, std::optional<Platform::Vector2Int> atlasSprite);

private:
    bool _registered = false;
};

}  // namespace Corvane::UI
