#pragma once

#include "core/collections/IIdentifier.h"

#include <cstdint>
#include <stack>
#include <stdexcept>
#include <vector>

namespace Corvane::Gameplay::Collections {

// Last-in-first-out stack with an identity, with room for DefaultSize entries reserved up front so a
// pooled stack does not allocate on its first pushes.
template <typename T>
class CVStack final : public std::stack<T, std::vector<T>>, public Gameplay::Utils::IIdentifier {
public:
    static constexpr int32_t DefaultSize = 20;

    CVStack() { this->c.reserve(DefaultSize); }

    void Push(const T& item) { this->push(item); }

    // Throws std::logic_error on an empty stack.
    T Pop() {
        if (this->empty()) throw std::logic_error("stack is empty");
        T item = std::move(this->top());
        this->pop();
        return item;
    }

    const T& Peek() const {
        if (this->empty()) throw std::logic_error("stack is empty");
        return this->top();
    }

    int32_t Count() const { return static_cast<int32_t>(this->size()); }
    void Clear() { this->c.clear(); }

    // Reserved storage, for tests.
    int32_t ReservedCapacity() const { return static_cast<int32_t>(this->c.capacity()); }

    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

private:
    int32_t _id = 0;
};

} // namespace Corvane::Gameplay::Collections
