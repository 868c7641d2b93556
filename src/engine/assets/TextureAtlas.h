// Named textures that share one picture, and so one draw call. Frames of a picture N are named N_00000, N_00001...
// Shared: its pixels go when the atlas and the last of its textures have gone.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/NameMap.h"
#include "engine/core/Ref.h"
#include "engine/display/Texture.h"

namespace engine {

class GpuTexture;
struct PageDrawing;

class TextureAtlas : public RefCounted {
public:
    /// `frame` counts from 0.
    static std::string frameName(std::string_view picture, int frame);

    void add(std::string name, Ref<Texture> texture);
    /// Adds all of another atlas's textures, in place of those of the same names.
    void merge(const TextureAtlas& other);

    /// The texture of exactly that name, else the first frame of the picture of that name, else null.
    Ref<Texture> find(std::string_view name) const;
    /// Like `find`, else the first of `textures(name)`. A missing picture is reported and a stand-in returned.
    Ref<Texture> texture(std::string_view name) const;
    /// The frames of the picture with exactly that name if there is one, else every texture whose name begins so,
    /// in name order. Empty, and not reported, when there is none.
    Textures textures(std::string_view prefix) const;
    /// Like `textures`, but never empty: a missing picture is reported and a stand-in returned.
    Textures frames(std::string_view prefix) const;
    /// Frame `index` of `frames(picture)`, else its last one: a texture pack may hold fewer frames than the game's own
    /// picture, and the screen still shows one of them.
    Ref<Texture> frame(std::string_view picture, std::size_t index) const;
    /// Ascending.
    std::vector<std::string> names(std::string_view prefix = {}) const;

    /// A page that `packAtlas` made, whose pictures can be drawn ahead of its first showing.
    struct Page {
        std::weak_ptr<PageDrawing> drawing;
        WeakRef<GpuTexture> texture;
    };
    void addPage(Page page);
    const std::vector<Page>& pages() const { return pages_; }
    /// Its pages leave the card, those that can come back from pixels they keep (see `GpuTexture::leaveCard`).
    void leaveCard() const;
    /// Its pages that are off the card go back to it in bands over the next frames.
    void bringBack() const;
    /// Whether the card has all of its pages whole.
    bool onCard() const;

private:
    /// Only the picture of exactly that name.
    Textures picture(std::string_view name) const;

    NameMap<Ref<Texture>> textures_;
    std::vector<Page> pages_;
};

}  // namespace engine
