// One texture object of the graphics card, with premultiplied alpha and its first row at the top. Textures share it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/display/PackedPixels.h"
#include "engine/display/PixelBuffer.h"
#include "engine/display/Texture.h"

namespace engine {

class GpuTexture : public RefCounted {
public:
    enum class Kind : std::uint8_t {
        Picture,
        /// Many pictures, each in a cell aligned to `kAtlasCell` pixels so that they stay apart when it is shrunk.
        Atlas,
        /// One byte a pixel, read as white of that opacity.
        Coverage,
    };
    static constexpr int kAtlasCell = 8;

    /// The card is given the pixels, transparent ones without a `source`, when they are first needed.
    /// Throws TextureRefused.
    GpuTexture(int width, int height, Kind kind = Kind::Picture, std::function<PixelBuffer()> source = {});
    ~GpuTexture() override;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    static int maxSize();
    /// The GL context has gone, and with it all that the textures made so far had on the card.
    static void contextLost();
    /// Makes the smaller copies of a tiny texture, once for each GL context, so that the driver readies what making
    /// them takes (the software one compiles code for it, a long frame) before a page is first drawn shrunk.
    static void readyMipmapping();
    /// How many times an atlas page has been drawn from after being off the card: once when it is first shown, and
    /// again each time it is shown after it has left the card.
    static int atlasPagesShown();
    /// Binds the window's own picture to be drawn into.
    static void bindScreenAsTarget();
    /// The renderer has finished all it was handed, as it has after a wait for it, a shown frame or pixels read back.
    static void rendererCaughtUp();
    /// Hands queued bands of textures that are `comingBack` to the card, up to about this many bytes of pixels; the
    /// engine calls it once a frame, before drawing.
    static void handBands(std::size_t bytes);
    /// About as many bytes of pixels as a frame can hand to the card and still be done in time.
    static constexpr std::size_t kBandsAFrame = std::size_t{2} << 20;

    int width() const { return width_; }
    int height() const { return height_; }
    Kind kind() const { return kind_; }
    /// Whether it has room for masks while it is drawn into.
    bool hasStencil() const { return stencil_ != 0; }

