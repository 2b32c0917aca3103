/*
 * Loads bundles for the rest of the game on top of the request engine, adding progress display,
 * error popups and retries. A load creates a request, attaches the caller's callback and an error
 * handler, and then shows the overlay or the bar if something must be downloaded. The large
 * batches go another way: their requests are started a few at a time, and shared static counters
 * track which one is next and how many have ended. Setup has to succeed before error texts are
 * taken from the language table.
 */
#include "app/assets/CVAssetManager.h"

#include <memory>
#include <string_view>
#include <unordered_map>

#include "app/LoaderHandler.h"
#include "app/PreloadSceneStarter.h"
#include "core/loop/JobManager.h"
#include "net/service/RequestHandler.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/device/Application.h"
#include "platform/math/Mathf.h"
#include "platform/ui/WidgetTweens.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"

namespace Corvane::Assets {

namespace {

// The texts of the bundle error popups: the language table's, and when the table is not there
// (the failing bundle may be the table itself) a few built-in English ones, so the popup is never
// blank.
std::string ErrorPopupText(std::string_view key) {
    static const std::unordered_map<std::string_view, std::string_view> BuiltIn{
        {"GenericErrorPopupTitle", "Connection error"},
        {"ErrorInternetConnectionAssetBundle", "There was an error downloading the necessary asset."},
        {"GenericRetry", "Retry"},
        {"ErrorLoadingAllAssetBundlesTitle", "Connection error"},
        {"ErrorLoadingAllAssetBundles", "Some of the game's content could not be downloaded."},
    };
    // An empty text in the language table counts as missing and falls through to the built-in one.
    if (const auto* table = Localization::LocalizationUtil::Main.get()) {
        if (auto it = table->Data.find(std::string(key)); it != table->Data.end() && !it->second.empty()) return it->second;
    }
    // A key found in neither place gives an empty string, so a popup that uses a new key needs a
    // built-in text as well.
    const auto builtIn = BuiltIn.find(key);
    return builtIn != BuiltIn.end() ? std::string(builtIn->second) : std::string();
}

// Without a popup handler the error is only logged and retry is never called.
void OpenRetryPopup(const std::string& title, const std::string& text, const std::string& button,
                    std::function<void()> retry) {
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    if (handler == nullptr) {
        Platform::Debug::LogError(title + ": " + text);
        return;
    }
    handler->OpenSimplePopup(
        [retry](bool, UI::GenericConfirmationPopup* popup) {
            // The handler is looked up again because the answer comes long after the popup was
            // opened. The popup is closed before the retry runs, so an error popup that the retry
            // opens is not mixed up with this one.
            if (UI::PopupHandler* h = UI::PopupHandler::Instance()) h->ClosePopup(popup);
            if (retry) retry();
        },
        title, text, button, "UIError", nullptr, true, false);
}

// The popup is answered after this call has returned, so the request is copied: the copy keeps the
// bundle name and the callbacks that the retry needs, whatever becomes of the original.
void ErrorWrapper(CVAssetBundleDownloadRequestHandler& request) {
    const bool network = AssetBundleUtil::DidRequestHandlerResultedInNetworkError(request);
    auto copy = std::make_shared<CVAssetBundleDownloadRequestHandler>(request);
    CVAssetManager::ShowAssetBundleDownloadError(request.ErrorMessage, network,
                                                 [copy] { CVAssetManager::RetryAssetBundleRequest(*copy); });
}

// The same for a request of several bundles. The copy shares the single requests through their
// pointers, and the retry reads the bundle names from them.
void AggregatorErrorWrapper(CVAssetBundleDownloadRequestAggregator& aggregator) {
    const bool network = AssetBundleUtil::DidRequestHandlerAggregatorResultedInNetworkError(aggregator);
    auto copy = std::make_shared<CVAssetBundleDownloadRequestAggregator>(aggregator);
    CVAssetManager::ShowAssetBundleDownloadError(aggregator.ErrorMessage, network, [copy] {
        CVAssetManager::RetryAssetBundleRequestAggregator(*copy);
    });
}

// The task holds the request by shared pointer, so it can be polled until it finishes even if the
// caller has dropped it. The total is measured once before the start, so the bar fills towards a
// fixed end.
template <class R>
Platform::Task RunProgressBar(std::shared_ptr<R> request, std::uint64_t total) {
    CVAssetManager::FadeProgressBarIn();
    while (!request->IsFinished) {
        CVAssetManager::UpdateProgressBar(AssetBundleUtil::GetInternetDownloadProgressInBytes(*request), total);
        co_yield Platform::WaitForSecondsRealtime{0.01f};
    }
    CVAssetManager::FadeProgressBarOut();
}

// Progress display of a load that downloads: the loading overlay below 2 MiB, the bar with its byte
// counter from there on. A load that downloads nothing shows neither.
template <class R>
void ShowProgress(const std::shared_ptr<R>& request) {
    const std::uint64_t total = AssetBundleUtil::GetTotalInternetDownloadSizeInBytes(*request);
    if (total == 0) return;
    // The limit itself belongs to the bar: 2097151 bytes show the overlay, 2097152 bytes show the
    // bar.
    if (static_cast<float>(total) < AssetBundleUtil::ProgressBarThreshold) {
        App::LoaderHandler::ShowWhile([request] { return request->IsFinished; });
        return;
    }
    Jobs::JobManager::Instance()->StartCoroutine(RunProgressBar(request, total));
}

}  // namespace

// The order matters: SetupMainBundles takes the first five bundles by position, so a new name
// belongs after "dynamicshop/settings".
const std::vector<std::string>& CVAssetManager::MainBundles() {
    static const std::vector<std::string> names{"ingame/healthbars",       "scriptableobjects/essential",
                                                "scriptableobjects/misc",  "multiplayer/scriptableobjects/misc",
                                                "dynamicshop/settings",    "sprites/hints",
                                                "ingame/conditiontrackers", "ingame/objectives",
                                                "tutorials/ingame/assets", "boss/misc"};
    return names;
}

// The manager lets go of its own references first, then the registry drops its requests and loaded
// bundles.
void CVAssetManager::Release() {
    CloseConfigurationBundles();
    HealthBarsBundle.reset();
    FontsBundle.reset();
    LoadedCorrectly = false;
    AssetBundleUtil::Release();
}

// Runs in a fixed order: manifest and lookup table first, then the localization bundle, which is
// itself requested through them. If the first step fails, the rest is skipped and the popup's only
// way on is to quit.
Platform::Task CVAssetManager::Setup() {
    co_yield AssetBundleUtil::Init();
    if (!AssetBundleUtil::LoadedManifestCorrectly || !AssetBundleUtil::LoadedAssetBundleTableCorrectly) {
        LoadedCorrectly = false;
        // The manifest is tested first, so when both have failed the code shown is the manifest's,
        // ELM.
        const char* code = !AssetBundleUtil::LoadedManifestCorrectly ? "ELM" : "ELABT";
        Platform::Debug::LogError(std::string("Asset bundles could not be set up; error code ") + code);
        if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) {
            handler->OpenSimplePopup(
                [](bool, UI::GenericConfirmationPopup*) { Platform::Application::Quit(); }, "Connection error!",
                std::string("We couldn't connect to our asset server. Please, restart the game and try again later. "
                            "Error code: ") + code,
                "Quit", "UIError", nullptr, true, false);
        }
        co_return;
    }
    BundleRequest localisation = LoadAssetBundle(std::string(LocalizationBundleName),
                                                 [](LoadedBundle bundle) { LocalizationBundle = bundle; });
    while (!localisation->IsFinished) co_yield nullptr;
    // From here on the error popups may use the language table; while the flag is false they keep
    // to fixed English texts.
    LoadedCorrectly = !localisation->ResultedInError;
}

