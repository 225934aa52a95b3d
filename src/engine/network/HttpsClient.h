#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Handler.h"

namespace Engine {

class HttpsTransfers;

/// How a request ended.
struct HttpsResult {
    bool succeeded = false;
    std::string body;
    /// Why it did not succeed.
    std::string error;
};

/// GET requests over HTTPS, with the certificate checked, that never hold up a frame. Nothing is set up before the
/// first request. Reached by Run::Get<HttpsClient>().
class HttpsClient {
public:
    HttpsClient();
    ~HttpsClient();

    /// The handler runs at the start of a later frame, unless its owner is gone by then.
    void Get(const std::string& url, Handler<HttpsResult> onComplete);
    int RequestsInFlight() const { return static_cast<int>(_waiting.size()); }

    std::chrono::milliseconds timeLimit = std::chrono::seconds(10);
    /// A file of certificates to trust; the system's when empty.
    std::filesystem::path trustedCertificates;

private:
    void DeliverResults();

    std::unique_ptr<HttpsTransfers> _transfers;
    std::map<int, Handler<HttpsResult>> _waiting;
    int _requestsMade = 0;
};

}  // namespace Engine
