#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "level/presentation/followers/DialogueCollection.h"
#include "platform/engine/GameObject.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/IEntity.h"
#include "level/LevelSeams.h"

namespace Corvane::Dialogue {

// Combat chatter: now and then a unit says a short line when it hits, is hit, kills, dies or calls
// for healing. Collections are grouped by action at the level's set-up; a line is drawn by chance
// and unit kind and opened as an ordinary bubble over the unit.
class DialogUtil {
public:
    static constexpr float DialogDuration = 3.0f;

    // The level's switches, installed by the level: chat bubbles on (the player's setting once the
    // pause panel or the settings were shown), a player-against-player battle running, and the unit
    // groups beyond AllUnits. Without them: no chat, no battle, no group membership.
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::ChatBubblesEnabled> ChatBubblesEnabled{};
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::IsUnitOnGroup> IsUnitOnGroup{};

    static void Setup(const DialogueScriptableObject& asset);
    static void Release();
    static bool IsSetUp() { return DialogsByAction != nullptr; }

    static bool TryShowDoDamageDialog(Gameplay::Unit::IEntity& entity) { return TryShow(DialogueAction::Attack, entity); }
    static bool TryShowRequestHealDialog(Gameplay::Unit::IEntity& entity) { return TryShow(DialogueAction::RequestHeal, entity); }
    static bool TryShowTakeDamageDialog(Gameplay::Unit::IEntity& entity) { return TryShow(DialogueAction::TakeDamage, entity); }
    static bool TryShowDieDialog(Gameplay::Unit::IEntity& entity) { return TryShow(DialogueAction::Die, entity); }
    static bool TryShowKillDialog(Gameplay::Unit::IEntity& entity) { return TryShow(DialogueAction::Kill, entity); }

    static bool TryGetDialog(DialogueAction action, Gameplay::Unit::IEntity& entity, const DialogueCollection*& result);
    static bool CheckChance(const DialogueCollection& dialog);
    static bool IsMatchingType(const DialogueCollection& dialog, int unitSpecific);
    static bool ShowDialog(const DialogueCollection& collection, Gameplay::Unit::IEntity& entity);
    static bool ShowDialog(Gameplay::Unit::IEntity& entity, const std::string& key, float duration, bool important);
    static bool GetDialogDummy(const Gameplay::Unit::Components::DummyReferencesComponent& dummies, Platform::GameObject*& anchor);
    // The line of a key; a key the text table lacks shows the key itself.
    static const std::string& TextOf(const std::string& key);

private:
    static bool TryShow(DialogueAction action, Gameplay::Unit::IEntity& entity);
    static bool Open(Platform::GameObject* anchor, const std::string& text, float duration, bool important);

    static inline std::unique_ptr<std::unordered_map<int, std::vector<DialogueCollection>>> DialogsByAction;
};

}  // namespace Corvane::Dialogue
