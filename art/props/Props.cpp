#include "kit/Kit.h"

// TODO(props)
void AddProps(Catalogue&) {}
