#pragma once

/// Ids of the dialog answers that belong to no story. Story engines let them pass.
namespace AnswerIds {

constexpr int EVENT_ANSWER_RESERVED = 99999;
constexpr int EVENT_ANSWER_B = 99998;
constexpr int EVENT_ANSWER_A = 99997;
constexpr int EVENT_ANSWER_C = 99996;
constexpr int EVENT_ANSWER_D = 99995;

constexpr int ANSWER_KEEP_TOURIST = 95594;
constexpr int ANSWER_DROP_TOURIST = 95595;
constexpr int ANSWER_SHOW_DOCUMENTS = 95596;
constexpr int ANSWER_SHOW_FAKE_DOCUMENTS = 95597;
constexpr int ANSWER_RUN_FROM_POLICE = 95598;

constexpr int ANSWER_GATES_NO = 199981;
constexpr int ANSWER_GATES_REPAIR = 199982;

constexpr bool IsReserved(int id) {
    return (id >= EVENT_ANSWER_D && id <= EVENT_ANSWER_RESERVED) ||
           (id >= ANSWER_KEEP_TOURIST && id <= ANSWER_RUN_FROM_POLICE) || id == ANSWER_GATES_NO ||
           id == ANSWER_GATES_REPAIR;
}

}  // namespace AnswerIds
