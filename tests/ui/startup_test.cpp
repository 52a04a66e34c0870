// The window as it comes up: three variables with their table, the captions
// and places of the controls, the help page, and the program's answer when
// there is no display.

#include <QAccessible>
#include <QGroupBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "minimise/report.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

// Pages are found by what they hold, not by their place among the tabs.
constexpr int kPageTitle = -2;

// Walks the tabs in order and returns the title of the page that holds the control at whatever
// depth, so a control inside nested group boxes is found as well. A control on no page gives an
// empty string, which then fails the comparison with the expected title.
QString PageTitle(const QTabWidget& tabs, const QWidget* control)
{
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.widget(i)->isAncestorOf(control))
            return tabs.tabText(i);
    return {};
}

}  // namespace

// Qt Test runs a slot once for each row its _data partner adds. The slots that look at the window
// build a ShownWindow of their own, so a resize or a typed digit in one row does not reach the
// next. The last pair starts the program as a separate process instead, because the answer to a
// missing display comes before there is a window to look at.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void showingBuildsTheThreeVariableTable();
    void captions_data();
    void captions();
    void placesOfControls_data();
    void placesOfControls();
    void helpPageKeepsItsBlanks_data();
    void helpPageKeepsItsBlanks();
    void helpPageExplainsEveryPage_data();
    void helpPageExplainsEveryPage();
    void assistiveTechnologiesReadNamesAndCells();
    void withoutDisplayTheProgramSaysHowToRunIt_data();
    void withoutDisplayTheProgramSaysHowToRunIt();
};

// Nothing is clicked or typed before the checks, so they describe what showing the window does by
// itself.
void StartupTest::showingBuildsTheThreeVariableTable()
{
    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    StringGrid& grid = *form.StringGrid_DCBA;

    // Item indexes count from 0, so index 2 is the choice of three variables.
    QCOMPARE(form.AnzahlVar_RadioGroup->ItemIndex(), 2);
    QCOMPARE(form.RadioGroup2->ItemIndex(), 0);
    QVERIFY(!form.KNF_CheckBox->isChecked());
    QCOMPARE(form.TabbedNotebook1->currentIndex(), 0);

    // Five columns are the row number, A, B, C and the output Q; nine rows are the heading and the
    // 2^3 = 8 combinations.
    QCOMPARE(grid.ColCount(), 5);
    QCOMPARE(grid.RowCount(), 9);
    QCOMPARE(GridRow(grid, 0), QStringList({"ZW", " A", " B", " C", " Q"}));
    QCOMPARE(GridRow(grid, 1), QStringList({"  0", " 0", " 0", " 0", ""}));
    // Grid row r stands for the number r - 1, with A as its highest bit: row 4 is 3, which is 0 1
    // 1. Numbers and digits carry leading blanks, and these are part of the compared text, while
    // an output cell starts as an empty string.
    QCOMPARE(GridRow(grid, 4), QStringList({"  3", " 0", " 1", " 1", ""}));
    QCOMPARE(GridRow(grid, 8), QStringList({"  7", " 1", " 1", " 1", ""}));
    QCOMPARE(OutputColumn(grid), QStringList(8, QString()));

    // Typing can start at once: the output cell of row 1 has the editor and the focus.
    QCOMPARE(grid.Col(), 4);
    QCOMPARE(grid.Row(), 1);
    QVERIFY(grid.Editor() != nullptr);
    QCOMPARE(QApplication::focusWidget(), grid.Editor());

    QCOMPARE(form.StatusBar1->SimpleText(), QStringLiteral("Warte auf Arbeit!"));
    QCOMPARE(form.ListBox1->count(), 0);
    QCOMPARE(form.AusgabeMemo->toPlainText(), QString());
    QCOMPARE(QString::fromStdString(minimise::Separator), QString(161, QLatin1Char('-')));
    QCOMPARE(w.errors, QStringList());
}

