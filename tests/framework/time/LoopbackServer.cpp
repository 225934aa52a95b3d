/*
 * Runs an HTTPS server on its own thread so that a test can reach it with a real client. The
 * constructor makes a key and a self-signed certificate, writes the certificate out as PEM, and
 * returns once the server is listening. Request handlers share one status and body with Answer
 * under a mutex, and block until a status is set.
 */
#include "tests/framework/time/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <condition_variable>
#include <csignal>
#include <thread>

namespace Testing {
namespace {

constexpr const char* Address = "127.0.0.1";

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate SelfSigned(EVP_PKEY* key) {
    constexpr long OneDay = 24 * 60 * 60;
    Certificate certificate(X509_new(), &X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -OneDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), OneDay);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Address), -1, -1, 0);
    // Issuer and subject are the same name, and the key signs its own certificate, so the written
    // file can serve as its own trust root.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key);
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

}  // namespace

// Members initialise in this order: the key signs the certificate, the server needs both, and the
// port comes from the bound server.
struct LoopbackServer::State {
    Key key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
    Certificate certificate = SelfSigned(key.get());
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = server.bind_to_any_port(Address);

    std::mutex mutex;
    std::condition_variable answerGiven;
    int status = NoAnswer;
    std::string body;
    std::jthread thread;
};

LoopbackServer::LoopbackServer(const std::string& path, const std::filesystem::path& certificateFile)
    : _state(std::make_unique<State>()) {
    // The server writes to clients that have given up.
    std::signal(SIGPIPE, SIG_IGN);
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), &BIO_free);
    PEM_write_bio_X509(file.get(), _state->certificate.get());

    // A connection ends after one request, so it doesn't hold a worker thread waiting for another.
    _state->server.set_keep_alive_max_count(1);
    _state->server.Get(path, [this](const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(_state->mutex);
        _state->answerGiven.wait(lock, [this] { return _state->status != NoAnswer; });
        response.status = _state->status;
        response.set_content(_state->body, "application/json");
    });
    // Listening blocks until stop(), hence the thread. The port is already bound, so Host() is
    // valid before this runs.
    _state->thread = std::jthread([this] { _state->server.listen_after_bind(); });
    while (!_state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    constexpr int Unavailable = 503;
    // Wakes handlers still held by NoAnswer; otherwise the join below would wait for them forever.
    Answer(Unavailable, "");
    _state->server.stop();
    _state->thread.join();
}

void LoopbackServer::Answer(int status, std::string body) {
    const std::scoped_lock lock(_state->mutex);
    _state->status = status;
    _state->body = std::move(body);
    _state->answerGiven.notify_all();
}

std::string LoopbackServer::Host() const {
    return Address + (":" + std::to_string(_state->port));
}

}  // namespace Testing
