/*
 * Edits gather in _cachedActions, move to _cachedCopy while a request is out, and return to the
 * pools through Recycle on either answer. Callers take a record with Get, fill it with SetArg and
 * hand it to Add; a full batch, the timer in Update or a direct call then leads to Send. _canSend
 * is false from the handover until Recycle, which keeps a single batch in flight, and a Send asked
 * for in between is remembered in _sendWhenAvailable.
 */
#include "pvp/team/inventory/CachedActionsManager.h"

#include <string>
#include <utility>

#include "core/registry/Alias.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestServices.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/config/MultiplayerConfigAsset.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::Multiplayer {

namespace {

// The config asset is cached on first need. With no configuration the interval is 0, so Update
// sends on its next pass that has edits and no tutorial.
float SendInterval() {
    if (!Util::Alias::Get<MultiplayerConfiguration>()) Util::Alias::Cache<MultiplayerConfigAsset>();
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    return config ? config->CachedActionsSendInterval : 0.0f;
}

bool TutorialRunning() {
    const auto* tutorials = UI::ITutorialProgress::Current;
    return tutorials != nullptr && tutorials->TutorialRunning();
}

}  // namespace

template <class T>
void CachedActionsManager::Fifo<T>::push(T value) {
    // An empty buffer counts as full too (0 == 0), so the modulo further down never divides by
    // zero.
    if (_count == _items.size()) {
        // Full: unroll the ring into a larger buffer, oldest first.
        std::vector<T> grown;
        grown.reserve(_items.empty() ? 1 : _items.size() * 2);
        for (std::size_t i = 0; i < _count; ++i) grown.push_back(std::move(_items[(_head + i) % _items.size()]));
        // The index arithmetic uses size(), so every reserved slot must exist as an element.
        // Example: 3 slots with _head 2 are copied in the order 2, 0, 1, the buffer grows to at
        // least 6, and the new value lands at index 3.
        grown.resize(grown.capacity());
        _items = std::move(grown);
        _head = 0;
    }
    _items[(_head + _count) % _items.size()] = std::move(value);
    ++_count;
}

// Must not be called on an empty queue; Get tops up both pools before it pops.
template <class T>
T CachedActionsManager::Fifo<T>::pop() {
    T value = std::move(_items[_head]);
    _head = (_head + 1) % _items.size();
    --_count;
    return value;
}

// Get calls this as well, so the pools are filled even if an edit comes before the engine's own
// call. The _filled guard keeps a second run from doubling the pools or reopening _canSend during
// a flight.
void CachedActionsManager::Awake() {
    if (_filled) return;
    _filled = true;
    _cachedActions.reserve(PoolSize);
    _cachedCopy.reserve(PoolSize);
    _spareNodes.Nodes.reserve(static_cast<std::size_t>(PoolSize) * 3);
    for (int i = 0; i < PoolSize; ++i) {
        _cachedActionPool.push(std::make_shared<Action>());
        _cachedArgPool.push(ArgMap{});
    }
    _canSend = true;
}

CachedActionsManager::ActionPtr CachedActionsManager::Get() {
    Awake();
    if (_cachedActionPool.empty()) _cachedActionPool.push(std::make_shared<Action>());
    if (_cachedArgPool.empty()) _cachedArgPool.push(ArgMap{});
    ActionPtr action = _cachedActionPool.pop();
    // The map may still hold entries of an answered batch. The loop below detaches them node by
    // node, which keeps their memory for SetArg, where clear() would free it.
    ArgMap args = _cachedArgPool.pop();
    while (!args.empty()) _spareNodes.Nodes.push_back(args.extract(args.begin()));
    action->ActionType = Action::Type{};
    action->Args = std::move(args);
    return action;
}

void CachedActionsManager::SetArg(Action& action, Action::Arg arg, int value) {
    if (!action.Args) action.Args.emplace();
    auto& args = *action.Args;
    // A key that is already set is overwritten in place, so no spare node is used up on a
    // duplicate.
    if (const auto found = args.find(arg); found != args.end()) {
        found->second = value;
        return;
    }
    if (_spareNodes.Nodes.empty()) {
        args.emplace(arg, value);
        return;
    }
    ArgMap::node_type node = std::move(_spareNodes.Nodes.back());
    _spareNodes.Nodes.pop_back();
    // A map key can be changed only while its node is outside a map, so key and value are set
    // before the insert.
    node.key() = arg;
    node.mapped() = value;
    args.insert(std::move(node));
}

