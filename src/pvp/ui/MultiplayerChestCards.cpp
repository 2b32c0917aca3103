#include "pvp/ui/MultiplayerChestCards.h"

#include "core/registry/Alias.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/Transform.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/ui/FormationDescription.h"
#include "pvp/ui/FormationRenderer.h"
#include "pvp/ui/MinionDescription.h"
#include "pvp/ui/UpgradeDescription.h"
#include "pvp/ui/UpgradeRenderer.h"

namespace Corvane::Multiplayer {

bool MultiplayerChestCards::RenderFormation(Platform::GameObject& card, const POCO::Multiplayer::Formation& formation) {
    auto* renderer = card.GetComponentInChildren<FormationRenderer>(true);
    if (renderer == nullptr) return false;
    renderer->Setup();
    renderer->RenderFormation(formation);
    return true;
}

bool MultiplayerChestCards::RenderUpgrade(Platform::GameObject& card, const POCO::Multiplayer::UpgradeBox& upgradeBox) {
    auto* renderer = card.GetComponentInChildren<UpgradeRenderer>(true);
    if (renderer == nullptr) return false;
    renderer->Setup();
    renderer->RenderUpgrade(upgradeBox);
    return true;
}

void MultiplayerChestCards::SetupDescription(Platform::GameObject& panel, Description kind) {
    switch (kind) {
    case Description::Minion:
        if (auto* d = panel.GetComponent<MinionDescription>()) d->Setup();
        break;
    case Description::Formation:
        if (auto* d = panel.GetComponent<FormationDescription>()) d->Setup();
        break;
    case Description::Upgrade:
        if (auto* d = panel.GetComponent<UpgradeDescription>()) d->Setup();
        break;
    }
}

void MultiplayerChestCards::ShowMinion(Platform::GameObject& panel, const POCO::Multiplayer::Minion& minion) {
    if (auto* d = panel.GetComponent<MinionDescription>()) d->ShowMinion(minion);
}

void MultiplayerChestCards::ShowFormation(Platform::GameObject& panel, const POCO::Multiplayer::Formation& formation) {
    if (auto* d = panel.GetComponent<FormationDescription>()) d->ShowFormation(formation);
}

void MultiplayerChestCards::ShowUpgradeBox(Platform::GameObject& panel, const POCO::Multiplayer::UpgradeBox& upgradeBox) {
    if (auto* d = panel.GetComponent<UpgradeDescription>()) d->ShowUpgradeBox(upgradeBox);
}

std::optional<Platform::Color> MultiplayerChestCards::RarityMainColor(POCO::Multiplayer::Rarity) const { return std::nullopt; }

std::string MultiplayerChestCards::MinionModelPath(const POCO::Multiplayer::Minion& minion) const {
    const auto catalogue = Util::Alias::Get<Slots::Minions>();
    if (!catalogue) return {};
    const auto data = catalogue->find(minion.ModelId);
    if (data == catalogue->end() || data->second.ArchetypeId != minion.ArchetypeId) return {};
    return data->second.ModelTemplate;
}

namespace {

template <class C>
std::function<void(C&, Platform::Transform&)> ToLabel(Platform::ObjectRef<Platform::UI::Label> C::* member) {
    return [member](C& owner, Platform::Transform& target) {
        owner.*member = target.GetGameObject()->GetComponent<Platform::UI::Label>();
    };
}

}  // namespace

void MultiplayerChestCards::RegisterTemplateTypes() {
    using Platform::ComponentTypeRegistry;
    ComponentTypeRegistry::Register<FormationRenderer>("FormationRenderer")
        .Link("LeagueLabel", ToLabel(&FormationRenderer::LeagueLabel))
        .Link("CellsLabel", ToLabel(&FormationRenderer::CellsLabel));
    ComponentTypeRegistry::Register<UpgradeRenderer>("UpgradeRenderer").Link("ConfigLabel", ToLabel(&UpgradeRenderer::ConfigLabel));
    ComponentTypeRegistry::Register<MinionDescription>("MinionDescription").Link("NameLabel", ToLabel(&MinionDescription::NameLabel));
    ComponentTypeRegistry::Register<FormationDescription>("FormationDescription")
        .Link("LeagueLabel", ToLabel(&FormationDescription::LeagueLabel));
    ComponentTypeRegistry::Register<UpgradeDescription>("UpgradeDescription")
        .Link("ConfigLabel", ToLabel(&UpgradeDescription::ConfigLabel));
}

}  // namespace Corvane::Multiplayer
