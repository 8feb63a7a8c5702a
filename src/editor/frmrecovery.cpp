/*
 * Builds the start-up recovery dialog from a RecoveryOffer and runs it modally. Each record
 * becomes a row in a list that allows no selection, and a label names the unreadable files; the
 * label is shown only when there are some. The Restore, Discard and Later buttons all go through
 * choose, which stores the answer in m_choice and ends the modal loop. AskRecoveryChoice runs the
 * dialog with exec and then reads Choice. Closing the window without a button keeps the default,
 * Later.
 */
#include "editor/frmrecovery.h"

#include "core/engine/appglobals.h"
#include "core/engine/generic.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "editor/documents.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tf {

frmRecovery::frmRecovery(const RecoveryOffer& offer, QWidget* parent) : QDialog(parent) {
    setObjectName("frmRecovery");
    setWindowTitle("Recover Documents");
    auto* lay = new QVBoxLayout(this);
    auto* lbl = new QLabel(QString(AppTitle) +
                               " did not close normally. These documents had changes that were "
                               "not saved:",
                           this);
    lbl->setObjectName("lblExplain");
    lbl->setWordWrap(true);
    lay->addWidget(lbl);

    lstDocuments = new QTreeWidget(this);
    lstDocuments->setObjectName("lstDocuments");
    lstDocuments->setRootIsDecorated(false);
    lstDocuments->setSelectionMode(QAbstractItemView::NoSelection);
    lstDocuments->setHeaderLabels({"Name", "Path", "Time"});
    const QLocale locale;
    for (const RecoveryRecord& r : offer.records) {
        // A record without a path shows its caption as the name and "(never saved)" in the Path
        // column.
        const QString name = r.path.isEmpty() ? r.caption : FileNameOf(r.path);
        const QString path = r.path.isEmpty() ? QStringLiteral("(never saved)") : r.path;
        auto* item = new QTreeWidgetItem(
            lstDocuments,
            {name, path, locale.toString(r.saved.toLocalTime(), QLocale::ShortFormat)});
        item->setToolTip(1, path);
    }
    lstDocuments->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lay->addWidget(lstDocuments);

    // Damaged, cut short or foreign files: named, never deleted unless discarded.
    QStringList names;
    for (const QString& file : offer.unreadable)
        names << QFileInfo(file).fileName();
    // The label is built even when no file is unreadable; in that case it is hidden a few lines
    // below.
    lblUnreadable =
        new QLabel("These files in the recovery folder could not be read and were left where they "
                   "are: " +
                       names.join(", ") + ".",
                   this);
    lblUnreadable->setObjectName("lblUnreadable");
    lblUnreadable->setWordWrap(true);
    lblUnreadable->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The tooltip shows the folder of the first unreadable file, with native separators; the guard
    // keeps first() off an empty list.
    if (!offer.unreadable.isEmpty())
        lblUnreadable->setToolTip(
            QDir::toNativeSeparators(QFileInfo(offer.unreadable.first()).absolutePath()));
    lblUnreadable->setVisible(!offer.unreadable.isEmpty());
    lay->addWidget(lblUnreadable);

    auto* buttons = new QDialogButtonBox(this);
    cmdRestore = buttons->addButton("&Restore", QDialogButtonBox::AcceptRole);
    cmdRestore->setObjectName("cmdRestore");
    cmdRestore->setDefault(true);
    // Restore is disabled when there are no records, so only Discard and Later remain.
    cmdRestore->setEnabled(!offer.records.isEmpty());
    cmdDiscard = buttons->addButton("&Discard", QDialogButtonBox::DestructiveRole);
    cmdDiscard->setObjectName("cmdDiscard");
    cmdLater = buttons->addButton("&Later", QDialogButtonBox::RejectRole);
    cmdLater->setObjectName("cmdLater");
    lay->addWidget(buttons);
    connect(cmdRestore, &QPushButton::clicked, this, [this] { choose(RecoveryChoice::Restore); });
    connect(cmdLater, &QPushButton::clicked, this, [this] { choose(RecoveryChoice::Later); });
    // Discarding needs a Yes, and the default button is the second one (No), so Enter does not
    // discard. On No the dialog stays open.
    connect(cmdDiscard, &QPushButton::clicked, this, [this] {
        // Discarding cannot be undone: the user confirms it.
        if (MsgBox("Discard the unsaved changes of these documents? They cannot be recovered "
                   "afterwards.",
                   Msg::YesNo | Msg::Exclamation | Msg::DefaultButton2,
                   "Discard Recovered Documents") == Msg::Yes)
            choose(RecoveryChoice::Discard);
    });
    resize(640, 320);
}

void frmRecovery::choose(RecoveryChoice choice) {
    m_choice = choice;
    // Discard and Later both end as Rejected, so callers tell them apart through Choice and not
    // through exec's result.
    done(choice == RecoveryChoice::Restore ? Accepted : Rejected);
}

RecoveryChoice AskRecoveryChoice(const RecoveryOffer& offer) {
    frmRecovery dlg(offer, DialogParent());
    dlg.exec();
    return dlg.Choice();
}

} // namespace tf
