#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;

namespace platform {

// The About panel of both programs, in one layout: the program's icon at the left; at its right
// the name and version, what the program does, its licence and the free software it is built on;
// the program's links below those, if it has any; OK closes it.
class AboutPanel : public QDialog {
    Q_OBJECT
public:
    struct Link {
        QString objectName;
        QString text;
        std::function<void()> open;
    };
    AboutPanel(QWidget* parent, const QString& name, const QString& version, const QIcon& icon,
               const QString& description, const QStringList& credits, std::vector<Link> links = {});
    // The heading: the name and version.
    QString text() const;

private:
    QLabel* heading_;
};

} // namespace platform
