#pragma once

#include <utility>
#include <vector>

#include "platform/core/Random.h"

/// Helpers for lists.
namespace IListExtension {

void Shuffle(auto& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[Random::Range(0, count)], list[count - 1]);
    }
}

auto& GetRandom(auto& list) {
    return Random::Pick(list);
}

template <class T>
std::vector<T> CreateArrayWithDefault(size_t length, const T& value) {
    return std::vector<T>(length, value);
}

/// Takes an item out and puts it back at another position. Throws when either lies outside the list.
template <class T>
void Move(std::vector<T>& list, size_t oldIndex, size_t newIndex) {
    if (oldIndex >= list.size() || newIndex >= list.size()) throw std::out_of_range("Moved an item outside its list");
    T item = std::move(list[oldIndex]);
    list.erase(list.begin() + oldIndex);
    list.insert(list.begin() + newIndex, std::move(item));
}

}  // namespace IListExtension
