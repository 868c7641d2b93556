#include "engine/assets/AtlasPacker.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <iterator>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "engine/core/Parallel.h"
#include "engine/display/GpuTexture.h"
#include "engine/display/PackedPixels.h"
#include "engine/platform/Engine.h"

namespace engine {
namespace {

constexpr int kMargin = GpuTexture::kAtlasCell / 2;
constexpr int kPageSide = 4096;

/// A picture's place on its page, margins included.
struct Cell {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Page {
    std::vector<Picture> pictures;
    std::vector<Cell> cells;
    int width = 0;
    int height = 0;
};

int cellLength(int nominal, double contentScale) {
    constexpr int kStep = GpuTexture::kAtlasCell;
    return (pixelLength(nominal, contentScale) + 2 * kMargin + kStep - 1) / kStep * kStep;
}

/// Shelves about as wide as the page will be high, and never narrower than a picture.
int shelfWidthFor(const std::vector<Picture>& pictures, double contentScale, int pageSide) {
    double area = 0;
    int widest = 0;
    for (const Picture& picture : pictures) {
        const int width = cellLength(picture.width, contentScale);
        area += 1.0 * width * cellLength(picture.height, contentScale);
        widest = std::max(widest, width);
    }
    return std::max(widest, std::min(pageSide, toInt(1.25 * std::sqrt(area))));
}

std::vector<Page> layOut(std::vector<Picture> pictures, double contentScale) {
    const int pageSide = std::min(kPageSide, GpuTexture::maxSize());
    const int shelfWidth = shelfWidthFor(pictures, contentScale, pageSide);
    std::ranges::stable_sort(pictures, std::greater{}, &Picture::height);

    std::vector<Page> pages;
    Cell next;
    for (Picture& picture : pictures) {
        next.width = cellLength(picture.width, contentScale);
        next.height = cellLength(picture.height, contentScale);
        if (next.x + next.width > shelfWidth && !pages.empty()) {
            next.x = 0;
            next.y = pages.back().height;
        }
        if (pages.empty() || (next.y > 0 && next.y + next.height > pageSide)) {
            pages.emplace_back();
            next.x = next.y = 0;
        }
        Page& page = pages.back();
        page.pictures.push_back(std::move(picture));
        page.cells.push_back(next);
        page.width = std::max(page.width, next.x + next.width);
        page.height = std::max(page.height, next.y + next.height);
        next.x += next.width;
    }
    return pages;
}

/// Fills the cell with the picture, whose edges repeat into the margin. Cells do not overlap.
void place(const PixelBuffer& picture, const Cell& cell, PixelBuffer& sheet) {
    if (picture.empty()) return;
    const int inner = std::min(picture.width(), cell.width - kMargin);
    std::vector<Color>& pixels = sheet.pixels();
    for (int y = 0; y < cell.height && cell.y + y < sheet.height(); ++y) {
        const Color* from =
            &picture.pixels()[static_cast<std::size_t>(std::clamp(y - kMargin, 0, picture.height() - 1)) *
                              picture.width()];
        Color* to = &pixels[static_cast<std::size_t>(cell.y + y) * sheet.width() + cell.x];
        std::fill(to, to + kMargin, from[0]);
        std::copy(from, from + inner, to + kMargin);
        std::fill(to + kMargin + inner, to + cell.width, from[picture.width() - 1]);
    }
}

}  // namespace

/// One page's pictures, each drawn into the sheet by the first thread to claim it, for `DrawingAhead` or for the
/// page's first showing. Its sheet is made only when the first picture is done, so that a page that
/// is never shown costs no pixels; one drawn ahead for later may be kept packed until it is shown. A page whose texture
/// comes back from its source is drawn afresh each time it is taken again.
struct PageDrawing {
    PageDrawing(Page page, double contentScale)
        : page(std::move(page)),
          contentScale(contentScale),
          claimed(this->page.pictures.size()),
          failures(this->page.pictures.size()),
          left(this->page.pictures.size()) {}

    bool claim(std::size_t i) { return !claimed[i].exchange(true); }

