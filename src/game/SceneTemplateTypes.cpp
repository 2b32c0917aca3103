/*
 * Tells the scene template loader how to build the game's components from JSON: each registration
 * pairs a type name with the keys that fill its members, and click actions pair a button's action
 * name with a method call. The small helpers at the top make the setters, for links, lists of
 * links, state names, prototypes and assets, and the Register functions below combine them by area
 * of the game. Readers that meet a wrong value throw TemplateFieldError with a message for the
 * template's author. Registration has to run before the first template that uses these names is
 * read, since a button's action name is checked while its template is being read.
 */
#include "core/loop/GameLoopManager.h"
#include "units/core/debug/Test.h"
#include "game/SceneTemplateTypes.h"
#include "game/TemplateLinks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/GameManager.h"
#include "platform/assets/TextAsset.h"
#include "app/LoaderHandler.h"
#include "app/PreloadSceneStarter.h"
#include "game/LightingTemplateTypes.h"
#include "app/device/QualitySwitcher.h"
#include "app/starters/CharacterSelectionSceneStarter.h"
#include "app/starters/MenuAISceneStarter.h"
#include "app/starters/StarterMenu.h"
#include "app/starters/StarterPreLoad.h"
#include "app/states/CharacterCreationState.h"
#include "app/states/InGameState.h"
#include "core/pools/InterfacePool.h"
#include "core/pools/PoolHandler.h"
#include "platform/pool/SpawnPool.h"
#include "core/util/DebugConsole.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "game/BossCreationTemplateTypes.h"
#include "game/HeadlessSelectionCamera.h"
#include "level/flow/HolderAssetRows.h"
#include "meta/quests/DailyQuestItem.h"
#include "meta/quests/DailyQuestPanel.h"
#include "meta/rewards/DailyRewardSlot.h"
#include "meta/rewards/DailyRewardsFX.h"
#include "meta/rewards/DailyRewardsPanel.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/audio/SoundGroupCreator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/assets/AssetBundle.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/InputBlocker.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "meta/shop/CVShopState.h"
#include "meta/shop/ShopBoostersPanel.h"
#include "meta/shop/ShopItemBooster.h"
#include "meta/shop/ShopNavigationButton.h"
#include "meta/shop/ShopPanel.h"
#include "screens/lair/BossPanel.h"
#include "screens/lair/BossStatsHandler.h"
#include "screens/lair/BossStatsTemplateType.h"
#include "screens/lair/BossViewControl.h"
#include "ui/CVUIAnimation.h"
#include "ui/CVUIBackButton.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/CharacterSelectionBossInfos.h"
#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"
#include "screens/lair/ClassSkillDraggable.h"
#include "screens/lair/ClassSkillItemActive.h"
#include "screens/lair/ClassSkillSlot.h"
#include "screens/lair/ClassSkillsPanel.h"
#include "platform/ui/DragDropContainer.h"
#include "ui/UIDragDropItemEnhanced.h"
#include "screens/lair/DedidezuvuzPopup.h"
#include "screens/lair/InformationBarHandler.h"
#include "screens/lair/LairPanel.h"
#include "screens/lair/LuckyCharmAmmountDisplay.h"
#include "screens/lair/NavigationBarButton.h"
#include "screens/lair/NavigationBarHandler.h"
#include "screens/lair/PreLoadNameInputPanel.h"
#include "screens/lair/items/BossPreviewModel.h"
#include "screens/lair/BossHomePanel.h"
#include "screens/lair/BossPanelsBase.h"
#include "screens/lair/items/CraftMaterial.h"
#include "screens/lair/items/CraftPanel.h"
#include "screens/lair/items/CraftedItem.h"
#include "screens/lair/items/EquipForSale.h"
#include "screens/lair/items/EquipSlot.h"
#include "screens/lair/items/InventoryFilter.h"
#include "screens/lair/items/InventoryPanel.h"
#include "screens/lair/items/SellButton.h"
#include "screens/lair/items/SchematicSelectedPanel.h"
#include "screens/lair/items/SchematicSet.h"
#include "screens/lair/items/SchematicsPanel.h"
#include "screens/map/ingame/InGamePanel.h"
#include "screens/map/ingame/ObjectiveItemGui.h"
#include "screens/map/rewards/RewardConfirmationPopup.h"
#include "screens/map/worldmap/LevelButtonGui.h"
#include "platform/render/Renderer.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "screens/map/rewards/MultiplayerRewardGui.h"
#include "screens/map/rewards/PotionRewardGui.h"
#include "screens/map/rewards/RewardItemGuiBooster.h"
#include "screens/map/rewards/RewardMineralGui.h"
#include "screens/map/rewards/TooltipRewardItemGui.h"
#include "platform/assets/MathJson.h"
#include "screens/map/worldmap/MapTitleReferences.h"
#include "screens/map/worldmap/MapContinentChecker.h"
#include "screens/map/worldmap/MapNodeCenterAdjuster.h"
#include "meta/events/EventBaloon.h"
#include "platform/input/ScreenTransformGesture.h"
#include "platform/input/TouchLayer.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "screens/map/worldmap/PlaythroughButton.h"
#include "ui/BasePanel.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIPopup.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUISceneStateButton.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "ui/CVUISubStateButton.h"
#include "app/states/GameplayState.h"
#include "net/service/PlayerService.h"
#include "app/states/LairBossState.h"
#include "app/states/InitialTutorialState.h"
#include "level/flow/LocationAsset.h"
#include "platform/assets/AssetLoader.h"
#include "app/states/LairState.h"
#include "app/states/TestGameplayState.h"
#include "app/states/LairSocialState.h"
#include "player/platform/AndroidUtil.h"
#include "player/handler/PlayerHandler.h"
#include "social/notifications/NotificationManager.h"
#include "player/platform/CrashReportHandler.h"
#include "player/platform/ObbDownloader.h"
#include "player/platform/OneSignalManager.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PendencyManager.h"
#include "ui/PopupHandler.h"
#include "ui/ScreenBlocker.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIClickAction.h"
#include "ui/UIPassiveButtonEnhanced.h"
#include "ui/UITemplateTypes.h"
#include "ui/WarningHandler.h"
#include "net/service/NewsService.h"
#include "net/service/GuildService.h"
#include "guild/GuildManager.h"
#include "game/GuildBadgeRelay.h"

