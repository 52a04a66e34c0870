// Opening and saving the window's function as a PLA file, driven through
// the window with a prompter that answers as a scripted user would: the
// shortcuts, a dropped file, the question before a change is left, a
// failed write and a bad file.

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>
#include <QWindow>
#include <deque>

#include <sys/stat.h>

#include "minimise/free_row.hpp"
#include "pages/window_file.hpp"
#include "pla/pla_reader.hpp"
#include "support/cli_run.hpp"
#include "ui/kv/kv_model.hpp"
#include "ui/kv/kv_page.hpp"
#include "ui/kv/kv_view.hpp"
#include "ui/file_argument.hpp"
#include "ui/file_prompter.hpp"
#include "ui/multi/multi_output_page.hpp"
#include "ui/multi/output_maps.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

// TERMWERK_EXAMPLES_DIR has to expand to a plain string literal, since QStringLiteral takes
// nothing else.
const QString kExamples = QStringLiteral(TERMWERK_EXAMPLES_DIR);
// The title while no file belongs to the function. With a file open, the tests expect "NAME,
// Ausgang OUTPUT – " in front of it, and a '*' after NAME while there are unsaved changes.
const QString kTitle = QStringLiteral("Termwerk:   Gleichungen minimieren");

// Answers from queues and records what it was asked, one line per question.
struct ScriptedPrompter : FilePrompter {
    // Both choosers take from this one queue, so the names must be in the order in which the
    // dialogs come up.
    std::deque<QString> names;  // for OpenName and SaveName
    QString output;             // the output to choose (over 16 outputs); empty cancels
    // Cancel until a test says otherwise, so a question nobody expected stops the action instead
    // of dropping the function.
    Unsaved unsaved = Unsaved::Cancel;
    // Kept in the order of asking. Tests clear it before a step and then compare the whole list,
    // which also shows that nothing else was asked.
    QStringList asked;

    QString OpenName(QWidget*, const QString&) override { return Next(QStringLiteral("open")); }
    QString SaveName(QWidget*, const QString&) override { return Next(QStringLiteral("save as")); }
    // Gives the position of the chosen name in the list, from 0. A name that is not in the list
    // gives -1, which stands for a cancelled choice.
    int ChooseOutput(QWidget*, const QString& file, const QStringList& outputs) override
    {
        asked << QStringLiteral("output of %1: %2").arg(file, outputs.join(QLatin1Char(' ')));
        return static_cast<int>(outputs.indexOf(output));
    }
    Unsaved AskUnsaved(QWidget*, const QString& what) override
    {
        asked << QStringLiteral("unsaved: %1").arg(what);
        return unsaved;
    }
    void ShowFault(QWidget*, const QString& title, const QString& message) override
    {
        asked << QStringLiteral("%1: %2").arg(title, message);
    }

private:
    // The question is recorded before the queue is looked at, so a chooser that ends up cancelled
    // still leaves its line. An empty queue gives an empty name, the answer of a user who cancels.
    QString Next(const QString& question)
    {
        asked << question;
        if (names.empty())
            return {};
        // Copied out first, because pop_front destroys the element that front() refers to.
        QString name = names.front();
        names.pop_front();
        return name;
    }
};

// Puts a scripted prompter into the form and hands back a reference for setting answers and
// reading the questions. The form owns it, so the reference holds only as long as form.Prompter is
// not replaced. Call it before any step that may ask something.
ScriptedPrompter& Script(TForm1& form)
{
    auto prompter = std::make_unique<ScriptedPrompter>();
    // Taken before the move, after which the local pointer is null.
    ScriptedPrompter& script = *prompter;
    form.Prompter = std::move(prompter);
    return script;
}

