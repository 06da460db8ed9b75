/*
 * Adds a factory to AbstractSocket whose caller becomes the sole owner of the new, still
 * unconnected socket.
 */
#pragma once

#include "net/AbstractSocket.h"

#include <memory>

namespace net {

class Socket : public AbstractSocket {
public:
    explicit Socket(CloseLock closeLock = CloseLock::Off) : AbstractSocket(closeLock) {}

    static std::unique_ptr<Socket> socket(CloseLock closeLock = CloseLock::Off) {
        return std::make_unique<Socket>(closeLock);
    }
};

} // namespace net
