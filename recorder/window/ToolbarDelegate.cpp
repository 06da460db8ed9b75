/*
 * Builds a toolbar from a list of string identifiers and lets the user edit that list in a modal
 * dialog. setArrangement is the one place that fills the toolbar: it filters the list, makes an
 * action for each entry, records the result in arrangement_ and announces it. customize works on a
 * copy of the list held in a list widget and hands it to setArrangement only on OK. Each action
 * carries its identifier as object name, which is how itemWithIdentifier finds it again.
 */
#include "recorder/window/ToolbarDelegate.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSizePolicy>
#include <QToolBar>
#include <QVBoxLayout>

namespace recorder {

// Each allowed identifier other than the separator and the two spaces needs an entry here:
// customize reads the entry of such an identifier without checking that it was found.
const std::map<QString, ToolbarDelegate::Item>& ToolbarDelegate::items() {
    // The words are marked here and translated where they are shown.
    static const std::map<QString, Item> table = {
        {"pf_record", {QT_TR_NOOP("Record"), QT_TR_NOOP("Record Selected Stations"), "record"}},
        {"pf_pause", {QT_TR_NOOP("Pause"), QT_TR_NOOP("Pause Selected Stations"), "pause"}},
        {"pf_add", {QT_TR_NOOP("Add"), QT_TR_NOOP("Add Station"), "add"}},
        {"pf_remove", {QT_TR_NOOP("Remove"), QT_TR_NOOP("Remove Selected Stations"), "remove"}},
        {"pf_reveal", {QT_TR_NOOP("Reveal"), QT_TR_NOOP("Reveal File in File Manager"), "reveal"}},
        {"pf_find", {QT_TR_NOOP("Find Station"), QT_TR_NOOP("Find a Station in the Directory"), "find"}},
    };
    return table;
}

// Serves both as the filter in setArrangement and, in this order, as the rows of the dialog's left
// list.
QStringList ToolbarDelegate::toolbarAllowedItemIdentifiers() {
    return {"pf_record",
            "pf_pause",
            "pf_add",
            "pf_find",
            "pf_remove",
            "pf_reveal",
            separatorIdentifier,
            flexibleSpaceIdentifier,
            spaceIdentifier};
}

QStringList ToolbarDelegate::toolbarDefaultItemIdentifiers() {
    return {"pf_record", "pf_pause",          separatorIdentifier,     "pf_add",   "pf_find",
            "pf_remove", separatorIdentifier, flexibleSpaceIdentifier, "pf_reveal"};
}

// Adds no items: the toolbar gets its first ones from a call to setArrangement.
ToolbarDelegate::ToolbarDelegate(QToolBar* toolbar, std::map<QString, std::function<void()>> actions, QObject* parent)
    : QObject(parent), toolbar_(toolbar), actions_(std::move(actions)) {
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

// An identifier without an entry in items() yields a bare action that has only its object name.
// One without a command in actions_ still gets its label and icon, but a click runs nothing.
QAction* ToolbarDelegate::itemForItemIdentifier(const QString& identifier) {
    auto* action = new QAction(toolbar_);
    action->setObjectName(identifier);
    const auto found = items().find(identifier);
    if (found == items().end())
        return action;
    action->setText(tr(found->second.label.toUtf8().constData()));
    action->setToolTip(QString());
    action->setIcon(QIcon(":/icons/" + found->second.image + ".svg"));
    // The lambda holds its own copy of the command, and with this as context the connection ends
    // when the delegate is destroyed.
    if (const auto command = actions_.find(identifier); command != actions_.end())
        connect(action, &QAction::triggered, this, [f = command->second] { f(); });
    return action;
}

// Makes new actions on each call, so a pointer got from itemWithIdentifier before has to be looked
// up again. Duplicates are kept: "pf_add", "x", "pf_add" gives two Add buttons and an arrangement_
// of two entries. The argument must not be arrangement_ itself, which is emptied before the loop
// reads the list.
void ToolbarDelegate::setArrangement(const QStringList& identifiers) {
    toolbar_->clear();
    arrangement_.clear();
    for (const QString& identifier : identifiers) {
        if (!toolbarAllowedItemIdentifiers().contains(identifier))
            continue;
        arrangement_ << identifier;
        if (identifier == separatorIdentifier) {
            toolbar_->addSeparator()->setObjectName(identifier);
        } else if (identifier == flexibleSpaceIdentifier || identifier == spaceIdentifier) {
            auto* space = new QWidget(toolbar_);
            if (identifier == flexibleSpaceIdentifier)
                space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            else
                space->setFixedWidth(16);
            // The name goes on the action that addWidget returns, not on the widget, since the
            // lookup goes through the toolbar's actions.
            toolbar_->addWidget(space)->setObjectName(identifier);
        } else {
            // Tab reaches the toolbar's buttons too, not only the station list.
            QAction* item = itemForItemIdentifier(identifier);
            // The button exists only once the action is added, so its focus policy is set
            // afterwards.
            toolbar_->addAction(item);
            if (QWidget* button = toolbar_->widgetForAction(item))
                button->setFocusPolicy(Qt::TabFocus);
        }
    }
    emit arrangementChanged(arrangement_);
}

QAction* ToolbarDelegate::itemWithIdentifier(const QString& identifier) const {
    for (QAction* action : toolbar_->actions())
        if (action->objectName() == identifier)
            return action;
    return nullptr;
}

QStringList ToolbarDelegate::customize(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Customize Toolbar"));
    auto* palette = new QListWidget(&dialog);
    auto* current = new QListWidget(&dialog);
    const auto describe = [](QListWidget* list, const QString& identifier) {
        const auto found = items().find(identifier);
        // The three special identifiers are tested first because they have no entry in items();
        // only the last branch reads found.
        QString label = identifier == separatorIdentifier       ? tr("Separator")
                        : identifier == flexibleSpaceIdentifier ? tr("Flexible Space")
                        : identifier == spaceIdentifier         ? tr("Space")
                                                                : tr(found->second.paletteLabel.toUtf8().constData());
        auto* row = new QListWidgetItem(label, list);
        // The label is translated, so the identifier is stored beside it for reading the list back
        // after OK.
        row->setData(Qt::UserRole, identifier);
        if (found != items().end())
            row->setIcon(QIcon(":/icons/" + found->second.image + ".svg"));
    };
    for (const QString& identifier : toolbarAllowedItemIdentifiers())
        describe(palette, identifier);
    for (const QString& identifier : arrangement_)
        describe(current, identifier);
    current->setDragDropMode(QAbstractItemView::InternalMove);

    auto* add = new QPushButton(tr("Add →"), &dialog);
    auto* remove = new QPushButton(tr("Remove"), &dialog);
    auto* reset = new QPushButton(tr("Default Set"), &dialog);
    connect(add, &QPushButton::clicked, &dialog, [&] {
        if (auto* row = palette->currentItem())
            describe(current, row->data(Qt::UserRole).toString());
    });
    // Deleting an item also takes it out of its list; with no current row this deletes null, which
    // does nothing.
    connect(remove, &QPushButton::clicked, &dialog, [&] { delete current->currentItem(); });
    // Refills only the dialog's list; the toolbar keeps its arrangement until OK.
    connect(reset, &QPushButton::clicked, &dialog, [&] {
        current->clear();
        for (const QString& identifier : toolbarDefaultItemIdentifiers())
            describe(current, identifier);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(add);
    middle->addWidget(remove);
    middle->addWidget(reset);
    middle->addStretch();
    auto* lists = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Drag or add items:"), &dialog));
    left->addWidget(palette);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Toolbar:"), &dialog));
    right->addWidget(current);
    lists->addLayout(left);
    lists->addLayout(middle);
    lists->addLayout(right);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(lists);
    layout->addWidget(buttons);

    // Cancel leaves the toolbar untouched and emits no arrangementChanged.
    if (dialog.exec() != QDialog::Accepted)
        return arrangement_;
    QStringList chosen;
    for (int i = 0; i < current->count(); ++i)
        chosen << current->item(i)->data(Qt::UserRole).toString();
    // The rows are taken in their dragged order; an emptied list gives an empty toolbar.
    setArrangement(chosen);
    return arrangement_;
}

} // namespace recorder
