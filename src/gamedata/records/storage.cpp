/*
 * Ties the signed-in user's account and journey records to the data in memory. Each save hands
 * JSON text to Save, each load passes the file's text to a JsonToObject function through Load, and
 * the file work itself is left to FileUtils. The two directions fail differently: Save reports the
 * error and answers false, while Load throws.
 */
#include "gamedata/records/storage.h"

#include <fmt/format.h>

#include <exception>

#include "engine/log.h"
#include "foundation/feedback.h"
#include "foundation/user_folder.h"
#include "gamedata/global_data_holder.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/file_utils.h"
#include "gamedata/records/game_record.h"
#include "gamedata/records/journey_record.h"

namespace quorvane::Storage {
namespace {

namespace fs = std::filesystem;

// The path is built anew on every call, so it follows the UserId of that moment.
fs::path GameFile() { return GameRecordPath(GlobalDataHolder::GetInstance().UserId); }
fs::path JourneyFile() { return JourneyRecordPath(GlobalDataHolder::GetInstance().UserId); }

bool Save(const fs::path& file, std::string_view json) {
    try {
        FileUtils::SaveJsonToFile(file, json);
        return true;
    } catch (const std::exception& error) {
        LogError(fmt::format("Could not save {}: {}", file.filename().string(), error.what()));
        ShowTip("存档保存失败，请检查存储空间");
        return false;
    }
}

bool Load(const fs::path& file, void (*apply)(std::string_view json)) {
    try {
        const std::optional<std::string> json = FileUtils::LoadJsonFromFile(file);
        // An empty text counts as no record, so apply does not run.
        if (!json || json->empty()) return false;
        apply(*json);
        return true;
    } catch (const std::runtime_error& error) {
        // Puts the file's name before the original message; exceptions outside std::runtime_error
        // pass through unchanged.
        throw RecordError(fmt::format("Could not load {}: {}", file.filename().string(), error.what()));
    }
}

}  // namespace

bool SaveGameAsJsonToFile() { return Save(GameFile(), ObjectToJson::GameDataHolderToJson()); }

bool LoadGameJsonFromFile() { return Load(GameFile(), JsonToObject::LoadGameDataHolder); }

void ClearGameJsonFile() { FileUtils::DeleteRecordFile(GameFile()); }

bool SaveJourneyAsJsonToFile() {
    return Save(JourneyFile(), ObjectToJson::JourneyDataHolderToJson(JourneyDataHolder::GetInstance()));
}

bool LoadJourneyJsonFromFile() { return Load(JourneyFile(), JsonToObject::LoadJourneyDataHolder); }

void ClearJourneyJsonFile() { FileUtils::DeleteRecordFile(JourneyFile()); }

}  // namespace quorvane::Storage
