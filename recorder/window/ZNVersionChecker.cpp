/*
 * A check passes through three stages: the calling thread copies the settings it needs, a detached
 * thread fetches the feed and chooses an outcome, and the posted checkEnded stores the result and
 * fills a panel. The flag that blocks a second check is raised before the thread starts and
 * lowered in checkEnded, so it stays up for the whole trip. The update panel's buttons work on the
 * version and address stored by the last ended check. What they write to the defaults is read at
 * the start of the next check and decides whether an unasked one speaks up.
 */
#include "recorder/window/ZNVersionChecker.h"

#include "platform/app/Mailbox.h"
#include "platform/app/UserDefaults.h"
#include "platform/core/Log.h"
#include "platform/core/Url.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MainWindow.h"
#include "recorder/app/RecorderSettings.h"
#include "ui_ZNInternetVersion.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <thread>

namespace recorder {
namespace {

// The limits hold for each fetch on its own, and a check may fetch twice, first the feed and then
// the notes. 4u << 20 is 4194304.
const platform::FetchLimits fetchLimits{std::chrono::seconds(10), std::chrono::seconds(20), 4u << 20};

// Subtracting the panel's own centre turns the screen's centre into a top-left corner: with
// 1920x1040 available and a 400x200 panel, (959, 519) minus (199, 99) gives (760, 420). Without a
// primary screen the panel is shown unmoved. Raising and activating matter when the panel is
// already open behind another window.
void centreAndShow(QDialog* panel) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        panel->move(screen->availableGeometry().center() - panel->rect().center());
    panel->show();
    panel->raise();
    panel->activateWindow();
}

} // namespace

// What the worker hands to the main thread.
struct ZNVersionChecker::Check {
    // Nothing is what an unasked check leaves when it has no update to offer. It is still posted,
    // because checkEnded has to lower the checking flag.
    enum class Outcome { Nothing, Update, UpToDate, Failed };
    Outcome outcome = Outcome::Nothing;
    QString remoteVersion, downloadURL, notes;
    bool notesAreHtml = false;
};

ZNVersionChecker::ZNVersionChecker(platform::UserDefaults& defaults, platform::Desktop& desktop,
                                   QString applicationName, QString applicationVersion, QObject* parent)
    : QObject(parent), mailbox_(new platform::Mailbox(this)), defaults_(defaults), desktop_(desktop),
      applicationName_(std::move(applicationName)), applicationVersion_(std::move(applicationVersion)) {
    // The panels have no Qt parent, so the unique_ptr members are their sole owners. The local ui
    // only holds pointers to widgets that belong to the dialog, which is why the two kept below
    // outlive it.
    updateExistsPanel_ = std::make_unique<QDialog>();
    Ui::ZNInternetVersion ui;
    ui.setupUi(updateExistsPanel_.get());
    updateTitle_ = ui.updateExistsTitle;
    description_ = ui.updateExistsDescription;
    connect(ui.downloadButton, &QPushButton::clicked, this, &ZNVersionChecker::downloadUpdate);
    connect(ui.ignoreButton, &QPushButton::clicked, this, &ZNVersionChecker::ignoreUpdate);
    connect(ui.laterButton, &QPushButton::clicked, this, &ZNVersionChecker::notifyLater);

    noUpdatePanel_ = std::make_unique<QDialog>();
    noUpdatePanel_->setWindowTitle(tr("Software Update"));
    auto* layout = new QVBoxLayout(noUpdatePanel_.get());
    noUpdateTitle_ = new QLabel(noUpdatePanel_.get());
    layout->addWidget(noUpdateTitle_);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, noUpdatePanel_.get());
    connect(ok, &QDialogButtonBox::accepted, noUpdatePanel_.get(), &QDialog::accept);
    layout->addWidget(ok);
    platform::fitTitle(noUpdatePanel_.get());
}

// Defined here because the header only forward-declares QDialog, and unique_ptr needs the full
// type to delete it.
ZNVersionChecker::~ZNVersionChecker() = default;

