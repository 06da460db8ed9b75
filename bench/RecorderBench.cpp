// Recorder benchmarks; each prints its figures and a ratio against a baseline measured in the
// same run.
//   recorder_bench cut            the cut search over a 10-second window against decoding the
//                                 same bytes with libmpg123 alone
//   recorder_bench record [h]     one hour (or h) of 128 kbit/s recorded, against curl fetching it
//   recorder_bench record-https [h]  the same over TLS (a certificate made for the run), against
//                                 curl fetching it over TLS
//   recorder_bench record-ogg [h] the same of an Ogg Vorbis station, a chain link a song
//   recorder_bench record-hls [h] an hour of an HLS station (64 kbit/s AAC in 10 s segments),
//                                 against curl fetching the same segments
//   recorder_bench stations [s]   100 real-time 320 kbit/s stations for s seconds (default 60)
//   recorder_bench listen [s]     a 128 kbit/s station played to a null sink of a PulseAudio of
//                                 the run's own for s seconds (60), against ffmpeg playing it
//   recorder_bench watch [s]      eight 128 kbit/s stations watched for s seconds (600): CPU and
//                                 resident memory
//   recorder_bench --quick        each of them briefly (2 minutes of audio recorded, 10 stations
//                                 for 2 s), so that the test command sees them end and print
#include "recorder/engine/Player.h"
#include "recorder/engine/SilenceCut.h"
#include "recorder/engine/SongWriter.h"
#include "recorder/engine/Stream.h"
#include "tests/support/Loopback.h"
#include "tests/support/Tls.h"

#include <mpg123.h>

#include <malloc.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// ---- audio ---------------------------------------------------------------------------------

// `seconds` of a tone with a short silence every 3 seconds (or none), encoded by lame at `kbps`.
void writeToneWav(const std::string& wav, double seconds, bool gaps) {
    const auto samples = static_cast<std::size_t>(seconds * 44100);
    std::vector<std::int16_t> pcm(samples * 2);
    for (std::size_t i = 0; i < samples; ++i) {
        const bool quiet = gaps && std::fmod(static_cast<double>(i) / 44100, 3.0) > 2.7;
        const auto v = quiet ? 0 : static_cast<std::int16_t>(9000 * std::sin(2 * std::numbers::pi * 440 * i / 44100.0));
        pcm[2 * i] = pcm[2 * i + 1] = static_cast<std::int16_t>(v);
    }
    {
        std::ofstream out(wav, std::ios::binary);
        const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
        const std::uint32_t header[] = {0x46464952, 36 + bytes, 0x45564157, 0x20746d66, 16,   0x00020001,
                                        44100,      44100 * 4,  0x00100004, 0x61746164, bytes};
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    }
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string encodedAudio(int kbps, double seconds, const std::string& folder, bool gaps = true) {
    const std::string wav = folder + "/bench.wav", mp3 = folder + "/bench.mp3";
    writeToneWav(wav, seconds, gaps);
    const std::string command = "lame --quiet -t --cbr -b " + std::to_string(kbps) + " " + wav + " " + mp3;
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "lame failed\n");
        std::exit(1);
    }
    return readAll(mp3);
}

// A song as a station plays it, three minutes long: pink noise whose loudness swells and ebbs
// by 12 dB (music has loud and soft passages; a plain tone would leave the level measuring
// nothing to do), fading out over its last two seconds into a second and a half of silence.
std::string songAudio(int kbps, const std::string& folder) {
    const std::string wav = folder + "/song.wav", mp3 = folder + "/song.mp3";
    const std::string command =
        "ffmpeg -nostdin -v error -y -f lavfi -i anoisesrc=c=pink:a=0.3:d=178.5 -af "
        "\"volume='0.55+0.4*sin(2*PI*t/7)':eval=frame,afade=t=out:st=176.5:d=2,apad=pad_dur=1.5\" -ac 2 -ar 44100 " +
        wav + " && lame --quiet -t --cbr -b " + std::to_string(kbps) + " " + wav + " " + mp3;
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "ffmpeg or lame failed: %s\n", command.c_str());
        std::exit(1);
    }
    return readAll(mp3);
}

