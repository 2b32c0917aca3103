/*
 * Draws chest contents onto the cards and panels handed in, by finding the matching renderer or
 * description component and passing the record on. Cards are set up and drawn in one call, whereas
 * panels take SetupDescription first and a Show call after. MinionModelPath answers from the
 * config catalogues, loading them when needed. RegisterTemplateTypes makes the components
 * available to templates, using small helpers that turn a member pointer into a setter.
 */
#include "pvp/ui/MultiplayerChestCards.h"

#include "core/registry/Alias.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/Transform.h"
#include "pvp/config/ArchetypeCollectionAsset.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MinionsAsset.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/ui/BuffUI.h"
#include "pvp/ui/CellArchetype.h"
#include "pvp/ui/FormationDescription.h"
#include "pvp/ui/FormationRenderer.h"
#include "pvp/ui/MinionDescription.h"
#include "pvp/ui/StatUI.h"
#include "pvp/ui/UpgradeDescription.h"
#include "pvp/ui/UpgradeRenderer.h"

namespace Corvane::Multiplayer {

// Searches the card's children, so the renderer may sit below the root. False means no renderer
// was found and nothing was drawn. Setup runs before the drawing, so a fresh card needs no
// separate preparation.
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

// The Show methods do not call Setup themselves, so this goes first, with the kind that matches
// the panel. Unlike on the cards, the component is looked up on the panel object itself. A panel
// without it is left as it is, and the caller is not told.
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

// Expects a panel prepared with Description::Minion; on a panel of another kind no component is
// found and nothing is shown.
void MultiplayerChestCards::ShowMinion(Platform::GameObject& panel, const POCO::Multiplayer::Minion& minion) {
    if (auto* d = panel.GetComponent<MinionDescription>()) d->ShowMinion(minion);
}

void MultiplayerChestCards::ShowFormation(Platform::GameObject& panel, const POCO::Multiplayer::Formation& formation) {
    if (auto* d = panel.GetComponent<FormationDescription>()) d->ShowFormation(formation);
}

void MultiplayerChestCards::ShowUpgradeBox(Platform::GameObject& panel, const POCO::Multiplayer::UpgradeBox& upgradeBox) {
    if (auto* d = panel.GetComponent<UpgradeDescription>()) d->ShowUpgradeBox(upgradeBox);
}

// The rarity stays unnamed because the answer does not depend on it: nullopt stands for no colour.
std::optional<Platform::Color> MultiplayerChestCards::RarityMainColor(POCO::Multiplayer::Rarity) const { return std::nullopt; }

// Returns an empty string for an unknown archetype, so callers must be ready for a minion without
// a model. Though const, it may load catalogues.
std::string MultiplayerChestCards::MinionModelPath(const POCO::Multiplayer::Minion& minion) const {
    // A level's or a raid's chest may open before the mode's loading stage has read its catalogues:
    // they are read then, from their bundles.
    if (!Util::Alias::Get<ArchetypeCollectionAsset>()) Util::Alias::Cache<ArchetypeCollectionAsset>();
    // The two catalogues are tested separately, so one that is already loaded is not read again.
    // This one is looked up by its slot, Slots::Minions, but loaded by its asset type,
    // MinionsAsset.
    if (!Util::Alias::Get<Slots::Minions>()) Util::Alias::Cache<MinionsAsset>();
    // Only a minion of an archetype the collection knows has a model to ask for.
    if (MinionUtils::GetArchetypeInfoByArchetypeId(minion.ArchetypeId) == nullptr) return {};
    return MinionUtils::GetPrefabPathOfMinion(minion);
}

namespace {

// Makes a setter for a label field. The member pointer is copied into the returned function, which
// can therefore be stored and run later for different owners. If the target carries no label, the
// field ends up empty.
template <class C>
std::function<void(C&, Platform::Transform&)> ToLabel(Platform::ObjectRef<Platform::UI::Label> C::* member) {
    return [member](C& owner, Platform::Transform& target) {
        owner.*member = target.GetGameObject()->GetComponent<Platform::UI::Label>();
    };
}

// The same for a field of another component type, with C deduced from the field: its declared type
// decides which component is looked up on the target, so changing that type changes the lookup.
template <class Owner, class C>
std::function<void(Owner&, Platform::Transform&)> PartOf(Platform::ObjectRef<C> Owner::* member) {
    return [member](Owner& owner, Platform::Transform& target) { owner.*member = target.GetGameObject()->template GetComponent<C>(); };
}

// No component lookup here: the field takes the target's object as it is, which suits templates
// such as SkullTemplate.
template <class Owner>
std::function<void(Owner&, Platform::Transform&)> ObjectOf(Platform::ObjectRef<Platform::GameObject> Owner::* member) {
    return [member](Owner& owner, Platform::Transform& target) { owner.*member = target.GetGameObject(); };
}

// The info block a minion's panel holds, by its fields' names behind "Info".
template <class C>
std::function<void(MinionDescription&, Platform::Transform&)> InfoPart(Platform::ObjectRef<C> GUI::MinionInfoReferences::* member) {
    // The info block is a plain struct inside MinionDescription, so its fields are not members of
    // the owner. The setter goes in two steps, block first and then field: for
    // &Info::StatsContainer, C is Platform::UI::Grid and owner.MinionInfoReferences.StatsContainer
    // is set.
    return [member](MinionDescription& owner, Platform::Transform& target) {
        owner.MinionInfoReferences.*member = target.GetGameObject()->template GetComponent<C>();
    };
}

std::function<void(MinionDescription&, Platform::Transform&)> InfoObject(Platform::ObjectRef<Platform::GameObject> GUI::MinionInfoReferences::* member) {
    return [member](MinionDescription& owner, Platform::Transform& target) { owner.MinionInfoReferences.*member = target.GetGameObject(); };
}

}  // namespace

// The strings are the names and keys that templates use, separate from the C++ names: changing one
// cuts off templates that still use the old spelling, while renaming a field does not. References
// go through Link with a setter, plain members through Field, and values that need code of their
// own through Custom.
void MultiplayerChestCards::RegisterTemplateTypes() {
    using Platform::ComponentTypeRegistry;
    ComponentTypeRegistry::Register<FormationRenderer>("FormationRenderer")
        .Link("LeagueLabel", ToLabel(&FormationRenderer::LeagueLabel))
        .Link("CellsLabel", ToLabel(&FormationRenderer::CellsLabel))
        .Link("CellTemplate", ObjectOf(&FormationRenderer::CellTemplate))
        .Link("FormationGrid", PartOf(&FormationRenderer::FormationGrid))
        .Link("Background", PartOf(&FormationRenderer::Background))
        .Link("SkullTemplate", ObjectOf(&FormationRenderer::SkullTemplate))
        .Link("SkullsGrid", PartOf(&FormationRenderer::SkullsGrid));
    ComponentTypeRegistry::Register<UpgradeRenderer>("UpgradeRenderer")
        .Link("ConfigLabel", ToLabel(&UpgradeRenderer::ConfigLabel))
        .Link("Background", PartOf(&UpgradeRenderer::Background))
        .Link("Sprite", PartOf(&UpgradeRenderer::Sprite))
        .Link("buffUI", PartOf(&UpgradeRenderer::buffUI))
        .Link("SkullTemplate", ObjectOf(&UpgradeRenderer::SkullTemplate))
        .Link("SkullsGrid", PartOf(&UpgradeRenderer::SkullsGrid));
    using GUI::MinionInfoReferences;
    using Info = MinionInfoReferences;
    // Keys that start with Info fill the nested block. Its counts, sizes, flags and offset use
    // Custom because they are not members of MinionDescription itself. StatUIs, PassiveSkills and
    // ActiveSkills have no keys, since they are filled when the block is built.
    ComponentTypeRegistry::Register<MinionDescription>("MinionDescription")
        .Link("NameLabel", ToLabel(&MinionDescription::NameLabel))
        .Link("Icon", PartOf(&MinionDescription::Icon))
        .Link("Level", PartOf(&MinionDescription::Level))
        .Link("DiffLevel", PartOf(&MinionDescription::DiffLevel))
        .Link("LevelContainer", ObjectOf(&MinionDescription::LevelContainer))
        .Link("DiffLevelContainer", ObjectOf(&MinionDescription::DiffLevelContainer))
        .Link("ExperienceContainer", ObjectOf(&MinionDescription::ExperienceContainer))
        .Link("ExperienceBar", PartOf(&MinionDescription::ExperienceBar))
        .Link("DiffExperienceBar", PartOf(&MinionDescription::DiffExperienceBar))
        .Link("ExtraExpBar", PartOf(&MinionDescription::ExtraExpBar))
        .Link("ParticleMaxXp", ObjectOf(&MinionDescription::ParticleMaxXp))
        .Link("RarityTemplate", ObjectOf(&MinionDescription::RarityTemplate))
        .Link("RarityContainer", PartOf(&MinionDescription::RarityContainer))
        .Field("AnimateDiff", &MinionDescription::AnimateDiff)
        .Field("DiffDuration", &MinionDescription::DiffDuration)
        .Link("InfoMinionName", InfoPart(&Info::MinionName))
        .Link("InfoArchetypeName", InfoPart(&Info::ArchetypeName))
        .Link("InfoBuffUI", InfoPart(&Info::BuffUI))
        .Link("InfoStatPrefab", InfoObject(&Info::StatPrefab))
        .Link("InfoStatsContainer", InfoPart(&Info::StatsContainer))
        .Link("InfoSkillPrefab", InfoObject(&Info::SkillPrefab))
        .Link("InfoPassiveSkillsContainer", InfoPart(&Info::PassiveSkillsContainer))
        .Link("InfoActiveSkillsContainer", InfoPart(&Info::ActiveSkillsContainer))
        .Custom("InfoPassiveSkillCount", [](MinionDescription& d, const nlohmann::json& v) { Platform::TemplateValues::Read(v, d.MinionInfoReferences.PassiveSkillCount); })
        .Custom("InfoActiveSkillCount", [](MinionDescription& d, const nlohmann::json& v) { Platform::TemplateValues::Read(v, d.MinionInfoReferences.ActiveSkillCount); })
        .Custom("InfoPassiveSkillSize", [](MinionDescription& d, const nlohmann::json& v) { Platform::TemplateValues::Read(v, d.MinionInfoReferences.PassiveSkillSize); })
        .Custom("InfoActiveSkillSize", [](MinionDescription& d, const nlohmann::json& v) { Platform::TemplateValues::Read(v, d.MinionInfoReferences.ActiveSkillSize); })
        .Custom("InfoInverseSkillOrder", [](MinionDescription& d, const nlohmann::json& v) { Platform::TemplateValues::Read(v, d.MinionInfoReferences.InverseSkillOrder); })
        .Custom("InfoUseDarkSprites", [](MinionDescription& d, const nlohmann::json& v) { Platform::TemplateValues::Read(v, d.MinionInfoReferences.UseDarkSprites); })
        .Custom("InfoTooltipOffset", [](MinionDescription& d, const nlohmann::json& v) { Platform::TemplateValues::Read(v, d.MinionInfoReferences.TooltipOffset); })
        .Custom("InfoStats", [](MinionDescription& d, const nlohmann::json& v) {
            // Tested before the clear, so a value of the wrong shape leaves Stats as it was.
            if (!v.is_array()) throw Platform::TemplateFieldError("expects a list of statistics");
            // The list replaces what was there: three entries give three statistics, and an empty
            // list gives none.
            d.MinionInfoReferences.Stats.clear();
            for (const auto& entry : v) {
                POCO::Multiplayer::MinionStat stat{};
                Platform::TemplateValues::Read(entry, stat);
                d.MinionInfoReferences.Stats.push_back(stat);
            }
        });
    ComponentTypeRegistry::Register<FormationDescription>("FormationDescription")
        .Link("LeagueLabel", ToLabel(&FormationDescription::LeagueLabel))
        .Link("Icon", PartOf(&FormationDescription::Icon))
        .Link("Name", PartOf(&FormationDescription::Name))
        .Link("BuffSpritesGrid", PartOf(&FormationDescription::BuffSpritesGrid))
        .Link("BuffSpriteTemplate", ObjectOf(&FormationDescription::BuffSpriteTemplate))
        .Link("BuffValuesGrid", PartOf(&FormationDescription::BuffValuesGrid))
        .Link("BuffValueTemplate", ObjectOf(&FormationDescription::BuffValueTemplate))
        .Link("SkullsGrid", PartOf(&FormationDescription::SkullsGrid))
        .Link("SkullTemplate", ObjectOf(&FormationDescription::SkullTemplate))
        .Link("CellsContainer", ObjectOf(&FormationDescription::CellsContainer))
        .LinkList("Cells", [](FormationDescription& d, const std::vector<Platform::Transform*>& targets) {
            // No target is skipped or reordered, so Cells[i] stands for entry i of the list;
            // clearing first keeps a second run from doubling it.
            d.Cells.clear();
            for (Platform::Transform* t : targets) d.Cells.emplace_back(t);
        })
        .Link("CellArchetypeTemplate", ObjectOf(&FormationDescription::CellArchetypeTemplate));
    ComponentTypeRegistry::Register<UpgradeDescription>("UpgradeDescription")
        .Link("ConfigLabel", ToLabel(&UpgradeDescription::ConfigLabel))
        .Link("Name", PartOf(&UpgradeDescription::Name))
        .Link("Description", PartOf(&UpgradeDescription::Description))
        .Link("UpgradeSprite", PartOf(&UpgradeDescription::UpgradeSprite))
        .Link("SkullsGrid", PartOf(&UpgradeDescription::SkullsGrid))
        .Link("SkullTemplate", ObjectOf(&UpgradeDescription::SkullTemplate));
    // The small widgets the panels are made of.
    ComponentTypeRegistry::Register<GUI::CellArchetype>("CellArchetype").Link("Icon", PartOf(&GUI::CellArchetype::Icon));
    ComponentTypeRegistry::Register<GUI::StatUI>("StatUI").Link("Icon", PartOf(&GUI::StatUI::Icon)).Link("Value", PartOf(&GUI::StatUI::Value));
    ComponentTypeRegistry::Register<GUI::BuffUI>("BuffUI")
        .Link("AttributeIcon", PartOf(&GUI::BuffUI::AttributeIcon))
        .Link("ArchetypeIcon", PartOf(&GUI::BuffUI::ArchetypeIcon))
        .Link("Value", PartOf(&GUI::BuffUI::Value))
        .Field("TextFormatKey", &GUI::BuffUI::TextFormatKey);
}

}  // namespace Corvane::Multiplayer
