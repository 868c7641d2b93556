/*
 * Turns the chosen answer into changes of the live save and one police line. Forged papers are a
 * gamble, real ones bring only the reply, and flight costs a fine at once.
 */
#include "rules/encounters/Inspection.h"

#include "rules/common/CharacterType.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/common/Speech.h"
#include "rules/common/WorldState.h"
#include "rules/common/lang.h"
#include "rules/quests/AnswerIds.h"
#include "rules/save/Save.h"

namespace {

// Credits for each unit of the illegal goods.
constexpr int kForgeryFine = 800;
constexpr int kFlightFine = 500;
constexpr int kForgeryKarma = -3;

void PoliceReply(const char* key) {
    Speech::Say(DialogText{text(key), CharacterType::PoliceForces, 2});
}

void FineContraband(int perUnit) {
    Save& save = *Game::save;
    // Counts the whole hold's stock of the mission's cargo type. Ten units cost 8,000 for a failed
    // forgery and 5,000 for flight.
    const int units = save._cargo->GetCargoTypeCount(save._progress.GetIllegalMissionCargoType());
    save._progress.AddSystemFine(WorldState::currSystemName, perUnit * units);
}

void ShowForgedPapers() {
    // An even chance decides. Success also makes the mission legal; failure costs karma as well as
    // the fine, a loss that flight does not bring.
    if (Rndm::boolean()) {
        Game::save->_progress.MakeMissionLegal();
        PoliceReply("IllegalCargoResultOk");
        return;
    }
    Game::save->_extra.AddKarma(kForgeryKarma);
    FineContraband(kForgeryFine);
    PoliceReply("IllegalCargoResultFailed");
}

}  // namespace

void AnswerInspection(int answer) {
    switch (answer) {
        case AnswerIds::ANSWER_SHOW_FAKE_DOCUMENTS: return ShowForgedPapers();
        case AnswerIds::ANSWER_SHOW_DOCUMENTS: return PoliceReply("IllegalCargoResultOk");
        case AnswerIds::ANSWER_RUN_FROM_POLICE:
            FineContraband(kFlightFine);
            return PoliceReply("IllegalCargoResultRun");
        default: return;
    }
}