// One link of an Ogg Vorbis station: `seconds` of pink noise, which Vorbis cannot make smaller than
// the bit rate asked for (a plain tone it makes ten times smaller), titled "Bench - Song".
std::string oggLink(double seconds, const std::string& folder) {
    const std::string out = folder + "/bench.ogg";
    const std::string command =
        "ffmpeg -nostdin -v error -y -f lavfi -i anoisesrc=c=pink:a=0.3:d=" + std::to_string(seconds) +
        " -ac 2 -ar 44100 -c:a libvorbis -b:a 128k -metadata title=Song -metadata artist=Bench " + out;
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", command.c_str());
        std::exit(1);
    }
    return readAll(out);
}

// `seconds` of the tone encoded by ffmpeg with `codec` arguments into `format`.
std::string ffmpegAudio(const std::string& codec, const std::string& format, double seconds, const std::string& folder,
                        const std::string& metadata = "") {
    const std::string wav = folder + "/bench.wav", out = folder + "/bench.out";
    writeToneWav(wav, seconds, true);
    const std::string command =
        "ffmpeg -nostdin -v error -y -i " + wav + " " + codec + " " + metadata + " -f " + format + " " + out;
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", command.c_str());
        std::exit(1);
    }
    return readAll(out);
}

// Decodes the bytes from their first frame with libmpg123 alone: the baseline of the cut search.
std::size_t decodeOnly(const std::uint8_t* bytes, std::size_t length) {
    mpg123_handle* h = mpg123_new(nullptr, nullptr);
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_open_feed(h);
    mpg123_feed(h, bytes, length);
    std::size_t total = 0;
    for (;;) {
        off_t frame;
        unsigned char* audio;
        size_t done;
        const int r = mpg123_decode_frame(h, &frame, &audio, &done);
        if (r == MPG123_OK)
            total += done;
        else if (r != MPG123_NEW_FORMAT)
            break;
    }
    mpg123_delete(h);
    return total;
}

double secondsOf(const std::function<void()>& work, int repeats) {
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < repeats; ++i)
            work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count() / repeats);
    }
    return best;
}

int benchCut(const std::string& folder) {
    mpg123_init();
    for (const bool gaps : {true, false}) {
        for (const int kbps : {128, 320}) {
            // A window of 5 s before a title change and 5 s after it, not starting on a frame.
            const std::string mp3 = encodedAudio(kbps, 12.0, folder, gaps);
            const std::uint32_t windowBytes = static_cast<std::uint32_t>(10 * kbps * 125);
            const auto* window = reinterpret_cast<const std::uint8_t*>(mp3.data()) + 1000;
            volatile std::uint32_t sink = 0;
            const double cut = secondsOf(
                [&] { sink = recorder::findsep_silence(window, windowBytes, 0, windowBytes / 2).offset; }, 10);
            const double decode =
                secondsOf([&] { sink = static_cast<std::uint32_t>(decodeOnly(window, windowBytes)); }, 10);
            std::printf("%3d kbit/s, 10 s window %s: cut search %.3f ms, decode only %.3f ms, ratio %.2f "
                        "(goal: at most 1.30)\n",
                        kbps, gaps ? "with silences   " : "without silences", cut * 1e3, decode * 1e3, cut / decode);
        }
    }
    return 0;
}

// ---- a station in another process --------------------------------------------------------

struct Station {
    pid_t pid;
    std::uint16_t port;
};

