/*
 * Writes the help page to the cache folder at each show() and offers that file to the desktop.
 * Only when the desktop refuses is a dialog built, once, then hidden on close and shown again
 * later. The language is settled in the constructor, so a later change of language does not reach
 * an existing object. A parent, if given, owns the dialog, so show() must not be called after the
 * parent is gone.
 */
#include "platform/ui/HelpPage.h"

#include "platform/app/Translations.h"
#include "platform/ui/Desktop.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <utility>

namespace platform {

QString resourceFile(const QString& resource, const QString& name) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(folder);
    const QString path = folder + "/" + name;
    // QFile::copy() does not overwrite, so without this a page left by an earlier run would stay
    // in place.
    QFile::remove(path);
    QFile::copy(resource, path);
    return path;
}

HelpPage::HelpPage(Desktop& desktop, QWidget* parent, const QString& resource, QString title)
    : desktop_(desktop), parent_(parent), resource_(localizedResource(resource, chosenLanguage())),
      title_(std::move(title)) {}

void HelpPage::show() {
    if (desktop_.openFile(resourceFile(resource_, QFileInfo(resource_).fileName())))
        return;
    // No browser took it: the page in a window of its own.
    if (!window_) {
        window_ = new QDialog(parent_);
        window_->setObjectName("helpWindow");
        window_->setWindowTitle(title_);
        window_->resize(640, 560);
        auto* layout = new QVBoxLayout(window_);
        auto* text = new QTextBrowser(window_);
        text->setObjectName("helpText");
        text->setOpenExternalLinks(true);
        QFile page(resource_);
        if (page.open(QIODevice::ReadOnly))
            text->setHtml(QString::fromUtf8(page.readAll()));
        layout->addWidget(text);
        auto* close = new QDialogButtonBox(QDialogButtonBox::Close, window_);
        // The Close button has the reject role, hence rejected(). Hiding keeps the dialog alive
        // for `window_`.
        QObject::connect(close, &QDialogButtonBox::rejected, window_, &QDialog::hide);
        layout->addWidget(close);
    }
    window_->show();
    // Brings the window to the front when it was already open behind others.
    window_->raise();
}

} // namespace platform
