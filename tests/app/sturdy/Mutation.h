#pragma once

#include <string>

#include "app/sturdy/Sturdy.h"

/// The bytes with one of them changed, or a stretch cut out.
std::string Damaged(std::string bytes, Dice& dice);
/// A JSON or XML text with some values swapped for awkward ones or, now and then, damaged.
std::string Mutated(std::string text, Dice& dice);
