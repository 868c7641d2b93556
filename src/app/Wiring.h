// Connects the interfaces that lower layers declare to the layers above that serve them.
#pragma once

void WireLayers();
