// A texture that display objects are drawn into. It starts transparent and keeps what is drawn.
#pragma once

#include <functional>

#include "engine/display/Color.h"
#include "engine/display/Texture.h"

namespace engine {

class DisplayObject;

class RenderTexture : public Texture {
public:
    /// Holds `contentScale` pixels for each nominal unit. Throws TextureRefused.
    RenderTexture(double width, double height, double contentScale = 1);

    /// The colour's alpha counts.
    void clear(Color color = 0);
    /// Draws the object at once, with its own transform, alpha, blend, mask and filter.
    void draw(DisplayObject& object);
    /// The same, with `matrix` in place of the object's transform.
    void draw(DisplayObject& object, const Matrix& matrix, double alpha = 1);
    /// Runs `drawing`, whose many `draw` calls then share one batch. An object may be changed between them.
    void drawBundled(const std::function<void()>& drawing);
    /// Gives back the room that masks took while it was drawn into, for one that is not drawn into for a while. Not
    /// inside `drawBundled`.
    void doneDrawing();

private:
    RenderTexture(const Ref<GpuTexture>& gpu, Point size);
    Matrix toPixels() const;
};

}  // namespace engine
