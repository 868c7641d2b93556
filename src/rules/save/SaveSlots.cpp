#include "rules/save/SaveSlots.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/save/BackupSave.h"
#include "rules/save/CloudSave.h"

namespace {

constexpr int SlotOfManualRow(int row) {
    return Save::kAutoSlots + row;
}

bool HasOwnerId() {
    return !BackupSave::NeedsSignIn() || (GameServicesSignIn::signedIn && !GameServicesSignIn::playerID.empty());
}

/// A sign-in that this starts completes on a later frame, so the player may have to ask again.
bool TryGetOwnerId() {
    if (!HasOwnerId() && Game::GameServicesWorker) Game::GameServicesWorker->TrySignIn();
    return HasOwnerId();
}

std::string ImportMessage(int restored, int errors) {
    if (restored == 0) return errors == 0 ? text("LoadBackupRes4") : text("LoadBackupRes3") + std::to_string(errors);
    const std::string message = text("LoadBackupRes1") + std::to_string(restored);
    return errors == 0 ? message : message + text("LoadBackupRes2") + std::to_string(errors);
}

/// Why a backup file could not be written: what stands at its name where that is no file, else the folder or the disk.
const char* WhyNotWritten(Save::InPlace inPlace) {
    switch (inPlace) {
        case Save::InPlace::Folder: return "SaveBackupFolderInPlace";
        case Save::InPlace::NoFile: return "SaveBackupNoFileInPlace";
        case Save::InPlace::File: break;
    }
    return "SaveBackupRes3";
}

/// Names the file that failed, where one did, and those written before it, which stay.
std::string ExportFailure(const BackupSave::Exported& exported) {
    const std::string folder = BackupSave::saveFolder();
    std::string message = exported.failed.empty()
                              ? joined({text("SaveBackupRes2"), folder, text("SaveBackupRes3")})
                              : joined({text("SaveBackupRes4"), exported.failed, text("SaveBackupRes5"), folder,
                                        text(WhyNotWritten(exported.inPlace))});
    if (exported.written.empty()) return message;
    return joined({message, text("SaveBackupRes6"), listed(exported.written)});
}

}  // namespace

SaveSlots::SaveSlots() {
    for (int slot = 0; slot < Save::kAutoSlots; ++slot) rows[Save::kManualSlots + slot] = Save::LoadGame(slot);
    for (int row = 0; row < Save::kManualSlots; ++row) rows[row] = Save::LoadGame(SlotOfManualRow(row));
    std::stable_sort(rows.begin() + Save::kManualSlots, rows.end(), [](const Ref<Save>& a, const Ref<Save>& b) {
        return a->_progress.timeSpentInGame > b->_progress.timeSpentInGame;
    });
}

bool SaveSlots::SaveLiveGame(int row) {
    if (!IsManualRow(row) || !Game::save->SaveGame(SlotOfManualRow(row))) return false;
    rows[row] = Save::LoadGame(SlotOfManualRow(row));
    return true;
}

std::string SaveSlots::ExportBackups() const {
    if (!TryGetOwnerId()) return text("SaveBackupSignInError");
    const BackupSave::Exported exported =
        BackupSave::SaveToFile(std::span(rows).first(Save::kManualSlots), GameServicesSignIn::playerID);
    if (exported.ok) return text("SaveBackupRes1") + BackupSave::saveFolder();
    return ExportFailure(exported);
}

std::string SaveSlots::ImportBackups() {
    using Status = BackupSave::Files::Status;
    if (!TryGetOwnerId()) return text("SaveBackupSignInError");
    const BackupSave::Files files = BackupSave::LoadFiles(GameServicesSignIn::playerID);
    if (files.status == Status::NoFolder) return {};
    if (files.status == Status::Unreadable) return text("LoadBackupError") + BackupSave::saveFolder();

    int restored = 0;
    int errors = files.leftOut;
    for (int row = 0; row < Save::kManualSlots; ++row) {
        const std::optional<Save::Decoded>& file = files.saves[row];
        if (!file) continue;
        // A file that read as nonsense anywhere is refused whole: half a game is no backup.
        const bool written = file->damage.empty() && file->save->SaveGame(SlotOfManualRow(row), false);
        if (written) rows[row] = file->save;
        ++(written ? restored : errors);
    }
    return ImportMessage(restored, errors);
}
