/*
 * Starts HTTPS requests and hands their results back in the Input phase. Get files the handler
 * under a new number that travels with the request, and DeliverResults finds it again by that
 * number.
 */
#include "engine/network/HttpsClient.h"

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/network/HttpsTransfers.h"

namespace Engine {

HttpsClient::HttpsClient() {
    Run::Current().AddPass(Phase::Input, [this] { DeliverResults(); });
}

HttpsClient::~HttpsClient() = default;

void HttpsClient::Get(const std::string& url, Handler<HttpsResult> onComplete) {
    if (!_transfers) _transfers = std::make_unique<HttpsTransfers>();
    _waiting.emplace(++_requestsMade, std::move(onComplete));
    _transfers->Begin({_requestsMade, url, timeLimit, trustedCertificates.string()});
}

void HttpsClient::DeliverResults() {
    // This also covers the time before the first Get, when _transfers is still null.
    if (_waiting.empty()) return;
    for (const HttpsTransfers::Transfer& transfer : _transfers->TakeFinished()) {
        // Taken out before it runs, so a handler may call Get itself.
        const auto waiting = _waiting.extract(transfer.id);
        Log::Guarded(transfer.url, [&] { waiting.mapped()(transfer.result); });
    }
}

}  // namespace Engine
