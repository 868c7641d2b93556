#include "app/Wiring.h"

void WireLayers() {}