    /// After a claim.
    void draw(std::size_t i) {
        const Picture& picture = page.pictures[i];
        try {
            const PixelBuffer pixels =
                picture.draw(pixelLength(picture.width, contentScale), pixelLength(picture.height, contentScale));
            makeSheet();
            place(pixels, page.cells[i], sheet);
        } catch (const std::exception& error) {
            failures[i] = error.what();
        }
        if (left.fetch_sub(1) == 1) {
            const std::lock_guard lock(mutex);
            done.notify_all();
        }
    }

    double effort(std::size_t i) const {
        const Picture& picture = page.pictures[i];
        return picture.effort * picture.width * picture.height;
    }

    /// The whole sheet. Reports the pictures that could not be drawn.
    PixelBuffer take() {
        if (taken.exchange(true)) renew();
        if (std::ranges::any_of(claimed, [](const std::atomic<bool>& each) { return !each; })) {
            parallelFor(static_cast<int>(page.pictures.size()), [this](int i) {
                if (claim(i)) draw(i);
            });
        }
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return left == 0; });
        if (packedSheet) sheet = std::exchange(packedSheet, nullptr)->unpacked();
        lock.unlock();
        makeSheet();
        for (std::size_t i = 0; i < failures.size(); ++i) {
            if (!failures[i].empty()) reportFault("picture " + page.pictures[i].name, failures[i]);
        }
        return std::move(sheet);
    }

    /// Once it has been taken, and while nobody draws it, makes it as it was before its first picture was drawn, so
    /// that it can be drawn again.
    void renew() {
        for (std::string& failure : failures) failure.clear();
        sheet = PixelBuffer();
        left = page.pictures.size();
        taken = false;
        for (std::atomic<bool>& each : claimed) each = false;
    }

    /// Once every picture is drawn, unless it has been taken.
    void pack() {
        const std::lock_guard lock(mutex);
        if (taken || left != 0 || packedSheet) return;
        // A page none of whose pictures could be drawn is clear.
        packedSheet =
            std::make_shared<const PackedPixels>(sheet.empty() ? PixelBuffer(page.width, page.height) : sheet);
        sheet = PixelBuffer();
    }

    /// The sheet as `pack` left it, for the texture to keep; null before, or once it has been taken.
    std::shared_ptr<const PackedPixels> packedCopy() {
        const std::lock_guard lock(mutex);
        return taken ? nullptr : packedSheet;
    }

    const Page page;
    const double contentScale;
    std::vector<std::atomic<bool>> claimed;
    std::vector<std::string> failures;
    std::atomic<std::size_t> left;
    PixelBuffer sheet;
    /// In place of the sheet, after `pack`.
    std::shared_ptr<const PackedPixels> packedSheet;
    std::mutex mutex;
    std::condition_variable done;
    std::atomic<bool> taken = false;

private:
    void makeSheet() {
        const std::lock_guard lock(sheetGuard);
        if (sheet.empty()) sheet = PixelBuffer(page.width, page.height);
    }

    std::mutex sheetGuard;
};

Ref<TextureAtlas> packAtlas(std::vector<Picture> pictures, double contentScale, bool drawnAhead) {
    const bool drawNow = !drawnAhead && Engine::exists() && !Engine::current().atlasPagesWhenShown();
    auto atlas = makeRef<TextureAtlas>();
    for (Page& laidOut : layOut(std::move(pictures), contentScale)) {
        const auto drawing = std::make_shared<PageDrawing>(std::move(laidOut), contentScale);
        const Page& page = drawing->page;
        const auto gpu = makeRef<GpuTexture>(page.width, page.height, GpuTexture::Kind::Atlas,
                                             [drawing] { return drawing->take(); });
        for (std::size_t i = 0; i < page.pictures.size(); ++i) {
            const Picture& picture = page.pictures[i];
            const Rect region{1.0 * page.cells[i].x + kMargin, 1.0 * page.cells[i].y + kMargin,
                              1.0 * pixelLength(picture.width, contentScale),
                              1.0 * pixelLength(picture.height, contentScale)};
            atlas->add(picture.name, makeRef<Texture>(gpu, region, Point{1.0 * picture.width, 1.0 * picture.height}));
        }
        if (drawNow) gpu->upload();
        atlas->addPage({drawing, gpu});
    }
    return atlas;
}

