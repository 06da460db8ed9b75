// Discwell's job against lame run by hand on the same audio, in one run:
// - folder: the rip session over a CD folder of 8 tracks of 30 s, against lame with the same
//   arguments in a shell loop (one after the other) and through xargs -P <cores>;
// - image: `discwell rip` of a disc image of the same shape (read, a lookup on loopback, encode),
//   against the same loop over the audio it read;
// - drive pace: the session over the image read no faster than 10 MB/s (a real drive's best),
//   against that reading alone;
// - formats: the session writing FLAC, Opus and MP3 over the same folder, each against its
//   encoder run track after track in a shell loop, and with ReplayGain on against off (the
//   median ratio of pairs of jobs run back to back);
// - CTDB: the CUETools database's checksums of a full CD's PCM with the search over every offset
//   of ±5 sectors, in bytes a second.
// Each prints its wall times and ratios with their goals. `--quick` makes 2 tracks of 4 s and
// runs each case once: the test command runs it so that the benchmark cannot silently break.
#include "ripper/app/RipSession.h"
#include "ripper/lookup/CtdbChecksums.h"
#include "tests/support/DiscImage.h"
#include "tests/support/HttpServer.h"

#include "platform/core/Log.h"
#include "platform/core/PropertyList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

double seconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e9; }

// The processor time this process and the children it has waited for have taken so far.
double processorSeconds() {
    double total = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        ::getrusage(who, &usage);
        for (const timeval& t : {usage.ru_utime, usage.ru_stime})
            total += static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    }
    return total;
}

// The best of `rounds` runs of `run`, each after `prepare`.
template <class Prepare, class Run> double best(int rounds, Prepare prepare, Run run) {
    double fastest = 1e9;
    for (int round = 0; round < rounds; ++round) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        fastest = std::min(fastest, seconds(timer));
    }
    return fastest;
}

// The encoder of the preferences' format over the tracks of a folder with the arguments a job gives
// them: one after the other, and as many at once as there are cores. Returns both wall times.
std::pair<double, double> byHand(const std::string& folder, const ripper::RipperPreferences& prefs,
                                 const std::string& output, int rounds) {
    ripper::RipJobRequest request;
    request.options = prefs.encoderOptions();
    request.formats = prefs.formats;
    request.quality = prefs.quality;
    request.cdPath = folder;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string()[0] != '.')
            request.trackList.push_back(entry.path().filename().string());
    std::sort(request.trackList.begin(), request.trackList.end());
    request.outputDirectoryField = output;
    const auto plan = ripper::planRipJob(request);
    std::string sequential = "true", parallel = "printf '%s\\0'";
    for (const auto& run : plan.runs) {
        std::string command = ripper::formatProgram(run.format);
        for (const auto& argument : run.arguments)
            command += " " + shellQuoted(argument);
        command += " >/dev/null 2>&1";
        sequential += "; " + command;
        parallel += " " + shellQuoted(command);
    }
    parallel += " | xargs -0 -n 1 -P " + std::to_string(ripper::RipSession::encoderJobs(prefs)) + " sh -c";
    const auto shell = [](const std::string& script) {
        if (std::system(("sh -c " + shellQuoted(script)).c_str()) != 0)
            std::fprintf(stderr, "a shell loop failed\n");
    };
    const auto none = [] {};
    return {best(rounds, none, [&] { shell(sequential); }), best(rounds, none, [&] { shell(parallel); })};
}

