#include "engine/assets/TextureAtlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/display/GpuTexture.h"

namespace engine {
namespace {

constexpr std::size_t kFrameDigits = 5;

// Five digits is the padding, not the limit: frame 7 of "walk" is walk_00007, and frame 123456 has
// six.
bool isFrameNumber(std::string_view text) {
    return text.size() >= kFrameDigits && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string TextureAtlas::frameName(std::string_view picture, int frame) {
    return fmt::format("{}_{:0{}}", picture, frame, kFrameDigits);
}

void TextureAtlas::add(std::string name, Ref<Texture> texture) {
    textures_[std::move(name)] = std::move(texture);
}

void TextureAtlas::merge(const TextureAtlas& other) {
    for (const auto& [name, texture] : other.textures_) add(name, texture);
    for (const auto& page : other.pages_) addPage(page);
}

Textures TextureAtlas::picture(std::string_view name) const {
    if (const auto exact = textures_.find(name); exact != textures_.end()) return {exact->second};
    const std::string stem = std::string(name) + '_';
    Textures found;
    for (auto entry = textures_.lower_bound(stem); entry != textures_.end() && entry->first.starts_with(stem);
         ++entry) {
        // Leaves out other pictures that share the stem: for "walk", the name walk_fast_00000
        // leaves "fast_00000", which is no number.
        if (isFrameNumber(std::string_view(entry->first).substr(stem.size()))) found.push_back(entry->second);
    }
    return found;
}

Ref<Texture> TextureAtlas::find(std::string_view name) const {
    const Textures found = picture(name);
    return found.empty() ? nullptr : found.front();
}

Ref<Texture> TextureAtlas::texture(std::string_view name) const {
    return frames(name).front();
}

Textures TextureAtlas::textures(std::string_view prefix) const {
    Textures found = picture(prefix);
    if (found.empty()) {
        for (const std::string& name : names(prefix)) found.push_back(textures_.at(name));
    }
    return found;
}

Textures TextureAtlas::frames(std::string_view prefix) const {
    // An empty prefix would match the whole atlas, so it counts as missing.
    Textures found = prefix.empty() ? Textures{} : textures(prefix);
    if (found.empty()) {
        reportMissing("picture", prefix);
        found.push_back(Texture::standIn());
    }
    return found;
}

Ref<Texture> TextureAtlas::frame(std::string_view picture, std::size_t index) const {
    const Textures found = frames(picture);
    // `frames` is never empty, so the subtraction cannot wrap.
    return found[std::min(index, found.size() - 1)];
}

void TextureAtlas::addPage(Page page) {
    // Pages whose texture has gone are swept out here, so the list does not grow with dead ones.
    std::erase_if(pages_, [](const Page& each) { return !each.texture; });
    if (page.texture) pages_.push_back(std::move(page));
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    return namesBeginning(textures_, prefix);
}

void TextureAtlas::leaveCard() const {
    for (const Page& page : pages_) {
        if (GpuTexture* texture = page.texture) texture->leaveCard();
    }
}

void TextureAtlas::bringBack() const {
    for (const Page& page : pages_) {
        if (GpuTexture* texture = page.texture) texture->bringBack();
    }
}

bool TextureAtlas::onCard() const {
    // A page whose texture has gone does not count against it, and an atlas without pages gives
    // true.
    return std::ranges::all_of(pages_, [](const Page& page) { return !page.texture || page.texture->onCard(); });
}

}  // namespace engine
