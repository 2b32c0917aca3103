/*
 * Registers the component types that the arena's templates name, so that content can fill the
 * battle, the opponent choice screen and the end-of-match card. Each template key is tied to a
 * setter, built by TemplateLinks, by the local Pointer and TransformOf, or around a reader that
 * checks the JSON itself. Those readers throw TemplateFieldError with what they expected when a
 * value has the wrong form. Links can be bound more than once while a template is made, so the
 * setters assign and the list readers clear before they add.
 */
#include "game/ArenaTemplateTypes.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/assets/AssetBundleUtil.h"
#include "core/util/PlaceholdersGroupReferences.h"
#include "core/pools/GlobalPool.h"
#include "game/ArenaMatchStarter.h"
#include "game/ArenaWalkingGrid.h"
#include "game/LightingTemplateTypes.h"
#include "game/TemplateLinks.h"
#include "level/presentation/hud/TemporaryTranslateGesture.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/TemplateComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/assets/MathJson.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Texture.h"
#include "app/localization/LabelGroup.h"
#include "platform/ui/WidgetTween.h"
#include "pvp/match/LifeBarContainer.h"
#include "pvp/match/TeamLifeBar.h"
#include "app/localization/LocalizeLabel.h"
#include "pvp/match/DamageNumber.h"
#include "pvp/match/LifeBar.h"
#include "pvp/match/MultiplayerCameraController.h"
#include "pvp/match/MultiplayerCameraInput.h"
#include "pvp/match/MultiplayerGameplayPanel.h"
#include "pvp/match/MultiplayerSceneConfig.h"
#include "pvp/team/inventory/CustomDragScrollView.h"
#include "pvp/team/inventory/CustomScrollView.h"
#include "pvp/ui/BuffUI.h"
#include "pvp/ui/ChooseTeamMinion.h"
#include "pvp/ui/ChooseTeamMinionGrid.h"
#include "pvp/ui/InitialGameplayPanel.h"
#include "pvp/ui/LeagueIconHolder.h"
#include "pvp/ui/MultiplayerEndGamePanel.h"
#include "pvp/ui/MultiplayerGameplayChooseScreen.h"
#include "pvp/ui/PartyGrid.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Game {

namespace {

using Json = nlohmann::json;
using Platform::TemplateFieldError;
using Platform::Transform;
using Links = TemplateLinks;

// A text asset of a bundle, named "<bundle>/<asset>" ("scenes/multiplayerbattlefield/scene/WorldCache"):
// the bundle the game has loaded, else opened from the content itself (an arena loaded straight).
std::vector<std::uint8_t> ArenaBundleBytes(const Json& v) {
    if (!v.is_string()) throw TemplateFieldError("expects a bundle's text asset, \"<bundle>/<asset>\"");
    const std::string path = v.get<std::string>();
    // Splits at the last slash, because bundle names contain slashes themselves:
    // "scenes/multiplayerbattlefield/scene/WorldCache" gives the bundle
    // "scenes/multiplayerbattlefield/scene" and the asset "WorldCache".
    const std::size_t slash = path.rfind('/');
    // Both halves must be non-empty: "WorldCache", "/WorldCache" and "scene/" are all refused. The
    // test for no slash comes first, so the arithmetic after it works on a real position.
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) {
        throw TemplateFieldError("expects a bundle's text asset, \"<bundle>/<asset>\", not \"" + path + "\"");
    }
    const std::string bundleName = path.substr(0, slash);
    // A bundle already in memory is preferred; the content is opened only when there is none.
    std::shared_ptr<Platform::AssetBundle> bundle = Assets::AssetBundleUtil::GetAssetBundleFromMemory(bundleName);
    std::string error;
    if (bundle == nullptr) bundle = Platform::AssetBundle::Open(bundleName, &error);
    // Null here means that Open was tried and failed too, so its message becomes the field's
    // error.
    if (bundle == nullptr) throw TemplateFieldError(error);
    auto bytes = bundle->ReadBytes(path.substr(slash + 1));
    if (!bytes) throw TemplateFieldError(bytes.Error);
    // The bytes are copied out, so the result does not depend on the bundle, whose local reference
    // ends with this call.
    return std::vector<std::uint8_t>(bytes.Asset->begin(), bytes.Asset->end());
}