// Uses no member, so the worker may call it off the main thread. "1.10b3" against "1.9" compares 1
// with 1, then 10 with 9, and returns 1. Text after the digits is dropped, so "1.2b1" and "1.2b2"
// are equal.
int ZNVersionChecker::compareVersions(const QString& a, const QString& b) {
    const QStringList left = a.trimmed().split('.'), right = b.trimmed().split('.');
    // A missing component, or one that starts with no digit, counts as 0. Stopping at 15 digits
    // keeps the number within a long long.
    const auto component = [](const QStringList& parts, qsizetype i) {
        if (i >= parts.size())
            return 0LL;
        const QString& part = parts[i];
        qsizetype digits = 0;
        while (digits < part.size() && digits < 15 && part[digits].isDigit())
            ++digits;
        return part.left(digits).toLongLong();
    };
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const long long x = component(left, i), y = component(right, i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool ZNVersionChecker::isWebAddress(const QString& url) {
    const auto parsed = platform::Url::parse(url.trimmed().toStdString());
    return parsed && (parsed->scheme == "http" || parsed->scheme == "https") && !parsed->host.empty();
}

QString ZNVersionChecker::updateExistsTitle() const { return updateTitle_->text(); }
QString ZNVersionChecker::noUpdateTitle() const { return noUpdateTitle_->text(); }

void ZNVersionChecker::checkVersionUserInitiated(bool userInitiated) {
    // A request made during a check is dropped, and the running check keeps its own userInitiated.
    if (versionURL_.isEmpty() || isChecking())
        return;
    checking_ = true;
    const std::string url = versionURL_.toStdString();
    const QString local = applicationVersion_;
    const QString ignored = defaults_.stringForKey(settingsKey::ignoredVersion);
    // The worker prepares data only; it touches no widget. A fetch may outlive the window (it
    // gives up within its limits), so the worker is not waited for: it posts to the mailbox's
    // address, which drops its news once the checker is gone.
    std::thread([checker = this, address = mailbox_->address(), url, local, ignored, userInitiated] {
        Check check;
        const auto body = platform::fetchText(url, fetchLimits);
        // No body and a body with fewer than three fields end the same way, as a failed check.
        // Fields after the third are ignored.
        const QStringList fields = body ? QString::fromStdString(*body).split('|') : QStringList();
        if (fields.size() < 3) {
            platform::log("ZNVersionChecker: Connection error.");
            if (userInitiated)
                check.outcome = Check::Outcome::Failed; // asked for: said, not only logged
        } else {
            check.remoteVersion = fields[0].trimmed();
            check.downloadURL = fields[1].trimmed();
            const QString notesURL = fields[2];
            // With 1.4 ignored, an unasked check stays silent about 1.4 but offers 1.5. A check
            // the user asked for offers 1.4 again.
            const bool newer = compareVersions(check.remoteVersion, local) > 0;
            if (newer && !isWebAddress(check.downloadURL)) {
                // Only a web address is handed to the desktop: a feed cannot make it run a file.
                platform::log("ZNVersionChecker: the download address is not a web address: " +
                              check.downloadURL.toStdString());
                if (userInitiated)
                    check.outcome = Check::Outcome::UpToDate;
            } else if (newer &&
                       (ignored.isEmpty() || compareVersions(check.remoteVersion, ignored) > 0 || userInitiated)) {
                check.outcome = Check::Outcome::Update;
                // Notes are fetched from the web only, never from a file of this machine.
                const auto bytes =
                    isWebAddress(notesURL) ? platform::fetchText(notesURL.toStdString(), fetchLimits) : std::nullopt;
                if (notesURL.endsWith("rtf") || notesURL.endsWith("rtfd")) {
                    check.notes = notesURL; // rich text of that kind has no reader here: the link stands in
                } else if (notesURL.endsWith("html") || notesURL.endsWith("htm")) {
                    // If the page could not be fetched, its address is shown instead, and
                    // notesAreHtml stays false so that it is set as plain text.
                    check.notes = bytes ? QString::fromStdString(*bytes) : notesURL;
                    check.notesAreHtml = bytes.has_value();
                } else {
                    check.notes = bytes ? QString::fromStdString(*bytes) : notesURL;
                }
            } else if (userInitiated) {
                // A newer version never gets here when the user asked, so an ignored one is not
                // reported as up to date.
                check.outcome = Check::Outcome::UpToDate;
            }
        }
        // The checker is only touched by the posted work, which runs while the mailbox lives.
        address->post([checker, check = std::move(check)] { checker->checkEnded(check); });
    }).detach();
}

void ZNVersionChecker::checkEnded(const Check& check) {
    checking_ = false;
    // Stored before a panel is shown, since the buttons read both members.
    remoteVersion_ = check.remoteVersion;
    downloadURL_ = check.downloadURL;
    if (check.outcome == Check::Outcome::Update) {
        if (check.notesAreHtml)
            description_->setHtml(check.notes);
        else
            description_->setPlainText(check.notes);
        // Both values go into one arg call, which fills the markers in a single pass, so a "%2"
        // inside the feed's version is left as it is.
        updateTitle_->setText(tr("A new version (%1) of %2 was found!").arg(remoteVersion_, applicationName_));
        centreAndShow(updateExistsPanel_.get());
    } else if (check.outcome == Check::Outcome::Failed) {
        noUpdateTitle_->setText(tr("%1 could not check for updates: the update feed %2 did not answer with a version.")
                                    .arg(applicationName_, versionURL_));
        noUpdateTitle_->setWordWrap(true);
        centreAndShow(noUpdatePanel_.get());
    } else if (check.outcome == Check::Outcome::UpToDate) {
        noUpdateTitle_->setText(tr("%1 (%2) is up to date.").arg(applicationName_, applicationVersion_));
        centreAndShow(noUpdatePanel_.get());
    }
}

void ZNVersionChecker::downloadUpdate() {
    updateExistsPanel_->hide();
    if (isWebAddress(downloadURL_) && !desktop_.openURL(downloadURL_))
        platform::showHandOffFailure(nullptr, tr("No web browser could open %1.").arg(downloadURL_));
    // Downloading also marks the version as ignored: unasked checks stay quiet until the feed
    // names a newer one.
    ignoreUpdate();
}

void ZNVersionChecker::ignoreUpdate() {
    updateExistsPanel_->hide();
    defaults_.setObject(settingsKey::ignoredVersion, remoteVersion_);
    defaults_.synchronize();
}

// Clears whatever version was ignored, so the next check offers this one again even if nobody
// asked for it.
void ZNVersionChecker::notifyLater() {
    updateExistsPanel_->hide();
    defaults_.removeObject(settingsKey::ignoredVersion);
    defaults_.synchronize();
}

} // namespace recorder
