/*
 * Answers each connection in the lambda given to LoopbackServer: read the head, record it, ask the
 * handler, send the reply. The recorded heads are shared with requests() under the mutex.
 */
#include "tests/support/HttpServer.h"

namespace testsupport {

HttpServer::HttpServer(Handler handler, int connections) {
    server_ = std::make_unique<LoopbackServer>(
        [this, handler = std::move(handler)](int fd) {
            const std::string head = LoopbackServer::readUntil(fd, "\r\n\r\n");
            if (head.empty())
                return;
            {
                // Held only for the push, so a slow handler does not block requests().
                std::lock_guard lock(mutex_);
                requests_.push_back(head);
            }
            // The target lies between the first two spaces: "GET /a?b HTTP/1.1" gives "/a?b".
            const std::size_t start = head.find(' ') + 1;
            const std::string target = head.substr(start, head.find(' ', start) - start);
            const Reply reply = handler(target);
            if (reply.silent) {
                LoopbackServer::readAll(fd);
                return;
            }
            LoopbackServer::sendAll(fd, "HTTP/1.0 " + std::to_string(reply.status) +
                                            " Status\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n" +
                                            reply.headers + "\r\n" + reply.body);
        },
        connections);
}

std::vector<std::string> HttpServer::requests() {
    // Returns a copy made under the lock.
    std::lock_guard lock(mutex_);
    return requests_;
}

} // namespace testsupport
