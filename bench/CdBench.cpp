// Reading a disc image into a CD folder (paranoia reads, AIFF files) against a plain copy of
// the image's .bin file, in the same run: bytes per second of each and their ratio; and the
// AccurateRip checksums of the image's audio in memory (goal: at least 1 GB/s, so that verifying
// never holds a rip back). `--quick`: two short tracks, one round.
#include "ripper/lookup/AccurateRip.h"
#include "ripper/source/CdFolder.h"
#include "tests/support/DiscImage.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::string(argv[1]) == "--quick";
    namespace fs = std::filesystem;
    using Clock = std::chrono::steady_clock;
    char pattern[] = "/tmp/discwell-cdbench-XXXXXX";
    const fs::path root = ::mkdtemp(pattern);
    const std::string cue = testsupport::makeDiscImage(
        root.string(),
        quick ? std::vector<double>{220, 247} : std::vector<double>{220, 247, 262, 294, 330, 349, 392, 440},
        quick ? 4.0 : 30.0);
    const auto bytes = static_cast<double>(fs::file_size(root / "disc.bin"));

    double copy = 1e9, extract = 1e9;
    for (int round = 0; round < (quick ? 1 : 3); ++round) {
        fs::remove(root / "copy.bin");
        auto start = Clock::now();
        fs::copy_file(root / "disc.bin", root / "copy.bin");
        copy = std::min(copy, std::chrono::duration<double>(Clock::now() - start).count());

        fs::remove_all(root / "cache");
        platform::Phrase error;
        start = Clock::now();
        if (!ripper::prepareCdFolder(cue, (root / "cache").string(), {}, &error))
            std::fprintf(stderr, "extraction failed: %s\n", error.text().c_str());
        extract = std::min(extract, std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::printf("%.0f MB image: extraction %.0f MB/s, plain copy %.0f MB/s, ratio %.3f\n", bytes / 1e6,
                bytes / extract / 1e6, bytes / copy / 1e6, copy / extract);

    // The whole image as one track in memory, both checksums as the verifier takes them.
    std::vector<std::uint32_t> frames(static_cast<std::size_t>(bytes) / 4);
    if (std::FILE* in = std::fopen((root / "disc.bin").c_str(), "rb")) {
        if (std::fread(frames.data(), 4, frames.size(), in) != frames.size())
            std::fprintf(stderr, "the image could not be read\n");
        std::fclose(in);
    }
    double summing = 1e9;
    std::uint32_t seen = 0;
    for (int round = 0; round < (quick ? 1 : 5); ++round) {
        const auto start = Clock::now();
        ripper::AccurateRipSummer summer(frames.size(), true, true);
        summer.add(frames.data(), frames.size());
        seen ^= summer.sums().v1 ^ summer.sums().v2;
        summing = std::min(summing, std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::printf("AccurateRip checksums %.0f MB/s (goal: at least 1000) [%08x]\n", bytes / summing / 1e6, seen);
    fs::remove_all(root);
}
