#include "kit/Kit.h"

// TODO(characters)
void AddCharacters(Catalogue&) {}