// Attaching the callback after the request is created is in time even for a bundle already in
// memory, because no request completes inside the call that makes it.
BundleRequest CVAssetManager::LoadAssetBundle(const std::string& bundleName, BundleAction action) {
    BundleRequest request = AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies(bundleName);
    request->Callback.push_back(std::move(action));
    request->ErrorCallback = &ErrorWrapper;
    ShowProgress(request);
    return request;
}

BundleRequest CVAssetManager::LoadAssetBundleWithoutDependencies(const std::string& bundleName, BundleAction action) {
    BundleRequest request = AssetBundleUtil::CreateDownloadRequestForBundleWithoutDependencies(bundleName);
    request->Callback.push_back(std::move(action));
    request->ErrorCallback = &ErrorWrapper;
    // A request without dependencies is started explicitly, once its callbacks are in place; the
    // version with dependencies above makes no such call.
    AssetBundleUtil::InitDownloadRequest(request);
    ShowProgress(request);
    return request;
}

// The creator decides whether dependencies are included; callbacks, error popup and progress
// display are the same for both. SetupEssentialBundles and LoadAllBundles start the single
// requests themselves afterwards.
BundleAggregator CVAssetManager::LoadMultipleBundles(const std::vector<std::string>& names, BundlesAction action,
                                                     AggregatorCreator creator) {
    BundleAggregator aggregator = creator(names);
    aggregator->Callback.push_back(std::move(action));
    aggregator->ErrorCallback = &AggregatorErrorWrapper;
    ShowProgress(aggregator);
    return aggregator;
}

