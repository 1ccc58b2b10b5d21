// The address labels the print benchmarks print: Small Labels (3 x 10), each label three merged
// address lines, a serial number and a Code 39 code of a field, from an import file of as many
// records as asked for, written once into a temporary folder.
#pragma once

#include "document/Design.h"
#include "formats/StandardFormats.h"

#include <QFile>
#include <QTemporaryDir>

inline const QTemporaryDir& folder() {
    static const QTemporaryDir dir;
    return dir;
}

// "Name n","n Main Street","City n, ST 12345","Cn"
inline QString importFile(int records) {
    const QString path = folder().filePath(QStringLiteral("addresses-%1.txt").arg(records));
    if (QFile::exists(path))
        return path;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int i = 1; i <= records; ++i)
        file.write(
            QStringLiteral("\"Name %1\",\"%1 Main Street\",\"City %1, ST 12345\",\"C%1\"\r\n")
                .arg(i)
                .toLatin1());
    return path;
}

inline void smallLabels(Design& design) {
    standardFormat("mnuSmallLabels")->applyTo(design.SheetFormat);
}

inline void addressLabel(Design& design) {
    const auto add = [&](ObjectKind kind, const QString& caption, float left, float top) {
        LabelPart& label = *design.Textbox.at(design.createObject(kind)->index);
        label.Caption = caption;
        label.Left = left;
        label.Top = top;
    };
    add(ObjectKind::Text, QStringLiteral("*Import*[1]\r\n[2]\r\n[3]"), 120, 60);
    add(ObjectKind::Text, QStringLiteral("*Numbering* 1"), 2900, 60);
    add(ObjectKind::Barcode, QStringLiteral("*Import*[4]"), 120, 780);
}
