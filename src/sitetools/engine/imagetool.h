// Image tool: the IMG tag built from the dialog's fields, the download-time estimate,
// the default alternate text and the check of a source against the image extensions.
// Pure text in, text out; the dialog applies the result to the editor.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tf {

// The dialog's boxes as typed (untrimmed). A box is written when its text is not
// empty; its value is then written trimmed, so a box of spaces writes an empty value.
struct ImageTagOptions {
    bool upperCase = false;
    QString source;
    QString lowSource;
    QString dynamicSource;
    QString loop;
    QString loopDelay;
    QString width;
    QString height;
    QString alternate;
    QString border;
    QString align; // the selected item; empty: nothing selected
    QString hspace;
    QString vspace;
    bool useMap = false;
    QString mapName; // written (trimmed) when useMap is set
    bool isMap = false;
};

// "<img src=..." with the attributes in the order src, lowsrc, dynsrc, loop, loopdelay,
// width, height, alt, border, align, hspace, vspace, usemap, ismap.
QString BuildImageTag(const ImageTagOptions& o);

// The modem speeds of the speed list, in list order, and the one selected at first.
QStringList ModemSpeeds();
inline constexpr const char* DefaultModemSpeed = "28.8";

// Seconds per kilobyte for a speed of the list; 0 for none or an unknown speed.
double ModemFactor(const QString& speed);

// bytes / 1024, not rounded.
double KilobytesOf(qint64 bytes);

// "Est. download time: " + seconds (rounded to two decimals, halves up) + " sec.",
// or "Est. download time: < 1 sec." when that rounds to 0.
QString DownloadTimeText(double kilobytes, const QString& speed);
inline constexpr const char* DownloadTimeUnknown = "Est. download time: unknown";

// The default alternate text: name + " [" + kilobytes rounded (halves to even) + " K]".
QString ImageAltText(const QString& fileName, qint64 bytes);

// True when the part of source after its last "/" is a valid file name whose
// extension ("*" + ".gif") equals one of the extImages entries, ignoring case.
bool IsImageSource(const QString& source, const QString& extImages);

// The question asked when IsImageSource is false ("... Proceed anyway?").
QString ImageSourceQuestion(const QString& extImages);

} // namespace tf
