#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Corvane::Multiplayer {

// The minion skills' small pool of plain run-time objects: first in, first out, one more made
// whenever it runs dry, nothing reset (the user resets what it takes). The pool owns every object it
// made; one handed out stays valid until the pool goes, and must not be used after it is given back.
template <class T>
class BasicPool {
public:
    // Makes `quantity` objects of T.
    void Warmup(int quantity) { Setup([] { return std::make_unique<T>(); }, quantity); }
    // Makes `quantity` objects of a type derived from T, and only of that type when it grows later.
    template <class Derived>
    void Warmup(int quantity) {
        Setup([] { return std::unique_ptr<T>(std::make_unique<Derived>()); }, quantity);
    }

    // None only from a pool of an abstract type that was never warmed.
    T* UseInstance() {
        if (_free.empty()) Create(1);
        if (_free.empty()) return nullptr;
        T* instance = _free.front();
        _free.pop_front();
        return instance;
    }
    // Back to the end of the queue; nothing is checked or reset.
    void FreeInstance(T* instance) {
        if (instance != nullptr) _free.push_back(instance);
    }

    int FreeCount() const { return static_cast<int>(_free.size()); }
    int CreatedCount() const { return static_cast<int>(_owned.size()); }

private:
    void Setup(std::function<std::unique_ptr<T>()> make, int quantity) {
        _make = std::move(make);
        _free.clear();
        Create(quantity);
    }
    void Create(int quantity) {
        if constexpr (!std::is_abstract_v<T>) {
            if (!_make) _make = [] { return std::make_unique<T>(); };
        }
        if (!_make) return;
        for (int i = 0; i < quantity; ++i) {
            _owned.push_back(_make());
            _free.push_back(_owned.back().get());
        }
    }

    std::function<std::unique_ptr<T>()> _make;
    std::vector<std::unique_ptr<T>> _owned;
    std::deque<T*> _free;
};

}  // namespace Corvane::Multiplayer
