/*
 * Builds the IMG tag text from the dialog's boxes, turns a file size into the download-time and
 * alternate texts, and checks a source's extension against the image list. The speed list and
 * ModemFactor read the same table, so every speed ModemSpeeds offers finds its factor. Everything
 * answers text; nothing here touches a file or the editor.
 */
#include "sitetools/engine/imagetool.h"

#include "core/engine/generic.h"

#include <QStringList>
#include <cmath>

namespace tf {
namespace {

const QString CrLf = QStringLiteral("\r\n");

struct ModemEntry {
    const char* speed;
    double factor;
};

// Speeds in list order, each with its seconds per kilobyte: 100 KB at "28.8" takes 100 * 0.26 = 26
// seconds.
constexpr ModemEntry ModemTable[] = {
    {"14.4", 0.54}, {"28.8", 0.26}, {"33.6", 0.2}, {"56", 0.17}, {"64", 0.1}, {"128", 0.05},
};

} // namespace

QString BuildImageTag(const ImageTagOptions& o) {
    const bool up = o.upperCase;
    QString tag = up ? "<IMG" : "<img";
    auto attr = [&](const char* name, const QString& box) {
        if (box.isEmpty()) return;
        const QString n = QString::fromLatin1(name);
        tag += " " + (up ? n.toUpper() : n) + "=\"" + box.trimmed() + "\"";
    };
    // src is written even when its box is empty; the optional attributes below go through attr,
    // which skips an empty box.
    tag += (up ? " SRC=\"" : " src=\"") + o.source.trimmed() + "\"";
    attr("lowsrc", o.lowSource);
    attr("dynsrc", o.dynamicSource);
    attr("loop", o.loop);
    attr("loopdelay", o.loopDelay);
    attr("width", o.width);
    attr("height", o.height);
    attr("alt", o.alternate);
    attr("border", o.border);
    attr("align", o.align);
    attr("hspace", o.hspace);
    attr("vspace", o.vspace);
    // usemap follows the check box alone, so an empty map name still writes usemap="".
    if (o.useMap) tag += (up ? " USEMAP=\"" : " usemap=\"") + o.mapName.trimmed() + "\"";
    if (o.isMap) tag += up ? " ISMAP" : " ismap";
    return tag + ">";
}

QStringList ModemSpeeds() {
    QStringList speeds;
    for (const ModemEntry& e : ModemTable)
        speeds << QString::fromLatin1(e.speed);
    return speeds;
}

double ModemFactor(const QString& speed) {
    for (const ModemEntry& e : ModemTable)
        if (speed == QLatin1String(e.speed)) return e.factor;
    return 0.0;
}

double KilobytesOf(qint64 bytes) {
    return double(bytes) / 1024.0;
}

QString DownloadTimeText(double kilobytes, const QString& speed) {
    const double seconds = kilobytes * ModemFactor(speed);
    // Halves round up because 0.005 is added before the floor: 3 KB at "28.8" is 0.78 s, (0.78 +
    // 0.005) * 100 = 78.5, floor 78, giving 0.78. Anything under 0.005 s, and any unknown speed
    // (factor 0), rounds to 0.
    const double rounded = std::floor((seconds + 0.005) * 100.0) / 100.0;
    if (rounded == 0.0) return QStringLiteral("Est. download time: < 1 sec.");
    // Up to two decimals, no trailing zeros, a leading zero below 1 ("0.78").
    QString value = QString::number(rounded, 'f', 2);
    // 10 KB at "28.8" gives "2.60", trimmed to "2.6"; 100 KB gives "26.00", then "26.", then "26"
    // once the dot is chopped below.
    while (value.endsWith('0'))
        value.chop(1);
    if (value.endsWith('.')) value.chop(1);
    return "Est. download time: " + value + " sec.";
}

QString ImageAltText(const QString& fileName, qint64 bytes) {
    // nearbyint rounds halves to the even number in the default rounding mode.
    const double kb = std::nearbyint(KilobytesOf(bytes));
    // 2560 bytes are 2.5 K and round to 2; 3584 bytes are 3.5 K and round to 4, giving "logo.gif
    // [4 K]".
    return fileName + " [" + QString::number(qint64(kb)) + " K]";
}

bool IsImageSource(const QString& source, const QString& extImages) {
    QString extension;
    if (!IsValidFileName(UrlFileNameOf(source), &extension)) return false;
    // The extension keeps its dot, so "img/pic.GIF" gives "*.GIF", which matches an entry "*.gif".
    // Entries are compared as split, so a space beside an entry stops it matching.
    const QString pattern = "*" + extension;
    for (const QString& entry : extImages.split(';'))
        if (entry.compare(pattern, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString ImageSourceQuestion(const QString& extImages) {
    QString list = extImages;
    // A list "*.gif;*.jpg" is shown as ".gif .jpg".
    list.replace(';', ' ');
    list.remove('*');
    return "This does not appear to be a valid image filename." + CrLf +
           "A valid image filename uses one of the following extensions:" + CrLf + CrLf + list +
           CrLf + CrLf + "These extensions can be changed on the Files tab of the Options screen." +
           CrLf + CrLf + "Proceed anyway?";
}

} // namespace tf
