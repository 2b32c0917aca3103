#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/registry/SingletonComponent.h"
#include "net/records/pvp/CachedAction.h"
#include "net/service/BusinessErrors.h"

namespace Corvane::Multiplayer {

// Collects the inventory screen's edits and sends them in order, one batch at a time, to
// "process_cached_actions": after the configured interval without a new edit (the timer stands still
// while a tutorial runs), at 20 edits, or at once when asked. The client model already holds every
// edit, so the answer carries nothing; the records and their argument maps are pooled, so a warm
// cycle of edits and batches allocates nothing.
class CachedActionsManager : public Utils::SingletonComponent<CachedActionsManager> {
public:
    using Action = POCO::Multiplayer::CachedAction;
    using ActionPtr = std::shared_ptr<Action>;
    using Batch = std::vector<ActionPtr>;
    // Hands a batch to the server; the manager answers `done` on success and `failed` on a business
    // error. Both are weak: a manager gone by the answer hears nothing.
    using BatchSender = std::function<void(const Batch& batch, std::function<void()> done,
                                           std::function<void(Network::Service::BusinessErrors)> failed)>;

    static constexpr int CACHED_ACTIONS_LENGTH = 20;
    static constexpr int PoolSize = 40;

    // A spare action with an empty argument map: a map that comes back from a batch would otherwise
    // still carry the keys of its earlier edit into the next one.
    ActionPtr Get();
    // Sets one argument, reusing the map nodes of answered batches.
    void SetArg(Action& action, Action::Arg arg, int value);
    void Add(ActionPtr cachedAction);
    void Send();
    void OnSendingDone();

    // The server call when set (benchmarks); the player service's "process_cached_actions" otherwise.
    BatchSender Sender;

    bool CanSend() const { return _canSend; }
    bool SendWhenAvailable() const { return _sendWhenAvailable; }
    float Timer() const { return _timer; }
    const Batch& Collected() const { return _cachedActions; }
    const Batch& InFlight() const { return _cachedCopy; }
    std::size_t SpareActions() const { return _cachedActionPool.size(); }
    std::size_t SpareMaps() const { return _cachedArgPool.size(); }

protected:
    void Awake() override;
    void Update() override;

private:
    using ArgMap = std::map<Action::Arg, int>;

    // A first-in first-out queue over one buffer, so records cycling through it allocate nothing.
    template <class T>
    class Fifo {
    public:
        bool empty() const { return _count == 0; }
        std::size_t size() const { return _count; }
        void push(T value);
        T pop();

    private:
        std::vector<T> _items;
        std::size_t _head = 0;
        std::size_t _count = 0;
    };

    // The batch in flight is given up after a business error: the server will not answer it, and
    // holding it would keep every later batch from going out.
    void OnSendingFailed();
    void Recycle();
    void SendThroughPlayerService(const Batch& batch, std::function<void()> done,
                                  std::function<void(Network::Service::BusinessErrors)> failed);

    Batch _cachedActions;
    Batch _cachedCopy;
    Fifo<ActionPtr> _cachedActionPool;
    Fifo<ArgMap> _cachedArgPool;
    // Map nodes freed by emptied maps, reused by SetArg. A copy of the component starts without any:
    // nodes belong to one map family.
    struct SpareNodes {
        std::vector<ArgMap::node_type> Nodes;
        SpareNodes() = default;
        SpareNodes(const SpareNodes&) {}
        SpareNodes& operator=(const SpareNodes&) { return *this; }
    };
    SpareNodes _spareNodes;
    bool _canSend = true;
    bool _sendWhenAvailable = false;
    float _timer = 0.0f;
    bool _filled = false;
};

}  // namespace Corvane::Multiplayer
