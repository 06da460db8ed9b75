// The HLS reader: the station's media playlist polled as often as it asks, each new segment
// fetched once and in order, its AAC audio cut into songs as an AAC station's is. The segments'
// sequence numbers carry the recording through reconnections: a connection that goes on with
// the segment after the last one taken continues the song in progress.
#include "recorder/engine/StationReader.h"

#include "platform/core/Log.h"
#include "recorder/engine/CutPlanner.h"
#include "recorder/engine/Hls.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace recorder {
namespace {

// A playlist is small and quick; a segment (a few seconds of audio) may take longer.
const platform::FetchLimits hlsPlaylistLimits{std::chrono::seconds(10), std::chrono::seconds(20), 1 << 20};
const platform::FetchLimits hlsSegmentLimits{std::chrono::seconds(10), std::chrono::seconds(60), 32 << 20};

class HlsReader final : public StationReader {
public:
    explicit HlsReader(ReadContext& context) : c_(context) {}

    void read(bool& recorded) override {
        // The connection that showed the playlist is done with: playlists and segments are fetched
        // one by one, each its own request.
        c_.connection.close();
        std::string media = c_.connection.hlsAddress();
        std::string text = fetchPlaylist(media);
        if (c_.stopRequested())
            return;
        if (const auto variants = hlsVariants(text, media); !variants.empty()) {
            const auto chosen = chosenVariant(variants);
            if (!chosen)
                fail(StationProblem::Kind::HlsCodecs, variants.front().codecs);
            media = chosen->address;
            platform::log("HLS: recording the variant of " + std::to_string(chosen->bandwidth) + " bit/s, " + media);
            text = fetchPlaylist(media);
        }
        if (!planner_)
            startPlanner();
        const bool held = held_;
        held_ = false;

        auto lastNew = std::chrono::steady_clock::now();
        bool receiving = false; // audio has come on this connection
        bool firstLook = true;
        try {
            while (!c_.stopRequested()) {
                const HlsMediaPlaylist playlist = hlsMediaPlaylist(text, media);
                if (playlist.fragmented)
                    fail(StationProblem::Kind::HlsFragmented);
                if (playlist.encrypted)
                    fail(StationProblem::Kind::HlsEncrypted);
                const double target = playlist.targetSeconds > 0 ? std::min(playlist.targetSeconds, 60.0) : 10.0;
                // A recording begins a few segments from the live end, as players do.
                std::size_t next = playlist.segments.size() > 3 ? playlist.segments.size() - 3 : 0;
                if (lastSegment_) {
                    next = 0;
                    while (next < playlist.segments.size() && playlist.segments[next].sequence <= *lastSegment_)
                        ++next;
                    const bool missed =
                        next == 0 && !playlist.segments.empty() && playlist.segments[0].sequence > *lastSegment_ + 1;
                    if (missed) {
                        StreamNotice notice;
                        notice.kind = StreamNotice::Kind::SegmentsMissed;
                        notice.count = playlist.segments[0].sequence - *lastSegment_ - 1;
                        notice.seconds = static_cast<double>(notice.count) * target;
                        c_.notice(notice);
                    }
                    // The song held from the connection before goes on unless segments were missed.
                    if (firstLook && held && missed) {
                        planner_->finish();
                        c_.writer.finishSong(/*cutShort=*/true);
                        startPlanner();
                    }
                }
                firstLook = false;
                bool fetched = false;
                for (; next < playlist.segments.size() && !c_.stopRequested(); ++next) {
                    const HlsSegment& segment = playlist.segments[next];
                    const auto response = c_.connection.fetch(segment.address, hlsSegmentLimits);
                    if (c_.stopRequested())
                        break;
                    if (!response.answered)
                        throw ConnectionLost(
                            StationProblem::fetchFailed(StationProblem::Kind::HlsSegmentFailed, response));
                    lastSegment_ = segment.sequence;
                    fetched = true;
                    lastNew = std::chrono::steady_clock::now();
                    if (response.status != 200) {
                        StreamNotice notice;
                        notice.kind = StreamNotice::Kind::SegmentStatus;
                        notice.count = segment.sequence;
                        notice.status = response.status;
                        notice.seconds = segment.seconds;
                        c_.notice(notice);
                        continue;
                    }
                    const SegmentAudio audio = segmentAudio(response.body);
                    if (audio.kind == SegmentAudio::Kind::FragmentedMp4)
                        fail(StationProblem::Kind::HlsFragmented);
                    take(segment, audio);
                    if (!audio.adts.empty() && !receiving) {
                        receiving = true;
                        c_.recording();
                    }
                    recorded = recorded || receiving;
                }
                if (c_.stopRequested())
                    break;
                if (playlist.ended)
                    throw ConnectionLost(StationProblem::of(StationProblem::Kind::StationClosed));
                const double stall = std::max(c_.connection.stallSeconds(), 3 * target);
                if (std::chrono::steady_clock::now() - lastNew > std::chrono::duration<double>(stall))
                    throw ConnectionLost(StationProblem::stalled(stall));
                // As the playlist asks: again after its target duration, or half of it when it had nothing new.
                const auto pause = std::chrono::duration<double>(fetched ? target : target / 2);
                if (!c_.wait(std::chrono::duration_cast<std::chrono::milliseconds>(pause)))
                    break;
                text = fetchPlaylist(media);
            }
        } catch (const ConnectionLost&) {
            held_ = planner_->hasSong();
            throw;
        }
    }