BundleAggregator CVAssetManager::LoadMultipleBundlesWithDependencies(const std::vector<std::string>& names,
                                                                     BundlesAction action) {
    return LoadMultipleBundles(names, std::move(action), &AssetBundleUtil::CreateMultipleDownloadRequestWithDependencies);
}

BundleAggregator CVAssetManager::LoadMultipleBundlesWithoutDependencies(const std::vector<std::string>& names,
                                                                        BundlesAction action) {
    return LoadMultipleBundles(names, std::move(action), &AssetBundleUtil::CreateMultipleDownloadRequestWithoutDependencies);
}

void CVAssetManager::LoadMultipleBundlesWithDependenciesSwitcher(const std::vector<std::string>& names, BundlesAction action) {
    LoadMultipleBundlesWithDependencies(names, std::move(action));
}

// Loads each bundle by a request of its own instead of one aggregator, and calls the action once,
// after the last bundle has arrived.
void CVAssetManager::LoadMultipleBundlesIgnoringBundles(const std::vector<std::string>& names, BundlesAction action) {
    struct Gather {
        std::vector<LoadedBundle> Bundles;
        std::size_t Left = 0;
        BundlesAction Action;
    };
    auto gather = std::make_shared<Gather>();
    // One null slot per name, sized before any load starts, so that each callback can write to its
    // own index.
    gather->Bundles.resize(names.size());
    gather->Left = names.size();
    gather->Action = std::move(action);
    if (names.empty()) {
        // Still from the pump, as every load completes.
        AssetBundleUtil::CreateMultipleDownloadRequestWithDependencies({})->Callback.push_back(
            [gather](const std::vector<LoadedBundle>&) {
                if (gather->Action) gather->Action(gather->Bundles);
            });
        return;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        LoadAssetBundle(names[i], [gather, i](LoadedBundle bundle) {
            // The slot follows the order of the names and not the order of arrival. With three
            // names Left goes 3, 2, 1, 0, and only the callback that brings it to 0 runs the
            // action.
            gather->Bundles[i] = std::move(bundle);
            if (--gather->Left == 0 && gather->Action) gather->Action(gather->Bundles);
        });
    }
}

void CVAssetManager::SetupMainBundles(std::function<void()> action) {
    LoadMultipleBundlesWithDependencies(MainBundles(), [action](const std::vector<LoadedBundle>& bundles) {
        // The fields follow the first five places of MainBundles. A shorter list leaves them all
        // as they were, but the action still runs.
        if (bundles.size() >= 5) {
            HealthBarsBundle = bundles[0];
            EssentialAssetsBundle = bundles[1];
            AssetsMiscBundle = bundles[2];
            AssetsMultiplayerBundle = bundles[3];
            DynamicShopBundle = bundles[4];
        }
        if (action) action();
    });
}

