// The design document's operations: each is one undo step that sends its signal, sets the
// unsaved-changes flag by the rules, and undoes and redoes to the exact form file, counters,
// stacking order and file name.
#include "document/DesignDocument.h"
#include "document/FormFileWriter.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds the text recorded for each changed signal; for example {Textbox, 6} gives "changed
// Textbox(6)". The names array is indexed by the collection's integer value, so its order has to
// follow the order of the Collection enumerators.
QString signalText(ElementRef element) {
    static const char* const names[] = {"Graphicsbox", "Textbox", "Shapebox", "Linebox",
                                        "Rotextbox"};
    return QStringLiteral("changed %1(%2)")
        .arg(QLatin1String(names[int(element.collection)]))
        .arg(element.index);
}

// Everything an undo must give back: the form file's bytes, the counters, the stacking order
// and the file name.
struct DocumentState {
    // The form file as FormFileWriter writes it, so any change that reaches the written file shows
    // up here.
    QByteArray bytes;
    // GraphicsCount, ObjectCount and RotatedCount, in that order. An undo must restore these too,
    // because they decide which index the next new object gets.
    std::vector<qint16> counters;
    std::vector<ElementRef> stacking;
    QString fileName;

    // Defaulted, so two states are equal only when all four members are equal, and a mismatch in
    // any one of them fails an undo or redo check.
    bool operator==(const DocumentState&) const = default;
};

// Writes the design into an in-memory buffer, so taking a state touches no disk. A failed write is
// recorded as a test failure, but the state is still returned.
DocumentState stateOf(const DesignDocument& document) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(FormFileWriter::write(buffer, document.design()));
    const Design& design = document.design();
    return {buffer.data(),
            {design.GraphicsCount, design.ObjectCount, design.RotatedCount},
            design.stackingOrder(),
            document.fileName()};
}

// Names for the objects the fixture builds. The line and the square are named by their carrier
// label in Textbox; their figures sit in Linebox and Shapebox under the same index, and some
// operations below reach them through those parts.
constexpr ElementRef text{Collection::Textbox, 1};
constexpr ElementRef line{Collection::Textbox, 2};
constexpr ElementRef square{Collection::Textbox, 3};
constexpr ElementRef image{Collection::Graphicsbox, 1};
constexpr ElementRef rotated{Collection::Rotextbox, 1};

class DesignDocumentTest : public ::testing::Test {
protected:
    // Setup runs before any signal is connected and ends with markUnchanged, so nothing it does
    // shows in sent or turns, and every test starts with no changes pending.
    DesignDocumentTest() {
        // Text 1, line 2, a locked square 3, a hole at 4 and a bar code 5; image 1; rotated
        // text 1.
        for (ObjectKind kind :
             {ObjectKind::Text, ObjectKind::Line, ObjectKind::Square, ObjectKind::Circle,
              ObjectKind::Barcode, ObjectKind::Image, ObjectKind::RotatedText})
            document.create(kind);
        // Removing the circle at Textbox 4 leaves a hole while ObjectCount stays 5, which is why a
        // newly created text gets index 6 in the tests below.
        document.remove({Collection::Textbox, 4});
        // The square starts locked so that the unlock row has a lock to clear.
        document.setLocked(square, true);
        // The image's Tag is set through an ordinary undoable edit, and the markUnchanged call
        // that follows makes the result count as the unchanged design.
        document.setProperties(image, "Picture", [](const ObjectParts& parts) {
            parts.image->Tag = QStringLiteral("*Import*[2]");
        });
        document.markUnchanged();
        // Each changed signal is logged as text, so a test can compare the whole sequence of
        // signals with one joined string.
        QObject::connect(&document, &DesignDocument::changed,
                         [this](ElementRef element) { sent << signalText(element); });
        QObject::connect(&document, &DesignDocument::reset, [this] { sent << "reset"; });
        QObject::connect(&document, &DesignDocument::sheetFormatChanged,
                         [this] { sent << "format"; });
        // turns records every flip of the modified flag in order, so a test can check that the
        // flag changed only when it should.
        QObject::connect(&document, &DesignDocument::modifiedChanged,
                         [this](bool pending) { turns << pending; });
    }

