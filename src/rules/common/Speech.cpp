/*
 * Puts dialog lines on the event bus: the shorter Say forms build a list and hand it to the list
 * form, which emits it, while two helpers compose answers and numbered keys.
 */
#include "rules/common/Speech.h"

#include <fmt/format.h>

#include "rules/common/CharacterType.h"
#include "rules/common/Events.h"
#include "rules/common/Rndm.h"
#include "rules/common/lang.h"

void Speech::Say(std::vector<DialogText> lines) {
    bus.emit(Events::SHOW_DIALOG, lines);
}

void Speech::Say(DialogText line) {
    Say(std::vector{std::move(line)});
}

void Speech::AssistantSays(std::string words, int seconds) {
    Say(DialogText{std::move(words), CharacterType::Assistant, seconds});
}

std::string Speech::Answer(int id, std::string_view key) {
    return fmt::format("{}={};", id, text(key));
}

std::string Speech::AnyKey(std::string_view stem, int first, int last) {
    // Both ends count: 1 to 3 draws integer(0, 3), so the number is 1, 2 or 3.
    return fmt::format("{}{}", stem, first + Rndm::integer(0, last - first + 1));
}