// The order is free here, since SetupEssentialBundles picks its bundles by name.
const std::vector<std::string>& CVAssetManager::EssentialBundles() {
    static const std::vector<std::string> names{"ingame/healthbars",        "scriptableobjects/essential", "sprites/hints",
                                                "ingame/conditiontrackers", "ingame/objectives",           "tutorials/ingame/assets",
                                                "boss/misc"};
    return names;
}

void CVAssetManager::SetupEssentialBundles(std::function<void()> action) {
    BundleAggregator aggregator = LoadMultipleBundlesWithoutDependencies(EssentialBundles(), [action](const std::vector<LoadedBundle>&) {
        // Taken by name from memory, not by place: after the player fetched failed ones again the list
        // holds those alone, in the order they failed.
        HealthBarsBundle = AssetBundleUtil::GetAssetBundleFromMemory(std::string(HealthBarsBundleName));
        EssentialAssetsBundle = AssetBundleUtil::GetAssetBundleFromMemory(std::string(EssentialAssetsBundleName));
        if (action) action();
    });
    // Failures of single requests are gathered in _allBundlesThatResultedInError and put to the
    // player together at the end.
    aggregator->IgnoreRequestErrors = true;
    // This must be set before the downloads start: completions that belong to any other aggregator
    // are ignored.
    _allBundlesAggregator = aggregator;
    StartDownloadBundlesFromAllBundlesAggregator(aggregator, SimultaneousDownloads);
}

void CVAssetManager::UnloadEssentialBundles() {
    AssetBundleUtil::UnloadAssetBundleOnMemory(HealthBarsBundle);
    AssetBundleUtil::UnloadAssetBundleOnMemory(EssentialAssetsBundle);
}

// The pending flag is raised before the wait and lowered only after the unload, so it covers the
// whole time between asking and done.
Platform::Task CVAssetManager::UnloadUnusedAssetsRoutine() {
    _unloadPending = true;
    co_yield nullptr;
    UnloadUnusedAssets();
    _unloadPending = false;
}

