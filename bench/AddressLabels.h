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

// The same addresses as a spreadsheet writes them, under a header of column names; every
// seventh name is long enough that its label's text has to shrink to fit its box.
inline QString csvImportFile(int records) {
    const QString path = folder().filePath(QStringLiteral("addresses-%1.csv").arg(records));
    if (QFile::exists(path))
        return path;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("name,street,city,code\r\n");
    for (int i = 1; i <= records; ++i) {
        const QString name = i % 7 == 0
                                 ? QStringLiteral("Bartholomew Montgomery-Fitzgerald III %1").arg(i)
                                 : QStringLiteral("Name %1").arg(i);
        file.write(QStringLiteral("%2,%1 Main Street,\"City %1, ST 12345\",C%1\r\n")
                       .arg(i)
                       .arg(name)
                       .toUtf8());
    }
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

// The address text shrinks to fit a box from its corner to the serial number, three lines high.
inline void shrinkAddressToFit(Design& design) {
    LabelPart& address = *design.Textbox.at(1);
    address.AutoSize = false;
    address.ShrinkToFit = true;
    address.Width = 2700;
    address.Height = 660;
}