// [[r, g, b, a], ...], each channel from 0 to 1: a number's colours, its fill first, then its outline.
std::vector<Platform::Color> ReadColors(const Json& v) {
    if (!v.is_array()) throw TemplateFieldError("expects a list of [r, g, b, a] colours");
    // An empty list is accepted and gives no colours.
    std::vector<Platform::Color> colors;
    for (const Json& entry : v) {
        // Alpha may be left out: [1, 0, 0] and [1, 0, 0, 1] both pass, while [1, 0] is refused.
        // One bad entry fails the whole list.
        if (!entry.is_array() || (entry.size() != 3 && entry.size() != 4)) throw TemplateFieldError("expects a list of [r, g, b, a] colours");
        // The channels are checked before the conversion below, so a text channel is told as this
        // field's error and not as an exception of the JSON library.
        for (const Json& channel : entry) {
            if (!channel.is_number()) throw TemplateFieldError("expects a list of [r, g, b, a] colours");
        }
        colors.push_back(entry.get<Platform::Color>());
    }
    return colors;
}

// A camera configuration: {"Offset": [x, y, z], "Zoom": z, "Radius": r, "Height": h}.
Multiplayer::MultiplayerCameraConfig ReadCameraConfig(const Json& v) {
    if (!v.is_object()) throw TemplateFieldError("expects a camera configuration {Offset, Zoom, Radius, Height}");
    // Starts from the type's defaults, so a key left out keeps its default: {"Zoom": 2} changes
    // only Zoom.
    Multiplayer::MultiplayerCameraConfig config;
    for (const auto& [key, value] : v.items()) {
        // A key that matches no branch ends in the throw, so a misspelt name in the content is
        // reported and not passed over.
        if (key == "Offset") Platform::TemplateValues::Read(value, config.Offset);
        else if (key == "Zoom") Platform::TemplateValues::Read(value, config.Zoom);
        else if (key == "Radius") Platform::TemplateValues::Read(value, config.Radius);
        else if (key == "Height") Platform::TemplateValues::Read(value, config.Height);
        else throw TemplateFieldError("a camera configuration has no field \"" + key + "\"");
    }
    return config;
}

// [near, far].
Platform::Vector2 ReadRange(const Json& v) {
    // Exactly two numbers are needed. [4, 12] becomes x = 4, the near end, and y = 12, the far
    // end.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) throw TemplateFieldError("expects [near, far]");
    return Platform::Vector2(v[0].get<float>(), v[1].get<float>());
}

// A raw component pointer of a linked object (empty on the template's first pass when the object's
// components come later; bound again once all are made).
template <class Owner, class C>
auto Pointer(C* Owner::* member) {
    // The assignment is unconditional, so a null written on the first pass is replaced by the
    // component found on the later one. The member pointer is captured by value because the setter
    // is used after this call has returned.
    return [member](Owner& owner, Transform& t) { owner.*member = t.GetGameObject()->GetComponent<C>(); };
}

// For members that refer to a transform. The target is itself the value, so no component lookup is
// involved and the link is complete on the first pass already.
template <class Owner>
auto TransformOf(Platform::ObjectRef<Platform::Transform> Owner::* member) {
    return [member](Owner& owner, Transform& t) { owner.*member = &t; };
}

