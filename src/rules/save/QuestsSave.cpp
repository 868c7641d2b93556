/*
 * Looks up, updates and removes quest records by ID, and writes them to bytes and back. Whether a
 * step completes a quest is judged against the quests loaded in `Game`, so that depends on them
 * being loaded first.
 */
#include "rules/save/QuestsSave.h"

#include <algorithm>
#include <utility>

#include "engine/storage/Fields.h"
#include "rules/common/Game.h"
#include "rules/quests/QuestSettings.h"
#include "rules/quests/StoryPart.h"

namespace {

// Shared by writer and reader, which keeps their order the same; reordering it breaks streams
// already stored.
void QuestFields(auto&& io, auto& quests) {
    io(quests.balance, quests.Quests);
    io.fixed(quests.questsActiveID);
}

}  // namespace

int QuestsSave::FindQuestIndex(std::uint32_t id) {
    const std::vector<QuestSettings>& loaded = Game::eQuestsSettings;
    // The index is found in one list but used in the other, so lists of unequal length count as
    // not loaded.
    if (loaded.size() != Game::eQuests.size()) return -1;
    const auto found = std::ranges::find(loaded, id, &QuestSettings::ID);
    return found == loaded.end() ? -1 : static_cast<int>(found - loaded.begin());
}

const QuestSaveData* QuestsSave::FindQuestSaveData(std::uint32_t id) const {
    const auto found = std::ranges::find(Quests, id, &QuestSaveData::ID);
    return found == Quests.end() ? nullptr : &*found;
}

QuestSaveData* QuestsSave::FindQuestSaveData(std::uint32_t id) {
    return const_cast<QuestSaveData*>(std::as_const(*this).FindQuestSaveData(id));
}

void QuestsSave::SaveQuestStep(std::uint32_t id, int step) {
    QuestSaveData* record = FindQuestSaveData(id);
    if (!record) record = &Quests.emplace_back(QuestSaveData{.ID = id});
    record->step = step;
    // With a size of 4, step 3 leaves the quest open and step 4 completes it. A quest not loaded
    // keeps its old flag.
    if (const int index = FindQuestIndex(id); index >= 0)
        record->isCompleted = step >= std::ssize(*Game::eQuests[index]);
}

void QuestsSave::DeleteQuestSave(std::uint32_t id, int slot) {
    if (slot < 0 || slot >= kSlots) return;
    const auto found = std::ranges::find(Quests, id, &QuestSaveData::ID);
    if (found != Quests.end()) Quests.erase(found);
}

void QuestsSave::writeExternal(engine::ByteArray& out) const {
    QuestFields(engine::FieldWriter(out), *this);
}

void QuestsSave::readExternal(engine::ByteArray& in) {
    QuestFields(engine::FieldReader(in), *this);
    // Pads a shorter list with free slots and cuts a longer one.
    questsActiveID.resize(kSlots, kNoQuest);
}

void QuestSaveData::writeExternal(engine::ByteArray& out) const {
    engine::FieldWriter{out}(ID, isCompleted, step, reserved);
}

void QuestSaveData::readExternal(engine::ByteArray& in) {
    engine::FieldReader{in}(ID, isCompleted, step, reserved);
}
