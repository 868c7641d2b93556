/*
 * Reads an XML list of named rectangles, writes it back, and uses it both ways: to cut one image
 * into pictures and to paste pictures into one image. Reading checks only the form of the text;
 * whether the rectangles fit is checked in `cut`, where the image's size is known. Items keep the
 * order of their nodes throughout, and `compose` pairs pictures with them by that order.
 */
#include "engine/assets/AtlasSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

/// A figure as the sheet's writer puts it: the digits of a whole number and nothing else. A damaged one is refused,
/// not read up to its first stray byte.
int WholeNumber(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    const std::string_view text = attribute.value();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A missing attribute reads as empty text and is refused, as are a figure too large for an int
    // and "12px", where reading stops before the end. "-3" passes here and is left to `cut`.
    if (!attribute || error != std::errc{} || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("{}'s {} is no whole number", node.attribute("name").value(), name));
    }
    return value;
}

}  // namespace

// Nothing comes back for text that is no XML or has another root, so a caller can tell other
// documents from a damaged description, which throws.
std::optional<AtlasSheet> AtlasSheet::fromXml(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!root) return std::nullopt;
    AtlasSheet sheet{root.attribute("imagePath").value()};
    for (const pugi::xml_node& node : root.children()) {
        if (node.type() != pugi::node_element || std::string_view(node.name()) != "SubTexture") {
            throw std::runtime_error(
                fmt::format("after {} pictures it holds something other than a SubTexture", sheet.items.size()));
        }
        std::string name = node.attribute("name").value();
        if (name.empty()) throw std::runtime_error(fmt::format("its picture {} has no name", sheet.items.size() + 1));
        sheet.items.push_back({std::move(name), WholeNumber(node, "x"), WholeNumber(node, "y"),
                               WholeNumber(node, "width"), WholeNumber(node, "height")});
    }
    return sheet;
}

std::string AtlasSheet::toXml() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("TextureAtlas");
    root.append_attribute("imagePath") = imagePath.c_str();
    for (const Item& item : items) {
        pugi::xml_node node = root.append_child("SubTexture");
        node.append_attribute("name") = item.name.c_str();
        node.append_attribute("x") = item.x;
        node.append_attribute("y") = item.y;
        node.append_attribute("width") = item.width;
        node.append_attribute("height") = item.height;
    }
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

std::vector<Picture> AtlasSheet::cut(const std::shared_ptr<const PictureFile>& image) const {
    // Items may share pixels, but a description must not be able to ask for any amount of memory.
    constexpr double kMostReuse = 4;
    // For an image of 100 by 100 this is 40000 pixels: four items of the full size pass, and one
    // more pixel throws.
    double pixelsLeft = kMostReuse * image->width() * image->height();
    std::vector<Picture> pictures;
    for (const Item& item : items) {
        // Subtracting from the image's size, once x and y are known not to be negative, cannot
        // overflow as x + width could. At x 90 in an image 100 wide, a width of 20 exceeds the 10
        // left.
        if (item.x < 0 || item.y < 0 || item.width < 1 || item.height < 1 || item.width > image->width() - item.x ||
            item.height > image->height() - item.y) {
            throw std::runtime_error(item.name + " lies outside the image");
        }
        pixelsLeft -= 1.0 * item.width * item.height;
        if (pixelsLeft < 0) throw std::runtime_error("its pictures cover the image many times over");
        pictures.push_back(Picture::fromFile(item.name, image, item.x, item.y, item.width, item.height));
    }
    return pictures;
}

// The image reaches just to the furthest right and bottom edges of the items. Fewer pictures than
// items throws from `at`; surplus ones are ignored.
PixelBuffer AtlasSheet::compose(const std::vector<PixelBuffer>& pictures) const {
    int width = 0;
    int height = 0;
    for (const Item& item : items) {
        width = std::max(width, item.x + item.width);
        height = std::max(height, item.y + item.height);
    }
    PixelBuffer image(width, height);
    for (std::size_t i = 0; i < items.size(); ++i) image.paste(pictures.at(i), items[i].x, items[i].y);
    return image;
}

}  // namespace engine