// Runs the session's event loop until its job ends, or its reading does.
void runUntil(ripper::RipSession& session, bool readingOnly) {
    QEventLoop loop;
    QObject::connect(&session, &ripper::RipSession::finished, &loop, &QEventLoop::quit);
    if (readingOnly)
        QObject::connect(&session, &ripper::RipSession::readingEnded, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    platform::setLogEnabled(false);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int tracks = quick ? 2 : 8, rounds = quick ? 1 : 2;
    const double length = quick ? 4.0 : 30.0;
    char pattern[] = "/tmp/discwell-bench-XXXXXX";
    const fs::path root = ::mkdtemp(pattern);
    const std::string lame = QCoreApplication::applicationDirPath().toStdString() + "/../share/discwell/lame";

    ripper::RipperPreferences prefs;
    prefs.basicConfigOption = "--alt-preset standard";
    prefs.addID3Tags = true;
    prefs.lookupOrder = "MusicBrainz";
    prefs.freedbServer = "127.0.0.1:1";
    const int cores = ripper::RipSession::encoderJobs(prefs);

    std::vector<double> frequencies;
    for (int t = 1; t <= tracks; ++t)
        frequencies.push_back(200.0 + 50 * t);
    const std::string cue = testsupport::makeDiscImage(root.string(), frequencies, length);

    // MusicBrainz on loopback, knowing the disc as one release: the lookup a known disc makes.
    std::string release = R"({"releases":[{"id":"r1","title":"The Album","artist-credit":[{"name":"The Artist",)"
                          R"("joinphrase":""}],"media":[{"position":1,"format":"CD","track-count":)" +
                          std::to_string(tracks) + R"(,"tracks":[)";
    for (int t = 1; t <= tracks; ++t)
        release += (t > 1 ? "," : "") + std::string(R"({"position":)") + std::to_string(t) + R"(,"title":"Track )" +
                   std::to_string(t) + "\"}";
    release += "]}]}]}";
    const auto known = [&](const std::string&) { return testsupport::HttpServer::Reply{200, release}; };

    // --- image: discwell rip, as a user runs it, with a fresh cache each time.
    const fs::path home = root / "home";
    const std::string discwell = QCoreApplication::applicationDirPath().toStdString() + "/discwell";
    double image = 1e9;
    for (int round = 0; round < rounds; ++round) {
        fs::remove_all(home);
        fs::create_directories(home / ".config/Discwell");
        testsupport::HttpServer musicBrainz(known, 1);
        ripper::RipperPreferences stored = prefs;
        stored.musicBrainzServer = musicBrainz.base();
        stored.outputDirectory = (home / "Music/Audio CD").string();
        platform::writePropertyList((home / ".config/Discwell/com.Quarnel.Discwell.plist").string(),
                                    stored.dictionary());
        const std::string command = "HOME=" + shellQuoted(home.string()) +
                                    " XDG_CONFIG_HOME=" + shellQuoted((home / ".config").string()) +
                                    " XDG_CACHE_HOME=" + shellQuoted((home / ".cache").string()) + " " +
                                    shellQuoted(discwell) + " rip " + shellQuoted(cue) + " >/dev/null 2>&1";
        QElapsedTimer timer;
        timer.start();
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "discwell rip failed\n");
        image = std::min(image, seconds(timer));
        musicBrainz.join();
    }
    // The audio it read, for lame by hand.
    std::string readFolder;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(home / ".cache", missing))
        if (entry.path().filename() == ".TOC.plist")
            readFolder = entry.path().parent_path().string();
    if (readFolder.empty()) {
        std::fprintf(stderr, "discwell rip read no disc into %s\n", (home / ".cache").c_str());
        return 1;
    }
    const auto [loop, xargs] = byHand(readFolder, prefs, (root / "loop/Audio CD").string(), rounds);

    // --- folder: the session over the folder the disc was read into (nothing to read).
    ripper::RipSession session;
    session.setEncoderPath(QString::fromStdString(lame));
    session.setCacheFolder((root / "cache").string());
    prefs.lookupOrder = "freedb"; // nothing listens: the folder case has no lookup to speak of
    int folderRound = 0;
    const double folder = best(
        rounds,
        [&] {
            prefs.outputDirectory = (root / ("folder" + std::to_string(folderRound++)) / "Audio CD").string();
            session.chooseItems({readFolder});
        },
        [&] {
            session.start(prefs);
            runUntil(session, false);
        });

    // --- drive pace: the image read at 10 MB/s, with and without the job.
    session.setReadLimit(10e6);
    int paceRound = 0;
    const auto freshCache = [&] {
        fs::remove_all(root / "cache");
        prefs.outputDirectory = (root / ("pace" + std::to_string(paceRound++)) / "Audio CD").string();
    };
    const double readAlone = best(rounds, freshCache, [&] {
        session.readDisc(cue);
        runUntil(session, true);
    });
    const double paced = best(rounds, freshCache, [&] {
        session.readDisc(cue);
        session.start(prefs);
        runUntil(session, false);
    });

    // --- verification: the image's job (read into a fresh cache, encoded) with each track held
    // against AccurateRip and the CUETools database (one loopback server knowing the disc in both,
    // so the CTDB search over every offset runs) and without, in pairs run back to back as for
    // ReplayGain below.
    session.setReadLimit(0);
    const int verifyPairs = quick ? 1 : 7;
    testsupport::HttpServer database(
        [](const std::string& target) {
            if (target.rfind("/lookup2.php", 0) == 0)
                return testsupport::HttpServer::Reply{
                    200, "<ctdb xmlns=\"http://db.cuetools.net/ns/mmd-1.0#\"><entry id=\"1\" crc32=\"1234abcd\" "
                         "confidence=\"5\" trackcrcs=\"0 1 2 3 4 5 6 7 8 9 a b c d e f\" /></ctdb>"};
            const auto at = target.find("dBAR-");
            if (at == std::string::npos)
                return testsupport::HttpServer::Reply{404};
            std::string file(1, static_cast<char>(std::stoi(target.substr(at + 5, 3))));
            for (const std::size_t from : {9, 18, 27}) {
                const auto id = static_cast<std::uint32_t>(std::stoul(target.substr(at + from, 8), nullptr, 16));
                for (int b = 0; b < 4; ++b)
                    file += static_cast<char>(id >> (8 * b) & 0xff);
            }
            file.append(9 * static_cast<std::size_t>(static_cast<unsigned char>(file[0])), '\x05');
            return testsupport::HttpServer::Reply{200, file};
        },
        2 * verifyPairs);
    prefs.accurateRipServer = database.base();
    prefs.ctdbServer = database.base();
    std::vector<double> verifyRatios;
    for (int pair = 0; pair < verifyPairs; ++pair) {
        double took[2] = {};
        for (const bool verify : {pair % 2 == 1, pair % 2 == 0}) {
            prefs.verifyAccurateRip = verify;
            took[verify] = best(1, freshCache, [&] {
                session.readDisc(cue);
                session.start(prefs);
                runUntil(session, false);
            });
        }
        verifyRatios.push_back(took[1] / took[0]);
    }
    prefs.verifyAccurateRip = false;
    std::sort(verifyRatios.begin(), verifyRatios.end());

    std::printf("%d tracks of %.0f s, %d at once\n", tracks, length, cores);
    std::printf("folder: the session %.2f s, lame in a shell loop %.2f s, by xargs -P %d %.2f s\n", folder, loop, cores,
                xargs);
    std::printf("folder job / loop %.3f (goal: at most 0.6 on 2 cores), folder job / xargs %.3f (goal: at most 1.05)\n",
                folder / loop, folder / xargs);
    std::printf("image: discwell rip %.2f s (read, lookup on loopback, encode)\n", image);
    std::printf("image job / loop %.3f (goal: at most 0.6 on 2 cores), image job / xargs %.3f\n", image / loop,
                image / xargs);
    std::printf("drive pace (10 MB/s): the job %.2f s, the reading alone %.2f s\n", paced, readAlone);
    std::printf("paced job / reading alone %.3f (goal: at most 1.1)\n", paced / readAlone);
    std::printf("image job with AccurateRip and CTDB on / off %.3f, the median of %zu pairs (goal: at most 1.05)\n",
                verifyRatios[verifyRatios.size() / 2], verifyRatios.size());
    std::fflush(stdout);

    // --- formats: each format's job over the folder, against its encoder in a shell loop, and
    // with ReplayGain (measured beside the encoders, written after them) against without.
    session.setReadLimit(0);
    for (const auto format : {ripper::AudioFormat::Flac, ripper::AudioFormat::Opus, ripper::AudioFormat::Mp3}) {
        prefs.formats = {format};
        const std::string label = ripper::formatLabel(format);
        const double encoderLoop =
            byHand(readFolder, prefs, (root / ("loop-" + label) / "Audio CD").string(), rounds).first;
        // With and without ReplayGain in pairs run back to back, which goes first changing from
        // pair to pair: the ratio is the median of the pairs', so that the machine's drift and a
        // stray slow run weigh on neither side.
        // The processor time both took (the session's threads and the encoders it ran) is
        // summed too: it shows what the meter costs without the machine's noise.
        int round = 0;
        double without = 1e9, with = 1e9, processor[2] = {};
        std::vector<double> ratios;
        for (int pair = 0; pair < (quick ? 1 : 9); ++pair) {
            double took[2] = {};
            for (const bool gains : {pair % 2 == 1, pair % 2 == 0}) {
                prefs.replayGain = gains;
                const double processorBefore = processorSeconds();
                took[gains] = best(
                    1,
                    [&] {
                        prefs.outputDirectory = (root / (label + std::to_string(round++)) / "Audio CD").string();
                        session.chooseItems({readFolder});
                    },
                    [&] {
                        session.start(prefs);
                        runUntil(session, false);
                    });
                processor[gains] += processorSeconds() - processorBefore;
            }
            without = std::min(without, took[0]);
            with = std::min(with, took[1]);
            ratios.push_back(took[1] / took[0]);
        }
        std::sort(ratios.begin(), ratios.end());
        const double gainsRatio = ratios[ratios.size() / 2];
        std::printf("%s: the job %.2f s, its encoder in a shell loop %.2f s, with ReplayGain %.2f s (best of each)\n",
                    label.c_str(), without, encoderLoop, with);
        std::printf("%s job / loop %.3f (goal: at most 0.6 on 2 cores), %s ReplayGain on / off %.3f, the median of %zu "
                    "pairs (goal: at most 1.05); processor time on / off %.3f\n",
                    label.c_str(), without / encoderLoop, label.c_str(), gainsRatio, ratios.size(),
                    processor[1] / processor[0]);
        std::fflush(stdout);
    }

    // --- CTDB: the CUETools database's checksums of a full CD's PCM (74 minutes in 16 tracks; the
    // quick run's small disc), with the search over every offset of ±5 sectors, on their own (no
    // files): bytes of PCM a second.
    {
        const std::size_t discTracks = quick ? 2 : 16;
        const auto framesEach = static_cast<std::int64_t>(quick ? 4 * 44100 : 74 * 60 * 44100 / 16);
        std::vector<std::int64_t> trackFrames(discTracks, framesEach);
        std::vector<std::uint8_t> pcm(static_cast<std::size_t>(framesEach) * 4 * discTracks);
        std::uint32_t state = 12345;
        for (auto& byte : pcm)
            byte = static_cast<std::uint8_t>((state = state * 1103515245u + 12345u) >> 24);
        std::uint32_t seen = 0; // what the search found, so that it is not optimised away
        QElapsedTimer timer;
        timer.start();
        ripper::CtdbChecksums sums(trackFrames);
        for (std::size_t at = 0; at < pcm.size(); at += 4 * 16384)
            sums.add(pcm.data() + at, std::min<std::size_t>(16384, (pcm.size() - at) / 4));
        const double taken = seconds(timer);
        for (int offset = -static_cast<int>(ripper::CtdbChecksums::maxOffset);
             offset <= static_cast<int>(ripper::CtdbChecksums::maxOffset); ++offset) {
            seen ^= sums.discCrc(offset);
            for (const std::uint32_t crc : sums.trackCrcs(offset))
                seen ^= crc;
        }
        const double searched = seconds(timer);
        std::printf("CTDB checksums: %.0f MB of PCM taken in %.3f s, with every offset of \u00b15 sectors %.3f s: "
                    "%.2f GB/s (goal: at least 1 GB/s) [%08x]\n",
                    static_cast<double>(pcm.size()) / 1e6, taken, searched,
                    static_cast<double>(pcm.size()) / searched / 1e9, seen);
    }
    fs::remove_all(root);
}
