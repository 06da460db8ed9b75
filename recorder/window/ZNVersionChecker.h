#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QDialog;
class QLabel;
class QTextBrowser;

namespace platform {
class Desktop;
class Mailbox;
class UserDefaults;
} // namespace platform

namespace recorder {

// Asks the update feed (an address the user configured; nothing is asked without one) for the newest version
// ("version|download URL|release notes URL") on a worker thread and, when there is something to say, shows the update
// panel (with the release notes) or, for a check the user asked for, the up-to-date panel. The worker only fetches and
// decides; it posts its outcome to the window's thread through a mailbox, where the panels are filled and shown. A
// version the user chose to ignore is kept in the defaults under "ZNVersionChecker".
class ZNVersionChecker : public QObject {
    Q_OBJECT
public:
    ZNVersionChecker(platform::UserDefaults& defaults, platform::Desktop& desktop, QString applicationName,
                     QString applicationVersion, QObject* parent = nullptr);
    ~ZNVersionChecker() override;

    void setVersionURL(const QString& url) { versionURL_ = url; }
    // Starts a check unless one runs.
    void checkVersionUserInitiated(bool userInitiated);
    bool isChecking() const { return checking_; }

    QString applicationName() const { return applicationName_; }
    QString applicationVersion() const { return applicationVersion_; }

    QDialog* updateExistsPanel() const { return updateExistsPanel_.get(); }
    QDialog* noUpdatePanel() const { return noUpdatePanel_.get(); }
    QString updateExistsTitle() const;
    QString noUpdateTitle() const;
    QTextBrowser* updateExistsDescription() const { return description_; }

    // The update panel's buttons.
    void downloadUpdate();
    void ignoreUpdate();
    void notifyLater();

    // Compares versions number by number ("0.11" is newer than "0.9", "1.2" equals "1.2.0");
    // each component counts by its leading digits. Negative, 0 or positive as a is older, the
    // same or newer.
    static int compareVersions(const QString& a, const QString& b);
    // Whether an address from the feed may be handed to the desktop or fetched: http or https.
    static bool isWebAddress(const QString& url);

private:
    struct Check;
    void checkEnded(const Check& check);

    platform::Mailbox* mailbox_;
    platform::UserDefaults& defaults_;
    platform::Desktop& desktop_;
    QString applicationName_;
    QString applicationVersion_;
    QString versionURL_;
    QString downloadURL_;
    QString remoteVersion_;
    bool checking_ = false;
    std::unique_ptr<QDialog> updateExistsPanel_;
    std::unique_ptr<QDialog> noUpdatePanel_;
    QLabel* updateTitle_ = nullptr;
    QLabel* noUpdateTitle_ = nullptr;
    QTextBrowser* description_ = nullptr;
};

} // namespace recorder
