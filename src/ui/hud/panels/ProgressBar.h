// A gauge of equal segments, of which the first few are shown. Size it while it is full; it starts so.
#pragma once

#include <string_view>

#include "engine/display/MeshBatch.h"

class ProgressBar : public engine::MeshBatch {
public:
    static constexpr std::string_view _imgProgrBar = "progressBarPart";
    static constexpr std::string_view _imgProgrBarGlowVer = "progressBarPartGlowVer";

    /// `gap` lies between neighbouring segments; below 0 they overlap.
    explicit ProgressBar(std::string_view picture, bool vertical = false, int maxValue = 10, int gap = -1);

    /// A fraction shows part of a segment.
    void SetValue(double value, bool force = false);
    int value() const { return _value; }

private:
    Ref<engine::Texture> segment_;
    bool _isVertical;
    int _maxValue;
    int _value = 0;
    int margin;
};