// Captions are compared character by character, blanks and spelling included, so a caption changed
// in the form has to be changed in its row too. Help appears twice: once by its place among the
// tabs and once through Memo1, the control it holds.
void StartupTest::captions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("item");  // -1: the control's own caption; kPageTitle: its page's tab
    QTest::addColumn<QString>("caption");

    QTest::newRow("window") << "Form1" << -1 << "Termwerk:   Gleichungen minimieren";
    QTest::newRow("page 0") << "TabbedNotebook1" << 0 << "Tabelle";
    QTest::newRow("help page") << "Memo1" << kPageTitle << "Help";
    QTest::newRow("page 1") << "TabbedNotebook1" << 1 << "KV-Diagramm";
    QTest::newRow("page 2") << "TabbedNotebook1" << 2 << "Lösungsweg";
    QTest::newRow("page 3") << "TabbedNotebook1" << 3 << "Mehrere Ausgänge";
    QTest::newRow("page 4") << "TabbedNotebook1" << 4 << "Schaltung";
    QTest::newRow("page 5") << "TabbedNotebook1" << 5 << "Übung";
    QTest::newRow("page 6") << "TabbedNotebook1" << 6 << "Help";
    QTest::newRow("count group") << "AnzahlVar_RadioGroup" << -1 << "Anzahl Variablen";
    QTest::newRow("count 1") << "AnzahlVar_RadioGroup" << 0 << "1 - A";
    QTest::newRow("count 5") << "AnzahlVar_RadioGroup" << 4 << "5 - ABCDE";
    QTest::newRow("count 8") << "AnzahlVar_RadioGroup" << 7 << "8 - ABCDEFGH";
    QTest::newRow("mode group") << "RadioGroup2" << -1 << "Darstellung";
    QTest::newRow("mode 0, two blanks") << "RadioGroup2" << 0 << "1  und 0";
    QTest::newRow("mode 1") << "RadioGroup2" << 1 << "Variablen";
    QTest::newRow("actions") << "GroupBox3" << -1 << "Aktion";
    QTest::newRow("dnf") << "GroupBox4" << -1 << "DNF";
    QTest::newRow("minimise") << "Minimieren_BitBtn" << -1 << "Erstellen und Minimieren";
    QTest::newRow("knf") << "KNF_CheckBox" << -1 << "+ KNF";
    QTest::newRow("examples") << "Beispiele_BitBtn" << -1 << "Beispiele";
    QTest::newRow("random") << "BitBtn1" << -1 << "Zulalll";
    QTest::newRow("clear, leading blank") << "AusgabeClear_BitBtn" << -1 << " Alles löschen";
    QTest::newRow("list group") << "GroupBox2" << -1 << "Ausgewählte Therme";
    QTest::newRow("report group") << "GroupBox1" << -1 << "Logische Gleichungen";
}

void StartupTest::captions()
{
    QFETCH(QString, control);
    QFETCH(int, item);
    QFETCH(QString, caption);

    ShownWindow w;
    // findChild searches only below the form, so the form itself has to be taken directly; the
    // other controls are found by their object name.
    QWidget* widget = control == QLatin1String("Form1") ? w.form.get() : w.form->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));

    QString shown;
    // The order of the branches matters. The page title is asked for first, because Memo1 would
    // otherwise be read as a plain widget. A radio group is asked for an item only from index 0
    // up; with -1 it passes on to the branches that read a widget's own caption.
    if (item == kPageTitle)
        shown = PageTitle(*w.form->TabbedNotebook1, widget);
    else if (auto* group = qobject_cast<RadioGroup*>(widget); group && item >= 0)
        shown = group->Item(item)->text();
    else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
        shown = tabs->tabText(item);
    else if (auto* box = qobject_cast<QGroupBox*>(widget))
        shown = box->title();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        shown = button->text();
    else
        shown = widget->windowTitle();
    QCOMPARE(shown, caption);
}

// Crosses 15 controls with 3 window sizes into 45 rows, tagged like "grid, larger". Each row opens
// a new window, so a failure names one control at one size.
void StartupTest::placesOfControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("windowSize");

    const struct {
        const char* tag;
        const char* control;
        // Given as x, y, width and height inside the parent widget, not inside the window. A
        // control within a group box therefore has small offsets, such as (9, 24) for the list.
        QRect geometry;
    } controls[] = {
        {"grid", "StringGrid_DCBA", {12, 12, 345, 373}},
        {"count", "AnzahlVar_RadioGroup", {363, 12, 162, 174}},
        {"mode", "RadioGroup2", {531, 12, 110, 174}},
        {"status", "StatusBar1", {412, 192, 173, 25}},
        {"actions", "GroupBox3", {363, 223, 278, 162}},
        {"dnf", "GroupBox4", {14, 16, 251, 45}},
        {"minimise", "Minimieren_BitBtn", {3, 17, 145, 25}},
        {"knf", "KNF_CheckBox", {174, 20, 51, 17}},
        {"examples", "Beispiele_BitBtn", {34, 67, 205, 25}},
        {"random", "BitBtn1", {32, 98, 209, 25}},
        {"clear", "AusgabeClear_BitBtn", {34, 134, 209, 25}},
        {"list group", "GroupBox2", {660, 12, 221, 373}},
        {"list", "ListBox1", {9, 24, 209, 346}},
        {"report group", "GroupBox1", {12, 391, 869, 242}},
        {"report", "AusgabeMemo", {10, 19, 846, 217}},
    };
    // The table page keeps its places in a larger window and in a smaller
    // one, where it scrolls.
    const struct {
        const char* tag;
        QSize size;
    } sizes[] = {{"opening size", kOpeningSize}, {"larger", {1200, 900}}, {"smaller", {700, 500}}};
    for (const auto& size : sizes)
        for (const auto& c : controls)
            QTest::addRow("%s, %s", c.tag, size.tag) << c.control << c.geometry << size.size;
}

