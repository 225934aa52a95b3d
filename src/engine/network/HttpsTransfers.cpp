/*
 * Runs libcurl on a worker thread and passes transfers through two queues. Begin fills _begun; the
 * worker moves those into _underWay, drives them, and Finish puts them into _finished for
 * TakeFinished to collect. One mutex guards both queues, while _underWay needs none because the
 * destructor touches it only after joining the worker.
 */
#include "engine/network/HttpsTransfers.h"

#include <fmt/format.h>

#include <utility>

namespace Engine {
namespace {

constexpr std::size_t LargestBody = 1 << 20;
constexpr int IdleMilliseconds = 1000;
constexpr long SuccessClass = 2;

std::size_t AppendToBody(const char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were offered makes libcurl fail the transfer. The limit is
    // 1,048,576 bytes, so a body of 1,048,000 refuses a chunk of 600.
    if (body.size() + count > LargestBody) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

HttpsTransfers::HttpsTransfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    // Started last, because the worker uses _multi at once.
    _worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

HttpsTransfers::~HttpsTransfers() {
    _worker.request_stop();
    // Cuts the worker's poll short; otherwise the join could wait up to a second.
    curl_multi_wakeup(_multi);
    _worker.join();
    while (!_underWay.empty()) Finish(_underWay.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpsTransfers::Begin(Transfer transfer) {
    const std::scoped_lock lock(_queueMutex);
    _begun.push_back(std::move(transfer));
    curl_multi_wakeup(_multi);
}

std::vector<HttpsTransfers::Transfer> HttpsTransfers::TakeFinished() {
    return TakeAll(_finished);
}

std::vector<HttpsTransfers::Transfer> HttpsTransfers::TakeAll(std::vector<Transfer>& queue) {
    const std::scoped_lock lock(_queueMutex);
    // Swapping the queue for an empty one keeps the lock short: transfers are handled after it is
    // released.
    return std::exchange(queue, {});
}

void HttpsTransfers::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        for (Transfer& transfer : TakeAll(_begun)) Add(std::move(transfer));
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
        curl_multi_poll(_multi, nullptr, 0, IdleMilliseconds, nullptr);
    }
}

void HttpsTransfers::Add(Transfer transfer) {
    CURL* handle = curl_easy_init();
    // libcurl keeps a pointer to this transfer's body until the end. A map's entries stay where
    // they are when others come and go, so that pointer holds.
    Transfer& kept = _underWay[handle] = std::move(transfer);
    if (!handle) return Finish(handle, CURLE_FAILED_INIT);
    curl_easy_setopt(handle, CURLOPT_URL, kept.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(kept.timeLimit.count()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &kept.result.body);
    if (!kept.trustedCertificates.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, kept.trustedCertificates.c_str());
    curl_multi_add_handle(_multi, handle);
}

void HttpsTransfers::Finish(CURL* handle, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(_multi, handle);
    curl_easy_cleanup(handle);

    // The handle is already freed here and serves merely as the key.
    Transfer transfer = std::move(_underWay.extract(handle).mapped());
    HttpsResult& result = transfer.result;
    // Whole division keeps the first digit: 204 gives 2 and succeeds, while 404 gives 4 and the
    // error "HTTP 404".
    result.succeeded = code == CURLE_OK && status / 100 == SuccessClass;
    if (!result.succeeded) result.error = code == CURLE_OK ? fmt::format("HTTP {}", status) : curl_easy_strerror(code);

    const std::scoped_lock lock(_queueMutex);
    _finished.push_back(std::move(transfer));
}

}  // namespace Engine