namespace Corvane::Game {

namespace {

using Platform::ComponentTypeRegistry;
using Platform::GameObject;
using Platform::TemplateFieldError;
using Platform::Transform;
using UI::CVUIPanelType;

// A link to the linked object itself, its transform, or its component of type C. Links are bound
// while the template's objects still get their components and again on every instance, so a link
// to a later object reads empty on the first pass and is never an error here.
template <class C>
Platform::ObjectRef<C> On(Transform& target) {
    // The branch is chosen at compile time from the type of the field being filled. A field of
    // type GameObject gets the object, a Transform field gets the target itself, and a Label field
    // gets the object's Label component or nothing when there is none. With a plain if, all three
    // returns would have to compile for each C, which they can't, as each returns a different
    // type.
    if constexpr (std::is_same_v<C, GameObject>) {
        return target.GetGameObject();
    } else if constexpr (std::is_same_v<C, Transform>) {
        return &target;
    } else {
        return target.GetGameObject()->GetComponent<C>();
    }
}

// T and C are both deduced from the member pointer, so a registration just writes
// Ref(&Owner::Field). The field's declared type then decides what the link stores: changing it
// from GameObject to Sprite makes the same template key bind the Sprite component with no change
// to the registration.
template <class T, class C>
std::function<void(T&, Transform&)> Ref(Platform::ObjectRef<C> T::* member) {
    // Just the member pointer is captured, by value. The owner arrives with each call, so one
    // setter serves all instances of the type and holds no reference to any of them.
    return [member](T& owner, Transform& target) { owner.*member = On<C>(target); };
}

// The same for a field of a holder the owner carries.
template <class T, class H, class C>
std::function<void(T&, Transform&)> Ref(H T::* holder, Platform::ObjectRef<C> H::* member) {
    // Goes through two member pointers, first owner to holder and then holder to field. The
    // template can't see the difference: its key looks the same whether the field sits on the
    // component or in a struct the component carries.
    return [holder, member](T& owner, Transform& target) { (owner.*holder).*member = On<C>(target); };
}

// The list form of Ref, for a key that holds several links to the same kind of thing.
template <class T, class C>
std::function<void(T&, const std::vector<Transform*>&)> Refs(std::vector<Platform::ObjectRef<C>> T::* member) {
    return [member](T& owner, const std::vector<Transform*>& targets) {
        auto& list = owner.*member;
        // Binding runs more than once, so the list is rebuilt from nothing each time. Three links
        // bound in two passes leave three entries; without the clear they would leave six, the
        // first three of them from the earlier pass.
        list.clear();
        // A target whose component is not there still adds an entry, an empty one. Indexes
        // therefore follow the template's order with no gaps closed up, and code that walks such a
        // list has to expect empty entries.
        for (Transform* t : targets) list.push_back(On<C>(*t));
    };
}

// A state of the interface by its name ("LairWorldMap"), as the layouts write them.
Corvane::Ranking::TimerHolderWhen ReadTimerHolderWhen(const nlohmann::json& v) {
    // Both tests come before the cast, so no value outside the two can reach the enum. The type
    // test also keeps out 1.0, which the JSON library holds as a floating-point number, and it has
    // to come first because get<int> on a string would throw the library's own error instead of
    // this one.
    if (!v.is_number_integer() || (v.get<int>() != 0 && v.get<int>() != 1)) throw TemplateFieldError("expects 0 (STARTS) or 1 (ENDS)");
    return static_cast<Corvane::Ranking::TimerHolderWhen>(v.get<int>());
}

// Turns a state's name into its enumerator by comparing it with what UI::ToString gives for each
// value. There is no second table of names to keep in step, but a state renamed in ToString has to
// be renamed in the templates too. The match is exact, so "lairworldmap" does not find
// "LairWorldMap".
CVUIPanelType PanelType(const nlohmann::json& v) {
    if (!v.is_string()) throw TemplateFieldError("expects the name of an interface state");
    const std::string name = v.get<std::string>();
    // Walks the values from 0 up to Multiplayer_ChooseTeamState, so that enumerator has to stay
    // the highest one. A state added after it would not be found by name until this bound is
    // moved.
    for (int i = 0; i <= static_cast<int>(CVUIPanelType::Multiplayer_ChooseTeamState); ++i) {
        const auto type = static_cast<CVUIPanelType>(i);
        if (UI::ToString(type) == name) return type;
    }
    // Reached after the whole range has been tried. The message carries the name as the template
    // wrote it, so a spelling mistake can be seen at once.
    throw TemplateFieldError("names no interface state: \"" + name + "\"");
}

// Wraps PanelType as a setter for one member. The name is resolved before the assignment, so an
// unknown name leaves the member as it was.
template <class T>
std::function<void(T&, const nlohmann::json&)> TypeField(CVUIPanelType T::* member) {
    return [member](T& owner, const nlohmann::json& v) { owner.*member = PanelType(v); };
}

// The fields of every kind of scene state: its type, the state Back opens, its scene and the scene
// states it may change to (scene changes run under the black fade).
// A UI state's fields: its kind, its panel, its substates and its popups.
template <class T>
Platform::TemplateComponentTypeBuilder<T> UIStateFields(Platform::TemplateComponentTypeBuilder<T> builder) {
    // T may be a class derived from CVUIState, such as LairBossState, while these setters are made
    // from CVUIState's own members. They still fit, because a function that takes the base by
    // reference accepts the derived object. T has to derive from CVUIState for this to compile.
    builder.Custom("Type", TypeField(&UI::CVUIState::Type))
        .Link("Panel", Ref(&UI::CVUIState::Panel))
        // Substates are entered at once without the black fade unless an edge says otherwise.
        .LinkedCustom("SubStateList", [](T& s, const nlohmann::json& v, const Platform::TemplateLinks& links) {
            // Assigns a whole new list, so a second binding pass replaces the edges of the first.
            // It needs the template's links as well as the JSON, because each edge names another
            // state object, hence LinkedCustom and not Custom.
            s.SubStateList = Game::TemplateLinks::Edges<UI::CVUIStateTransition, UI::CVUIState>(v, links, false);
        })
        .LinkList("PopupList", Refs(&UI::CVUIState::PopupList));
    return builder;
}

template <class T>
Platform::TemplateComponentTypeBuilder<T> SceneStateFields(Platform::TemplateComponentTypeBuilder<T> builder) {
    // Plain, gameplay, test, tutorial and lair scene states all come through here, so a key added
    // to this chain is at once available to the five of them. State and UpperState take state
    // names and share the errors of PanelType.
    builder.Custom("State", [](T& s, const nlohmann::json& v) { s.State = PanelType(v); })
        .Custom("UpperState", [](T& s, const nlohmann::json& v) { s.UpperState = PanelType(v); })
        .Custom("Scene", [](T& s, const nlohmann::json& v) {
            // Read into a local first, because the scene is handed over through SetStateScene and
            // not written straight into a member.
            std::string scene;
            Platform::TemplateValues::Read(v, scene);
            s.SetStateScene(scene);
        })
        // Scene changes run under the black fade, without a delay, unless an edge says otherwise.
        .LinkedCustom("Transitions", [](T& s, const nlohmann::json& v, const Platform::TemplateLinks& links) {
            s.Transitions = Game::TemplateLinks::Edges<UI::CVUISceneStateTransition, UI::CVUISceneState>(v, links, true);
        });
    // The builder is handed back so that a caller can chain on the keys of one kind of state, as
    // the tutorial and lair states do with theirs.
    return builder;
}

// Six names, one for each stage of the lair.
std::function<void(UI::LairState&, const nlohmann::json&)> SixNames(std::array<std::string, 6> UI::LairState::* member) {
    // Makes the setter for either of the lair state's two arrays of names; the captured member
    // pointer tells which.
    return [member](UI::LairState& s, const nlohmann::json& v) {
        // The count has to be exactly six, as the array has one place per stage. A list of five
        // would leave a stage without its name and a list of seven would have a name with no
        // stage, so both are refused before anything is written.
        if (!v.is_array() || v.size() != 6) throw TemplateFieldError("expects six names");
        for (std::size_t i = 0; i < 6; ++i) Platform::TemplateValues::Read(v[i], (s.*member)[i]);
    };
}

// For types that another registrar may also add, whichever runs first. The first registration
// stands and the later one is skipped whole, its fields included. A field added in just one of the
// two places is therefore missing whenever the other place ran first.
template <class T>
void RegisterOnce(const char* name, const std::function<void(Platform::TemplateComponentTypeBuilder<T>&)>& fields = {}) {
    if (ComponentTypeRegistry::Find(name) != nullptr) return;
    auto builder = ComponentTypeRegistry::Register<T>(name);
    // The default is an empty function, which stands for a type with no template fields; calling
    // it untested would throw.
    if (fields) fields(builder);
}

// The location of the content a world-map node stands for, by its id.
Level::LocationAsset* LocationById(const nlohmann::json& v) {
    // Tested before the search, as get<int> on a fraction would cut it down, 2.5 becoming 2, and
    // quietly pick a location the template never named.
    if (!v.is_number_integer()) throw TemplateFieldError("expects a location id");
    // The content has to be in the holder before a template with a location in it is read. Without
    // a holder, or with a holder that has no locations, the search is skipped and the template
    // fails with the same error as for an unknown id.
    auto* holder = Utils::ConfigAssetHolder::Instance();
    auto locations = holder != nullptr ? holder->Get<Level::Slots::Locations>() : nullptr;
    if (locations) {
        for (auto& location : *locations) {
            // Returns a pointer into the content's own list, not to a copy, so the node and the
            // content share one location. Should two locations carry the same id, the first in the
            // list is taken.
            if (location.Id == v.get<int>()) return &location;
        }
    }
    throw TemplateFieldError("the content has no location " + std::to_string(v.get<int>()));
}

// An object the owner copies when it needs one (a popup each time it opens, a scene's stand-in state
// machine): a template of the scenes' folder, named by its path ("common/SimplePopup"), whose dormant
// original is what gets copied.
template <class Owner>
std::function<void(Owner&, const nlohmann::json&)> TemplatePrototype(Platform::ObjectRef<GameObject> Owner::* member) {
    // Makes a setter that remembers just the member. The path is looked up when the owner's
    // template is read, not when the type is registered, so the types can be registered before the
    // scenes' templates are there.
    return [member](Owner& owner, const nlohmann::json& v) {
        std::string path;
        Platform::TemplateValues::Read(v, path);
        const Platform::SceneTemplate* original = GameScenes::Template(path);
        // A wrong path stops the owner's template as it is read, with the path in the message, and
        // not later, when the owner would first need a copy.
        if (original == nullptr) throw TemplateFieldError("no scene template \"" + path + "\"");
        // The owner keeps the original itself, which later copies are made from. Whoever uses the
        // member has to copy it first: a change made to the original would show in each copy made
        // after it.
        owner.*member = original->Prototype();
    };
}

// A picture the scene holds: {"bundle": ..., "texture": ...}, read into memory as the scene is built.
std::shared_ptr<const Platform::Texture2D> SceneTexture(const nlohmann::json& v) {
    // The key tests come before the values are read below. On a const JSON object, [] with an
    // absent key is undefined in the library and does not give a null, so contains has to clear
    // the way.
    if (!v.is_object() || !v.contains("bundle") || !v.contains("texture")) throw TemplateFieldError("is no object of bundle and texture");
    std::string bundleName;
    std::string texture;
    Platform::TemplateValues::Read(v["bundle"], bundleName);
    Platform::TemplateValues::Read(v["texture"], texture);
    std::string error;
    // Opened while the template is being read, so a missing bundle or picture shows up as the
    // scene is built, with the loader's own message passed on as the template's error.
    auto bundle = Platform::AssetBundle::Open(bundleName, &error);
    if (bundle == nullptr) throw TemplateFieldError(error);
    // The same error string is used for both steps. That works because a failed first step has
    // already thrown, so what it holds here can come just from the texture.
    auto loaded = Platform::TextureCache::Load(*bundle, texture, &error);
    if (loaded == nullptr) throw TemplateFieldError(error);
    return loaded;
}

// A text asset of the scenes' folder named by its path ("lair/WorldCache"), kept as raw bytes.
std::shared_ptr<std::vector<std::uint8_t>> SceneTextAsset(const nlohmann::json& v) {
    std::string path;
    Platform::TemplateValues::Read(v, path);
    // Splits at the last slash. "lair/WorldCache" gives the folder "scenes/lair" and the name
    // "WorldCache", a deeper "a/b/c" gives "scenes/a/b" and "c", and a bare "WorldCache" is looked
    // for in "scenes" itself.
    const std::size_t slash = path.rfind('/');
    const std::string folder = "scenes" + (slash == std::string::npos ? std::string() : "/" + path.substr(0, slash));
    auto loaded = Platform::TextAsset::Read(folder, slash == std::string::npos ? path : path.substr(slash + 1));
    if (!loaded) throw TemplateFieldError(loaded.Error);
    // The bytes are copied into a vector of their own, since the load result goes away on return
    // while the component keeps its data. The shared pointer lets several holders use the one
    // copy.
    return std::make_shared<std::vector<std::uint8_t>>(loaded.Asset->begin(), loaded.Asset->end());
}

// The groups a sound-group creator adds: [{"Name", "Variations": [{"Name", "ClipLength", "Volume"}],
// "Loop", "Bus"}]; a group needs a name and at least one variation, or nothing it names could play.
void ReadSoundGroups(Platform::Audio::SoundGroupCreator& creator, const nlohmann::json& v) {
    using Platform::TemplateValues::Read;
    if (!v.is_array()) throw TemplateFieldError("expects a list of sound groups");
    // Groups are collected here and moved into the creator at the end. A mistake in the third
    // group therefore leaves the creator's list untouched and not half replaced, and reading the
    // field again replaces the groups instead of adding to them.
    std::vector<Platform::Audio::SoundGroupDefinition> groups;
    for (const auto& g : v) {
        // The order of these tests matters. contains gives false on a value that is no object, and
        // g["Variations"] may be touched just after contains has found the key, because reading an
        // absent key of a const object is undefined in the library. The last test refuses an empty
        // list of variations.
        if (!g.is_object() || !g.contains("Name") || !g.contains("Variations") || !g["Variations"].is_array() || g["Variations"].empty()) {
            throw TemplateFieldError("expects each sound group to have a Name and Variations");
        }
        Platform::Audio::SoundGroupDefinition group;
        // The name is read before the variations so that an error in one of them can say which
        // group it belongs to.
        Read(g["Name"], group.Name);
        // Loop and Bus are optional. When a key is absent its member keeps the value the
        // definition starts with, so the defaults live in SoundGroupDefinition and not here.
        if (g.contains("Loop")) Read(g["Loop"], group.Loop);
        if (g.contains("Bus")) Read(g["Bus"], group.Bus);
        for (const auto& var : g["Variations"]) {
            // A variation without a Name fails the whole field. It is not skipped, since a group
            // with a variation silently gone would play differently from what the template says.
            if (!var.is_object() || !var.contains("Name")) throw TemplateFieldError("expects each variation of \"" + group.Name + "\" to have a Name");
            Platform::Audio::SoundVariationDefinition variation;
            Read(var["Name"], variation.Name);
            // Absent lengths and volumes keep the defaults of the variation's definition, just as
            // the group's own optional keys do.
            if (var.contains("ClipLength")) Read(var["ClipLength"], variation.ClipLength);
            if (var.contains("Volume")) Read(var["Volume"], variation.Volume);
            group.Variations.push_back(std::move(variation));
        }
        groups.push_back(std::move(group));
    }
    creator.Groups = std::move(groups);
}

// C is named by the caller and F is deduced, so the lambdas passed in can take auto& and stay
// short. The registered name is what a button's Method key has to spell.
template <class C, class F>
void Action(const char* name, F call) {
    // The callable is copied into the stored action and runs long after this function has
    // returned, so it must not capture references to locals of the registering function.
    UI::UIClickAction::RegisterAction(name, [call](GameObject& target) {
        // The component is looked up on the target at the moment of the click. A button may thus
        // point at an object that gets its component later, and a click on a target without the
        // component does nothing.
        if (C* component = target.GetComponent<C>()) call(*component);
    });
}

// A reward widget's parts and the offset of its tooltip.
template <class W>
void RegisterRewardWidget(const char* name) {
    // The widget types passed as W need members with just these names, which the compiler checks
    // for each type. MultiplayerRewardGui is registered apart from these with the same keys and a
    // tint of its own, so a key added here for all reward widgets has to be added there as well.
    ComponentTypeRegistry::Register<W>(name)
        .Link("RaritySprite", Ref(&W::RaritySprite))
        .Link("IconSprite", Ref(&W::IconSprite))
        .Link("RankIconSprite", Ref(&W::RankIconSprite))
        .Link("QuantityLabel", Ref(&W::QuantityLabel))
        .Link("QuantityBorder", Ref(&W::QuantityBorder))
        .Custom("PositionToShowTooltip", [](W& widget, const nlohmann::json& v) { Platform::TemplateValues::Read(v, widget.PositionToShowTooltip); });
}

// Registers the interface's building blocks: buttons and their click actions, states, popups, the
// state machine and the handlers around it. The other groups build on these types, as nearly any
// screen template has a state, a panel and some buttons.
void RegisterInterface() {
    ComponentTypeRegistry::Register<UI::UIClickAction>("UIClickAction")
        .Link("Target", Ref(&UI::UIClickAction::Target))
        .Field("DoubleClick", &UI::UIClickAction::DoubleClick)
        .Custom("Method", [](UI::UIClickAction& action, const nlohmann::json& v) {
            Platform::TemplateValues::Read(v, action.Method);
            // Checked as the template is read, so a misspelt action stops the load and not a
            // player's tap. It also sets an order: the action of a button has to be registered
            // before the first template with that button is read.
            if (!UI::UIClickAction::HasAction(action.Method)) throw TemplateFieldError("names no click action: \"" + action.Method + "\"");
        });
    // UIPressAction is the interface layer's own (UI::UITemplateTypes), so that its popups' templates load
    // wherever those types are registered.
    RegisterOnce<UI::UIPassiveButtonEnhanced>("UIPassiveButtonEnhanced");
    // A type without fields still has to be registered, as the registry is where a template's type
    // name is looked up.
    ComponentTypeRegistry::Register<Platform::UI::InputBlocker>("InputBlocker");
    RegisterOnce<Platform::UI::Table>("Table", [](auto& table) {
        // Sort below is compared as a JSON value, so there is no separate test for a string: a
        // number, or "alphabetic" in lower case, equals neither name and falls through to the
        // error.
        table.Field("Columns", &Platform::UI::Table::Columns)
            .Field("Padding", &Platform::UI::Table::Padding)
            .Custom("Sort", [](Platform::UI::Table& t, const nlohmann::json& v) {
                // "None" keeps the children's order, "Alphabetic" orders them by name.
                if (v == "None") t.Sort = Platform::UI::Table::Sorting::None;
                else if (v == "Alphabetic") t.Sort = Platform::UI::Table::Sorting::Alphabetic;
                else throw TemplateFieldError("expects \"None\" or \"Alphabetic\"");
            });
    });

    ComponentTypeRegistry::Register<UI::BasePanel>("BasePanel");
    // Each state class is registered under its own name with the same four keys, Type, Panel,
    // SubStateList and PopupList. A template picks the class by the name and writes the rest
    // alike.
    UIStateFields(ComponentTypeRegistry::Register<UI::CVUIState>("CVUIState"));
    // Boss selection's root: a player without a boss enters it at the race screen.
    UIStateFields(ComponentTypeRegistry::Register<UI::CharacterCreationState>("CharacterCreationState"));
    // The lair's boss and social screens: states whose entry lays their screens out.
    UIStateFields(ComponentTypeRegistry::Register<UI::LairBossState>("LairBossState"));
    UIStateFields(ComponentTypeRegistry::Register<UI::LairSocialState>("LairSocialState"));
    // The level's interface, whose substate is chosen once the level is set up, and its panel, which
    // says when the player enters the gameplay screen and when the player has left it.
    UIStateFields(ComponentTypeRegistry::Register<UI::InGameState>("InGameState"));
    ComponentTypeRegistry::Register<GUI::Panels::InGamePanel>("InGamePanel");
    // A button that opens a substate of its parent state.
    ComponentTypeRegistry::Register<UI::CVUISubStateButton>("CVUISubStateButton")
        .Custom("StateType", TypeField(&UI::CVUISubStateButton::StateType))
        .Link("ParentState", Ref(&UI::CVUISubStateButton::ParentState));
    // A popup's Type is read with the same names as a state's, so a popup needs an entry in
    // CVUIPanelType before a template can give it one.
    ComponentTypeRegistry::Register<UI::CVUIPopup>("CVUIPopup")
        .Custom("Type", TypeField(&UI::CVUIPopup::Type))
        .Link("Panel", Ref(&UI::CVUIPopup::Panel));
    // The on-screen back: a screen's pushed back action, else the top popup, else the state's own back.
    ComponentTypeRegistry::Register<UI::CVUIBackButton>("CVUIBackButton");
    // A button that opens a scene state: the lair's way back to the boss selection.
    ComponentTypeRegistry::Register<UI::CVUISceneStateButton>("CVUISceneStateButton")
        .Custom("StateType", TypeField(&UI::CVUISceneStateButton::StateType))
        .Field("SingleTutorialType", &UI::CVUISceneStateButton::SingleTutorialType)
        .Field("MultiplayerTutorialType", &UI::CVUISceneStateButton::MultiplayerTutorialType);
    // States follows the template's order and is rebuilt on each binding. The first state is a
    // link of its own and is not taken from the front of that list.
    ComponentTypeRegistry::Register<UI::CVUIStateHolder>("CVUIStateHolder")
        .Link("InitialSceneState", Ref(&UI::CVUIStateHolder::InitialSceneState))
        .LinkList("States", Refs(&UI::CVUIStateHolder::States));
    SceneStateFields(ComponentTypeRegistry::Register<UI::CVUISceneState>("CVUISceneState"));
    // Has no keys beyond those of a plain scene state; the type name alone makes the template
    // build a GameplayState.
    SceneStateFields(ComponentTypeRegistry::Register<UI::GameplayState>("GameplayState"));
    // The development state that plays one location (never among the shipped scene states).
    SceneStateFields(ComponentTypeRegistry::Register<UI::TestGameplayState>("TestGameplayState"))
        .Custom("Location", [](UI::TestGameplayState& s, const nlohmann::json& v) { s.Location = LocationById(v); });
    // The first-battle tutorial's state: its location is an asset of the levels' folder ("levels/tutorial/
    // Location"), its stand-in player handler a scene template copied at each entry.
    SceneStateFields(ComponentTypeRegistry::Register<UI::InitialTutorialState>("InitialTutorialState"))
        .Custom("InitialTutorialLocation", [](UI::InitialTutorialState& s, const nlohmann::json& v) {
            std::string path;
            Platform::TemplateValues::Read(v, path);
            // Splits at the last slash into the loader's two arguments: "levels/tutorial/Location"
            // gives the folder "levels/tutorial" and the name "Location".
            const std::size_t slash = path.rfind('/');
            // A path without a slash has no folder to load from and is refused. The scenes' text
            // assets differ here: they fall back to the scenes' folder, while a location's path
            // has no such starting point.
            if (slash == std::string::npos) throw TemplateFieldError("expects a location's folder and name");
            // The asset is loaded while the state's template is read, so a missing or broken
            // location fails there and then, with the loader's error, and not when a player first
            // enters the tutorial.
            auto location = Platform::AssetLoader::Load<Level::LocationAsset>(path.substr(0, slash), path.substr(slash + 1));
            if (!location) throw TemplateFieldError(location.Error);
            s.InitialTutorialLocation = std::move(location.Asset);
        })
        .Custom("MockupPlayerHandler", TemplatePrototype(&UI::InitialTutorialState::MockupPlayerHandler));
    // Both arrays have one place per stage, so a stage's scene and its bundle stand at the same
    // index. Moving a name in one list means moving its partner in the other.
    SceneStateFields(ComponentTypeRegistry::Register<UI::LairState>("LairState"))
        .Custom("LairStateScenes", SixNames(&UI::LairState::LairStateScenes))
        .Custom("LairStateScenesAssetBundles", SixNames(&UI::LairState::LairStateScenesAssetBundles));
    using Machine = UI::CVUIStateMachine;
    // The state links are bound to CVUISceneState components or whatever the members declare, so a
    // link to an object without such a component reads empty. AllSceneStates keeps an entry for it
    // all the same, as Refs does not skip empty targets.
    ComponentTypeRegistry::Register<Machine>("CVUIStateMachine")
        .Link("FadePanel", Ref(&Machine::FadePanel))
        .Link("LoadingBar", Ref(&Machine::LoadingBar))
        .Link("LoadingHint", Ref(&Machine::LoadingHint))
        .Link("LoadingImage", Ref(&Machine::LoadingImage))
        .Link("InitialState", Ref(&Machine::InitialState))
        .LinkList("AllSceneStates", Refs(&Machine::AllSceneStates));
    // Two of the popups are named by path and kept as originals to copy, so their templates have
    // to be in the scenes' folder when this one is read. PreloadErrorPopup is a link, so it is an
    // object that already stands in the scene and needs no copy.
    ComponentTypeRegistry::Register<UI::PopupHandler>("PopupHandler")
        .Custom("SimplePopupTemplate", TemplatePrototype(&UI::PopupHandler::SimplePopupTemplate))
        .Custom("DownloadProfilePopupTemplate", TemplatePrototype(&UI::PopupHandler::DownloadProfilePopupTemplate))
        .Link("PreloadErrorPopup", Ref(&UI::PopupHandler::PreloadErrorPopup))
        .Custom("AssetToUnload", [](UI::PopupHandler& h, const nlohmann::json& v) { h.AssetToUnload = SceneTexture(v); });
    ComponentTypeRegistry::Register<UI::WarningHandler>("WarningHandler").Link("BottomLabel", Ref(&UI::WarningHandler::BottomLabel));
    ComponentTypeRegistry::Register<UI::ScreenBlocker>("ScreenBlocker");
    ComponentTypeRegistry::Register<Gameplay::GameLoop::GameLoopManager>("GameLoopManager");
    // The developer's unit tester, placed by hand in a level.
    ComponentTypeRegistry::Register<Gameplay::CVDebug::Test>("Test")
        .Field("MyselfName", &Gameplay::CVDebug::Test::MyselfName)
        .Field("AllyName", &Gameplay::CVDebug::Test::AllyName)
        .Field("EnemyName", &Gameplay::CVDebug::Test::EnemyName)
        .Field("IsBasicAttack", &Gameplay::CVDebug::Test::IsBasicAttack)
        .Custom("SlowEffect", [](Gameplay::CVDebug::Test& test, const nlohmann::json& v) {
            // Chance and Duration are both optional inside the object. An absent one keeps the
            // value the component was made with, so {"Duration": 2} changes the duration alone.
            if (!v.is_object()) throw TemplateFieldError("is no object of Chance and Duration");
            if (v.contains("Chance")) Platform::TemplateValues::Read(v["Chance"], test.SlowEffect.Chance);
            if (v.contains("Duration")) Platform::TemplateValues::Read(v["Duration"], test.SlowEffect.Duration);
        });
    // ReadSoundGroups already has the shape of a setter, component first and JSON second, so it is
    // passed as it is without a lambda around it.
    ComponentTypeRegistry::Register<Platform::Audio::SoundGroupCreator>("SoundGroupCreator").Custom("Groups", ReadSoundGroups);
    ComponentTypeRegistry::Register<UI::PendencyManager>("PendencyManager");
    // An action needs just the C++ class and a name. The popup's component type is not registered
    // in this function, and the lookup at the click does not ask for that.
    Action<UI::GenericConfirmationPopup>("GenericConfirmationPopup.Confirm", [](auto& p) { p.Confirm(); });
    Action<UI::GenericConfirmationPopup>("GenericConfirmationPopup.Cancel", [](auto& p) { p.Cancel(); });
}

// Registers what the scenes start from: the services kept for the whole run, the starters of the
// single scenes, the pools, and the name input and character selection screens. It makes the names
// known and no more; an object with one of these components comes into being when a template that
// names it is built.
void RegisterStarters() {
    ComponentTypeRegistry::Register<App::GameManager>("GameManager");
    // The device's back key, watched every frame for the whole run from the boot scene.
    ComponentTypeRegistry::Register<Device::AndroidUtil>("AndroidUtil");
    // The other device services: the push consent, the crash reports, the objects kept by quality.
    ComponentTypeRegistry::Register<Device::OneSignalManager>("OneSignalManager");
    ComponentTypeRegistry::Register<Device::CrashReportHandler>("CrashReportHandler");
    ComponentTypeRegistry::Register<Device::ObbDownloader>("ObbDownloader").Link("AllObjects", Ref(&Device::ObbDownloader::AllObjects));
    // The member is filled by the plain field reader, as its type is one that reader already
    // handles; a reader of its own is needed just where a value must be checked or converted.
    ComponentTypeRegistry::Register<Device::QualitySwitcher>("QualitySwitcher").Field("PossibleQualities", &Device::QualitySwitcher::PossibleQualities);
    ComponentTypeRegistry::Register<App::LoaderHandler>("LoaderHandler")
        .Link("LoadingPanelObject", Ref(&App::LoaderHandler::LoadingPanelObject));
    ComponentTypeRegistry::Register<App::PreloadSceneStarter>("PreloadSceneStarter")
        .Custom("VertexLightingConfig", [](App::PreloadSceneStarter& boot, const nlohmann::json& v) {
            // Lighting is parsed by the lighting types' own reader, so the format of this key is
            // set there and a change to it does not touch this registration.
            boot.VertexLightingConfig = LightingTemplateTypes::ReadSceneLighting(v);
        });
    // The player handler of a scene started without the boot (its template's copy gets a fresh one).
    // The run's badges, kept from the boot on.
    ComponentTypeRegistry::Register<Notifications::NotificationManager>("NotificationManager");
    // The player actions' service and its offline switch, kept from the boot on.
    ComponentTypeRegistry::Register<::Assets::Scripts::Service::PlayerService>("PlayerService");
    // The news and guild facades of the server, and the guild client with the relay of its
    // announcements to the guild badges, kept from the boot on.
    ComponentTypeRegistry::Register<::Assets::Scripts::Service::NewsService>("NewsService");
    // The leading colons start the lookup at the global namespace. Without them the compiler would
    // look outwards from Corvane::Game and could stop at Corvane's own Assets namespace. Mind the
    // spelling too: this service lives in Script, while the player and news services live in
    // Scripts.
    ComponentTypeRegistry::Register<::Assets::Script::Service::GuildService>("GuildService");
    ComponentTypeRegistry::Register<Guild::GuildManager>("GuildManager");
    ComponentTypeRegistry::Register<GuildBadgeRelay>("GuildBadgeRelay");
    ComponentTypeRegistry::Register<Players::PlayerHandler>("PlayerHandler");
    ComponentTypeRegistry::Register<App::CharacterSelectionSceneStarter>("CharacterSelectionSceneStarter");
    // The other scene starters: the lair's world, a menu scene's music, a scene started without the boot.
    ComponentTypeRegistry::Register<App::MenuAISceneStarter>("MenuAISceneStarter")
        .Field("SetVertexLightVariant", &App::MenuAISceneStarter::SetVertexLightVariant)
        .Custom("WorldCachedData", [](App::MenuAISceneStarter& starter, const nlohmann::json& v) { starter.WorldCachedData = SceneTextAsset(v); })
        .Link("SpawnPointHolders", Ref(&App::MenuAISceneStarter::SpawnPointHolders))
        .Link("UICamera", Ref(&App::MenuAISceneStarter::UICamera));
    ComponentTypeRegistry::Register<App::StarterMenu>("StarterMenu")
        .Custom("MusicIndex", [](App::StarterMenu& starter, const nlohmann::json& v) {
            // The numbers a template may use for music. The run has a gap, so 5 to 9 are refused
            // along with negative numbers and those above 11. The list is kept by hand: a music
            // added to the enum needs its number here before a template can name it.
            static constexpr int known[] = {0, 1, 2, 3, 4, 10, 11};
            // The type test stands first, and || stops there for anything that is no whole number,
            // so get<int> runs just on values it can convert.
            if (!v.is_number_integer() || std::find(std::begin(known), std::end(known), v.get<int>()) == std::end(known)) {
                throw TemplateFieldError("names no music");
            }
            // The cast itself checks nothing; it relies on the list above having let through the
            // number.
            starter.MusicIndex = static_cast<Sound::MusicList>(v.get<int>());
        })
        .Custom("AmbienceIndex", [](App::StarterMenu& starter, const nlohmann::json& v) {
            // Differs from the music numbers: 5 is accepted here and 11 is not. The two lists
            // therefore can't be merged into one.
            static constexpr int known[] = {0, 1, 2, 3, 4, 5, 10};
            if (!v.is_number_integer() || std::find(std::begin(known), std::end(known), v.get<int>()) == std::end(known)) {
                throw TemplateFieldError("names no ambience");
            }
            starter.AmbienceIndex = static_cast<Sound::AmbienceList>(v.get<int>());
        });
    ComponentTypeRegistry::Register<App::StarterPreLoad>("StarterPreLoad")
        .Field("GraphicsQuality", &App::StarterPreLoad::GraphicsQuality)
        .Custom("GuiStateMachineTemplate", TemplatePrototype(&App::StarterPreLoad::GuiStateMachineTemplate))
        .Link("PlayerTemplate", Ref(&App::StarterPreLoad::PlayerTemplate));
    // The units' spawn pools, kept from the boot on so that every scene's unload clears up its own.
    ComponentTypeRegistry::Register<Gameplay::Pool::PoolHandler>("PoolHandler");
    // A pool template the handler clones for a unit type: the name its clones register under, whether
    // they outlive the scene, and the prefabs each clone makes copies of as it wakes
    // ([{"Prefab": {"link": "Object"}, "PreloadAmount": n}]).
    ComponentTypeRegistry::Register<Platform::SpawnPool>("SpawnPool")
        .Field("PoolName", &Platform::SpawnPool::PoolName)
        .Field("DontDestroyOnLoad", &Platform::SpawnPool::DontDestroyOnLoad)
        .LinkedCustom("PrefabPools", [](Platform::SpawnPool& pool, const nlohmann::json& v, const Platform::TemplateLinks& links) {
            // PrefabPools needs LinkedCustom because its entries mix a link with a plain number,
            // which neither a link list nor a plain reader could take alone.
            if (!v.is_array()) throw TemplateFieldError("expects a list of {\"Prefab\", \"PreloadAmount\"}");
            // Emptied before the entries are read, since the field is read again for each copy of
            // the pool and the entries of an earlier pass would otherwise pile up.
            pool.PrefabPools.clear();
            for (const auto& e : v) {
                // The Prefab has to be there, while PreloadAmount may be left out and then keeps
                // the default of PrefabPool.
                if (!e.is_object() || !e.contains("Prefab")) throw TemplateFieldError("a prefab pool names its Prefab");
                Platform::SpawnPool::PrefabPool prefabPool;
                // Goes through the keys that are present and does not ask for the known ones. That
                // way an unknown key is noticed: a misspelt "PreloadAmmount" ends in the error
                // below, where a lookup by name would have missed it and used the default.
                for (const auto& [key, value] : e.items()) {
                    if (key == "Prefab") {
                        // The link is resolved against the objects of the template being bound, so
                        // a copied pool gets the prefab of its own copy when the field is read
                        // again. The pool refers to that object and does not make a copy here.
                        prefabPool.Prefab = &links.Resolve(Platform::TemplateValues::LinkName(value));
                    } else if (key == "PreloadAmount") {
                        Platform::TemplateValues::Read(value, prefabPool.PreloadAmount);
                        // Zero is allowed and asks for no copies in advance; a negative amount has
                        // no meaning and is refused.
                        if (prefabPool.PreloadAmount < 0) throw TemplateFieldError("expects a PreloadAmount of at least 0");
                    } else {
                        throw TemplateFieldError("a prefab pool has a Prefab and a PreloadAmount, not \"" + key + "\"");
                    }
                }
                pool.PrefabPools.push_back(prefabPool);
            }
        });
    // The on-screen log, which the first log call makes when the scene has none.
    ComponentTypeRegistry::Register<Util::Logging::DebugConsole>("DebugConsole")
        .Field("MaxMessages", &Util::Logging::DebugConsole::MaxMessages)
        .Field("Visible", &Util::Logging::DebugConsole::Visible);
    // The menus' effects (the currency flights of a purchase or a collection), pooled by the scene's
    // starter: a flight plays its source, trail and impact at once, and a few flights may overlap.
    ComponentTypeRegistry::Register<Gameplay::Pool::InterfacePool>("InterfacePool")
        .LinkList("PooledGFXs", [](Gameplay::Pool::InterfacePool& pool, const std::vector<Platform::Transform*>& effects) {
            // The template lists the effects alone, so all of them get the same capacity. An
            // effect that needs another number would need a new form of this field, with a number
            // beside each link.
            constexpr int32_t EachCapacity = 4;
            // Rebuilt on each binding, like the lists filled by Refs; this one can't use Refs
            // because each entry pairs the object with its capacity.
            pool._pooledGFXs.clear();
            for (Platform::Transform* effect : effects) pool._pooledGFXs.push_back({effect->GetGameObject(), EachCapacity});
        });
    // The key accountlinkButton starts with a small letter, unlike its neighbours, because it
    // repeats the member's name. Templates have to write it the same way.
    ComponentTypeRegistry::Register<Lair::PreLoadNameInputPanel>("PreLoadNameInputPanel")
        .Link("Input", Ref(&Lair::PreLoadNameInputPanel::Input))
        .Link("accountlinkButton", Ref(&Lair::PreLoadNameInputPanel::accountlinkButton));
    ComponentTypeRegistry::Register<HeadlessSelectionCamera>("HeadlessSelectionCamera").Field("Races", &HeadlessSelectionCamera::Races);
    // BossInfos links to a component whose type is registered just below. The order does no harm,
    // as the link is followed when a template is bound, and the lookup then goes by C++ type and
    // not by registered name.
    ComponentTypeRegistry::Register<Lair::CharacterSelectionPanel>("CharacterSelectionPanel")
        .Link("ParentState", Ref(&Lair::CharacterSelectionPanel::ParentState))
        .Link("ButtonRankUp", Ref(&Lair::CharacterSelectionPanel::ButtonRankUp))
        .Link("LabelHeaderRankUp", Ref(&Lair::CharacterSelectionPanel::LabelHeaderRankUp))
        .Link("LabelValueRankUp", Ref(&Lair::CharacterSelectionPanel::LabelValueRankUp))
        .Link("IconRankUp", Ref(&Lair::CharacterSelectionPanel::IconRankUp))
        .Link("ButtonFrame", Ref(&Lair::CharacterSelectionPanel::ButtonFrame))
        .Link("ButtonGFX", Ref(&Lair::CharacterSelectionPanel::ButtonGFX))
        .Link("BossInfos", Ref(&Lair::CharacterSelectionPanel::BossInfos));
    {
        using Box = Lair::CharacterSelectionBossInfos;
        // The braces around this part keep the short name Box from reaching the rest of the
        // function, where other registrations choose short names of their own.
        ComponentTypeRegistry::Register<Box>("CharacterSelectionBossInfos")
            .Link("LevelLabel", Ref(&Box::LevelLabel))
            .Link("ClassSprite", Ref(&Box::ClassSprite))
            .Link("NameLabel", Ref(&Box::NameLabel))
            .Link("TitleLabel", Ref(&Box::TitleLabel))
            .Link("SelectButtonLabel", Ref(&Box::SelectButtonLabel))
            .Link("SelectButtonBehaviour", Ref(&Box::SelectButtonBehaviour))
            .Link("BossDedidezuvuzFrameSprite", Ref(&Box::BossDedidezuvuzFrameSprite))
            .Link("BossDedidezuvuzIconSprite", Ref(&Box::BossDedidezuvuzIconSprite))
            .Link("BossLevelValueLabel", Ref(&Box::BossLevelValueLabel));
        // Acts on the box the button targets, so a template has to link its select button to the
        // object that carries CharacterSelectionBossInfos and not to the panel around it.
        Action<Box>("CharacterSelectionBossInfos.SelectBossButton", [](auto& box) { box.SelectBossButton(); });
    }
    // The rank-up button takes no press while hidden or still opening.
    Action<Lair::CharacterSelectionPanel>("CharacterSelectionPanel.OnOpenBossRankUpPopup", [](auto& p) {
        // The flag is read at the tap, so it may change at any time after the template is built.
        // The test covers the button alone: code that calls OnOpenBossRankUpPopup directly does
        // not pass through it.
        if (p.RankUpButtonEnabled) p.OnOpenBossRankUpPopup();
    });
    Action<Lair::CharacterSelectionPanel>("CharacterSelectionPanel.SelectButton", [](auto& p) { p.SelectButton(); });
    // There is one action per button because an action receives just its target object and no
    // argument. The number of the button therefore has to be part of the name, and a seventh
    // button would need both a new method and a new action.
    Action<Lair::CharacterSelectionPanel>("CharacterSelectionPanel.NavButtonOne", [](auto& p) { p.NavButtonOne(); });
    Action<Lair::CharacterSelectionPanel>("CharacterSelectionPanel.NavButtonTwo", [](auto& p) { p.NavButtonTwo(); });
    Action<Lair::CharacterSelectionPanel>("CharacterSelectionPanel.NavButtonThree", [](auto& p) { p.NavButtonThree(); });
    Action<Lair::CharacterSelectionPanel>("CharacterSelectionPanel.NavButtonFour", [](auto& p) { p.NavButtonFour(); });
    Action<Lair::CharacterSelectionPanel>("CharacterSelectionPanel.NavButtonFive", [](auto& p) { p.NavButtonFive(); });
    Action<Lair::CharacterSelectionPanel>("CharacterSelectionPanel.NavButtonSix", [](auto& p) { p.NavButtonSix(); });
    Action<Lair::CharacterSelectionPanel>("CharacterSelectionPanel.OnGameSettingsClick", [](auto& p) { p.OnGameSettingsClick(); });
}

// Registers the map screen from the outside in: the panel, the playthrough buttons, the map's
// controller, its nodes, the details a node opens, and the reward and objective rows shown there.
// Some of these are used beyond the map, such as the objective row that the ranked level panel
// fills too.
void RegisterWorldMap() {
    namespace Map = GUI::WorldMap;
    // A centre point placed for the screen's shape, and a continent tinted by its playthrough's chapter.
    ComponentTypeRegistry::Register<Map::MapNodeCenterAdjuster>("MapNodeCenterAdjuster")
        .Field("WidePosition", &Map::MapNodeCenterAdjuster::WidePosition)
        .Field("PortraitPosition", &Map::MapNodeCenterAdjuster::PortraitPosition);
    ComponentTypeRegistry::Register<Map::MapContinentChecker>("MapContinentChecker")
        .Custom("RequirementConfig", [](Map::MapContinentChecker& checker, const nlohmann::json& v) {
            if (!v.is_array()) throw TemplateFieldError("expects a list of playthrough requirements");
            // The old rows go before the new ones are read, so a template without any requirement,
            // written as [], leaves the continent with none.
            checker.RequirementConfig.clear();
            for (const auto& entry : v) {
                Map::MapContinentChecker::ChapterRequiredPerPlaythrough row;
                // Both numbers have to be present and whole before a row is made. The tests run
                // from left to right: an object first, then its keys, then their types, and each
                // one makes the next one valid to ask.
                if (!entry.is_object() || !entry.contains("PlaythroughIndex") || !entry.contains("RequiredChapter") ||
                    !entry["PlaythroughIndex"].is_number_integer() || !entry["RequiredChapter"].is_number_integer()) {
                    throw TemplateFieldError("a requirement names its PlaythroughIndex and RequiredChapter as whole numbers");
                }
                row.PlaythroughIndex = entry["PlaythroughIndex"].get<int>();
                row.RequiredChapter = entry["RequiredChapter"].get<int>();
                checker.RequirementConfig.push_back(row);
            }
        });
    ComponentTypeRegistry::Register<Platform::TouchLayer>("TouchLayer").Field("Name", &Platform::TouchLayer::Name);
    ComponentTypeRegistry::Register<Platform::ScreenTransformGesture>("ScreenTransformGesture")
        .Link("Layer", Ref(&Platform::ScreenTransformGesture::Layer));
    // Three of these links, CurrentMapController, PlayButtonEnhanced and RaidButtonEnhanced, go to
    // members of the panel itself; the rest go into its References struct through the two-step
    // Ref. Moving a member between the two means changing its line here, while the template stays
    // as it is.
    ComponentTypeRegistry::Register<Map::MapPanel>("MapPanel")
        .Link("CurrentMapController", Ref(&Map::MapPanel::CurrentMapController))
        .Link("InformationPanel", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::InformationPanel))
        .Link("PlayButtonEnhanced", Ref(&Map::MapPanel::PlayButtonEnhanced))
        .Link("RaidButtonEnhanced", Ref(&Map::MapPanel::RaidButtonEnhanced))
        .Link("MapBackButton", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::MapBackButton))
        .Link("InformationTransform", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::InformationTransform))
        .Link("PlayButtonTransform", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::PlayButtonTransform))
        .Link("EventBaloon", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::EventBaloon))
        .Link("CameraDimensionsHandler", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::CameraDimensionsHandler))
        .Link("PlaythroughScrollBlocker3DUI", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::PlaythroughScrollBlocker3DUI))
        .Link("MapFollowerHandler", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::MapFollowerHandler))
        .Link("MapFollower", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::MapFollower))
        .Link("MapFollowerOptional", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::MapFollowerOptional))
        .Link("PlaythroughButtonTable", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::PlaythroughButtonTable))
        .Link("PlaythroughButtonBlueprint", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::PlaythroughButtonBlueprint))
        .Link("MapHolder", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::MapHolder))
        .Link("CenterMap", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::CenterMap))
        .Link("CenterNode", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::CenterNode))
        .Link("WorldMapInfosPanel", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::WorldMapInfosPanel))
        .Link("PlaythroughButtonHolder", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::PlaythroughButtonHolder))
        .Link("LastButtonSpace", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::LastButtonSpace))
        .Link("MapOverlay", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::MapOverlay))
        .Link("CallbackToUpdateCamera", Ref(&Map::MapPanel::References, &Map::MapPanelReferences::CallbackToUpdateCamera));
    using Playthrough = Map::PlaythroughButton;
    // The timer's parts lie three steps down, in TimerLabelConfig.References, which is one step
    // deeper than Ref can reach. That is why TimerLabelHolder and TimerLabel below have lambdas of
    // their own.
    ComponentTypeRegistry::Register<Playthrough>("PlaythroughButton")
        .Link("UIPassiveButtonEnhanced", Ref(&Playthrough::UIPassiveButtonEnhanced))
        .Link("LabelName", Ref(&Playthrough::LabelName))
        .Link("LabelNameShadow", Ref(&Playthrough::LabelNameShadow))
        .Link("Glow", Ref(&Playthrough::Glow))
        .Link("Sprite", Ref(&Playthrough::Sprite))
        .Link("Blocker", Ref(&Playthrough::Blocker))
        .Link("TimerLabelHolder", [](Playthrough& b, Transform& t) { b.TimerLabelConfig.References.LabelHolder = t.GetGameObject(); })
        .Link("TimerLabel", [](Playthrough& b, Transform& t) {
            // Empty when the linked object carries no Label, for example on a first pass before
            // the object has its components; the next pass sets it again.
            b.TimerLabelConfig.References.Label = t.GetGameObject()->GetComponent<Platform::UI::Label>();
        })
        .Custom("TimerHolderWhen", [](Playthrough& b, const nlohmann::json& v) {
            // Goes through the shared reader, so the buttons and the map's nodes accept the same
            // two numbers and give the same error.
            b.TimerLabelConfig.References.TimerHolderWhen = ReadTimerHolderWhen(v);
        });
    // A map's pan limits and scale at a zoom: {"TopLeft": [x, y, 0], "BottomRight": [x, y, 0], "Scale": [x, y, z]}.
    const auto mapBounds = [](GUI::WorldMap::MapBounds Map::MapController::* member) {
        // Makes one setter per bounds member, so the controller's four bounds share a single
        // format and a single error. The member pointer is captured by value, so the setters stay
        // valid after this function and its local mapBounds are gone.
        return [member](Map::MapController& map, const nlohmann::json& v) {
            if (!v.is_object() || !v.contains("TopLeft") || !v.contains("BottomRight") || !v.contains("Scale")) {
                throw TemplateFieldError("expects TopLeft, BottomRight and Scale");
            }
            // Corners are written with three numbers, but the bounds are flat, so they are read as
            // 3D points and z is dropped. A TopLeft of [-4, 3, 0] becomes (-4, 3), and a z other
            // than 0 would change nothing.
            Platform::Vector3 topLeft;
            Platform::Vector3 bottomRight;
            Platform::TemplateValues::Read(v["TopLeft"], topLeft);
            Platform::TemplateValues::Read(v["BottomRight"], bottomRight);
            // Taken after both corners have been read, so an error in a corner leaves the old
            // bounds whole. Scale is then read straight into its member, with all three numbers
            // kept.
            GUI::WorldMap::MapBounds& bounds = map.*member;
            bounds.TopLeftPosition = Platform::Vector2(topLeft.x, topLeft.y);
            bounds.BottomRightPosition = Platform::Vector2(bottomRight.x, bottomRight.y);
            Platform::TemplateValues::Read(v["Scale"], bounds.Scale);
        };
    };
    // The four bounds keys have the same form and differ just in the member they fill.
    // ContinentMapRenderer is a list in the template's order, one entry per linked renderer
    // object.
    ComponentTypeRegistry::Register<Map::MapController>("MapController")
        .Custom("MinimumBounds", mapBounds(&Map::MapController::MinimumBounds))
        .Custom("MaximumBounds", mapBounds(&Map::MapController::MaximumBounds))
        .Custom("MinimumIdealBounds", mapBounds(&Map::MapController::MinimumIdealBounds))
        .Custom("MaximumIdealBounds", mapBounds(&Map::MapController::MaximumIdealBounds))
        .Link("CenterMap", Ref(&Map::MapController::CenterMap))
        .Link("CenterNode", Ref(&Map::MapController::CenterNode))
        .Link("BackgroundMapRenderer", Ref(&Map::MapController::BackgroundMapRenderer))
        .LinkList("ContinentMapRenderer", Refs(&Map::MapController::ContinentMapRenderer));
    ComponentTypeRegistry::Register<Platform::TextMesh>("TextMesh");
    // Location is looked up in the content as the node's template is read, so a map can't be built
    // before the content's locations are loaded, and one node with an unknown id stops its
    // template.
    ComponentTypeRegistry::Register<Map::Node>("Node")
        .Custom("Location", [](Map::Node& node, const nlohmann::json& v) { node.Location = LocationById(v); })
        .Link("ActiveInfos", Ref(&Map::Node::ActiveInfos))
        .Link("InactiveInfos", Ref(&Map::Node::InactiveInfos))
        .Link("QuestMarker", Ref(&Map::Node::QuestMarker))
        .Link("QuestMarkerOptional", Ref(&Map::Node::QuestMarkerOptional))
        .Link("NodeCenter", Ref(&Map::Node::NodeCenter))
        .Link("TimerLabelHolder", [](Map::Node& n, Transform& t) { n.TimerLabelConfig.References.LabelHolder = t.GetGameObject(); })
        .Link("TimerLabel", [](Map::Node& n, Transform& t) {
            // An interface label, or a text in the world beside the node.
            n.TimerLabelConfig.References.Label = t.GetGameObject()->GetComponent<Platform::UI::Label>();
            // Both lookups are made on the same object. A target that carries one of the two
            // leaves the other member empty, so the code that shows the time has to test which one
            // is set. Writing both each time also clears what an earlier pass left.
            n.TimerLabelConfig.References.Text3D = t.GetGameObject()->GetComponent<Platform::TextMesh>();
        })
        .Custom("TimerHolderWhen", [](Map::Node& n, const nlohmann::json& v) {
            n.TimerLabelConfig.References.TimerHolderWhen = ReadTimerHolderWhen(v);
        })
        .Link("InfosHolder", Ref(&Map::Node::InfosHolder))
        .Link("NodeRenderer", Ref(&Map::Node::NodeRenderer))
        // Each title a text in the world with its renderer.
        .LinkList("Labels", [](Map::Node& n, const std::vector<Transform*>& targets) {
            n.Labels.clear();
            for (Transform* t : targets) {
                // Text and renderer are taken from the same object and kept as a pair, so they
                // can't get out of step. Either half may be empty if the object lacks that
                // component.
                n.Labels.push_back({t->GetGameObject()->GetComponent<Platform::TextMesh>(), t->GetGameObject()->GetComponent<Platform::MeshRenderer>()});
            }
        })
        // [{"PlaythroughIndex": 0, "Texture": "..."}, ...]: the model's texture per playthrough.
        .Custom("TextureByPlaythoughs", [](Map::Node& n, const nlohmann::json& v) {
            if (!v.is_array()) throw TemplateFieldError("expects a list of {\"PlaythroughIndex\", \"Texture\"}");
            n.TextureByPlaythoughs.clear();
            for (const auto& entry : v) {
                // The texture has to be a string and the index a whole number; both are tested
                // here so that the conversions below can't throw an error of the library's own.
                if (!entry.is_object() || !entry.contains("PlaythroughIndex") || !entry.contains("Texture") ||
                    !entry["PlaythroughIndex"].is_number_integer() || !entry["Texture"].is_string()) {
                    throw TemplateFieldError("expects a list of {\"PlaythroughIndex\", \"Texture\"}");
                }
                // Just the texture's name is kept, nothing is loaded. A wrong name is therefore
                // not noticed while the template is read, unlike a picture given as bundle and
                // texture, which is loaded on the spot.
                n.TextureByPlaythoughs.push_back({entry["PlaythroughIndex"].get<int>(), entry["Texture"].get<std::string>()});
            }
        });
    // The tap is handled by the targeted node itself, so each node's button has to link to its own
    // node.
    Action<Map::Node>("Node.OnTap", [](auto& n) { n.OnTap(); });
    using Details = Map::MapNodeOpenPanel;
    // The keys repeat the members' names letter for letter, so MutliplayerRewardPrefab and
    // EventBaloon have to be written that way in the templates. A tidier spelling here would have
    // to be made there as well.
    ComponentTypeRegistry::Register<Details>("MapNodeOpenPanel")
        .Link("LevelDescriptionPrefab", Ref(&Details::LevelDescriptionPrefab))
        .Link("BonusDescriptionPrefab", Ref(&Details::BonusDescriptionPrefab))
        .Link("LevelObjectivePrefab", Ref(&Details::LevelObjectivePrefab))
        .Link("LevelObjectiveCompletedPrefab", Ref(&Details::LevelObjectiveCompletedPrefab))
        .Link("LevelDescriptionTable", Ref(&Details::LevelDescriptionTable))
        .Link("SpecialEventSpace", Ref(&Details::SpecialEventSpace))
        .Link("SpecialObjectivesWidget", Ref(&Details::SpecialObjectivesWidget))
        .Link("RewardsGrid", Ref(&Details::RewardsGrid))
        .Link("MutliplayerRewardPrefab", Ref(&Details::MutliplayerRewardPrefab))
        .Link("RaidButton", Ref(&Details::RaidButton))
        .Link("EventBaloon", Ref(&Details::EventBaloon))
        .LinkList("LocationQuestButtons", Refs(&Details::LocationQuestButtons))
        .LinkList("MapTitlesReferences", Refs(&Details::MapTitlesReferences));
    // A level's mode prize among its rewards: a minion of its chest.
    using Prize = GUI::Rewards::MultiplayerRewardGui;
    ComponentTypeRegistry::Register<Prize>("MultiplayerRewardGui")
        .Link("RaritySprite", Ref(&Prize::RaritySprite))
        .Link("IconSprite", Ref(&Prize::IconSprite))
        .Link("RankIconSprite", Ref(&Prize::RankIconSprite))
        .Link("QuantityLabel", Ref(&Prize::QuantityLabel))
        .Link("QuantityBorder", Ref(&Prize::QuantityBorder))
        .Custom("PositionToShowTooltip", [](Prize& prize, const nlohmann::json& v) { Platform::TemplateValues::Read(v, prize.PositionToShowTooltip); })
        .Custom("DisabledColorTint", [](Prize& prize, const nlohmann::json& v) {
            // [0.5, 0.5, 0.5] and [0.5, 0.5, 0.5, 1] both pass, a list of two or five does not.
            // The size is tested before the conversion so that the author is told the expected
            // form.
            if (!v.is_array() || (v.size() != 3 && v.size() != 4)) throw TemplateFieldError("expects [r, g, b] or [r, g, b, a] from 0 to 1");
            prize.DisabledColorTint = v.get<Platform::Color>();
        });
    // The reward widgets that carry their own tooltip, laid out by the reward grids' templates: the
    // recipe and crafted-item one, the booster's, the mineral's and the potion's. The templates bind
    // the widget's press and release to its tooltip.
    RegisterRewardWidget<GUI::Rewards::TooltipRewardItemGui>("TooltipRewardItemGui");
    RegisterRewardWidget<GUI::Rewards::RewardItemGuiBooster>("RewardItemGuiBooster");
    RegisterRewardWidget<GUI::Rewards::RewardMineralGui>("RewardMineralGui");
    RegisterRewardWidget<GUI::Rewards::PotionRewardGui>("PotionRewardGui");
    Action<GUI::Rewards::TooltipRewardItemGui>("TooltipRewardItemGui.ShowTooltip", [](auto& widget) { widget.ShowTooltip(); });
    Action<GUI::Rewards::TooltipRewardItemGui>("TooltipRewardItemGui.HideTooltip", [](auto& widget) { widget.HideTooltip(); });
    using Title = Map::MapTitleReferences;
    // PlaythroughIndex ties a title to one playthrough; the details panel above holds the titles
    // as a list of these components, so each linked object has to carry a MapTitleReferences.
    ComponentTypeRegistry::Register<Title>("MapTitleReferences")
        .Link("Holder", [](Title& t, Transform& holder) { t.Holder = holder.GetGameObject(); })
        .Field("PlaythroughIndex", &Title::PlaythroughIndex)
        .Link("TitleLocalizeLabel", Ref(&Title::TitleLocalizeLabel));
    ComponentTypeRegistry::Register<Map::LevelButtonGui>("LevelButtonGui").Link("TitleLabel", Ref(&Map::LevelButtonGui::TitleLabel));
    // RankedLevelView looks for this component on a row and calls its Setup. A row template
    // without it is not an error there; the row just stays as the template drew it.
    ComponentTypeRegistry::Register<GUI::ObjectiveItemGui>("ObjectiveItemGui")
        .Link("Label", Ref(&GUI::ObjectiveItemGui::Label))
        .Link("LabelLocalize", Ref(&GUI::ObjectiveItemGui::LabelLocalize))
        .Link("Toggle", Ref(&GUI::ObjectiveItemGui::Toggle))
        .Link("SuccessIcon", Ref(&GUI::ObjectiveItemGui::SuccessIcon))
        .Link("FailureIcon", Ref(&GUI::ObjectiveItemGui::FailureIcon));
}

