// The Multimedia tool's tags, source checks and texts.
#include "sitetools/engine/multimedia.h"

#include <QtTest>

using namespace tf;

// Each _data slot feeds the slot of the same name; texts() and titlesSortWithoutRegardToCase()
// compare fixed results directly.
class TstMultimediaEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void soundTag_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("autoStart");
        QTest::addColumn<int>("volume");
        // The six size boxes in this order, the order MediaSize receives them in.
        QTest::addColumn<QStringList>("size"); // width, height, border, align, hspace, vspace
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("tag");
        const QStringList none = {"", "", "", "", "", ""};
        // Volume 50 is left out of the tag, and autostart is written only when true.
        QTest::newRow("defaults") << "a.wav" << false << 50 << none << false
                                  << "<embed src=\"a.wav\">";
        // Attribute order: src, autostart, volume, then width, height, border, align, hspace,
        // vspace.
        QTest::newRow("volume 80 after auto-start")
            << "a.wav" << true << 80 << none << false
            << "<embed src=\"a.wav\" autostart=\"true\" volume=\"80\">";
        // Only 50 is left out; 0 and every other value are written.
        QTest::newRow("volume 0") << "a.wav" << false << 0 << none << false
                                  << "<embed src=\"a.wav\" volume=\"0\">";
        // The sound source is written exactly as typed, spaces included, while each size box is
        // trimmed first.
        QTest::newRow("source untrimmed, sizes trimmed")
            << " a.wav " << false << 50 << QStringList{" 10", "20 ", "1", "left", "5", " 6 "}
            << false
            << "<embed src=\" a.wav \" width=\"10\" height=\"20\" border=\"1\" align=\"left\" "
               "hspace=\"5\" vspace=\"6\">";
        // Boxes that are blank after trimming add no attribute.
        QTest::newRow("blank boxes left out")
            << "a.wav" << false << 50 << QStringList{" ", "", " ", "", " ", " "} << false
            << "<embed src=\"a.wav\">";
        // Upper case changes the tag and attribute names only; "true", the source and the box
        // values keep their case.
        QTest::newRow("upper case keeps values")
            << "Song.MID" << true << 75 << QStringList{"100", "", "", "absmiddle", "", "3"} << true
            << "<EMBED SRC=\"Song.MID\" AUTOSTART=\"true\" VOLUME=\"75\" WIDTH=\"100\" "
               "ALIGN=\"absmiddle\" VSPACE=\"3\">";
    }
    void soundTag() {
        QFETCH(QString, source);
        QFETCH(bool, autoStart);
        QFETCH(int, volume);
        QFETCH(QStringList, size);
        QFETCH(bool, upper);
        QFETCH(QString, tag);
        const MediaSize s{size[0], size[1], size[2], size[3], size[4], size[5]};
        // The sound settings are built in the order source, auto-start, volume, sizes, upper case.
        QCOMPARE(BuildSoundTag({source, autoStart, volume, s, upper}), tag);
    }

    void videoTag_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("autoStart");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<QStringList>("size");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("tag");
        const QStringList none = {"", "", "", "", "", ""};
        // Unlike the sound source, the video source is trimmed.
        QTest::newRow("defaults, source trimmed")
            << "  clip.mov " << false << false << none << false << "<embed src=\"clip.mov\">";
        // autostart comes before loop, and a video tag has no volume.
        QTest::newRow("auto-start then loop")
            << "clip.mov" << true << true << none << false
            << "<embed src=\"clip.mov\" autostart=\"true\" loop=\"true\">";
        QTest::newRow("loop only") << "clip.mov" << false << true << none << false
                                   << "<embed src=\"clip.mov\" loop=\"true\">";
        // With autostart off, loop follows src directly, then the six sizes in their fixed order.
        QTest::newRow("every field")
            << "clip.mov" << false << true << QStringList{"320", "240", "2", "right", "4", "8"}
            << false
            << "<embed src=\"clip.mov\" loop=\"true\" width=\"320\" height=\"240\" border=\"2\" "
               "align=\"right\" hspace=\"4\" vspace=\"8\">";
        // The space boxes are tested untrimmed here, unlike the sound tag's.
        QTest::newRow("space of blanks")
            << "clip.mov" << false << false << QStringList{"", "", "", "", " ", ""} << false
            << "<embed src=\"clip.mov\" hspace=\"\">";
        QTest::newRow("upper case")
            << "Clips/Intro.AVI" << true << true << QStringList{"", "90", "", "top", "", ""} << true
            << "<EMBED SRC=\"Clips/Intro.AVI\" AUTOSTART=\"true\" LOOP=\"true\" HEIGHT=\"90\" "
               "ALIGN=\"top\">";
    }
    void videoTag() {
        QFETCH(QString, source);
        QFETCH(bool, autoStart);
        QFETCH(bool, loop);
        QFETCH(QStringList, size);
        QFETCH(bool, upper);
        QFETCH(QString, tag);
        const MediaSize s{size[0], size[1], size[2], size[3], size[4], size[5]};
        // The video settings are built in the order source, auto-start, loop, sizes, upper case.
        QCOMPARE(BuildVideoTag({source, autoStart, loop, s, upper}), tag);
    }

    void acceptedSource_data() {
        // Patterns come as "*.ext" entries separated by semicolons.
        const QString sounds = "*.mid;*.midi;*.rmi;*.wav;*.au;*.aif;*.aiff;*.snd";
        const QString videos = "*.mpg;*.mpeg;*.mov;*.qt;*.moov;*.movie;*.avi";
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("patterns");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("wav") << "a.wav" << sounds << true;
        // The extension matches whatever its case.
        QTest::newRow("upper-case extension") << "A.WAV" << sounds << true;
        // "*.mid" comes first yet "song.midi" is accepted, so a pattern must match the whole
        // extension, which also rejects "a.wa".
        QTest::newRow("midi after mid") << "song.midi" << sounds << true;
        QTest::newRow("mpeg after mpg") << "clip.mpeg" << videos << true;
        // Forward slashes are accepted, and the periods of a host name do not count against an
        // address, though "my.song.wav" with two periods is refused.
        QTest::newRow("path with slashes") << "/clips/a.MOV"
                                           << "*.mov" << true;
        QTest::newRow("address") << "http://example.com/media/a.mov" << videos << true;
        QTest::newRow("video list for a sound") << "a.wav" << videos << false;
        QTest::newRow("no extension") << "sound" << sounds << false;
        QTest::newRow("two periods") << "my.song.wav" << sounds << false;
        // A backslash path is refused even with a listed extension.
        QTest::newRow("backslash path") << "c:\\music\\a.wav" << sounds << false;
        QTest::newRow("extension prefix only") << "a.wa" << sounds << false;
    }
    void acceptedSource() {
        QFETCH(QString, source);
        QFETCH(QString, patterns);
        QFETCH(bool, accepted);
        QCOMPARE(IsAcceptedMediaSource(source, patterns), accepted);
    }

    void texts() {
        // The extension line is the patterns with "*" removed, joined by spaces: "*.mid;*.wav"
        // gives ".mid .wav".
        QCOMPARE(DoubtfulSourceText(MediaKind::Sound, "*.mid;*.wav"),
                 QString("The sound filename you specified does not appear to be valid.\r\n"
                         "A valid sound filename uses one of the following extensions:\r\n\r\n"
                         ".mid .wav\r\n\r\n"
                         "These extensions can be changed on the Files tab of the Options screen."
                         "\r\n\r\nProceed anyway?"));
        QVERIFY(DoubtfulSourceText(MediaKind::Video, "*.avi")
                    .startsWith("The video filename you specified does not appear to be valid.\r\n"
                                "A valid video filename uses one of the following extensions:"));
        QCOMPARE(MissingSourceText(MediaKind::Video),
                 QString("The source attribute specifies the filename of the video."));
        // The filter is pairs of description and pattern split by bars; the first pair puts the
        // given patterns under "Sounds", and fixed per-format pairs follow.
        QCOMPARE(SoundBrowseFilter("*.wav"),
                 QString("Sounds|*.wav|WAV (*.WAV)|*.WAV|MIDI (*.MID,*.MIDI)|*.MID;*.MIDI|RMI "
                         "(*.RMI)|*.RMI|AU (*.AU)|*.AU|AIFF (*.AIF,*.AIFF)|*.AIF;*.AIFF|SND "
                         "(*.SND)|*.SND"));
        QCOMPARE(VideoBrowseFilter("*.avi"),
                 QString("Videos|*.avi|MPEG (*.MPG,*.MPEG)|*.MPG;*.MPEG|Quicktime "
                         "(*.QT,*.MOV,*.MOVIE,*.MOOV)|*.QT;*.MOV;*.MOVIE;*.MOOV|Windows AVI "
                         "(*.AVI)|*.AVI"));
        // The hint depends on the field and on true for the sound control or false for the video
        // control.
        QCOMPARE(MediaSizeHint(MediaSizeField::Width, true),
                 QString("Width of the sound control in pixels."));
        QCOMPARE(MediaSizeHint(MediaSizeField::Align, false),
                 QString("Alignment of the video control on web page."));
        QCOMPARE(MediaSizeHint(MediaSizeField::VSpace, false),
                 QString("Vertical space around the video control."));
        // The volume tip is the number followed by a percent sign.
        QCOMPARE(VolumeTip(50), QString("50%"));
        // The tab label loses its '&' accelerator mark and is lowercased.
        QCOMPARE(MediaTabKind("Scri&pts"), QString("scripts"));
        QCOMPARE(MediaTabKind("Vi&deo"), QString("video"));
        // The folder is quoted in the text exactly as passed.
        QCOMPARE(CouldNotAccessScriptsText("/opt/tf/scripts"),
                 QString("Web_Tagforge could not find or access the file \"SCRIPT_INDEX.TAGF\"\r\n"
                         " in directory \"/opt/tf/scripts\".\r\n\r\n"
                         "This file is needed in order to use scripts.  Verify that the file and "
                         "directory\r\nexists, and that the device on which it is stored if "
                         "working correctly."));
    }

    void scriptLastTag_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        // The last tag of the text comes back lowercased with its attributes, so "<A
        // HREF=\"Y.html\">" gives "<a href=\"y.html\">"; the "a < b" before </SCRIPT> does not
        // count.
        QTest::newRow("closing script") << "<SCRIPT>\r\nif (a < b) x();\r\n</SCRIPT>\r\n"
                                        << "</script>";
        QTest::newRow("attributes kept") << "<p>x</p><A HREF=\"Y.html\">"
                                         << "<a href=\"y.html\">";
        // Text with no tag gives an empty string.
        QTest::newRow("no tag") << "var a = 1;"
                                << "";
        // A trailing "<" that never closes gives an empty string rather than the earlier </b>.
        QTest::newRow("unclosed last") << "<b>x</b> if (a <"
                                       << "";
    }
    void scriptLastTag() {
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QCOMPARE(ScriptLastTag(text), tag);
    }

    void titlesSortWithoutRegardToCase() {
        // The sort ignores case: "beep" lands between "Alarm" and "clock" and "Zoom" is last, each
        // title keeping its own case.
        QCOMPARE(SortedScriptTitles({"clock", "Alarm", "beep", "Zoom"}),
                 (QStringList{"Alarm", "beep", "clock", "Zoom"}));
    }
};

// Builds a main that runs every slot with a QCoreApplication; the .moc include supplies the
// class's meta-object code.
QTEST_GUILESS_MAIN(TstMultimediaEngine)
#include "tst_multimediaengine.moc"
