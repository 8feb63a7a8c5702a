/*
 * Turns the samples folder's matching-file listing into gallery items, keeping its ok flag and
 * error and pairing each file name with its extension-less display text.
 */
#include "startup/engine/gallery.h"

#include "core/engine/filepatterns.h"
#include "core/engine/generic.h"

namespace tf {

GalleryListing ListGallery(const QString& samplesFolder, const QStringList& patterns) {
    GalleryListing out;
    const FileListing files = ListMatchingFiles(samplesFolder, patterns);
    out.ok = files.ok;
    out.error = files.error;
    for (const QString& name : files.names)
        out.items.append({StripExtension(name), name});
    return out;
}

QString GalleryCustomizeText(const QString& samplesFolder) {
    return QString("You can customize the templates by adding or deleting web pages from:") +
           "\r\n" + "\r\n" + samplesFolder;
}

} // namespace tf