    // Writes the bytes into the temporary folder and returns the full path. A failed open is
    // reported, but the path is still returned.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
    DesignDocument document;
    QStringList sent;
    QList<bool> turns;
};

// One row of the table-driven test: an operation, plus what it must send and the pending flag it
// must leave behind.
struct Operation {
    const char* name;
    // What the operation sends, and its undo and redo each send again.
    const char* signalsSent;
    // ChangesPending after the operation and after its redo, and after its undo.
    bool pending;
    // False in every row of the table, because each row saves before acting, so undoing goes back
    // to the saved design.
    bool pendingUndone;
    // Must make exactly one undo step and must change the observable state, as the loop checks.
    std::function<void(DesignDocument&)> act;
};

// Every row runs against the same design, because the loop undoes each operation at the end and
// asserts that the state matches the starting state.
TEST_F(DesignDocumentTest, EachOperationSignalsAndUndoesAndRedoesExactly) {
    // clang-format off
    const Operation operations[] = {
        {"create a text", "changed Textbox(6)", true, false,
         [](DesignDocument& d) { d.create(ObjectKind::Text); }},
        {"create a circle", "changed Textbox(6)", true, false,
         [](DesignDocument& d) { d.create(ObjectKind::Circle); }},
        {"create an image", "changed Graphicsbox(2)", true, false,
         [](DesignDocument& d) { d.create(ObjectKind::Image); }},
        {"create a rotated text", "changed Rotextbox(2)", true, false,
         [](DesignDocument& d) { d.create(ObjectKind::RotatedText); }},
        {"move a text", "changed Textbox(1)", true, false,
         [](DesignDocument& d) { d.move(text, {500, 700}); }},
        {"move a line by its line part", "changed Textbox(2)", true, false,
         [](DesignDocument& d) { d.move({Collection::Linebox, 2}, {-300, 1500}); }},
        {"move a square", "changed Textbox(3)", true, false,
         [](DesignDocument& d) { d.move(square, {100.5, 40}); }},
        {"move an image", "changed Graphicsbox(1)", true, false,
         [](DesignDocument& d) { d.move(image, {3000, 20}); }},
        {"set a square's box", "changed Textbox(3)", true, false,
         [](DesignDocument& d) { d.setBox(square, {10, 20, 1000, 400}); }},
        {"set a rotated text's box", "changed Rotextbox(1)", true, false,
         [](DesignDocument& d) { d.setBox(rotated, {5, 6, 300, 900}); }},
        {"set a text's font and caption", "changed Textbox(1)", true, false,
         [](DesignDocument& d) {
             // The mutator edits the label part in place, and both changes go into the one Font
             // step. The caption holds a CR LF line break, which the byte comparison then covers
             // on undo and redo.
             d.setProperties(text, "Font", [](const ObjectParts& parts) {
                 parts.label->FontBold = true;
                 parts.label->Caption = QStringLiteral("Bold\r\ntext");
             });
         }},
        {"set a line's style", "changed Textbox(2)", true, false,
         [](DesignDocument& d) {
             // Reached through the Linebox part, yet the signal still names the carrier,
             // Textbox(2), as it does for every figure part in the table.
             d.setProperties({Collection::Linebox, 2}, "Line Style",
                             [](const ObjectParts& parts) { parts.line->BorderStyle = 3; });
         }},
        {"lock a text", "changed Textbox(1)", true, false,
         [](DesignDocument& d) { d.setLocked(text, true); }},
        {"unlock a square by its shape part", "changed Textbox(3)", true, false,
         [](DesignDocument& d) { d.setLocked({Collection::Shapebox, 3}, false); }},
        {"remove a square", "changed Textbox(3)", true, false,
         [](DesignDocument& d) { d.remove(square); }},
        {"remove a line by its line part", "changed Textbox(2)", true, false,
         [](DesignDocument& d) { d.remove({Collection::Linebox, 2}); }},
        {"remove an image", "changed Graphicsbox(1)", true, false,
         [](DesignDocument& d) { d.remove(image); }},
        {"remove a rotated text", "changed Rotextbox(1)", true, false,
         [](DesignDocument& d) { d.remove(rotated); }},
        {"bring a text to the front", "changed Textbox(1)", true, false,
         [](DesignDocument& d) { d.bringToFront(text); }},
        {"bring a square's shape to the front", "changed Textbox(3)", true, false,
         [](DesignDocument& d) { d.bringToFront({Collection::Shapebox, 3}); }},
        {"set the sheet format", "format", false, false,
         [](DesignDocument& d) {
             // Copies the current format and changes two fields, so the new format differs from
             // the old one and undo has something to restore. The pending flag stays false because
             // a sheet format does not count as an edit of the design.
             SheetFormat chosen = d.sheetFormat();
             chosen.LabelWidth = 5040;
             chosen.RowCount = 5;
             d.setSheetFormat(chosen);
         }},
    };
    // clang-format on
    for (const Operation& operation : operations) {
        // Adds the row's name to any failure message from this iteration.
        SCOPED_TRACE(operation.name);
        DesignDocument& d = document;
        // Each row starts from the same design, saved under a name.
        ASSERT_TRUE(d.save(folder.filePath("start.frm")));
        const DocumentState before = stateOf(d);
        // Uses the index rather than the count. After the previous row's closing undo, one redo
        // entry remains; pushing a new step discards it, so the count would stay the same while
        // the index grows by one.
        const int steps = d.undoStack().index();
        sent.clear();

        operation.act(d);
        EXPECT_EQ(d.undoStack().index(), steps + 1) << "one step";
        EXPECT_EQ(sent.join(", "), operation.signalsSent);
        EXPECT_EQ(d.changesPending(), operation.pending);
        const DocumentState after = stateOf(d);
        // Guards against an operation that did nothing, which would let the undo and redo checks
        // pass without testing anything.
        EXPECT_NE(after, before);

        sent.clear();
        // Undo must send the same signals as the operation and return to the saved state, so the
        // flag falls back to pendingUndone.
        d.undoStack().undo();
        EXPECT_EQ(stateOf(d), before);
        EXPECT_EQ(sent.join(", "), operation.signalsSent);
        EXPECT_EQ(d.changesPending(), operation.pendingUndone);

        sent.clear();
        // Redo must rebuild the after state exactly: the bytes, counters, stacking order and name
        // are all compared.
        d.undoStack().redo();
        EXPECT_EQ(stateOf(d), after);
        EXPECT_EQ(sent.join(", "), operation.signalsSent);
        EXPECT_EQ(d.changesPending(), operation.pending);

        // Leaves the design as it was for the next row. ASSERT stops the loop if the state
        // differs, because every later row would otherwise start from the wrong design.
        d.undoStack().undo();
        ASSERT_EQ(stateOf(d), before);
    }
}

