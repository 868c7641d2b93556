// An atlas as it is kept in files: one image, and an XML description of the named rectangles in it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Pictures.h"

namespace engine {

struct AtlasSheet {
    struct Item {
        std::string name;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// The image's file name.
    std::string imagePath;
    std::vector<Item> items;

    /// Nothing when the text is no atlas description. Throws std::runtime_error when it is one whose entries are
    /// damaged: a figure that is not a whole number, an entry without a name, or anything besides SubTexture entries.
    static std::optional<AtlasSheet> fromXml(std::string_view xml);
    std::string toXml() const;

    /// Cuts the items out of the image, which stays its file until they are drawn. Throws std::runtime_error when they
    /// do not fit it.
    std::vector<Picture> cut(const std::shared_ptr<const PictureFile>& image) const;
    /// The reverse: an image just large enough, with `pictures[i]` at the place of item i.
    PixelBuffer compose(const std::vector<PixelBuffer>& pictures) const;
};

}  // namespace engine
