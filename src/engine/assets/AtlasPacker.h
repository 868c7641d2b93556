// Packs pictures into textures for the graphics card, and draws them on all cores.
#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "engine/assets/Pictures.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/core/Signal.h"

namespace engine {

/// An atlas with `contentScale` pixels for each nominal unit. Each picture's edge is repeated around it, so that it
/// neither fades nor meets a neighbour when it is stretched or shrunk. Where the engine draws atlas pages when they are
/// first shown, the pictures wait for that; otherwise they are drawn and handed to the card here, unless they are
/// `drawnAhead` by a `DrawingAhead`. Throws TextureRefused for a picture that no texture can hold.
Ref<TextureAtlas> packAtlas(std::vector<Picture> pictures, double contentScale = 1, bool drawnAhead = false);

/// Draws the pages of atlases on all cores while the main thread goes on with other work. Atlases added together are
/// drawn together, the costliest pictures first; those added later wait for them. A page that is shown before it is
/// done draws what nobody has begun and waits for the rest. Dropping it stops the drawing after the pictures under
/// way; what is left is drawn when it is shown.
class DrawingAhead {
public:
    DrawingAhead();
    ~DrawingAhead();
    DrawingAhead(const DrawingAhead&) = delete;
    DrawingAhead& operator=(const DrawingAhead&) = delete;

    /// Pages `forLater` are drawn one at a time and packed once drawn, and go to the card only when they are shown or
    /// brought back; they keep their packed pixels, so that they can leave the card again (`TextureAtlas::leaveCard`).
    void add(const std::vector<Ref<TextureAtlas>>& atlases, bool forLater = false);
    /// Its pages are no longer wanted on the card: those not yet handed are not, and their sheets are let go once
    /// drawn. They are drawn again if they are added again.
    void drop(const TextureAtlas& atlas);
    /// Returns when all that was added is drawn.
    void wait();
    /// From the next frame on, hands a drawn page to the card at the start of each frame, so that showing it later
    /// costs nothing (not where the engine draws atlas pages when they are first shown), and gives pages drawn for
    /// later their packed pixels. `inBands`, a page whose texture comes back from its source goes instead in bands
    /// over the frames that follow, for pages drawn while a game is being played.
    void handPagesEachFrame(bool inBands = false);
    /// All that was added is drawn, and on the card unless the engine draws atlas pages when they are first shown.
    bool done();

private:
    struct Group;
    struct Work;
    void drawQueued();
    void handOnePage();
    void keepPacked();
    void letGoOfDropped();

    std::shared_ptr<Work> work_;
    const bool handsPages_;
    bool inBands_ = false;
    std::thread drawer_;
    /// The main thread's: pages to be handed to the card once they are drawn.
    std::vector<TextureAtlas::Page> toHand_;
    /// The main thread's: pages dropped before they were handed, whose sheets are to go once they are drawn.
    std::vector<TextureAtlas::Page> toDrop_;
    /// The main thread's: pages handed in bands, until they are whole on the card.
    std::vector<TextureAtlas::Page> handedInBands_;
    /// The main thread's: pages drawn for later, to keep their packed pixels once they are drawn.
    std::vector<TextureAtlas::Page> toKeep_;
    Subscription eachFrame_;
};

}  // namespace engine
