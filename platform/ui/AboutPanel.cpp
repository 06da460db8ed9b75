/*
 * Lays out a whole dialog in the constructor: a two-column grid with the icon at the left, the
 * heading, paragraphs and link row at the right, and OK across the bottom. The paragraphs are
 * shown as plain text, while the heading is HTML and escapes what it is given. The title and
 * minimum width are set before fitTitle() runs, since it reads both.
 */
#include "platform/ui/AboutPanel.h"

#include "platform/ui/MainWindow.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

AboutPanel::AboutPanel(QWidget* parent, const QString& name, const QString& version, const QIcon& icon,
                       const QString& description, const QStringList& credits, std::vector<Link> links)
    : QDialog(parent) {
    setObjectName("aboutPanel");
    setWindowTitle(tr("About %1").arg(name));
    auto* layout = new QGridLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(icon.pixmap(96, 96));
    picture->setAlignment(Qt::AlignTop);
    // Spans rows 0 and 1, so the link row in row 1 lines up under the words rather than under the
    // icon.
    layout->addWidget(picture, 0, 0, 2, 1);
    auto* words = new QVBoxLayout;
    // A name "A<B" with version "1.0" gives "<h2>A&lt;B 1.0</h2>", and text() returns that markup,
    // tags included.
    heading_ = new QLabel(QString("<h2>%1 %2</h2>").arg(name.toHtmlEscaped(), version.toHtmlEscaped()), this);
    heading_->setObjectName("heading");
    words->addWidget(heading_);
    const auto paragraph = [&](const QString& text, const char* objectName) {
        auto* label = new QLabel(text, this);
        label->setObjectName(objectName);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        words->addWidget(label);
    };
    paragraph(description, "description");
    paragraph(tr("Free software under the GNU General Public License, version 3 or later: you may share and "
                 "change it under its terms. It comes with no warranty."),
              "licence");
    paragraph(tr("Built with %1, each under its own free licence.").arg(credits.join(", ")), "credits");
    layout->addLayout(words, 0, 1);
    if (!links.empty()) {
        auto* row = new QHBoxLayout;
        for (auto& link : links) {
            auto* button = new QPushButton(link.text, this);
            button->setObjectName(link.objectName);
            button->setFlat(true);
            button->setCursor(Qt::PointingHandCursor);
            button->setStyleSheet("QPushButton { color: palette(link); text-decoration: underline; border: none; }");
            // Push buttons in a dialog are auto-default unless told otherwise, and Enter could
            // then open a link instead of pressing OK.
            button->setAutoDefault(false);
            // The connection keeps its own copy of `open`, so it outlives `links`, and it ends
            // with the panel.
            connect(button, &QPushButton::clicked, this, link.open);
            row->addWidget(button);
        }
        row->addStretch();
        layout->addLayout(row, 1, 1);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName("buttons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    setMinimumWidth(460);
    fitTitle(this);
}

QString AboutPanel::text() const { return heading_->text(); }

} // namespace platform