// Each edit restarts the wait, so the interval counts from the last one. While a batch is in
// flight, reaching the limit only sets the flag in Send, so the next batch can grow beyond 20.
void CachedActionsManager::Add(ActionPtr cachedAction) {
    if (!cachedAction) return;
    _timer = 0.0f;
    _cachedActions.push_back(std::move(cachedAction));
    if (static_cast<int>(_cachedActions.size()) >= CACHED_ACTIONS_LENGTH) Send();
}

void CachedActionsManager::Update() {
    if (TutorialRunning() || _cachedActions.empty()) return;
    if (_timer >= SendInterval()) {
        _timer = 0.0f;
        if (_canSend) Send();
    }
    _timer += Platform::Time::deltaTime();
}

namespace {

// The names are indexed by the enum's numeric value, so their order must match it: 0 gives
// EQUIP_MINION, and 11, one past the end, gives UNKNOWN.
const char* NameOf(POCO::Multiplayer::CachedAction::Type type) {
    static constexpr const char* names[] = {"EQUIP_MINION", "EQUIP_FORMATION", "UNEQUIP_MINION", "UNEQUIP_FORMATION",
                                            "SELL_MINION", "SELL_FORMATION", "UPGRADE_MINION", "BUY_MULTIPLAYER_COINS",
                                            "SAVE_CURRENT_SLOT", "USE_UPGRADEBOX_ON_MINION", "SELL_UPGRADEBOX"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : "UNKNOWN";
}

}  // namespace

void CachedActionsManager::Send() {
    if (!_canSend) {
        _sendWhenAvailable = true;
        return;
    }
    if (_cachedActions.empty()) return;
    // Without a player or service nothing can go out: the batch stays collected for a later send.
    if (!Sender && (Players::PlayerHandler::CurrentPlayer() == nullptr || Assets::Scripts::Service::PlayerService::Instance() == nullptr)) {
        return;
    }
    _cachedCopy.clear();
    for (auto& action : _cachedActions) _cachedCopy.push_back(std::move(action));
    _cachedActions.clear();
    // Closed before the handover: a Sender that answers within the call runs Recycle at once, and
    // closing afterwards would block every later batch.
    _canSend = false;
    const Platform::ObjectRef<CachedActionsManager> self(this);
    auto done = [self] {
        if (auto* manager = self.Get()) manager->OnSendingDone();
    };
    // The popup does not depend on the manager: it is shown even if the manager is gone by then.
    auto failed = [self](Network::Service::BusinessErrors error) {
        if (auto* manager = self.Get()) manager->OnSendingFailed();
        if (auto* popups = Network::Service::RequestServices::ErrorPopups) popups->ShowBusinessErrorPopupAndQuit(error);
    };
    if (Sender) {
        Sender(_cachedCopy, std::move(done), std::move(failed));
    } else {
        SendThroughPlayerService(_cachedCopy, std::move(done), std::move(failed));
    }
}

void CachedActionsManager::Recycle() {
    for (auto& action : _cachedCopy) {
        // The map goes back with its entries, since Get empties it. Add turns null records away,
        // so the action can be used here without a check.
        if (action->Args) _cachedArgPool.push(std::move(*action->Args));
        action->Args.reset();
        _cachedActionPool.push(std::move(action));
    }
    _cachedCopy.clear();
    _canSend = true;
    if (_sendWhenAvailable) {
        // _canSend is already true, so this sends what was collected during the flight instead of
        // raising the flag again.
        Send();
        _sendWhenAvailable = false;
    }
}

void CachedActionsManager::OnSendingDone() { Recycle(); }

void CachedActionsManager::OnSendingFailed() { Recycle(); }

// Player and service are used unchecked because Send, the caller, returns early when either is
// null and no Sender is set.
void CachedActionsManager::SendThroughPlayerService(const Batch& batch, std::function<void()> done,
                                                    std::function<void(Network::Service::BusinessErrors)> failed) {
    auto* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    // What reaches the server, in its order, in the log (the request allocates anyway).
    std::string line = "process_cached_actions:";
    for (const auto& action : batch) {
        line += ' ';
        line += action ? NameOf(action->ActionType) : "none";
    }
    Platform::Debug::Log(line);
    service->ProcessCachedActions(player->Id, batch, [done = std::move(done)] { done(); },
                                  [failed = std::move(failed)](Network::Service::BusinessErrors error) { failed(error); });
}

}  // namespace Corvane::Multiplayer
