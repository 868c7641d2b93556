#include "engine/assets/Assets.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/assets/AtlasPacker.h"
#include "engine/assets/AtlasSheet.h"
#include "engine/core/Faults.h"
#include "engine/core/Parallel.h"
#include "engine/core/SkipTally.h"
#include "engine/core/Strings.h"
#include "engine/display/GpuTexture.h"
#include "engine/platform/Later.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

/// A page of loaded pictures is drawn when it is first shown, or ahead by whoever asks for `sharedPages` or
/// `drawAhead`.
constexpr bool kDrawnAhead = true;

enum class FileKind { Picture, Xml, Json, Sound, Other };

FileKind kindOf(const fs::path& file) {
    const std::string extension = toLowerCase(file.extension().string());
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") return FileKind::Picture;
    if (extension == ".ogg" || extension == ".mp3" || extension == ".wav") return FileKind::Sound;
    if (extension == ".xml") return FileKind::Xml;
    return extension == ".json" ? FileKind::Json : FileKind::Other;
}

/// In name order, without hidden ones, and no more than `files::list` offers. Files are all that is no folder, so that
/// a pipe or a device in a file's place is named when it is refused, as it is when it comes to be read.
Paths entriesOf(const fs::path& folder, fs::file_type type) {
    Paths entries;
    for (const std::string& name : files::list(folder)) {
        std::error_code ignored;
        const fs::path entry = folder / name;
        const fs::file_type found = fs::status(entry, ignored).type();
        const bool isFile = found != fs::file_type::directory && found != fs::file_type::not_found;
        if (!name.starts_with('.') && (found == type || (type == fs::file_type::regular && isFile))) {
            entries.push_back(entry);
        }
    }
    return entries;
}

/// Links to folders are not followed, since they may lead in a circle.
Paths filesOf(const fs::path& fileOrFolder, bool withSubfolders) {
    std::error_code error;
    if (fs::is_regular_file(fileOrFolder, error)) return {fileOrFolder};
    Paths files = entriesOf(fileOrFolder, fs::file_type::regular);
    if (!withSubfolders) return files;
    for (const fs::path& folder : entriesOf(fileOrFolder, fs::file_type::directory)) {
        if (!fs::is_symlink(folder, error)) std::ranges::copy(filesOf(folder, true), std::back_inserter(files));
    }
    return files;
}

/// Runs `load`; a file that makes it throw is named and skipped.
void skippingIfBad(const fs::path& file, const std::function<void()>& load) {
    if (const std::optional<std::string> failure = failureOf(load)) reportSkipped(file.string(), *failure);
}

std::string contentsOf(const fs::path& file) {
    files::ReadResult read = files::read(file, limits::kDocument);
    if (!read) throw std::runtime_error(read.reason);
    return std::move(read.content);
}

using PictureFiles = NameMap<std::shared_ptr<const PictureFile>>;

/// The pictures among the files, by name, read on all cores and kept as their bytes. One whose header is refused is
/// named and skipped; one whose body cannot be decoded is reported when it is drawn, and stays blank.
PictureFiles readPictures(Paths files) {
    std::erase_if(files, [](const fs::path& file) { return kindOf(file) != FileKind::Picture; });
    std::vector<std::shared_ptr<const PictureFile>> read(files.size());
    std::vector<std::string> reasons(files.size());
    parallelFor(static_cast<int>(files.size()), [&](int i) {
        if (auto failure = failureOf([&] { read[i] = PictureFile::read(files[i], &reasons[i]); })) {
            reasons[i] = std::move(*failure);
        }
    });
    PictureFiles pictures;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (read[i]) {
            pictures[files[i].stem()] = std::move(read[i]);
        } else {
            reportSkipped(files[i].string(), reasons[i]);
        }
    }
    return pictures;
}

/// A picture of at least this many pixels, a megabyte of them, is packed on a page of its own: the folders hold large
/// pictures of which a screen shows one or a few, such as the title's nebula or the planets of one system, and only
/// those go to the card. Smaller ones share pages, whose pictures are drawn in one batch.
constexpr double kPixelsOfOwnPage = 1 << 18;

bool hasOwnPage(const Picture& picture) {
    return 1.0 * picture.width * picture.height >= kPixelsOfOwnPage;
}

template <class T>
const T* lookUp(const NameMap<T>& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? &found->second : nullptr;
}

std::optional<std::string> optionalOf(const std::string* text) {
    return text ? std::optional(*text) : std::nullopt;
}

}  // namespace

struct Assets::State : RefCounted {
    using Job = std::function<void()>;

    fs::path root;
    /// Queued, and not yet part of a load.
    std::vector<Job> queued;
    /// The work of the loads under way, one piece for each frame.
    std::deque<Job> steps;

    TextureAtlas loose;
    /// The pages that the loaded pictures share, without their textures: those to draw ahead.
    TextureAtlas sharedPages;
    /// For the pages that are drawn for `drawAhead`, made when it is first asked.
    std::unique_ptr<DrawingAhead> drawing;
    /// The oldest first.
    std::vector<std::pair<std::string, Ref<TextureAtlas>>> atlases;
    NameMap<nlohmann::json> objects;
    NameMap<std::string> objectFiles;
    NameMap<std::string> documents;
    NameMap<std::string> sounds;