    /// Makes the pixels of these textures from their sources, all at once on all cores, and gives each to the card as
    /// soon as it is made, so that the uploads, which only this thread may make, go on while the rest are painted.
    /// A refusal by the card goes to `refused`; the first failure of a painting is thrown again once all are done.
    static void paintAndUpload(std::span<GpuTexture* const> textures,
                               const std::function<void(const TextureRefused&)>& refused);
    /// As `paintAndUpload`, for pictures that are not shown at once: they go to the card from the next frame on, as
    /// `bringBack` does, each whole when it is first drawn, so that this frame waits only for their painting.
    static void paintTogether(std::span<GpuTexture* const> textures,
                              const std::function<void(const TextureRefused&)>& refused);
    /// Gives the card the pixels now, all that are not there yet. Throws TextureRefused.
    void upload();
    /// From now on it keeps these pixels, as drawn, and can leave the card and come back from them. Its source, if
    /// it had one, is no longer needed.
    void keep(std::shared_ptr<const PackedPixels> pixels);
    /// From now on it can leave the card keeping nothing, and comes back from its source, which is called again each
    /// time: for pictures that cost more to keep than to make again, such as those made from the files they came from.
    void comesBackFromSource() { fromSource_ = true; }
    /// Whether it keeps its pixels or comes back from its source, and is not drawn into, so that it could leave the
    /// card and come back the same.
    bool canLeave() const { return (kept_ || fromSource_) && framebuffer_ == 0; }
    /// Whether it can go to the card in bands: it can leave, or it holds pixels that are not yet all there.
    bool goesInBands() const { return canLeave() || (painted_ && framebuffer_ == 0); }
    /// Leaves the card if it `canLeave`, and is shown again from what it keeps or from its source; otherwise stays.
    void leaveCard();
    /// Goes to the card in bands over the next frames, so that showing it then costs nothing. One that comes back from
    /// its source calls it in the first of those frames, so that source should be quick by then.
    void bringBack();
    /// Whether the card has it whole.
    bool onCard() const;
    /// Whether it is on its way to the card, brought back or painted together with others. It may be whole there
    /// already, drawn before its turn.
    bool comingBack() const;
    /// Whether it has no smaller copies yet, but would be drawn from them with that smoothing once it is shown below
    /// half its size. Until then it is sampled from its full size alone, which is the same where it is not shrunk as
    /// far.
    bool awaitsSmallerCopies(Smoothing smoothing) const { return !drawnSmall_ && usesSmallerCopies(smoothing); }
    /// Whether, with that smoothing, it is drawn from smaller copies where a batch shrinks it far enough, once it has
    /// been shown below half its size.
    bool usesSmallerCopies(Smoothing smoothing) const {
        return smoothing == Smoothing::Trilinear || (smoothing == Smoothing::Bilinear && kind_ == Kind::Atlas);
    }
    /// It has been drawn below half its size, with a smoothing for which it `awaitsSmallerCopies`: from now on it has
    /// smaller copies.
    void drawnSmall() { drawnSmall_ = true; }
    /// `shrunk`: whether what is drawn from it now may be shrunk far enough to be sampled from its smaller copies.
    /// Where it is not, they are left out and not made, which gives the same pixels.
    void bind(int unit, Smoothing smoothing, bool shrunk = true);
    /// Whether it was last bound to be sampled from its smaller copies.
    bool sampledFromSmallerCopies() const;
    /// Makes it the target of drawing.
    void bindAsTarget(bool withStencil);
    /// Gives back the room that masks took while it was drawn into; drawing into it with a mask again makes it anew.
    /// Not while it is being drawn into.
    void dropStencil();
    /// Overwrites a rectangle of a `Coverage` texture with tightly packed rows, by the time it is next used. Writes are
    /// given to the card together, since each one that follows drawing from the texture waits for that drawing.
    void writeCoverage(int x, int y, int columns, int rows, const std::uint8_t* bytes);
    PixelBuffer read(const Rect& region);

private:
    /// Whether the card has an object of it, whole or in part.
    bool made() const;
    /// Deletes the object on the card, which `made` it, and sees that the driver gives back its room.
    void unmake();
    /// Makes the object on the card, empty, for a drawing that shows it at once or ahead of need. Throws
    /// TextureRefused.
    void make(bool shownAtOnce);
    void upload(bool shownAtOnce);
    /// How many bands it goes to the card in.
    int bands() const;
    /// Hands the next band of what it keeps, or of its pixels; returns its bytes.
    std::size_t handBand();
    /// Whether it holds pixels painted for the card, none of them handed yet.
    bool paintedWhole() const;
    /// Hands those pixels in one call, and lets them go; returns their bytes.
    std::size_t handWhole();
    /// Those of these textures that are to be painted from their sources, each once, the largest first.
    static std::vector<GpuTexture*> toPaint(std::span<GpuTexture* const> textures);
    /// Queues it to go to the card in bands, if it `goesInBands`.
    void handLater(std::function<void(const TextureRefused&)> refused = {});
    /// The pixels as drawn.
    PixelBuffer sourcePixels();
    /// Makes the smaller copies of the texture bound to the active unit, which is this one.
    void makeSmallerCopies();
    /// The pixels as the card takes them.
    PixelBuffer cardPixels();
    void writePending();

    struct CoverageWrite {
        int x, y, columns, rows;
        std::vector<std::uint8_t> bytes;
    };

    int width_;
    int height_;
    Kind kind_;
    std::function<PixelBuffer()> source_;
    std::optional<PixelBuffer> painted_;
    /// Whether `painted_` is as the card takes it, or is made so a band at a time.
    bool paintedForCard_ = false;
    std::shared_ptr<const PackedPixels> kept_;
    bool fromSource_ = false;
    /// Bands already on the card.
    int bandsOnCard_ = 0;
    int context_ = 0;
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    unsigned stencil_ = 0;
    /// None while unknown.
    std::optional<TextureFilter> filter_;
    bool mipmapsFresh_ = false;
    /// Whether the card has room for its smaller copies.
    bool roomForSmallerCopies_ = false;
    bool drawnSmall_ = false;
    /// Whether it was shown, and never below half its size, before it last left the card.
    bool shownOnlyAtItsSize_ = false;
    bool shown_ = false;
    std::vector<CoverageWrite> pending_;
};

}  // namespace engine
