/*
 * Makes a control, connects its handler and passes it to ControlRow, which names it and sets the
 * label beside it. SwitchRow takes the longer way through ChoiceRow and PickerRow, so it shares
 * their sound and their writing of the field.
 */
#include "ui/menus/settings/SettingRows.h"

#include "engine/widgets/Lists.h"
#include "engine/widgets/Ranges.h"
#include "rules/common/lang.h"
#include "world/sound/EffectsSound.h"

using namespace engine;

namespace settings {

RowRef ControlRow(const Caption& caption, Ref<Control> control) {
    // The suffix keeps names apart where rows share a key: "BindButtonH" with "#2" is named
    // "BindButtonH#2".
    control->name = caption.key + caption.suffix;
    auto row = kit::Labeled(text(caption.key) + caption.suffix, control);
    row->setMinSize({0, theme::kControlHeight});
    return row;
}

RowRef PickerRow(const Caption& caption, const kit::Texts& labels, int selected, std::function<void(int)> onChoice) {
    std::vector<Picker::Item> items;
    for (const std::string& label : labels) items.push_back({label});
    const auto picker = makeRef<Picker>(std::move(items));
    // Selected before the handler is connected, so that making a row plays no sound and reports no
    // choice.
    picker->setSelectedIndex(selected);
    picker->changed.connect([onChoice = std::move(onChoice)](int index) {
        kit::Play(EffectsSound::button);
        onChoice(index);
    });
    return ControlRow(caption, picker);
}

RowRef SliderRow(const Caption& caption, double& field, double minimum, double maximum, kit::Action onChange) {
    const auto slider = makeRef<Slider>(minimum, maximum, field);
    slider->changed.connect([&field, onChange = std::move(onChange)](double value) {
        // The field is written first, because `onChange` takes no value and has to read the new
        // one from the settings.
        field = value;
        if (onChange) onChange();
    });
    return ControlRow(caption, slider);
}

RowRef SwitchRow(const Caption& caption, bool& field) {
    return ChoiceRow(caption, field, {{text("SettingsStoryOn"), true}, {text("SettingsStoryOff"), false}});
}

Ref<LayoutGroup> Section(std::string_view headerKey, const kit::Nodes& rows) {
    constexpr Insets kMargin{0, 3, 8, 3};
    auto section = kit::Column({kit::SectionHeader(text(headerKey))}, 2, kMargin);
    section->append(rows);
    return section;
}

}  // namespace settings
