// The Graphics Panel.
#include "editor/GraphicsPanel.h"

#include "editor/FieldImport.h"
#include "editor/PanelParts.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

using namespace PanelParts;

// Builds the panel's labels and buttons through the PanelParts helpers; the import button and a
// single-selection field list are handed to a FieldImport, whose OK is re-sent as fieldsImported.
GraphicsPanel::GraphicsPanel(QWidget* parent) : QFrame(parent) {
    setUpPanel(this, "Graphicspanel", QStringLiteral("Graphics Panel"));
    caption_ = makeLabel(this, QStringLiteral("Graphics File Name"), "Thelabel(1)");
    fileName_ = makeLabel(this, QString(), "Picturefile");
    fileName_->setFrameShape(QFrame::Box);
    fileName_->setWordWrap(true);
    QPushButton* importButton = makeButton(this, "Importbutton2", importCaption);
    import_ = new FieldImport(
        importButton, makeFieldList(this, "Importlist2", QAbstractItemView::SingleSelection), true,
        this);
    QPushButton* snap = makeButton(this, "Snapbutton3", snapCaption);
    QPushButton* reproportion =
        makeButton(this, "Reproportionbutton", QStringLiteral("&Reproportion"));
    QPushButton* rotate = makeButton(this, "Rotatebutton", QStringLiteral("Rot&ate"));

    // Labels have no click signal, so both are watched here and their clicks reach eventFilter.
    for (QLabel* clickable : {caption_, fileName_})
        clickable->installEventFilter(this);
    connect(import_, &FieldImport::pressedOk, this, &GraphicsPanel::fieldsImported);
    connect(snap, &QPushButton::clicked, this, &GraphicsPanel::snapPressed);
    connect(reproportion, &QPushButton::clicked, this, &GraphicsPanel::reproportionPressed);
    connect(rotate, &QPushButton::clicked, this, &GraphicsPanel::rotatePressed);
}

void GraphicsPanel::showFileName(const QString& name) {
    fileName_->setText(name);
}

// Reads back the label, so it is empty until showFileName has set a name.
QString GraphicsPanel::fileName() const {
    return fileName_->text();
}

void GraphicsPanel::closeFieldList() {
    import_->close();
}

// Acts on the button release, reporting true only for the file-name label; the event is always
// passed on to QFrame's filter as well, so it is not swallowed.
bool GraphicsPanel::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == caption_ || watched == fileName_) &&
        event->type() == QEvent::MouseButtonRelease)
        emit fileNamePressed(watched == fileName_);
    return QFrame::eventFilter(watched, event);
}
