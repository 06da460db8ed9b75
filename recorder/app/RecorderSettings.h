#pragma once

#include "recorder/engine/Stream.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <vector>

namespace platform {
class UserDefaults;
}

namespace recorder {

// Aircask's settings as both the window and the command line read them: the saved stations, the
// download folder, the cut's search window, the stall limit and the song tags. A setting changed
// in one holds in the other.
class RecorderSettings {
public:
    explicit RecorderSettings(platform::UserDefaults& defaults);

    // The values of a fresh install, answering every key that has no readable stored value.
    void registerDefaults();
    // The six long-lived public stations of a fresh install.
    static QVariantList builtInStations();

    std::vector<std::shared_ptr<StationDescriptor>> stations() const;
    void storeStations(const std::vector<std::shared_ptr<StationDescriptor>>& stations);

    // The folder that holds the station folders: the stored one when it is an absolute path,
    // else the desktop's Music folder.
    QString downloadPath() const;
    void setDownloadPath(const QString& path);
    // The cut's search window in seconds, as stored (each 0 to 30; 5 unless set).
    double cutWindowBefore() const;
    double cutWindowAfter() const;
    void setCutWindow(double beforeSeconds, double afterSeconds);
    // Whether song files begin with a tag ("writeSongTags", on unless turned off).
    bool writesSongTags() const;
    void setWritesSongTags(bool on);
    // No audio for this long counts as a lost connection ("stallTimeout", 1 s to an hour).
    double stallTimeout() const;

    // Gives a stream the settings in force.
    void configure(Stream& stream) const;

    platform::UserDefaults& defaults() const { return defaults_; }

private:
    platform::UserDefaults& defaults_;
};

} // namespace recorder