void StartupTest::placesOfControls()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QSize, windowSize);

    ShownWindow w;
    // Checked before the resize in every row, so each one starts from the same known window.
    QCOMPARE(w.form->size(), QSize(912, 674));
    // It can be resized either way.
    QVERIFY(w.form->minimumWidth() < 912 && w.form->maximumWidth() > 912);
    QVERIFY(w.form->minimumHeight() < 674 && w.form->maximumHeight() > 674);
    QVERIFY(!w.form->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    // The resize can leave events in the queue. Sending them now lets the layout settle before a
    // geometry is read, and the size check after it makes sure that the window really took the
    // size the row is about.
    w.form->resize(windowSize);
    QApplication::sendPostedEvents();
    QCOMPARE(w.form->size(), windowSize);

    QWidget* widget = w.form->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    QCOMPARE(widget->geometry(), geometry);

    // Where assistive technologies see the control (a screen magnifier
    // follows it, a click through them lands there).
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(node);
    // An accessible rectangle is in screen coordinates, so its corner is mapped back into the
    // parent before it is compared with the geometry; the size needs no mapping. This must hold
    // for scrolled-out controls too: the report group ends at y = 391 + 242 = 633, below the edge
    // of the 500 pixel high window.
    const QRect seen = node->rect();
    QCOMPARE(QRect(widget->parentWidget()->mapFromGlobal(seen.topLeft()), seen.size()), geometry);
}

void StartupTest::helpPageKeepsItsBlanks_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    // The index in this list is the line number on the page, 0 to 17. Double and trailing blanks
    // count, and an empty entry stands for an empty line, so adding or removing an entry shifts
    // the rows after it.
    const QStringList lines{
        "Mit diesem Programm können Sie logische  Gleichungen minimieren.",
        "",
        "Wählen Sie durch Eingabe von Einsen in die Tabelle,",
        "die Therme aus, die  die logische  Funktion ergeben sollen.",
        "Die anderen werden automatisch mit Nullen aufgefüllt.",
        "",
        "",
        "Ein kleiner Buchstabe beudeutet das dieser negiert ist, ",
        "z.B ein kleines   a  bedeutet  (nicht A ).",
        "Ein * Zeichnen entspricht einem UND, ein + Zeichen einem ODER.",
        "",
        "",
        "",
        "",
        "",
        "",
        "Termwerk-Team",
        "Die ganze Anleitung steht in der Handbuchseite: man termwerk",
    };
    for (int i = 0; i < lines.size(); ++i)
        QTest::addRow("line %d", i) << i << lines.at(i);
}

