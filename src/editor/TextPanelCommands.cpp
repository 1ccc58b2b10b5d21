// The Text Panel's commands.
#include "editor/TextPanelCommands.h"

#include "base/AppState.h"
#include "base/OleColor.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "document/LabelAutoSize.h"
#include "editor/EditorSelection.h"
#include "editor/FontsDialog.h"
#include "editor/PropertyPanels.h"

#include <QCheckBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

void fitIfAutoSized(LabelPart& label) {
    if (label.AutoSize)
        LabelAutoSize::fit(label);
}

} // namespace

TextPanelCommands::TextPanelCommands(DesignDocument& document, AppState& state,
                                     EditorSelection& selection, PropertyPanels& panels,
                                     Prompts& prompts, QWidget& keyboardSink)
    : QObject(&panels), document_(document), state_(state), selection_(selection), panels_(panels),
      prompts_(prompts), keyboardSink_(keyboardSink) {
    connect(panels.Field0, &QPlainTextEdit::textChanged, this, &TextPanelCommands::typed);
    panels.Field0->installEventFilter(this);
    for (int i = 0; i < 3; ++i) {
        connect(panels.Fontprop[i], &QCheckBox::clicked, this,
                [this, i](bool on) { chooseStyle(i, on); });
        connect(panels.Aligncheck[i], &QRadioButton::clicked, this,
                [this, i] { chooseAlignment(i); });
    }
    connect(panels.Colorbutton, &QPushButton::clicked, this, &TextPanelCommands::chooseColour);
    connect(panels.Fontbutton, &QPushButton::clicked, this, &TextPanelCommands::chooseFont);
}

QString TextPanelCommands::placeholderOf(const QString& tag) {
    if (tag == u"barcode")
        return QStringLiteral("Barcode");
    if (tag == u"postnet")
        return QStringLiteral("Postnet");
    return QStringLiteral("Text Placeholder");
}

void TextPanelCommands::writeEntry(const QString& text) {
    ++typingSession_;
    panels_.Field0->setPlainText(text);
    ++typingSession_;
}

bool TextPanelCommands::eventFilter(QObject* watched, QEvent* event) {
    // Typing after the focus came back is a new step.
    if (watched == panels_.Field0 && event->type() == QEvent::FocusOut)
        ++typingSession_;
    return false;
}

void TextPanelCommands::typed() {
    if (state_.PanelUpdating == 1)
        return; // the panel is being filled from the object
    const std::optional<ElementRef> element = selection_.selectedLabel();
    if (!element)
        return;
    QString text = panels_.Field0->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    document_.typeText(*element, typingSession_, [&](const ObjectParts& parts) {
        LabelPart& label = *parts.label;
        label.Caption = text.trimmed().isEmpty() ? placeholderOf(label.Tag) : text;
        fitIfAutoSized(label);
    });
    selection_.showHandlesAgain();
}

void TextPanelCommands::restyle(const QString& name,
                                const std::function<void(const ObjectParts&)>& edit) {
    if (const std::optional<ElementRef> element = selection_.selectedLabel())
        document_.setStyle(*element, name, edit);
    keyboardSink_.setFocus();
}

void TextPanelCommands::chooseStyle(int box, bool on) {
    restyle(tr("Style"), [&](const ObjectParts& parts) {
        LabelPart& label = *parts.label;
        (box == 0 ? label.FontBold : box == 1 ? label.FontUnderline : label.FontItalic) = on;
        fitIfAutoSized(label);
    });
}

void TextPanelCommands::chooseAlignment(int option) {
    restyle(tr("Alignment"), [&](const ObjectParts& parts) {
        parts.label->Alignment = static_cast<qint16>(option);
    });
}

void TextPanelCommands::chooseColour() {
    keyboardSink_.setFocus();
    const std::optional<QColor> chosen =
        prompts_.colour(panels_.lastDialogColour, QStringLiteral("Color"));
    if (!chosen)
        return;
    panels_.lastDialogColour = *chosen;
    restyle(tr("Color"), [&](const ObjectParts& parts) {
        parts.label->ForeColor = OleColor::fromQColor(*chosen);
    });
}

void TextPanelCommands::chooseFont() {
    if (const std::optional<ElementRef> element = selection_.selectedLabel()) {
        const QFont shown = FontsDialog::fontOf(*document_.design().Textbox.at(element->index));
        const std::optional<QFont> font = FontsDialog::ask(prompts_, shown, panels_.Fontprop);
        if (font && FontsDialog::changed(shown, *font)) {
            document_.setProperties(*element, tr("Font"), [&](const ObjectParts& parts) {
                FontsDialog::applyChanges(*parts.label, shown, *font);
                LabelAutoSize::fit(*parts.label);
            });
        }
    }
    // Also after Cancel: the handles again, the design counted as changed, the keys to the canvas.
    selection_.showHandlesAgain();
    keyboardSink_.setFocus();
}
