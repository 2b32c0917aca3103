#pragma once

#include <functional>
#include <optional>
#include <string>

#include "items/ItemRarity.h"
#include "level/presentation/effects/GFXLoop.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "ui/CVUIAnimation.h"

namespace Corvane::GUI::Panels {

// The panel beside an opened chest that names the revealed reward: icon in its rarity frame,
// quantity, name, statistics and type. It opens with the object's opening animation, fades its
// description in, and on removal plays its closing animation and destroys itself.
class OpenChestItemProperties : public Platform::Component {
public:
    static constexpr float DescriptionFadeSeconds = 0.2f;

    Platform::ObjectRef<Platform::UI::Widget> DescriptionWidget;
    Platform::ObjectRef<Platform::UI::Sprite> ItemIconFrame;
    Platform::ObjectRef<Platform::UI::Sprite> ItemIcon;
    Platform::ObjectRef<Platform::UI::Label> ItemQuantity;
    Platform::ObjectRef<Platform::UI::Label> ItemName;
    Platform::ObjectRef<Platform::UI::Label> ItemStats;
    Platform::ObjectRef<Platform::UI::Label> ItemType;
    Platform::ObjectRef<Gameplay::Gfx::GFXLoop> IconGFXLoop;
    Platform::ObjectRef<Platform::GameObject> RankSprite;

    OpenChestItemProperties() = default;
    // A copy is a fresh view of the same template: no state, no tween, no registration.
    OpenChestItemProperties(const OpenChestItemProperties& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    virtual void Setup(const std::string& name, const std::string& stats, const std::string& type);
    virtual void Setup();
    virtual void SkipAnimations();
    virtual void RemoveItem();

    // The reward's look: the frame sprite ("Item-Quality-" or "Fragment-Item-Quality-" and the rarity
    // name), the icon's sprite, the quantity ("x" and the number; hidden for none) and the rank-1 mark.
    void ShowIcon(const std::string& frameSprite, const std::string& iconSprite);
    void ShowQuantity(std::optional<int> quantity);
    void ShowRank(bool rankOne);
    // The icon's atlas; an atlas answering after the view is gone is dropped.
    void OnAtlasLoaded(const std::string& atlas);
    std::function<void(const std::string&)> AtlasCallback();
    static std::string FrameSprite(bool fragment, Units::Items::ItemRarity rarity);
    // The main text table's text of a key; the key itself when the table lacks it.
    static std::string Localised(const std::string& key);

    bool HasSkipped() const { return _hasSkipped; }
    bool AnimationFinished() const { return _animationFinished; }
    bool IsRemoving() const { return _removing; }

    void OnDestroy() override;

protected:
    virtual void OnAnimationComplete();
    virtual void FinishAnimation();
    void FindAnimations();
    void StartOpening();
    void StopListening();
    static void SetText(const Platform::ObjectRef<Platform::UI::Label>& label, const std::string& text);

    Platform::ObjectRef<UI::CVUIAnimation> _startAnimation;
    Platform::ObjectRef<UI::CVUIAnimation> _endAnimation;
    Platform::Tweening::TweenHandle _descriptionTweener;
    bool _hasSkipped = false;
    bool _registeredToAnimationComplete = false;
    bool _animationFinished = false;

private:
    void OnOpeningComplete() { OnAnimationComplete(); }
    void OnFinishRemoveItem();
    bool _registeredToClose = false;
    bool _removing = false;
};

}  // namespace Corvane::GUI::Panels
