#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Guild {

// What the guild raid pays this week: the rune fragment of the week's element, shown as it becomes
// active ("Rune-{element}-Fragment"); without the elemental week the sprite is left as it is.
class GuildRaidWeekLoot : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> RuneSprite;

    void SetupElementalRunesItens();

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
};

}  // namespace Corvane::Guild
