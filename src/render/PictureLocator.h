// Finds the picture files of a form that has travelled to another folder or machine: a picture
// that is not at the path the form file stores is looked for beside the form (the same file name,
// then the same path relative to it), then in the folders the user chose pictures from before.
// The stored path is never changed, so the form file keeps the format other readers expect.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

class Design;

class PictureLocator {
public:
    // Pictures of the form file `formFile` (empty for a design never saved); `folders` are the
    // folders the user chose pictures from, searched last.
    explicit PictureLocator(const QString& formFile, QStringList folders = {});

    // The file the stored path names here; empty when it is found nowhere.
    QString locate(const QString& stored) const;
    // Lets every image of the design that names a file show the file where it was found, its
    // stored name (`Tag`) left as it is; returns the stored names found nowhere, each once.
    QStringList resolve(Design& design) const;
    // What the user is told of the pictures found nowhere.
    static QString missingMessage(const QStringList& missing);

private:
    QStringList candidates(const QString& stored) const;

    bool hasForm_ = false;
    QDir formFolder_;
    QStringList folders_;
};