// A line-up entry's info block, as an object of its own fields: its links name objects of the
// entry's template.
void ReadMinionInfo(Multiplayer::GUI::MinionInfoReferences& info, const Json& v, const Platform::TemplateLinks& links) {
    // The block is filled in place: a key that is left out keeps whatever `info` held before.
    if (!v.is_object()) throw TemplateFieldError("expects the info block as an object of its fields");
    // Turns a link written in the block into its object, by reading the name and looking it up
    // among the template's links. It gives a reference, so the branches below use the result
    // without a null test.
    const auto object = [&links](const Json& link) -> Platform::GameObject& { return links.Resolve(Platform::TemplateValues::LinkName(link)); };
    // Three kinds of value are told apart by key. The two prefabs keep the linked object itself,
    // the other links keep a component found on it, and the counts, sizes, flags and offset are
    // read as plain values. A new field needs its own branch here, or content that uses it is
    // refused.
    for (const auto& [key, value] : v.items()) {
        if (key == "MinionName") info.MinionName = object(value).GetComponent<Localization::LabelGroup>();
        else if (key == "ArchetypeName") info.ArchetypeName = object(value).GetComponent<Platform::UI::Label>();
        else if (key == "BuffUI") info.BuffUI = object(value).GetComponent<Multiplayer::GUI::BuffUI>();
        else if (key == "StatPrefab") info.StatPrefab = &object(value);
        else if (key == "StatsContainer") info.StatsContainer = object(value).GetComponent<Platform::UI::Grid>();
        else if (key == "SkillPrefab") info.SkillPrefab = &object(value);
        else if (key == "PassiveSkillsContainer") info.PassiveSkillsContainer = object(value).GetComponent<Platform::UI::Grid>();
        else if (key == "ActiveSkillsContainer") info.ActiveSkillsContainer = object(value).GetComponent<Platform::UI::Grid>();
        else if (key == "PassiveSkillCount") Platform::TemplateValues::Read(value, info.PassiveSkillCount);
        else if (key == "ActiveSkillCount") Platform::TemplateValues::Read(value, info.ActiveSkillCount);
        else if (key == "PassiveSkillSize") Platform::TemplateValues::Read(value, info.PassiveSkillSize);
        else if (key == "ActiveSkillSize") Platform::TemplateValues::Read(value, info.ActiveSkillSize);
        else if (key == "InverseSkillOrder") Platform::TemplateValues::Read(value, info.InverseSkillOrder);
        else if (key == "UseDarkSprites") Platform::TemplateValues::Read(value, info.UseDarkSprites);
        else if (key == "TooltipOffset") Platform::TemplateValues::Read(value, info.TooltipOffset);
        else if (key == "Stats") {
            if (!value.is_array()) throw TemplateFieldError("Stats expects a list of statistics");
            // Content replaces the list and does not add to it, so a block of two statistics that
            // is read twice still leaves two.
            info.Stats.clear();
            for (const Json& entry : value) {
                // Value-initialised, so the statistic is never indeterminate before Read fills it.
                POCO::Multiplayer::MinionStat stat{};
                Platform::TemplateValues::Read(entry, stat);
                info.Stats.push_back(stat);
            }
        } else {
            // Names the unknown key in the error. Keys handled before it have already been written
            // to `info`.
            throw TemplateFieldError("the info block has no field \"" + key + "\"");
        }
    }
}

