// The Ogg reader: one file per chain link, each a whole stream of its own (the link's header
// pages, then its audio pages as the station sent them), named by its comment header. A page the
// station sends again after a reconnection (a new listener's burst) is written once.
#include "recorder/engine/StationReader.h"

#include "platform/core/Log.h"
#include "recorder/engine/OggPages.h"

#include <optional>
#include <utility>
#include <vector>

namespace recorder {
namespace {

// An Ogg link whose headers grow beyond this (pictures in its comments) is written unnamed.
constexpr std::size_t maxOggHeaderBytes = 4 << 20;

class OggReader final : public StationReader {
public:
    explicit OggReader(ReadContext& context) : c_(context) {}

    void read(bool& recorded) override {
        c_.recording();
        c_.writer.connectionStarted();
        reader_ = OggPageReader();
        headers_.reset();
        pending_.clear();
        pendingBytes_ = 0;
        afterFirstPage_ = false;
        linkSeen_ = false;

        net::Bytes received;
        try {
            while (!c_.stopRequested()) {
                const bool open = c_.connection.readBlock(1, received);
                if (open)
                    c_.connection.takeBuffered(received);
                reader_.add(received.data(), received.size());
                while (auto page = reader_.next())
                    take(std::move(*page), recorded);
                flush();
                if (!open) {
                    if (c_.stopRequested())
                        break;
                    throw ConnectionLost(StationProblem::of(StationProblem::Kind::StationClosed));
                }
            }
        } catch (const ConnectionLost&) {
            if (!pending_.empty())
                beginSong();
            flush();
            c_.writer.finishSong(/*cutShort=*/true);
            throw;
        }
        if (!pending_.empty())
            beginSong(); // a stop while a link's headers came: they are kept too
        flush();
    }

    void end() override { c_.writer.endRecording(/*cutShort=*/true); }

private:
    // Pages for the current file are gathered and written together, once per read.
    void flush() {
        c_.writer.live()->push(AudioFormat::Ogg, batch_.data(), batch_.size());
        c_.writer.writeAudio(batch_.data(), batch_.size());
        batch_.clear();
    }

    void writePage(const OggPage& page) {
        batch_.insert(batch_.end(), page.bytes.begin(), page.bytes.end());
        if (lastPage_ && lastPage_->first == page.serial)
            lastPage_->second = std::max(lastPage_->second, page.sequence);
        else
            lastPage_ = std::pair(page.serial, page.sequence);
        if (page.granule >= 0 && rate_ > 0) {
            lastGranule_ = std::max(lastGranule_, page.granule);
            c_.writer.setSongSeconds(static_cast<double>(std::max<std::int64_t>(0, lastGranule_ - preSkip_)) / rate_);
        }
    }

    // The link's headers are whole (or never will be): its song begins, the song before ends.
    void beginSong() {
        std::string title = headers_ ? headers_->title() : std::string();
        if (title.empty())
            title = c_.connection.fallbackTitle();
        flush();
        c_.writer.setExtension(headers_ && headers_->codec() == OggCodec::Opus ? ".opus" : ".ogg");
        c_.writer.startSong(title);
        rate_ = headers_ ? headers_->granuleRate() : 0;
        preSkip_ = headers_ ? headers_->preSkip() : 0;
        lastGranule_ = -1;
        std::vector<std::uint8_t> headers;
        for (const auto& page : pending_)
            headers.insert(headers.end(), page.bytes.begin(), page.bytes.end());
        c_.writer.live()->setOggHeaders(headers.data(), headers.size()); // for a listener who comes later
        for (const auto& page : pending_)
            writePage(page);
        pending_.clear();
        pendingBytes_ = 0;
        headers_.reset();
    }

    void take(OggPage&& page, bool& recorded) {
        if (page.first && !afterFirstPage_) { // a new link
            if (headers_)
                beginSong(); // the one before never finished its headers: kept as it came
            headers_.emplace();
            // Pages are sent again only at the start of a connection; a later link may reuse a serial.
            if (linkSeen_)
                lastPage_.reset();
            linkSeen_ = true;
        }
        afterFirstPage_ = page.first; // grouped streams begin together
        if (headers_) {
            pendingBytes_ += page.bytes.size();
            pending_.push_back(std::move(page));
            if (!headers_->add(pending_.back()) || pendingBytes_ > maxOggHeaderBytes)
                beginSong();
            return;
        }
        // A page the station sends again after a reconnect (a new listener's burst) is written once.
        if (lastPage_ && lastPage_->first == page.serial && page.sequence <= lastPage_->second)
            return;
        if (!c_.writer.hasSong()) {
            // Audio without its link's headers cannot make a file anyone could play.
            platform::log("*** Stream, an Ogg page before any headers was passed over");
            return;
        }
        writePage(page);
        recorded = true;
    }

    ReadContext& c_;
    OggPageReader reader_;
    std::optional<OggLinkHeaders> headers_; // while a link's header pages come
    std::vector<OggPage> pending_;          // the link's pages until its headers are whole
    std::size_t pendingBytes_ = 0;
    bool afterFirstPage_ = false; // the page before was a link's first
    bool linkSeen_ = false;       // a link has begun on this connection
    std::uint32_t rate_ = 0, preSkip_ = 0;
    std::int64_t lastGranule_ = -1;
    std::vector<std::uint8_t> batch_;
    // The page last written, through reconnects: a page sent again is written once.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> lastPage_; // serial, sequence
};

} // namespace

std::unique_ptr<StationReader> makeOggReader(ReadContext& context) { return std::make_unique<OggReader>(context); }

} // namespace recorder
