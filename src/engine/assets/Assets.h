// The registry of loaded files, named by file name without extension; a later one replaces an earlier.
// The Engine owns the one registry: `assets()`.
//
// In a queued folder: .png and .jpg are textures; an atlas description X.xml or X_atlas.xml beside its image makes
// the atlas X; other .xml are documents; .json are objects; .ogg, .mp3 and .wav are sounds, kept as paths.
// Pictures stay their files' bytes until their pages are drawn. Small ones share pages; a large one has a page of its
// own, which goes to the card when it is first shown, or when it is drawn ahead for a screen that will show it.
#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TextureAtlas.h"

namespace engine {

class Assets {
public:
    /// `root` is the shipped assets folder, against which relative paths are taken.
    explicit Assets(std::string root);
    ~Assets();

    /// The full path of a shipped file; an absolute path comes back as it is.
    std::string path(std::string_view relative) const;

    /// Queues a file, or the files of a folder. What is missing or unreadable is skipped.
    void enqueue(std::string_view fileOrFolder, bool withSubfolders = false);
    /// Why a file of a player's folder is not one of those that the folder is for; nothing when it is one.
    using Refusal = std::function<std::optional<std::string>(const std::string& fileName)>;
    /// Queues the files of a player's folder that `refusal` lets in. Each of the others is named, with the reason, and
    /// left unread, so that a folder meant for one kind of file cannot take the names of the game's other data.
    void enqueuePlayerFolder(std::string_view folder, Refusal refusal);
    /// Queues the folder images/<pack>: its files, and each subfolder's pictures packed into an atlas of its name.
    void enqueuePack(std::string_view pack);
    /// Loads what is queued over the following frames. `done` comes on a later frame, and at once only when nothing
    /// is queued. `progress` runs from 0 to 1.
    void loadQueue(std::function<void()> done, std::function<void(double)> progress = {});
    bool loading() const;

    /// A loose texture or one of any atlas, as `TextureAtlas::find` picks it; null when there is none.
    Ref<Texture> findTexture(std::string_view name) const;
    /// The same, else the first of `textures(name)`. A missing picture is reported and a stand-in returned.
    Ref<Texture> texture(std::string_view name) const;
    void addTexture(std::string name, Ref<Texture> texture);

    /// Null when there is none.
    Ref<TextureAtlas> findAtlas(std::string_view name) const;
    /// The pages that the small pictures share, for drawing them ahead: all the loaded pages but those of large
    /// pictures and those of the atlases named.
    std::vector<Ref<TextureAtlas>> sharedPages(std::initializer_list<std::string_view> besides = {}) const;
    /// Draws the pages of these textures on other threads and hands them to the card over the next frames, for a
    /// screen that will show them soon.
    void drawAhead(const Textures& textures);
    /// The pages of these textures leave the card, for a screen that has closed. They are drawn again from their files
    /// when they are next drawn ahead, or shown.
    void putAway(const Textures& textures);
    /// Never null: for a missing atlas an empty one, whose pictures are reported as they are asked for.
    Ref<TextureAtlas> atlas(std::string_view name) const;
    void removeAtlas(std::string_view name);

    /// Null when there is none; valid until it is removed or replaced.
    const nlohmann::json* object(std::string_view name) const;
    /// The path of the file that the object was read from; empty when there is none.
    std::string objectFile(std::string_view name) const;
    /// Ascending, as are all lists of names.
    std::vector<std::string> objectNames(std::string_view prefix = {}) const;
    void removeObject(std::string_view name);

    /// The text of an XML document that is no atlas description.
    std::optional<std::string> document(std::string_view name) const;

    std::optional<std::string> soundPath(std::string_view name) const;

private:
    struct State;
    Ref<State> state_;
};

Assets& assets();

}  // namespace engine
