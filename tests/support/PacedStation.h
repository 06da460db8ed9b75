#pragma once

#include "tests/support/Audio.h"
#include "tests/support/Icy.h"
#include "tests/support/LoopbackServer.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <sys/socket.h>

namespace testsupport {

// A station that sends real MP3 audio at its pace (128 kbit/s, one title) until its
// listener goes; it counts the connections made to it.
struct PacedStation {
    std::atomic<int> connections{0};
    std::string mp3;
    LoopbackServer server;
    explicit PacedStation(const std::string& folder)
        : mp3(encodeMp3({{3.0, 440}, {3.0, 660}}, 128, folder)),
          server(
              [this](int fd) {
                  ++connections;
                  LoopbackServer::readUntil(fd, "\r\n\r\n");
                  LoopbackServer::sendAll(fd,
                                          "ICY 200 OK\r\nicy-name:Paced FM\r\nicy-br:128\r\nicy-metaint:16000\r\n\r\n");
                  const auto began = std::chrono::steady_clock::now();
                  for (std::size_t second = 0;; ++second) {
                      std::this_thread::sleep_until(began + std::chrono::seconds(second));
                      const std::size_t at = (second * 16000) % (mp3.size() - mp3.size() % 16000);
                      // The title once, as Icecast sends it: then empty blocks while it holds.
                      const std::string block =
                          mp3.substr(at, 16000) + (second == 0 ? titleBlock("Artist - Paced") : std::string(1, '\0'));
                      if (::send(fd, block.data(), block.size(), MSG_NOSIGNAL) < 0)
                          return;
                  }
              },
              10) {}
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server.port()) + "/live"; }
};

} // namespace testsupport
