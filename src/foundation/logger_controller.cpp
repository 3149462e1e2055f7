/*
 * Carries engine log messages to disk in two steps. `HandleLog` formats a message and queues it,
 * and each `Update` takes one record from the queue and appends it to the current day's file, so a
 * burst of messages is written over several updates. `Start` clears old files, judging age by the
 * file name alone.
 */
#include "foundation/logger_controller.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>

#include "engine/files.h"
#include "engine/host.h"
#include "foundation/constants.h"
#include "foundation/message_queue.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr days kKeptFor{7};

/// The date of a file named yyMMdd.txt.
std::optional<sys_days> DateOf(const fs::path& file) {
    const std::string name = file.stem();
    // Checked first because `stoi` throws on text without digits; six digits fit an int.
    const bool sixDigits = name.size() == 6 && name.find_first_not_of("0123456789") == std::string::npos;
    if (!sixDigits || file.extension() != ".txt") return std::nullopt;
    const int number = std::stoi(name);
    // For 240305.txt the year is 2000 + 24, the month 2403 % 100 = 3 and the day 5.
    const year_month_day date = year(2000 + number / 10000) / (number / 100 % 100) / (number % 100);
    return date.ok() ? std::optional<sys_days>(date) : std::nullopt;
}

sys_days LocalToday() {
    const std::tm now = fmt::localtime(Host::Current().Now());
    // `tm_year` counts from 1900 and `tm_mon` from 0.
    return year(1900 + now.tm_year) / (now.tm_mon + 1) / now.tm_mday;
}

}  // namespace

LoggerController::LoggerController(Node& node, bool hasLogPanel)
    : Component(node), hasLogPanel_(hasLogPanel) {
    // Connected before the folder is made, so that messages logged while making it are captured.
    LogMessageReceived().Connect(*this, std::bind_front(&LoggerController::HandleLog, this));
    Guarded([] { fs::create_directories(Constants::LogDir()); });
}

void LoggerController::Start() {
    for (const fs::path& file : ListFiles(Constants::LogDir())) {
        const std::optional<sys_days> date = DateOf(file);
        // A file dated 1 March stays through 7 March and goes on 8 March. Names that give no date
        // are left alone.
        if (!date || LocalToday() < *date + kKeptFor) continue;
        fs::remove(file);
        Log(fmt::format("删除日志文件{}", file.filename().string()));
    }
}

void LoggerController::Update(float /*deltaTime*/) {
    const std::optional<std::string> record = MessageQueue::Pull(MessageQueueType::Log);
    if (!record) return;
    // The day is that of writing: a record queued just before midnight may land in the next day's
    // file.
    const fs::path path =
        Constants::LogDir() / fmt::format("{:%y%m%d}.txt", fmt::localtime(Host::Current().Now()));
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file << *record << '\n' << std::flush;

    // The complaint is a record too, so only the first failure in a row may make one.
    const bool wasFailing = std::exchange(appendFailing_, file.fail());
    if (appendFailing_ && !wasFailing) LogError(fmt::format("Cannot append to {}", path.string()));
}

void LoggerController::HandleLog(const std::string& logString, const std::string& stackTrace,
                                 LogType type) const {
    const system_clock::time_point now = Host::Current().Now();
    // The part of the current second: 12:00:05.042 gives 42, printed as 042.
    const auto thousandths = floor<milliseconds>(now - floor<seconds>(now)).count();
    MessageQueue::Send(MessageQueueType::Log,
                       fmt::format("[][][][{}]{:%H:%M:%S}:{:03} V:{}\n{}\n{}", LogTypeName(type),
                                   fmt::localtime(now), thousandths, Version, logString, stackTrace));
    if (hasLogPanel_) MessageQueue::Send(MessageQueueType::LogShow, logString);
}

}  // namespace quorvane