// The QVERIFY family returns without a value and so cannot be used in a helper that returns one;
// qFatal ends the whole test program instead.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Parses a file from disk, so that tests compare what was really written and not what the window
// holds.
pla::Pla ReadBack(const QString& path)
{
    const QByteArray bytes = Contents(path);
    // The view only points into the byte array, which therefore needs a name and has to outlive
    // the parse.
    auto read = pla::ReadPla(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (const auto* error = std::get_if<pla::PlaError>(&read))
        qFatal("line %d: %s", error->line, error->message.c_str());
    return std::get<pla::Pla>(read);
}

// Replaces what the file held. A short write counts as a failure too, and the QFile's destructor
// flushes and closes, so the file is complete on return.
void WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The output column as the window shows it, '-' for a free row.
QString ShownColumn(const StringGrid& grid)
{
    QString column;
    // One character for each row, row value 0 first, so the result can be compared with a column
    // such as "1011011111------".
    for (const QString& cell : OutputColumn(grid))
        column += cell == QString::fromUtf8(minimise::kFreeCellText) ? QStringLiteral("-") : cell;
    return column;
}

// The title as the window system shows it, Qt's change mark resolved.
QString ShownTitle(const QWidget& form) { return form.windowHandle()->title(); }

// Plays a drag as two events, since Qt expects a widget to accept the enter before it gets the
// drop. Both go straight to the widget, without the window system.
void Drop(QWidget* target, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns only after the event is handled, so the events and the mime data can live
    // on the stack.
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// A file with several outputs opens on the page "Mehrere Ausgänge": a click
// on an output's map there and "Ausgang in die Tabelle" bring it to the
// table page.
void SendOutput(TForm1& form, const QString& name)
{
    termwerk::ui::MultiOutputPage& page = *form.MultiPage;
    // A failed check in here leaves only this helper: the test is marked as failed, but its caller
    // runs on.
    QVERIFY(page.isVisible());
    const auto& names = page.Values().output_names;
    // The name has to match exactly. Its position is also the number of its map: "Co" of the full
    // adder is output 1, so the click goes to the middle of MapRect(1).
    const auto at = std::find(names.begin(), names.end(), name.toStdString());
    QVERIFY(at != names.end());
    const int output = static_cast<int>(at - names.begin());
    QTest::mouseClick(page.Maps, Qt::LeftButton, {}, page.Maps->MapRect(output).center());
    // Checked before the button is pressed, because the button sends the page's current output.
    QCOMPARE(page.CurrentOutput(), output);
    QTest::mouseClick(page.ToTableButton, Qt::LeftButton);
    QCOMPARE(form.TabbedNotebook1->currentIndex(), 0);
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration and feeds a test from the slot
// of the same name with _data added. Each test builds its own window, prompter and temporary
// folder, so none depends on what another left behind. Tests that save over an example work on a
// copy of it.
class FileTest : public QObject {
    Q_OBJECT
private slots:
    void openSaveOpenGivesTheSameFile_data();
    void openSaveOpenGivesTheSameFile();
    void savingOneOutputKeepsTheOthers();
    void askingBeforeAChangeIsLeft();
    void aTypedFunctionIsAskedAboutToo();
    void aFailedWriteKeepsTheFunction();
    void aBadFileNamesItsLine();
    void whatIsNoPlaFileIsNamed_data();
    void whatIsNoPlaFileIsNamed();
    void ctrlQAsksBeforeQuitting();
    void droppedFilesAndTheCommandLine();
};

void FileTest::openSaveOpenGivesTheSameFile_data()
{
    // The column names and types must match the QFETCH lines of the test, which looks the values
    // up by name.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("column");

    // The position in a column is the row value. At row 3, inputs 011, the sum is 0 and the carry
    // 1, so "01101001" has 0 and "00010111" has 1 at position 3.
    QTest::newRow("full adder, sum") << "volladdierer.pla"
                                     << "S"
                                     << "01101001";
    QTest::newRow("full adder, carry") << "volladdierer.pla"
                                       << "Co"
                                       << "00010111";
    // Ten digits, then the codes 10 to 15 as free rows. Segment a is dark for 1 and 4, hence the
    // zeros at these two positions.
    QTest::newRow("BCD seven-segment a, free rows") << "bcd-7-segment.pla"
                                                    << "a"
                                                    << "1011011111------";
}

void FileTest::openSaveOpenGivesTheSameFile()
{
    QFETCH(QString, file);
    QFETCH(QString, output);
    QFETCH(QString, column);
    ShownWindow w;
    TForm1& form = *w.form;
    ScriptedPrompter& script = Script(form);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("kopie"));
    // Ctrl+O takes the first name, Ctrl+Shift+S the second, which has no suffix on purpose.
    script.names = {kExamples + QLatin1Char('/') + file, saved};
    script.output = output;

    QCOMPARE(ShownTitle(form), kTitle);
    PressKey(Qt::Key_O, Qt::ControlModifier);
    SendOutput(form, output);
    QCOMPARE(ShownColumn(*form.StringGrid_DCBA), column);
    QCOMPARE(ShownTitle(form), file + QStringLiteral(", Ausgang ") + output + QStringLiteral(" – ") + kTitle);
    PressKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);

    // Saved under the name with .pla added; the text is the examples' own
    // read and written again, and the same once more.
    const QString written = saved + QStringLiteral(".pla");
    QCOMPARE(script.asked.first(), QStringLiteral("open"));
    QCOMPARE(script.asked.last(), QStringLiteral("save as"));
    const QByteArray example = Contents(kExamples + QLatin1Char('/') + file);
    const auto original = pla::ReadPla(std::string_view(example.constData(), static_cast<std::size_t>(example.size())));
    // Equal parsed functions show that the meaning survived; the next line compares the text as
    // well, so the layout of the written file is held to PlaText.
    QVERIFY(ReadBack(written) == std::get<pla::Pla>(original));
    QCOMPARE(Contents(written).toStdString(), pages::PlaText(std::get<pla::Pla>(original)));
    // The file's comment lines, in their order, at its top as before.
    QByteArrayList comments;
    for (const QByteArray& line : example.split('\n'))
        if (line.startsWith('#'))
            comments << line;
    // Without any comment lines the next check would look for nothing but a line break at the top.
    QVERIFY(!comments.isEmpty());
    QVERIFY(Contents(written).startsWith(comments.join('\n') + '\n'));
    QCOMPARE(ShownTitle(form), QStringLiteral("kopie.pla, Ausgang ") + output + QStringLiteral(" – ") + kTitle);
    const QByteArray first = Contents(written);
    PressKey(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Contents(written), first);
    QCOMPARE(w.errors, QStringList());
}

void FileTest::savingOneOutputKeepsTheOthers()
{
    ShownWindow w;
    TForm1& form = *w.form;
    ScriptedPrompter& script = Script(form);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("addierer.pla"));
    // The test saves into this file, so it works on a copy and leaves the example alone.
    QVERIFY(QFile::copy(kExamples + QStringLiteral("/volladdierer.pla"), path));
    QVERIFY(form.OpenPath(path));
    SendOutput(form, QStringLiteral("Co"));
    // OpenPath needs no chooser, the empty table is nothing to lose, and two outputs fit the page
    // of outputs, so no question comes up.
    QCOMPARE(script.asked, QStringList());
    const pla::Pla before = ReadBack(path);

    // "@1" is the table line of row value 0, so Co goes from 00010111 to 10010111.
    Enter(*form.StringGrid_DCBA, {"@1", "1"});
    QCOMPARE(ShownTitle(form), QStringLiteral("addierer.pla*, Ausgang Co – ") + kTitle);
    PressKey(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ShownTitle(form), QStringLiteral("addierer.pla, Ausgang Co – ") + kTitle);

    const pla::Pla after = ReadBack(path);
    // Output 0 was never sent to the table, so saving has to take it from the opened file
    // unchanged.
    QVERIFY(after.outputs.at(0) == before.outputs.at(0));
    QCOMPARE(QString::fromStdString(exact::ColumnText(after.outputs.at(1))), QStringLiteral("10010111"));
    QVERIFY(after.output_names == before.output_names && after.input_names == before.input_names);

    // The KV page's buttons do the same as the keys.
    auto& kv = *form.findChild<KvPage*>();
    form.TabbedNotebook1->setCurrentWidget(&kv);
    // A click moves a cell on in the round 0 → 1 → – → 0.
    QTest::mouseClick(kv.Map->viewport(), Qt::LeftButton, {},
                      kv.Map->visualRect(kv.Model().index(0, 0)).center());  // row value 0: 1 -> free
    QCOMPARE(ShownTitle(form), QStringLiteral("addierer.pla*, Ausgang Co – ") + kTitle);
    QTest::mouseClick(kv.SaveFileButton, Qt::LeftButton);
    QCOMPARE(ShownTitle(form), QStringLiteral("addierer.pla, Ausgang Co – ") + kTitle);
    // From 10010111 only the first row has moved on, and the file must hold it as free, not as 0
    // or 1.
    QCOMPARE(QString::fromStdString(exact::ColumnText(ReadBack(path).outputs.at(1))), QStringLiteral("-0010111"));
    script.asked.clear();
    QTest::mouseClick(kv.OpenFileButton, Qt::LeftButton);
    QCOMPARE(script.asked, QStringList{QStringLiteral("open")});  // and cancelled: no name

    // A file with more outputs than the page "Mehrere Ausgänge" holds opens
    // one output in the table; cancelling the choice of output opens nothing.
    const QString wide = dir.filePath(QStringLiteral("breit.pla"));
    // 17 outputs are one more than the page takes. They have no names, so they are called Q1 to
    // Q17. Only input 1 is listed, which leaves row 0 at 0 and gives the column "01" below.
    WriteText(wide, ".i 1\n.o 17\n1 11111111111111111\n.e\n");
    script.asked.clear();
    // An empty choice is not among the names, so ChooseOutput answers -1 and OpenPath returns
    // false with the earlier function still in place.
    script.output.clear();
    QVERIFY(!form.OpenPath(wide));
    QCOMPARE(script.asked.size(), 1);
    QVERIFY(script.asked.first().startsWith(QStringLiteral("output of „breit.pla“: Q1 Q2 ")));
    QCOMPARE(ShownTitle(form), QStringLiteral("addierer.pla, Ausgang Co – ") + kTitle);
    script.output = QStringLiteral("Q17");
    QVERIFY(form.OpenPath(wide));
    QCOMPARE(ShownTitle(form), QStringLiteral("breit.pla, Ausgang Q17 – ") + kTitle);
    QCOMPARE(ShownColumn(*form.StringGrid_DCBA), QStringLiteral("01"));
    QCOMPARE(w.errors, QStringList());
}

