// Keys, Delete and Remove Object, Locked and the Snap-to-Grid buttons through real events.
#include "EditingFixture.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Fixture that leaves the keyboard focus in the editor's sink before keys are sent.
class SelectedObjectCommandsTest : public EditingFixture {
protected:
    // Selects the object and leaves the focus in the keyboard sink, as a panel button does.
    void focusSink() {
        editor->keyboardSink()->setFocus();
        // Delivers the focus change before any key arrives.
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(SelectedObjectCommandsTest, ArrowKeysMoveByTheStepOntoItsMultiples) {
    const ElementRef square = create("mnuSquare"); // at 300
    state().GridSize = 360;
    focusSink();
    // A plain arrow steps by 12 (300 to 312), and Shift steps by the 360 grid (300 to 360 right,
    // 300 to 0 left). Both land on a multiple, as the nudge rule gives, and Down from 100 gives
    // 108.
    key(Qt::Key_Right);
    EXPECT_EQ(box(square).left(), 312);
    EXPECT_EQ(design().box({Collection::Shapebox, square.index}).left(), 312);
    document().move(square, {300, 100});
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box(square).left(), 360);
    document().move(square, {300, 100});
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(box(square).left(), 0);
    key(Qt::Key_Down);
    EXPECT_EQ(box(square).top(), 108);

    const ElementRef line = create("mnuHorizontalline");
    focusSink();
    key(Qt::Key_Down);
    // Every step puts the object's parts back whole: look them up after each.
    const auto ends = [&] { return *design().Linebox.at(line.index); };
    EXPECT_EQ(QLineF(ends().X1, ends().Y1, ends().X2, ends().Y2), QLineF(200, 204, 1280, 204));
    // The end mark's position is 48 up and left of the first end, (200, 204), which gives the
    // pixel of (152, 156).
    EXPECT_EQ(selection->endMark(0)->pos(), pixel({152, 156}));

    // A key held down moves once, at its release.
    document().markUnchanged();
    QWidget* sink = editor->keyboardSink();
    QTest::keyPress(sink, Qt::Key_Right);
    // A release and a press marked as auto-repeats, sent between the real press and release, must
    // not move the line.
    for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent repeated(type, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(sink, &repeated);
    }
    EXPECT_EQ(ends().X1, 200);
    QTest::keyRelease(editor->keyboardSink(), Qt::Key_Right);
    // The single move of 200 to 204 happens only at the final release.
    EXPECT_EQ(ends().X1, 204);
    EXPECT_TRUE(document().changesPending());
}

TEST_F(SelectedObjectCommandsTest, TypingInAPanelEntryNeverMovesAndDeleteRemovesOnlyWhenEmpty) {
    const ElementRef text = create("addobjectmenu");
    QPlainTextEdit* entry = panels->Field0;
    entry->setFocus();
    QTest::keyClicks(entry, "ab");
    // The Left key goes to the entry's cursor, so the text box stays at 300.
    key(Qt::Key_Left);
    EXPECT_EQ(box(text).left(), 300);
    key(Qt::Key_Delete); // deletes nothing after the cursor: the entry still holds text
    EXPECT_TRUE(prompts.shown.empty());
    entry->clear();
    // Cancel is queued before Delete, so the question is shown and the object is kept.
    prompts.answer(Prompts::Answer::Cancel);
    key(Qt::Key_Delete);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown.back().text,
              "Are you sure you want to delete this text object (empty)?");
    EXPECT_EQ(prompts.shown.back().buttons, Prompts::Buttons::OkCancel);
    EXPECT_EQ(prompts.shown.back().title, state().AppTitle);
    EXPECT_TRUE(design().contains(text));
}

