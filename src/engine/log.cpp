/*
 * Turns each log call into one emission of a shared signal, obtained through `RunState`. Nothing
 * is stored or printed here, so a message reaches only the listeners of that signal.
 */
#include "engine/log.h"

#include <array>

#include "engine/run_state.h"

namespace quorvane {
namespace {

struct LogState {
    Signal<std::string, std::string, LogType> received;
};

void Write(LogType type, std::string_view message) {
    LogMessageReceived().Emit(std::string(message), "", type);
}

}  // namespace

std::string_view LogTypeName(LogType type) {
    // The enum's value is the index, so the names must keep the order of `LogType`: `Warning` is 2
    // and finds the third name.
    constexpr std::array kNames{"Error", "Assert", "Warning", "Log", "Exception"};
    return kNames.at(static_cast<std::size_t>(type));
}

Signal<std::string, std::string, LogType>& LogMessageReceived() { return RunState<LogState>().received; }

void Log(std::string_view message) { Write(LogType::Log, message); }
void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void LogError(std::string_view message) { Write(LogType::Error, message); }
void LogException(const std::exception& error) { Write(LogType::Exception, error.what()); }

}  // namespace quorvane
