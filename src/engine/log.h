/// The engine log: every diagnostic goes here, and listeners decide what becomes of it. Main thread only.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/signal.h"

namespace quorvane {

enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view LogTypeName(LogType type);

/// Tells of each message: its text, its stack trace (possibly empty) and its type.
Signal<std::string, std::string, LogType>& LogMessageReceived();

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& error);

/// Runs a frame, click or task callback. An exception that leaves it is logged, and the game goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (const std::exception& error) {
        LogException(error);
    }
}

}  // namespace quorvane