// Opening a file, even one that is rejected, and starting a new design both drop the whole undo
// history and leave nothing pending.
TEST_F(DesignDocumentTest, OpenAndNewReplaceTheDesignAndStartANewHistory) {
    // The form file is copied into the temporary folder, so load reads a copy made for this run.
    QFile fixture(QStringLiteral(TEST_DATA_DIR "/hello.frm"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QString hello = writeFile("hello.frm", fixture.readAll());
    // A file whose content load rejects; its row expects a reset signal but no format signal.
    const QString rejected = writeFile("old.frm", "FORMAT1\r\n");
    struct Row {
        const char* name;
        const char* signalsSent;
        std::function<void(DesignDocument&)> act;
    };
    // A successful open sends reset and then format, while the rejected file and the new design
    // send reset alone.
    const Row rows[] = {
        {"open a form file", "reset, format", [&](DesignDocument& d) { d.load(hello); }},
        {"open a rejected file", "reset", [&](DesignDocument& d) { d.load(rejected); }},
        {"new design", "reset", [](DesignDocument& d) { d.clear(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Makes a step so there is history for the row to discard.
        document.move(text, {1, 2});
        ASSERT_TRUE(document.undoStack().canUndo());
        sent.clear();
        row.act(document);
        EXPECT_EQ(sent.join(", "), row.signalsSent);
        EXPECT_FALSE(document.undoStack().canUndo());
        EXPECT_FALSE(document.undoStack().canRedo());
        EXPECT_FALSE(document.changesPending());
        document.create(ObjectKind::Text); // the next rows start with something to undo
    }
}

// Worked numbers: the text starts at Left 360. Three merged nudges take it to 396 in one step, the
// line's nudge is a second step, and one more text nudge to 408 is a third, so three undos bring
// it back to 360.
TEST_F(DesignDocumentTest, NudgesOfOneObjectMergeAndANoChangeMakesNoStep) {
    const int steps = document.undoStack().count();
    const auto right = [](const ObjectParts& parts) { parts.label->Left += 12; };
    document.nudge(text, right);
    document.nudge(text, right);
    document.nudge(text, right);
    EXPECT_EQ(document.undoStack().count(), steps + 1);
    // The merged step keeps the undo text Nudge.
    EXPECT_EQ(document.undoStack().undoText(), "Nudge");
    document.nudge(line, right); // another object starts a step of its own
    document.nudge(text, right);
    EXPECT_EQ(document.undoStack().count(), steps + 3);
    document.undoStack().undo();
    document.undoStack().undo();
    document.undoStack().undo();
    EXPECT_EQ(document.design().Textbox.at(1)->Left, 360);

    // Neither call may push a step. A push would also drop the three redo entries left by the
    // undos above, which would change the count.
    const int before = document.undoStack().count();
    document.move(text, {360, 120}); // where it is
    document.bringToFront(rotated);  // already in front
    EXPECT_EQ(document.undoStack().count(), before);
}

// typeText merges a step only when both the object and the session number match the previous
// typing step.
TEST_F(DesignDocumentTest, TypingMergesOnlyWithinOneSessionOnOneObject) {
    const ElementRef barcode{Collection::Textbox, 5};
    struct Row {
        const char* what;
        ElementRef firstObject;
        int firstSession;
        ElementRef secondObject;
        int secondSession;
        int steps;
    };
    // The rows whose sessions are 1024 apart and 1 << 30 apart expect two steps, so session
    // numbers that differ only in their high bits never count as the same session.
    const Row rows[] = {
        {"one session on one object", text, 7, text, 7, 1},
        {"the next session on the same object", text, 7, text, 8, 2},
        {"one session number on two objects", text, 7, barcode, 7, 2},
        {"two sessions on two objects", text, 7, barcode, 8, 2},
        {"sessions 1024 apart on one object", text, 7, text, 7 + 1024, 2},
        {"sessions 1024 apart on two objects", text, 7, barcode, 7 + 1024, 2},
        {"sessions far apart on one object", text, 0, text, 1 << 30, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A step of its own ends the row before.
        document.nudge(rotated, [](const ObjectParts& parts) { parts.rotated->Left += 1; });
        const int steps = document.undoStack().count();
        document.typeText(row.firstObject, row.firstSession,
                          [](const ObjectParts& parts) { parts.label->Caption += u'a'; });
        document.typeText(row.secondObject, row.secondSession,
                          [](const ObjectParts& parts) { parts.label->Caption += u'b'; });
        EXPECT_EQ(document.undoStack().count(), steps + row.steps);
        // Typing that follows a nudge of the same object never joins it, nor the other way.
        document.nudge(row.secondObject, [](const ObjectParts& parts) { parts.label->Left += 1; });
        EXPECT_EQ(document.undoStack().count(), steps + row.steps + 1);
        // Typing with the same object and session as before the nudge still starts a new step, so
        // the nudge in between breaks the run.
        document.typeText(row.secondObject, row.secondSession,
                          [](const ObjectParts& parts) { parts.label->Caption += u'c'; });
        EXPECT_EQ(document.undoStack().count(), steps + row.steps + 2);
    }
}

// The history holds at most 200 steps. Of the 250 moves, which set Left from 0 to 249, the first
// 50 are dropped, so undoing everything stops at the state after move 49, with Left 49.
TEST_F(DesignDocumentTest, TheHistoryKeepsTheLast200Steps) {
    for (int i = 0; i < 250; ++i)
        document.move(text, {double(i), 0});
    EXPECT_EQ(document.undoStack().count(), 200);
    while (document.undoStack().canUndo())
        document.undoStack().undo();
    EXPECT_EQ(document.design().Textbox.at(1)->Left, 49);
    EXPECT_TRUE(document.changesPending()) << "the saved state is out of reach";
}

// Moving a carrier shifts its figure by the change in the carrier's position, measured from the
// position rounded to whole twips.
TEST_F(DesignDocumentTest, MovingOrSizingACarrierTakesItsFigureAlong) {
    const Design& design = document.design();
    document.setProperties(line, "Line", [](const ObjectParts& parts) {
        parts.label->Left = 199.5f; // a drop measures from the place rounded to whole twips
        *parts.line = {1, 0, 1, 200, 200, 1280, 200};
    });
    // Worked numbers: Left 199.5 rounds to 200 and Top is 120, so moving to (700, 0) shifts the
    // figure by (500, -120). X1 goes from 200 to 700, X2 from 1280 to 1780, and Y1 from 200 to 80.
    document.move(line, {700, 0});
    EXPECT_EQ(design.Linebox.at(2)->X1, 700 - 200 + 200);
    EXPECT_EQ(design.Linebox.at(2)->X2, 700 - 200 + 1280);
    EXPECT_EQ(design.Linebox.at(2)->Y1, 200 - 120);
    EXPECT_EQ(design.Textbox.at(2)->Width, 2055) << "the carrier keeps its size";

    // The square's shape part follows its carrier and takes the carrier's full box, 2055 by 210.
    document.move(square, {500, 600});
    EXPECT_EQ(design.box({Collection::Shapebox, 3}), QRectF(500, 600, 2055, 210));
    // Setting the box through the shape part also sets the carrier's box, so the two boxes stay
    // equal.
    document.setBox({Collection::Shapebox, 3}, {10, 20, 720, 360});
    EXPECT_EQ(design.box(square), QRectF(10, 20, 720, 360));
    EXPECT_EQ(design.box({Collection::Shapebox, 3}), QRectF(10, 20, 720, 360));
}

TEST_F(DesignDocumentTest, ChangesPendingFollowsTheEditsSinceTheLastSaveAndMarkChanged) {
    EXPECT_FALSE(document.changesPending());
    document.move(text, {0, 0});
    document.move(text, {10, 0});
    EXPECT_TRUE(document.changesPending());
    document.undoStack().undo();
    document.undoStack().undo();
    EXPECT_FALSE(document.changesPending()) << "back where the design was unchanged";
    // The flag flipped once on the first move and once back on the second undo. The second move
    // sent nothing, because the flag was already set.
    EXPECT_EQ(turns, (QList<bool>{true, false}));

    document.markChanged(); // handles shown anew mark the design changed without an edit
    EXPECT_TRUE(document.changesPending());
    // Going back to the unchanged step by redo and then undo does not clear a pending flag that
    // markChanged set.
    document.undoStack().redo();
    document.undoStack().undo();
    EXPECT_TRUE(document.changesPending());

    // A successful save clears the flag and takes the new file name.
    ASSERT_TRUE(document.save(folder.filePath("saved.frm")));
    EXPECT_FALSE(document.changesPending());
    EXPECT_EQ(document.fileName(), folder.filePath("saved.frm"));
    document.undoStack().redo();
    EXPECT_TRUE(document.changesPending()) << "the design is no longer the saved one";

    SheetFormat chosen = document.sheetFormat();
    chosen.ColumnCount = 7;
    // markUnchanged clears the flag first, so the check below sees only the effect of
    // setSheetFormat.
    document.markUnchanged();
    document.setSheetFormat(chosen);
    EXPECT_FALSE(document.changesPending()) << "a sheet format is no edit of the design";
}

// A save into folders that do not exist fails with an error message, and neither the pending flag
// nor the still-empty file name changes.
TEST_F(DesignDocumentTest, AFailedSaveKeepsTheChangesAndTheName) {
    document.move(text, {0, 0});
    QString error;
    EXPECT_FALSE(document.save(folder.filePath("no/such/folder/card.frm"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(document.changesPending());
    EXPECT_TRUE(document.fileName().isEmpty());
}

TEST_F(DesignDocumentTest, UndoAndRedoNeverHandOutAnIndexTwice) {
    // Index 6 rather than the hole at 4, because the counter stands at 5 after setup.
    const ElementRef created = *document.create(ObjectKind::Text);
    EXPECT_EQ(created.index, 6);
    document.remove(created);
    document.undoStack().undo(); // the text is back at 6
    // After the undo, index 6 is in use again, so the next create gets 7. This create also drops
    // the remove's redo entry, which leaves two creates in the history.
    EXPECT_EQ(document.create(ObjectKind::Text)->index, 7);
    // These two undos take back both creates, which restores ObjectCount to 5.
    document.undoStack().undo();
    document.undoStack().undo(); // before the first create
    EXPECT_EQ(document.design().ObjectCount, 5);
    // Redoing the first create rebuilds it at 6 and raises the counter to 6 again, so the next new
    // object gets 7.
    document.undoStack().redo(); // created again at 6, not elsewhere
    EXPECT_TRUE(document.design().Textbox.contains(6));
    EXPECT_EQ(document.create(ObjectKind::Circle)->index, 7);
}

// Steps grouped in a macro undo as one. The group makes the square the top element, and a single
// undo restores the whole state and clears the pending flag.
TEST_F(DesignDocumentTest, AGroupOfOperationsIsOneStep) {
    const DocumentState before = stateOf(document);
    document.undoStack().beginMacro("Drop");
    document.move(square, {400, 400});
    document.bringToFront({Collection::Shapebox, 3});
    // Raising the carrier after its shape keeps the label above the shape, as it was at creation.
    document.bringToFront(square);
    document.undoStack().endMacro();
    EXPECT_TRUE(document.changesPending());
    EXPECT_EQ(document.design().stackingOrder().back(), square);
    document.undoStack().undo();
    EXPECT_EQ(stateOf(document), before);
    EXPECT_FALSE(document.changesPending());
}

// adoptSheetFormat and applyPrintRunSettings change the document's own settings without adding an
// undo step, and only adoptSheetFormat sends the format signal.
TEST_F(DesignDocumentTest, TheDesignsOwnSettingsAreNoSteps) {
    const int steps = document.undoStack().count();
    SheetFormat start = document.sheetFormat();
    start.LabelWidth = 3780;
    start.ColumnCount = 0;
    document.adoptSheetFormat(start);
    EXPECT_EQ(sent, QStringList{"format"});
    EXPECT_EQ(document.sheetFormat(), start);

    sent.clear();
    // With true, CropMarks becomes 1 and the ColumnCount of 0 set above becomes 1, with no signal
    // and no pending change.
    document.applyPrintRunSettings(true);
    EXPECT_EQ(document.sheetFormat().CropMarks, 1);
    EXPECT_EQ(document.sheetFormat().ColumnCount, 1);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(document.changesPending());
    EXPECT_EQ(document.undoStack().count(), steps);
}

} // namespace