// Registers the lair's screens, and with them some things used elsewhere: the boss stats types,
// the rank-up popup, the configuration holder of the boot scene and the boost icon. A scene
// outside the lair can therefore depend on this function as well.
void RegisterLair() {
    ComponentTypeRegistry::Register<Lair::LairPanel>("LairPanel").Link("BossDummy", Ref(&Lair::LairPanel::BossDummy));
    Action<Lair::LairPanel>("LairPanel.OnGameSettingsClick", [](auto& p) { p.OnGameSettingsClick(); });
    ComponentTypeRegistry::Register<Lair::NavigationBarHandler>("NavigationBarHandler");
    ComponentTypeRegistry::Register<Lair::NavigationBarButton>("NavigationBarButton")
        .Custom("StateType", TypeField(&Lair::NavigationBarButton::StateType))
        .Link("ParentState", Ref(&Lair::NavigationBarButton::ParentState));
    // The button knows its own StateType and ParentState from the template, so one action serves
    // all buttons of the bar and no argument is needed.
    Action<Lair::NavigationBarButton>("NavigationBarButton.OnButtonClicked", [](auto& b) { b.OnButtonClicked(); });
    ComponentTypeRegistry::Register<Lair::InformationBarHandler>("InformationBarHandler")
        .Link("BossArea", Ref(&Lair::InformationBarHandler::BossArea))
        .Link("LuckyCharmTooltipWidget", Ref(&Lair::InformationBarHandler::LuckyCharmTooltipWidget))
        .Link("ExperienceTooltipWidget", Ref(&Lair::InformationBarHandler::ExperienceTooltipWidget))
        .Link("PlayerName", Ref(&Lair::InformationBarHandler::PlayerName))
        .Link("BossName", Ref(&Lair::InformationBarHandler::BossName))
        .Link("SoftCurrencyLabel", Ref(&Lair::InformationBarHandler::SoftCurrencyLabel))
        .Link("HardCurrencyLabel", Ref(&Lair::InformationBarHandler::HardCurrencyLabel))
        .Link("LuckyCharmCurrencyLabel", Ref(&Lair::InformationBarHandler::LuckyCharmCurrencyLabel))
        .Link("ExperienceLevelLabel", Ref(&Lair::InformationBarHandler::ExperienceLevelLabel))
        .Link("ExperienceLevelLabelPlayer", Ref(&Lair::InformationBarHandler::ExperienceLevelLabelPlayer))
        .Link("LuckyCharmTooltipLabel", Ref(&Lair::InformationBarHandler::LuckyCharmTooltipLabel))
        .Link("ExperienceTooltipLabel", Ref(&Lair::InformationBarHandler::ExperienceTooltipLabel))
        .Link("PlayerExperienceBar", Ref(&Lair::InformationBarHandler::PlayerExperienceBar))
        .Link("ExperienceBar", Ref(&Lair::InformationBarHandler::ExperienceBar));
    // The boss area's lucky-charm chooser: its amount labels and its two step buttons.
    using CharmDisplay = Lair::LuckyCharmAmmountDisplay;
    // The labels and buttons belong to a References struct inside the display's Widget. For the
    // labels, the lambda makes a Refs setter for that inner struct and applies it at once, which
    // keeps the clearing and the order of Refs. For the buttons it calls On directly with the type
    // the field holds.
    ComponentTypeRegistry::Register<CharmDisplay>("LuckyCharmAmmountDisplay")
        .Field("FollowsChosenLevel", &CharmDisplay::FollowsChosenLevel)
        .LinkList("CurrentAmmountLabels",
                  [](CharmDisplay& d, const std::vector<Transform*>& t) { Refs(&VIP::LuckyCharmAmmountWidget::WidgetReferences::CurrentAmmountLabels)(d.Widget.References, t); })
        .Link("IncreaseQuantityButton", [](CharmDisplay& d, Transform& t) { d.Widget.References.IncreaseQuantityButton = On<UI::UIButtonEnhanced>(t); })
        .Link("DecreaseQuantityButton", [](CharmDisplay& d, Transform& t) { d.Widget.References.DecreaseQuantityButton = On<UI::UIButtonEnhanced>(t); });
    Action<CharmDisplay>("LuckyCharmAmmountDisplay.OnIncreaseClicked", [](auto& d) { d.OnIncreaseClicked(); });
    Action<CharmDisplay>("LuckyCharmAmmountDisplay.OnDecreaseClicked", [](auto& d) { d.OnDecreaseClicked(); });
    Action<CharmDisplay>("LuckyCharmAmmountDisplay.EditQuantity", [](auto& d) { d.EditQuantity(); });
    // The tooltips show while their button is held.
    Action<Lair::InformationBarHandler>("InformationBarHandler.ShowLuckyCharmTooltip", [](auto& b) { b.ShowLuckyCharmTooltip(); });
    Action<Lair::InformationBarHandler>("InformationBarHandler.HideLuckyCharmTooltip", [](auto& b) { b.HideLuckyCharmTooltip(); });
    Action<Lair::InformationBarHandler>("InformationBarHandler.ShowExperienceTooltip", [](auto& b) { b.ShowExperienceTooltip(); });
    Action<Lair::InformationBarHandler>("InformationBarHandler.HideExperienceTooltip", [](auto& b) { b.HideExperienceTooltip(); });
    Action<Lair::InformationBarHandler>("InformationBarHandler.EditBossName", [](auto& b) { b.EditBossName(); });
    Action<Lair::InformationBarHandler>("InformationBarHandler.RefillLuckyCharm", [](auto& b) { b.RefillLuckyCharm(); });
    Action<Lair::InformationBarHandler>("InformationBarHandler.BuyMoreSoftCurrency", [](auto& b) { b.BuyMoreSoftCurrency(); });
    Action<Lair::InformationBarHandler>("InformationBarHandler.BuyMoreHardCurrency", [](auto& b) { b.BuyMoreHardCurrency(); });
    // The boss rank-up popup, from its bundle (the lair's home and the selection's rank-up button).
    UI::UITemplateTypes::RegisterPopup<Lair::DedidezuvuzPopup>("DedidezuvuzPopup");
    Action<Lair::InformationBarHandler>("InformationBarHandler.ChangePlayerAvatar", [](auto& b) { b.ChangePlayerAvatar(); });
    // Runs that registrar in the middle of this function, so the stats types are known together
    // with the rest of the lair's and no caller has to remember a further step.
    Lair::BossStatsTemplateType::Register();
    // The boot scene's holder of the authored configuration, filled from its folder as it is built.
    RegisterOnce<Utils::ConfigAssetHolder>("ConfigAssetHolder",
                                           [](auto& holder) { holder.Field("AuthoredFolder", &Utils::ConfigAssetHolder::AuthoredFolder); });
    ComponentTypeRegistry::Register<Lair::BossPanel>("BossPanel")
        .Link("StateToListenTo", Ref(&Lair::BossPanel::StateToListenTo))
        .Link("CharacterStatsDisplay", Ref(&Lair::BossPanel::CharacterStatsDisplay))
        .Link("StatsHandler", Ref(&Lair::BossPanel::StatsHandler));
    // The action is added here, next to the boss panel, though the type is not registered by this
    // function itself. The two are independent: an action finds its component by C++ class, a
    // template finds its type by name.
    Action<Lair::BossStatsHandler>("BossStatsHandler.ToggleStats", [](auto& s) { s.ToggleStats(); });
    ComponentTypeRegistry::Register<Lair::BossViewControl>("BossViewControl")
        .Link("Target", Ref(&Lair::BossViewControl::Target))
        .Field("Sensibility", &Lair::BossViewControl::Sensibility)
        .Field("MinScale", &Lair::BossViewControl::MinScale)
        .Field("MaxScale", &Lair::BossViewControl::MaxScale);
    ComponentTypeRegistry::Register<Lair::ClassSkillsPanel>("ClassSkillsPanel")
        .Link("SkillUnlockButton", [](Lair::ClassSkillsPanel& panel, Platform::Transform& t) {
            panel.SkillUnlockButton = t.GetGameObject()->GetComponent<Platform::UI::Sprite>();
        })
        // [{"SlotId": 0, "TierId": 0}, ...]: each node's tree position and its tier row.
        .Custom("Nodes", [](Lair::ClassSkillsPanel& panel, const nlohmann::json& v) {
            if (!v.is_array()) throw TemplateFieldError("expects a list of {\"SlotId\", \"TierId\"}");
            // Cleared so that the layout holds exactly the nodes of the last reading; doubled
            // nodes would give two entries for one place in the tree.
            panel.LayoutNodes.clear();
            for (const auto& node : v) {
                // value(), used below, throws the library's own type error on anything but an
                // object, so this test comes first to give the template's author the usual
                // message.
                if (!node.is_object()) throw TemplateFieldError("expects a list of {\"SlotId\", \"TierId\"}");
                Lair::ClassSkillsPanel::Node n;
                // A missing SlotId or TierId is not skipped: value() turns it into a JSON null,
                // and that null is handed to Read like any other value.
                Platform::TemplateValues::Read(node.value("SlotId", nlohmann::json()), n.SlotId);
                Platform::TemplateValues::Read(node.value("TierId", nlohmann::json()), n.TierId);
                panel.LayoutNodes.push_back(n);
            }
        })
        // [{"TierIndex": 0, "TierMaxPoints": 2, "IsNextTierPassive": false}, ...]: the tier rows.
        .Custom("Tiers", [](Lair::ClassSkillsPanel& panel, const nlohmann::json& v) {
            if (!v.is_array()) throw TemplateFieldError("expects a list of tiers");
            panel.LayoutTiers.clear();
            for (const auto& tier : v) {
                if (!tier.is_object()) throw TemplateFieldError("expects a list of tiers");
                Lair::ClassSkillTier t;
                Platform::TemplateValues::Read(tier.value("TierIndex", nlohmann::json()), t.TierIndex);
                Platform::TemplateValues::Read(tier.value("TierMaxPoints", nlohmann::json()), t.TierMaxPoints);
                // The one optional part of a tier. A missing key reads as false, so a template has
                // to mention it just where the next tier is passive.
                Platform::TemplateValues::Read(tier.value("IsNextTierPassive", false), t.IsNextTierPassive);
                panel.LayoutTiers.push_back(t);
            }
        });
    Action<Lair::ClassSkillsPanel>("ClassSkillsPanel.UnlockSkill", [](auto& p) { p.UnlockSkill(); });
    Action<Lair::ClassSkillsPanel>("ClassSkillsPanel.RespecSkills", [](auto& p) { p.RespecSkills(); });
    // The tree's nodes, their icons and the equip bar, dragged by a finger as a player drags them.
    ComponentTypeRegistry::Register<Lair::ClassSkillItem>("ClassSkillItem")
        .Field("SlotId", &Lair::ClassSkillItem::SlotId)
        .Field("TierId", &Lair::ClassSkillItem::TierId);
    using ActiveNode = Lair::ClassSkillItemActive;
    // SlotId and TierId are declared in the base class, so their member pointers have the base's
    // type, while the field function is asked for a member of ClassSkillItemActive. The cast from
    // a base's member to a derived class's member is a valid one and changes nothing but the type.
    ComponentTypeRegistry::Register<ActiveNode>("ClassSkillItemActive")
        .Field("SlotId", static_cast<int ActiveNode::*>(&Lair::ClassSkillItem::SlotId))
        .Field("TierId", static_cast<int ActiveNode::*>(&Lair::ClassSkillItem::TierId));
    ComponentTypeRegistry::Register<Lair::ClassSkillDraggable>("ClassSkillDraggable");
    ComponentTypeRegistry::Register<Lair::ClassSkillSlot>("ClassSkillSlot").Field("SlotIndex", &Lair::ClassSkillSlot::SlotIndex);
    // CloneOnDrag is inherited from DragDropItem and needs the cast for the same reason as the
    // slot numbers above. The three keys after it start with a small letter, as their members do.
    ComponentTypeRegistry::Register<Lair::SkillTreeDragDropItem>("SkillTreeDragDropItem")
        .Field("CloneOnDrag", static_cast<bool Lair::SkillTreeDragDropItem::*>(&Platform::UI::DragDropItem::CloneOnDrag))
        .Field("destroyOnEmptyTarget", &Lair::SkillTreeDragDropItem::destroyOnEmptyTarget)
        .Field("resetPositionOnDrop", &Lair::SkillTreeDragDropItem::resetPositionOnDrop)
        .Field("changeParentToContainer", &Lair::SkillTreeDragDropItem::changeParentToContainer);
    RegisterOnce<Platform::UI::DragDropContainer>("DragDropContainer");
    // An inventory cell: its drag copies the cell, the panel decides where the copy lands.
    RegisterOnce<UI::UIDragDropItemEnhanced>("UIDragDropItemEnhanced", [](auto& type) {
        // The lambda receives the builder by reference and adds to the registration just made.
        // When another registrar has already added the type, the lambda is not called at all, and
        // CloneOnDrag is known just if that other place has listed it.
        type.Field("CloneOnDrag", static_cast<bool UI::UIDragDropItemEnhanced::*>(&Platform::UI::DragDropItem::CloneOnDrag));
    });
    RegisterOnce<Lair::Items::ItemSlot>("ItemSlot", [](auto& type) {
        type.Link("Notification", Ref(&Lair::Items::ItemSlot::Notification));
    });
    using Inventory = Lair::Items::InventoryPanel;
    // EquipmentSlotsArray takes its order from the template, one entry per link, so a slot's place
    // in the template is its index in the array. Reordering the links there moves the slots for
    // the code that uses the index. WeapoinFilterButton is spelled like its member and has to be
    // written so in the template.
    ComponentTypeRegistry::Register<Inventory>("InventoryPanel")
        .Link("ItemTemplate", Ref(&Inventory::ItemTemplate))
        .Link("ItemListGrid", Ref(&Inventory::ItemListGrid))
        .LinkList("EquipmentSlotsArray", Refs(&Inventory::EquipmentSlotsArray))
        .Link("BossPlaceholder", Ref(&Inventory::BossPlaceholder))
        .Link("ItemFilterHolder", Ref(&Inventory::ItemFilterHolder))
        .Link("HelmetFilterButton", Ref(&Inventory::HelmetFilterButton))
        .Link("ChestFilterButton", Ref(&Inventory::ChestFilterButton))
        .Link("ShoulderFilterButton", Ref(&Inventory::ShoulderFilterButton))
        .Link("HandsFilterButton", Ref(&Inventory::HandsFilterButton))
        .Link("LegsFilterButton", Ref(&Inventory::LegsFilterButton))
        .Link("WeapoinFilterButton", Ref(&Inventory::WeapoinFilterButton))
        .Link("AnyFingerFilterButton", Ref(&Inventory::AnyFingerFilterButton))
        .Link("EquipForSaleTemplate", Ref(&Inventory::EquipForSaleTemplate))
        .Link("SellingGrid", Ref(&Inventory::SellingGrid))
        .Link("SellingPanelHolder", Ref(&Inventory::SellingPanelHolder))
        .Link("DescriptionPanelHolder", Ref(&Inventory::DescriptionPanelHolder))
        .Link("SellButtonHolder", Ref(&Inventory::SellButtonHolder))
        .Link("SellButton", Ref(&Inventory::SellButton))
        .Link("SellButtonConfirmHolder", Ref(&Inventory::SellButtonConfirmHolder))
        .Link("SellButtonConfirmBehavior", Ref(&Inventory::SellButtonConfirmBehavior));
    {
        using Sell = Lair::Items::SellButton;
        // The four colours are converted straight from JSON to Color, and each has a key of its
        // own, so a template sets the active and inactive look of the text and of the gold apart.
        ComponentTypeRegistry::Register<Sell>("SellButton")
            .Link("Background", Ref(&Sell::Background))
            .Link("Border", Ref(&Sell::Border))
            .Link("Text", Ref(&Sell::Text))
            .Link("GoldIcon", Ref(&Sell::GoldIcon))
            .Link("GoldText", Ref(&Sell::GoldText))
            .Custom("ActivatedColor", [](Sell& b, const nlohmann::json& v) { b.ActivatedColor = v.get<Platform::Color>(); })
            .Custom("DeactivatedColor", [](Sell& b, const nlohmann::json& v) { b.DeactivatedColor = v.get<Platform::Color>(); })
            .Custom("GoldActivatedColor", [](Sell& b, const nlohmann::json& v) { b.GoldActivatedColor = v.get<Platform::Color>(); })
            .Custom("GoldDeactivatedColor", [](Sell& b, const nlohmann::json& v) { b.GoldDeactivatedColor = v.get<Platform::Color>(); });
    }
    {
        using Entry = Lair::Items::EquipForSale;
        // Entry is a name for this block alone; the shop's registration further down uses the same
        // short name for another type.
        ComponentTypeRegistry::Register<Entry>("EquipForSale")
            .Link("UpgradeSprite", Ref(&Entry::UpgradeSprite))
            .Link("FrameSprite", Ref(&Entry::FrameSprite))
            .Link("IconSprite", Ref(&Entry::IconSprite));
        Action<Entry>("EquipForSale.OnClick", [](auto& e) { e.OnClick(); });
    }
    ComponentTypeRegistry::Register<Lair::Items::InventoryFilter>("InventoryFilter")
        .Field("FilterIndex", &Lair::Items::InventoryFilter::FilterIndex);
    // The filter's number comes from its FilterIndex field, so one action serves all the filter
    // buttons, each acting on its own component.
    Action<Lair::Items::InventoryFilter>("InventoryFilter.OnClick", [](auto& f) { f.OnClick(); });
    Action<Lair::Items::ItemSlot>("ItemSlot.OnButtonClicked", [](auto& c) { c.OnButtonClicked(); });
    Action<Inventory>("InventoryPanel.SellItem", [](auto& p) { p.SellItem(); });
    Action<Inventory>("InventoryPanel.ConfirmSellingItems", [](auto& p) { p.ConfirmSellingItems(); });
    Action<Inventory>("InventoryPanel.CancelSellingItems", [](auto& p) { p.CancelSellingItems(); });
    Action<Inventory>("InventoryPanel.ToggleSkins", [](auto& p) { p.ToggleSkins(); });
    // The home screen: the VIP tier, the boss's running boosts from their template, the offers button.
    using Home = Lair::BossHomePanel;
    // The offer's parts go into OfferIconReferences through the two-step Ref. Mind the first of
    // them: the template's key OfferIcon fills the member called Parent, while the other four keys
    // are named like their members.
    ComponentTypeRegistry::Register<Home>("BossHomePanel")
        .Link("VIPTierLabel", Ref(&Home::VIPTierLabel))
        .Link("BoostTemplate", Ref(&Home::BoostTemplate))
        .Link("BoostGrid", Ref(&Home::BoostGrid))
        .Link("DiscordAnimation", Ref(&Home::DiscordAnimation))
        .Link("DiscordHolder", Ref(&Home::DiscordHolder))
        .Link("DynamicShopBaloon", Ref(&Home::DynamicShopBaloon))
        .Link("ShopEventBaloon", Ref(&Home::ShopEventBaloon))
        .Link("GuildEventBaloon", Ref(&Home::GuildEventBaloon))
        .Link("SoftEventBaloon", Ref(&Home::SoftEventBaloon))
        .Link("OfferIcon", Ref(&Home::OfferIconReferences, &Offer::GUI::OfferLairIconReferences::Parent))
        .Link("OfferTexture", Ref(&Home::OfferIconReferences, &Offer::GUI::OfferLairIconReferences::OfferTexture))
        .Link("NameLabel", Ref(&Home::OfferIconReferences, &Offer::GUI::OfferLairIconReferences::NameLabel))
        .Link("TimerLabel", Ref(&Home::OfferIconReferences, &Offer::GUI::OfferLairIconReferences::TimerLabel))
        .Link("AvailableOffersCountLabel", Ref(&Home::OfferIconReferences, &Offer::GUI::OfferLairIconReferences::AvailableOffersCountLabel));
    // A lair panel sliding in and out with the HUD tweener on its object.
    ComponentTypeRegistry::Register<Lair::BossPanelsBase>("BossPanelsBase");
    Action<Home>("BossHomePanel.OpenShopOffers", [](auto& p) { p.OpenShopOffers(); });
    Action<Home>("BossHomePanel.OpenDiscord", [](auto& p) { p.OpenDiscord(); });
    Action<Home>("BossHomePanel.FeedbackButton", [](auto& p) { p.FeedbackButton(); });
    // Registered just if the type is not there yet, as the boost icon is not the lair's alone by
    // name; the fields listed here count in that case and are skipped otherwise.
    RegisterOnce<InGameBoostIcon>("InGameBoostIcon", [](auto& icon) {
        icon.Link("IconTexture", Ref(&InGameBoostIcon::IconTexture))
            .Custom("TooltipOffset",
                    [](InGameBoostIcon& boost, const nlohmann::json& v) {
                        // A value that is no list, or whose first two entries are not numbers,
                        // leaves the offset as it was and raises no error. Numbers after the
                        // second are ignored, so [12, -30, 0] gives (12, -30).
                        if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number()) {
                            boost.TooltipOffset = Platform::Vector2(v[0].get<float>(), v[1].get<float>());
                        }
                    })
            .Link("TooltipButton", Ref(&InGameBoostIcon::TooltipButton))
            .Link("EndTimeWidget", Ref(&InGameBoostIcon::EndTimeWidget))
            .Link("EndTimeLabel", Ref(&InGameBoostIcon::EndTimeLabel));
    });
    using Craft = Lair::Items::CraftPanel;
    // SlotObjects is filled in the template's order, so an object's place in that list is its
    // index for the panel. CraftingTime and AlloySlotCount are plain values and keep the
    // component's defaults when the template leaves them out.
    ComponentTypeRegistry::Register<Craft>("CraftPanel")
        .Field("CraftingTime", &Craft::CraftingTime)
        .Field("AlloySlotCount", &Craft::AlloySlotCount)
        .Link("Preview", Ref(&Craft::Preview))
        .LinkList("SlotObjects", Refs(&Craft::SlotObjects))
        .Link("FilterDPSButton", Ref(&Craft::FilterDPSButton))
        .Link("FilterTankButton", Ref(&Craft::FilterTankButton))
        .Link("FilterRegenButton", Ref(&Craft::FilterRegenButton))
        .Link("FilterSpeedButton", Ref(&Craft::FilterSpeedButton))
        .Link("FilterEnhancerButton", Ref(&Craft::FilterEnhancerButton))
        .Link("FilterRuneButton", Ref(&Craft::FilterRuneButton))
        .Link("CraftMaterialTemplate", Ref(&Craft::CraftMaterialTemplate))
        .Link("CraftRuneMaterialTemplate", Ref(&Craft::CraftRuneMaterialTemplate));
    // An entry of the crafting lists: the panel fills its mineral and count when it shows a kind.
    ComponentTypeRegistry::Register<Lair::Items::CraftMaterial>("CraftMaterial");
    Action<Craft>("CraftPanel.CraftButton", [](auto& p) { p.CraftButton(); });
    // The filter methods take a flag, and each of the six buttons passes false for it. Code that
    // wants the other behaviour has to call the method itself, as an action has no way to carry an
    // argument from the template.
    Action<Craft>("CraftPanel.FilterIron", [](auto& p) { p.FilterIron(false); });
    Action<Craft>("CraftPanel.FilterTitanium", [](auto& p) { p.FilterTitanium(false); });
    Action<Craft>("CraftPanel.FilterObsidian", [](auto& p) { p.FilterObsidian(false); });
    Action<Craft>("CraftPanel.FilterAdamantite", [](auto& p) { p.FilterAdamantite(false); });
    Action<Craft>("CraftPanel.FilterGems", [](auto& p) { p.FilterGems(false); });
    Action<Craft>("CraftPanel.FilterRunes", [](auto& p) { p.FilterRunes(false); });
    ComponentTypeRegistry::Register<Lair::Items::SchematicsPanel>("SchematicsPanel")
        .Link("ParentState", Ref(&Lair::Items::SchematicsPanel::ParentState))
        .Link("RaceFilter", Ref(&Lair::Items::SchematicsPanel::RaceFilter))
        .Link("RankFilter", Ref(&Lair::Items::SchematicsPanel::RankFilter))
        .Link("ClassFilter", Ref(&Lair::Items::SchematicsPanel::ClassFilter))
        .Link("TierFilter", Ref(&Lair::Items::SchematicsPanel::TierFilter))
        .Link("RegularToggle", Ref(&Lair::Items::SchematicsPanel::RegularToggle))
        .Link("SkinToggle", Ref(&Lair::Items::SchematicsPanel::SkinToggle))
        .Link("SlotBadgeTemplate", Ref(&Lair::Items::SchematicsPanel::SlotBadgeTemplate))
        .Link("RowTemplate", Ref(&Lair::Items::SchematicsPanel::RowTemplate));
    // The list's row template: its slots, in order.
    ComponentTypeRegistry::Register<Lair::Items::SchematicSet>("SchematicSet").LinkList("Slots", Refs(&Lair::Items::SchematicSet::Slots));
    Action<Lair::Items::SchematicsFilterHandler>("SchematicsFilterHandler.OpenFilter", [](auto& bar) { bar.OpenFilter(); });
    // Registered for the toggle's class and not for the schematics panel, so a toggle on another
    // screen can use the same action name, provided the button's target carries the
    // ToggleComponent.
    Action<UI::ToggleComponent>("ToggleComponent.OnToggle", [](auto& toggle) { toggle.OnToggle(); });
    ComponentTypeRegistry::Register<Lair::Items::SchematicSelectedPanel>("SchematicSelectedPanel")
        .Link("DroppedGrid", Ref(&Lair::Items::SchematicSelectedPanel::DroppedGrid))
        .Link("DroppedItemTemplate", Ref(&Lair::Items::SchematicSelectedPanel::DroppedItemTemplate));
}

