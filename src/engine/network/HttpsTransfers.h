#pragma once

#include <curl/curl.h>

#include <mutex>
#include <thread>
#include <vector>

#include "engine/network/HttpsClient.h"

namespace Engine {

/// Carries requests out on a thread of its own. Even libcurl's multi interface takes longer than a frame to read the
/// system's certificates, and waits for a name lookup that it has given up on.
class HttpsTransfers {
public:
    struct Transfer {
        int id = 0;
        std::string url;
        std::chrono::milliseconds timeLimit{};
        std::string trustedCertificates;
        HttpsResult result;
    };

    HttpsTransfers();
    /// Drops what is still under way.
    ~HttpsTransfers();

    void Begin(Transfer transfer);
    std::vector<Transfer> TakeFinished();

private:
    void Work(const std::stop_token& stop);
    void Add(Transfer transfer);
    void Finish(CURL* handle, CURLcode code);
    std::vector<Transfer> TakeAll(std::vector<Transfer>& queue);

    CURLM* _multi = nullptr;
    /// The worker's own.
    std::map<CURL*, Transfer> _underWay;

    std::mutex _queueMutex;
    std::vector<Transfer> _begun;
    std::vector<Transfer> _finished;
    std::jthread _worker;
};

}  // namespace Engine
