// The rectangles of the display tree: Quad is a plain colour, Image a tinted texture.
#pragma once

#include <memory>
#include <optional>

#include "engine/display/Color.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace engine {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = kWhite);

    /// The fill, or an image's tint. Only the low 24 bits are kept.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = rgbOf(color); }
    /// Changes the size before scaling.
    void readjustSize(double newWidth, double newHeight) { size_ = {newWidth, newHeight}; }

    void setWidth(double value) override;
    void setHeight(double value) override;
    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(Rect{0, 0, size_.x, size_.y}); }
    void paint(Painter& painter) override;

protected:
    std::optional<SimpleShape> simpleShape() const override { return SimpleShape{localBounds()}; }

    Point size_;

private:
    Color color_;
};

/// How an image answers the stage's lights.
struct Material {
    /// Covers the image and turns with it. Red points right, green up, blue at the viewer.
    Ref<Texture> normalMap;
    double ambientRatio = 0.5;
    double diffuseRatio = 0.5;
    double specularRatio = 0.1;
    double shininess = 1;
};

class Image : public Quad {
public:
    /// Takes the texture's nominal size. Without a texture it draws nothing.
    explicit Image(Ref<Texture> texture = nullptr);

    Smoothing smoothing = Smoothing::Bilinear;

    const Ref<Texture>& texture() const { return texture_; }
    /// The image keeps its size, unless it had no texture; `readjustSize()` takes the new texture's.
    void setTexture(Ref<Texture> texture);
    using Quad::readjustSize;
    void readjustSize();

    /// The middle of the texture, in its nominal units, that stretches when the image is scaled or sized; the
    /// corners keep their size, times `cornerScale`.
    void setNineSlice(std::optional<Rect> middle, double cornerScale = 1);
    void setMaterial(std::optional<Material> material);

    void paint(Painter& painter) override;

private:
    struct NineSlice {
        Rect middle;
        double cornerScale = 1;
    };
    void paintSlices(Painter& painter);

    Ref<Texture> texture_;
    std::unique_ptr<NineSlice> nineSlice_;
    std::unique_ptr<Material> material_;
};

}  // namespace engine
