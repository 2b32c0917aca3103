/*
 * Drives the popup handler through opening, stacking, refusing and closing popups, then through
 * its many specific openers. Most openers fetch a template from the fixture's content, which
 * arrives a frame later, so tests register a template, call the opener, step once and then read
 * the copy. Further steps let the opening finish, because requests and answers made during it are
 * refused, ignored or put off. Test popup classes write to a log shared through a pointer, which
 * shows the order in which set-up, fill and caller's action ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Texture.h"
#include "ui/CVUIState.h"
#include "ui/EventPopup.h"
#include "ui/PreloadErrorPopup.h"
#include "ui/IBuyRemainingCurrencyPopup.h"
#include "ui/IMultiplayerConfirmationPopup.h"
#include "ui/ITicketQuantityPopup.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Panel.h"

namespace {

using Corvane::UI::GenericConfirmationPopup;
using Corvane::UI::PopupHandler;

// Popups whose set-up the handler hands over, recording it in the test's log (copies share it).
class TicketPopup : public GenericConfirmationPopup, public Corvane::UI::ITicketQuantityPopup {
public:
    // Has to be set on the template before it is opened, since Setup writes through it without a
    // check. The copy takes over the pointer, so its entries land in the test's own vector.
    std::vector<std::string>* Log = nullptr;
    void Setup(int ticketQuantity) override { Log->push_back("tickets " + std::to_string(ticketQuantity)); }
};
// Adds only the log to the plain popup. Its real use is being a distinct class: a fill made for
// ChoicePopup matches this template and not the fixture's plain one.
class ChoicePopup : public GenericConfirmationPopup {
public:
    std::vector<std::string>* Log = nullptr;
};

class PopupHandlerTest : public UiTest::UiFixture {
protected:
    // A popup template like the fixture's whose popup is a ChoicePopup writing to `log`.
    static Platform::GameObject* ChoiceTemplate(const char* name, std::vector<std::string>* log) {
        Platform::GameObject* root = PopupTemplate(name);
        auto* plain = root->GetComponent<GenericConfirmationPopup>();
        auto* choice = root->AddComponent<ChoicePopup>();
        // The panels, holders and labels belong to the template's objects, so only the references
        // move to the new popup. They have to be taken over before the plain popup is destroyed
        // below.
        choice->PopupPanel = plain->PopupPanel;
        choice->InnerPanels = plain->InnerPanels;
        choice->PopupTitle = plain->PopupTitle;
        choice->PopupDescription = plain->PopupDescription;
        choice->SingleButtonHolder = plain->SingleButtonHolder;
        choice->MultipleButtonHolder = plain->MultipleButtonHolder;
        choice->PopupOkButtonLabel = plain->PopupOkButtonLabel;
        choice->PopupConfirmButtonLabel = plain->PopupConfirmButtonLabel;
        choice->PopupCancelButtonLabel = plain->PopupCancelButtonLabel;
        choice->Log = log;
        // Destroyed at once rather than at the end of the frame, so that a lookup for the popup
        // finds the ChoicePopup and not the plain one it replaces.
        Platform::Object::DestroyImmediate(plain);
        return root;
    }

    // A popup template like the fixture's whose popup is the last-resort error popup, its message on
    // the description label, with an enter animation on its first child, inactive until shown.
    static Corvane::UI::PreloadErrorPopup* PreloadErrorTemplate() {
        Platform::GameObject* root = PopupTemplate("PreloadError");
        auto* plain = root->GetComponent<GenericConfirmationPopup>();
        auto* error = root->AddComponent<Corvane::UI::PreloadErrorPopup>();
        error->PopupPanel = plain->PopupPanel;
        error->InnerPanels = plain->InnerPanels;
        error->PopupTitle = plain->PopupTitle;
        error->PopupDescription = plain->PopupDescription;
        // Label and PopupDescription are one and the same label here, so the error message appears
        // where the description would.
        error->Label = plain->PopupDescription;
        error->SingleButtonHolder = plain->SingleButtonHolder;
        error->MultipleButtonHolder = plain->MultipleButtonHolder;
        error->PopupOkButtonLabel = plain->PopupOkButtonLabel;
        Platform::Object::DestroyImmediate(plain);
        Platform::GameObject* first = root->GetTransform().GetChild(0)->GetGameObject();
        // Switched off so that a test can see the handler turn it on when the error popup is
        // shown.
        first->SetActive(false);
        return error;
    }

    // Opens a simple popup and lets it finish opening; the popup it gave.
    GenericConfirmationPopup* OpenAndSettle(PopupHandler* handler, bool aboveAll = false,
                                            GenericConfirmationPopup::PopupResult result = nullptr) {
        GenericConfirmationPopup* opened = nullptr;
        // The action runs during this call when the popup opens from the handler's own template.
        // When the open is refused it does not run, and the helper returns null.
        handler->OpenSimplePopup(std::move(result), "T", "D", "Ok", {},
                                 [&opened](GenericConfirmationPopup* p) { opened = p; }, aboveAll, !aboveAll);
        // Without these frames the popup would still be opening, and the next open request would
        // be refused.
        Step(2);
        return opened;
    }
};

// The numbers follow how many popups are open, counting the new one as n: the depth is 4000 +
// 100n, or 10000 + 100n above all, and the sorting order is 1000 + 10n for both kinds. The fourth
// popup, above all, therefore gets 10400 and 1040.
TEST_F(PopupHandlerTest, EachPopupGoesOneLevelAboveTheOnesBelow) {
    PopupHandler* handler = Handler();
    struct Row {
        bool aboveAll;
        int depth;
        int innerDepth;
        int sortingOrder;
    };
    // Three popups in turn, then an error popup above all: 4100, 4200, 4300, then 10400.
    const Row rows[] = {{false, 4100, 4102, 1010}, {false, 4200, 4202, 1020}, {false, 4300, 4302, 1030},
                        {true, 10400, 10402, 1040}};
    int n = 0;
    for (const Row& row : rows) {
        // The popups are left open on purpose, since each one raises the level of the next.
        GenericConfirmationPopup* p = OpenAndSettle(handler, row.aboveAll);
        ASSERT_NE(p, nullptr) << "popup " << n;
        EXPECT_EQ(p->PopupPanel->Depth, row.depth) << "popup " << n;
        EXPECT_EQ(p->PopupPanel->StartingRenderQueue, row.depth) << "popup " << n;
        EXPECT_EQ(p->InnerPanels[0]->Depth, row.innerDepth) << "popup " << n;
        EXPECT_EQ(p->PopupPanel->SortingOrder, row.sortingOrder) << "popup " << n;
        // Inner panels keep their depth two above the popup's panel but share its sorting order,
        // so within one popup only the depth puts them in front.
        EXPECT_EQ(p->InnerPanels[0]->SortingOrder, row.sortingOrder) << "popup " << n;
        EXPECT_TRUE(p->PopupPanel->UseSortingOrder);
        ++n;
    }
}

TEST_F(PopupHandlerTest, AnErrorPopupAboveOneOpenPopupTakesTheSecondLevelAboveAll) {
    PopupHandler* handler = Handler();
    OpenAndSettle(handler);
    GenericConfirmationPopup* error = OpenAndSettle(handler, true);
    // The level counts ordinary popups too: with one already open the error popup is the second,
    // giving 10000 + 200 and 1000 + 20.
    EXPECT_EQ(error->PopupPanel->Depth, 10200);
    EXPECT_EQ(error->PopupPanel->SortingOrder, 1020);
}

TEST_F(PopupHandlerTest, UpdatePanelDepthsKeepsTheInnerOffsets) {
    Platform::GameObject* t = PopupTemplate();
    t->SetActive(true);
    auto* popup = t->GetComponent<GenericConfirmationPopup>();
    // The inner panel starts two above the popup's panel in the template, and the call has to move
    // both by the same amount instead of giving both 4200.
    popup->UpdatePanelDepths(4200);
    EXPECT_EQ(popup->PopupPanel->Depth, 4200);
    EXPECT_EQ(popup->InnerPanels[0]->Depth, 4202);
}

TEST_F(PopupHandlerTest, WithATutorialRunningNewPopupsKeepTheirSortingOrder) {
    // The hook has to be in place before the popup opens, because that is when the handler would
    // otherwise give the panel its sorting order.
    PopupHandler::TutorialRunning = [] { return true; };
    GenericConfirmationPopup* p = OpenAndSettle(Handler());
    EXPECT_FALSE(p->PopupPanel->UseSortingOrder);
    EXPECT_EQ(p->PopupPanel->SortingOrder, 0);
}

TEST_F(PopupHandlerTest, QueuedClosesUnwindInOneCallOnceTheTopCloses) {
    PopupHandler* handler = Handler();
    GenericConfirmationPopup* a = OpenAndSettle(handler);
    GenericConfirmationPopup* b = OpenAndSettle(handler);
    GenericConfirmationPopup* c = OpenAndSettle(handler);
    std::vector<std::pair<GenericConfirmationPopup*, GenericConfirmationPopup*>> closed;
    // The event is given the address of a callable, so the listener must stay alive while it is
    // registered. Each entry pairs the popup that closed with the one then on top, or null when
    // none is left.
    struct Listener {
        std::vector<std::pair<GenericConfirmationPopup*, GenericConfirmationPopup*>>* out;
        void operator()(GenericConfirmationPopup* x, GenericConfirmationPopup* top) const { out->emplace_back(x, top); }
    } listener{&closed};
    handler->OnPopupClosed.Register(&listener);

    // Popups below the top cannot close yet. Both requests are only remembered, so no event is
    // sent and all three still count as open.
    handler->ClosePopup(a);
    handler->ClosePopup(b);
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(handler->OpenCount(), 3u);
    // Closing the top releases the two waiting closes within the same call: c goes and leaves b on
    // top, b goes and leaves a, then a goes and leaves nothing.
    handler->ClosePopup(c);
    const std::vector<std::pair<GenericConfirmationPopup*, GenericConfirmationPopup*>> expected{
        {c, b}, {b, a}, {a, nullptr}};
    EXPECT_EQ(closed, expected);
    EXPECT_EQ(handler->OpenCount(), 0u);
    handler->OnPopupClosed.Unregister(&listener);
    // The count drops during the call, but the popups' objects are looked for in the container
    // only some frames later, once they have had time to be destroyed.
    Step(3);
    EXPECT_EQ(Platform::GameObject::Find("PopupContainer")->GetTransform().ChildCount(), 0u);
}

TEST_F(PopupHandlerTest, ACloseAskedWhileThePopupOpensIsMadeOnceItHasOpened) {
    PopupHandler* handler = Handler();
    GenericConfirmationPopup* opened = nullptr;
    handler->OpenSimplePopup(nullptr, "T", "D", "Ok", {}, [&opened](GenericConfirmationPopup* p) { opened = p; });
    ASSERT_NE(opened, nullptr);
    // Makes sure the close below really falls within the opening; otherwise the test would only
    // repeat an ordinary close.
    ASSERT_TRUE(opened->IsAnimating());
    handler->ClosePopup();
    // The request is neither carried out nor lost: the popup still counts as open now, and closes
    // by itself once its opening is over.
    EXPECT_EQ(handler->OpenCount(), 1u);
    Step(3);
    EXPECT_EQ(handler->OpenCount(), 0u);
    EXPECT_FALSE(handler->IsAnimating());
}

TEST_F(PopupHandlerTest, ARefusedOpenIsReportedAndCallsNeitherSetupNorResult) {
    PopupHandler* handler = Handler();
    int refusals = 0;
    struct Counter {
        int* n;
        void operator()() const { ++*n; }
    } counter{&refusals};
    handler->OnPopupRefused.Register(&counter);
    handler->OpenSimplePopup(nullptr, "T", "D", "Ok");
    // The first popup is still opening: a second request is refused.
    bool setupRan = false;
    // Both flags guard against a refused request being treated as an opened one: the caller must
    // not get a popup to set up, nor an answer nobody gave.
    bool resultRan = false;
    handler->OpenSimplePopup([&resultRan](bool, GenericConfirmationPopup*) { resultRan = true; }, "T", "D", "Ok", {},
                             [&setupRan](GenericConfirmationPopup*) { setupRan = true; });
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(setupRan);
    EXPECT_FALSE(resultRan);
    EXPECT_EQ(handler->OpenCount(), 1u);
    // A bundle template refused says so in the log.
    handler->InnerLoadPopupFromAssetBundle(nullptr, nullptr, "popups/price", "PricePopup", {});
    EXPECT_TRUE(Platform::LogSink::Contains("TRYING TO OPEN A POPUP WHILE POPUPS ARE BLOCKED"));
    // The bundle request adds one to the count, so a refusal is reported the same way whether the
    // template is at hand or has to be loaded.
    EXPECT_EQ(refusals, 2);
    // A refused request must not leave the handler marked as busy with no popup open, as every
    // later open would then be refused too.
    EXPECT_FALSE(handler->IsAnimating() && handler->OpenCount() == 0);
    handler->OnPopupRefused.Unregister(&counter);
}

TEST_F(PopupHandlerTest, APopupReportsOnceAndNothingDuringItsOpeningOrAfterItsClose) {
    PopupHandler* handler = Handler();
    std::vector<bool> answers;
    GenericConfirmationPopup* popup = nullptr;
    handler->OpenConfirmPopup([&answers](bool ok, GenericConfirmationPopup*) { answers.push_back(ok); }, "T", "D",
                              "GenericConfirm", "GenericCancel", {}, [&popup](GenericConfirmationPopup* p) { popup = p; });
    // The popup is still opening, so this confirm is not reported.
    popup->Confirm();
    EXPECT_TRUE(answers.empty());
    Step(2);
    popup->Confirm();
    // Confirm has already used up the popup's single answer, so the cancel that follows adds
    // nothing.
    popup->Cancel();
    EXPECT_EQ(answers, std::vector<bool>{true});
    handler->ClosePopup(popup);
    // No step has run since the close, so the object can still be called; the popup must stay
    // silent because it has been closed, not because it is gone.
    popup->Cancel();
    EXPECT_EQ(answers.size(), 1u);
}

// While a currency reward flies, a cancel is not taken (the flight would be cut off by the close),
// and a confirm in the same moment is; once the flight lands the cancel counts again.
TEST_F(PopupHandlerTest, ACancelWaitsForTheCurrencyFlightsAndAConfirmDoesNot) {
    // Static so that the hook can read it without a capture. It is assigned again below because a
    // static keeps its last value when the test runs more than once in a process.
    static bool flying = false;
    flying = true;
    Corvane::UI::CVUIState::CurrencyFlightsPlaying = [] { return flying; };
    // Clears the hook from a destructor, so it is also cleared when an ASSERT leaves the test
    // early.
    struct Landed {
        ~Landed() { Corvane::UI::CVUIState::CurrencyFlightsPlaying = nullptr; }
    } landed;
    PopupHandler* handler = Handler();
    std::vector<bool> answers;
    const auto open = [&] {
        GenericConfirmationPopup* popup = nullptr;
        handler->OpenConfirmPopup([&answers](bool ok, GenericConfirmationPopup*) { answers.push_back(ok); }, "T", "D",
                                  "GenericConfirm", "GenericCancel", {}, [&popup](GenericConfirmationPopup* p) { popup = p; });
        Step(2);
        return popup;
    };
    GenericConfirmationPopup* first = open();
    ASSERT_NE(first, nullptr);
    first->Cancel();
    EXPECT_TRUE(answers.empty()) << "the cancel was taken during the flight";
    // The refused cancel has not used up the popup's single answer, so a confirm on the same popup
    // still goes through while the flight lasts.
    first->Confirm();
    EXPECT_EQ(answers, std::vector<bool>{true});
    handler->ClosePopup(first);
    Step(30);

    GenericConfirmationPopup* second = open();
    ASSERT_NE(second, nullptr);
    // The flight ends after the second popup has opened, which shows that the hook is asked at the
    // moment of the cancel and not when the popup opens.
    flying = false;
    second->Cancel();
    EXPECT_EQ(answers, (std::vector<bool>{true, false})) << "the cancel after the flight";
}

TEST_F(PopupHandlerTest, BundleTemplatesAreLoadedThroughTheContentSourceAndBusyUntilSetUp) {
    PopupHandler* handler = Handler();
    content.Texts["GenericConfirm"] = "Yes";
    content.Templates["PricePopup"] = PopupTemplate("Price");
    GenericConfirmationPopup* got = nullptr;
    // This entry takes the caller's action first and the result callback second, the other way
    // round from the openers for each kind.
    handler->InnerLoadPopupFromAssetBundle([&got](GenericConfirmationPopup* p) { got = p; }, nullptr, "popups/price",
                                           "PricePopup", "SmallIn");
    EXPECT_EQ(got, nullptr) << "its template arrives a frame later";
    Step();
    ASSERT_NE(got, nullptr);
    // A popup loaded from a bundle takes the same first level as one opened from the handler's own
    // template.
    EXPECT_EQ(got->PopupPanel->Depth, 4100);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallIn"), 1);
}

// The event popup comes from its own bundle and shows the picture it was opened with before its
// caller gets it.
TEST_F(PopupHandlerTest, TheEventPopupOpensFromItsBundleShowingItsPicture) {
    PopupHandler* handler = Handler();
    Platform::GameObject* root = Platform::GameObject::Create("EventPopup");
    root->SetActive(false);
    auto* popup = root->AddComponent<Corvane::UI::EventPopup>();
    popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
    Platform::GameObject* picture = Platform::GameObject::Create("Picture");
    picture->GetTransform().SetParent(&root->GetTransform());
    popup->PopupTexture = picture->AddComponent<Platform::UI::Texture>();
    content.Templates["EventPopup"] = root;
    // The starting value tells an action that never ran apart from one that was given a popup
    // without a picture.
    std::string seen = "not opened";
    handler->OpenEventPopup(nullptr, "WinterFeast", "SmallIn", [&seen](GenericConfirmationPopup* p) {
        // The texture's name is read inside the action rather than after it, so the check fails if
        // the handler sets the picture only once the action has returned.
        auto* shown = dynamic_cast<Corvane::UI::EventPopup*>(p);
        seen = shown != nullptr && shown->PopupTexture ? shown->PopupTexture->TextureName : std::string("no picture");
    });
    Step();
    EXPECT_EQ(seen, "WinterFeast");
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("SmallIn"), 1);
    ASSERT_NE(handler->CurrentPopup(), nullptr);
    EXPECT_NE(handler->CurrentPopup(), popup) << "a copy of the template, not the template";
}

// The free tickets' popup: the caller's action sees it before it shows the quantity; a template
// without a ticket popup still opens, and shows none.
TEST_F(PopupHandlerTest, TheFreeTicketsPopupHearsItsQuantityAfterTheCallersAction) {
    PopupHandler* handler = Handler();
    std::vector<std::string> log;
    Platform::GameObject* root = PopupTemplate("CrawlingDragonRewardsPopup");
    // The plain popup is removed before the ticket popup is added, so the template holds a single
    // popup component for the handler to find.
    Platform::Object::DestroyImmediate(root->GetComponent<GenericConfirmationPopup>());
    auto* tickets = root->AddComponent<TicketPopup>();
    tickets->PopupPanel = root->GetComponent<Platform::UI::Panel>();
    tickets->Log = &log;
    content.Templates["CrawlingDragonRewardsPopup"] = root;
    std::vector<bool> answers;
    handler->OpenCrawlingDragonRewardsPopup([&answers](bool confirmed, GenericConfirmationPopup*) { answers.push_back(confirmed); }, 3,
                                            [&log](GenericConfirmationPopup* popup) {
                                                log.push_back(dynamic_cast<TicketPopup*>(popup) != nullptr ? "caller" : "caller, no ticket popup");
                                            });
    Step(4);
    // The order matters to callers: their action may prepare the popup, and the quantity is set up
    // afterwards on top of that.
    EXPECT_EQ(log, (std::vector<std::string>{"caller", "tickets 3"}));
    ASSERT_NE(handler->CurrentPopup(), nullptr);
    handler->CurrentPopup()->Confirm();
    EXPECT_EQ(answers, std::vector<bool>{true});
    // With the first popup closed, the current popup checked at the end can only be the one from
    // the plain template.
    handler->ClosePopup(handler->CurrentPopup());
    Step(4);

    content.Templates["CrawlingDragonRewardsPopup"] = PopupTemplate("Plain");
    log.clear();
    // The plain template has no ITicketQuantityPopup, so the quantity of 3 has nowhere to go; the
    // log must hold the caller's entry alone.
    handler->OpenCrawlingDragonRewardsPopup(nullptr, 3, [&log](GenericConfirmationPopup*) { log.push_back("caller"); });
    Step(4);
    EXPECT_EQ(log, std::vector<std::string>{"caller"});
    EXPECT_NE(handler->CurrentPopup(), nullptr);
}

TEST_F(PopupHandlerTest, ThePreloadErrorPopupGoesAboveAllAndStopsTime) {
    PopupHandler* handler = Handler();
    OpenAndSettle(handler);
    OpenAndSettle(handler);
    // Unlike the bundle kinds this popup is handed to the handler itself and shown as it is, not
    // copied, so the checks below read the same object.
    handler->PreloadErrorPopup = PreloadErrorTemplate();
    handler->ShowPreloadErrorPopup("An unhandled error occurred. Please restart the game.");
    // Two popups are already open, so this is the third level above all: 10000 + 300. No step has
    // run, which means the depth, the texts and the time scale are all set within the call.
    EXPECT_EQ(handler->PreloadErrorPopup->PopupPanel->Depth, 10300);
    EXPECT_EQ(handler->PreloadErrorPopup->PopupOkButtonLabel->Text(), "Quit");
    EXPECT_EQ(handler->PreloadErrorPopup->Label->Text(), "An unhandled error occurred. Please restart the game.");
    EXPECT_TRUE(handler->PreloadErrorPopup->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf()) << "its first child is shown";
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 0.0f);
}

// The game stays frozen under the error popup; its button is the only way on, and it quits, while a
// cancel (the device's back key) leaves the message up.
TEST_F(PopupHandlerTest, ThePreloadErrorPopupsButtonQuitsTheGameAndACancelDoesNot) {
    // The quit is recorded for the run; forget it whatever this test ends with.
    struct ForgetQuit {
        ~ForgetQuit() { Platform::Application::Release(); }
    } forget;
    PopupHandler* handler = Handler();
    handler->PreloadErrorPopup = PreloadErrorTemplate();
    handler->ShowPreloadErrorPopup("An unhandled error occurred. Please restart the game.");
    // The frames pass with the time scale at 0, and the button below still has to answer, so the
    // popup cannot depend on scaled time to become usable.
    Step(4);
    ASSERT_EQ(handler->CurrentPopup(), handler->PreloadErrorPopup.Get());
    // Cancel comes first, because a quit request would stay recorded and hide whether the cancel
    // had made one.
    handler->PreloadErrorPopup->Cancel();
    EXPECT_FALSE(Platform::Application::QuitRequested());
    handler->PreloadErrorPopup->Confirm();
    EXPECT_TRUE(Platform::Application::QuitRequested());
    // Asking to quit does not close the popup: the message stays up until the application really
    // ends.
    EXPECT_EQ(handler->CurrentPopup(), handler->PreloadErrorPopup.Get());
}

// The kinds that only open their bundle template: each reaches its own template, hands the popup to
// the caller's action and reports the player's answer; the caller closes it.
TEST_F(PopupHandlerTest, TemplateKindsOpenTheirOwnTemplateAndReportTheAnswer) {
    using Open = std::function<void(PopupHandler&, GenericConfirmationPopup::PopupResult, PopupHandler::PopupAction)>;
    // Each opener is wrapped in a common signature so that one loop can run them all. The sound is
    // null for the openers that take none; otherwise it marks that "Menu" must have been played
    // once.
    struct Kind {
        const char* asset;
        const char* sound;
        Open open;
    };
    const Kind kinds[] = {
        {"GameSettingsPopup", "Menu", [](PopupHandler& h, auto r, auto a) { h.OpenGameSettingsPopup(r, "Menu", a); }},
        {"GameCreditsPopup", "Menu", [](PopupHandler& h, auto r, auto a) { h.OpenGameCreditPopup(r, "Menu", a); }},
        {"GameLanguagePopup", "Menu", [](PopupHandler& h, auto r, auto a) { h.OpenGameLanguagePopup(r, "Menu", a); }},
        {"GuildRankingPopup", "Menu", [](PopupHandler& h, auto r, auto a) { h.OpenGuildRankingPopup(r, "Menu", a); }},
        {"RaidConfirmationPopup", "Menu", [](PopupHandler& h, auto r, auto a) { h.OpenRaidConfirmationPopup(r, "Menu", a); }},
        {"MultiplayerLeagueRewardsPopup", "Menu", [](PopupHandler& h, auto r, auto a) { h.OpenLeagueRewardPopup(r, "Menu", a); }},
        {"MultiplayerSpecialOffer", "Menu",
         [](PopupHandler& h, auto r, auto a) { h.OpenMultiplayerSpecialOfferPopup(r, "Menu", a); }},
        {"AccountLinkPopup", nullptr, [](PopupHandler& h, auto r, auto a) { h.OpenAccountLinkPopup(r, a); }},
        {"AccountLinkConfigPopup", nullptr, [](PopupHandler& h, auto r, auto a) { h.OpenAccountLinkConfigPopup(r, a); }},
        {"AccountLinkWarningPopup", nullptr, [](PopupHandler& h, auto r, auto a) { h.OpenAccountLinkWarningPopup(r, a); }},
        {"AccountLinkDevicePopup", nullptr, [](PopupHandler& h, auto r, auto a) { h.OpenAccountLinkDevicePopup(r, a); }},
        {"CrawlingDragonShopPopup", nullptr, [](PopupHandler& h, auto r, auto a) { h.OpenCrawlingDragonShopPopup(r, a); }},
        {"DedidezuvuzUpPopup", nullptr, [](PopupHandler& h, auto r, auto a) { h.OpenDedidezuvuzUpPopup(r, a); }},
        {"GuildSkillsPopup", nullptr, [](PopupHandler& h, auto r, auto a) { h.OpenGuildSkillPopup(r, a); }},
    };
    PopupHandler* handler = Handler();
    for (const Kind& kind : kinds) {
        content.Templates[kind.asset] = PopupTemplate(kind.asset);
        // Clears the record of played sounds, so the count below belongs to this kind alone.
        Platform::Audio::AudioManager::Release();
        GenericConfirmationPopup* given = nullptr;
        std::vector<bool> answers;
        kind.open(
            *handler,
            [&answers](bool confirmed, GenericConfirmationPopup* popup) {
                answers.push_back(confirmed);
                // The handler does not close these popups on an answer, so the callback does it.
                // Without this the popup would stay open and the count would not return to 0 for
                // the next kind.
                PopupHandler::Instance()->ClosePopup(popup);
            },
            [&given](GenericConfirmationPopup* popup) { given = popup; });
        Step();  // the template arrives a frame later
        ASSERT_NE(given, nullptr) << kind.asset;
        // Only the start of the name is compared, so a copy whose name continues after the asset's
        // name passes too. It still proves which of the templates was opened.
        EXPECT_EQ(given->GetGameObject()->Name().find(kind.asset), 0u) << kind.asset;
        EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Menu"), kind.sound != nullptr ? 1 : 0) << kind.asset;
        // A cancel given while the popup is still opening would not be reported, so the opening
        // has to finish first.
        Step(3);
        given->Cancel();
        Step(3);
        EXPECT_EQ(answers, std::vector<bool>{false}) << kind.asset;
        EXPECT_EQ(handler->OpenCount(), 0u) << kind.asset;
    }
}

TEST_F(PopupHandlerTest, TheLargeSimplePopupAndTheInputPopupFillTheirLabels) {
    PopupHandler* handler = Handler();
    content.Texts["GenericConfirm"] = "Yes";
    content.Texts["GenericCancel"] = "No";
    content.Templates["SimpleLargePopup"] = PopupTemplate("Large");
    content.Templates["InputPopup"] = PopupTemplate("Input");
    GenericConfirmationPopup* large = nullptr;
    handler->OpenSimpleLargePopup(nullptr, "News", "A long text", "Close", [&large](GenericConfirmationPopup* p) { large = p; });
    Step();  // the template arrives a frame later
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->PopupTitle->Text(), "News");
    EXPECT_EQ(large->PopupDescription->Text(), "A long text");
    EXPECT_EQ(large->PopupOkButtonLabel->Text(), "Close");
    // A popup with a single answer shows only the holder of the OK button; the holder with the
    // confirm and cancel buttons has to be switched off.
    EXPECT_TRUE(large->SingleButtonHolder->ActiveSelf());
    EXPECT_FALSE(large->MultipleButtonHolder->ActiveSelf());
    // Closed before the next opener runs, so the input popup starts on an empty handler.
    handler->ClosePopup(large);
    Step(3);
    GenericConfirmationPopup* input = nullptr;
    handler->OpenInputPopup(nullptr, "Name your lair", "GenericConfirm", "GenericCancel", {},
                            [&input](GenericConfirmationPopup* p) { input = p; });
    Step();
    ASSERT_NE(input, nullptr);
    // The template holds a plain popup, and its labels are filled all the same. The description is
    // shown as given, while the two button texts are found through their keys.
    EXPECT_EQ(input->PopupDescription->Text(), "Name your lair");
    EXPECT_EQ(input->PopupConfirmButtonLabel->Text(), "Yes");
    EXPECT_EQ(input->PopupCancelButtonLabel->Text(), "No");
}

}  // namespace

namespace {

// The kinds filled through their popup class: the reward choice, the single reward, the set request,
// the guild member and guild edit popups and the wear-after-craft offer each reach their own template, label what the handler labels before
// the fill runs on the popup's own class, then hand the popup to the caller's action.
TEST_F(PopupHandlerTest, FilledKindsFillTheirOwnClassBeforeTheCallersAction) {
    using Corvane::UI::PopupFill;
    // The steps below follow one order: register a template, call the opener, let the template
    // arrive, then compare the log. Fill and action both write to that log, so a single comparison
    // checks that each ran once and in the right order.
    PopupHandler* handler = Handler();
    content.Texts["GenericSelect"] = "Select";
    std::vector<std::string> log;
    auto choiceTemplate = [&log](const char* name) { return ChoiceTemplate(name, &log); };
    // Builds a fill that records the title it finds when it runs. This shows what the handler had
    // labelled by then: the reward choice already reads "Pick one", while the kinds opened without
    // a title leave it empty.
    auto fill = [](const char* what) {
        return PopupFill::For<ChoicePopup>([what](ChoicePopup& popup) {
            const std::string title = popup.PopupTitle ? popup.PopupTitle->Text() : std::string();
            popup.Log->push_back(std::string(what) + " filled, title " + title);
        });
    };
    using Open = std::function<void(PopupHandler&, PopupHandler::PopupAction)>;
    struct Kind {
        const char* asset;
        Open open;
        const char* filled;
    };
    const Kind kinds[] = {
        {"RewardConfirmationPopup",
         [&](PopupHandler& h, auto a) { h.OpenRewardPopup(nullptr, fill("rewards"), "Pick one", "GenericSelect", {}, a); },
         "rewards filled, title Pick one"},
        {"SingleRewardPopup", [&](PopupHandler& h, auto a) { h.OpenSingleRewardPopup(nullptr, fill("reward"), a); },
         "reward filled, title "},
        {"RequestSelectedSetPopup", [&](PopupHandler& h, auto a) { h.OpenRequestSelectedSetPopup(fill("set"), {}, a); },
         "set filled, title "},
        {"InspectGuildMemberPopup", [&](PopupHandler& h, auto a) { h.OpenInspectGuildMemberPopup(nullptr, fill("member"), {}, a); },
         "member filled, title "},
        {"GuildEditPopup", [&](PopupHandler& h, auto a) { h.OpenGuildEditPopup(nullptr, fill("guild"), {}, a); },
         "guild filled, title "},
    };
    for (const Kind& kind : kinds) {
        content.Templates[kind.asset] = choiceTemplate(kind.asset);
        // The log is shared by the templates of all kinds, so the entries of the previous kind
        // have to go first.
        log.clear();
        kind.open(*handler, [&log](GenericConfirmationPopup* popup) {
            // The cast tells a popup of the expected class from one of another class, so a wrong
            // popup gives a different entry instead of passing unnoticed.
            log.push_back(dynamic_cast<ChoicePopup*>(popup) != nullptr ? "caller" : "caller, no popup");
        });
        Step();  // the template arrives a frame later
        EXPECT_EQ(log, (std::vector<std::string>{kind.filled, "caller"})) << kind.asset;
        ASSERT_NE(handler->CurrentPopup(), nullptr) << kind.asset;
        EXPECT_EQ(handler->CurrentPopup()->GetGameObject()->Name().find(kind.asset), 0u) << kind.asset;
        // The opening must be over before the close is asked for, and the close before the next
        // kind opens; otherwise the next request could be refused.
        Step(3);
        handler->ClosePopup(handler->CurrentPopup());
        Step(3);
    }
    // The reward choice's confirm button says the key's text.
    content.Templates["RewardConfirmationPopup"] = choiceTemplate("RewardConfirmationPopup");
    // Opened a second time because the loop hands its own action over and does not look at the
    // button's text.
    GenericConfirmationPopup* choice = nullptr;
    handler->OpenRewardPopup(nullptr, fill("rewards"), "Pick one", "GenericSelect", {},
                             [&choice](GenericConfirmationPopup* popup) { choice = popup; });
    Step();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->PopupConfirmButtonLabel->Text(), "Select");
    Step(3);
    handler->ClosePopup(choice);
    Step(3);

    // The wear-after-craft offer shows its description and its fill sets the choice up.
    content.Templates["EquipAfterCraftPopup"] = choiceTemplate("EquipAfterCraftPopup");
    log.clear();
    handler->OpenEquipAfterCraftPopup(fill("offer"), "Wear the new helm?");
    Step();
    ASSERT_NE(handler->CurrentPopup(), nullptr);
    EXPECT_EQ(handler->CurrentPopup()->PopupDescription->Text(), "Wear the new helm?");
    // This opener takes no action, so the fill's entry stands alone. Its text goes to the
    // description, which is why the recorded title is empty.
    EXPECT_EQ(log, std::vector<std::string>{"offer filled, title "});
}

// A guild kind whose template holds a popup of another class says so and still opens it, unfilled, so
// its buttons answer and close it; the caller's action gets it.
TEST_F(PopupHandlerTest, AGuildKindOfAnotherClassOpensUnfilledAndSaysWhy) {
    using Corvane::UI::PopupFill;
    using Open = std::function<void(PopupHandler&, PopupFill, PopupHandler::PopupAction)>;
    const struct {
        const char* asset;
        Open open;
    } kinds[] = {
        {"InspectGuildMemberPopup", [](PopupHandler& h, PopupFill f, auto a) { h.OpenInspectGuildMemberPopup(nullptr, std::move(f), {}, a); }},
        {"GuildEditPopup", [](PopupHandler& h, PopupFill f, auto a) { h.OpenGuildEditPopup(nullptr, std::move(f), {}, a); }},
    };
    for (const auto& kind : kinds) {
        PopupHandler* handler = Handler();
        content.Templates[kind.asset] = PopupTemplate(kind.asset);
        // Clears earlier messages so that the complaint found below was written for this template.
        Platform::LogSink::Clear();
        bool filled = false;
        GenericConfirmationPopup* given = nullptr;
        // The fill asks for a ChoicePopup while the template holds the plain popup, so the classes
        // differ and the handler has to skip the fill.
        kind.open(*handler, PopupFill::For<ChoicePopup>([&filled](ChoicePopup&) { filled = true; }),
                  [&given](GenericConfirmationPopup* popup) { given = popup; });
        Step();
        EXPECT_FALSE(filled) << kind.asset;
        ASSERT_NE(given, nullptr) << kind.asset;
        // The caller is given the popup in spite of the mismatch, and it is the one on display, so
        // the caller can still close it.
        EXPECT_EQ(handler->CurrentPopup(), given) << kind.asset;
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error,
                                                std::string("the popup template ") + kind.asset + " holds a popup of another kind"))
            << kind.asset;
        Step(3);
        handler->ClosePopup(given);
        Step(3);
    }
}

// The guild search options are set up by no one but their caller: the handler runs no fill of its own,
// hands the caller's action the popup only when it is of the asked class (else no popup, and says why),
// and the popup's buttons answer through the result callback either way.
TEST_F(PopupHandlerTest, TheGuildSearchOptionsGiveTheCallerOnlyAPopupOfTheirClass) {
    using Corvane::UI::PopupFill;
    // given tells whether the action must receive a popup, and complaint whether the mismatch must
    // be logged. Of the two, exactly one holds in each case.
    struct Case {
        bool ofTheClass;
        bool given;
        bool complaint;
    };
    const Case cases[] = {{true, true, false}, {false, false, true}};
    for (const Case& c : cases) {
        PopupHandler* handler = Handler();
        std::vector<std::string> log;
        content.Templates["GuildSearchOptionsPopup"] =
            c.ofTheClass ? ChoiceTemplate("GuildSearchOptionsPopup", &log) : PopupTemplate("GuildSearchOptionsPopup");
        Platform::LogSink::Clear();
        // Must stay false even when the class matches: the fill passed in serves only to say which
        // class is expected, and is not run.
        bool filled = false;
        // Kept apart from given, since null is a valid argument here; without it a null popup
        // could not be told from an action that never ran.
        bool called = false;
        GenericConfirmationPopup* given = nullptr;
        std::vector<bool> answers;
        handler->OpenGuildSearchOptionsPopup(
            [&answers](bool confirmed, GenericConfirmationPopup* popup) {
                answers.push_back(confirmed);
                PopupHandler::Instance()->ClosePopup(popup);
            },
            PopupFill::For<ChoicePopup>([&filled](ChoicePopup&) { filled = true; }), {},
            [&](GenericConfirmationPopup* popup) {
                called = true;
                given = popup;
            });
        Step();  // the template arrives a frame later
        ASSERT_TRUE(called) << c.ofTheClass;
        EXPECT_FALSE(filled) << c.ofTheClass;
        EXPECT_EQ(given != nullptr, c.given) << c.ofTheClass;
        GenericConfirmationPopup* shown = handler->CurrentPopup();
        ASSERT_NE(shown, nullptr) << c.ofTheClass;
        EXPECT_EQ(shown->GetGameObject()->Name().find("GuildSearchOptionsPopup"), 0u) << c.ofTheClass;
        if (c.given) {
            EXPECT_EQ(given, shown);
        }
        EXPECT_EQ(Platform::LogSink::Contains(Platform::LogLevel::Error,
                                              "the guild search options' template holds a popup of another kind"),
                  c.complaint)
            << c.ofTheClass;
        Step(3);
        // Uses the handler's current popup rather than given, which is null in the second case
        // although a popup is open and has to answer.
        shown->Cancel();
        Step(3);
        EXPECT_EQ(answers, std::vector<bool>{false}) << c.ofTheClass;
        EXPECT_EQ(handler->OpenCount(), 0u) << c.ofTheClass;
    }
}

// The reward kinds report exactly once however their open ends: the player's answer, or not
// confirmed with no popup when popups are blocked, when the template holds a popup of another class
// (the fill then never runs), or when the handler goes while the template is on its way.
TEST_F(PopupHandlerTest, RewardKindsReportOnceWhenTheyCannotOpen) {
    using Corvane::UI::PopupFill;
    // Records whether a popup came with the answer as well as the answer itself. A cancel by the
    // player and an open that failed both report false, and only the popup tells them apart. The
    // defaulted comparison lets whole vectors of answers be compared.
    struct Answer {
        bool confirmed;
        bool withPopup;
        bool operator==(const Answer&) const = default;
    };
    enum class Ending { Answered, Blocked, OtherClass, HandlerGone };
    struct Case {
        Ending ending;
        bool single;
        std::vector<Answer> expected;
        bool filled;
    };
    // Each ending is run for both reward openers, the choice and the single one. Whatever the
    // ending, one answer is expected, and just the answered cases carry a popup and have run their
    // fill.
    const Case cases[] = {
        {Ending::Answered, false, {{true, true}}, true},
        {Ending::Answered, true, {{true, true}}, true},
        {Ending::Blocked, false, {{false, false}}, false},
        {Ending::Blocked, true, {{false, false}}, false},
        {Ending::OtherClass, false, {{false, false}}, false},
        {Ending::OtherClass, true, {{false, false}}, false},
        {Ending::HandlerGone, false, {{false, false}}, false},
        {Ending::HandlerGone, true, {{false, false}}, false},
    };
    for (const Case& c : cases) {
        PopupHandler* handler = Handler();
        std::vector<std::string> log;
        for (const char* asset : {"RewardConfirmationPopup", "SingleRewardPopup"}) {
            // Templates are registered for both assets under the same names in every case; only
            // the class of the popup inside them changes.
            content.Templates[asset] = c.ending == Ending::OtherClass ? PopupTemplate(asset) : ChoiceTemplate(asset, &log);
        }
        // No step follows, so this popup is still opening when the reward is asked for, and the
        // request is refused.
        if (c.ending == Ending::Blocked) handler->OpenSimplePopup(nullptr, "T", "D", "Ok");  // still opening
        std::vector<Answer> answers;
        auto result = [&answers](bool confirmed, GenericConfirmationPopup* popup) {
            answers.push_back({confirmed, popup != nullptr});
        };
        auto fill = PopupFill::For<ChoicePopup>([](ChoicePopup& popup) { popup.Log->push_back("filled"); });
        if (c.single) {
            handler->OpenSingleRewardPopup(result, fill);
        } else {
            handler->OpenRewardPopup(result, fill, "Pick one", "GenericSelect");
        }
        // Destroyed right after the request, before the frame that brings the template. The result
        // callback has to be answered even though no handler is left to open the popup.
        if (c.ending == Ending::HandlerGone) Platform::Object::DestroyImmediate(handler->GetGameObject());
        Step(4);
        if (c.ending == Ending::Answered) {
            ASSERT_NE(handler->CurrentPopup(), nullptr);
            handler->CurrentPopup()->Confirm();
            // The result callback does not close the popup, so it is still current here. The
            // cancel after the confirm must not add a second answer.
            handler->CurrentPopup()->Cancel();
        }
        Step(4);
        EXPECT_EQ(answers, c.expected) << "case " << static_cast<int>(c.ending) << (c.single ? " single" : " choice");
        EXPECT_EQ(!log.empty(), c.filled) << "case " << static_cast<int>(c.ending);
        // Each case starts from a new handler, so the old one goes here together with whatever it
        // still has open, unless the case has destroyed it already.
        if (c.ending != Ending::HandlerGone) Platform::Object::Destroy(handler->GetGameObject());
        Step(2);
    }
}

}  // namespace

namespace {

// A popup of the player-against-player mode as the handler sees it: its confirmation and its
// buy-the-rest set-ups, written to the test's log.
class ModePopup : public GenericConfirmationPopup,
                  public Corvane::UI::IMultiplayerConfirmationPopup,
                  public Corvane::UI::IBuyRemainingCurrencyPopup {
public:
    // Set on the template and taken over by its copy, as with the other test popups; each method
    // here writes through it without a check.
    std::vector<std::string>* Log = nullptr;
    void Setup(const std::string& title, const std::string& information, const std::string& confirmation,
               const std::string& cancel, PopupWidth width) override {
        // The width is written as its number: small gives 0, medium 1 and large 2, which is what
        // ends the set-up entries in the table of kinds.
        Log->push_back("setup " + title + "|" + information + "|" + confirmation + "|" + cancel + "|" +
                       std::to_string(static_cast<int>(width)));
    }
    // Differs from the other Setup only in its last parameter, an int instead of a PopupWidth. The
    // first word of the entry, "buy" or "setup", shows which of the two the handler called.
    void Setup(const std::string& title, const std::string& description, const std::string& price, const std::string& cancel,
               int currencyType) override {
        Log->push_back("buy " + title + "|" + description + "|" + price + "|" + cancel + "|" + std::to_string(currencyType));
    }
    void HideConfirmationButton() override { Log->push_back("confirm hidden"); }
    void RepositionButtons() override { Log->push_back("buttons laid out"); }
};

class ScreenKindsTest : public PopupHandlerTest {
protected:
    static Platform::GameObject* ModeTemplate(const char* name, std::vector<std::string>* log) {
        Platform::GameObject* root = PopupTemplate(name);
        auto* plain = root->GetComponent<GenericConfirmationPopup>();
        auto* mode = root->AddComponent<ModePopup>();
        // Only the panels are taken over, not the labels or button holders. The mode's texts are
        // recorded by the set-up methods instead, so the handler has to open this popup with its
        // labels unset.
        mode->PopupPanel = plain->PopupPanel;
        mode->InnerPanels = plain->InnerPanels;
        mode->Log = log;
        Platform::Object::DestroyImmediate(plain);
        return root;
    }

    using Open = std::function<void(PopupHandler&, GenericConfirmationPopup::PopupResult, Corvane::UI::PopupFill,
                                    PopupHandler::PopupAction)>;
    // Wraps one opener in the common signature together with what it must leave in the log. An
    // opener that does not take a fill or an action ignores the one it is handed, and its expected
    // log has no entry for it.
    struct Kind {
        const char* asset;
        bool modeClass;  // the template's popup implements the mode's set-ups, else it is a ChoicePopup
        bool sound;
        Open open;
        std::vector<std::string> log;  // in order: the handler's set-up, the kind's fill, the caller's action
    };
    // The guild's and the mode's kinds, each with what it must do in order once its template has come.
    static std::vector<Kind> Kinds() {
        using W = PopupHandler::PopupWidth;
        // The expected logs hold the whole sequence, so a missing, repeated or misplaced call
        // fails the comparison. MultiplayerGenericConfirmationPopup stands here twice because two
        // openers share that template: one shows two buttons, the other hides the confirm button
        // before the buttons are laid out.
        return {
            {"DonationQuantityPopup", false, true,
             [](PopupHandler& h, auto r, auto f, auto a) { h.OpenDonationQuantityPopup(r, f, "Menu", a); }, {"filled", "caller"}},
            {"OpenChestPopup", false, true,
             [](PopupHandler& h, auto r, auto f, auto a) { h.OpenMultiplayerChestOpeningPopup(r, f, "Menu", a); }, {"filled", "caller"}},
            {"MultiplayerRewardsPopup", false, true,
             [](PopupHandler& h, auto r, auto f, auto a) { h.OpenMultiplayerRewardsPopup(r, f, "Menu", a); }, {"filled", "caller"}},
            {"TimedChestInfoPopup", false, false, [](PopupHandler& h, auto r, auto f, auto a) { h.OpenTimedChestInfoPopup(r, f, a); },
             {"filled", "caller"}},
            {"PrestigeUpPopup", false, false, [](PopupHandler& h, auto r, auto f, auto) { h.OpenPrestigeUpPopup(r, f); }, {"filled"}},
            // The rest offered for 7 rubies (currency type 2): the price written as a decimal number.
            {"BuyRemainingCurrencyPopup", true, false,
             [](PopupHandler& h, auto r, auto, auto) { h.OpenBuyRemainingCurrencyPopup(r, "Not enough", "Buy 3 soul stones?", "Cancel", 7, 2); },
             {"buy Not enough|Buy 3 soul stones?|7|Cancel|2", "buttons laid out"}},
            {"MultiplayerGenericConfirmationPopup", true, true,
             [](PopupHandler& h, auto r, auto, auto a) { h.OpenMultiplayerConfirmationPopup(r, "Leave?", "You lose", "Yes", "No", "Menu", a, W::LARGE); },
             {"setup Leave?|You lose|Yes|No|2", "buttons laid out", "caller"}},
            // One button: an empty confirm text, the confirm button hidden, the cancel text on the only one.
            {"MultiplayerGenericConfirmationPopup", true, true,
             [](PopupHandler& h, auto r, auto, auto a) { h.OpenMultiplayerInformationPopup(r, "Last one", "Keep it", "Ok", "Menu", a, W::SMALL); },
             {"setup Last one|Keep it||Ok|0", "confirm hidden", "buttons laid out", "caller"}},
            // The warning's own texts stand, at the medium width, before its reward is shown.
            {"PrestigeWarningPopup", true, true,
             [](PopupHandler& h, auto r, auto f, auto a) { h.OpenPrestigeWarningPopup(r, 4, f, "Menu", a); },
             {"setup ||||1", "filled", "caller"}},
        };
    }
    // The kind's fill, for a popup of the kind's test class.
    static Corvane::UI::PopupFill FillFor(const Kind& kind) {
        using Corvane::UI::PopupFill;
        // The fill has to name the class that the kind's template holds, as the handler runs it
        // only on a popup of that class.
        if (kind.modeClass) return PopupFill::For<ModePopup>([](ModePopup& popup) { popup.Log->push_back("filled"); });
        return PopupFill::For<ChoicePopup>([](ChoicePopup& popup) { popup.Log->push_back("filled"); });
    }
};

// Each kind opens its own template, runs the handler's set-up, then the kind's fill, then hands the
// caller its popup, plays its sound only when it takes one, and answers through the result callback.
TEST_F(ScreenKindsTest, EachKindSetsItsClassUpThenHandsTheCallerThePopup) {
    PopupHandler* handler = Handler();
    for (const Kind& kind : Kinds()) {
        std::vector<std::string> log;
        // The log lives for one turn of the loop, and the template registered here points to it,
        // so each kind writes to its own empty log.
        content.Templates[kind.asset] = kind.modeClass ? ModeTemplate(kind.asset, &log) : ChoiceTemplate(kind.asset, &log);
        Platform::Audio::AudioManager::Release();
        std::vector<bool> answers;
        kind.open(
            *handler,
            [&answers](bool confirmed, GenericConfirmationPopup* popup) {
                answers.push_back(confirmed);
                PopupHandler::Instance()->ClosePopup(popup);
            },
            FillFor(kind), [&log](GenericConfirmationPopup* popup) { log.push_back(popup != nullptr ? "caller" : "caller, no popup"); });
        Step();  // the template arrives a frame later
        // Compared after a single step, so the set-up, the fill and the action must all run in the
        // frame in which the template arrives.
        EXPECT_EQ(log, kind.log) << kind.asset;
        GenericConfirmationPopup* shown = handler->CurrentPopup();
        ASSERT_NE(shown, nullptr) << kind.asset;
        EXPECT_EQ(shown->GetGameObject()->Name().find(kind.asset), 0u) << kind.asset;
        EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Menu"), kind.sound ? 1 : 0) << kind.asset;
        Step(3);
        // The callback closes the popup while it reports, so after the steps below the count has
        // to be back at 0 for the next kind.
        shown->Confirm();
        Step(3);
        EXPECT_EQ(answers, std::vector<bool>{true}) << kind.asset;
        EXPECT_EQ(handler->OpenCount(), 0u) << kind.asset;
    }
}

// A template whose popup is of another class still opens, so its buttons answer and close it, but
// neither the handler's set-up nor the kind's fill runs on it, the caller is handed no popup, and the
// handler says why.
TEST_F(ScreenKindsTest, APopupOfAnotherClassOpensUnsetAndTheCallerGetsNone) {
    PopupHandler* handler = Handler();
    for (const Kind& kind : Kinds()) {
        // The plain popup is neither a ModePopup nor a ChoicePopup, so it is the wrong class for
        // every kind in the table.
        content.Templates[kind.asset] = PopupTemplate(kind.asset);
        Platform::LogSink::Clear();
        std::vector<std::string> log;
        std::vector<bool> answers;
        kind.open(
            *handler,
            [&answers](bool confirmed, GenericConfirmationPopup* popup) {
                answers.push_back(confirmed);
                PopupHandler::Instance()->ClosePopup(popup);
            },
            FillFor(kind), [&log](GenericConfirmationPopup* popup) { log.push_back(popup != nullptr ? "caller" : "caller, no popup"); });
        Step();
        // Whether the opener takes an action is read from the end of its expected log.
        // DonationQuantityPopup ends with "caller" and must now record "caller, no popup", while
        // PrestigeUpPopup ends with "filled" and must record nothing.
        const bool takesAction = kind.log.back() == "caller";
        EXPECT_EQ(log, takesAction ? std::vector<std::string>{"caller, no popup"} : std::vector<std::string>{}) << kind.asset;
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error,
                                                std::string("the popup template ") + kind.asset + " holds a popup of another kind"))
            << kind.asset;
        GenericConfirmationPopup* shown = handler->CurrentPopup();
        ASSERT_NE(shown, nullptr) << kind.asset;
        Step(3);
        // The popup was opened without any set-up, but its answer still reaches the result
        // callback, which closes it; a player is not left with a popup that cannot be dismissed.
        shown->Cancel();
        Step(3);
        EXPECT_EQ(answers, std::vector<bool>{false}) << kind.asset;
        EXPECT_EQ(handler->OpenCount(), 0u) << kind.asset;
    }
}

// The handler gone while a kind's template is on its way: nothing it was handed runs, and nothing
// opens.
TEST_F(ScreenKindsTest, TheHandlerGoneWhileTheTemplateComesRunsNothing) {
    for (const Kind& kind : Kinds()) {
        // A new handler is needed on each turn, because the previous one has been destroyed.
        PopupHandler* handler = Handler();
        std::vector<std::string> log;
        content.Templates[kind.asset] = kind.modeClass ? ModeTemplate(kind.asset, &log) : ChoiceTemplate(kind.asset, &log);
        bool answered = false;
        kind.open(*handler, [&answered](bool, GenericConfirmationPopup*) { answered = true; }, FillFor(kind),
                  [&log](GenericConfirmationPopup*) { log.push_back("caller"); });
        // Destroyed before the frame that would bring the template. The steps after it give the
        // load time to finish, so a callback still waiting on it would show up in the checks.
        Platform::Object::DestroyImmediate(handler->GetGameObject());
        Step(4);
        EXPECT_TRUE(log.empty()) << kind.asset;
        // These kinds stay silent when the handler goes, unlike the reward kinds, which then
        // report an unconfirmed answer without a popup.
        EXPECT_FALSE(answered) << kind.asset;
        // Code that reaches the handler through Instance must get null once it is destroyed, not a
        // pointer to the dead object.
        EXPECT_EQ(PopupHandler::Instance(), nullptr) << kind.asset;
    }
}

}  // namespace