namespace {

// Declared ahead because the functions call each other in a circle: a request that ends starts the
// next one, and that one reports back when it ends.
void StartNextOfAllBundles(const BundleAggregator& aggregator);
void FinishedDownloadingAllBundles(const BundleAggregator& aggregator);

// Called once for each request of the batch that ends, whether it succeeded or failed. It either
// starts the next request or, after the last one, closes the batch.
void OnAllBundlesDownloadRequestComplete(const BundleAggregator& aggregator) {
    // A batch that has since been replaced, by a retry or a new load, must not move the shared
    // counters.
    if (aggregator != CVAssetManager::_allBundlesAggregator) return;
    ++CVAssetManager::_completedBundlesFromAllBundlesList;
    if (CVAssetManager::_completedBundlesFromAllBundlesList >= aggregator->AllRequests.size()) {
        // The list is rebuilt in the order of AllRequests, so a bundle that failed leaves a null
        // at its place and the others keep their index.
        aggregator->LoadedBundles.clear();
        for (const auto& r : aggregator->AllRequests) aggregator->LoadedBundles.push_back(r->MainLoadedBundle);
        const auto& failed = CVAssetManager::_allBundlesThatResultedInError;
        aggregator->ResultedInError = failed && !failed->empty();
        // This replaces the usual error popup, whose retry would ask for every bundle again; the
        // batch instead tests the connection and offers to fetch the failed ones alone.
        aggregator->ErrorCallback = [](CVAssetBundleDownloadRequestAggregator&) {
            FinishedDownloadingAllBundles(CVAssetManager::_allBundlesAggregator);
        };
        // Set last, when the bundle list, the error flag and the error callback are ready for
        // whoever sees the batch as finished.
        aggregator->IsFinished = true;
        return;
    }
    StartNextOfAllBundles(aggregator);
}

void StartNextOfAllBundles(const BundleAggregator& aggregator) {
    const std::size_t index = CVAssetManager::_nextBundleIndexFromAllBundlesList;
    // Near the end of a batch requests still finish while none is left to start; those calls stop
    // here.
    if (index >= aggregator->AllRequests.size()) return;
    const BundleRequest request = aggregator->AllRequests[index];
    // The aggregator owns its requests and they own these callbacks, so a strong pointer here
    // would form a cycle that is never freed. A batch that is gone simply fails the lock.
    std::weak_ptr<CVAssetBundleDownloadRequestAggregator> weak = aggregator;
    request->Callback.clear();
    request->Callback.push_back([weak](LoadedBundle) {
        if (auto agg = weak.lock()) OnAllBundlesDownloadRequestComplete(agg);
    });
    // Weak for the same reason: the request would otherwise hold itself alive through its own
    // error callback.
    std::weak_ptr<CVAssetBundleDownloadRequestHandler> weakRequest = request;
    request->ErrorCallback = [weak, weakRequest](CVAssetBundleDownloadRequestHandler&) {
        auto agg = weak.lock();
        if (!agg) return;
        if (auto r = weakRequest.lock()) {
            if (CVAssetManager::_allBundlesThatResultedInError) CVAssetManager::_allBundlesThatResultedInError->push_back(r);
        }
        // A failure counts as an end too; otherwise the batch would never reach its full count and
        // no further request would take the free place.
        OnAllBundlesDownloadRequestComplete(agg);
    };
    // The index moves on before the request is started, so a later call cannot pick the same
    // request.
    ++CVAssetManager::_nextBundleIndexFromAllBundlesList;
    AssetBundleUtil::InitDownloadRequest(request);
}

Platform::Task CheckConnectionThenAsk(BundleAggregator aggregator);

void FinishedDownloadingAllBundles(const BundleAggregator& aggregator) {
    Jobs::JobManager::Instance()->StartCoroutine(CheckConnectionThenAsk(aggregator));
}

// Tells a lost connection from failed downloads. When connected, the player is asked about the
// failed bundles; when not, the popup's button only repeats this test, so the question comes once
// the connection is back.
Platform::Task CheckConnectionThenAsk(BundleAggregator aggregator) {
    co_yield Network::Service::RequestHandler::PerformConnectionTest();
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    if (handler == nullptr) co_return;
    if (Network::Service::RequestHandler::IsConnected) {
        CVAssetManager::OpenShouldRetryDownloadPopup(aggregator);
        co_return;
    }
    handler->OpenSimplePopup(
        [aggregator](bool, UI::GenericConfirmationPopup* popup) {
            if (UI::PopupHandler* h = UI::PopupHandler::Instance()) h->ClosePopup(popup);
            FinishedDownloadingAllBundles(aggregator);
        },
        "Error",
        "It seems that you are not connected to the internet or our servers are offline. If your internet connection "
        "is working, please send the error code: 'ECT' to " + App::PreloadSceneStarter::SupportEmail + ".",
        "Retry");
}

}  // namespace

// Fetches in one batch what the lookup table lists and the device still needs, leaving out the
// special bundles. Without a table the list of names is empty.
BundleAggregator CVAssetManager::LoadAllBundles(BundlesAction action) {
    std::vector<std::string> names;
    if (const auto& table = AssetBundleUtil::State().Table) {
        for (const auto& entry : table->AndroidBundles) {
            if (AssetBundleUtil::IsSpecialBundle(entry.Id) || !AssetBundleUtil::DoesAssetBundleNeedsToBeDownloaded(entry.Id)) {
                continue;
            }
            names.push_back(entry.Id);
        }
    }
    BundleAggregator aggregator = LoadMultipleBundlesWithoutDependencies(names, std::move(action));
    aggregator->IgnoreRequestErrors = true;
    _allBundlesAggregator = aggregator;
    StartDownloadBundlesFromAllBundlesAggregator(aggregator, SimultaneousDownloads);
    return aggregator;
}

void CVAssetManager::StartDownloadBundlesFromAllBundlesAggregator(const BundleAggregator& aggregator,
                                                                  int simultaneousDownloads) {
    // The counters and the list of failures belong to one batch at a time, so all three are reset
    // before the first request starts.
    _nextBundleIndexFromAllBundlesList = 0;
    _completedBundlesFromAllBundlesList = 0;
    _allBundlesThatResultedInError = std::make_shared<std::vector<BundleRequest>>();
    // Fills the first places; after that each request that ends starts one more. With 10 requests
    // and 3 at once, requests 0, 1 and 2 start here, the first to end starts 3, and the batch
    // closes when the completed count reaches 10.
    for (int i = 0; i < simultaneousDownloads && _nextBundleIndexFromAllBundlesList < aggregator->AllRequests.size(); ++i) {
        StartNextOfAllBundles(aggregator);
    }
}

