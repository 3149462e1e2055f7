/// The game's own small server on a loopback port, for builds that name no server host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace quorvane {

/// Tells the time, and keeps what it is sent as `FOLDER/{reports,logs,records}/USER/TIME-N-NAME.txt`.
/// It listens from construction to destruction, on threads that sleep between requests.
class GameServer {
public:
    struct Options {
        std::filesystem::path folder;
        /// Unix milliseconds. Called on the server's threads.
        std::function<std::int64_t()> clock;
        std::size_t maxReportBytes = 256 << 10;
        std::size_t maxUploadBytes = 32 << 20;
        /// Beyond this, the oldest files make room.
        std::size_t maxStoredBytes = 128 << 20;
    };

    /// Throws when no port can be had.
    explicit GameServer(Options options);
    ~GameServer();

    /// The base URL, without a path.
    std::string Url() const;

private:
    class Service;
    std::unique_ptr<Service> service_;
};

}  // namespace quorvane
