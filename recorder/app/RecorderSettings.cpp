#include "recorder/app/RecorderSettings.h"

#include "platform/app/UserDefaults.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace recorder {
namespace {

QVariantMap station(const char* key, const char* url, const char* name) {
    return QVariantMap{{key, QString(url)}, {"stationName", QString(name)}, {"stationNameGiven", "1"}};
}

QString defaultDownloadPath() {
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return music.isEmpty() ? QDir::homePath() + "/Music" : music;
}

double storedSeconds(const platform::UserDefaults& defaults, const char* key) {
    bool ok = false;
    const double seconds = defaults.objectForKey(key).toDouble(&ok);
    return ok && std::isfinite(seconds) ? std::clamp(seconds, 0.0, Stream::maxCutWindow) : Stream::defaultCutWindow;
}

} // namespace

RecorderSettings::RecorderSettings(platform::UserDefaults& defaults) : defaults_(defaults) {}

// One long-lived public station by its server, five by their playlists.
QVariantList RecorderSettings::builtInStations() {
    return {
        station("serverURL", "http://stream.radioparadise.com:8000/", "Radio Paradise"),
        station("playlistURL", "https://somafm.com/groovesalad.pls", "SomaFM Groove Salad"),
        station("playlistURL", "https://somafm.com/dronezone.pls", "SomaFM Drone Zone"),
        station("playlistURL", "https://somafm.com/secretagent.pls", "SomaFM Secret Agent"),
        station("playlistURL", "https://somafm.com/lush.pls", "SomaFM Lush"),
        station("playlistURL", "https://somafm.com/indiepop.pls", "SomaFM Indie Pop Rocks!"),
    };
}

void RecorderSettings::registerDefaults() {
    defaults_.registerDefaults({{"stations", builtInStations()},
                                {"downloadPath", defaultDownloadPath()},
                                {"cutWindowBefore", Stream::defaultCutWindow},
                                {"cutWindowAfter", Stream::defaultCutWindow},
                                {"stallTimeout", Stream::defaultStallTimeout},
                                {"writeSongTags", true}});
}

std::vector<std::shared_ptr<StationDescriptor>> RecorderSettings::stations() const {
    std::vector<std::shared_ptr<StationDescriptor>> list;
    for (const auto& values : defaults_.arrayForKey("stations"))
        list.push_back(StationDescriptor::make(values));
    return list;
}

void RecorderSettings::storeStations(const std::vector<std::shared_ptr<StationDescriptor>>& stations) {
    std::vector<platform::UserDefaults::StringMap> list;
    for (const auto& descriptor : stations)
        list.push_back(descriptor->values());
    defaults_.setArray("stations", list);
}

QString RecorderSettings::downloadPath() const {
    const QString stored = defaults_.stringForKey("downloadPath");
    return stored.isEmpty() || QDir::isRelativePath(stored) ? defaultDownloadPath() : stored;
}

void RecorderSettings::setDownloadPath(const QString& path) {
    defaults_.setObject("downloadPath", path);
    defaults_.synchronize();
}

double RecorderSettings::cutWindowBefore() const { return storedSeconds(defaults_, "cutWindowBefore"); }
double RecorderSettings::cutWindowAfter() const { return storedSeconds(defaults_, "cutWindowAfter"); }

void RecorderSettings::setCutWindow(double beforeSeconds, double afterSeconds) {
    defaults_.setObject("cutWindowBefore", std::clamp(beforeSeconds, 0.0, Stream::maxCutWindow));
    defaults_.setObject("cutWindowAfter", std::clamp(afterSeconds, 0.0, Stream::maxCutWindow));
    defaults_.synchronize();
}

bool RecorderSettings::writesSongTags() const { return defaults_.objectForKey("writeSongTags").toBool(); }

void RecorderSettings::setWritesSongTags(bool on) {
    defaults_.setObject("writeSongTags", on);
    defaults_.synchronize();
}

double RecorderSettings::stallTimeout() const {
    bool ok = false;
    const double stall = defaults_.objectForKey("stallTimeout").toDouble(&ok);
    return ok && stall >= 1 && stall <= 3600 ? stall : Stream::defaultStallTimeout;
}

void RecorderSettings::configure(Stream& stream) const {
    stream.setCutWindow(cutWindowBefore(), cutWindowAfter());
    stream.setStallTimeout(stallTimeout());
    stream.setWritesTags(writesSongTags());
}

} // namespace recorder
