// Pattern lists and the filters built from them.
#include "core/commondialog.h"
#include "core/engine/failure.h"
#include "core/engine/filecategories.h"
#include "core/engine/settingsstore.h"
#include "support/testenv.h"

#include <QtTest>

using namespace tf;

class TstFileCategories : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row stores a value under Options/ExtWebPages and gives what ExtensionPatterns must
    // return for it. Entries missing from an expected list are the ones the function drops as
    // repeats of an earlier entry.
    void extensionPatterns_data() {
        QTest::addColumn<QString>("stored"); // "<absent>" leaves the key out
        QTest::addColumn<QStringList>("patterns");
        QTest::newRow("default web pages") << "*.htm;*.html;*.shtml;*.asp;*.sml"
                                           << QStringList{"*.htm", "*.shtml", "*.asp", "*.sml"};
        // With nothing stored the result is one empty string, not an empty list. ListingPatterns
        // in the pattern tests gives an empty list for the same case.
        QTest::newRow("absent key") << "<absent>" << QStringList{""};
        QTest::newRow("images") << "*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.bmp;*.tiff;*.tif"
                                << QStringList{"*.gif", "*.jpg", "*.jfif",
                                               "*.png", "*.bmp", "*.tiff"};
        QTest::newRow("videos") << "*.mpg;*.mpeg;*.mov;*.qt;*.moov;*.movie;*.avi"
                                << QStringList{"*.mpg", "*.mov", "*.qt", "*.avi"};
        // The stored letter case is kept in the output: "*.HTM" stays in capitals while "*.htmx"
        // is dropped.
        QTest::newRow("case-insensitive heads")
            << "*.HTM;*.htmx;*.Js" << QStringList{"*.HTM", "*.Js"};
        // Unlike SplitPatterns, this keeps the piece after a final ";" as an empty entry.
        QTest::newRow("trailing separator keeps an empty piece")
            << "*.css;" << QStringList{"*.css", ""};
        // There are eleven entries but only ten distinct ones once "*.a1x" is dropped, so the
        // limit is reached without a Failure.
        QTest::newRow("exactly ten") << "*.a1;*.a2;*.a3;*.a4;*.a5;*.a6;*.a7;*.a8;*.a9;*.b0;*.a1x"
                                     << QStringList{"*.a1", "*.a2", "*.a3", "*.a4", "*.a5",
                                                    "*.a6", "*.a7", "*.a8", "*.a9", "*.b0"};
    }
    void extensionPatterns() {
        QFETCH(QString, stored);
        QFETCH(QStringList, patterns);
        // A fresh TestEnv for each row keeps one row's stored value out of the next.
        test::TestEnv env;
        if (stored != "<absent>") WriteSetting("Options", "ExtWebPages", stored);
        QCOMPARE(ExtensionPatterns(key::ExtWebPages), patterns);
    }

    // Eleven distinct entries are one past the ten the previous test allows. ExtensionPatterns
    // throws here instead of truncating the way ListingPatterns does.
    void moreThanTenDistinctPatternsFail() {
        test::TestEnv env;
        WriteSetting("Options", "ExtImages",
                     "*.a1;*.a2;*.a3;*.a4;*.a5;*.a6;*.a7;*.a8;*.a9;*.b0;*.b1");
        QVERIFY_THROWS_EXCEPTION(Failure, ExtensionPatterns(key::ExtImages));
    }

    // The dialog filters are "|"-separated description and pattern pairs. The stored "*.js"
    // replaces the Scripts pattern, while Web Pages shows its full default list, repeats included.
    void dialogFilters() {
        test::TestEnv env;
        WriteSetting("Options", "ExtScripts", "*.js");
        const QString open = OpenFileFilter();
        QCOMPARE(open,
                 QString("Web Pages|*.htm;*.html;*.shtml;*.asp;*.sml|Scripts|*.js|Web_Tagforge "
                         "Scripts|*.TGFS|Stylesheets|*.css|Text Files|*.txt|Rich Text "
                         "Files|*.rtf|All Files (*.*)|*.*"));
        // The save filter equals the open filter except that one description has a blank where the
        // open one has an underscore.
        QCOMPARE(SaveFileFilter(), QString(open).replace("Web_Tagforge", "Web Tagforge"));
        QCOMPARE(InsertFileFilter(),
                 QString("Web Pages|*.htm;*.html;*.shtml;*.asp;*.sml|Scripts|*.js|"
                         "StyleSheets|*.css|Text Files|*.TXT|Rich Text Files|*.RTF"));
        // Every filter converts to seven (open) and five (insert) Qt name filters.
        QCOMPARE(CommonDialog::ToQtFilter(open).split(";;").size(), 7);
        QCOMPARE(CommonDialog::ToQtFilter(InsertFileFilter()).split(";;").size(), 5);
        // The "*.*" pattern of All Files becomes "*" in the Qt form, added in parentheses after
        // the description.
        QVERIFY(CommonDialog::ToQtFilter(open).endsWith("All Files (*.*) (*)"));
    }

    // Entry names are matched without regard to letter case, and an unknown entry gives an empty
    // pattern.
    void fileManagerEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("web pages") << "Web Pages"
                                   << "*.htm;*.html;*.shtml;*.asp;*.sml";
        QTest::newRow("lower case") << "images"
                                    << "*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.bmp;*.tiff;*.tif";
        QTest::newRow("sounds") << "SOUNDS"
                                << "*.mid;*.midi;*.rmi;*.wav;*.au;*.aif;*.aiff;*.snd";
        QTest::newRow("all files") << "All Files"
                                   << "*.*";
        QTest::newRow("text files") << "Text Files"
                                    << "*.txt";
        QTest::newRow("unknown") << "Fonts"
                                 << "";
    }
    void fileManagerEntries() {
        QFETCH(QString, entry);
        QFETCH(QString, pattern);
        test::TestEnv env;
        QCOMPARE(FileManagerPattern(entry), pattern);
    }

    // All Files gives "*.*" even when a stored category list differs from its default.
    void allFilesIgnoresTheLists() {
        test::TestEnv env;
        WriteSetting("Options", "ExtWebPages", "*.xyz");
        QCOMPARE(FileManagerPattern("All Files"), QString("*.*"));
    }

    // Each path is checked against two refused sets: .png is refused only on drop, .sys only in
    // file lists, and .EXE in both whatever its case.
    void refusedExtensions_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("dropRefused");
        QTest::addColumn<bool>("listRefused");
        QTest::newRow("exe") << "/x/setup.EXE" << true << true;
        QTest::newRow("png") << "/x/a.png" << true << false;
        QTest::newRow("sys") << "/x/a.sys" << false << true;
        QTest::newRow("html") << "/x/a.html" << false << false;
        // A name without a dot has no extension, so "zip" here is not taken as one.
        QTest::newRow("no extension") << "/x/zip" << false << false;
    }
    void refusedExtensions() {
        QFETCH(QString, path);
        QFETCH(bool, dropRefused);
        QFETCH(bool, listRefused);
        QCOMPARE(HasRefusedExtension(path, DropRefusedExtensions()), dropRefused);
        QCOMPARE(HasRefusedExtension(path, FileListRefusedExtensions()), listRefused);
    }
};

QTEST_GUILESS_MAIN(TstFileCategories)
#include "tst_filecategories.moc"
