/*
 * Gives audio tests a PulseAudio daemon to play to and a way to find known sound in what was
 * played. The constructor starts the daemon and asks pactl until the null sink is listed; clients
 * then reach it by the Unix socket in the test's folder. A Capture records the sink's monitor
 * through parec, and bestMatch() locates a stretch of samples in such a recording. Together with
 * started(), the offset found tells when a sound was played.
 */
#include "tests/support/SoundServer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

namespace testsupport {

SoundServer::SoundServer(const std::string& folder) : folder_(folder), address_("unix:" + folder + "/native") {
    std::filesystem::create_directories(folder);
    // -n: no default configuration (no real devices, no session bus, no idle suspension).
    daemon_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{
            "/usr/bin/pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
            "--use-pid-file=no", "--load=module-null-sink sink_name=aircask_test",
            "--load=module-native-protocol-unix auth-anonymous=1 socket=" + folder + "/native", "--log-target=stderr"},
        std::map<std::string, std::string>{
            {"HOME", folder}, {"XDG_RUNTIME_DIR", folder}, {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}});
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        const auto info =
            runProcess({"/usr/bin/pactl", "--server=" + address_, "list", "short", "sinks"}, {{"HOME", folder}});
        // The server can be up before its sink is listed, so a good exit status alone is not
        // enough.
        if (info.status == 0 && info.out.find("aircask_test") != std::string::npos)
            return;
        // Serves as the pause between two tries and also notices a daemon that has ended, which
        // makes further tries pointless.
        if (daemon_->wait(std::chrono::milliseconds(100)))
            break;
    }
    // Records a failure without throwing, so the test goes on with an object whose server is not
    // there.
    ADD_FAILURE() << "PulseAudio did not start: " << daemon_->err();
}

SoundServer::~SoundServer() {
    daemon_->signal(SIGTERM);
    // A daemon still running after 5 s is killed by the destructor of ChildProcess.
    daemon_->wait(std::chrono::seconds(5));
}

SoundServer::Capture::Capture(const SoundServer& server)
    : parec_({"/usr/bin/parec", "--server=" + server.address_, "--device=aircask_test.monitor", "--format=s16le",
              "--rate=44100", "--channels=1", "--raw", "--latency-msec=20"},
             {{"HOME", server.folder_}}) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The short pause keeps the time taken below close to the arrival of the first samples.
    while (parec_.out().empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const auto now = std::chrono::steady_clock::now();
    // Two bytes make a sample: 3528 bytes are 1764 samples or 0.04 s, so the capture began 40 ms
    // before `now`.
    const auto had = static_cast<double>(parec_.out().size() / 2) / 44100.0;
    started_ =
        now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(had));
    EXPECT_FALSE(parec_.out().empty()) << "parec captured nothing: " << parec_.err();
}

std::vector<std::int16_t> SoundServer::Capture::stop() {
    parec_.signal(SIGINT);
    // Waiting also joins the reader, so the samples parec writes while it ends are included.
    parec_.wait(std::chrono::seconds(5));
    const std::string bytes = parec_.out();
    // The division drops an odd last byte: 5 bytes give 2 samples.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Slides `part` along `whole` and keeps the offset with the highest correlation, the earliest on a
// tie. The result stays at offset 0 and correlation 0 when `part` is empty or longer than `whole`,
// or when no offset correlates above 0.
Match bestMatch(const std::vector<std::int16_t>& whole, const std::vector<std::int16_t>& part) {
    Match best;
    if (part.empty() || whole.size() < part.size())
        return best;
    double partEnergy = 0;
    for (const auto s : part)
        partEnergy += static_cast<double>(s) * s;
    // Coarse pass every 8 samples, then exact around the best coarse offset.
    const auto at = [&](long offset) {
        double dot = 0, energy = 0;
        for (std::size_t i = 0; i < part.size(); ++i) {
            const double w = whole[static_cast<std::size_t>(offset) + i];
            dot += w * part[i];
            energy += w * w;
        }
        // Dividing by both energies takes loudness out: the same sound at half the volume still
        // gives 1. Silence has no energy and counts as 0, which avoids a division by zero.
        return energy > 0 && partEnergy > 0 ? dot / std::sqrt(energy * partEnergy) : 0.0;
    };
    const long last = static_cast<long>(whole.size() - part.size());
    for (long offset = 0; offset <= last; offset += 8)
        if (const double c = at(offset); c > best.correlation)
            best = {offset, c};
    // A coarse best of 400 is refined over 392 to 408, cut off at both ends of the valid offsets.
    const long from = std::max(0L, best.offset - 8), to = std::min(last, best.offset + 8);
    for (long offset = from; offset <= to; ++offset)
        if (const double c = at(offset); c > best.correlation)
            best = {offset, c};
    return best;
}

} // namespace testsupport
