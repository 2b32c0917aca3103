/*
 * Fills the labels, borders and bars from one looked-up entry and runs the timed parts as
 * coroutines. ShowSpeaker and ShowInterface both go through Select, which keeps the entry in
 * _currentPresentationInfo, so showing both for one id costs one lookup. Texts and colours are set
 * in the call itself; the staggered animations and bar tweens follow in ShowSequence. The hide
 * methods play the same animations backwards and leave the kept entry in place. Object references
 * are tested before use, so an unassigned part is left out while the others still play.
 */
#include "app/hud/CharacterPresentationCameraInterface.h"

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "level/presentation/cutscenes/CharacterPresentationsScriptableObject.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace {

using Corvane::Gameplay::Cutscenes::CharacterPresentationsScriptableObject;

// An animation that is unassigned or gone is skipped, so the sequences can run through their lists
// without checking.
void Play(const CharacterPresentationCameraInterface::Animation& animation, bool backwards) {
    if (Corvane::UI::CVUIAnimation* a = animation.Get()) a->StartAnimation(backwards);
}

}  // namespace

void CharacterPresentationCameraInterface::Start() {
    // These are the eight animations RemapReferences also lists; one added to the class has to go
    // into both lists.
    for (const Animation* a : {&SpeakerAnimation, &SpeakerChatAnimation, &TopBorderAnimation, &BotBorderAnimation,
                               &ClassTitleAnimation, &AttackBarAnimation, &HealthBarAnimation, &DescriptionAnimation}) {
        if (Corvane::UI::CVUIAnimation* animation = a->Get()) animation->Relocate();
    }
}

bool CharacterPresentationCameraInterface::Select(int infoId) {
    // An id already selected returns at once, without raising _lookups. A failed id is not
    // remembered, so asking for it again makes another lookup.
    if (_currentPresentationInfo.has_value() && _currentPresentationInfo->Id == infoId) return true;
    ++_lookups;
    Corvane::Utils::ConfigAssetHolder* holder = Corvane::Util::Alias::Holder.Get();
    auto presentations = holder != nullptr ? holder->Get<CharacterPresentationsScriptableObject>() : nullptr;
    const auto* info = presentations != nullptr ? presentations->InfoById(infoId) : nullptr;
    if (info == nullptr) return false;
    // The entry is copied, since info points to data reached through the local presentations
    // handle.
    _currentPresentationInfo = *info;
    return true;
}

void CharacterPresentationCameraInterface::ShowSpeaker(int infoId) {
    if (!Select(infoId)) return;
    if (Platform::UI::Label* label = SpeakerLabel.Get()) label->SetText(_currentPresentationInfo->SpeakerText());
    StartCoroutine(SpeakerSequence());
}

Platform::Task CharacterPresentationCameraInterface::SpeakerSequence() {
    Play(SpeakerAnimation, false);
    co_yield Platform::WaitForSecondsRealtime{0.5f};
    Play(SpeakerChatAnimation, false);
    if (Platform::Transform* t = SpeakerTransform.Get()) {
        // The drift covers 10 units in 3.9 seconds from wherever the transform stands; its handle
        // is kept so that HideSpeaker can end it.
        _speakerTweener = Platform::Tweening::TransformTweens::LocalMove(t, t->LocalPosition() + Platform::Vector3(10, 0, 0), 3.9f)
                              .SetEase(Platform::Tweening::Ease::Linear)
                              .SetUpdate(true);
    }
}

void CharacterPresentationCameraInterface::HideSpeaker() {
    // The drift has to end first, or it would go on moving the speaker while the parts animate
    // back.
    if (_speakerTweener.IsActive()) _speakerTweener.Kill(false);
    _speakerTweener = {};
    Play(SpeakerAnimation, true);
    Play(SpeakerChatAnimation, true);
}