// Registers the types of the running fight and of the arena's set-up. The chained calls act on the
// type registered at the head of their chain, so an added Field or Link has to stay within the
// right one.
void RegisterBattle() {
    using Platform::ComponentTypeRegistry;
    using Multiplayer::MultiplayerCameraController;
    using Multiplayer::MultiplayerCameraInput;
    // The two ranges go through ReadRange, which insists on the [near, far] form; the other values
    // use the registry's ordinary reading for their member's type.
    ComponentTypeRegistry::Register<MultiplayerCameraController>("MultiplayerCameraController")
        .Link("Camera", Links::Object(&MultiplayerCameraController::Camera))
        .Link("Center", Links::Object(&MultiplayerCameraController::Center))
        .Link("Target", Links::Object(&MultiplayerCameraController::Target))
        .Field("Radius", &MultiplayerCameraController::Radius)
        .Field("Height", &MultiplayerCameraController::Height)
        .Field("Position", &MultiplayerCameraController::Position)
        .Field("Offset", &MultiplayerCameraController::Offset)
        .Field("UseZoom", &MultiplayerCameraController::UseZoom)
        .Field("Zoom", &MultiplayerCameraController::Zoom)
        .Custom("RadiusRange", [](MultiplayerCameraController& c, const Json& v) { c.RadiusRange = ReadRange(v); })
        .Custom("HeightRange", [](MultiplayerCameraController& c, const Json& v) { c.HeightRange = ReadRange(v); })
        .Field("LerpSpeed", &MultiplayerCameraController::LerpSpeed)
        .Field("LookToTarget", &MultiplayerCameraController::LookToTarget);
    ComponentTypeRegistry::Register<MultiplayerCameraInput>("MultiplayerCameraInput")
        .Link("Controller", Pointer(&MultiplayerCameraInput::Controller))
        .Link("Gesture", Links::Part(&MultiplayerCameraInput::Gesture))
        .Field("MovementSpeed", &MultiplayerCameraInput::MovementSpeed)
        .Field("ZoomSpeed", &MultiplayerCameraInput::ZoomSpeed)
        // Its first entry is the battle's configuration, its second the opponent choice's.
        .Custom("Configs", [](MultiplayerCameraInput& input, const Json& v) {
            if (!v.is_array()) throw TemplateFieldError("expects a list of camera configurations");
            // Entries the component already held are dropped. The position of an entry carries its
            // meaning, so the order in the content has to be kept: swapping the two would give the
            // battle the choice screen's camera.
            input.Configs.clear();
            for (const Json& entry : v) input.Configs.push_back(ReadCameraConfig(entry));
        });
    // This type and the next have no fields for content to fill; a template only names them.
    // Placing an ArenaMatchStarter is enough to set the fight going, as its own Start launches it.
    ComponentTypeRegistry::Register<ArenaWalkingGrid>("ArenaWalkingGrid");
    ComponentTypeRegistry::Register<ArenaMatchStarter>("ArenaMatchStarter");
    // The pool's type may already have been registered elsewhere. In that case the existing entry,
    // with its links, is left as it is.
    if (ComponentTypeRegistry::Find("GlobalPool") == nullptr) {
        ComponentTypeRegistry::Register<Gameplay::Pool::GlobalPool>("GlobalPool")
            .Link("InputMarkerTemplate", Links::Object(&Gameplay::Pool::GlobalPool::InputMarkerTemplate))
            .Link("TargetMarkerTemplate", Links::Object(&Gameplay::Pool::GlobalPool::TargetMarkerTemplate));
    }
    using Multiplayer::MultiplayerSceneConfig;
    // The world grid cache is the set-up's own, authored with the scene as a text asset of the arena's
    // scene bundle.
    ComponentTypeRegistry::Register<MultiplayerSceneConfig>("MultiplayerSceneConfig")
        .Custom("CacheData", [](MultiplayerSceneConfig& c, const Json& v) { c.CacheData = ArenaBundleBytes(v); })
        .Custom("DefaultLightIndex", [](MultiplayerSceneConfig& c, const Json& v) { c.DefaultLightIndex = LightingTemplateTypes::ReadTimeIndex(v); })
        .Custom("VertexLightingConfig", [](MultiplayerSceneConfig& c, const Json& v) { c.VertexLightingConfig = LightingTemplateTypes::ReadSceneLighting(v); });
    // The arena's cells: the formation cell numbers index its placeholders.
    using Utils::PlaceholdersGroupReferences;
    // Amount is taken as the content writes it, not counted from the list of placeholders.
    ComponentTypeRegistry::Register<PlaceholdersGroupReferences>("PlaceholdersGroupReferences")
        .Field("Amount", &PlaceholdersGroupReferences::Amount)
        .LinkList("Placeholders", [](PlaceholdersGroupReferences& group, const std::vector<Transform*>& targets) {
            // Replaces the whole list and keeps the order of the links. Since cell numbers are
            // indexes into it, reordering the links in the content moves units to other cells.
            group.Placeholders.assign(targets.begin(), targets.end());
        });
    using Multiplayer::LifeBar;
    // The helper has to fit the member's declaration: Pointer takes a plain component pointer,
    // TransformOf an ObjectRef to a transform. Mixing them up does not compile.
    ComponentTypeRegistry::Register<LifeBar>("LifeBar")
        .Link("LifeSprite", Pointer(&LifeBar::LifeSprite))
        .Link("DamageSprite", Pointer(&LifeBar::DamageSprite))
        .Field("DamageDuration", &LifeBar::DamageDuration)
        .Field("InvertBar", &LifeBar::InvertBar);
    using Multiplayer::MultiplayerGameplayPanel;
    // Makes the setter for one colour member, so that the four colour lists share ReadColors and
    // its checks. The inner function captures the member pointer by value, because it is still
    // needed when this local helper is gone.
    const auto colors = [](std::vector<Platform::Color> MultiplayerGameplayPanel::* member) {
        return [member](MultiplayerGameplayPanel& panel, const Json& v) { panel.*member = ReadColors(v); };
    };
    // A colour list such as "DamageColor": [[1, 0, 0, 1], [0, 0, 0, 1]] gives numbers a red fill
    // with a black outline.
    ComponentTypeRegistry::Register<MultiplayerGameplayPanel>("MultiplayerGameplayPanel")
        .Field("NumberSize", &MultiplayerGameplayPanel::NumberSize)
        .Field("ArchCount", &MultiplayerGameplayPanel::ArchCount)
        .Field("TimeDiffToArch", &MultiplayerGameplayPanel::TimeDiffToArch)
        .Field("TranslationDistance", &MultiplayerGameplayPanel::TranslationDistance)
        .Field("MinAngle", &MultiplayerGameplayPanel::MinAngle)
        .Field("MaxAngle", &MultiplayerGameplayPanel::MaxAngle)
        .Field("IsTestingCritical", &MultiplayerGameplayPanel::IsTestingCritical)
        .Custom("DamageColor", colors(&MultiplayerGameplayPanel::DamageColor))
        .Custom("HealColor", colors(&MultiplayerGameplayPanel::HealColor))
        .Custom("CriticalColor", colors(&MultiplayerGameplayPanel::CriticalColor))
        .Custom("RedEffectColor", colors(&MultiplayerGameplayPanel::RedEffectColor))
        .Link("LifeBarContainer", Pointer(&MultiplayerGameplayPanel::LifeBarContainer))
        .Link("Center", TransformOf(&MultiplayerGameplayPanel::Center));
    using Multiplayer::TeamLifeBar;
    // The key "LifeBarContainer" depends on the type it is used in: a transform here and on the
    // choice screen, but a component pointer on MultiplayerGameplayPanel. It is also the name of
    // the component type registered next.
    ComponentTypeRegistry::Register<TeamLifeBar>("TeamLifeBar")
        .Link("LifeBarContainer", TransformOf(&TeamLifeBar::LifeBarContainer))
        .Link("LifeBarTemplate", Links::Object(&TeamLifeBar::LifeBarTemplate))
        .Link("HealthLabel", Links::Part(&TeamLifeBar::HealthLabel))
        .Field("InvertLifeBar", &TeamLifeBar::InvertLifeBar)
        .Field("CurrentHp", &TeamLifeBar::CurrentHp)
        .Link("LifeBarAnchor", TransformOf(&TeamLifeBar::LifeBarAnchor));
    using Multiplayer::LifeBarContainer;
    ComponentTypeRegistry::Register<LifeBarContainer>("LifeBarContainer")
        .Link("LeftLifeBar", Links::Part(&LifeBarContainer::LeftLifeBar))
        .Link("RightLifeBar", Links::Part(&LifeBarContainer::RightLifeBar))
        .Link("AllyNameLabel", Links::Part(&LifeBarContainer::AllyNameLabel))
        .Link("OpponentNameLabel", Links::Part(&LifeBarContainer::OpponentNameLabel));
    using Multiplayer::DamageNumber;
    // All four members are plain pointers: each link names the object that carries the part, and
    // the member's type picks the component on it.
    ComponentTypeRegistry::Register<DamageNumber>("DamageNumber")
        .Link("Text", Pointer(&DamageNumber::Text))
        .Link("Position", Pointer(&DamageNumber::Position))
        .Link("ScaleUp", Pointer(&DamageNumber::ScaleUp))
        .Link("ScaleDown", Pointer(&DamageNumber::ScaleDown));
}

