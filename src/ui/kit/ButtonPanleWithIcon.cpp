/*
 * Assembles a tappable row from an icon and two lines of text, and answers a tap by sending its
 * stored name.
 */
#include "ui/kit/ButtonPanleWithIcon.h"

#include "rules/common/Events.h"

using namespace engine;

namespace {

constexpr double kHeight = 80;
constexpr double kIconSide = 32;
constexpr double kGroundAlpha = 0.45;

}  // namespace

// The base is built before _btnName, so the action captures this and reads the name only at the
// tap.
ButtonPanleWithIcon::ButtonPanleWithIcon(std::string buttonName, Ref<Texture> icon, std::string_view title,
                                         std::string_view subtitle)
    : TapRow(TextColorScreens::Blue, [this] { SendAction(_btnName); }),
      _btnName(std::move(buttonName)),
      Icon(kit::Icon(std::move(icon), kIconSide, TextColorScreens::Blue, 0.5)),
      Line1(kit::Line(title, {.size = 12, .color = TextColor::BlueLight})),
      Line2(kit::Paragraph(subtitle, {.size = 9, .color = TextColorScreens::Blue, .alpha = 0.8})) {
    name = _btnName;
    setMinSize({0, kHeight});
    setLayout(Layout::row(14));
    setPadding({5, 16});
    background()->setAlpha(kGroundAlpha);
    // Fill gives the text column the width that the icon leaves.
    append({Icon, kit::Fill(kit::Column({Line1, Line2}, 3))});
}
