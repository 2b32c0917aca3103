/*
 * Chooses a chat line for a unit's action and opens it as a bubble at a point on the unit. Setup
 * fills one static table keyed by action, and nothing is chosen before it or after Release.
 * TryShow first asks TryGetDialog for a collection, then ShowDialog draws one of its messages,
 * finds the anchor and opens the text.
 */
#include "level/presentation/followers/DialogUtil.h"

#include "core/util/CVRandom.h"
#include "core/util/LocalizedText.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/passives/PassiveSkillUtil.h"

namespace Corvane::Dialogue {

using Gameplay::Unit::IEntity;
using Gameplay::Wrappers::CVRandom;

// Replaces an earlier table whole. Collections are copied in and keep their authored order within
// an action, which decides who is tried first.
void DialogUtil::Setup(const DialogueScriptableObject& asset) {
    DialogsByAction = std::make_unique<std::unordered_map<int, std::vector<DialogueCollection>>>();
    for (const auto& collection : asset.Collections) (*DialogsByAction)[static_cast<int>(collection.Action)].push_back(collection);
}

void DialogUtil::Release() { DialogsByAction.reset(); }

bool DialogUtil::TryShow(DialogueAction action, IEntity& entity) {
    const DialogueCollection* chosen = nullptr;
    if (!TryGetDialog(action, entity, chosen)) return false;
    ShowDialog(*chosen, entity);
    return true;
}

// A Chance of 0.25 passes on a draw of 0.2 and fails on 0.3.
bool DialogUtil::CheckChance(const DialogueCollection& dialog) { return CVRandom::GlobalRandom().One() <= dialog.Chance; }

// A Specific key overrules the group: 7 matches only unit 7, even with AllUnits set. Groups other
// than None and AllUnits need the level's IsUnitOnGroup and match nothing without it.
bool DialogUtil::IsMatchingType(const DialogueCollection& dialog, int unitSpecific) {
    if (dialog.Specific != 0) return unitSpecific == dialog.Specific;
    if (dialog.Group == UnitGroup::None) return false;
    if (dialog.Group == UnitGroup::AllUnits) return true;
    return IsUnitOnGroup && IsUnitOnGroup(unitSpecific, dialog.Group);
}

bool DialogUtil::TryGetDialog(DialogueAction action, IEntity& entity, const DialogueCollection*& result) {
    result = nullptr;
    if (Gameplay::Unit::Passives::PassiveSkillUtil::IsMultiplayer() || !ChatBubblesEnabled || !ChatBubblesEnabled()) return false;
    auto* unit = entity.GetEntityComponent<Gameplay::Unit::Components::IUnitComponent>(Gameplay::Unit::EntityComponentIds::UnitComponent);
    if (unit == nullptr || DialogsByAction == nullptr) return false;
    auto found = DialogsByAction->find(static_cast<int>(action));
    if (found == DialogsByAction->end()) return false;
    // The first collection that passes wins, so a later one gets its draw only when those before
    // it failed.
    for (const auto& collection : found->second) {
        // The chance is drawn for every collection tried, whatever its unit kind.
        if (CheckChance(collection) && IsMatchingType(collection, unit->GetUnitSpecific())) {
            // Points into the static table, so it holds only until the next Setup or Release.
            result = &collection;
            return true;
        }
    }
    return false;
}

bool DialogUtil::GetDialogDummy(const Gameplay::Unit::Components::DummyReferencesComponent& dummies, Platform::GameObject*& anchor) {
    anchor = nullptr;
    Platform::Transform* point = Gameplay::Unit::DummyUtil::GetReference(dummies, Gameplay::Unit::DummyReferenceType::DummyDialogue);
    // The health bar point stands in for units without a dialogue point; with neither, anchor
    // stays null.
    if (point == nullptr) point = Gameplay::Unit::DummyUtil::GetReference(dummies, Gameplay::Unit::DummyReferenceType::DummyHealthBar);
    if (point == nullptr) return false;
    anchor = point->GetGameObject();
    return true;
}

// May return the key itself by reference, so the key must outlive the use of the result.
const std::string& DialogUtil::TextOf(const std::string& key) {
    // Read where the table keeps it: a line said while a level plays copies no text.
    const std::string* text = Util::LocalizedText::Find(key);
    return text != nullptr ? *text : key;
}

bool DialogUtil::Open(Platform::GameObject* anchor, const std::string& text, float duration, bool important) {
    if (auto* handler = Followers::Dialogue::DialogueFollowerHandler::Instance()) {
        handler->OpenDialogue(anchor, text, important, duration, Platform::Vector3(0.0f, 50.0f, 0.0f), false);
    }
    return true;
}

bool DialogUtil::ShowDialog(const DialogueCollection& collection, IEntity& entity) {
    auto* dummies = entity.GetEntityComponent<Gameplay::Unit::Components::DummyReferencesComponent>(
        Gameplay::Unit::EntityComponentIds::DummyReferencesComponent);
    if (dummies == nullptr) return false;
    // A collection without lines says nothing (and draws nothing).
    if (collection.Messages.empty()) return false;
    // With four messages the bound is 3, the last index; an empty list would give -1, hence the
    // check above. The draw is spent even if no anchor is found afterwards.
    const int index = CVRandom::GlobalRandom().RangeI(static_cast<int32_t>(collection.Messages.size()) - 1);
    Platform::GameObject* anchor = nullptr;
    if (!GetDialogDummy(*dummies, anchor)) return false;
    return Open(anchor, TextOf(collection.Messages[static_cast<std::size_t>(index)]), DialogDuration, false);
}

// Shows the given key directly, without the chance, unit kind, multiplayer or chat bubble checks
// of TryGetDialog.
bool DialogUtil::ShowDialog(IEntity& entity, const std::string& key, float duration, bool important) {
    auto* dummies = entity.GetEntityComponent<Gameplay::Unit::Components::DummyReferencesComponent>(
        Gameplay::Unit::EntityComponentIds::DummyReferencesComponent);
    Platform::GameObject* anchor = nullptr;
    if (dummies == nullptr || !GetDialogDummy(*dummies, anchor)) return false;
    return Open(anchor, TextOf(key), duration, important);
}

}  // namespace Corvane::Dialogue