void StartupTest::helpPageKeepsItsBlanks()
{
    QFETCH(int, line);
    QFETCH(QString, text);

    ShownWindow w;
    const QStringList lines = w.form->Memo1->toPlainText().split(QLatin1Char('\n'));
    // Ten lines of help, six empty ones, author and the manual page, then
    // the sections, each after an empty line.
    QVERIFY(lines.size() > 18);
    QCOMPARE(lines.at(18), QString());
    QCOMPARE(lines.at(line), text);
    // The line number serves as block number, which works because each line is a paragraph of its
    // own. The alignment is read per paragraph, since the widget's alignment() tells only about
    // the one the cursor is in.
    QCOMPARE(w.form->Memo1->document()->findBlockByNumber(line).blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(w.form->Memo1->alignment(), Qt::AlignHCenter);
    QVERIFY(!w.form->Memo1->isReadOnly());
}

// The page titles come from a live window, so a new tab gets a row by itself and fails until the
// help has a section for it.
void StartupTest::helpPageExplainsEveryPage_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("mentioned");  // a word the section must use

    // Every page but the table, which the text above explains, and Help itself.
    ShownWindow w;
    const QTabWidget& tabs = *w.form->TabbedNotebook1;
    const QStringList words{"Minimums", "Lösung prüfen", "gemeinsamer Term", "Gattereingänge", "Prüfen"};
    int page = 0;
    for (int i = 0; i < tabs.count(); ++i) {
        const QString title = tabs.tabText(i);
        // The counter moves on only for pages that get a row, so the words pair with the explained
        // pages in tab order: KV-Diagramm with "Minimums", Lösungsweg with "Lösung prüfen". A new
        // page needs its word at the matching place in the list; value() past the end returns an
        // empty text instead of stopping.
        if (title != QLatin1String("Tabelle") && title != QLatin1String("Help"))
            QTest::addRow("page %s", qPrintable(title)) << title << words.value(page++);
    }
    // These sections belong to no tab, so their headings are written out here.
    QTest::newRow("free rows") << "Freie Zeilen"
                               << "–";
    QTest::newRow("files") << "Dateien"
                           << "Strg+O";
    QTest::newRow("keys") << "Tasten"
                          << "Strg+Bild ab";
}

void StartupTest::helpPageExplainsEveryPage()
{
    QFETCH(QString, heading);
    QFETCH(QString, mentioned);

    ShownWindow w;
    const QTextDocument& help = *w.form->Memo1->document();
    const QStringList lines = help.toPlainText().split(QLatin1Char('\n'));
    // indexOf compares whole lines, so a title used within a sentence is not taken for a heading.
    // Starting at 18 skips the introduction, and a missing heading gives -1, which the next check
    // refuses.
    const int at = static_cast<int>(lines.indexOf(heading, 18));
    QVERIFY2(at > 18, qPrintable(heading));
    const QTextBlock block = help.findBlockByNumber(at);
    QCOMPARE(block.begin().fragment().charFormat().fontWeight(), static_cast<int>(QFont::Bold));
    QCOMPARE(block.blockFormat().alignment(), Qt::AlignLeft);
    // The section runs to the next empty line.
    const int end = static_cast<int>(lines.indexOf(QString(), at));
    const QString section = lines.mid(at + 1, end < 0 ? -1 : end - at - 1).join(QLatin1Char(' '));
    QVERIFY2(section.contains(mentioned), qPrintable(section));
    QVERIFY(!help.toPlainText().contains(QLatin1String("www.")));
    // The bold headings are the program's layout, not an edit to undo.
    QVERIFY(!help.isUndoAvailable());
}

void StartupTest::assistiveTechnologiesReadNamesAndCells()
{
    ShownWindow w;
    TForm1& form = *w.form;
    // A widget without an accessible interface yields an empty name, so it fails the comparison
    // instead of crashing the test.
    const auto nameOf = [](QWidget* widget) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        return node ? node->text(QAccessible::Name) : QString();
    };
    QCOMPARE(nameOf(form.Minimieren_BitBtn), QStringLiteral("Erstellen und Minimieren"));
    QCOMPARE(nameOf(form.AnzahlVar_RadioGroup->Item(7)), QStringLiteral("8 - ABCDEFGH"));
    QCOMPARE(nameOf(form.KNF_CheckBox), QStringLiteral("+ KNF"));
    // The list and the report are read out under the titles of the group boxes GroupBox2 and
    // GroupBox1, so those captions and these names have to change together.
    QCOMPARE(nameOf(form.ListBox1), QStringLiteral("Ausgewählte Therme"));
    QCOMPARE(nameOf(form.AusgabeMemo), QStringLiteral("Logische Gleichungen"));
    // Every group box by its own title, the one inside another included.
    for (QGroupBox* box : form.findChildren<QGroupBox*>())
        QCOMPARE(nameOf(box), box->title());
    QVERIFY(!nameOf(form.StringGrid_DCBA).isEmpty());

    // Clicks row 1 and types a 1, so that the table has an output cell with text to read.
    Enter(*form.StringGrid_DCBA, {"@1", "1"});
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form.StringGrid_DCBA);
    QVERIFY(grid && grid->tableInterface());
    QAccessibleTableInterface* table = grid->tableInterface();
    QCOMPARE(table->columnCount(), 4);  // A, B, C, Q; the fixed column is the row headers
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(table->columnDescription(3), QStringLiteral(" Q"));
    QCOMPARE(table->rowDescription(5), QStringLiteral("  5"));
    // Table positions leave out the heading row and the number column, so each is one less than in
    // the grid. Position (5, 0) is grid row 6, column A: the number 5 is 1 0 1, so A is 1.
    // Position (0, 3) is the output cell filled above.
    QCOMPARE(table->cellAt(5, 0)->text(QAccessible::Name), QStringLiteral(" 1"));
    QCOMPARE(table->cellAt(0, 3)->text(QAccessible::Name), QStringLiteral("1"));
}