// Serves `connections` clients, one process each: an ICY header (for the recorder) and then
// `totalBytes` of audio in `metaint` blocks with a title every `titleEvery` blocks, as fast as
// the socket takes it, or paced at `bytesPerSecond` when that is not 0.
Station startStation(const std::string& audio, int metaint, int titleEvery, std::size_t totalBytes, int connections,
                     double bytesPerSecond, bool secure = false, bool ogg = false) {
    std::uint16_t port = 0;
    const int listener = testsupport::listenOnLoopback(&port, 128);
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (int c = 0; c < connections; ++c) {
            const int fd = ::accept(listener, nullptr, nullptr);
            if (fd < 0)
                _exit(1);
            if (::fork() != 0) {
                ::close(fd);
                continue;
            }
            std::unique_ptr<testsupport::TlsConnection> tls;
            if (secure) {
                const auto& certificates = testsupport::testCertificates();
                tls = std::make_unique<testsupport::TlsConnection>(fd, certificates.serverCertificate,
                                                                   certificates.serverKey);
            }
            const auto sendAll = [&](const std::string& bytes) {
                return tls ? tls->sendAll(bytes) : ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
            };
            if (tls) {
                tls->readUntil("\r\n\r\n");
            } else {
                char request[4096];
                (void)::recv(fd, request, sizeof request, 0);
            }
            // An Ogg station sends its links one after another, with no metadata blocks.
            const std::string head = ogg ? "HTTP/1.0 200 OK\r\nContent-Type: application/ogg\r\nicy-name:Bench FM " +
                                               std::to_string(c) + "\r\n\r\n"
                                         : "HTTP/1.0 200 OK\r\nicy-name:Bench FM " + std::to_string(c) +
                                               "\r\nicy-metaint:" + std::to_string(metaint) + "\r\n\r\n";
            sendAll(head);
            std::size_t sent = 0, at = 0;
            const auto start = Clock::now();
            for (long block = 0; sent < totalBytes; ++block) {
                std::string pass;
                while (pass.size() < static_cast<std::size_t>(metaint)) {
                    const std::size_t n = std::min(audio.size() - at, metaint - pass.size());
                    pass.append(audio, at, n);
                    at = (at + n) % audio.size();
                }
                if (ogg) {
                } else if (block % titleEvery == 0) {
                    std::string meta = "StreamTitle='Song " + std::to_string(block / titleEvery) + "';";
                    const std::size_t units = (meta.size() + 15) / 16;
                    meta.resize(units * 16, '\0');
                    pass += static_cast<char>(units);
                    pass += meta;
                } else {
                    pass += '\0';
                }
                if (!sendAll(pass))
                    break;
                sent += static_cast<std::size_t>(metaint);
                if (bytesPerSecond > 0)
                    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                              std::chrono::duration<double>(sent / bytesPerSecond)));
            }
            tls.reset();
            ::close(fd);
            _exit(0);
        }
        while (::wait(nullptr) > 0) {
        }
        _exit(0);
    }
    ::close(listener);
    return {pid, port};
}

double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

int openDescriptors() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// What a recording of a station took and made.
struct Recording {
    double cpu = 0;
    std::uint64_t bytes = 0;
    std::size_t files = 0;
    std::optional<std::string> error; // why it failed, when it did
    std::vector<long> rss;            // resident KiB, sampled every 100 ms
    std::vector<int> fds;             // open descriptors, sampled with it
};

// Records the station at `address` until its end: once it closes (or its list ends), the recorder
// would reconnect, and the recording is stopped there.
Recording recordUntilItEnds(const std::string& address, const std::string& folder,
                            const std::string& titleOffset = "auto") {
    const std::string music = folder + "/Music";
    fs::remove_all(music);
    fs::create_directories(music);
    auto stream =
        recorder::Stream::create(recorder::StationDescriptor::make(
                                     {{"serverURL", address}, {recorder::SongWriter::titleOffsetKey, titleOffset}}),
                                 music);
    Recording recording;
    const double before = cpuSeconds(RUSAGE_SELF);
    stream->rip();
    while (!stream->waitUntilStopped(std::chrono::milliseconds(100))) {
        recording.rss.push_back(residentKiB());
        recording.fds.push_back(openDescriptors());
        if (stream->state() == recorder::Stream::Reconnecting)
            stream->pause();
    }
    recording.cpu = cpuSeconds(RUSAGE_SELF) - before;
    for (const auto& file : stream->files())
        recording.bytes += fs::file_size(file.path);
    recording.files = stream->files().size();
    if (stream->state() == recorder::Stream::Error) // a failure, not the end that stopped it
        if (const auto problem = stream->problem())
            recording.error = logText(*problem);
    return recording;
}

