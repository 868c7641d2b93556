#include "rules/Catalogues.h"

void BuildCatalogues() {
    // The order is data: modules come before the ship types that are fitted with them, and fix the order of the shop.
}