// The daily quest page and its rows, the login rewards screen, its effects and day slots, and the
// reward choice popup that fills day slots with a day's choices.
void RegisterDaily() {
    using Quests = DailyQuests::DailyQuestPanel;
    using Row = DailyQuests::DailyQuestItem;
    // RowTemplate is an object of its own, described by the DailyQuestItem registration that
    // follows. The page and its rows are separate components, so a key for a row's label belongs
    // there and not here.
    ComponentTypeRegistry::Register<Quests>("DailyQuestPanel")
        .Link("DailyQuestsGrid", Ref(&Quests::DailyQuestsGrid))
        .Link("RowTemplate", Ref(&Quests::RowTemplate))
        .Link("LoadingHandler", Ref(&Quests::LoadingHandler))
        .Link("DailyQuestsPanel", Ref(&Quests::DailyQuestsPanel))
        .Link("DailyQuestsCompletedLabel", Ref(&Quests::DailyQuestsCompletedLabel))
        .Link("CountdownLabel", Ref(&Quests::CountdownLabel))
        .Link("ButtonVideoReward", Ref(&Quests::ButtonVideoReward))
        .Link("ButtonReduceCooldown", Ref(&Quests::ButtonReduceCooldown))
        .Link("LabelVideoReward", Ref(&Quests::LabelVideoReward))
        .Link("LabelReduceCooldownButton", Ref(&Quests::LabelReduceCooldownButton))
        .Link("BoosterObject", Ref(&Quests::BoosterObject));
    ComponentTypeRegistry::Register<Row>("DailyQuestItem")
        .Link("NotificationIcon", Ref(&Row::NotificationIcon))
        .Link("ProgressionBar", Ref(&Row::ProgressionBar))
        .Link("Progression", Ref(&Row::Progression))
        .Link("CollectButton", Ref(&Row::CollectButton))
        .Link("GoldRewardTxt", Ref(&Row::GoldRewardTxt))
        .Link("RubyRewardTxt", Ref(&Row::RubyRewardTxt))
        .Link("XpRewardTxt", Ref(&Row::XpRewardTxt));
    // Collect runs on the row that the button targets. Each row's button has to link to its own
    // row, or the tap would act on another quest.
    Action<Row>("DailyQuestItem.Collect", [](auto& row) { row.Collect(); });
    Action<Quests>("DailyQuestPanel.CollectVideoReward", [](auto& page) { page.CollectVideoReward(); });
    Action<Quests>("DailyQuestPanel.WatchVideo", [](auto& page) { page.WatchVideo(); });

    using Slot = LoginRewards::DailyRewardSlot;
    // The slot is used in more than one place, in the login rewards screen and in the reward
    // choice popup, so a key changed here affects the templates of both.
    ComponentTypeRegistry::Register<Slot>("DailyRewardSlot")
        .Link("ItemOutterFrameSprite", Ref(&Slot::ItemOutterFrameSprite))
        .Link("GenericIcon", Ref(&Slot::GenericIcon))
        .Link("QuantityLabel", Ref(&Slot::QuantityLabel))
        .Link("CollectedIcon", Ref(&Slot::CollectedIcon))
        .Link("Notification", Ref(&Slot::Notification));
    // One action for all slots, wherever they stand; what a tap means has to be decided by the
    // slot itself, since the action tells it nothing about the screen around it.
    Action<Slot>("DailyRewardSlot.OnButtonClicked", [](auto& slot) { slot.OnButtonClicked(); });
    using Rewards = LoginRewards::DailyRewardsPanel;
    ComponentTypeRegistry::Register<Rewards>("DailyRewardsPanel")
        .Link("NoRewardSelectedContainer", Ref(&Rewards::NoRewardSelectedContainer))
        .Link("SelectedRewardContainer", Ref(&Rewards::SelectedRewardContainer))
        .Link("SelectedRewardSlot", Ref(&Rewards::SelectedRewardSlot))
        .Link("SelectedRewardButton", Ref(&Rewards::SelectedRewardButton))
        .Link("DailyRewardPrefab", Ref(&Rewards::DailyRewardPrefab))
        .Link("DailyRewardGrid", Ref(&Rewards::DailyRewardGrid))
        .Link("BundleLabel", Ref(&Rewards::BundleLabel))
        .Link("CountdownLabel", Ref(&Rewards::CountdownLabel));
    Action<Rewards>("DailyRewardsPanel.CollectReward", [](auto& panel) { panel.CollectReward(); });
    using Effects = LoginRewards::DailyRewardsFX;
    // The moving item, its start and its target are three separate links, so a template can move
    // the two placeholders and change the flight without any change to the code.
    ComponentTypeRegistry::Register<Effects>("DailyRewardsFX")
        .Link("ScreenBlackFade", Ref(&Effects::ScreenBlackFade))
        .Link("SelectedDailyRewardItemSprite", Ref(&Effects::SelectedDailyRewardItemSprite))
        .Link("SelectedDailyRewardItemPivot", Ref(&Effects::SelectedDailyRewardItemPivot))
        .Link("SelectedDailyRewardItem", Ref(&Effects::SelectedDailyRewardItem))
        .Link("SelectedDailyRewardItemOriginalPlaceholder", Ref(&Effects::SelectedDailyRewardItemOriginalPlaceholder))
        .Link("SelectedDailyRewardItemTargetPlaceholder", Ref(&Effects::SelectedDailyRewardItemTargetPlaceholder));
    using Choice = GUI::Panels::RewardConfirmationPopup;
    // Both lists are rebuilt from the template on each binding, in its order. An empty list in the
    // template leaves the member empty and does not keep older entries.
    UI::UITemplateTypes::RegisterPopup<Choice>("RewardConfirmationPopup")
        .LinkList("RewardSlots", Refs(&Choice::RewardSlots))
        .LinkList("RewardClassSprites", Refs(&Choice::RewardClassSprites));
}

