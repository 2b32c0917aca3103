#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace Corvane::Gameplay::Unit::Skills {

class IUnitSkillComponent;

// A caster's castable skills, read like a vector. Every write goes through it and gives the list a
// new stamp, one rising count for the process, so that a reader keeping what it found in the list
// (the crowd walk's countdown cells) knows, by one comparison, whether the list is still the one it
// read, and by the process's last stamp whether any list changed at all since. A stamp is never given
// twice, so a list made anew where another lay never passes for it. An entry is never written in
// place: Set replaces it and stamps the list.
//
// Its own storage rather than a std::vector's, so that with the stamp it takes the vector's 24 bytes:
// the unit's components are laid out line by line for the crowd's frame, and a caster grown by a word
// moved every part after it.
class SkillList {
public:
    using value_type = IUnitSkillComponent*;
    using const_iterator = const value_type*;
    using iterator = const_iterator;
    using size_type = std::size_t;

    SkillList() : _stamp(Next()) {}
    SkillList(std::initializer_list<value_type> items) : _stamp(Next()) { Append(items.begin(), items.size()); }
    SkillList(const SkillList& other) : _stamp(Next()) { Append(other.data(), other.size()); }
    SkillList& operator=(const SkillList& other) {
        if (this != &other) {
            _size = 0;
            Append(other.data(), other.size());
            Changed();
        }
        return *this;
    }
    SkillList& operator=(std::initializer_list<value_type> items) {
        _size = 0;
        Append(items.begin(), items.size());
        Changed();
        return *this;
    }
    ~SkillList() = default;

    const_iterator begin() const { return _items.get(); }
    const_iterator end() const { return _items.get() + _size; }
    size_type size() const { return _size; }
    bool empty() const { return _size == 0; }
    size_type capacity() const { return _capacity; }
    value_type operator[](size_type i) const { return _items[i]; }
    value_type front() const { return _items[0]; }
    value_type back() const { return _items[_size - 1]; }
    const value_type* data() const { return _items.get(); }

    // Room only: the entries stay as they are, so the stamp does too.
    void reserve(size_type n) {
        if (n > _capacity) Regrow(n);
    }

    // The entries are the same skills, but what a reader kept of them may not be (a skill's cooldown
    // moved to another float): the list takes a new stamp, as after a write.
    void Restamp() { Changed(); }

    void push_back(value_type skill) {
        if (_size == _capacity) Regrow(_capacity == 0 ? 4 : _capacity * 2);
        _items[_size++] = skill;
        Changed();
    }
    void clear() {
        _size = 0;
        Changed();
    }
    const_iterator erase(const_iterator at) {
        const auto index = static_cast<size_type>(at - begin());
        std::copy(_items.get() + index + 1, _items.get() + _size, _items.get() + index);
        --_size;
        Changed();
        return begin() + index;
    }
    const_iterator insert(const_iterator at, value_type skill) {
        const auto index = static_cast<size_type>(at - begin());
        if (_size == _capacity) Regrow(_capacity == 0 ? 4 : _capacity * 2);
        std::copy_backward(_items.get() + index, _items.get() + _size, _items.get() + _size + 1);
        _items[index] = skill;
        ++_size;
        Changed();
        return begin() + index;
    }
    void Set(size_type i, value_type skill) {
        _items[i] = skill;
        Changed();
    }
    template <class Predicate>
    size_type EraseIf(Predicate predicate) {
        value_type* first = _items.get();
        value_type* kept = std::remove_if(first, first + _size, predicate);
        const auto removed = static_cast<size_type>(first + _size - kept);
        if (removed != 0) {
            _size -= static_cast<std::uint32_t>(removed);
            Changed();
        }
        return removed;
    }

    std::uint32_t Stamp() const { return _stamp; }
    // The stamp the last change of any list in the process was given.
    static std::uint32_t LastStamp() { return _last; }

private:
    static std::uint32_t Next() { return ++_last; }
    void Changed() { _stamp = Next(); }
    void Append(const value_type* from, size_type count) {
        reserve(_size + count);
        std::copy(from, from + count, _items.get() + _size);
        _size += static_cast<std::uint32_t>(count);
    }
    void Regrow(size_type capacity) {
        auto grown = std::make_unique_for_overwrite<value_type[]>(capacity);
        std::copy(_items.get(), _items.get() + _size, grown.get());
        _items = std::move(grown);
        _capacity = static_cast<std::uint32_t>(capacity);
    }

    std::unique_ptr<value_type[]> _items;
    std::uint32_t _size = 0;
    std::uint32_t _capacity = 0;
    std::uint32_t _stamp;
    static inline std::uint32_t _last = 0;
};

}  // namespace Corvane::Gameplay::Unit::Skills
