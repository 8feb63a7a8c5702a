// The 16 basic colours the font choice offers for the editor's text, in the order the
// list shows them, as colour numbers 0x00BBGGRR.
#pragma once

#include <QList>
#include <QString>

namespace tf {

struct BasicColor {
    QString name;
    quint32 color = 0;
};
QList<BasicColor> BasicColors();
// Index of a colour in BasicColors(), or -1.
int BasicColorIndex(quint32 color);

} // namespace tf