// The lair shop: its state, the screen and its tab buttons, the boosters tab and its entries.
void RegisterShop() {
    // Spells out the same four keys that UIStateFields gives the other interface states. A key
    // added or changed there has to be added or changed here too, or the shop's state alone would
    // not know it.
    ComponentTypeRegistry::Register<GUI::CVShopState>("CVShopState")
        .Custom("Type", TypeField(&UI::CVUIState::Type))
        .Link("Panel", Ref(&UI::CVUIState::Panel))
        .LinkedCustom("SubStateList", [](GUI::CVShopState& s, const nlohmann::json& v, const Platform::TemplateLinks& links) {
            s.SubStateList = Game::TemplateLinks::Edges<UI::CVUIStateTransition, UI::CVUIState>(v, links, false);
        })
        .LinkList("PopupList", Refs(&UI::CVUIState::PopupList));
    using Shop::ShopPanel;
    ComponentTypeRegistry::Register<ShopPanel>("ShopPanel")
        .LinkList("NavButtons", Refs(&ShopPanel::NavButtons))
        .LinkList("SubPanels", Refs(&ShopPanel::SubPanels))
        .Custom("SubPanelTypes", [](ShopPanel& panel, const nlohmann::json& v) {
            // SubPanelTypes holds state names and not links, which is why it is read here by hand
            // and not by Refs like the two lists above it.
            if (!v.is_array()) throw TemplateFieldError("expects a list of interface states");
            panel.SubPanelTypes.clear();
            // Each name goes through PanelType, so an unknown one stops the template with that
            // name in the message. The types keep the order in which the template lists them.
            for (const auto& type : v) panel.SubPanelTypes.push_back(PanelType(type));
        });
    ComponentTypeRegistry::Register<Shop::ShopNavigationButton>("ShopNavigationButton")
        .Custom("PanelType", TypeField(&Shop::ShopNavigationButton::PanelType));
    // The button carries its PanelType from the template, so this one action is enough for all the
    // shop's tabs.
    Action<Shop::ShopNavigationButton>("ShopNavigationButton.OnButtonClicked", [](auto& b) { b.OnButtonClicked(); });
    using Boosters = GUI::Panels::ShopBoostersPanel;
    ComponentTypeRegistry::Register<Boosters>("ShopBoostersPanel")
        .Link("BoosterItemPrefab", Ref(&Boosters::BoosterItemPrefab))
        .Link("BoosterGrid", Ref(&Boosters::BoosterGrid))
        .Link("EventBaloon", Ref(&Boosters::EventBaloon))
        .Link("SelectedBoosterDescription", Ref(&Boosters::SelectedBoosterDescription))
        .Link("PriceHardIcon", Ref(&Boosters::PriceHardIcon))
        .Link("PriceSoftIcon", Ref(&Boosters::PriceSoftIcon))
        .Link("VipPointsHolder", Ref(&Boosters::VipPointsHolder))
        .Link("PriceLabel", Ref(&Boosters::PriceLabel))
        .Link("VipPointsLabel", Ref(&Boosters::VipPointsLabel))
        .Link("CountLabel", Ref(&Boosters::CountLabel))
        .Link("DecreaseButton", Ref(&Boosters::DecreaseButton))
        .Link("IncreaseButton", Ref(&Boosters::IncreaseButton))
        .Link("ModelHolder", Ref(&Boosters::ModelHolder))
        .Link("ModelLight", Ref(&Boosters::ModelLight))
        .Link("ModelParent", Ref(&Boosters::ModelParent))
        .LinkList("ModelPlaceholders", Refs(&Boosters::ModelPlaceholders))
        .Link("ModelOverlaySprite", Ref(&Boosters::ModelOverlaySprite))
        .Link("LoadingHandler", Ref(&Boosters::LoadingHandler))
        .Link("BackgroundGFX", Ref(&Boosters::BackgroundGFX))
        .Field("CounterInterval", &Boosters::CounterInterval);
    // These three actions act on the panel, which holds the chosen booster and the count, so the
    // buttons link to the panel's object and not to the booster's entry in the grid.
    Action<Boosters>("ShopBoostersPanel.BuyBooster", [](auto& p) { p.BuyBooster(); });
    Action<Boosters>("ShopBoostersPanel.Increment", [](auto& p) { p.Increment(); });
    Action<Boosters>("ShopBoostersPanel.Decrement", [](auto& p) { p.Decrement(); });
    using Entry = GUI::Panels::ShopItemBooster;
    ComponentTypeRegistry::Register<Entry>("ShopItemBooster")
        .Link("BoosterPrice", Ref(&Entry::BoosterPrice))
        .Link("BoosterBackground", Ref(&Entry::BoosterBackground))
        .Link("PriceHardIcon", Ref(&Entry::PriceHardIcon))
        .Link("PriceSoftIcon", Ref(&Entry::PriceSoftIcon))
        .Link("Highlight", Ref(&Entry::Highlight))
        .Link("BoosterArrow", Ref(&Entry::BoosterArrow));
    // The entry's own tap, in contrast, targets the entry, since that is the component that knows
    // which booster was tapped.
    Action<Entry>("ShopItemBooster.Clicked", [](auto& e) { e.Clicked(); });
}

}  // namespace

// The one entry point for everything above, to be called once and before the first scene template
// is read. Unlike RegisterOnce, most of the code here registers its names without looking whether
// they are already there.
void SceneTemplateTypes::Register() {
    RegisterInterface();
    RegisterStarters();
    RegisterWorldMap();
    RegisterLair();
    RegisterDaily();
    RegisterShop();
    // The boss creation screens have a registrar of their own, called from here so that one call
    // covers them as well.
    BossCreationTemplateTypes::Register();
}

}  // namespace Corvane::Game
