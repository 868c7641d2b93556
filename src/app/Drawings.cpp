/*
 * Builds the list of card states that Launcher hands to engine.readyDrawings while it is
 * constructed, unless atlas pages are drawn only when shown. A row is one combination of a shading
 * with its three flags, a blending, a masking, the sampling of the picture and the sampling of a
 * map. The list is made afresh on each call and holds descriptions only.
 */
#include "app/Drawings.h"

// The enums are opened inside the function so that rows can use bare enumerator names, which must
// therefore differ between those enums. Fields go by position: Sampling{Picture, true, false,
// Linear} is a picture whose width is a power of two and whose height is not, filtered linearly.
// Solid rows leave both samplings empty, and just the Displaced row fills the second.
std::vector<engine::DrawState> DrawingsToReady() {
    using enum engine::Shading;
    using enum engine::Blending;
    using enum engine::Masking;
    using enum engine::GpuTexture::Kind;
    using enum engine::TextureFilter;
    using engine::Sampling;
    // clang-format off
    //        shading   disc   spot   glow   blending masking picture: kind, width and height of a power of two, filter; map
    return {
        {{Textured, false, false, false}, Normal, None, Sampling{Picture, false, false, Linear}, {}},
        {{Textured, false, false, false}, Normal, None, Sampling{Atlas, false, false, Linear}, {}},
        {{Solid, false, true, false}, Cover, None, {}, {}},
        {{Textured, false, false, false}, Add, None, Sampling{Picture, false, false, Linear}, {}},
        {{Textured, false, false, false}, Normal, None, Sampling{Atlas, false, false, FromSmallerCopies}, {}},
        {{Textured, false, false, false}, Add, None, Sampling{Atlas, false, false, Linear}, {}},
        {{Textured, false, false, false}, Add, None, Sampling{Atlas, false, false, FromSmallerCopies}, {}},
        {{Textured, false, false, false}, Multiply, None, Sampling{Atlas, false, false, Linear}, {}},
        {{Textured, false, false, false}, Normal, None, Sampling{Coverage, true, true, Linear}, {}},
        {{Solid, false, false, false}, Normal, None, {}, {}},
        {{Textured, false, false, false}, Multiply, None, Sampling{Atlas, false, false, FromSmallerCopies}, {}},
        {{Textured, false, false, false}, Normal, None, Sampling{Atlas, false, false, Nearest}, {}},
        {{Textured, false, false, true}, Cover, None, Sampling{Picture, false, false, Linear}, {}},
        {{Textured, false, false, false}, Normal, None, Sampling{Picture, true, false, Linear}, {}},
        {{Displaced, false, false, false}, Normal, None, Sampling{Picture, false, false, Linear}, Sampling{Atlas, false, false, Linear}},
        {{Solid, false, false, true}, Cover, None, {}, {}},
        {{Solid, false, false, false}, Cover, None, {}, {}},
        {{Textured, false, false, false}, Normal, None, Sampling{Picture, true, true, Linear}, {}},
        {{Solid, false, false, false}, Cover, Raise, {}, {}},
        {{Textured, false, false, false}, Normal, Within, Sampling{Atlas, false, false, FromSmallerCopies}, {}},
    };
    // clang-format on
}