namespace {

/// Whether the page's texture, which comes back from its source, has left the card and is not on its way back.
bool leftTheCard(const TextureAtlas::Page& page) {
    const Ref<GpuTexture> texture = page.texture.get();
    return texture && texture->canLeave() && !texture->onCard() && !texture->comingBack();
}

}  // namespace

/// A picture of a page, to be drawn by whoever claims it first.
struct DrawingJob {
    std::shared_ptr<PageDrawing> page;
    std::size_t index = 0;
};

struct DrawingAhead::Group {
    std::vector<DrawingJob> jobs;
    /// For later: the jobs go page after page, and these are where each page's begin.
    std::vector<std::size_t> pageStarts;
    bool forLater = false;
};

struct DrawingAhead::Work {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Group> queued;
    /// Groups added and groups drawn or dropped.
    int added = 0;
    int finished = 0;
    std::atomic<bool> stopping = false;
};

DrawingAhead::DrawingAhead()
    : work_(std::make_shared<Work>()),
      handsPages_(!Engine::current().atlasPagesWhenShown()),
      drawer_([this] { drawQueued(); }) {}

DrawingAhead::~DrawingAhead() {
    {
        const std::lock_guard lock(work_->mutex);
        work_->stopping = true;
    }
    work_->changed.notify_all();
    drawer_.join();
}

/// The costliest pictures are begun first, so that no core is left with a long one at the end. A page's sheet is whole
/// from its first picture on; those of pages to be handed to the card stay so until they are, but pages for later are
/// drawn one after another, the page with the costliest picture first.
void DrawingAhead::add(const std::vector<Ref<TextureAtlas>>& atlases, bool forLater) {
    std::vector<std::vector<DrawingJob>> pages;
    for (const Ref<TextureAtlas>& atlas : atlases) {
        for (const TextureAtlas::Page& each : atlas->pages()) {
            const std::shared_ptr<PageDrawing> page = each.drawing.lock();
            if (!page || (page->taken && !leftTheCard(each))) continue;
            // It is drawn again from its source.
            if (page->taken) page->renew();
            std::erase_if(toDrop_, [&](const TextureAtlas::Page& dropped) { return dropped.drawing.lock() == page; });
            if (handsPages_ && !forLater) toHand_.push_back(each);
            if (forLater) toKeep_.push_back(each);
            if (page->page.pictures.empty()) continue;
            std::vector<DrawingJob>& jobs = pages.emplace_back();
            for (std::size_t i = 0; i < page->page.pictures.size(); ++i) jobs.push_back({page, i});
            std::ranges::stable_sort(jobs, std::greater{},
                                     [&](const DrawingJob& job) { return page->effort(job.index); });
        }
    }
    const auto effort = [](const DrawingJob& job) { return job.page->effort(job.index); };
    if (forLater) {
        std::ranges::stable_sort(pages, std::greater{}, [&](const auto& jobs) { return effort(jobs.front()); });
    }
    Group group{.forLater = forLater};
    for (std::vector<DrawingJob>& jobs : pages) {
        if (forLater) group.pageStarts.push_back(group.jobs.size());
        std::ranges::move(jobs, std::back_inserter(group.jobs));
    }
    if (!forLater) std::ranges::stable_sort(group.jobs, std::greater{}, effort);
    {
        const std::lock_guard lock(work_->mutex);
        work_->queued.push_back(std::move(group));
        ++work_->added;
    }
    work_->changed.notify_all();
}

void DrawingAhead::drop(const TextureAtlas& atlas) {
    for (const TextureAtlas::Page& page : atlas.pages()) {
        const std::shared_ptr<PageDrawing> drawing = page.drawing.lock();
        const auto same = [&](const TextureAtlas::Page& each) { return each.drawing.lock() == drawing; };
        if (!drawing || std::erase_if(toHand_, same) == 0) continue;
        toDrop_.push_back(page);
    }
}

void DrawingAhead::wait() {
    std::unique_lock lock(work_->mutex);
    work_->changed.wait(lock, [this] { return work_->finished == work_->added; });
}

