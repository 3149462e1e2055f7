/// Captures the engine log into one file a day, and deletes the files of past weeks.
#pragma once

#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/scene/node.h"

namespace quorvane {

class LoggerController final : public Component {
public:
    static constexpr std::string_view Version = "1.1.3";

    /// `hasLogPanel` says whether a panel takes the `LogShow` messages; without one they would pile up.
    LoggerController(Node& node, bool hasLogPanel);

    /// Deletes the daily files that are more than a week old.
    void Start() override;
    /// Writes one waiting record.
    void Update(float deltaTime) override;

private:
    void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type) const;

    bool hasLogPanel_;
    bool appendFailing_ = false;
};

}  // namespace quorvane
