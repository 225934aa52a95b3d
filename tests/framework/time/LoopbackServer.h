#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Testing {

/// An HTTPS server on this machine that answers one path, under a certificate made for the occasion.
class LoopbackServer {
public:
    /// With this status the server says nothing until it is destroyed.
    static constexpr int NoAnswer = 0;

    LoopbackServer(const std::string& path, const std::filesystem::path& certificateFile);
    ~LoopbackServer();

    void Answer(int status, std::string body);
    /// With the port.
    std::string Host() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Testing
