#pragma once

#include <vector>

#include "platform/core/Random.h"

/// Something that is drawn in proportion to its `Chance`.
template <class T>
concept WeightedInterface = requires(const T& item) {
    float{item.Chance()};
};

/// Draws an item from a list at random, each as likely as its chance makes it.
namespace GetRandomFromWeightedList {

template <WeightedInterface T>
float GetTotalWeight(const std::vector<T>& list) {
    float total = 0;
    for (const T& item : list) total += item.Chance();
    return total;
}

/// The first item when the draw lands on the very end. Throws for an empty list.
template <WeightedInterface T>
const T& GetRandomItem(const std::vector<T>& list) {
    float draw = Random::Range(0.0f, GetTotalWeight(list));
    for (const T& item : list) {
        if (item.Chance() > draw) return item;
        draw -= item.Chance();
    }
    return list.at(0);
}

}  // namespace GetRandomFromWeightedList