// Registers the opponent choice screen with the grids and entries it is put together from. It has
// to have run before ArenaMatchEntry::Build places its template, since Build gives up when it
// finds no choice screen component.
void RegisterChoiceScreen() {
    using Platform::ComponentTypeRegistry;
    using Multiplayer::ChooseTeamMinion;
    // MinionInfoReferences is a nested block, not a single link. LinkedCustom passes the
    // template's links along with the JSON, which ReadMinionInfo needs to turn the names inside
    // the block into objects.
    ComponentTypeRegistry::Register<ChooseTeamMinion>("ChooseTeamMinion")
        .Link("MinionParent", TransformOf(&ChooseTeamMinion::MinionParent))
        .Link("Background", Links::Object(&ChooseTeamMinion::Background))
        .LinkedCustom("MinionInfoReferences", [](ChooseTeamMinion& entry, const Json& v, const Platform::TemplateLinks& links) {
            ReadMinionInfo(entry.MinionInfoReferences, v, links);
        });
    using Multiplayer::ChooseTeamMinionGrid;
    // The type behind the LeagueIconHolder link is registered in RegisterEndOfMatch, so a template
    // with this grid depends on that group as well.
    ComponentTypeRegistry::Register<ChooseTeamMinionGrid>("ChooseTeamMinionGrid")
        .Link("Background", Links::Part(&ChooseTeamMinionGrid::Background))
        .Link("LeagueIconHolder", Links::Part(&ChooseTeamMinionGrid::LeagueIconHolder))
        .Link("Grid", Links::Part(&ChooseTeamMinionGrid::Grid))
        .Link("ChooseTeamMinionTemplate", Links::Object(&ChooseTeamMinionGrid::ChooseTeamMinionTemplate))
        .Link("PrestigeContainer", Links::Object(&ChooseTeamMinionGrid::PrestigeContainer))
        .Link("PrestigeLabel", Links::Part(&ChooseTeamMinionGrid::PrestigeLabel));
    // Has nothing to fill, but the name must be known: ArenaMatchEntry::Build looks for this
    // component on "MatchEntry" and makes it the root state's panel.
    ComponentTypeRegistry::Register<Multiplayer::InitialGameplayPanel>("InitialGameplayPanel");
    using Multiplayer::PartyGrid;
    ComponentTypeRegistry::Register<PartyGrid>("PartyGrid")
        .Link("SelectPartyGrid", TransformOf(&PartyGrid::SelectPartyGrid))
        .Link("PartyButtonTemplate", Links::Object(&PartyGrid::PartyButtonTemplate));
    using Screen = Multiplayer::MultiplayerGameplayChooseScreen;
    // PlayButton and SkipButton are required: ArenaMatchEntry::Build destroys the placed entry
    // when either link is empty, and later takes a UIButtonEnhanced from each for the tutorial. It
    // also sets up Camera3D and the layer of SelectedParticle, but goes on without them when they
    // are not linked.
    ComponentTypeRegistry::Register<Screen>("MultiplayerGameplayChooseScreen")
        .Field("Spacing", &Screen::Spacing)
        .Field("MoveMagnitude", &Screen::MoveMagnitude)
        .Link("Party", Links::Part(&Screen::Party))
        .Link("PartyUI", Links::Part(&Screen::PartyUI))
        .Link("OpponentUI", Links::Part(&Screen::OpponentUI))
        .Link("PlayButton", Links::Object(&Screen::PlayButton))
        .Link("SkipButton", Links::Object(&Screen::SkipButton))
        .Link("SkipPrice", Links::Part(&Screen::SkipPrice))
        .Link("AllyNameLabel", Links::Part(&Screen::AllyNameLabel))
        .Link("OpponentNameLabel", Links::Part(&Screen::OpponentNameLabel))
        .Link("AllyHealthLabel", Links::Part(&Screen::AllyHealthLabel))
        .Link("OpponentHealthLabel", Links::Part(&Screen::OpponentHealthLabel))
        .Link("ModelPoolParent", TransformOf(&Screen::ModelPoolParent))
        .Link("Camera3D", Links::Part(&Screen::Camera3D))
        .Link("MinionRendererTemplate", Links::Object(&Screen::MinionRendererTemplate))
        .Link("SelectedSprite", TransformOf(&Screen::SelectedSprite))
        .Link("SelectedParticle", TransformOf(&Screen::SelectedParticle))
        .Link("AlliesParty", TransformOf(&Screen::AlliesParty))
        .Link("OpponentsParty", TransformOf(&Screen::OpponentsParty))
        .Link("SlotChooser", TransformOf(&Screen::SlotChooser))
        .Link("LifeBarContainer", TransformOf(&Screen::LifeBarContainer))
        .Link("BottomContainer", TransformOf(&Screen::BottomContainer))
        .Link("TopContainer", TransformOf(&Screen::TopContainer))
        .Link("Background", Links::Part(&Screen::Background))
        .Link("LeftLifeBar", Links::Part(&Screen::LeftLifeBar))
        .Link("RightLifeBar", Links::Part(&Screen::RightLifeBar))
        .Link("AllyParticleTemplate", Links::Object(&Screen::AllyParticleTemplate))
        .Link("OpponentParticleTemplate", Links::Object(&Screen::OpponentParticleTemplate));
}