    const TextureAtlas& allTextures() {
        if (!merged_) {
            merged_.emplace();
            for (const auto& [name, atlas] : atlases) merged_->merge(*atlas);
            merged_->merge(loose);
        }
        return *merged_;
    }
    void texturesChanged() { merged_.reset(); }

    void setAtlas(const std::string& name, Ref<TextureAtlas> atlas) {
        std::erase_if(atlases, [&](const auto& entry) { return entry.first == name; });
        if (atlas) atlases.emplace_back(name, std::move(atlas));
        texturesChanged();
    }

    /// The pages on which these textures lie.
    TextureAtlas pagesOf(const Textures& textures);
    void loadFiles(const Paths& files);
    void loadPictureFolder(const fs::path& folder);
    void stepLater();

private:
    void loadXml(const fs::path& file, const PictureFiles& pictures, std::set<std::string>& sheets);
    /// Large pictures each on a page of their own. Throws TextureRefused as `packAtlas` does.
    Ref<TextureAtlas> pack(std::vector<Picture> pictures);

    std::optional<TextureAtlas> merged_;
};

Ref<TextureAtlas> Assets::State::pack(std::vector<Picture> pictures) {
    const auto large = std::stable_partition(pictures.begin(), pictures.end(),
                                             [](const Picture& picture) { return !hasOwnPage(picture); });
    std::vector<Picture> alone(std::make_move_iterator(large), std::make_move_iterator(pictures.end()));
    pictures.erase(large, pictures.end());
    Ref<TextureAtlas> atlas = packAtlas(std::move(pictures), 1, kDrawnAhead);
    for (const TextureAtlas::Page& page : atlas->pages()) sharedPages.addPage(page);
    for (Picture& picture : alone) atlas->merge(*packAtlas({std::move(picture)}, 1, kDrawnAhead));
    // Their files are the least that they can be kept as, and they are drawn again from them quickly enough.
    for (const TextureAtlas::Page& page : atlas->pages()) page.texture->comesBackFromSource();
    return atlas;
}

TextureAtlas Assets::State::pagesOf(const Textures& textures) {
    TextureAtlas pages;
    const auto addPagesOf = [&](const TextureAtlas& atlas) {
        for (const TextureAtlas::Page& page : atlas.pages()) {
            const GpuTexture* gpu = page.texture.get();
            if (std::ranges::any_of(textures, [&](const Ref<Texture>& texture) { return &texture->gpu() == gpu; })) {
                pages.addPage(page);
            }
        }
    };
    addPagesOf(loose);
    for (const auto& entry : atlases) addPagesOf(*entry.second);
    return pages;
}

void Assets::State::loadFiles(const Paths& files) {
    PictureFiles pictures = readPictures(files);
    std::set<std::string> sheets;
    for (const fs::path& file : files) {
        skippingIfBad(file, [&] {
            switch (kindOf(file)) {
                case FileKind::Json:
                    takeJsonFile(file, limits::kDocument, [&](nlohmann::json& value) {
                        objects[file.stem()] = std::move(value);
                        objectFiles[file.stem()] = file;
                    });
                    break;
                case FileKind::Sound: sounds[file.stem()] = file; break;
                case FileKind::Xml: loadXml(file, pictures, sheets); break;
                case FileKind::Picture:
                case FileKind::Other: break;
            }
        });
    }
    for (auto& picture : pictures) {
        if (sheets.contains(picture.first)) continue;
        skippingIfBad(picture.first, [&] { loose.merge(*pack({Picture::fromFile(picture.first, picture.second)})); });
    }
    texturesChanged();
}