void reportAgainstCurl(const Recording& recording, double curlCpu, std::uint64_t curlBytes) {
    if (recording.error)
        std::printf("the recording ended with: %s\n", recording.error->c_str());
    std::printf("recorder: %.2f CPU s for %.1f MB in %zu files; curl: %.2f CPU s for %.1f MB\n", recording.cpu,
                static_cast<double>(recording.bytes) / 1e6, recording.files, curlCpu,
                static_cast<double>(curlBytes) / 1e6);
    std::printf("CPU per byte, recorder / curl: %.2f (goal: at most 1.50)\n",
                (recording.cpu / static_cast<double>(std::max<std::uint64_t>(recording.bytes, 1))) /
                    (std::max(curlCpu, 1e-3) / static_cast<double>(curlBytes)));
    const auto& rss = recording.rss;
    const auto& fds = recording.fds;
    if (!rss.empty())
        std::printf(
            "resident memory at 10%%, 50%%, 100%% of the hour: %ld, %ld, %ld KiB; open descriptors: %d, %d, %d\n",
            rss[rss.size() / 10], rss[rss.size() / 2], rss.back(), fds[fds.size() / 10], fds[fds.size() / 2],
            fds.back());
}

// `seconds` of a 128 kbit/s station (an hour unless said): MP3 songs of 3 minutes, a title with
// each, or
// Ogg Vorbis whose links (songs) last a minute each.
int benchRecord(const std::string& folder, bool secure, double seconds, bool ogg = false) {
    std::printf("== %s station%s\n", ogg ? "Ogg Vorbis" : "MP3", secure ? " over TLS" : "");
    if (secure)
        testsupport::testCertificates(); // made before the stations fork, and trusted by the recorder
    const int metaint = 16000;
    const auto hour = static_cast<std::size_t>(std::max(1.0, seconds) * 16000); // 128 kbit/s
    const int titleEvery = 180;                                                 // a title every 3 minutes
    const std::string audio = ogg ? oggLink(60.0, folder) : songAudio(128, folder);

    // curl fetching the same stream.
    Station forCurl = startStation(audio, metaint, titleEvery, hour, 1, 0, secure, ogg);
    const double curlBefore = cpuSeconds(RUSAGE_CHILDREN);
    const std::string curlCommand =
        secure ? "curl -s --cacert " + testsupport::testCertificates().caFile + " -o " + folder +
                     "/curl.out https://localhost:" + std::to_string(forCurl.port) + "/live"
               : "curl -s -o " + folder + "/curl.out http://127.0.0.1:" + std::to_string(forCurl.port) + "/live";
    if (std::system(curlCommand.c_str()) != 0)
        std::fprintf(stderr, "curl ended with an error (the station closes without a length)\n");
    // Read before the station process is waited for, so that only curl (and its shell) count.
    const double curlCpu = cpuSeconds(RUSAGE_CHILDREN) - curlBefore;
    const auto curlBytes = fs::file_size(folder + "/curl.out");
    ::waitpid(forCurl.pid, nullptr, 0);

    // The recorder with the learning of the title offset off, then on (as stations have it);
    // Ogg has no title offset.
    std::optional<double> withoutLearning;
    for (const char* titleOffset : {"off", "auto"}) {
        if (ogg && std::string(titleOffset) == "off")
            continue;
        if (!ogg)
            std::printf("-- the title offset %s\n", std::string(titleOffset) == "off" ? "off" : "learned");
        Station forRecorder = startStation(audio, metaint, titleEvery, hour, 1, 0, secure, ogg);
        const Recording recording = recordUntilItEnds(
            (secure ? "https://localhost:" : "127.0.0.1:") + std::to_string(forRecorder.port), folder, titleOffset);
        ::waitpid(forRecorder.pid, nullptr, 0);
        reportAgainstCurl(recording, curlCpu, curlBytes);
        if (withoutLearning)
            std::printf("CPU, learning on / off: %.2f\n", recording.cpu / std::max(*withoutLearning, 1e-9));
        withoutLearning = recording.cpu;
    }
    return 0;
}

