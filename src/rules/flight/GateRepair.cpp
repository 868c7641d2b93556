/*
 * Arranges the repair of one end of a gate pair. Offer decides whether the assistant speaks and
 * whether a yes can be given, Accept checks the terms again and changes the save, and Report words
 * the outcome from what Accept returned. A free repair needs the quest at one step for the offer
 * and at the next for the acceptance, so the quest has to advance between the two calls. In other
 * cases a diamond and the price are taken.
 */
#include "rules/flight/GateRepair.h"

#include <fmt/format.h>

#include "rules/common/CharacterType.h"
#include "rules/common/Speech.h"
#include "rules/common/lang.h"
#include "rules/goods/GoodsType.h"
#include "rules/quests/AnswerIds.h"
#include "rules/save/Save.h"

namespace GateRepair {
namespace {

// The quest moves from the one step to the other on the action that accepting the offer sends.
constexpr int kOfferedStep = 12;
constexpr int kAcceptedStep = 13;

bool QuestIsLoaded() {
    return QuestsSave::FindQuestIndex(kQuest) >= 0;
}

bool QuestIsAt(int step, const Save& save, const SideSteps& steps) {
    for (size_t slot = 0; slot < steps.size(); ++slot) {
        // The active quest ids and the steps are parallel: one slot number names a quest and the
        // step it is at.
        if (save._quests.questsActiveID.at(slot) == kQuest && steps[slot] == step) return QuestIsLoaded();
    }
    return false;
}

bool QuestIsCompleted(const Save& save) {
    const QuestSaveData* progress = save._quests.FindQuestSaveData(kQuest);
    return progress && progress->isCompleted && QuestIsLoaded();
}

bool CanPay(const CargoData& cargo) {
    return cargo.GetCargoTypeCount(GoodsType::ZentarksDiamond) > 0 && cargo.balance >= kPrice;
}

DialogText AssistantLine(std::string words) {
    const CharacterType* assistant = CharacterType::Assistant;
    return {.text = std::move(words), .character = assistant, .showTimeSec = 2, .Name = assistant->ShownName()};
}

}  // namespace

std::optional<DialogText> Offer(const Save& save, const SideSteps& steps) {
    const bool free = QuestIsAt(kOfferedStep, save, steps);
    if (!free && !QuestIsCompleted(save)) return std::nullopt;
    DialogText offer = AssistantLine(text("GatesBrokenText"));
    offer.options = Speech::Answer(AnswerIds::ANSWER_GATES_NO, "GatesBrokenNo");
    // A pilot who cannot pay still hears about the broken gates, but can only decline.
    if (free || CanPay(*save._cargo)) offer.options += Speech::Answer(AnswerIds::ANSWER_GATES_REPAIR, "GatesBrokenYes");
    return offer;
}

std::optional<Repaired> Accept(Save& save, const std::string& system, const SideSteps& steps) {
    const bool free = QuestIsAt(kAcceptedStep, save, steps);
    if (!free && !CanPay(*save._cargo)) return std::nullopt;

    for (GatesInfo& pair : save._extra2.GatesData) {
        // The system may be either end of the pair. Its own flag is the one changed, while the
        // result describes the opposite end.
        const bool first = pair.station1 == system;
        if (!first && pair.station2 != system) continue;
        bool& repaired = first ? pair.repaired1 : pair.repaired2;
        // This comes before the payment, so a side that already works costs nothing and yields no
        // result.
        if (repaired) break;
        if (!free) {
            save._cargo->Pay(kPrice);
            save._cargo->AddCargo(GoodsType::ZentarksDiamond, -1);
        }
        repaired = true;
        save._extra2.SaveGatesData();
        return first ? Repaired{pair.station2, pair.repaired2} : Repaired{pair.station1, pair.repaired1};
    }
    return std::nullopt;
}

DialogText Report(const Repaired& gate) {
    // The conditional binds more loosely than the plus, so the partner's name follows the one-side
    // text alone.
    return AssistantLine(gate.partnerRepaired ? text("GatesReadyBothSides") : text("GatesReadyOneSide") + gate.partner);
}

}  // namespace GateRepair
