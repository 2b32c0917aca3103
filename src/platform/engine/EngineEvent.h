#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Platform {

// A list of handlers of one engine notification. Subscribe returns an id to unsubscribe with.
// Handlers may subscribe or unsubscribe while the event is being raised: new ones are first called
// next time, removed ones are not called again.
template <class... Args>
class EngineEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) {
        const int id = ++lastId_;
        handlers_.push_back(Entry{id, std::move(handler)});
        return id;
    }

    void Unsubscribe(int id) {
        for (auto& e : handlers_) {
            if (e.id == id) e.id = 0;
        }
        if (raising_ == 0) Compact();
    }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers_[i].id == 0) continue;
            // Copy: the handler may unsubscribe itself and the list may grow.
            Handler h = handlers_[i].handler;
            h(args...);
        }
        --raising_;
        if (raising_ == 0) Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : handlers_) n += e.id != 0 ? 1 : 0;
        return n;
    }

    void Clear() {
        if (raising_ == 0) {
            handlers_.clear();
        } else {
            for (auto& e : handlers_) e.id = 0;
        }
    }

    struct Entry {
        int id;
        Handler handler;
    };

    // Takes every live handler off the list, in order and with its id: given back by Restore, a
    // handler still answers its subscriber's Unsubscribe (a tutorial holds a button's own actions off).
    std::vector<Entry> TakeAll() {
        std::vector<Entry> taken;
        for (auto& e : handlers_) {
            if (e.id != 0) taken.push_back(e);
        }
        Clear();
        return taken;
    }

    // Appends what TakeAll took, skipping a handler that is on the list already.
    void Restore(std::vector<Entry> taken) {
        for (auto& e : taken) {
            if (e.id == 0) continue;
            const bool present = std::any_of(handlers_.begin(), handlers_.end(), [&e](const Entry& h) { return h.id == e.id; });
            if (!present) handlers_.push_back(std::move(e));
        }
    }

private:
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return e.id == 0; });
    }

    std::vector<Entry> handlers_;
    int lastId_ = 0;
    int raising_ = 0;
};

}  // namespace Platform
