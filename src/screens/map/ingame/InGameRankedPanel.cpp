/*
 * Shows the score as padded digits and animates it towards the level's current score. The tween is
 * registered under the panel itself, so UpdateScore can replace a running count and OnDestroy can
 * stop it before its lambdas use a dead panel.
 */
#include "screens/map/ingame/InGameRankedPanel.h"

#include "platform/engine/CloneMap.h"

#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "screens/map/ingame/InGameCounterPanel.h"

namespace Corvane::GUI::Panels {

using Platform::Tweening::Tweens;

void InGameRankedPanel::Awake() { _instance = Platform::ObjectRef<InGameRankedPanel>(this); }

void InGameRankedPanel::OnDestroy() {
    Tweens::Kill(this);
    if (_instance.Get() == this) _instance.Reset();
    BasePanel::OnDestroy();
}

std::string InGameRankedPanel::ScoreText(int score) {
    const bool negative = score < 0;
    // Widened before negating, since the lowest int has no positive int counterpart. The sign is
    // added after padding: 42 gives "000042" and -42 gives "-000042".
    std::string digits = std::to_string(negative ? -static_cast<long long>(score) : static_cast<long long>(score));
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

void InGameRankedPanel::UpdateScore() {
    Tweens::Kill(this);
    InGameCounterPanel::CountTo(this, GetGameObject(), [this] { return _currentScore; },
                                [this](int value) {
                                    // Kept even without a label, so the next count starts from the
                                    // value reached.
                                    _currentScore = value;
                                    if (Localization::LabelGroup* group = ScoreLabelGroup.Get()) group->SetText(ScoreText(value));
                                },
                                Corvane::Level::LevelManager::Score(), 0.5f);
}

void InGameRankedPanel::RemapReferences(const Platform::CloneMap& map) { ScoreLabelGroup = map.Map(ScoreLabelGroup); }

}  // namespace Corvane::GUI::Panels
