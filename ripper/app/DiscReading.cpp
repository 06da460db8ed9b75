/*
 * Reads a drive or disc image into a CD folder on a worker thread and passes what happens back as
 * reports. The callbacks given to prepareCdFolder share the worker's local variables: the table
 * callback fills the track names, the progress callback looks names up in them, paces the reading
 * and answers whether to go on, and the track callback resets the progress filter. The end report
 * goes out after prepareCdFolder returns.
 */
#include "ripper/app/DiscReading.h"

#include <chrono>

namespace ripper {

std::vector<std::string> visibleTracks(const std::vector<std::string>& names) {
    std::vector<std::string> shown;
    for (const auto& name : names)
        if (name.rfind('.', 0) != 0)
            shown.push_back(name);
    return shown;
}

void DiscReading::start(const std::string& deviceOrImage, const std::string& cacheFolder, double bytesPerSecond,
                        const CdReading& reading, Reports reports) {
    thread_.start([this, path = deviceOrImage, cache = cacheFolder, limit = bytesPerSecond, reading,
                   reports = std::move(reports)](const TaskThread::Cancelled& cancel) {
        platform::Phrase error;
        std::vector<std::string> names; // the audio tracks, in the order they are read
        int shown = -1;
        // The read limit: each sector is due at its share of the time since the reading began.
        const auto began = std::chrono::steady_clock::now();
        long long sectorsRead = 0;
        int track = 0;
        long sectorsOfTrack = 0;
        const auto folder = prepareCdFolder(
            path, cache,
            [&](const CdFolderProgress& p) {
                if (p.track != track) {
                    track = p.track;
                    sectorsOfTrack = 0;
                }
                // sectorsDone counts within one track, so only the growth since the last report is
                // added: 100 and then 250 add 100 and 150.
                sectorsRead += p.sectorsDone - sectorsOfTrack;
                sectorsOfTrack = p.sectorsDone;
                // Each deadline is measured from the beginning, so a slow stretch is made up
                // instead of delaying what follows. With a limit of 176400, 75 sectors of 2352
                // bytes are due after 1 second.
                if (limit > 0)
                    std::this_thread::sleep_until(
                        began + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(static_cast<double>(sectorsRead) * 2352 / limit)));
                const int permille = static_cast<int>(1000 * p.sectorsDone / std::max(1L, p.sectorsTotal));
                // A report goes out only when the thousandth changes; 150 of 600 sectors give 250,
                // told as 0.25. The names are empty until the table callback has run, hence the
                // bounds test.
                if (permille != shown && p.track >= 1 && static_cast<std::size_t>(p.track) <= names.size()) {
                    shown = permille;
                    thread_.post(cancel,
                                 [progressed = reports.progressed, name = names[static_cast<std::size_t>(p.track - 1)],
                                  permille] { progressed(name, permille / 1000.0); });
                }
                return !cancel->load();
            },
            &error,
            [&](const std::string& made, const std::vector<std::string>& tracks) {
                names = visibleTracks(tracks);
                thread_.post(cancel, [tableKnown = reports.tableKnown, made, names] { tableKnown(made, names); });
            },
            [&](const std::string& name) {
                // Lets the next track report even when its first value equals this track's last
                // one.
                shown = -1;
                thread_.post(cancel, [trackRead = reports.trackRead, name] { trackRead(name); });
            },
            reading);
        const bool ok = folder.has_value(), cancelled = cancel->load();
        thread_.finish(cancel, [ended = reports.ended, ok, cancelled, error] { ended(ok, cancelled, error); });
    });
}

bool DiscReading::cancel() {
    const bool going = thread_.running();
    thread_.stop();
    return going;
}

} // namespace ripper
