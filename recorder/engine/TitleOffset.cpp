#include "recorder/engine/TitleOffset.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace recorder {

// Both without the locale's decimal comma: stored and typed text is the same everywhere.
std::string offsetSecondsText(double seconds) {
    char text[32];
    const double rounded = std::round(seconds * 10) / 10 + 0.0; // no "-0.0"
    const auto [end, error] = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 1);
    return error == std::errc() ? std::string(text, end) : std::string("0.0");
}

std::optional<double> parseOffsetSeconds(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
        std::abs(seconds) > TitleOffsetLearner::range)
        return std::nullopt;
    return seconds;
}

std::string titleOffsetText(const TitleOffsetChoice& choice) {
    switch (choice.mode) {
    case TitleOffsetChoice::Mode::Learn:
        return "auto";
    case TitleOffsetChoice::Mode::Off:
        return "off";
    case TitleOffsetChoice::Mode::Set:
        break;
    }
    return offsetSecondsText(choice.seconds);
}

std::optional<TitleOffsetChoice> parseTitleOffset(std::string_view text) {
    if (text == "auto")
        return TitleOffsetChoice{};
    if (text == "off")
        return TitleOffsetChoice{TitleOffsetChoice::Mode::Off, 0};
    if (const auto seconds = parseOffsetSeconds(text))
        return TitleOffsetChoice{TitleOffsetChoice::Mode::Set, *seconds};
    return std::nullopt;
}

void TitleOffsetLearner::titleChanged(const std::vector<double>& boundaries) {
    std::vector<double> kept;
    for (const double at : boundaries)
        if (std::isfinite(at) && std::abs(at) <= range)
            kept.push_back(at);
    changes_.push_back(std::move(kept));
    while (changes_.size() > remembered)
        changes_.pop_front();
    estimate();
}

void TitleOffsetLearner::forget() {
    changes_.clear();
    offset_.reset();
}

namespace {

// The candidates of the changes that agree with a place, each change's nearest, within `agreement`.
std::vector<double> agreeingWith(const std::deque<std::vector<double>>& changes, double place, double agreement) {
    std::vector<double> agreeing;
    for (const auto& change : changes) {
        double nearest = 0, distance = agreement + 1;
        for (const double at : change)
            if (std::abs(at - place) < distance) {
                distance = std::abs(at - place);
                nearest = at;
            }
        if (distance <= agreement)
            agreeing.push_back(nearest);
    }
    return agreeing;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

void TitleOffsetLearner::estimate() {
    // The latest changes vote; the place they choose is then measured over every change kept.
    const std::deque<std::vector<double>> voters(
        changes_.end() - static_cast<std::ptrdiff_t>(std::min(changes_.size(), voting)), changes_.end());
    std::size_t looked = 0; // changes with any candidate: a change without gaps says nothing
    for (const auto& change : voters)
        looked += !change.empty();
    // Each candidate is a place the votes may gather at; the place is moved to the middle of the
    // candidates that agree with it (twice), so that a cluster is found whole, not from its edge.
    std::size_t bestVotes = 0;
    double bestPlace = 0, bestSpread = 0;
    for (const auto& change : voters)
        for (double place : change) {
            std::vector<double> agreeing = agreeingWith(voters, place, agreement);
            for (int step = 0; step < 2 && !agreeing.empty(); ++step) {
                place = median(agreeing);
                agreeing = agreeingWith(voters, place, agreement);
            }
            if (agreeing.empty())
                continue;
            const auto [low, high] = std::minmax_element(agreeing.begin(), agreeing.end());
            const double spread = *high - *low;
            const bool better = agreeing.size() > bestVotes || (agreeing.size() == bestVotes && spread < bestSpread);
            if (better) {
                bestVotes = agreeing.size();
                bestPlace = median(agreeing);
                bestSpread = spread;
            }
        }
    // Two thirds of the changes that found gaps must agree: a decoy's place (a quiet passage
    // inside a song) gathers a few votes by chance, never that many.
    if (bestVotes < needed || 3 * bestVotes < 2 * looked)
        return; // not (or no longer clearly) learned: an offset learned before holds until another is
    // A learned offset gives way only to a place the latest changes agree on more.
    if (offset_ && std::abs(bestPlace - *offset_) > agreement &&
        agreeingWith(voters, *offset_, agreement).size() >= bestVotes)
        return;
    // Every kept change that agrees with the place measures it: the jitter of one title averages out.
    offset_ = median(agreeingWith(changes_, bestPlace, agreement));
}

} // namespace recorder
