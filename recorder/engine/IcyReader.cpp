// The ICY reader: audio blocks of `metaint` bytes, each followed by a length byte and a metadata
// block. A non-empty metadata block with a title is a title change; the cut planner decides where
// the songs really change, around it. One planner serves the whole recording while its
// connections join one another, so that a song cut by a lost connection goes on in its file.
#include "recorder/engine/StationReader.h"

#include "platform/core/Log.h"
#include "recorder/engine/CutPlanner.h"
#include "recorder/engine/SongTag.h"
#include "recorder/engine/StationTitle.h"

#include <optional>
#include <string>

namespace recorder {
namespace {

// A song's picture is small; a station's image server that is slow gets no say in the recording.
const platform::FetchLimits pictureLimits{std::chrono::milliseconds(1500), std::chrono::seconds(2), 512 << 10};

class IcyReader final : public StationReader {
public:
    explicit IcyReader(ReadContext& context) : c_(context) {}

    void read(bool& recorded) override {
        const auto frames =
            c_.connection.audioKind() == AudioKind::Aac ? CutPlanner::Frames::Adts : CutPlanner::Frames::Mpeg;
        if (!planner_)
            startPlanner(frames);
        // A song held from the connection before goes on when this one joins it: the trimmer tells,
        // once enough of this connection's audio has come. Titles wait for that.
        joining_ = held_;
        held_ = false;
        waitingTitle_.reset();

        c_.recording();
        const std::int32_t metaint = c_.connection.metadataInterval();
        net::Bytes audio, metadata;
        try {
            while (!c_.stopRequested()) {
                const bool whole = c_.connection.readBlock(static_cast<std::size_t>(metaint), audio);
                if (!audio.empty())
                    recorded = recorded || planner_->hasSong();
                pass(c_.trimmer.pass(audio.data(), audio.size()), frames);
                if (!whole) {
                    if (c_.stopRequested())
                        break;
                    throw ConnectionLost(StationProblem::of(StationProblem::Kind::StationClosed));
                }
                if (!c_.connection.readBlock(1, metadata))
                    continue; // the loop ends on the stop, or fails on the next read
                const std::int32_t metaLength = metadata[0] * 16;
                if (metaLength == 0) {
                    if (!planner_->hasSong() && !joining_)
                        fail(StationProblem::Kind::NoSongTitles);
                    continue;
                }
                if (!c_.connection.readBlock(static_cast<std::size_t>(metaLength), metadata))
                    continue;
                const StationTitle read = titleFromMetadata(
                    std::string_view(reinterpret_cast<const char*>(metadata.data()), metadata.size()));
                if (!read.text.empty() && !read.pictureAddress.empty())
                    rememberPicture(read.text, read.pictureAddress);
                if (!read.text.empty())
                    title(read.text, frames);
                else if (!planner_->hasSong()) // a blank first title: the song is the station's for now
                    title(c_.connection.fallbackTitle(), frames);
                // A blank title later (ads, jingles) keeps the current song going.
                recorded = recorded || planner_->hasSong();
            }
        } catch (const ConnectionLost&) {
            // What arrived, and what was held back, is audio the station did send: it goes into
            // its song, which the next connection may continue.
            pass(c_.trimmer.flush(), frames);
            held_ = planner_->hasSong();
            throw;
        }
        pass(c_.trimmer.flush(), frames);
    }

    void end() override {
        endThroughPlanner(c_, planner_, writeFailed_, [this] { feed(c_.trimmer.flush()); });
        held_ = false;
    }

private:
    void startPlanner(CutPlanner::Frames frames) {
        planner_.emplace(c_.writer.planner(frames, writeFailed_));
        c_.writer.connectionStarted();
        lastTitle_.clear();
    }

    // The trimmer's verdict on this connection's start: it joins the one before, or a gap ends
    // the held song, cut short, and the next begins from the middle.
    void decided(CutPlanner::Frames frames) {
        joining_ = false;
        if (!c_.trimmer.joined()) {
            platform::log("*** The new connection does not join the one before: the song ends here");
            planner_->finish();
            c_.writer.finishSong(/*cutShort=*/true);
            startPlanner(frames);
        } else {
            platform::log("The new connection joins the one before: the song goes on");
        }
        if (auto title = std::move(waitingTitle_)) {
            waitingTitle_.reset();
            // The title that was playing goes on; another one is a title change.
            if (*title != lastTitle_ || !planner_->hasSong())
                give(*title);
        }
    }

    void pass(std::string_view audio, CutPlanner::Frames frames) {
        if (joining_ && !c_.trimmer.checking())
            decided(frames);
        feed(audio);
    }

    void title(const std::string& text, CutPlanner::Frames frames) {
        if (joining_ && !c_.trimmer.checking())
            decided(frames);
        if (joining_)
            waitingTitle_ = text;
        else
            give(text);
    }

    void give(const std::string& text) {
        lastTitle_ = text;
        planner_->titleChanged(text);
    }

    void feed(std::string_view audio) {
        c_.writer.feed(*planner_, reinterpret_cast<const std::uint8_t*>(audio.data()), audio.size());
    }

    void rememberPicture(const std::string& title, const std::string& address) {
        c_.writer.rememberPicture(title, address, [this](const std::string& at) {
            const auto response = c_.connection.fetch(at, pictureLimits);
            const bool image = response.answered && response.status == 200 && !imageType(response.body).empty();
            if (!image)
                platform::log("*** The song's picture at " + at + " could not be had: " +
                              (response.answered ? "HTTP status " + std::to_string(response.status) + " or not an image"
                                                 : response.error));
            return image ? response.body : std::string();
        });
    }

    ReadContext& c_;
    std::optional<CutPlanner> planner_;
    bool writeFailed_ = false;
    bool held_ = false;    // a song goes on past a lost connection, if the next joins it
    bool joining_ = false; // waiting for the trimmer's verdict on this connection's start
    std::optional<std::string> waitingTitle_;
    std::string lastTitle_; // the last title given to the planner
};

} // namespace

std::unique_ptr<StationReader> makeIcyReader(ReadContext& context) { return std::make_unique<IcyReader>(context); }

} // namespace recorder