    void end() override {
        endThroughPlanner(c_, planner_, writeFailed_);
        held_ = false;
    }

private:
    void startPlanner() {
        planner_.emplace(c_.writer.planner(CutPlanner::Frames::Adts, writeFailed_));
        c_.writer.connectionStarted();
    }

    // A playlist that cannot be had is a lost connection: the recording reconnects.
    std::string fetchPlaylist(const std::string& address) {
        auto response = c_.connection.fetch(address, hlsPlaylistLimits);
        if (!c_.stopRequested() && !response.answered)
            throw ConnectionLost(StationProblem::fetchFailed(StationProblem::Kind::HlsPlaylistFailed, response));
        if (!c_.stopRequested() && response.status != 200) {
            StationProblem problem = StationProblem::of(StationProblem::Kind::HlsPlaylistStatus);
            problem.number = response.status;
            throw ConnectionLost(problem);
        }
        return response.body;
    }

    // A segment's audio, with the titles it carries at their places.
    void take(const HlsSegment& segment, const SegmentAudio& audio) {
        std::vector<SegmentAudio::Title> titles;
        if (!segment.title.empty())
            titles.push_back({0, segment.title});
        titles.insert(titles.end(), audio.titles.begin(), audio.titles.end());
        // Audio before any title is the station's song for now (or, after a reconnect, the one of
        // the title in force).
        std::size_t at = 0;
        const auto feedUpTo = [&](std::size_t until) {
            if (until <= at)
                return;
            if (!planner_->hasSong())
                planner_->titleChanged(title_.empty() ? c_.connection.fallbackTitle() : title_);
            c_.writer.feed(*planner_, reinterpret_cast<const std::uint8_t*>(audio.adts.data()) + at, until - at);
            at = until;
        };
        for (const auto& title : titles) {
            feedUpTo(std::min(title.at, audio.adts.size()));
            if (title.text != title_ || !planner_->hasSong()) {
                title_ = title.text;
                planner_->titleChanged(title.text);
            }
        }
        feedUpTo(audio.adts.size());
    }

    ReadContext& c_;
    std::optional<CutPlanner> planner_;
    bool writeFailed_ = false;
    bool held_ = false;
    std::optional<std::uint64_t> lastSegment_; // the last segment taken, through reconnects
    std::string title_;                        // the title in force
};

} // namespace

std::unique_ptr<StationReader> makeHlsReader(ReadContext& context) { return std::make_unique<HlsReader>(context); }

} // namespace recorder
