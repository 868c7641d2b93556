// Packs pictures into textures for the graphics card.
#pragma once

#include <vector>

#include "engine/assets/Pictures.h"
#include "engine/assets/TextureAtlas.h"

namespace engine {

/// An atlas with `contentScale` pixels for each nominal unit. Each picture's edge is repeated around it, so that it
/// neither fades nor meets a neighbour when it is stretched or shrunk. Without a window the pictures are drawn only
/// once something shows them. Throws TextureRefused for a picture that no texture can hold.
Ref<TextureAtlas> packAtlas(std::vector<Picture> pictures, double contentScale = 1);

}  // namespace engine
