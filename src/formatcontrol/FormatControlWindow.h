// The Format Control window ("Formats"): a working copy of the sheet format in eight fields,
// shown and entered in inches or millimetres, with a preview that marks the dimension being
// edited. OK applies the fields; templates are opened into them and saved from them.
#pragma once

#include "base/ScreenScale.h"
#include "editor/ChildWindow.h"
#include "formats/FormatTemplate.h"

#include <array>
#include <optional>

class DesignDocument;
class FormatPreview;
class Prompts;
struct AppState;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FormatControlWindow : public ChildWindow {
    Q_OBJECT
public:
    static constexpr int fieldCount = 8;

    // Opening the window: crop marks of the sheet format become the user's choice, and the
    // fields show the sheet format.
    FormatControlWindow(Prompts& prompts, AppState& state, DesignDocument& document,
                        const ScreenScale& screen, QWidget* parent = nullptr);

    QList<QMenu*> menus() const override { return menus_; }
    // Shows the sheet format again, dropping edits not applied; called each time the window
    // becomes active.
    void activate() override;

    void ok();
    void restore();
    void clearFields();
    void newFormat();
    void openTemplate();
    void saveTemplateAs();

signals:
    // OK applied the fields to the design's sheet format: the Form Editor comes to the front.
    void formatApplied();
    // The fields were cleared for a new template, a template was opened into them, or the
    // applied fields were saved as a template.
    void templateCleared();
    void templateOpened(const QString& path);
    void templateSaved(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    bool filterKey(QLineEdit* field, const QKeyEvent& key);
    void focusField(int index, bool focused);
    void chooseUnit(bool inches);

    void showFormat(const FormatTemplate::Values& values);
    void setUnitOptions(bool inches, bool millimetres);
    void setCropMarks(bool checked);
    double unitFactor() const;
    // The number a field holds, read as a whole; none for text that is not one.
    std::optional<double> fieldNumber(int index) const;
    // The number at the start of a field's text, 0 when there is none.
    double leadingFieldNumber(int index) const;
    // Shows "Missing data" and focuses the first empty field; false when there is one.
    bool checkMissingData();
    bool applyFields();
    FormatTemplate::Values fieldValues() const;

    void showPaper(const std::optional<QPageSize>& paper);
    std::optional<QPageSize> chosenPaper() const;

    Prompts& prompts_;
    AppState& state_;
    DesignDocument& document_;
    const ScreenScale screen_;
    QList<QMenu*> menus_;

    QRadioButton* inchesOption_ = nullptr;      // Measurebox(0)
    QRadioButton* millimetresOption_ = nullptr; // Measurebox(1)
    std::array<QLineEdit*, fieldCount> Field{};
    FormatPreview* Dimensionpanel = nullptr;
    QCheckBox* Markerbox = nullptr;
    // The paper the design prints on; its first entry leaves the paper to the unit.
    QComboBox* Paperbox = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* Restorebutton = nullptr;
    QPushButton* Clearbutton = nullptr;
    QPushButton* Closebutton = nullptr;
};
