/*
 * Builds a read-only dialog of one file's facts, one form row per fact, and keeps each row's text
 * in a map so value() answers exactly what that row shows. All the facts are read from a single
 * QFileInfo at construction, and the dialog never reads the file again. ShowFileProperties wraps
 * it as a modeless window that deletes itself when it is closed.
 */
#include "mainwindow/fileproperties.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace tf {
namespace {
// Three rwx triplets: owner read and write with group and others read only gives "owner rw-, group
// r--, others r--".
QString permissionText(QFile::Permissions p) {
    QStringList parts;
    auto rwx = [&](QFile::Permission r, QFile::Permission w, QFile::Permission x) {
        return QString(p & r ? "r" : "-") + (p & w ? "w" : "-") + (p & x ? "x" : "-");
    };
    parts << "owner " + rwx(QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner);
    parts << "group " + rwx(QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup);
    parts << "others " + rwx(QFile::ReadOther, QFile::WriteOther, QFile::ExeOther);
    return parts.join(", ");
}

QString dateText(const QDateTime& d) {
    // An invalid time, which QFileInfo gives where the file system records no such date, shows
    // "(unknown)" rather than an empty cell.
    return d.isValid() ? QLocale().toString(d, QLocale::LongFormat) : QString("(unknown)");
}
} // namespace

FileProperties::FileProperties(const QString& path, QWidget* owner) : QDialog(owner) {
    setObjectName("FileProperties");
    const QFileInfo fi(path);
    setWindowTitle(fi.fileName() + " Properties");
    auto* lay = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    lay->addLayout(form);
    // Each row is stored under its bare name, without the colon the form label gets, so
    // value("Size") finds it.
    auto row = [&](const QString& name, const QString& value) {
        m_values.insert(name, value);
        auto* l = new QLabel(value, this);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(name + ":", l);
    };
    row("Name", fi.fileName());
    row("Location", QDir::toNativeSeparators(fi.absolutePath()));
    // A missing file gets only the Name, Location and Size rows, so value() answers an empty
    // string for every other row.
    if (!fi.exists()) {
        row("Size", "(the file does not exist)");
    } else {
        row("Size", QLocale().formattedDataSize(fi.size()) + " (" + QLocale().toString(fi.size()) +
                        " bytes)");
        row("Created", dateText(fi.birthTime()));
        row("Modified", dateText(fi.lastModified()));
        row("Accessed", dateText(fi.lastRead()));
        row("Permissions", permissionText(fi.permissions()));
        QString attrs;
        if (!fi.isWritable()) attrs += "read-only ";
        if (fi.isHidden()) attrs += "hidden ";
        // The flags are joined with spaces and the last one is trimmed; a file that is neither
        // read-only nor hidden shows "normal".
        row("Attributes", attrs.trimmed().isEmpty() ? QString("normal") : attrs.trimmed());
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    lay->addWidget(buttons);
}

QString FileProperties::value(const QString& row) const {
    return m_values.value(row);
}

FileProperties* ShowFileProperties(const QString& path, QWidget* owner) {
    // WA_DeleteOnClose deletes the window when the user closes it, so the returned pointer holds
    // only until then.
    if (path.isEmpty()) return nullptr;
    auto* dlg = new FileProperties(path, owner);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->show();
    return dlg;
}

} // namespace tf
