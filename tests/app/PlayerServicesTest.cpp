/*
 * Runs the adapters between the player's code and the interface against a real popup handler:
 * popups opened and closed by id, warnings, the ranked rewards popup, the back key, the class
 * skills events and resource loading. The fixture installs a content source that hands out
 * templates built in the tests, and its recorder collects the popups' answers in one list.
 * Opening, closing and loading take frames, so the tests step between an action and its check. The
 * interface state is static and is taken down after each test; the ranked tests add bundles on
 * disk, which need their own pump.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/LoaderHandler.h"
#include "app/ResourcesUtil.h"
#include "app/adapters/BackKeyInterface.h"
#include "app/adapters/ClassSkillsEvents.h"
#include "app/adapters/PlayerPopups.h"
#include "app/assets/AssetBundleUtil.h"
#include "app/assets/BundleTextures.h"
#include "app/assets/CVAssetManager.h"
#include "app/popups/IInventoryFullPopup.h"
#include "app/popups/RankedRewardsPopup.h"
#include "core/loop/JobManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleFetch.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"
#include "ui/WarningHandler.h"

namespace {

using Corvane::App::PlayerPopups;
using Corvane::App::RankedRewardsPopup;
using Corvane::Device::BackKeyRules;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::GenericConfirmationPopup;
using Corvane::UI::PopupHandler;
using Platform::GameObject;

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// Bundle templates by asset name; with Hold set, a template arrives only when Arrive is called.
class TemplateContent : public Corvane::UI::IUIContent {
public:
    std::unordered_map<std::string, GameObject*> Templates;
    bool Hold = false;
    std::function<void()> Held;

    // Each key is its own text, so a title such as "Sell?" reads the same on the label whether or
    // not it was looked up.
    std::optional<std::string> Text(std::string_view key) const override { return std::string(key); }
    void LoadBundle(const std::string&, std::function<void()> loaded) override { loaded(); }
    void LoadTemplate(const std::string&, const std::string& assetName,
                      std::function<void(GameObject*)> loaded) override {
        auto it = Templates.find(assetName);
        // For an unknown asset name the callback is never called, so a test must register its
        // template before it opens the popup.
        if (it == Templates.end()) return;
        GameObject* found = it->second;
        if (Hold) {
            // There is room for one held arrival: a second load during Hold would replace the
            // first, whose callback would then never run.
            Held = [found, loaded = std::move(loaded)]() { loaded(found); };
        } else {
            loaded(found);
        }
    }
    void Arrive() {
        // The callback is moved out and the member emptied before the call, so a callback that
        // loads another template can store it in Held without losing it. A second Arrive then
        // finds nothing to run.
        auto held = std::move(Held);
        Held = nullptr;
        if (held) held();
    }
};

// A popup template of class P with its labels and rows.
template <class P>
GameObject* Template(const char* name) {
    GameObject* root = GameObject::Create(name);
    // The root is made inactive before the popup component is added, so the component starts out
    // on an inactive object.
    root->SetActive(false);
    auto* popup = root->AddComponent<P>();
    popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
    popup->PopupTitle = Child(root, "Title")->AddComponent<Platform::UI::Label>();
    popup->PopupDescription = Child(root, "Description")->AddComponent<Platform::UI::Label>();
    // The two button rows are separate objects: the single one carries the Ok label, the multiple
    // one Confirm and Cancel.
    GameObject* single = Child(root, "Single");
    GameObject* multiple = Child(root, "Multiple");
    popup->SingleButtonHolder = single;
    popup->MultipleButtonHolder = multiple;
    popup->PopupOkButtonLabel = Child(single, "Ok")->AddComponent<Platform::UI::Label>();
    popup->PopupConfirmButtonLabel = Child(multiple, "Confirm")->AddComponent<Platform::UI::Label>();
    popup->PopupCancelButtonLabel = Child(multiple, "Cancel")->AddComponent<Platform::UI::Label>();
    return root;
}

// Stands in for the inventory popup by being both a popup the handler can show and the interface
// that takes the pending items. It records what it is given; the tests get back to it with a
// dynamic_cast from the handler's current popup.
class PendingItemsPopup : public GenericConfirmationPopup, public Corvane::App::IInventoryFullPopup {
public:
    std::vector<Corvane::Units::Items::InventoryItem> Pending;
    int SoldAll = 0;
    void SetPendingItems(const std::vector<Corvane::Units::Items::InventoryItem>& items) override { Pending = items; }
    void SellAllPendingItems() override { ++SoldAll; }
};

// One report from a popup's buttons: which way it was answered and the id it was opened under.
struct Answer {
    bool Confirmed;
    int Id;
};

class PlayerServicesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The installed content is a fixture member held by pointer, so TearDown has to uninstall
        // it before the fixture is gone.
        Corvane::UI::UIContent::Install(&content);
        handler = GameObject::Create("PopupHandler")->AddComponent<PopupHandler>();
        handler->SimplePopupTemplate = Template<GenericConfirmationPopup>("Simple");
    }
    void TearDown() override {
        // The engine goes down first, while the content is still installed, and the statics the
        // interface used are cleared after it.
        EngineFixture::TearDown();
        Platform::Tweening::Tweens::Release();
        Corvane::UI::CVUIState::ResetStatics();
        Corvane::UI::UIContent::Install(nullptr);
    }

    // Each call gives a new callback onto the same list, so the list's size also shows whether a
    // refused or closed popup has reported. The callback captures the fixture and must not be
    // called after it.
    Corvane::Network::Service::RequestCallback<bool, int> Recorder() {
        return [this](bool confirmed, int id) { answers.push_back({confirmed, id}); };
    }

    TemplateContent content;
    PopupHandler* handler = nullptr;
    std::vector<Answer> answers;
};

// An open the handler takes answers an id at once; the buttons report with that id and the close by
// id closes that popup. A second open while the first still opens is refused and answers 0.
TEST_F(PlayerServicesTest, PlayerPopupsAnswerWithTheirIdAndCloseByIt) {
    PlayerPopups popups;
    const int id = popups.OpenConfirmPopup(Recorder(), "Sell?", "All of it", "GenericConfirm", "GenericCancel");
    ASSERT_NE(id, 0);
    EXPECT_EQ(popups.OpenSimplePopup(Recorder(), "T", "D", "Ok"), 0) << "refused while the first one opens";
    // The template was handed over within the open call, so the popup can already be looked up by
    // id and its texts are set, although it is still opening.
    GenericConfirmationPopup* popup = popups.PopupOf(id);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PopupTitle->Text(), "Sell?");
    Step(3);
    popup->Confirm();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Confirmed);
    EXPECT_EQ(answers[0].Id, id);
    popups.ClosePopup(id);
    // Closing takes frames too; after them the handler's count is back to zero and the id no
    // longer leads to a popup.
    Step(3);
    EXPECT_EQ(handler->OpenCount(), 0u);
    EXPECT_EQ(popups.PopupOf(id), nullptr);

    const int second = popups.OpenSimplePopup(Recorder(), "T", "D", "Ok");
    EXPECT_NE(second, 0);
    // An id is not reused after its popup has closed, so a late close with the old id cannot hit
    // the new popup.
    EXPECT_NE(second, id);
}

// The request pipeline's error popup opens above one still opening (no can-open check), where an
// ordinary popup waits; it answers and closes by its id like the player's.
TEST_F(PlayerServicesTest, TheRequestPipelinesErrorPopupOpensAboveOneStillOpening) {
    PlayerPopups popups;
    // The seven-argument open is called through the pipeline's interface, on the same object that
    // serves the player, so both share one set of ids.
    Corvane::Network::Service::IPopupOpener& pipeline = popups;
    const int first = popups.OpenConfirmPopup(Recorder(), "Sell?", "All of it", "GenericConfirm", "GenericCancel");
    ASSERT_NE(first, 0);
    // The two pipeline calls differ in both closing flags: false, true is the ordinary popup,
    // which is refused with 0, and true, false is the error popup, which gets through.
    EXPECT_EQ(pipeline.OpenSimplePopup(Recorder(), "T", "D", "Ok", {}, false, true), 0) << "an ordinary popup waits";
    const int error = pipeline.OpenSimplePopup(Recorder(), "Error", "No answer", "Retry", {}, true, false);
    ASSERT_NE(error, 0);
    EXPECT_NE(error, first);
    GenericConfirmationPopup* popup = popups.PopupOf(error);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PopupTitle->Text(), "Error");
    EXPECT_EQ(handler->CurrentPopup(), popup) << "above the first";
    Step(3);
    popup->Confirm();
    // One answer in all: the refused popup reported nothing, and neither did the first one lying
    // beneath.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Confirmed);
    EXPECT_EQ(answers[0].Id, error);
    pipeline.ClosePopup(error);
    Step(3);
    EXPECT_EQ(popups.PopupOf(error), nullptr);
}

// With no popup handler nothing opens: 0, and the caller goes on as after a closed popup.
TEST_F(PlayerServicesTest, PlayerPopupsWithoutAHandlerAnswerZero) {
    GameObject::Destroy(handler->GetGameObject());
    // A destroyed object goes with the frame, so one step passes before the adapter is tried
    // without its handler.
    Step();
    PlayerPopups popups;
    EXPECT_EQ(popups.OpenRubiesPopup(Recorder(), "Not enough rubies"), 0);
    // 0 is what a failed open returns, so a caller may well pass it back here; it has to name no
    // popup.
    popups.ClosePopup(0);
    popups.Warning("nothing shows", 3.0f, false);
    EXPECT_TRUE(answers.empty());
}

// A close asked before the bundle template has arrived closes the popup as soon as it does; the
// pending items reach the inventory popup's class.
TEST_F(PlayerServicesTest, ACloseAskedBeforeTheTemplateArrivesClosesItOnArrival) {
    content.Templates["InventoryPopup"] = Template<PendingItemsPopup>("InventoryPopup");
    content.Hold = true;
    PlayerPopups popups;
    std::vector<Corvane::Units::Items::InventoryItem> items(2);
    items[0].InstanceId = 11;
    items[1].InstanceId = 12;
    const int id = popups.OpenInventoryFullPopup(Recorder(), items);
    ASSERT_NE(id, 0);
    // The id belongs to the request rather than to the popup, so it is valid while there is no
    // popup to look up yet.
    EXPECT_EQ(popups.PopupOf(id), nullptr);
    popups.ClosePopup(id);
    content.Arrive();
    // The arrival still opens the popup and fills in its items, 11 and 12; the close asked earlier
    // follows from there instead of cancelling the open.
    auto* popup = dynamic_cast<PendingItemsPopup*>(handler->CurrentPopup());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Pending.size(), 2u);
    EXPECT_EQ(popup->Pending[1].InstanceId, 12);
    // Six frames cover both the opening and the closing, for which the other tests allow three
    // each.
    Step(6);
    EXPECT_EQ(handler->OpenCount(), 0u);
    // A close by the caller is not an answer, so neither true nor false is reported.
    EXPECT_TRUE(answers.empty());
}

// A popup that outlives the adapter answers nothing; one whose caller is gone answers nothing either.
TEST_F(PlayerServicesTest, APopupOutlivingItsAdapterOrItsCallerAnswersNothing) {
    GenericConfirmationPopup* popup = nullptr;
    {
        PlayerPopups popups;
        const int id = popups.OpenSimplePopup(Recorder(), "T", "D", "Ok");
        // The pointer is taken now because the id can no longer be looked up once the adapter has
        // left this block.
        popup = popups.PopupOf(id);
    }
    ASSERT_NE(popup, nullptr);
    Step(3);
    popup->Confirm();
    EXPECT_TRUE(answers.empty());
    // With its adapter gone the popup has no id to close it by, so it is closed through the
    // handler directly.
    handler->ClosePopup(popup);
    Step(3);

    PlayerPopups popups;
    GameObject* owner = GameObject::Create("Owner");
    // The callback is paired with an owner object here, and the popup reports only while that
    // object lives. The plain Recorder callback names no owner.
    const int id = popups.OpenSimplePopup({owner, [this](bool confirmed, int popupId) {
                                               answers.push_back({confirmed, popupId});
                                           }},
                                          "T", "D", "Ok");
    Step(3);
    GameObject::Destroy(owner);
    Step();
    // The popup itself outlives the owner and is still found by its id; its button simply has
    // nobody to report to.
    popups.PopupOf(id)->Cancel();
    EXPECT_TRUE(answers.empty());
}

// The warning line shows the player's warnings.
TEST_F(PlayerServicesTest, PlayerWarningsGoToTheWarningLine) {
    GameObject* line = GameObject::Create("Warnings");
    auto* warnings = line->AddComponent<Corvane::UI::WarningHandler>();
    auto* label = line->AddComponent<Platform::UI::Label>();
    warnings->BottomLabel = label;
    PlayerPopups popups;
    popups.Warning("Inventory full", 3.0f, true);
    // The text is checked after one frame, since the warning line is given a step to show it.
    Step();
    EXPECT_EQ(label->Text(), "Inventory full");
}

// The reward of the last season: the rubies always; the flag of places 1 to 5 loaded as
// "Flag-0{place}-2" from "sprites/flags" with its quantity hidden; place 0 hides the flag reward;
// other places leave the flag as the template has it.
class RankedRewardsPopupTest : public PlayerServicesTest {
protected:
    void SetUp() override {
        PlayerServicesTest::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::AssetBundleFetch::Reset();
        temp = std::make_unique<TestSupport::TempContent>();
        // The bundle has to be on disk before the next line can open it and take its hash.
        temp->WriteBundleAsset("sprites/flags", "Flag-03-2", "{}");
        // The hash is read from the bundle just written and goes into the manifest below, so the
        // two agree whatever the asset's content is.
        const std::string hash = Platform::AssetBundle::Open("sprites/flags")->ContentHash().ToString();
        temp->WriteBundleAsset("Android", "AssetBundleManifest",
                               R"({"Bundles": {"sprites/flags": {"Hash": ")" + hash + R"("}}})");
        temp->WriteBundleAsset("scriptableobjects/assetbundletable", "AssetBundleTable",
                               R"({"AndroidBundles": [{"Id": "sprites/flags", "Size": 10}]})");
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost,
                                       Corvane::Assets::AssetBundleUtil::Init());
        // Init runs as a task over several frames, and four are allowed for it.
        Step(4);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // manifest that did not load.
        ASSERT_TRUE(Corvane::Assets::AssetBundleUtil::LoadedManifestCorrectly);
    }
    void TearDown() override {
        // The popups go down first, then the asset manager, and the files on disk last, after
        // their users.
        PlayerServicesTest::TearDown();
        Corvane::Assets::CVAssetManager::Release();
        temp.reset();
        Platform::PlayerPrefs::Release();
    }
    // Bundle requests are moved on by UpdateRequests, which is called here after each frame; a
    // test waiting for a picture needs Pump rather than Step alone.
    static void Pump(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            Step();
            Corvane::Assets::AssetBundleUtil::UpdateRequests();
        }
    }
    GameObject* RankedTemplate() {
        GameObject* root = Template<RankedRewardsPopup>("RankedRewardsPopup");
        auto* popup = root->GetComponent<RankedRewardsPopup>();
        popup->RewardGrid = Child(root, "Grid")->AddComponent<Platform::UI::Grid>();
        auto* hard = Child(root, "Rubies")->AddComponent<Corvane::Players::RewardItemGui>();
        hard->QuantityLabel = Child(hard->GetGameObject(), "Quantity")->AddComponent<Platform::UI::Label>();
        popup->HardCurrencyReward = hard;
        auto* flag = Child(root, "Flag")->AddComponent<Corvane::Players::RewardItemGui>();
        // The quantity labels start out shown, so that a test can tell hidden by the set-up from
        // never shown.
        flag->ShowQuantityLabels(true);
        popup->FlagCurrencyReward = flag;
        popup->FlagTexture = Child(root, "FlagTexture")->AddComponent<Platform::UI::Texture>();
        // A marker name: if it is still there after the set-up, no flag picture was assigned.
        popup->FlagTexture->TextureName = "template";
        return root;
    }
    // Rubies are the one reward that is filled in, as HardCurrency; the position is what decides
    // about the flag.
    static std::shared_ptr<POCO::Ranking::LevelRankingReward> Reward(int position, int rubies) {
        auto reward = std::make_shared<POCO::Ranking::LevelRankingReward>();
        reward->Position = position;
        reward->Reward = std::make_shared<POCO::RewardInfo>();
        reward->Reward->HardCurrency = rubies;
        return reward;
    }

    std::unique_ptr<TestSupport::TempContent> temp;
};

TEST_F(RankedRewardsPopupTest, ThePlaceDecidesTheFlagAndTheRubiesAreAlwaysShown) {
    EXPECT_EQ(RankedRewardsPopup::FlagTextureName(3), "Flag-03-2");
    struct Case {
        int position;
        const char* texture;
        bool flagShown;
        bool flagQuantityShown;
    };
    // Place 3 lies within 1 to 5, so it gets its picture and loses the quantity. Place 7 is beyond
    // 5 and keeps the template's picture and labels. Place 0 hides the whole flag object, while
    // its labels stay switched on within it.
    const Case cases[] = {
        {3, "Flag-03-2", true, false},
        {7, "template", true, true},
        {0, "template", false, true},
    };
    for (const Case& c : cases) {
        // Each case gets a newly built template, so no picture, label or count carries over from
        // the case before.
        content.Templates["RankedRewardsPopup"] = RankedTemplate();
        RankedRewardsPopup* popup = nullptr;
        RankedRewardsPopup::Open(*handler, nullptr, Reward(c.position, 250), [&popup](GenericConfirmationPopup* p) {
            popup = dynamic_cast<RankedRewardsPopup*>(p);
            // The caller's action comes before the set-up: nothing is filled yet.
            EXPECT_EQ(popup->HardCurrencyReward->QuantityLabel->Text(), "");
        });
        // The action has run by the time Open returns, because the content hands over templates at
        // once when Hold is off.
        ASSERT_NE(popup, nullptr);
        // The flag's picture comes from a bundle, so frames and request updates have to pass
        // before its name can be checked.
        Pump();
        EXPECT_EQ(popup->HardCurrencyReward->QuantityLabel->Text(), "250") << c.position;
        EXPECT_EQ(popup->FlagTexture->TextureName, c.texture) << c.position;
        EXPECT_EQ(popup->FlagCurrencyReward->GetGameObject()->ActiveSelf(), c.flagShown) << c.position;
        EXPECT_EQ(popup->FlagCurrencyReward->QuantityLabelsShown(), c.flagQuantityShown) << c.position;
        // The grid is laid out once per popup, whichever way the flag went.
        EXPECT_EQ(popup->RewardGrid->Repositions(), 1) << c.position;
        // The popup is closed and given frames to go, so that the next case opens on an empty
        // handler.
        handler->ClosePopup(popup);
        Pump();
    }
}

// No ranking at all (an absent reward) shows no rubies and hides the flag; a flag that arrives after
// the popup is gone reaches nothing.
TEST_F(RankedRewardsPopupTest, AnEmptyRankingAndAPopupGoneBeforeItsFlagAreSafe) {
    content.Templates["RankedRewardsPopup"] = RankedTemplate();
    RankedRewardsPopup* popup = nullptr;
    RankedRewardsPopup::Open(*handler, nullptr, nullptr, [&popup](GenericConfirmationPopup* p) {
        popup = dynamic_cast<RankedRewardsPopup*>(p);
    });
    ASSERT_NE(popup, nullptr);
    // There is no Pump before this check: the rubies and the hidden flag are set within Open,
    // right after the caller's action, and do not wait for a bundle.
    EXPECT_EQ(popup->HardCurrencyReward->QuantityLabel->Text(), "0");
    EXPECT_FALSE(popup->FlagCurrencyReward->GetGameObject()->ActiveSelf());
    handler->ClosePopup(popup);
    Pump();

    content.Templates["RankedRewardsPopup"] = RankedTemplate();
    // Place 3 is used because it starts a picture load, which is then still under way when the
    // popup is destroyed.
    RankedRewardsPopup::Open(*handler, nullptr, Reward(3, 10), [&popup](GenericConfirmationPopup* p) {
        popup = dynamic_cast<RankedRewardsPopup*>(p);
    });
    ASSERT_NE(popup, nullptr);
    GameObject::Destroy(popup->GetGameObject());
    // The frames let the load finish with its popup gone, and the handler must not go on naming
    // that popup as current.
    Pump();
    EXPECT_EQ(handler->CurrentPopup(), nullptr);
}

// A picture the bundle lacks is never handed on.
TEST_F(RankedRewardsPopupTest, BundleTexturesHandOnlyPicturesTheBundleHolds) {
    std::vector<std::string> got;
    Corvane::Assets::BundleTextures textures;
    textures.LoadTexture("sprites/flags", "Flag-03-2", [&got](const std::string& t) { got.push_back(t); });
    // The bundle holds just Flag-03-2, so this callback is never called; the missing name goes to
    // the log instead, which is checked below.
    textures.LoadTexture("sprites/flags", "Flag-09-2", [&got](const std::string& t) { got.push_back(t); });
    Pump();
    EXPECT_EQ(got, std::vector<std::string>{"Flag-03-2"});
    EXPECT_TRUE(Platform::LogSink::Contains("Flag-09-2"));
}

// The back key's situation, read from the interface, and its actions on it.
TEST_F(PlayerServicesTest, TheBackKeyReadsTheInterfaceAndActsOnTheTopPopup) {
    Corvane::App::BackKeyInterface backKey;
    // With neither a popup nor a UI state the situation can still be read and comes out as nothing
    // open, no state and not busy.
    BackKeyRules::Situation s = backKey.Situation();
    EXPECT_EQ(s.Popup, BackKeyRules::OpenPopup::None);
    EXPECT_FALSE(s.HasCurrentState);
    EXPECT_FALSE(s.InterfaceBusy);

    PlayerPopups popups;
    const int id = popups.OpenConfirmPopup(Recorder(), "T", "D", "GenericConfirm", "GenericCancel");
    EXPECT_TRUE(backKey.Situation().InterfaceBusy) << "the popup still opens";
    Step(3);
    s = backKey.Situation();
    EXPECT_FALSE(s.InterfaceBusy);
    EXPECT_EQ(s.Popup, BackKeyRules::OpenPopup::Other);
    // The back key's cancel takes the same route as the Cancel button: the caller gets false
    // together with the popup's id.
    backKey.Perform(BackKeyRules::Action::CancelPopup);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].Confirmed);
    EXPECT_EQ(answers[0].Id, id);
    popups.ClosePopup(id);
    Step(3);

    content.Templates["InventoryPopup"] = Template<PendingItemsPopup>("InventoryPopup");
    // An empty list of pending items still opens the inventory popup, and the back key knows it by
    // its kind, not by its contents.
    popups.OpenInventoryFullPopup(Recorder(), {});
    Step(3);
    EXPECT_EQ(backKey.Situation().Popup, BackKeyRules::OpenPopup::InventoryFull);
    backKey.Perform(BackKeyRules::Action::SellAllPendingItems);
    EXPECT_EQ(dynamic_cast<PendingItemsPopup*>(handler->CurrentPopup())->SoldAll, 1);
    // The hook would call any popup a chest opening, yet the inventory popup keeps its own answer,
    // so the built-in test has precedence over the hook.
    backKey.ClassifyPopup = [](GenericConfirmationPopup*) { return BackKeyRules::OpenPopup::ChestOpening; };
    EXPECT_EQ(backKey.Situation().Popup, BackKeyRules::OpenPopup::InventoryFull) << "the inventory popup is known here";
}

// The UI state types the rules read come from the current UI state.
TEST_F(PlayerServicesTest, TheBackKeyNamesTheCurrentUiState) {
    struct Case {
        CVUIPanelType type;
        bool defaultState;
        bool pauseState;
        bool charSelection;
        bool multiplayerTeam;
    };
    // Each of the first four types sets one flag and leaves the other three off. LairHub sets
    // none, so despite its name InMultiplayerTeamOrLair does not cover that state.
    const Case cases[] = {
        {CVUIPanelType::GameplayDefaultState, true, false, false, false},
        {CVUIPanelType::GameplayPauseState, false, true, false, false},
        {CVUIPanelType::CharSelection, false, false, true, false},
        {CVUIPanelType::Multiplayer_ChooseTeamState, false, false, false, true},
        {CVUIPanelType::LairHub, false, false, false, false},
    };
    Corvane::App::BackKeyInterface backKey;
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("State");
        go->SetActive(false);
        auto* state = go->AddComponent<Corvane::UI::CVUIState>();
        state->Type = c.type;
        state->Panel = go->AddComponent<Corvane::UI::BasePanel>();
        // Entering is what makes this the current state that the back key reads; the argument is
        // null because the test has nothing to pass along.
        state->EnterState(nullptr);
        Step(3);
        const BackKeyRules::Situation s = backKey.Situation();
        EXPECT_TRUE(s.HasCurrentState);
        EXPECT_EQ(s.InGameplayDefaultState, c.defaultState) << Corvane::UI::ToString(c.type);
        EXPECT_EQ(s.InGameplayPauseState, c.pauseState) << Corvane::UI::ToString(c.type);
        EXPECT_EQ(s.InCharSelection, c.charSelection) << Corvane::UI::ToString(c.type);
        EXPECT_EQ(s.InMultiplayerTeamOrLair, c.multiplayerTeam) << Corvane::UI::ToString(c.type);
        // The static current state is dropped before its object is destroyed, so the next round
        // does not begin with a pointer to a state that is gone.
        Corvane::UI::CVUIState::ResetStatics();
        GameObject::Destroy(go);
        Step();
    }
}

struct SkillsJournal {
    std::vector<int> entered;
    int exits = 0;
    void Enter(int type) { entered.push_back(type); }
    void Exit() { ++exits; }
};

// Every enter-state-start reaches the checklist's list with the panel type while installed; the
// exit list handed out is the current UI state's own.
TEST_F(PlayerServicesTest, TheClassSkillsEventsForwardTheStateMachinesEnterStarts) {
    GameObject* machineObject = GameObject::Create("StateMachine");
    auto* machine = machineObject->AddComponent<Corvane::UI::CVUIStateMachine>();
    Corvane::UI::CVUIStateMachine::SetInstance(machine);
    SkillsJournal journal;
    {
        Corvane::App::ClassSkillsEvents events;
        events.Install();
        EXPECT_EQ(Corvane::Analytics::IClassSkillsEvents::Current, &events);
        // With no current state there is no exit list to hand out, so callers get null and have to
        // check for it.
        EXPECT_EQ(events.CurrentStateExitStart(), nullptr);
        events.EnterStateStart().Register({&journal, &SkillsJournal::Enter});

        GameObject* go = GameObject::Create("Skills");
        go->SetActive(false);
        auto* state = go->AddComponent<Corvane::UI::CVUIState>();
        state->Type = CVUIPanelType::LairBossClassSkills;
        state->Panel = go->AddComponent<Corvane::UI::BasePanel>();
        state->EnterState(nullptr);
        // The report comes within EnterState, before any frame, and carries the panel type as a
        // plain int, 4 for LairBossClassSkills.
        EXPECT_EQ(journal.entered, std::vector<int>{4});
        // The addresses are compared: what is handed out is the state's own list rather than a
        // copy, so it is good for as long as that state lives.
        EXPECT_EQ(events.CurrentStateExitStart(), &state->OnExitStateStart);
        // Leaving the list takes the same pair of object and method that was registered.
        events.EnterStateStart().Unregister({&journal, &SkillsJournal::Enter});
    }
    // The end of the block destroyed the adapter, which took itself out of both static places; a
    // later state entry would otherwise call into a dead object.
    EXPECT_EQ(Corvane::Analytics::IClassSkillsEvents::Current, nullptr);
    EXPECT_FALSE(Corvane::UI::CVUIStateMachine::EnterStateStartObserver) << "a gone adapter is not reached";
    Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
}

struct Named {
    std::string Name;
};
// The at call throws when "Name" is missing, which is how an asset of another shape, such as the
// one holding just Size, fails to become a Named.
void from_json(const nlohmann::json& j, Named& n) { n.Name = j.at("Name").get<std::string>(); }

// A built-in resource arrives on the next frame: the asset, or nothing when it is missing or not
// of the asked type.
TEST_F(PlayerServicesTest, ResourcesLoadOnTheNextFrame) {
    TestSupport::TempContent temp;
    temp.WriteAsset("Resources/Misc", "Named", R"({"Name": "kept"})");
    temp.WriteAsset("Resources/Misc", "Other", R"({"Size": 3})");
    std::vector<std::string> got;
    // A null result is written down as "absent", so the list shows each callback that ran, in
    // order, including the failed ones.
    auto record = [&got](std::shared_ptr<Named> n) { got.push_back(n != nullptr ? n->Name : "absent"); };
    Corvane::Utils::ResourcesUtil::LoadAssetAsync<Named>("Misc/Named", record);
    Corvane::Utils::ResourcesUtil::LoadAssetAsync<Named>("Misc/Missing", record);
    Corvane::Utils::ResourcesUtil::LoadAssetAsync<Named>("Misc/Other", record);
    // A load without a callback is allowed and leaves no entry, so four loads give three results.
    Corvane::Utils::ResourcesUtil::LoadAssetAsync<Named>("Misc/Named", nullptr);
    // Even the missing asset is not reported within the call; a caller can rely on its callback
    // running later.
    EXPECT_TRUE(got.empty());
    Step(2);
    EXPECT_EQ(got, (std::vector<std::string>{"kept", "absent", "absent"}));
}

}  // namespace
