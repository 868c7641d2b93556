// Rows that edit one field of the live settings each: a label on the left and its control on the right.
// Making a row writes nothing. A control's name is its row's language key.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/kit/Compose.h"

namespace settings {

using RowRef = Ref<engine::LayoutGroup>;

/// A row's language key, and what follows its text.
struct Caption {
    Caption(const char* languageKey, std::string after = {}) : key(languageKey), suffix(std::move(after)) {}

    std::string key;
    std::string suffix;
};

template <class T>
struct Option {
    std::string label;
    T value;
};

RowRef ControlRow(const Caption& caption, Ref<engine::Control> control);
/// Every choice plays the button sound.
RowRef PickerRow(const Caption& caption, const kit::Texts& labels, int selected, std::function<void(int)> onChoice);
RowRef SliderRow(const Caption& caption, double& field, double minimum, double maximum, kit::Action onChange = {});
/// On or Off.
RowRef SwitchRow(const Caption& caption, bool& field);

/// A stored value that is not among the options shows as the first. `onChange` is given the value that was replaced.
template <class T>
RowRef ChoiceRow(const Caption& caption, T& field, std::vector<Option<std::type_identity_t<T>>> options,
                 std::function<void(const std::type_identity_t<T>&)> onChange = {}) {
    kit::Texts labels;
    for (const auto& option : options) labels.push_back(option.label);
    const auto selected = std::ranges::find(options, field, &Option<T>::value) - options.begin();
    return PickerRow(caption, labels, static_cast<int>(selected), [&field, options, onChange](int index) {
        const T previous = std::exchange(field, options.at(index).value);
        if (onChange) onChange(previous);
    });
}

/// A header over its rows.
Ref<engine::LayoutGroup> Section(std::string_view headerKey, const kit::Nodes& rows);

}  // namespace settings
