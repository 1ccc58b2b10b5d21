// Looking for a form's pictures where they travelled with it.
#include "render/PictureLocator.h"

#include "document/Design.h"
#include "merge/PrintedText.h"

#include <QFileInfo>

PictureLocator::PictureLocator(const QString& formFile, QStringList folders)
    : hasForm_(!formFile.trimmed().isEmpty()), formFolder_(QFileInfo(formFile).absoluteDir()),
      folders_(std::move(folders)) {}

QStringList PictureLocator::candidates(const QString& stored) const {
    // Forms made on another system store paths with backslashes and a drive letter.
    const QString slashed = QString(stored).replace(u'\\', u'/');
    QStringList parts = slashed.split(u'/', Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.front().endsWith(u':'))
        parts.removeFirst();
    if (parts.isEmpty())
        return {};
    QStringList found;
    if (hasForm_) {
        if (QDir::isRelativePath(slashed))
            found << formFolder_.filePath(slashed);
        // The same name beside the form, then the stored path's last folders below the form's.
        for (qsizetype depth = 1; depth <= parts.size(); ++depth)
            found << formFolder_.filePath(parts.mid(parts.size() - depth).join(u'/'));
    }
    for (const QString& folder : folders_)
        found << QDir(folder).filePath(parts.last());
    return found;
}

QString PictureLocator::locate(const QString& stored) const {
    if (stored.trimmed().isEmpty())
        return {};
    // A relative path is the form's; without a form it is the working folder's, as ever.
    if ((QDir::isAbsolutePath(stored) || !hasForm_) && QFileInfo::exists(stored))
        return stored;
    for (const QString& candidate : candidates(stored))
        if (QFileInfo(candidate).isFile())
            return candidate;
    return {};
}

QStringList PictureLocator::resolve(Design& design) const {
    QStringList missing;
    design.Graphicsbox.forEach([&](qint16, ImagePart& image) {
        // A placeholder takes its file from each record at print time.
        if (image.Picture.trimmed().isEmpty() || imageFieldNumber(image.Picture) >= 0)
            return;
        const QString file = locate(image.Picture);
        if (!file.isEmpty())
            image.Picture = file;
        else if (!missing.contains(image.Picture))
            missing << image.Picture;
    });
    return missing;
}

QString PictureLocator::missingMessage(const QStringList& missing) {
    const QString count = missing.size() == 1
                              ? QStringLiteral("1 picture was")
                              : QStringLiteral("%1 pictures were").arg(missing.size());
    return QStringLiteral("%1 not found: %2").arg(count, missing.join(QStringLiteral(", ")));
}
