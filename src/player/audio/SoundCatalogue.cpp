/*
 * Loads a sound's variants from numbered files, counting from 1, in the order of their numbers.
 */
#include "player/audio/SoundCatalogue.h"

#include <fmt/format.h>

SoundCatalogue::Variants SoundCatalogue::LoadVariants(const std::string& name, int count) {
    Variants variants;
    for (int number = 1; number <= count; ++number)
        variants.push_back(AudioClip::Load(fmt::format("{}{}", name, number)));
    return variants;
}
