#pragma once

#include <cstring>
#include <functional>
#include <type_traits>

namespace Corvane::Gameplay::Callbacks {

namespace Detail {
template <class M>
struct MemberClassOf;
template <class M, class C>
struct MemberClassOf<M C::*> {
    using Type = C;
};
}  // namespace Detail

// A handler that can be compared: a function together with the object it is called on.
// Two actions built separately for the same function and target compare equal, so a subscriber
// can build a fresh one to unregister. Accepted forms:
//   Action<int>(&FreeFunction)              free or static member function
//   Action<int>(this, &Owner::OnValue)      member function (const ones too) on an object
//   Action<int>(&someFunctorObject)         an object with operator(), identified by its address
// The action never owns its target; the subscriber unregisters before the target goes away.
template <class... Args>
class Action {
public:
    Action() = default;

    template <class F>
        requires(std::is_function_v<F> || std::is_invocable_v<F&, Args...>)
    Action(F* fn) {  // NOLINT: implicit so `list.Register(&Handler)` reads naturally
        if (fn == nullptr) return;
        if constexpr (std::is_function_v<F>) {
            static_assert(std::is_invocable_v<F*, Args...>, "function does not take these arguments");
            static_assert(sizeof(F*) <= sizeof(_fn));
            std::memcpy(_fn, &fn, sizeof(F*));
            _ops = &FunctionOps<F>;
        } else {
            _target = const_cast<void*>(static_cast<const void*>(fn));
            _ops = &FunctorOps<std::remove_const_t<F>, std::is_const_v<F>>;
        }
    }

    template <class Obj, class M>
        requires std::is_member_function_pointer_v<M>
    Action(Obj* target, M member) {
        using Cls = typename Detail::MemberClassOf<M>::Type;
        static_assert(std::is_base_of_v<Cls, std::remove_const_t<Obj>> || std::is_same_v<Cls, std::remove_const_t<Obj>>,
                      "member function of another class");
        static_assert(std::is_invocable_v<M, Obj*, Args...>, "member function does not take these arguments");
        static_assert(sizeof(M) <= sizeof(_fn) && std::is_trivially_copyable_v<M>);
        if (target == nullptr || member == nullptr) return;
        // Normalise to the declaring class so a derived and a base pointer to one object match.
        const Cls* asClass = target;
        _target = const_cast<Cls*>(asClass);
        std::memcpy(_fn, &member, sizeof(M));
        _ops = &MemberOps<M, Cls>;
    }

    explicit operator bool() const { return _ops != nullptr; }

    void operator()(Args... args) const { _ops->invoke(*this, static_cast<Args>(args)...); }

    friend bool operator==(const Action& a, const Action& b) {
        if (a._ops != b._ops || a._target != b._target) return false;
        return a._ops == nullptr || a._ops->same(a, b);
    }

private:
    struct Ops {
        void (*invoke)(const Action&, Args...);
        bool (*same)(const Action&, const Action&);
    };

    template <class T>
    T Load() const {
        T value;
        std::memcpy(&value, _fn, sizeof(T));
        return value;
    }

    template <class F>
    static constexpr Ops FunctionOps{
        [](const Action& a, Args... args) { std::invoke(a.Load<F*>(), static_cast<Args>(args)...); },
        [](const Action& a, const Action& b) { return a.Load<F*>() == b.Load<F*>(); }};

    template <class F, bool IsConst>
    static constexpr Ops FunctorOps{
        [](const Action& a, Args... args) {
            using Ptr = std::conditional_t<IsConst, const F*, F*>;
            std::invoke(*static_cast<Ptr>(a._target), static_cast<Args>(args)...);
        },
        [](const Action&, const Action&) { return true; }};

    template <class M, class Cls>
    static constexpr Ops MemberOps{
        [](const Action& a, Args... args) {
            std::invoke(a.Load<M>(), static_cast<Cls*>(a._target), static_cast<Args>(args)...);
        },
        [](const Action& a, const Action& b) { return a.Load<M>() == b.Load<M>(); }};

    void* _target = nullptr;
    const Ops* _ops = nullptr;
    alignas(void*) unsigned char _fn[2 * sizeof(void*)] = {};
};

}  // namespace Corvane::Gameplay::Callbacks