void FileTest::askingBeforeAChangeIsLeft()
{
    ShownWindow w;
    TForm1& form = *w.form;
    ScriptedPrompter& script = Script(form);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.pla"));
    QVERIFY(QFile::copy(kExamples + QStringLiteral("/bcd-7-segment.pla"), path));
    QVERIFY(form.OpenPath(path));
    SendOutput(form, QStringLiteral("g"));

    // Unchanged: leaving asks nothing.
    script.asked.clear();
    // Answers true without a question as long as nothing has changed since opening.
    QVERIFY(form.MayLeaveFunction());
    QCOMPARE(script.asked, QStringList());

    Enter(*form.StringGrid_DCBA, {"@1", "1"});
    const QString question = QStringLiteral("unsaved: „a.pla“");
    script.unsaved = FilePrompter::Unsaved::Cancel;
    // close() returns false when the window refuses to go.
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
    // A name is waiting, so if the chooser did open after Cancel, the file would be loaded and the
    // checks below would fail.
    script.names = {kExamples + QStringLiteral("/volladdierer.pla")};
    PressKey(Qt::Key_O, Qt::ControlModifier);
    // One question from closing, one from Ctrl+O: the question about the change comes before the
    // chooser.
    QCOMPARE(script.asked, (QStringList{question, question}));  // no file chooser after Cancel
    QCOMPARE(ShownColumn(*form.StringGrid_DCBA).left(1), QStringLiteral("1"));

    // Save writes first, then the window may go.
    script.asked.clear();
    script.unsaved = FilePrompter::Unsaved::Save;
    QVERIFY(form.close());
    QCOMPARE(script.asked, QStringList{question});
    // Output 6 is g. The file is already known, so saving asked for no name.
    QCOMPARE(QString::fromStdString(exact::ColumnText(ReadBack(path).outputs.at(6))).left(1), QStringLiteral("1"));

    // Discard leaves the file as it was.
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Enter(*form.StringGrid_DCBA, {"@2", "1"});
    script.unsaved = FilePrompter::Unsaved::Discard;
    QVERIFY(form.close());
    // Row value 1 was set to 1 in the window only; the file keeps its 0.
    QCOMPARE(QString::fromStdString(exact::ColumnText(ReadBack(path).outputs.at(6))).mid(1, 1), QStringLiteral("0"));
    QCOMPARE(w.errors, QStringList());
}