// An HLS station of `seconds` of 64 kbit/s AAC in ten-second packed-audio segments, a title every
// three minutes, served by a process of its own: the first poll of its playlist shows one segment,
// each later one sixty more, until the list ends. Against curl fetching the same segments.
int benchHls(const std::string& folder, double seconds) {
    std::printf("== HLS station\n");
    const std::string piece = ffmpegAudio("-c:a aac -b:a 64k", "adts", 10.0, folder);
    const auto count = static_cast<std::size_t>(std::max(1.0, seconds / 10));
    const auto segment = [&](std::size_t i) {
        const std::string title = "Bench - Song " + std::to_string(i / 18);
        const std::string frame =
            "TIT2" + std::string(3, '\0') + static_cast<char>(title.size() + 1) + std::string(2, '\0') + '\3' + title;
        return std::string("ID3\4\0\0\0\0\0", 9) + static_cast<char>(frame.size()) + frame + piece;
    };
    std::uint16_t port = 0;
    const int listener = testsupport::listenOnLoopback(&port, 128);
    const pid_t server = ::fork();
    if (server == 0) {
        int polls = 0;
        for (;;) {
            const int fd = ::accept(listener, nullptr, nullptr);
            if (fd < 0)
                _exit(1);
            // The whole request before the answer, as servers read it.
            std::string head;
            char request[4096];
            while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
                const ssize_t n = ::recv(fd, request, sizeof request, 0);
                if (n <= 0)
                    break;
                head.append(request, static_cast<std::size_t>(n));
            }
            if (head.size() < 5) {
                ::close(fd);
                continue;
            }
            const std::string target = head.substr(4, head.find(' ', 4) - 4);
            std::string body, type = "audio/aac";
            if (target == "/live.m3u8") {
                // The recorder asks twice before it records (on connecting, and when it starts);
                // it begins a few segments from the live end, which is then the first.
                const std::size_t shown = std::min(count, std::size_t(1) + 60 * std::size_t(std::max(0, polls++ - 1)));
                body = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n";
                for (std::size_t i = 0; i < shown; ++i)
                    body += "#EXTINF:10.0,\nseg" + std::to_string(i) + ".aac\n";
                if (shown == count)
                    body += "#EXT-X-ENDLIST\n";
                type = "application/vnd.apple.mpegurl";
            } else if (target.rfind("/seg", 0) == 0) {
                body = segment(std::stoul(target.substr(4)));
            }
            const std::string reply = "HTTP/1.0 200 OK\r\nContent-Type: " + type +
                                      "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
            for (std::size_t sent = 0; sent < reply.size();) {
                const ssize_t k = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (k <= 0)
                    break;
                sent += static_cast<std::size_t>(k);
            }
            ::close(fd);
        }
    }
    ::close(listener);
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    // curl fetching every segment, one connection each as the server closes them.
    {
        std::ofstream config(folder + "/curl.config");
        for (std::size_t i = 0; i < count; ++i)
            config << "url = \"" << base << "/seg" << i << ".aac\"\noutput = \"" << folder << "/curl.out\"\n";
    }
    const double curlBefore = cpuSeconds(RUSAGE_CHILDREN);
    if (std::system(("curl -s -K " + folder + "/curl.config").c_str()) != 0)
        std::fprintf(stderr, "curl ended with an error\n");
    const double curlCpu = cpuSeconds(RUSAGE_CHILDREN) - curlBefore;
    const std::uint64_t curlBytes = count * segment(0).size();

    // The list ends once every segment is shown.
    const Recording recording = recordUntilItEnds(base + "/live.m3u8", folder);
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    reportAgainstCurl(recording, curlCpu, curlBytes);
    return 0;
}

// Stops the streams, waits for them, and ends the station server.
void stopAll(const std::vector<std::shared_ptr<recorder::Stream>>& streams, const Station& server) {
    for (auto& s : streams)
        s->pause();
    for (auto& s : streams)
        s->waitUntilStopped(std::chrono::seconds(10));
    ::kill(server.pid, SIGTERM);
    ::waitpid(server.pid, nullptr, 0);
}

int benchStations(const std::string& folder, int seconds, int stations = 100) {
    const int metaint = 16000;
    const double rate = 40000; // 320 kbit/s
    const std::string audio = encodedAudio(320, 20.0, folder);
    Station server = startStation(audio, metaint, 45, static_cast<std::size_t>(rate * (seconds + 5)), stations, rate);
    const std::string music = folder + "/Music";
    fs::create_directories(music);
    std::vector<std::shared_ptr<recorder::Stream>> streams;
    for (int i = 0; i < stations; ++i)
        streams.push_back(recorder::Stream::create(
            recorder::StationDescriptor::make({{"serverURL", "127.0.0.1:" + std::to_string(server.port)}}), music));
    const double before = cpuSeconds(RUSAGE_SELF);
    const auto start = Clock::now();
    for (auto& s : streams)
        s->rip();
    long peak = 0;
    while (Clock::now() - start < std::chrono::seconds(seconds)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        for (auto& s : streams)
            s->snapshot(); // what the window does once a second
        peak = std::max(peak, residentKiB());
    }
    const double cpu = cpuSeconds(RUSAGE_SELF) - before;
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    int recording = 0;
    for (auto& s : streams)
        recording += s->state() == recorder::Stream::Recording;
    stopAll(streams, server);
    std::printf("%d stations at 320 kbit/s for %.0f s: %d recording, CPU %.2f s = %.1f%% of one core, "
                "peak resident memory %.1f MiB\n",
                stations, wall, recording, cpu, 100 * cpu / wall, peak / 1024.0);
    return 0;
}