void CVAssetManager::OpenShouldRetryDownloadPopup(const BundleAggregator& aggregator) {
    if (!aggregator) return;
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    auto answer = [aggregator](bool retry, UI::GenericConfirmationPopup* popup) {
        if (UI::PopupHandler* h = UI::PopupHandler::Instance()) h->ClosePopup(popup);
        // The list is taken out and the shared pointer cleared, as a retry gives the new batch a
        // list of its own while this one is still being read.
        auto failed = _allBundlesThatResultedInError;
        _allBundlesThatResultedInError.reset();
        if (retry && failed) {
            std::vector<std::string> names;
            for (const auto& r : *failed) names.push_back(r->RequestedAssetBundleName);
            BundleAggregator again = AssetBundleUtil::CreateMultipleDownloadRequestWithoutDependencies(names);
            // The caller's callbacks move on to the new batch and run when that one ends, with a
            // list that holds only the bundles asked for again.
            again->Callback = aggregator->Callback;
            again->IgnoreRequestErrors = true;
            _allBundlesAggregator = again;
            StartDownloadBundlesFromAllBundlesAggregator(again, SimultaneousDownloads);
            return;
        }
        // Going on without the failed bundles still completes the load: the callbacks get the list
        // with nulls in the failed places. They run from a copy, so a callback may change the
        // aggregator's own list.
        const auto callbacks = aggregator->Callback;
        for (const auto& cb : callbacks) {
            if (cb) cb(aggregator->LoadedBundles);
        }
    };
    // With nobody to ask, the answer is taken as no and the load goes on with what it has.
    if (handler == nullptr) {
        answer(false, nullptr);
        return;
    }
    handler->OpenConfirmPopup(answer, ErrorPopupText("ErrorLoadingAllAssetBundlesTitle"),
                              ErrorPopupText("ErrorLoadingAllAssetBundles"),
                              "ErrorLoadingAllAssetBundlesRetry", "ErrorLoadingAllAssetBundlesContinue");
}

void CVAssetManager::FadeProgressBarIn() {
    UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    if (machine == nullptr) return;
    Platform::UI::Panel* panel = machine->AssetBundlePanel.Get();
    if (panel == nullptr) return;
    // Only a hidden panel starts from zero alpha; one that is already showing, perhaps halfway
    // through fading out, is not made to blink.
    if (!panel->GetGameObject()->ActiveSelf()) {
        panel->Alpha = 0.0f;
        panel->GetGameObject()->SetActive(true);
    }
    if (auto* fill = machine->AssetBundleLoadSprite.Get()) fill->SetWidth(0);
    // A fade-out still running has to be stopped, since its completion would hide the panel under
    // the new download.
    machine->AssetBundleTweener.Kill();
    machine->AssetBundleTweener = Platform::UI::WidgetTweens::Alpha(panel, 1.0f, 0.1f);
    machine->AssetBundleTweener.SetUpdate(true);
    panel->Alpha = 1.0f;
}

// Does nothing when the panel is not showing, so the error path can call it without knowing
// whether a bar was up.
void CVAssetManager::FadeProgressBarOut() {
    UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    if (machine == nullptr) return;
    Platform::UI::Panel* panel = machine->AssetBundlePanel.Get();
    if (panel == nullptr || !panel->GetGameObject()->ActiveSelf()) return;
    machine->AssetBundleTweener.Kill();
    // The fade ends later, when the state machine may be gone, so the completion goes through a
    // reference that is checked again.
    Platform::ObjectRef<UI::CVUIStateMachine> ref(machine);
    machine->AssetBundleTweener = Platform::UI::WidgetTweens::Alpha(panel, 0.0f, 0.1f);
    machine->AssetBundleTweener.SetUpdate(true).OnComplete([ref] {
        UI::CVUIStateMachine* m = ref.Get();
        if (m == nullptr) return;
        if (auto* fill = m->AssetBundleLoadSprite.Get()) fill->SetWidth(0);
        // Hidden only once the fade is over; doing it at once would cut the fade short.
        if (auto* p = m->AssetBundlePanel.Get()) p->GetGameObject()->SetActive(false);
    });
}