void FileTest::aTypedFunctionIsAskedAboutToo()
{
    ShownWindow w;
    TForm1& form = *w.form;
    ScriptedPrompter& script = Script(form);
    // Returns the result instead of checking it, so that QVERIFY in the test itself can end the
    // test.
    const auto reopen = [&form] {
        form.show();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    };

    QVERIFY(form.close());  // the empty table: nothing to lose
    QVERIFY(reopen());
    Enter(*form.StringGrid_DCBA, {"@1", "1"});
    QVERIFY(!form.close());
    // With no file open, the question speaks of the table instead of a file name.
    QCOMPARE(script.asked, QStringList{QStringLiteral("unsaved: der Tabelle")});

    // What an example or the random function filled in is no work of the user's.
    for (BitButton* generator : {form.Beispiele_BitBtn, form.BitBtn1}) {
        // Cleared before the click, so a question raised by the click itself would show up too. In
        // the first round the typed 1 is replaced without one.
        script.asked.clear();
        QTest::mouseClick(generator, Qt::LeftButton);
        // The scripted answer is still Cancel, so any question would make close() return false.
        QVERIFY(form.close());
        QCOMPARE(script.asked, QStringList());
        QVERIFY(reopen());
    }
    QCOMPARE(w.errors, QStringList());
}