void DrawingAhead::handPagesEachFrame(bool inBands) {
    inBands_ = inBands;
    eachFrame_ = Engine::current().frameStarted.on([this](double) {
        keepPacked();
        letGoOfDropped();
        if (!handsPages_) return;
        // While the title stands, rather than when flight first shows a page shrunk.
        GpuTexture::readyMipmapping();
        handOnePage();
    });
}

bool DrawingAhead::done() {
    std::erase_if(handedInBands_,
                  [](const TextureAtlas::Page& page) { return !page.texture || !page.texture->comingBack(); });
    const std::lock_guard lock(work_->mutex);
    return work_->finished == work_->added && toHand_.empty() && toKeep_.empty() && handedInBands_.empty();
}

/// Pages drawn for later keep their packed sheets, and with them can leave the card and come back.
void DrawingAhead::keepPacked() {
    std::erase_if(toKeep_, [](const TextureAtlas::Page& page) {
        const std::shared_ptr<PageDrawing> drawing = page.drawing.lock();
        if (!drawing || drawing->taken || !page.texture) return true;
        if (drawing->left != 0) return false;
        std::shared_ptr<const PackedPixels> packed = drawing->packedCopy();
        if (!packed) return false;
        page.texture->keep(std::move(packed));
        return true;
    });
}

void DrawingAhead::letGoOfDropped() {
    std::erase_if(toDrop_, [](const TextureAtlas::Page& page) {
        const std::shared_ptr<PageDrawing> drawing = page.drawing.lock();
        if (!drawing || drawing->taken) return true;
        if (drawing->left != 0) return false;
        // Drawn: taking the sheet lets it go, and the page is drawn afresh when it is wanted again.
        drawing->take();
        return true;
    });
}

/// Each upload takes the main thread some milliseconds, so one a frame keeps the frames going.
void DrawingAhead::handOnePage() {
    std::erase_if(toHand_, [](const TextureAtlas::Page& page) {
        const std::shared_ptr<PageDrawing> drawing = page.drawing.lock();
        return !drawing || drawing->taken || !page.texture;
    });
    const auto drawn = std::ranges::find_if(toHand_, [](const TextureAtlas::Page& page) {
        const std::shared_ptr<PageDrawing> drawing = page.drawing.lock();
        return drawing && drawing->left == 0;
    });
    if (drawn == toHand_.end()) return;
    const Ref<GpuTexture> texture = drawn->texture.get();
    if (inBands_ && texture->canLeave()) {
        texture->bringBack();
        handedInBands_.push_back(*drawn);
    } else {
        texture->upload();
    }
    toHand_.erase(drawn);
}

void DrawingAhead::drawQueued() {
    Work& work = *work_;
    while (true) {
        std::unique_lock lock(work.mutex);
        work.changed.wait(lock, [&] { return work.stopping || !work.queued.empty(); });
        if (work.stopping) {
            work.finished = work.added;
            work.changed.notify_all();
            return;
        }
        Group group = std::move(work.queued.front());
        work.queued.pop_front();
        lock.unlock();
        // With a page to pack, while the next is drawn.
        const auto drawJobs = [&](std::size_t first, std::size_t last, PageDrawing* toPack) {
            const int packing = toPack ? 1 : 0;
            parallelFor(static_cast<int>(last - first) + packing, [&](int j) {
                if (j < packing) {
                    toPack->pack();
                    return;
                }
                const DrawingJob& job = group.jobs[first + j - packing];
                if (!work.stopping && job.page->claim(job.index)) job.page->draw(job.index);
            });
        };
        if (group.forLater) {
            // A page at a time, each packed while the next is drawn: at most two of these sheets are whole at once.
            PageDrawing* drawn = nullptr;
            for (std::size_t page = 0; page < group.pageStarts.size(); ++page) {
                const std::size_t first = group.pageStarts[page];
                const std::size_t last =
                    page + 1 < group.pageStarts.size() ? group.pageStarts[page + 1] : group.jobs.size();
                drawJobs(first, last, std::exchange(drawn, group.jobs[first].page.get()));
            }
            if (drawn) drawn->pack();
        } else {
            drawJobs(0, group.jobs.size(), nullptr);
        }
        // Pages whose atlases have gone are freed here, off the main thread.
        group.jobs.clear();
        lock.lock();
        ++work.finished;
        work.changed.notify_all();
    }
}

}  // namespace engine
