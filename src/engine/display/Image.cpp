/*
 * Draws plain and textured rectangles through a Painter, with the size before scaling held in a
 * shared size_. An image paints in one of three ways: as nine slices, with lighting from a normal
 * map, or plainly. The slices are tested first, so an image that has them is drawn unlit even if
 * it has a material. The setters drop settings that cannot be used, which lets the paint code
 * follow its pointers after one null test.
 */
#include "engine/display/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/display/Painter.h"
#include "engine/display/Stage.h"

namespace engine {
namespace {

/// The four edges of a nine-slice along one axis, in the image's units and as fractions of its texture.
struct Cuts {
    std::array<double, 4> position;
    std::array<double, 4> fraction;
};

/// `cornerScale` is the image's units for each of the texture's. Corners shrink when there is no room for them.
Cuts cutsAlong(double length, double textureLength, double middleStart, double middleEnd, double cornerScale) {
    const double before = middleStart;
    const double after = textureLength - middleEnd;
    // Without corners the scale is 0, which avoids a division by zero. Otherwise the corners
    // shrink together until they fit: with a texture of 100, a middle of 20 to 70 and a length of
    // 40, the scale is 40 / 50 = 0.8, and the cuts are 0, 16, 16 and 40, leaving the middle no
    // width.
    const double scale = before + after > 0 ? std::min(cornerScale, length / (before + after)) : 0;
    return {{0, before * scale, length - after * scale, length},
            {0, middleStart / textureLength, middleEnd / textureLength, 1}};
}

Vec4 unit(double x, double y, double z) {
    const double length = std::sqrt(x * x + y * y + z * z);
    return vec4(x / length, y / length, z / length);
}

Effect lighting(const Material& material, const Texture& texture, const Lights& lights, const Matrix& toPixels) {
    // The light stands well above the plane, so that faces turned to the viewer are lit too.
    constexpr double kHeight = 0.9;
    // Only a direction is converted, so the translation is left out.
    const Matrix toImage = Matrix{toPixels.a, toPixels.b, toPixels.c, toPixels.d, 0, 0}.inverted();
    const Point along = toImage.apply(Point{-std::sin(lights.rotation), std::cos(lights.rotation)});
    // Dividing by the length keeps the image's scale from changing the light's height. The y is
    // negated because the normal map's green points up. With no rotation and an identity matrix
    // the light is (0, -1, 0.9) before it is made a unit vector.
    const Vec4 toLight = unit(along.x / along.length(), -along.y / along.length(), kHeight);

    const Rect& from = texture.uv();
    const Rect& to = material.normalMap->uv();
    const Point stretch{to.width / from.width, to.height / from.height};
    // The first vector is a scale and an offset from the texture's uv to the normal map's, as
    // either may be part of a larger picture. The third lies halfway between the light and a
    // viewer straight ahead.
    return {Shading::Lit,
            &material.normalMap->gpu(),
            {vec4(stretch.x, stretch.y, to.x - from.x * stretch.x, to.y - from.y * stretch.y), toLight,
             unit(toLight[0], toLight[1], toLight[2] + 1),
             vec4(material.ambientRatio * lights.ambientBrightness, material.diffuseRatio * lights.brightness,
                  material.specularRatio * lights.brightness, material.shininess)}};
}

}  // namespace

Quad::Quad(double width, double height, Color color) : size_{width, height}, color_(rgbOf(color)) {}

// A side of no length cannot be scaled to another, so it is given one first.
void Quad::setWidth(double value) {
    if (size_.x == 0) size_.x = 1;
    DisplayObject::setWidth(value);
}

void Quad::setHeight(double value) {
    if (size_.y == 0) size_.y = 1;
    DisplayObject::setHeight(value);
}

void Quad::paint(Painter& painter) {
    painter.rectangle({0, 0, size_.x, size_.y}, nullptr, {}, Smoothing::None, color_);
}

Image::Image(Ref<Texture> texture) : Quad(0, 0) {
    setTexture(std::move(texture));
}

void Image::setTexture(Ref<Texture> texture) {
    // This has to be read before the move replaces the old texture. An image whose texture was set
    // to null takes its size afresh from the next one.
    const bool hadNone = !texture_;
    texture_ = std::move(texture);
    if (hadNone) readjustSize();
}

void Image::readjustSize() {
    if (texture_) size_ = {texture_->width(), texture_->height()};
}

void Image::setNineSlice(std::optional<Rect> middle, double cornerScale) {
    nineSlice_ = middle ? std::make_unique<NineSlice>(NineSlice{*middle, cornerScale}) : nullptr;
}

void Image::setMaterial(std::optional<Material> material) {
    // A material without a normal map is dropped, because lighting() dereferences the map.
    material_ = material && material->normalMap ? std::make_unique<Material>(*material) : nullptr;
}

void Image::paint(Painter& painter) {
    if (!texture_) return;
    if (nineSlice_) return paintSlices(painter);
    const Rect rect{0, 0, size_.x, size_.y};
    // The lambda holds references to locals, so it must run before paint() returns.
    const auto draw = [&] { painter.rectangle(rect, &texture_->gpu(), texture_->uv(), smoothing, color()); };
    if (material_ && stage().lights.on && painter.sees(rect)) {
        painter.withEffect(lighting(*material_, *texture_, stage().lights, painter.matrix()), draw);
    } else {
        draw();
    }
}

void Image::paintSlices(Painter& painter) {
    const Rect middle = nineSlice_->middle.intersected({0, 0, texture_->width(), texture_->height()});
    const double corner = nineSlice_->cornerScale;
    // The cuts are in units before scaling, so the object's scale is divided out here and comes
    // back when drawn. At scaleX 2, a corner of 10 is cut at 5 and shows as 10.
    const Cuts columns = cutsAlong(size_.x, texture_->width(), middle.x, middle.right(), corner / std::abs(scaleX));
    const Cuts rows = cutsAlong(size_.y, texture_->height(), middle.y, middle.bottom(), corner / std::abs(scaleY));
    const Rect& uv = texture_->uv();
    const Matrix toUv{uv.width, 0, 0, uv.height, uv.x, uv.y};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            painter.rectangle(cell(columns.position, rows.position), &texture_->gpu(),
                              toUv.apply(cell(columns.fraction, rows.fraction)), smoothing, color());
        }
    }
}

}  // namespace engine
