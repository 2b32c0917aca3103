#pragma once

#include "core/collections/Callback.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ITouchReceiver.h"
#include "platform/ui/Texture.h"

namespace Corvane::Gameplay::UI::Ingame {

// One button of the boss skill bar: the icon whose fill shows readiness, the same icon behind it, and
// its position in the bar, passed on when the button is clicked.
class BossSkillItem : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    Platform::ObjectRef<Platform::UI::Texture> Sprite;
    Platform::ObjectRef<Platform::UI::Texture> CooldownSprite;
    int Index = 0;
    ::Callback<int> OnButtonClicked{1};

    void Clicked() { OnButtonClicked.Call(Index); }
    void OnClick() override { Clicked(); }
    void OnDestroy() override { OnButtonClicked.Clear(); }

    void RemapReferences(const Platform::CloneMap& map) override {
        Sprite = map.Map(Sprite);
        CooldownSprite = map.Map(CooldownSprite);
    }
};

}  // namespace Corvane::Gameplay::UI::Ingame
