/*
 * Supplies the TLS side of test servers: certificates made with the openssl program, and a
 * connection that speaks TLS over an accepted socket. testCertificates() does its work on the
 * first call and sets the variable that names the trusted CA, so it must run before the code under
 * test reads that variable. A certificate and key from it go to TlsConnection, whose constructor
 * does the handshake; reading and sending depend on its success.
 */
#include "tests/support/Tls.h"

#include "tests/support/TempDir.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace testsupport {
namespace {

// The command's output is discarded, so the exception carries the command itself to show which
// step failed.
void run(const std::string& command) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

} // namespace

const TestCertificates& testCertificates() {
    // If a step throws, the static stays uninitialised and the next call tries again.
    static const TestCertificates certificates = [] {
        static TempDir dir; // lives as long as the process
        TestCertificates made;
        const std::string d = dir.path();
        const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        made.caFile = d + "/ca.pem";
        run("openssl req -x509 " + ec + " -keyout " + d + "/ca.key -out " + made.caFile +
            " -days 2 -subj '/CN=Aircask Test CA'");
        // A key and a certificate signed by the test authority, for the names or addresses given.
        const auto signedFor = [&](const std::string& name, const std::string& alternatives, std::string& key,
                                   std::string& certificate) {
            key = d + "/" + name + ".key";
            certificate = d + "/" + name + ".pem";
            run("openssl req " + ec + " -keyout " + key + " -out " + d + "/" + name + ".csr -subj /CN=" + name);
            // The names a client checks come from this extension: "localhost" gets DNS:localhost,
            // "loopback" gets two IP entries.
            writeFile(d + "/" + name + ".ext", "subjectAltName=" + alternatives + "\nbasicConstraints=CA:FALSE\n");
            run("openssl x509 -req -in " + d + "/" + name + ".csr -CA " + made.caFile + " -CAkey " + d +
                "/ca.key -CAcreateserial -out " + certificate + " -days 2 -extfile " + d + "/" + name + ".ext");
        };
        signedFor("localhost", "DNS:localhost", made.serverKey, made.serverCertificate);
        signedFor("loopback", "IP:127.0.0.1,IP:::1", made.addressKey, made.addressCertificate);
        // It bears the same name as the trusted server certificate, so a client that refuses it
        // does so for its issuer and not for its name.
        made.untrustedKey = d + "/other.key";
        made.untrustedCertificate = d + "/other.pem";
        run("openssl req -x509 " + ec + " -keyout " + made.untrustedKey + " -out " + made.untrustedCertificate +
            " -days 2 -subj /CN=localhost -addext subjectAltName=DNS:localhost");
        ::setenv("AIRCASK_EXTRA_CA_FILE", made.caFile.c_str(), 1);
        return made;
    }();
    return certificates;
}

// Blocks until the handshake ends. On any failure ssl_ stays null, which handshakeDone() reports.
// The descriptor remains the caller's to close, as SSL_set_fd does not take it over.
TlsConnection::TlsConnection(int fd, const std::string& certificate, const std::string& key) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (!context)
        return;
    if (SSL_CTX_use_certificate_chain_file(context, certificate.c_str()) == 1 &&
        SSL_CTX_use_PrivateKey_file(context, key.c_str(), SSL_FILETYPE_PEM) == 1) {
        SSL* ssl = SSL_new(context);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) == 1)
            ssl_ = ssl;
        else
            SSL_free(ssl);
    }
    SSL_CTX_free(context); // the connection keeps what it needs
    // OpenSSL's error queue belongs to the thread; entries left from a failed handshake could be
    // taken for errors of a later call.
    ERR_clear_error();
}

TlsConnection::~TlsConnection() {
    if (ssl_) {
        // Tells the peer that the stream ends here, without waiting for its answer.
        SSL_shutdown(ssl_);
        SSL_free(ssl_);
    }
}

std::string TlsConnection::readUntil(std::string_view until) {
    std::string text;
    char buffer[4096];
    // Without a handshake this returns an empty text. An empty `until` also returns at once,
    // unlike in LoopbackServer::readUntil.
    while (ssl_ && text.find(until) == std::string::npos) {
        const int n = SSL_read(ssl_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

bool TlsConnection::sendAll(std::string_view bytes) {
    while (ssl_ && !bytes.empty()) {
        const int n = SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size()));
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // With nothing to send, the answer still tells whether the handshake succeeded.
    return ssl_ != nullptr;
}

} // namespace testsupport
