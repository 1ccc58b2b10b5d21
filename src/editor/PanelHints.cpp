// The panels' hints.
#include "editor/PanelHints.h"

#include "editor/PropertyPanels.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

namespace {

// The table is built on the first call and shared by every later one; its keys are control object
// names, and several controls can share one sentence.
const QHash<QString, QString>& hints() {
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> hint;
        // Inserts the same sentence under each listed name.
        const auto set = [&hint](std::initializer_list<const char*> names, const char* text) {
            for (const char* name : names)
                hint.insert(QLatin1String(name), QString::fromLatin1(text));
        };
        set({"Field(0)", "Field(1)"}, "Type the text for the text object. ");
        set({"Fontbutton", "Fontbutton2"}, "Press this button for a selection of fonts.");
        set({"Ansibutton", "Ansibutton2"},
            "Press this button for a selection of ASCII characters and symbols.");
        set({"Fontprop(0)", "Fontprop(1)", "Fontprop(2)", "Fontprop2(0)", "Fontprop2(1)",
             "Fontprop2(2)"},
            "Select a property (bold, underline, italic).");
        set({"Symbologylist"}, "Select the kind of bar code the text prints as.");
        set({"Alignmentpanel"}, "For multi-line text object, select the alignment method.");
        set({"Shrinkcheck"},
            "The font shrinks, down to the smallest size, until the text fits its box.");
        set({"Wrapcheck"}, "Long lines break between words at the width of the box.");
        set({"Minimumsize"}, "The smallest size a shrinking text may take.");
        set({"Numberingbutton", "Numberingbutton2"},
            "Press this button for auto-incrementing serial numbers.");
        set({"Importbutton", "Importbutton2", "Importbutton3", "Importlist", "Importlist2",
             "Importlist3"},
            "Select the field from the text import file.");
        set({"Colorbutton", "Command2"}, "To select a color, click this box.");
        set({"Colorbutton2"}, "Click this box to select a color.");
        set({"Snapbutton4", "Command3", "Snapbutton3"}, "Snap-to-Grid");
        set({"Snapbutton2"}, "Snap the object UP and LEFT to the nearest grid line.");
        set({"Snapbutton"},
            "Press this button to stretch the line to the next grid line at both ends.");
        set({"Label6"}, "The text can be rotated 90, 180 and 270 degrees. ");
        set({"Linewidthlist"}, "Select the width of the line.");
        set({"Linestylelist"}, "Select the style of the line.");
        set({"Thicknesslist"}, "Select the thickness of the border.");
        set({"Borderstylelist"},
            "Select the line style of the border.  This option is available only for thin "
            "borders.");
        set({"Fillstylelist"}, "Select the fill pattern.  Choose 'Solid' for plain color.");
        set({"Colorbutton3"}, "Select a BORDER color.");
        set({"Colorbutton4"}, "Select a FILLER color.  Set the Fill Pattern to Solid.");
        // A click on the caption above the file-name box chooses a file as the box does.
        set({"Picturefile", "Thelabel(1)"}, "Click here to change the graphics file name");
        set({"Reproportionbutton"},
            "Click this button to re-adjust the image to its proper proportions.");
        set({"Rotatebutton"}, "Press this button to rotate a raster type image by 90 degrees.");
        return hint;
    }();
    return table;
}

} // namespace

// The filter is parented to the panels, so it goes when they go. Controls are looked up once,
// here, so only controls already in the panels when this runs, and named in the table, get hints;
// mouse tracking makes MouseMove arrive without a button held.
PanelHints::PanelHints(PropertyPanels& panels) : QObject(&panels), panels_(panels) {
    for (QFrame* panel : panels.objectPanels()) {
        for (QWidget* control : panel->findChildren<QWidget*>()) {
            if (!hints().contains(control->objectName()))
                continue;
            control->setMouseTracking(true);
            control->installEventFilter(this);
            // Lists and entries take the pointer in their viewport.
            for (QWidget* inner :
                 control->findChildren<QWidget*>(QStringLiteral("qt_scrollarea_viewport"))) {
                inner->setMouseTracking(true);
                inner->installEventFilter(this);
            }
        }
    }
}

// QHash::value gives an empty string for a name missing from the table.
QString PanelHints::hintFor(const QString& controlName) {
    return hints().value(controlName);
}

bool PanelHints::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        QObject* control = watched;
        // A viewport's own name is not in the table, so its parent's name is used.
        if (!hints().contains(control->objectName()) && control->parent())
            control = control->parent(); // a viewport stands for its list or entry
        const QString hint = hintFor(control->objectName());
        // An empty hint leaves the line showing the last hint.
        if (!hint.isEmpty())
            panels_.showHint(hint);
    }
    // Returning false lets every event go on to the control as usual.
    return false;
}
