// The Form Editor's caption, worded in this one place: it names the form file the document
// signals opened, saved or cleared, and the sheet format or template chosen for the design.
#pragma once

#include <QObject>
#include <QString>

class DesignDocument;
class QWidget;
struct LabelStock;
struct SheetFormat;
struct StandardFormat;

class EditorCaption : public QObject {
    Q_OBJECT
public:
    EditorCaption(QWidget& window, const DesignDocument& document);

    // "Form Editor" alone.
    void showPlain();
    void showStandardFormat(const StandardFormat& format);
    void showLabelStock(const LabelStock& stock, const SheetFormat& format);
    void showPrivateFormat(const QString& path);
    // The Format Control window's template commands: fields cleared for a new template, a
    // template opened into them, the applied fields saved as one.
    void showTemplateCleared();
    void showTemplateOpened(const QString& path);
    void showTemplateSaved(const QString& path);

private:
    void showOpened();
    void showSaved();
    // "Form Editor (name)" with trailing blanks.
    void showNamed(const QString& name, int trailingBlanks);

    QWidget& window_;
    const DesignDocument& document_;
};
