#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/core/Signal.h"

/// A list whose five operations below tell of the change. Those it inherits do not.
template <class T>
class EventList : public std::vector<T> {
public:
    Signal<> OnChangeEvent;

    void Add(T item) {
        this->push_back(std::move(item));
        OnChangeEvent.Raise();
    }
    void AddRange(std::vector<T> items) {
        std::ranges::move(items, std::back_inserter(*this));
        OnChangeEvent.Raise();
    }
    /// Removes the first equal item, if there is one.
    void Remove(const T& item) {
        if (const auto found = std::ranges::find(*this, item); found != this->end()) this->erase(found);
        OnChangeEvent.Raise();
    }
    void RemoveAt(size_t index) { RemoveRange(index, 1); }
    /// Throws when the range reaches outside the list.
    void RemoveRange(size_t index, size_t count) {
        if (index > this->size() || count > this->size() - index)
            throw std::out_of_range("Removed items outside a list");
        this->erase(this->begin() + index, this->begin() + index + count);
        OnChangeEvent.Raise();
    }
};

/// A list as a record of its own, for a list of lists.
template <class T>
struct ListWrapper {
    std::vector<T> list;
};
