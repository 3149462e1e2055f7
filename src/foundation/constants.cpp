/*
 * Builds the save and log folders from the host's data folder and chooses the server address. A
 * function set through UseLocalServer wins over the host named in the settings.
 */
#include "foundation/constants.h"

#include <fmt/format.h>

#include "engine/host.h"
#include "engine/run_state.h"
#include "settings.h"

namespace quorvane::Constants {
namespace {

struct LocalServer {
    std::function<std::string()> url;
};

}  // namespace

std::filesystem::path SaveDir() { return Host::Current().DataFolder() / "fileSave" / "record"; }
std::filesystem::path LogDir() { return Host::Current().DataFolder() / "fileSave" / "logs"; }
std::string_view SecurityKey() { return settings::kRecordKey; }

std::string ServerURL() {
    const auto& localUrl = RunState<LocalServer>().url;
    return localUrl ? localUrl() : fmt::format("Http://{}:8080", settings::kServerHost);
}

// Replaces any earlier function; an empty one brings back the address from the settings.
void UseLocalServer(std::function<std::string()> url) { RunState<LocalServer>().url = std::move(url); }

}  // namespace quorvane::Constants