void CVAssetManager::UpdateProgressBar(std::uint64_t progressInBytes, std::uint64_t totalToDownload) {
    UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    // A total of zero would make the share below a division by zero.
    if (machine == nullptr || totalToDownload == 0) return;
    const float share = static_cast<float>(progressInBytes) / static_cast<float>(totalToDownload);
    if (auto* fill = machine->AssetBundleLoadSprite.Get()) {
        // Rounded up, so the first bytes already show: with a full width of 400, a third done is
        // 133.3 and gives 134.
        fill->SetWidth(Platform::Mathf::CeilToInt(share * static_cast<float>(machine->LoadingBarMaxSize)));
    }
    if (auto* label = machine->AssetBundleProgressLabel.Get()) {
        label->SetText(AssetBundleUtil::GetStringDownloadProgress(progressInBytes, totalToDownload));
    }
}

// For errors that offer no retry. The fixed English text stays unless setup has succeeded and the
// language table holds the key.
void CVAssetManager::ShowErrorPopup(const std::string& message, const std::string& localisationKey) {
    Platform::Debug::LogError(message);
    App::LoaderHandler::HideNow();
    std::string text = "An unhandled error occurred. Please restart the game.";
    if (LoadedCorrectly) {
        const auto* table = Localization::LocalizationUtil::Main.get();
        if (table != nullptr) {
            if (auto it = table->Data.find(localisationKey); it != table->Data.end()) text = it->second;
        }
    }
    if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ShowPreloadErrorPopup(text);
}

// Overlay and bar are taken down first, so neither stays up behind the popup. Only a network error
// offers a retry; any other goes to ShowErrorPopup and the retry function is dropped.
void CVAssetManager::ShowAssetBundleDownloadError(const std::string& message, bool networkError,
                                                  std::function<void()> retry) {
    App::LoaderHandler::HideNow();
    FadeProgressBarOut();
    if (!networkError) {
        ShowErrorPopup(message, "ErrorLoadingAssetBundle");
        return;
    }
    Platform::Debug::LogWarning(message);
    // Before setup is complete the language table cannot be counted on, so the texts are given
    // here directly.
    if (!LoadedCorrectly) {
        OpenRetryPopup("Connection error", "There was an error downloading the necessary asset.", "Retry",
                       std::move(retry));
        return;
    }
    OpenRetryPopup(ErrorPopupText("GenericErrorPopupTitle"), ErrorPopupText("ErrorInternetConnectionAssetBundle"),
                   ErrorPopupText("GenericRetry"), std::move(retry));
}

// Makes a new request instead of reusing the failed one, which still carries its error state. The
// original callbacks are handed on, so the first caller gets its bundle from the retry, and a
// second failure opens the popup again.
void CVAssetManager::RetryAssetBundleRequest(const CVAssetBundleDownloadRequestHandler& request) {
    BundleRequest retry = AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies(request.RequestedAssetBundleName);
    for (const auto& cb : request.Callback) retry->Callback.push_back(cb);
    retry->ErrorCallback = &ErrorWrapper;
}

// Asks for all the names again, also those that had loaded, because the callbacks expect a list
// that matches the original names place by place.
void CVAssetManager::RetryAssetBundleRequestAggregator(const CVAssetBundleDownloadRequestAggregator& aggregator) {
    std::vector<std::string> names;
    for (const auto& r : aggregator.AllRequests) names.push_back(r->RequestedAssetBundleName);
    BundleAggregator retry = AssetBundleUtil::CreateMultipleDownloadRequestWithDependencies(names);
    for (const auto& cb : aggregator.Callback) retry->Callback.push_back(cb);
    retry->ErrorCallback = &AggregatorErrorWrapper;
}

}  // namespace Corvane::Assets
