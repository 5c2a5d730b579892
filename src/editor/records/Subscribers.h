#pragma once

#include <vector>

#include "platform/core/Math.h"

/// Whether two values are too close to count as a change.
inline bool IsSame(Vec3 a, Vec3 b) {
    return SquaredLength(a - b) < 1e-10f;
}
template <class T>
bool IsSame(const T& a, const T& b) {
    return a == b;
}

/// Stores the value if it is a change, and says whether it was.
template <class T>
bool Change(T& field, const T& value) {
    if (IsSame(field, value)) return false;
    field = value;
    return true;
}

/// The views that show one record, in the order they were made. Each must leave before it goes. A copy of a record
/// starts with none.
template <class Observer>
class Subscribers {
public:
    Subscribers() = default;
    Subscribers(const Subscribers&) {}
    Subscribers& operator=(const Subscribers&) = delete;

    void Add(Observer* observer) { m_Observers.push_back(observer); }
    void Remove(Observer* observer) { std::erase(m_Observers, observer); }
    size_t Count() const { return m_Observers.size(); }

    template <class... Parameters, class... Args>
    void Tell(void (Observer::*callback)(Parameters...), const Args&... args) const {
        ForEach([&](Observer& observer) { (observer.*callback)(args...); });
    }
    /// A view that leaves or joins on the way is taken into account.
    void ForEach(const auto& visit) const {
        for (size_t i = 0; i < m_Observers.size(); ++i) visit(*m_Observers[i]);
    }

private:
    std::vector<Observer*> m_Observers;
};
