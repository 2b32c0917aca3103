#pragma once

#include <optional>
#include <vector>

#include "meta/events/EventsSettingsAsset.h"
#include "platform/engine/ObjectRef.h"
#include "ui/widgets/AtlasSwitchComponent.h"

namespace Corvane::Events {

// The lair's themed look: which entry of the events settings is current (the last one that
// qualifies, by its playthrough or its dates on the server clock) and the sprites that follow its
// atlas. A registered sprite is switched at once and again each time the lair has opened while the
// player has finished the shop tutorial.
//
// Lifetime contract: the sprites are held weakly, so one destroyed without unregistering is skipped
// and forgotten; Release (the composition root at uninstall, tests) forgets them all.
class EventUtil {
public:
    static std::optional<EventData> GetCurrentEvent();
    static bool HasEvent();
    static void AddAtlasSwithComponent(UI::AtlasSwitchComponent* component);
    static void RemoveAtlasSwithComponent(UI::AtlasSwitchComponent* component);
    static void UpdateComponentToCurrentEvent(UI::AtlasSwitchComponent* component);
    static void UpdateLairAtlasCurrentEvent();
    // The current event's atlas; none when no event is current or it has none.
    static std::optional<EventAtlas> GetCurrentEventAtlas();

    static std::size_t RegisteredCount();
    static void Release() { _atlasSwitchList.clear(); }

private:
    static void UpdateComponent(UI::AtlasSwitchComponent* component, const std::optional<EventAtlas>& atlas);
    static inline std::vector<Platform::ObjectRef<UI::AtlasSwitchComponent>> _atlasSwitchList;
};

}  // namespace Corvane::Events
