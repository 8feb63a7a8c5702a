// The samples gallery's listing, free of windows: one item per web page in the
// samples folder, shown by its name without its last extension.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tf {

struct GalleryItem {
    QString text; // the file name without its last extension ("a.b.htm" shows "a.b")
    QString file; // the file name with its extension
};

struct GalleryListing {
    QList<GalleryItem> items; // each file once, sorted without regard to letter case
    bool ok = true;           // false when the folder could not be read
    QString error;
};

// The pages of the samples folder that match one of the patterns (at most the first
// ten are used).
GalleryListing ListGallery(const QString& samplesFolder, const QStringList& patterns);

// The text over the gallery naming the folder the user customises.
QString GalleryCustomizeText(const QString& samplesFolder);

} // namespace tf