void FileTest::aFailedWriteKeepsTheFunction()
{
    ShownWindow w;
    TForm1& form = *w.form;
    ScriptedPrompter& script = Script(form);
    SetColumn(form, QStringLiteral("0110"));
    QTemporaryDir dir;
    // The folder "fehlt" is never created, so the write has to fail.
    const QString missing = dir.filePath(QStringLiteral("fehlt/f.pla"));
    script.names = {missing};

    QVERIFY(!form.SaveFile());  // no file yet: Save asks for a name
    // The name chooser first, then the fault.
    QCOMPARE(script.asked.size(), 2);
    QCOMPARE(script.asked.at(1),
             QStringLiteral("Funktion speichern: „%1“ konnte nicht geschrieben werden: den Ordner gibt es nicht. "
                            "Die Funktion bleibt im Fenster.")
                 .arg(missing));
    QCOMPARE(ShownColumn(*form.StringGrid_DCBA), QStringLiteral("0110"));
    // A name that could not be written is not taken over: the title stays bare and File stays
    // empty, so the next save asks for a name again.
    QCOMPARE(ShownTitle(form), kTitle);
    QVERIFY(!form.File);
    QCOMPARE(w.errors, QStringList());
}

void FileTest::aBadFileNamesItsLine()
{
    ShownWindow w;
    TForm1& form = *w.form;
    ScriptedPrompter& script = Script(form);
    SetColumn(form, QStringLiteral("0110"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kaputt.pla"));
    // The 'x' among the inputs is the bad character, on the third line of the file.
    WriteText(path, ".i 2\n.o 1\n0x 1\n.e\n");

    script.unsaved = FilePrompter::Unsaved::Discard;  // the typed column may go
    QVERIFY(!form.OpenPath(path));
    // The expected reason is taken from the command line tool run on the same file, so both have
    // to word it alike.
    const Outcome cli = Invoke({"--pla", path.toStdString()});
    // Cuts off all that stands before the line number; trimmed() below drops the line break at the
    // end.
    const std::string reason = cli.err.substr(cli.err.find(", Zeile 3: "));
    QCOMPARE(script.asked,
             (QStringList{QStringLiteral("unsaved: der Tabelle"), QStringLiteral("Funktion öffnen: „%1“").arg(path) +
                                                                      QString::fromStdString(reason).trimmed()}));
    // Discard only allowed the column to go. Since the file could not be read, nothing replaced
    // it.
    QCOMPARE(ShownColumn(*form.StringGrid_DCBA), QStringLiteral("0110"));
    QCOMPARE(ShownTitle(form), kTitle);
    QCOMPARE(w.errors, QStringList());
}

// Each thing that is no PLA text file gets its own cause, as on the command
// line; a FIFO is refused at once instead of holding the window.
void FileTest::whatIsNoPlaFileIsNamed_data()
{
    // The name is created or left missing inside the temporary folder; %1 in the message becomes
    // the full path.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << "fehlt.pla"
                             << "Die Datei „%1“ gibt es nicht.";
    QTest::newRow("a folder") << "ordner.pla"
                              << "„%1“ ist ein Verzeichnis, keine Datei.";
    QTest::newRow("a FIFO") << "fifo.pla"
                            << "„%1“ ist eine benannte Pipe (FIFO), keine Datei.";
    QTest::newRow("binary") << "bild.pla"
                            << "„%1“, Zeile 2: Das ist keine PLA-Textdatei: sie enthält das Steuerzeichen 0x1A.";
}

void FileTest::whatIsNoPlaFileIsNamed()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    ShownWindow w;
    TForm1& form = *w.form;
    ScriptedPrompter& script = Script(form);
    SetColumn(form, QStringLiteral("0110"));
    // The typed column raises the question about unsaved work first, so the fault is looked for in
    // the last entry.
    script.unsaved = FilePrompter::Unsaved::Discard;
    QTemporaryDir dir;
    // The folder and the FIFO end in .pla as well, so the name cannot give them away.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner.pla")));
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.pla"))).constData(), 0600) == 0);
    // The length is given because the bytes contain zeros, at which a plain C string would end: 8
    // bytes up to the second \n, 4 up to the \r, 4 for IHDR.
    WriteText(dir.filePath(QStringLiteral("bild.pla")), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));

    const QString path = dir.filePath(name);
    QVERIFY(!form.OpenPath(path));
    QCOMPARE(script.asked.last(), QStringLiteral("Funktion öffnen: ") + message.arg(path));
    QCOMPARE(ShownColumn(*form.StringGrid_DCBA), QStringLiteral("0110"));
    QCOMPARE(ShownTitle(form), kTitle);
    QCOMPARE(w.errors, QStringList());
}

