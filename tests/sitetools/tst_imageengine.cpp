// Image tool engine: the IMG tag in both cases, the download-time estimate, the
// default alternate text and the source check against the image extensions.
#include "sitetools/engine/imagetool.h"

#include <QtTest>

using namespace tf;

namespace {
const QString Q = "\"";
// jpg comes before jpeg and tiff before tif, so the source-check rows prove that matching takes
// whole extensions and not prefixes in either order.
const QString DefaultImages = "*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.bmp;*.tiff;*.tif";

// Every field is set. The source and map name carry surrounding spaces so that the tag rows also
// check trimming.
ImageTagOptions allFields(bool upper) {
    ImageTagOptions o;
    o.upperCase = upper;
    o.source = " a.gif ";
    o.lowSource = "low.gif";
    o.dynamicSource = "clip.avi";
    o.loop = "infinite";
    o.loopDelay = "250";
    o.width = "1000";
    o.height = "12";
    o.alternate = "Logo [3 K]";
    o.border = "0";
    o.align = "left";
    o.hspace = "5";
    o.vspace = "6";
    o.useMap = true;
    o.mapName = " #map1 ";
    o.isMap = true;
    return o;
}
} // namespace

// QFETCH of a custom type needs it registered as a metatype.
Q_DECLARE_METATYPE(tf::ImageTagOptions)

class TstImageEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Attributes come out in a fixed order whatever order the fields were set in: src, lowsrc,
    // dynsrc, loop, loopdelay, width, height, alt, border, align, hspace, vspace, usemap, ismap.
    // ismap has no value. Upper case changes only the names.
    void tag_data() {
        QTest::addColumn<ImageTagOptions>("o");
        QTest::addColumn<QString>("tag");

        ImageTagOptions o;
        o.source = "a.gif";
        QTest::newRow("source only") << o << "<img src=" + Q + "a.gif" + Q + ">";

        QTest::newRow("every field in order")
            << allFields(false)
            << "<img src=\"a.gif\" lowsrc=\"low.gif\" dynsrc=\"clip.avi\" loop=\"infinite\""
               " loopdelay=\"250\" width=\"1000\" height=\"12\" alt=\"Logo [3 K]\" border=\"0\""
               " align=\"left\" hspace=\"5\" vspace=\"6\" usemap=\"#map1\" ismap>";
        QTest::newRow("upper case keeps values")
            << allFields(true)
            << "<IMG SRC=\"a.gif\" LOWSRC=\"low.gif\" DYNSRC=\"clip.avi\" LOOP=\"infinite\""
               " LOOPDELAY=\"250\" WIDTH=\"1000\" HEIGHT=\"12\" ALT=\"Logo [3 K]\" BORDER=\"0\""
               " ALIGN=\"left\" HSPACE=\"5\" VSPACE=\"6\" USEMAP=\"#map1\" ISMAP>";

        // A box of spaces is not empty: it writes the attribute with an empty value.
        o = ImageTagOptions();
        o.source = "pics/b.png";
        o.alternate = "  ";
        o.width = "  40";
        QTest::newRow("spaces write an empty value")
            << o << "<img src=\"pics/b.png\" width=\"40\" alt=\"\">";

        // The map name counts only while the usemap box is ticked.
        o = ImageTagOptions();
        o.upperCase = true;
        o.source = "c.jpg";
        o.mapName = "#m";
        o.isMap = true;
        // isMap still writes ISMAP on its own when useMap is off.
        QTest::newRow("map name without usemap") << o << "<IMG SRC=\"c.jpg\" ISMAP>";
    }
    void tag() {
        QFETCH(ImageTagOptions, o);
        QFETCH(QString, tag);
        QCOMPARE(BuildImageTag(o), tag);
    }

    // Results of one second and more are whole seconds. Below one second they have up to two
    // decimals with a leading zero, drop a trailing zero ("0.5"), round a half hundredth up and
    // cut anything less. A very small size, 10 bytes, or an empty speed gives "< 1 sec." instead.
    void downloadTime_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("label");
        const QString pre = "Est. download time: ";
        QTest::newRow("100 KB at 28.8") << qint64(102400) << "28.8" << pre + "26 sec.";
        QTest::newRow("100 KB at 128") << qint64(102400) << "128" << pre + "5 sec.";
        QTest::newRow("100 KB at 14.4") << qint64(102400) << "14.4" << pre + "54 sec.";
        QTest::newRow("50 KB at 33.6") << qint64(51200) << "33.6" << pre + "10 sec.";
        QTest::newRow("20 KB at 64") << qint64(20480) << "64" << pre + "2 sec.";
        QTest::newRow("10 bytes") << qint64(10) << "28.8" << pre + "< 1 sec.";
        QTest::newRow("leading zero") << qint64(3072) << "28.8" << pre + "0.78 sec.";
        QTest::newRow("one decimal") << qint64(5120) << "64" << pre + "0.5 sec.";
        QTest::newRow("halves up") << qint64(1536) << "56" << pre + "0.26 sec.";
        QTest::newRow("below half a hundredth cut") << qint64(1000) << "28.8" << pre + "0.25 sec.";
        QTest::newRow("no speed") << qint64(102400) << "" << pre + "< 1 sec.";
    }
    void downloadTime() {
        QFETCH(qint64, bytes);
        QFETCH(QString, speed);
        QFETCH(QString, label);
        // The byte count is turned into kilobytes by KilobytesOf before the estimate, as the tool
        // does.
        QCOMPARE(DownloadTimeText(KilobytesOf(bytes), speed), label);
    }

    void speedList() {
        // The speeds are listed in ascending order, and the default speed must be one of them.
        QCOMPARE(ModemSpeeds(), QStringList({"14.4", "28.8", "33.6", "56", "64", "128"}));
        QVERIFY(ModemSpeeds().contains(DefaultModemSpeed));
    }

    // The alternate text is the file name followed by its size in K, rounded, with halves going to
    // the even neighbour: 2560 bytes is 2.5 K and gives 2, 3584 bytes is 3.5 K and gives 4, and
    // 3000 bytes is about 2.93 K and gives 3.
    void altText_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("alt");
        QTest::newRow("3000 bytes") << qint64(3000) << "logo.gif [3 K]";
        QTest::newRow("2.5 K to even 2") << qint64(2560) << "logo.gif [2 K]";
        QTest::newRow("3.5 K to even 4") << qint64(3584) << "logo.gif [4 K]";
        QTest::newRow("empty file") << qint64(0) << "logo.gif [0 K]";
        QTest::newRow("large") << qint64(5 * 1024 * 1024) << "logo.gif [5120 K]";
    }
    void altText() {
        QFETCH(qint64, bytes);
        QFETCH(QString, alt);
        QCOMPARE(ImageAltText("logo.gif", bytes), alt);
    }

    // Extensions match without regard to case, and addresses are accepted. A backslash, more than
    // one period, no extension or a name that is only an extension is refused. A list passed in
    // replaces the defaults completely.
    void sourceCheck_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "a.gif" << DefaultImages << true;
        QTest::newRow("address, capitals") << "http://x.org/pics/a.GIF" << DefaultImages << true;
        QTest::newRow("backslash asks") << "pics\\a.gif" << DefaultImages << false;
        QTest::newRow("jpeg after jpg") << "photo.jpeg" << DefaultImages << true;
        QTest::newRow("tif after tiff") << "scan.tif" << DefaultImages << true;
        QTest::newRow("unlisted") << "draw.svg" << DefaultImages << false;
        QTest::newRow("two periods") << "a.b.gif" << DefaultImages << false;
        QTest::newRow("no extension") << "images/" << DefaultImages << false;
        QTest::newRow("starts with period") << ".gif" << DefaultImages << false;
        QTest::newRow("own list") << "a.webp"
                                  << "*.webp" << true;
    }
    void sourceCheck() {
        QFETCH(QString, source);
        QFETCH(QString, ext);
        QFETCH(bool, accepted);
        QCOMPARE(IsImageSource(source, ext), accepted);
    }

    void sourceQuestion() {
        // The question lists the patterns with their "*" dropped, joined by spaces, with \r\n line
        // breaks.
        QCOMPARE(ImageSourceQuestion("*.gif;*.jpg;*.png"),
                 QString("This does not appear to be a valid image filename.\r\n"
                         "A valid image filename uses one of the following extensions:\r\n\r\n"
                         ".gif .jpg .png\r\n\r\n"
                         "These extensions can be changed on the Files tab of the Options "
                         "screen.\r\n\r\nProceed anyway?"));
    }
};

// The engine needs no widgets, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(TstImageEngine)
#include "tst_imageengine.moc"
