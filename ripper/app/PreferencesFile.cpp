/*
 * Locates the settings file and loads it over the defaults built into the program. Reading gives a
 * usable result even when the file is missing or does not parse, since an empty dictionary then
 * stands in for it.
 */
#include "ripper/app/PreferencesFile.h"

#include "platform/app/UserDefaults.h"
#include "platform/core/Files.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

// Outside the namespace because Q_INIT_RESOURCE declares a function, which would otherwise be
// looked for inside `ripper`.
static void loadDefaultsResource() { Q_INIT_RESOURCE(defaults); }

namespace ripper {

QString defaultPreferencesPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Discwell/com.Quarnel.Discwell.plist";
}

platform::PlistDict freshInstallPreferences() {
    loadDefaultsResource();
    QFile defaults(":/discwell/Default.cfg");
    if (!defaults.open(QIODevice::ReadOnly))
        return {};
    return platform::parsePropertyList(defaults.readAll().toStdString()).value_or(platform::PlistDict{});
}

LoadedPreferences readPreferencesFile(const QString& path) {
    LoadedPreferences loaded;
    std::optional<platform::PlistDict> stored;
    // A file that does not exist is a first start, not damage.
    if (QFile::exists(path)) {
        stored = platform::readPropertyList(path.toStdString());
        loaded.damaged = !stored;
    }
    // load() stands left of `||` so that it runs even when parsing has already failed.
    loaded.damaged =
        !loaded.preferences
             .load(stored.value_or(platform::PlistDict{}), freshInstallPreferences(), QDir::homePath().toStdString())
             .empty() ||
        loaded.damaged;
    if (loaded.damaged) {
        loaded.damagedCopy = QString::fromStdString(platform::keepDamagedCopy(path.toStdString()));
        loaded.damageNotice = platform::damagedSettingsNotice(path, loaded.damagedCopy);
    }
    return loaded;
}

QString defaultCdCacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Discwell";
}

} // namespace ripper