void FileTest::ctrlQAsksBeforeQuitting()
{
    ShownWindow w;
    TForm1& form = *w.form;
    ScriptedPrompter& script = Script(form);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.pla"));
    QVERIFY(QFile::copy(kExamples + QStringLiteral("/volladdierer.pla"), path));
    QVERIFY(form.OpenPath(path));
    SendOutput(form, QStringLiteral("S"));
    Enter(*form.StringGrid_DCBA, {"@0", "1"});
    script.asked.clear();

    // Cancel comes first, as it leaves the window and its change in place for the second Ctrl+Q.
    script.unsaved = FilePrompter::Unsaved::Cancel;
    PressKey(Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(script.asked, QStringList{QStringLiteral("unsaved: „a.pla“")});
    QVERIFY(form.isVisible());

    // Press and release go to the same widget: after the press the window
    // has gone and nothing has the focus.
    script.unsaved = FilePrompter::Unsaved::Discard;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form.isVisible());
    QCOMPARE(w.errors, QStringList());
}

void FileTest::droppedFilesAndTheCommandLine()
{
    ShownWindow w;
    TForm1& form = *w.form;
    // No names are queued: a dropped file brings its own path, and the empty list of questions
    // shows that no chooser came up.
    const ScriptedPrompter& script = Script(form);
    const QString bcd = kExamples + QStringLiteral("/bcd-7-segment.pla");

    Drop(&form, bcd);
    QCOMPARE(script.asked, QStringList());  // all outputs, no choice
    SendOutput(form, QStringLiteral("a"));
    QCOMPARE(ShownColumn(*form.StringGrid_DCBA), QStringLiteral("1011011111------"));

    // The help page's text takes drops of its own; a file goes to the window.
    Drop(form.Memo1->viewport(), bcd);
    // The first SendOutput left the table page in front, so its check that the page of outputs is
    // visible passes only if this drop opened the file again. Segment b also differs from a, so
    // the old column cannot pass for the new one.
    SendOutput(form, QStringLiteral("b"));
    QCOMPARE(ShownColumn(*form.StringGrid_DCBA), QStringLiteral("1111100111------"));
    // A text field that had taken the drop itself would now show the file's URL.
    QVERIFY(!form.Memo1->toPlainText().contains(QStringLiteral("file:")));

    // `termwerk FILE`: the first argument that is no option.
    using Args = std::vector<std::string>;
    // The first element is the program's own name and does not count as a file.
    QCOMPARE(FileArgument(Args{"termwerk"}), std::optional<std::string>());
    QCOMPARE(FileArgument(Args{"termwerk", "--help"}), std::optional<std::string>());
    QCOMPARE(FileArgument(Args{"termwerk", "x.pla"}), std::optional<std::string>("x.pla"));
    QCOMPARE(w.errors, QStringList());
}

}  // namespace termwerk::ui

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included here, after the class.
TERMWERK_UI_TEST_MAIN(FileTest)
#include "file_test.moc"
