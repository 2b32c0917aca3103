/*
 * Runs the life of a reward panel, from its texts and icon through opening and fade to closing and
 * destruction. The three-text Setup writes the labels and calls the virtual Setup, which starts
 * the opening animation; its completion starts the description's fade. A skip jumps to the
 * finished state, and RemoveItem passes through that state before it closes. Flags record which
 * animation listeners are registered, so that each is taken off before the view goes.
 */
#include "screens/map/chests/OpenChestItemProperties.h"

#include "ui/IUIContent.h"

#include "core/collections/EnumCache.h"

#include "platform/engine/CloneMap.h"
#include "core/collections/Action.h"
#include "platform/tween/Tweens.h"

namespace Corvane::GUI::Panels {

using Gameplay::Callbacks::Action;

// Copies the template's references only; tweens, flags and found animations start from their
// defaults. A new reference field must be added here and in RemapReferences, or a copy starts with
// it empty.
OpenChestItemProperties::OpenChestItemProperties(const OpenChestItemProperties& other)
    : Platform::Component(other),
      DescriptionWidget(other.DescriptionWidget),
      ItemIconFrame(other.ItemIconFrame),
      ItemIcon(other.ItemIcon),
      ItemQuantity(other.ItemQuantity),
      ItemName(other.ItemName),
      ItemStats(other.ItemStats),
      ItemType(other.ItemType),
      IconGFXLoop(other.IconGFXLoop),
      RankSprite(other.RankSprite) {}

// The copied references still name the source's objects until the map replaces them with the
// clone's own. The two animations are not mapped, because FindAnimations looks them up on the
// view's own object.
void OpenChestItemProperties::RemapReferences(const Platform::CloneMap& map) {
    DescriptionWidget = map.Map(DescriptionWidget);
    ItemIconFrame = map.Map(ItemIconFrame);
    ItemIcon = map.Map(ItemIcon);
    ItemQuantity = map.Map(ItemQuantity);
    ItemName = map.Map(ItemName);
    ItemStats = map.Map(ItemStats);
    ItemType = map.Map(ItemType);
    IconGFXLoop = map.Map(IconGFXLoop);
    RankSprite = map.Map(RankSprite);
}

void OpenChestItemProperties::SetText(const Platform::ObjectRef<Platform::UI::Label>& label, const std::string& text) {
    if (Platform::UI::Label* l = label.Get()) l->SetText(text);
}

void OpenChestItemProperties::Setup(const std::string& name, const std::string& stats, const std::string& type) {
    SetText(ItemName, name);
    SetText(ItemStats, stats);
    SetText(ItemType, type);
    // A virtual call, so a derived view's opening runs here, after the texts are in place.
    Setup();
}

// One animation may serve as both opening and closing. If several carry the same mark, the last
// one found is used.
void OpenChestItemProperties::FindAnimations() {
    for (UI::CVUIAnimation* animation : GetGameObject()->GetComponents<UI::CVUIAnimation>()) {
        if (animation->StartsOnOpenPanel) _startAnimation = animation;
        if (animation->StartsOnClosePanel) _endAnimation = animation;
    }
}

// Without an opening animation nothing is registered and no completion starts the fade; the
// description then becomes visible through FinishAnimation.
void OpenChestItemProperties::StartOpening() {
    if (UI::CVUIAnimation* start = _startAnimation.Get()) {
        start->Relocate();
        start->StartAnimation(false);
        start->OnCompleteAnimation.Register(Action<>(this, &OpenChestItemProperties::OnOpeningComplete));
        _registeredToAnimationComplete = true;
    }
}

// May be called at any time: the flag makes a second call do nothing. The Action must name the
// same object and method as the one registered in StartOpening.
void OpenChestItemProperties::StopListening() {
    if (!_registeredToAnimationComplete) return;
    _registeredToAnimationComplete = false;
    if (UI::CVUIAnimation* start = _startAnimation.Get()) {
        start->OnCompleteAnimation.Unregister(Action<>(this, &OpenChestItemProperties::OnOpeningComplete));
    }
}

void OpenChestItemProperties::Setup() {
    FindAnimations();
    // Starts transparent, so that the fade after the opening has something to bring in.
    if (Platform::UI::Widget* description = DescriptionWidget.Get()) description->SetAlpha(0.0f);
    if (Gameplay::Gfx::GFXLoop* loop = IconGFXLoop.Get()) loop->Play();
    StartOpening();
}

void OpenChestItemProperties::OnAnimationComplete() {
    // After a skip the description is already fully visible, and a late completion must not start
    // a fade over it.
    if (_hasSkipped) return;
    StopListening();
    Platform::UI::Widget* description = DescriptionWidget.Get();
    if (description == nullptr) return;
    const Platform::ObjectRef<Platform::UI::Widget> target(description);
    _descriptionTweener.Kill();
    // The tween reads and writes through a reference instead of the raw widget, as the widget may
    // be gone before the fade ends; the getter then answers the end value, 1.
    _descriptionTweener = Platform::Tweening::Tweens::To(
        [target] { return target.Get() != nullptr ? target.Get()->Alpha() : 1.0f; },
        [target](float alpha) {
            if (Platform::UI::Widget* w = target.Get()) w->SetAlpha(alpha);
        },
        1.0f, DescriptionFadeSeconds);
}

void OpenChestItemProperties::SkipAnimations() {
    if (_hasSkipped || _animationFinished) return;
    // Set before the opening animation is skipped: should that skip raise the completion event,
    // OnAnimationComplete returns early and starts no fade.
    _hasSkipped = true;
    _descriptionTweener.Kill();
    if (UI::CVUIAnimation* start = _startAnimation.Get()) start->SkipAnimation();
    StopListening();
    FinishAnimation();
}

// The end state of a skip, also reached from RemoveItem, so the panel closes with its description
// at full alpha even if it was removed in mid-fade.
void OpenChestItemProperties::FinishAnimation() {
    _animationFinished = true;
    if (Platform::UI::Widget* description = DescriptionWidget.Get()) description->SetAlpha(1.0f);
}

void OpenChestItemProperties::RemoveItem() {
    // Asked twice (the card moves on while the view still closes): one closing only.
    if (_removing) return;
    _removing = true;
    // A fade that ran to its end does not set the finished mark, so this also runs for a view that
    // was never skipped.
    if (!_animationFinished) SkipAnimations();
    if (Gameplay::Gfx::GFXLoop* loop = IconGFXLoop.Get()) loop->Stop(false);
    UI::CVUIAnimation* end = _endAnimation.Get();
    if (end == nullptr) {
        // A view without a closing animation would never hear its end: it goes at once.
        Platform::Object::Destroy(GetGameObject());
        return;
    }
    // Registered before the start, so that even an animation that ends at once is heard.
    end->OnCompleteAnimation.Register(Action<>(this, &OpenChestItemProperties::OnFinishRemoveItem));
    _registeredToClose = true;
    end->StartAnimation(false);
}

// The flag is cleared along with the listener, so OnDestroy does not unregister it a second time.
void OpenChestItemProperties::OnFinishRemoveItem() {
    if (_registeredToClose) {
        _registeredToClose = false;
        if (UI::CVUIAnimation* end = _endAnimation.Get()) {
            end->OnCompleteAnimation.Unregister(Action<>(this, &OpenChestItemProperties::OnFinishRemoveItem));
        }
    }
    Platform::Object::Destroy(GetGameObject());
}

// The view can also be destroyed from outside while it opens or closes. The animations' listeners
// point at this object, so none may outlive it.
void OpenChestItemProperties::OnDestroy() {
    StopListening();
    _descriptionTweener.Kill();
    if (_registeredToClose) {
        _registeredToClose = false;
        if (UI::CVUIAnimation* end = _endAnimation.Get()) {
            end->OnCompleteAnimation.Unregister(Action<>(this, &OpenChestItemProperties::OnFinishRemoveItem));
        }
    }
}

// The key also comes back when there is no content source; an empty key is returned without a
// lookup.
std::string OpenChestItemProperties::Localised(const std::string& key) {
    const UI::IUIContent* content = UI::UIContent::Get();
    if (content == nullptr || key.empty()) return key;
    return content->Text(key).value_or(key);
}

std::string OpenChestItemProperties::FrameSprite(bool fragment, Units::Items::ItemRarity rarity) {
    return std::string(fragment ? "Fragment-Item-Quality-" : "Item-Quality-") +
           Utils::EnumCache<Units::Items::ItemRarity>::String(rarity);
}

void OpenChestItemProperties::ShowIcon(const std::string& frameSprite, const std::string& iconSprite) {
    if (Platform::UI::Sprite* frame = ItemIconFrame.Get()) frame->SpriteName = frameSprite;
    if (Platform::UI::Sprite* icon = ItemIcon.Get()) icon->SpriteName = iconSprite;
}

// A quantity of 3 reads "x3" and 0 reads "x0"; only an empty optional switches the label's object
// off.
void OpenChestItemProperties::ShowQuantity(std::optional<int> quantity) {
    Platform::UI::Label* label = ItemQuantity.Get();
    if (label == nullptr) return;
    if (!quantity) {
        label->GetGameObject()->SetActive(false);
        return;
    }
    label->SetText("x" + std::to_string(*quantity));
}

void OpenChestItemProperties::ShowRank(bool rankOne) {
    if (Platform::GameObject* rank = RankSprite.Get()) rank->SetActive(rankOne);
}

void OpenChestItemProperties::OnAtlasLoaded(const std::string& atlas) {
    if (Platform::UI::Sprite* icon = ItemIcon.Get()) icon->AtlasName = atlas;
}

std::function<void(const std::string&)> OpenChestItemProperties::AtlasCallback() {
    // Holds a reference instead of the bare pointer, because the atlas may answer after this view
    // has been destroyed.
    return [self = Platform::ObjectRef<OpenChestItemProperties>(this)](const std::string& atlas) {
        if (OpenChestItemProperties* view = self.Get()) view->OnAtlasLoaded(atlas);
    };
}

}  // namespace Corvane::GUI::Panels
