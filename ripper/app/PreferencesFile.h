#pragma once

#include "ripper/app/RipperPreferences.h"

#include <QString>

namespace ripper {

// "~/.config/Discwell/com.Quarnel.Discwell.plist": the window's and the command line's settings.
QString defaultPreferencesPath();
// What a fresh install has (the defaults resource, "Default.cfg").
platform::PlistDict freshInstallPreferences();

struct LoadedPreferences {
    RipperPreferences preferences;
    bool damaged = false; // the file could not be read whole: some values are the fresh install's
    QString damagedCopy;  // where the damaged file was copied aside ("" when whole, or no copy)
    QString damageNotice; // what to tell the user once ("" when whole), as Aircask words it
};

// The preferences file read over the fresh install's values. A file that cannot be read whole is
// copied aside at once, before anything could write over it.
LoadedPreferences readPreferencesFile(const QString& path);

// Where discs read from a drive are kept, and edited titles with their disc.
QString defaultCdCacheFolder();

} // namespace ripper