// Has to have run before ArenaEndGamePanel::Build places the card, because Build refuses a popup
// whose panel is not a MultiplayerEndGamePanel.
void RegisterEndOfMatch() {
    using Platform::ComponentTypeRegistry;
    using Multiplayer::GUI::LeagueIconHolder;
    ComponentTypeRegistry::Register<LeagueIconHolder>("LeagueIconHolder")
        .Link("LeagueTierLabel", Links::Part(&LeagueIconHolder::LeagueTierLabel))
        .Link("LeagueIconTexture", Links::Part(&LeagueIconHolder::LeagueIconTexture));
    using Panel = Multiplayer::GUI::Panels::MultiplayerEndGamePanel;
    // The two LinkList keys take several names each, and the content decides how many. A chest
    // marker more or less is therefore a change to the template, not to this registration.
    ComponentTypeRegistry::Register<Panel>("MultiplayerEndGamePanel")
        .Link("Background", Links::Part(&Panel::Background))
        .Link("Foreground", Links::Part(&Panel::Foreground))
        .Link("PanelContainer", Links::Object(&Panel::PanelContainer))
        .Link("TitleLabel", Links::Part(&Panel::TitleLabel))
        .Link("ChestTexture", Links::Part(&Panel::ChestTexture))
        .Field("DelayToShowWinPanel", &Panel::DelayToShowWinPanel)
        .Field("DelayToShowLosePanel", &Panel::DelayToShowLosePanel)
        .Link("QuickplayContainer", Links::Object(&Panel::QuickplayContainer))
        .Link("StreakQuantityLabel", Links::Part(&Panel::StreakQuantityLabel))
        .Link("StreakIncrementLabel", Links::Part(&Panel::StreakIncrementLabel))
        .Link("StreakContainer", Links::Object(&Panel::StreakContainer))
        .Link("StreakFrame", Links::Object(&Panel::StreakFrame))
        .Link("StreakFrameBroken", Links::Object(&Panel::StreakFrameBroken))
        .Link("StreakLeftAxe", Links::Object(&Panel::StreakLeftAxe))
        .Link("StreakRightAxe", Links::Object(&Panel::StreakRightAxe))
        .Link("NewStreakParticle", Links::Object(&Panel::NewStreakParticle))
        .Link("GoldDevil", Links::Object(&Panel::GoldDevil))
        .Link("ErrorMarker", Links::Part(&Panel::ErrorMarker))
        .LinkList("VictoriesToChestMarkers", Links::Objects(&Panel::VictoriesToChestMarkers))
        .Link("QuickplayFireLeft", Links::Object(&Panel::QuickplayFireLeft))
        .Link("QuickplayFireRight", Links::Object(&Panel::QuickplayFireRight))
        .Link("ChampionshipContainer", Links::Object(&Panel::ChampionshipContainer))
        .Link("LeagueNameLabel", Links::Part(&Panel::LeagueNameLabel))
        .Link("LeagueIcon", Links::Part(&Panel::LeagueIcon))
        .Link("LeagueProgressBar", Links::Part(&Panel::LeagueProgressBar))
        .Link("LeagueProgressLabel", Links::Part(&Panel::LeagueProgressLabel))
        .Field("LeagueProgressBarMaxWidth", &Panel::LeagueProgressBarMaxWidth)
        .Link("ChampionshipFireLeft", Links::Object(&Panel::ChampionshipFireLeft))
        .Link("ChampionshipFireRight", Links::Object(&Panel::ChampionshipFireRight))
        .Link("RarityTable", Links::Part(&Panel::RarityTable))
        .LinkList("RarityIcons", Links::Parts(&Panel::RarityIcons))
        .Link("OkButton", Links::Part(&Panel::OkButton));
}

}  // namespace

// Call it before an arena template is placed. The three groups do not read each other's
// registrations, but templates may mix types from several of them, so all have to be registered.
void ArenaTemplateTypes::Register() {
    RegisterBattle();
    RegisterChoiceScreen();
    RegisterEndOfMatch();
    // On each card of the team inventory's rows, which the row adds to its copies.
    Platform::ComponentTypeRegistry::Register<Multiplayer::CustomDragScrollView>("CustomDragScrollView")
        .Link("ScrollView", Links::Part(&Multiplayer::CustomDragScrollView::ScrollView));
}

}  // namespace Corvane::Game