/// Adds the name of the image to `sheets` when the file is an atlas description.
void Assets::State::loadXml(const fs::path& file, const PictureFiles& pictures, std::set<std::string>& sheets) {
    constexpr std::string_view kSuffix = "_atlas";
    std::string name = file.stem();
    std::string text = contentsOf(file);
    const auto sheet = AtlasSheet::fromXml(text);
    if (!sheet) {
        documents[name] = std::move(text);
        return;
    }
    if (name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
    const std::string named = fs::path(sheet->imagePath).stem();
    const auto image = pictures.find(pictures.contains(named) ? named : name);
    if (image == pictures.end()) throw std::runtime_error("its image is missing");
    sheets.insert(image->first);
    setAtlas(name, pack(sheet->cut(image->second)));
}

void Assets::State::loadPictureFolder(const fs::path& folder) {
    std::vector<Picture> pictures;
    for (const auto& [name, file] : readPictures(filesOf(folder, false)))
        pictures.push_back(Picture::fromFile(name, file));
    skippingIfBad(folder, [&] { setAtlas(folder.filename(), pack(std::move(pictures))); });
}

void Assets::State::stepLater() {
    later([self = WeakRef(this)] {
        if (!self) return;
        const Job step = std::move(self->steps.front());
        self->steps.pop_front();
        if (!self->steps.empty()) self->stepLater();
        step();
    });
}

Assets::Assets(std::string root) : state_(makeRef<State>()) {
    state_->root = std::move(root);
}

Assets::~Assets() = default;

std::string Assets::path(std::string_view relative) const {
    return state_->root / relative;
}

void Assets::enqueue(std::string_view fileOrFolder, bool withSubfolders) {
    state_->queued.emplace_back([this, place = path(fileOrFolder), withSubfolders] {
        const TalliedSkips skips(place);
        state_->loadFiles(filesOf(place, withSubfolders));
    });
}

void Assets::enqueuePlayerFolder(std::string_view folder, Refusal refusal) {
    state_->queued.emplace_back([this, place = path(folder), refusal = std::move(refusal)] {
        const TalliedSkips skips(place);
        Paths files = entriesOf(place, fs::file_type::regular);
        std::erase_if(files, [&](const fs::path& file) {
            const std::optional<std::string> reason = refusal(file.filename());
            if (reason) reportSkipped(file.string(), *reason);
            return reason.has_value();
        });
        state_->loadFiles(files);
    });
}

void Assets::enqueuePack(std::string_view pack) {
    const fs::path place = fs::path("images") / pack;
    enqueue(place.string());
    for (const fs::path& folder : entriesOf(state_->root / place, fs::file_type::directory)) {
        state_->queued.emplace_back([this, folder] { state_->loadPictureFolder(folder); });
    }
}

void Assets::loadQueue(std::function<void()> done, std::function<void(double)> progress) {
    const auto report = [done = std::move(done), progress = std::move(progress)](double share) {
        if (progress) progress(share);
        if (share == 1 && done) done();
    };
    const auto jobs = std::exchange(state_->queued, {});
    if (jobs.empty()) return report(1);
    if (!loading()) state_->stepLater();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const double share = static_cast<double>(i + 1) / static_cast<double>(jobs.size());
        state_->steps.emplace_back([job = jobs[i], report, share] {
            guarded("loading assets", job);
            report(share);
        });
    }
}

bool Assets::loading() const {
    return !state_->steps.empty();
}

Ref<Texture> Assets::findTexture(std::string_view name) const {
    return state_->allTextures().find(name);
}

Ref<Texture> Assets::texture(std::string_view name) const {
    return state_->allTextures().texture(name);
}

void Assets::addTexture(std::string name, Ref<Texture> texture) {
    state_->loose.add(std::move(name), std::move(texture));
    state_->texturesChanged();
}

std::vector<Ref<TextureAtlas>> Assets::sharedPages(std::initializer_list<std::string_view> besides) const {
    auto pages = makeRef<TextureAtlas>();
    for (const TextureAtlas::Page& page : state_->sharedPages.pages()) {
        const auto ofThose = [&](std::string_view name) {
            const Ref<TextureAtlas> atlas = findAtlas(name);
            return atlas && std::ranges::any_of(atlas->pages(), [&](const TextureAtlas::Page& each) {
                       return each.texture.get() == page.texture.get();
                   });
        };
        if (std::ranges::none_of(besides, ofThose)) pages->addPage(page);
    }
    return {pages};
}

void Assets::drawAhead(const Textures& textures) {
    const auto pages = makeRef<TextureAtlas>(state_->pagesOf(textures));
    if (pages->pages().empty()) return;
    if (!state_->drawing) {
        state_->drawing = std::make_unique<DrawingAhead>();
        // While a game is played, where a whole page at once would take a frame beyond its time.
        state_->drawing->handPagesEachFrame(true);
    }
    state_->drawing->add({pages});
}

void Assets::putAway(const Textures& textures) {
    const TextureAtlas pages = state_->pagesOf(textures);
    pages.leaveCard();
    if (state_->drawing) state_->drawing->drop(pages);
}

Ref<TextureAtlas> Assets::findAtlas(std::string_view name) const {
    const auto found = std::ranges::find_if(state_->atlases, [&](const auto& entry) { return entry.first == name; });
    return found != state_->atlases.end() ? found->second : nullptr;
}

Ref<TextureAtlas> Assets::atlas(std::string_view name) const {
    const Ref<TextureAtlas> found = findAtlas(name);
    return found ? found : makeRef<TextureAtlas>();
}

void Assets::removeAtlas(std::string_view name) {
    state_->setAtlas(std::string(name), nullptr);
}

const nlohmann::json* Assets::object(std::string_view name) const {
    return lookUp(state_->objects, name);
}

std::string Assets::objectFile(std::string_view name) const {
    const std::string* file = lookUp(state_->objectFiles, name);
    return file ? *file : std::string();
}

std::vector<std::string> Assets::objectNames(std::string_view prefix) const {
    return namesBeginning(state_->objects, prefix);
}

void Assets::removeObject(std::string_view name) {
    state_->objects.erase(std::string(name));
    state_->objectFiles.erase(std::string(name));
}

std::optional<std::string> Assets::document(std::string_view name) const {
    return optionalOf(lookUp(state_->documents, name));
}

std::optional<std::string> Assets::soundPath(std::string_view name) const {
    return optionalOf(lookUp(state_->sounds, name));
}

}  // namespace engine