namespace {

// An X display number with no server behind it.
QString UnusedDisplay()
{
    // Counts up from 90 until neither the socket nor the lock file of a display exists. Either one
    // alone rules a number out: with only X90 present the answer is ":91".
    for (int n = 90;; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
}

}  // namespace

void StartupTest::withoutDisplayTheProgramSaysHowToRunIt_data()
{
    QTest::addColumn<QStringList>("environment");  // NAME=value, on top of no display at all
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    const QString display = QStringLiteral("DISPLAY=") + UnusedDisplay();
    QTest::newRow("no display named") << QStringList() << QStringList() << 1;
    QTest::newRow("display without a server") << QStringList{display} << QStringList() << 1;
    // The test gives the program a new, empty runtime directory, and a Wayland socket name is
    // looked up there, so this one leads nowhere.
    QTest::newRow("stale Wayland socket")
        << QStringList{"WAYLAND_DISPLAY=wayland-termwerk-stale", "XDG_SESSION_TYPE=wayland"} << QStringList() << 1;
    QTest::newRow("xcb chosen without a display") << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList() << 1;
    QTest::newRow("-platform xcb without a display") << QStringList() << QStringList{"-platform", "xcb"} << 1;
    QTest::newRow("a platform that does not exist") << QStringList{"QT_QPA_PLATFORM=nirgendwo"} << QStringList() << 1;
    // The offscreen platform needs no display, so a program that asks for it has to start normally
    // and end with 0.
    QTest::newRow("offscreen chosen is let through") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList() << 0;
    QTest::newRow("-platform offscreen is let through") << QStringList() << QStringList{"-platform", "offscreen"} << 0;
}

void StartupTest::withoutDisplayTheProgramSaysHowToRunIt()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);

    QTemporaryDir runtimeDir;
    QVERIFY(runtimeDir.isValid());
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // The order of these steps matters. The tester's own display and platform settings go first,
    // or the program could reach a real screen; the row's settings come last, so that they win.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        variables.remove(QString::fromLatin1(name));
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    // A program that gets through shows its window once and ends.
    variables.insert(QStringLiteral("TERMWERK_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    for (const QString& setting : environment)
        variables.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));

    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(TERMWERK_EXECUTABLE), arguments);
    // Waits up to 20 seconds. The result is also false when the program could not be started at
    // all.
    QVERIFY(program.waitForFinished(20000));

    // Asked before the exit code, which means nothing after a crash. Qt aborts when it can load no
    // platform plugin, so this check tells the program's own answer from that abort.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QStringList lines =
        QString::fromUtf8(program.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A program that was let through must print exactly the first-paint line on standard output.
    // Its standard error may hold other messages, as long as none speaks of a missing
    // "Oberfläche".
    if (exitCode == 0) {
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()),
                 QStringLiteral("termwerk: erstes Bild gezeichnet\n"));
        QVERIFY2(!lines.join(QLatin1Char('\n')).contains(QLatin1String("Oberfläche")), qPrintable(lines.join('\n')));
        return;
    }
    // Empty parts were dropped in the split, so the closing line break does not count. Exactly one
    // line means that no message from Qt stands beside the program's own.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("termwerk: Keine grafische Oberfläche erreichbar")),
             qPrintable(lines.first()));
    // The message has to name a way out: xvfb-run starts a program under a virtual X server.
    QVERIFY2(lines.first().contains(QLatin1String("xvfb-run")), qPrintable(lines.first()));
}

}  // namespace termwerk::ui

// The test class has Q_OBJECT in a source file, so the moc output included below must be compiled
// together with it.
TERMWERK_UI_TEST_MAIN(StartupTest)
#include "startup_test.moc"
