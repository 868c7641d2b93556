// Turns a container of vector pictures, the folder assets/art/<atlas name>/, into a texture atlas, and reads and
// writes the texture packs that let players repaint those atlases. The atlas belongs to the caller.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class TextureAtlas;
struct AtlasSheet;
struct Picture;
}  // namespace engine

class DynamicAtlas {
public:
    /// The folder of texture packs while texture mods are on; empty while they are off. Set at start-up.
    inline static std::string packFolder;

    /// Whether a texture pack may hold a sheet of this name: those of the game's own drawings, which it writes there.
    static bool IsPackSheet(const std::string& name);

    /// With texture mods on, the loaded pack of that name if there is one, with the game's own pictures in place of
    /// those it lacks, which are named once on stderr; otherwise `fromClipContainer`.
    static Ref<engine::TextureAtlas> Load(const std::string& atlasName, double scale = 1, bool drawnAhead = false);
    /// Rasterises the container, or leaves that to an `engine::DrawingAhead`; its textures measure `scale` times their
    /// drawn size. With texture mods on the atlas is also exported as a pack.
    static Ref<engine::TextureAtlas> fromClipContainer(const std::string& atlasName, double scale = 1,
                                                       bool drawnAhead = false);

    /// The layout of an exported pack: the pictures in their order, on shelves of this width, a pixel apart.
    static constexpr int DEFAULT_CANVAS_WIDTH = 640;
    static engine::AtlasSheet layoutChildren(const std::vector<engine::Picture>& pictures);
};
