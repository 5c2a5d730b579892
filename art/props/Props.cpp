/*
 * Fills one catalogue by running five family functions in order.
 */
#include "props/Props.h"

void AddProps(Catalogue& catalogue) {
    for (auto add : {AddPickups, AddPortal, AddLetters, AddGear, AddChests}) add(catalogue);
}
