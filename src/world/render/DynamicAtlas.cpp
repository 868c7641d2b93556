#include "world/render/DynamicAtlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/AtlasPacker.h"
#include "engine/assets/AtlasSheet.h"
#include "engine/core/Faults.h"
#include "engine/platform/Engine.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

/// About the largest scale at which an atlas's pictures are shown, by the start of its name; 1 for all others.
constexpr std::pair<std::string_view, double> kShownScales[] = {
    {"txtr_light_ships", 0.3},
    {"txtr_ships2", 0.8},
    {"txtr_ships", 0.6},
    {"txtr_landing", 0.8},
};

/// Enough pixels for each unit of the atlas to look sharp on this screen: one for each screen pixel where a picture
/// is shown at its largest. More would only be shrunk away, and they cost memory on the card as the square.
double ContentScale(std::string_view atlasName) {
    constexpr double kGreatest = 3;
    const auto* row =
        std::ranges::find_if(kShownScales, [&](const auto& each) { return atlasName.starts_with(each.first); });
    const double shown = row != std::end(kShownScales) ? row->second : 1;
    return std::clamp(shown * Engine::current().pixelsPerUnit(), 1.0, kGreatest);
}

/// The game does not need the pack, so a failure to write it changes nothing. A pack that is there but could not be
/// used is the player's work, so it is named and kept as it is.
void Export(const std::string& atlasName, const std::vector<Picture>& pictures) {
    const std::string stem = DynamicAtlas::packFolder + "/" + atlasName;
    if (files::exists(stem + ".png") || files::exists(stem + ".xml")) {
        reportSkipped(
            stem + ".png and .xml",
            "they make no picture sheet, so the game shows its own pictures; delete both to have them written anew");
        return;
    }
    AtlasSheet sheet = DynamicAtlas::layoutChildren(pictures);
    sheet.imagePath = atlasName + ".png";
    if (sheet.compose(drawAll(pictures, 1)).savePng(stem + ".png")) files::write(stem + ".xml", sheet.toXml());
}

/// The description that made the pack, for naming it.
std::string PackFile(const std::string& atlasName) {
    const std::string stem = DynamicAtlas::packFolder + "/" + atlasName;
    return files::exists(stem + ".xml") || !files::exists(stem + "_atlas.xml") ? stem + ".xml" : stem + "_atlas.xml";
}

/// Names the game's pictures that the pack leaves out on one line: their count, and the first few by name.
void NameLacking(const std::string& atlasName, const std::vector<Picture>& lacking, std::size_t ownCount) {
    constexpr std::size_t kNamed = 5;
    std::string names;
    for (std::size_t i = 0; i < std::min(lacking.size(), kNamed); ++i) names += (i > 0 ? ", " : "") + lacking[i].name;
    if (lacking.size() > kNamed) names += fmt::format(" and {} more", lacking.size() - kNamed);
    reportPartial(PackFile(atlasName), fmt::format("it lacks {} of the game's {} pictures of this sheet ({}), so the "
                                                   "game shows its own in their place",
                                                   lacking.size(), ownCount, names));
}

/// Whether the pack shows the game's picture of that name: it holds that frame, or the whole picture under the name
/// without the frame number, which the game finds before any frame of it.
bool Holds(const std::vector<std::string>& packed, std::string_view own) {
    if (std::ranges::binary_search(packed, own)) return true;
    const std::size_t mark = own.rfind('_');
    const std::string_view number = own.substr(mark == std::string_view::npos ? own.size() : mark + 1);
    return !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }) &&
           std::ranges::binary_search(packed, own.substr(0, mark));
}

/// The pack, over the game's own pictures of each name it leaves out, so that every picture the game draws is there.
/// Only those are drawn from the vector art.
Ref<TextureAtlas> Completed(const Ref<TextureAtlas>& pack, const std::string& atlasName, double scale,
                            bool drawnAhead) {
    std::vector<Picture> lacking = vectorPictures(assets().path("art/" + atlasName), scale);
    const std::size_t ownCount = lacking.size();
    const std::vector<std::string> packed = pack->names();
    std::erase_if(lacking, [&](const Picture& own) { return Holds(packed, own.name); });
    if (lacking.empty()) return pack;
    NameLacking(atlasName, lacking, ownCount);
    auto whole = makeRef<TextureAtlas>();
    whole->merge(*packAtlas(std::move(lacking), ContentScale(atlasName), drawnAhead));
    whole->merge(*pack);
    return whole;
}

}  // namespace

bool DynamicAtlas::IsPackSheet(const std::string& name) {
    return name.starts_with("txtr_") && files::isFolder(assets().path("art/" + name));
}

Ref<TextureAtlas> DynamicAtlas::Load(const std::string& atlasName, double scale, bool drawnAhead) {
    const Ref<TextureAtlas> pack = packFolder.empty() ? nullptr : assets().findAtlas(atlasName);
    return pack ? Completed(pack, atlasName, scale, drawnAhead) : fromClipContainer(atlasName, scale, drawnAhead);
}

Ref<TextureAtlas> DynamicAtlas::fromClipContainer(const std::string& atlasName, double scale, bool drawnAhead) {
    std::vector<Picture> pictures = vectorPictures(assets().path("art/" + atlasName), scale);
    if (!packFolder.empty()) Export(atlasName, pictures);
    return packAtlas(std::move(pictures), ContentScale(atlasName), drawnAhead);
}

AtlasSheet DynamicAtlas::layoutChildren(const std::vector<Picture>& pictures) {
    constexpr int kGap = 1;
    AtlasSheet sheet;
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    for (const Picture& picture : pictures) {
        if (x + picture.width > DEFAULT_CANVAS_WIDTH) {
            x = 0;
            y += std::exchange(shelfHeight, 0);
        }
        shelfHeight = std::max(shelfHeight, picture.height + kGap);
        sheet.items.push_back({picture.name, x, y, picture.width, picture.height});
        x += picture.width + kGap;
    }
    return sheet;
}
