/*
 * Fills a filter choice from its own object on Awake; without a child sprite, SpriteName keeps the
 * value it had.
 */
#include "screens/lair/items/SchematicsFilterItem.h"

#include "platform/engine/GameObject.h"

namespace Corvane::Lair::Items {

void SchematicsFilterItem::Awake() {
    MyCollider = GetGameObject()->GetComponent<Platform::UI::TouchArea>();
    MySprite = GetGameObject()->GetComponentInChildren<Platform::UI::Sprite>(true);
    if (const auto* sprite = MySprite.Get()) SpriteName = sprite->SpriteName;
}

}  // namespace Corvane::Lair::Items
