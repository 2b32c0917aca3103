/*
 * Keeps a list of lifted transforms with their former parents and matches the overlay to it once
 * per frame. Focus and Unfocus only move transforms and edit the list; LateUpdate compares its
 * length with that of the previous check and switches the overlay.
 */
#include "ui/HighlightManager.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace Corvane::UI {

void HighlightManager::Awake() { _instance = this; }

void HighlightManager::OnDestroy() {
    // If a newer manager has already taken over in Awake, the older one's destruction must not
    // clear it.
    if (_instance.Get() == this) _instance = nullptr;
}

void HighlightManager::Focus(Platform::Transform* transform) {
    Platform::Transform* parent = Parent.Get();
    if (transform == nullptr || parent == nullptr) return;
    const bool lifted = std::any_of(_transformsList.begin(), _transformsList.end(),
                                    [transform](const auto& entry) { return entry.first.Get() == transform; });
    // A second entry would record the overlay's Parent as the former parent, and the transform
    // could not go back.
    if (lifted) return;
    _transformsList.emplace_back(transform, transform->Parent());
    // Widgets find their panel through their parents, so moving them is all the toolkit needs.
    transform->SetParent(parent, true);
}

void HighlightManager::Unfocus(Platform::Transform* transform) {
    auto it = std::find_if(_transformsList.begin(), _transformsList.end(),
                           [transform](const auto& entry) { return entry.first.Get() == transform; });
    // The null test matters because an entry whose transform was destroyed also reads as null and
    // would match.
    if (transform == nullptr || it == _transformsList.end()) return;
    // Read before the erase, which invalidates the iterator.
    Platform::Transform* former = it->second.Get();
    _transformsList.erase(it);
    transform->SetParent(former, true);
}

void HighlightManager::UnfocusAll() {
    // Goes from the newest to the oldest; each pass removes one entry, so the loop ends.
    while (!_transformsList.empty()) {
        Platform::Transform* last = _transformsList.back().first.Get();
        if (last == nullptr) {
            _transformsList.pop_back();
            continue;
        }
        Unfocus(last);
    }
}

void HighlightManager::LateUpdate() {
    std::erase_if(_transformsList, [](const auto& entry) { return entry.first.Get() == nullptr; });
    const std::size_t count = _transformsList.size();
    // A focus undone before this check leaves the count equal, so the overlay is not touched.
    if (count == _previousCount) return;
    if (Platform::UI::Sprite* overlay = Sprite.Get()) {
        if (count > 0) {
            overlay->GetGameObject()->SetActive(true);
            overlay->SetAlpha(OverlayAlpha);
        } else {
            overlay->SetAlpha(0.0f);
            overlay->GetGameObject()->SetActive(false);
        }
    }
    _previousCount = count;
}

}  // namespace Corvane::UI