TEST_F(SelectedObjectCommandsTest, RemoveObjectAsksByKindAndRemovesEveryPart) {
    struct Row {
        const char* command;
        const char* question;
    };
    const Row rows[] = {
        {"mnuBarcode", "Are you sure you want to delete this bar code object?"},
        {"mnuPostNet", "Are you sure you want to delete this Postnet object?"},
        {"mnuCircle", "Are you sure you want to delete this Circle/Oval object?"},
        {"mnuSquare", "Are you sure you want to delete this Square/Rectangle object?"},
        {"mnuHorizontalline", "Are you sure you want to delete this Line object?"},
        {"mnuRotated", "Are you sure you want to delete this Rotatable Text object?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        const ElementRef element = create(row.command);
        prompts.answer(Prompts::Answer::Ok);
        find("removeobject")->trigger();
        EXPECT_EQ(prompts.shown.back().text, row.question);
        EXPECT_FALSE(design().contains(element));
        // For an element in the Textbox collection, the Shapebox and Linebox entries of the same
        // index must be gone as well.
        if (element.collection == Collection::Textbox) {
            EXPECT_FALSE(design().Shapebox.contains(element.index));
            EXPECT_FALSE(design().Linebox.contains(element.index));
        }
        EXPECT_EQ(selection->selectedObject(), std::nullopt);
        EXPECT_FALSE(visible(selection->handle(0)));
        EXPECT_FALSE(visible(selection->endMark(0)));
    }
    EXPECT_EQ(create("mnuSquare").index, 6) << "freed indexes are not handed out again";
}

TEST_F(SelectedObjectCommandsTest, CancellingAnImageRemovalKeepsItSelectedWithoutMarkers) {
    QTemporaryDir folder;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = folder.filePath("logo.png");
    ASSERT_TRUE(picture.save(path));
    prompts.answerFile(path);
    const ElementRef image = create("addobjectmenu2");
    // Cancelling keeps the image selected but hides both its handles and the graphics panel; the
    // next arrow key shows the handles again.
    prompts.answer(Prompts::Answer::Cancel);
    focusSink();
    key(Qt::Key_Delete);
    EXPECT_EQ(prompts.shown.back().text,
              "Are you sure you want to delete this graphics object (" + path + ")?");
    EXPECT_TRUE(design().contains(image));
    EXPECT_EQ(selection->selectedObject(), image);
    EXPECT_FALSE(visible(selection->handle(0)));
    EXPECT_FALSE(visible(panels->Graphicspanel));
    key(Qt::Key_Right);
    EXPECT_EQ(box(image).left(), 108);
    EXPECT_TRUE(visible(selection->handle(0)));
}

TEST_F(SelectedObjectCommandsTest, TheObjectsMenuOffersRemovalWhileMarkersShow) {
    QAction* remove = find("removeobject");
    QMenu* menu = find<QMenu>("objectmenu");
    // The signal is emitted directly so that the menu's enabling update runs without the menu
    // being opened.
    emit menu->aboutToShow();
    EXPECT_FALSE(remove->isEnabled());
    create("mnuHorizontalline");
    emit menu->aboutToShow();
    EXPECT_TRUE(remove->isEnabled());
}

TEST_F(SelectedObjectCommandsTest, SnapButtonsSnapTheSelectedObjectByItsKind) {
    state().GridSize = 360;
    const ElementRef text = create("addobjectmenu");
    document().move(text, {500, 700});
    // A text snaps only its corner: (500, 700) goes to (360, 360).
    QTest::mouseClick(panels->Snapbutton4, Qt::LeftButton);
    EXPECT_EQ(box(text).topLeft(), QPointF(360, 360));
    EXPECT_EQ(QApplication::focusWidget(), editor->keyboardSink());

    const ElementRef square = create("mnuSquare");
    document().setBox(square, {400, 400, 1000, 700});
    QTest::mouseClick(panels->Snapbutton2, Qt::LeftButton);
    // A square snaps its size as well: 1000 by 700 becomes 720 by 360, and the design's stored box
    // matches it.
    EXPECT_EQ(box(square), QRectF(360, 360, 720, 360));
    EXPECT_EQ(design().box({Collection::Shapebox, square.index}), box(square));

    const ElementRef line = create("mnuHorizontalline");
    QTest::mouseClick(panels->Snapbutton, Qt::LeftButton);
    const LinePart& ends = *design().Linebox.at(line.index);
    EXPECT_EQ(QLineF(ends.X1, ends.Y1, ends.X2, ends.Y2), QLineF(0, 0, 1080, 0));
    // The line's ends snap to (0, 0) and (1080, 0), and its carrier is rebuilt 192 high around y
    // 0.
    EXPECT_EQ(box(line), QRectF(0, -96, 1080, 192));
}

TEST_F(SelectedObjectCommandsTest, AHeldArrowKeyMovesOnceHoweverTheWindowSystemRepeatsIt) {
    struct Event {
        QEvent::Type type;
        quint64 time;
    };
    using Events = std::vector<Event>;
    constexpr QEvent::Type press = QEvent::KeyPress;
    constexpr QEvent::Type release = QEvent::KeyRelease;
    const struct {
        const char* name;
        Events events;
        double top;
    } rows[] = {
        // Each repeat as a release and a press of one time, not marked as repeats.
        {"pairs",
         {{press, 1000},
          {release, 1500},
          {press, 1500},
          {release, 1533},
          {press, 1533},
          {release, 1566},
          {press, 1566},
          {release, 2000}},
         108},
        // Each repeat as a press alone, one release at the end.
        {"presses",
         {{press, 1000}, {press, 1500}, {press, 1533}, {press, 1566}, {release, 2000}},
         108},
        // A press and its release, twice: two moves.
        {"two strokes", {{press, 1000}, {release, 1100}, {press, 1200}, {release, 1300}}, 120},
    };
    const ElementRef square = create("mnuSquare"); // at top 100
    focusSink();
    QWidget* sink = editor->keyboardSink();
    for (const auto& row : rows) {
        // Each row starts again from (300, 100).
        document().move(square, {300, 100});
        for (const Event& sent : row.events) {
            QKeyEvent event(sent.type, Qt::Key_Down, Qt::NoModifier);
            // The timestamps are what set the release-and-press pairs (1500 and 1500) apart from
            // the third row's separate strokes, whose release and next press differ (1100 and
            // 1200).
            event.setTimestamp(sent.time);
            QApplication::sendEvent(sink, &event);
        }
        EXPECT_EQ(box(square).top(), row.top) << row.name;
    }
}

TEST_F(SelectedObjectCommandsTest, ArrowKeysThatAListOrEntryUsesNeverReachTheObject) {
    const struct {
        const char* command;
        QWidget* control;
        bool moves;
    } rows[] = {
        {"mnuSquare", panels->Fillstylelist, false},
        {"mnuBarcode", panels->Symbologylist, false},
        {"mnuRotated", panels->Rotatelist, false},
        {"addobjectmenu", panels->Field0, false},
        // The keyboard sink has no use for them: they move the object.
        {"addobjectmenu", editor->keyboardSink(), true},
    };
    for (const auto& row : rows) {
        const ElementRef element = create(row.command);
        // Starting at 96 means a move by Down would land on 108, a position that can be told from
        // staying put.
        document().move(element, {300, 96});
        QWidget* control = row.control;
        control->setFocus();
        QApplication::processEvents();
        // Checked first, because if the control did not take the focus the key would go somewhere
        // else and the result would say nothing about that control.
        ASSERT_EQ(QApplication::focusWidget(), control) << row.command;
        key(Qt::Key_Down);
        EXPECT_EQ(box(element).topLeft(), row.moves ? QPointF(300, 108) : QPointF(300, 96))
            << row.command << " " << control->objectName().toStdString();
    }
}
