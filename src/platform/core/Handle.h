#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

/// Base of everything that a Handle can refer to and that can subscribe to a Signal.
class Tracked {
public:
    /// Reads true for as long as its owner lives.
    using Life = std::shared_ptr<const bool>;

    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Life GetLife() const { return m_Alive; }

protected:
    ~Tracked() { EndLife(); }
    /// From here on handles test as none and subscriptions are over.
    void EndLife() { *m_Alive = false; }

private:
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle();

/// A reference that tests as none once its target is destroyed. It converts to and from a plain pointer; following
/// one that is none throws. Keep a Handle, never a pointer, to anything that can die first.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target), m_Life(target ? target->GetLife() : nullptr) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return m_Life && *m_Life ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowEmptyHandle();
        return m_Target;
    }

private:
    T* m_Target = nullptr;
    Tracked::Life m_Life;
};
