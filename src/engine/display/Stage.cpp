/*
 * Answers what lies at a point and which texts are shown, in both cases emitting `validating`
 * first so that layout handlers run before the tree is read.
 */
#include "engine/display/Stage.h"

#include "engine/core/Faults.h"

namespace engine {
namespace {

// Goes depth first, a parent before its children. A hidden or fully transparent object ends the
// descent, so its whole subtree is left out.
void collectTexts(DisplayObject& object, std::vector<VisibleText>& texts) {
    if (!object.visible || object.alpha() == 0) return;
    if (const std::string_view text = object.shownText(); !text.empty()) {
        texts.push_back({&object, std::string(text), object.stageBounds()});
    }
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) collectTexts(*child, texts);
    }
}

}  // namespace

Stage::Stage() {
    onStage_ = true;
}

void Stage::validate() {
    guarded("layout", [this] { validating.emit(); });
}

DisplayObject* Stage::objectAt(Point point) {
    validate();
    DisplayObject* hit = hitTest(point);
    return hit ? hit : this;
}

std::vector<VisibleText> Stage::visibleTexts() {
    validate();
    std::vector<VisibleText> texts;
    collectTexts(*this, texts);
    return texts;
}

}  // namespace engine