void CharacterPresentationCameraInterface::ShowInterface(int infoId) {
    if (!Select(infoId)) return;
    const auto& info = *_currentPresentationInfo;
    for (std::size_t i = 0; i < Borders.size(); ++i) {
        Platform::Renderer* border = Borders[i].Get();
        Platform::Material* material = border != nullptr ? border->GetMaterial() : nullptr;
        if (material == nullptr) continue;
        // From an offset of 0, even strips head for -0.3 and odd ones for 0.2, so neighbours such
        // as 0 and 1 scroll in opposite directions.
        const Platform::Vector2 end = i % 2 == 1 ? Platform::Vector2(0.2f, 0.0f) : Platform::Vector2(-0.3f, 0.0f);
        // The material belongs to this border; a weak handle on its renderer guards the tween.
        Platform::ObjectRef<Platform::Renderer> owner(border);
        Platform::Tweening::Tweens::To<Platform::Vector2>(
            [owner]() {
                Platform::Renderer* r = owner.Get();
                return r != nullptr && r->GetMaterial() != nullptr ? r->GetMaterial()->GetTextureOffset("_MainTex")
                                                                   : Platform::Vector2();
            },
            [owner](const Platform::Vector2& offset) {
                if (Platform::Renderer* r = owner.Get(); r != nullptr && r->GetMaterial() != nullptr) {
                    r->GetMaterial()->SetTextureOffset("_MainTex", offset);
                }
            },
            end, 15.0f)
            .SetEase(Platform::Tweening::Ease::Linear)
            .SetUpdate(true);
        material->SetColor("_TintColor", info.BorderColor);
    }
    // Both bars are emptied now because ShowSequence fills them more than a second later; without
    // this a second entry would start with the widths of the first.
    if (Platform::Transform* bar = AttackPowerBar.Get()) bar->SetLocalScale(Platform::Vector3(0, 1, 1));
    if (Platform::Transform* bar = HealthPowerBar.Get()) bar->SetLocalScale(Platform::Vector3(0, 1, 1));
    if (Platform::UI::Label* title = ClassTitleLabel.Get()) title->SetText(info.ClassTitle());
    const std::string description = info.Description();
    Corvane::UI::CVUIAnimation* descriptionPart = DescriptionAnimation.Get();
    if (description.empty()) {
        if (descriptionPart != nullptr) descriptionPart->GetGameObject()->SetActive(false);
    } else {
        if (descriptionPart != nullptr) descriptionPart->GetGameObject()->SetActive(true);
        if (Platform::UI::Label* label = ClassDescriptionLabel.Get()) label->SetText(description);
    }
    // The two values are passed by value and so live in the coroutine's frame; an entry selected
    // while it waits does not change the bars being filled.
    StartCoroutine(ShowSequence(info.AttackPower, info.DefensePower));
}

Platform::Task CharacterPresentationCameraInterface::ShowSequence(float attack, float defense) {
    // The five parts start at 0, 0.2, 0.4, 0.6 and 0.8 seconds, the description at 1.0, the attack
    // bar at 1.3 and the defence bar at 1.5, so the bars are full at about 2.0.
    for (const Animation* a : {&TopBorderAnimation, &BotBorderAnimation, &ClassTitleAnimation, &AttackBarAnimation,
                               &HealthBarAnimation}) {
        Play(*a, false);
        co_yield Platform::WaitForSecondsRealtime{0.2f};
    }
    Play(DescriptionAnimation, false);
    co_yield Platform::WaitForSecondsRealtime{0.3f};
    if (Platform::Transform* bar = AttackPowerBar.Get()) {
        Platform::Tweening::TransformTweens::Scale(bar, Platform::Vector3(attack, 1, 1), 0.5f).SetUpdate(true);
    }
    co_yield Platform::WaitForSecondsRealtime{0.2f};
    if (Platform::Transform* bar = HealthPowerBar.Get()) {
        Platform::Tweening::TransformTweens::Scale(bar, Platform::Vector3(defense, 1, 1), 0.5f).SetUpdate(true);
    }
}

void CharacterPresentationCameraInterface::HideInterface() { StartCoroutine(HideSequence()); }

Platform::Task CharacterPresentationCameraInterface::HideSequence() {
    const Animation* order[] = {&DescriptionAnimation, &HealthBarAnimation, &AttackBarAnimation,
                                &ClassTitleAnimation, &BotBorderAnimation, &TopBorderAnimation};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        // There is no wait before the first part: the six start at 0 to 0.5 seconds, in the
        // reverse of the order ShowSequence uses.
        if (i > 0) co_yield Platform::WaitForSecondsRealtime{0.1f};
        Play(*order[i], true);
    }
}

void CharacterPresentationCameraInterface::RemapReferences(const Platform::CloneMap& map) {
    for (auto& border : Borders) border = map.Map(border);
    SpeakerLabel = map.Map(SpeakerLabel);
    ClassTitleLabel = map.Map(ClassTitleLabel);
    ClassDescriptionLabel = map.Map(ClassDescriptionLabel);
    ClassDescriptionBackground = map.Map(ClassDescriptionBackground);
    AttackPowerBar = map.Map(AttackPowerBar);
    HealthPowerBar = map.Map(HealthPowerBar);
    for (Animation* a : {&SpeakerAnimation, &SpeakerChatAnimation, &TopBorderAnimation, &BotBorderAnimation,
                         &ClassTitleAnimation, &AttackBarAnimation, &HealthBarAnimation, &DescriptionAnimation}) {
        *a = map.Map(*a);
    }
    SpeakerTransform = map.Map(SpeakerTransform);
}
