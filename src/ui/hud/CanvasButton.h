// An icon button that sends its action name on the bus when a finger lands on it and again when that finger lifts,
// wherever that is. Whoever listens for the name acts. Its position is its centre.
//
// A key or a gamepad button that stands for a button works it through `Press`, `Release` and `Tap`, so that the story,
// the HUD and the sounds cannot tell it from the finger.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/Container.h"
#include "engine/display/Image.h"

class CanvasButton : public engine::Container {
public:
    /// The styles, which are the names of their background pictures.
    static constexpr std::string_view RoundBTN = "roundBTN", PolyBTN = "polyBTN", smallBTN = "smallBTN";

    /// The radius is `size` + 4. The button starts at opacity 0.7.
    CanvasButton(std::string btnName, int size, std::string_view iconTexture, double imageScale = 1,
                 const std::string& labelText = {}, std::string_view style = RoundBTN, bool sound = true);

    /// The diameter, however wide the label is. `height` includes the label.
    double width() const override { return 2 * _radius; }
    /// What a finger landing on a button of that action does: the action's start, with the click unless `click` is off.
    static void Press(const std::string& action, bool click = true);
    /// What the finger lifting does: the action's end.
    static void Release(const std::string& action);
    /// A press and a release at once.
    static void Tap(const std::string& action);
    void ChangeImage(std::string_view texture);
    void Destroy() { dispose(); }

    Ref<engine::Image> _img;  ///< The icon, or null.
    engine::Color iconColor = 0xFFFFFFFF;

private:
    void AddLabel(const std::string& labelText);
    void Follow(const engine::TouchEvent& event);

    std::string _btnName;
    int _radius;
    bool _sound;
    double _imageScale;
    Ref<engine::Image> _bg_Img;
};
