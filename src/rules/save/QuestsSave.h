// How far each quest from a quest file has come, and which three are being played.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class ByteArray;
}

/// Marks a free quest slot.
inline constexpr std::uint32_t kNoQuest = 0xFFFFFFFF;

/// A finished quest keeps its record, so that it is not offered again.
struct QuestSaveData {
    std::uint32_t ID = kNoQuest;
    bool isCompleted = false;
    int step = -1;
    std::uint32_t reserved = 0;

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};

struct QuestsSave {
    static constexpr int kSlots = 3;

    double balance = 0;  ///< Stored and otherwise unused.
    std::vector<QuestSaveData> Quests;
    /// The quest in each side story's slot, or `kNoQuest`.
    std::vector<std::uint32_t> questsActiveID = std::vector<std::uint32_t>(kSlots, kNoQuest);

    /// The quest's index in `Game::eQuests`, or -1 when it is not loaded.
    static int FindQuestIndex(std::uint32_t id);
    /// Null when the quest was never started. Valid until a record is added or removed.
    QuestSaveData* FindQuestSaveData(std::uint32_t id);
    const QuestSaveData* FindQuestSaveData(std::uint32_t id) const;
    /// Records the step, and the quest as completed when that lies past its last.
    void SaveQuestStep(std::uint32_t id, int step);
    /// Forgets the quest, provided `slot` is one of the three. Freeing the slot is left to the caller.
    void DeleteQuestSave(std::uint32_t id, int slot);

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};