// A PulseAudio server of the run's own with a null sink, for the player and for ffmpeg; its
// address, or "" when it did not start.
struct SoundServer {
    pid_t pid = -1;
    std::string address;
    explicit SoundServer(const std::string& folder) {
        fs::create_directories(folder);
        pid = ::fork();
        if (pid == 0) {
            ::setenv("HOME", folder.c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
            const std::string socket = "module-native-protocol-unix auth-anonymous=1 socket=" + folder + "/native";
            ::execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                     "--use-pid-file=no", "--load=module-null-sink sink_name=bench", ("--load=" + socket).c_str(),
                     "--log-target=stderr", "--log-level=0", static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 200 && !fs::exists(folder + "/native"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (fs::exists(folder + "/native"))
            address = "unix:" + folder + "/native";
    }
    ~SoundServer() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

// Plays a paced 128 kbit/s station to the null sink for `seconds`: the recorder listening (its
// connection, the time-shift, the decoding and the sound) against ffmpeg playing the same
// station to the same sink; CPU per second of audio of each.
int benchListen(const std::string& folder, double seconds) {
    SoundServer sound(folder + "/pulse");
    if (sound.address.empty()) {
        std::fprintf(stderr, "PulseAudio did not start\n");
        return 1;
    }
    ::setenv("PULSE_SERVER", sound.address.c_str(), 1);
    const double rate = 16000;
    const std::string audio = encodedAudio(128, 20.0, folder);
    Station station = startStation(audio, 16000, 30, static_cast<std::size_t>(rate * (seconds + 10)), 2, rate);
    const std::string address = "http://127.0.0.1:" + std::to_string(station.port) + "/live";

    fs::create_directories(folder + "/Music");
    auto stream =
        recorder::Stream::create(recorder::StationDescriptor::make({{"serverURL", address}}), folder + "/Music");
    stream->setKeeping(recorder::Keeping::Asked);
    stream->setTimeShift(folder + "/timeshift", 30);
    const double before = cpuSeconds(RUSAGE_SELF);
    std::optional<recorder::Player> player;
    player.emplace(stream->liveAudio(), std::function<void()>{});
    stream->rip();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const bool sounded = player->sounding();
    const double ours = cpuSeconds(RUSAGE_SELF) - before;
    player.reset();
    stream->pause();
    stream->waitUntilStopped(std::chrono::seconds(10));

    const double ffmpegBefore = cpuSeconds(RUSAGE_CHILDREN);
    const std::string command = "ffmpeg -nostdin -v error -i " + address + " -t " + std::to_string(seconds) +
                                " -f pulse aircask-bench > /dev/null 2>&1";
    const int ffmpegStatus = std::system(command.c_str());
    const double ffmpeg = cpuSeconds(RUSAGE_CHILDREN) - ffmpegBefore;
    ::kill(station.pid, SIGTERM);
    ::waitpid(station.pid, nullptr, 0);
    ::unsetenv("PULSE_SERVER");
    std::printf("== listen: %.0f s of a 128 kbit/s station played to a null sink (%s)\n", seconds,
                sounded ? "sounding" : "NO SOUND");
    std::printf("recorder listening: %.3f CPU s = %.2f ms per s of audio; ffmpeg -f pulse: %.3f CPU s%s\n", ours,
                1000 * ours / seconds, ffmpeg, ffmpegStatus == 0 ? "" : " (ffmpeg failed)");
    std::printf("CPU per second of audio, listening / ffmpeg: %.2f (goal: at most 1.00)\n",
                ours / std::max(ffmpeg, 1e-3));
    return sounded && ffmpegStatus == 0 ? 0 : 1;
}

// Eight 128 kbit/s stations watched for the wish list (a pattern none of their songs matches) for
// `seconds`: the CPU and the resident memory, sampled as it goes. The time-shift is on disk.
int benchWatch(const std::string& folder, double seconds, int stations = 8) {
    const double rate = 16000;
    const std::string audio = encodedAudio(128, 20.0, folder);
    Station server = startStation(audio, 16000, 30, static_cast<std::size_t>(rate * (seconds + 10)), stations, rate);
    fs::create_directories(folder + "/Music");
    std::vector<std::shared_ptr<recorder::Stream>> streams;
    for (int i = 0; i < stations; ++i) {
        streams.push_back(recorder::Stream::create(
            recorder::StationDescriptor::make({{"serverURL", "127.0.0.1:" + std::to_string(server.port)},
                                               {"stationId", "watched-" + std::to_string(i)}}),
            folder + "/Music"));
        streams.back()->setKeeping(recorder::Keeping::Wished);
        streams.back()->setTimeShift(folder + "/timeshift", 30);
        streams.back()->setWishes({{"Nobody - *"}, false});
    }
    const double before = cpuSeconds(RUSAGE_SELF);
    const auto start = Clock::now();
    for (auto& s : streams)
        s->rip();
    std::vector<long> rss;
    std::vector<double> heap; // MiB the program holds allocated, without what the allocator keeps free
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        rss.push_back(residentKiB());
        heap.push_back(static_cast<double>(mallinfo2().uordblks) / (1 << 20));
    }
    const double cpu = cpuSeconds(RUSAGE_SELF) - before;
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    stopAll(streams, server);
    const long first = rss.empty() ? 0 : rss[std::min<std::size_t>(rss.size() - 1, 2)];
    const long last = rss.empty() ? 0 : rss.back();
    std::printf("== watch: %d stations at 128 kbit/s for %.0f s: CPU %.2f s = %.2f%% of one core (goal: at most 5%%); "
                "resident memory %.1f MiB after 3 s, %.1f MiB at the end\n",
                stations, wall, cpu, 100 * cpu / wall, first / 1024.0, last / 1024.0);
    std::printf("resident memory every 30 s (MiB):");
    for (std::size_t i = 0; i < rss.size(); i += 30)
        std::printf(" %.1f", rss[i] / 1024.0);
    std::printf("\nheap in use every 30 s (MiB):");
    for (std::size_t i = 0; i < heap.size(); i += 30)
        std::printf(" %.1f", heap[i]);
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "cut";
    char pattern[] = "/tmp/aircask-bench-XXXXXX";
    const std::string folder = ::mkdtemp(pattern);
    int result = 2;
    if (what == "cut")
        result = benchCut(folder);
    else if (what == "record" || what == "record-https")
        result = benchRecord(folder, what == "record-https", 3600.0 * (argc > 2 ? std::atoi(argv[2]) : 1));
    else if (what == "record-ogg")
        result = benchRecord(folder, false, 3600.0 * (argc > 2 ? std::atoi(argv[2]) : 1), true);
    else if (what == "record-hls")
        result = benchHls(folder, 3600.0 * (argc > 2 ? std::atoi(argv[2]) : 1));
    else if (what == "stations")
        result = benchStations(folder, argc > 2 ? std::atoi(argv[2]) : 60);
    else if (what == "listen")
        result = benchListen(folder, argc > 2 ? std::atof(argv[2]) : 60);
    else if (what == "watch")
        result = benchWatch(folder, argc > 2 ? std::atof(argv[2]) : 600);
    else if (what == "--quick")
        result = std::max({benchCut(folder), benchRecord(folder, false, 120), benchRecord(folder, true, 120),
                           benchRecord(folder, false, 120, true), benchHls(folder, 120), benchStations(folder, 2, 10),
                           benchListen(folder, 3), benchWatch(folder, 3)});
    else
        std::fprintf(
            stderr,
            "usage: %s cut | record [hours] | record-https [hours] | record-ogg [hours] | record-hls [hours] | "
            "stations [seconds] | listen [seconds] | watch [seconds] | --quick\n",
            argv[0]);
    fs::remove_all(folder);
    return result;
}
