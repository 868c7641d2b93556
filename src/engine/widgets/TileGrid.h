// Tiles in three columns on pages that lie side by side and snap, over a row of page dots that can be tapped.
// It shows as many rows as its height holds.
#pragma once

#include <string>
#include <vector>

#include "engine/text/TextField.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollMotion.h"

namespace engine {

class TileGrid : public Control {
public:
    struct Item {
        std::string label;
        Ref<Texture> texture = nullptr;
    };

    /// Asks for all the height that a column has to spare.
    explicit TileGrid(Font font = Font::Ui);

    void setItems(const std::vector<Item>& items);
    int pageCount();
    int page() const;
    /// Glides there.
    void showPage(int index);

protected:
    Size measureContent(double widthLimit) override;
    void arrange(const Rect& content) override;

private:
    void follow(TouchEvent& event);
    void makeDots(int count);
    void showOffset();

    Font font_;
    Ref<Control> pages_;
    Ref<LayoutGroup> dots_;
    ScrollMotion motion_;
    double pageWidth_ = 1;
};

}  // namespace engine
