// The page "Mehrere Ausgänge" in the real window: a file with several
// outputs opened as `termwerk FILE` opens it, minimised in the background,
// saved and read again, one output sent to the table page, and the table
// entered by keys.

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <deque>
#include <map>
#include <set>

#include "pages/window_file.hpp"
#include "pla/pla_reader.hpp"
#include "ui/file_argument.hpp"
#include "ui/circuit/circuit_page.hpp"
#include "ui/file_prompter.hpp"
#include "ui/multi/multi_output_page.hpp"
#include "ui/multi/multi_table_model.hpp"
#include "ui/multi/output_maps.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

using termwerk::ui::CircuitPage;
using termwerk::ui::MultiOutputPage;

namespace {

// The build has to define the macro as a string literal; the path is joined with names that start
// with a slash.
const QString kExamples = QStringLiteral(TERMWERK_EXAMPLES_DIR);

// Save names from a queue and the answer about unsaved changes, recorded;
// any other question is a failure of the test.
struct SavePrompter : FilePrompter {
    // Filled by a test before it triggers a save and used from the front. With nothing queued
    // SaveName returns an empty name.
    std::deque<QString> names;
    // Collects faults shown by the program as well as questions that were not expected; tests
    // compare it with an empty list at their end.
    QStringList faults;
    QStringList unsavedAsked;
    // The answer given to the next question about unsaved changes. A test may alter it between two
    // steps.
    Unsaved unsaved = Unsaved::Discard;

    QString OpenName(QWidget*, const QString&) override { return {}; }
    QString SaveName(QWidget*, const QString&) override
    {
        if (names.empty())
            return {};
        // Copied before pop_front, which destroys the element that front refers to.
        QString name = names.front();
        names.pop_front();
        return name;
    }
    int ChooseOutput(QWidget*, const QString&, const QStringList&) override
    {
        faults << QStringLiteral("asked for an output");
        return -1;
    }
    Unsaved AskUnsaved(QWidget*, const QString& what) override
    {
        unsavedAsked << what;
        return unsaved;
    }
    void ShowFault(QWidget*, const QString& title, const QString& message) override { faults << title + message; }
};

// Replaces the form's prompter so that no dialog can block the test. The form owns the new one;
// moving the unique_ptr leaves the object where it is, so the returned reference holds until the
// form is destroyed or gets another prompter.
SavePrompter& Prompter(TForm1& form)
{
    auto prompter = std::make_unique<SavePrompter>();
    SavePrompter& answers = *prompter;
    form.Prompter = std::move(prompter);
    return answers;
}

// As main() opens the file of `termwerk FILE`.
bool OpenAsArgument(TForm1& form, const QString& path)
{
    // The first entry stands for the program name, as in argv. Without a file argument the result
    // is false and OpenPath is not called.
    const auto file = FileArgument({"termwerk", path.toStdString()});
    return file && form.OpenPath(QString::fromStdString(*file));
}

// Parses the file directly, independently of the window, so a test can compare what is really on
// disk. It returns a value and therefore cannot use QVERIFY; an unreadable file ends the test
// program, and a result other than a Pla makes std::get throw.
pla::Pla ReadBack(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    // The string_view given to the parser points into this array, which therefore has to be a
    // named variable that lives through the call.
    const QByteArray bytes = file.readAll();
    return std::get<pla::Pla>(
        pla::ReadPla(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

// The page lies somewhere inside the tab's widget. Qt does not count a widget as its own ancestor,
// so this would be false for a page that is the tab's widget itself.
bool IsCurrent(const TForm1& form, const QWidget* page)
{
    return form.TabbedNotebook1->currentWidget()->isAncestorOf(page);
}

// Minimieren clicked; waits for the run in the background to end.
bool Minimise(MultiOutputPage& page)
{
    // Connected before the click, so a run that ends during the click is recorded too.
    QSignalSpy finished(&page, &MultiOutputPage::MinimiseFinished);
    QTest::mouseClick(page.MinimiseButton, Qt::LeftButton);
    // wait() only notices signals that arrive from now on, so the count is looked at first. After
    // 60 seconds without a signal the result is false, which the callers check with QVERIFY.
    return finished.count() > 0 || finished.wait(60'000);
}

int Total(const MultiOutputPage& page, int row, int column) { return page.Totals->item(row, column)->text().toInt(); }

}  // namespace

class MultiOutputPageTest : public QObject {
    Q_OBJECT
private slots:
    void pageSitsRightAfterSteps();
    void decoderOpensWithAllOutputsAndShowsSharedTerms();
    void savedTableReadsBackTheSame();
    void oneOutputGoesToTheTablePage();
    void fileWithOneOutputStaysOnTheTablePage();
    void keysEnterTheTableAndAChangeStopsTheRun();
    void aChangedTableIsAskedAbout();
    void examplesComeInTurn();
    void circuitButtonShowsOnceConnected();
    void everyControlHasAName();
};

void MultiOutputPageTest::pageSitsRightAfterSteps()
{
    ShownWindow w;
    const QTabWidget& tabs = *w.form->TabbedNotebook1;
    QStringList titles;
    for (int i = 0; i < tabs.count(); ++i)
        titles << tabs.tabText(i);
    const int page = titles.indexOf(QStringLiteral("Mehrere Ausgänge"));
    // indexOf gives -1 for a missing title. If both were missing this would compare -1 with 0 and
    // still fail.
    QCOMPARE(page, titles.indexOf(QStringLiteral("Lösungsweg")) + 1);
    QCOMPARE(titles.at(page + 1), QStringLiteral("Schaltung"));
    // Ties the title to the widget: the tab with this name has to be the one that contains
    // MultiPage.
    QCOMPARE(TabOf(tabs, w.form->MultiPage), page);
    QCOMPARE(tabs.currentIndex(), 0);
}

void MultiOutputPageTest::decoderOpensWithAllOutputsAndShowsSharedTerms()
{
    ShownWindow w;
    TForm1& form = *w.form;
    const SavePrompter& answers = Prompter(form);
    MultiOutputPage& page = *form.MultiPage;
    QVERIFY(OpenAsArgument(form, kExamples + QStringLiteral("/bcd-7-segment.pla")));

    QVERIFY(IsCurrent(form, &page));
    QCOMPARE(page.Values().Outputs(), 7);
    QCOMPARE(page.Values().output_names, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}));
    // The input columns come first, so with four inputs the outputs a to g are columns 4 to 10.
    QCOMPARE(page.Grid->model()->columnCount(), 4 + 7);
    QCOMPARE(page.Grid->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("a"));
    // A BCD digit goes from 0 to 9, so row 10 is free in every output and is shown as a dash.
    QCOMPARE(page.Grid->model()->index(10, 4).data().toString(), QStringLiteral("–"));
    QCOMPARE(static_cast<int>(page.Maps->Maps().size()), 7);

    QVERIFY(Minimise(page));
    QVERIFY(!page.Running());
    QVERIFY(page.HeadingLabel->text().startsWith(QStringLiteral("Gemeinsame disjunktive Minimalform (")));
    QCOMPARE(page.ExpressionList->count(), 7);
    QVERIFY(page.ExpressionList->item(0)->text().startsWith(QStringLiteral("a = ")));
    const QStringList terms = ListLines(*page.TermList);
    // The pattern needs at least two output names after the colon, for example "a, c"; a term used
    // by one output does not match.
    QVERIFY(!terms.filter(QRegularExpression(QStringLiteral("^gemeinsamer Term .*: [a-g](, [a-g])+$"))).isEmpty());
    // In each of the three rows column 1 has to be smaller than column 0, and column 2 is their
    // difference: 30 and 20 would give 10.
    for (int row = 0; row < 3; ++row) {
        QVERIFY2(Total(page, row, 0) > Total(page, row, 1), qPrintable(page.Totals->verticalHeaderItem(row)->text()));
        QCOMPARE(Total(page, row, 2), Total(page, row, 0) - Total(page, row, 1));
    }

    // A shared term has one colour on every map that shows it.
    std::map<std::pair<int, int>, std::set<int>> colours;  // cube -> colours
    // Care mask and value together identify a term. Each map adds the colour it uses to the set of
    // that term, so two maps that disagree leave two colours in one set.
    for (const termwerk::ui::OutputMap& map : page.Maps->Maps()) {
        QVERIFY(!map.terms.empty());
        for (std::size_t t = 0; t < map.terms.size(); ++t)
            colours[{map.terms[t].care, map.terms[t].value}].insert(map.colours[t]);
    }
    for (const auto& [cube, used] : colours)
        QCOMPARE(used.size(), std::size_t{1});

    // Another map, chosen by a click and by the keyboard, shows large.
    QTest::mouseClick(page.Maps, Qt::LeftButton, {}, page.Maps->MapRect(2).center());
    QCOMPARE(page.LargeMap->Map().name, QStringLiteral("c"));
    QCOMPARE(page.NameEdit->text(), QStringLiteral("c"));
    QTest::keyClick(page.Maps, Qt::Key_Right);
    QCOMPARE(page.LargeMap->Map().name, QStringLiteral("d"));
    QCOMPARE(page.LargeMap->accessibleName(), QStringLiteral("KV-Diagramm des Ausgangs d"));

    // The KNF is the other form: its result replaces the DNF's.
    ClickIndicator(*page.KnfCheck);
    // Ticking the box already removes the DNF result, before a new run is started.
    QCOMPARE(page.ExpressionList->count(), 0);
    QVERIFY(Minimise(page));
    QVERIFY(page.HeadingLabel->text().startsWith(QStringLiteral("Gemeinsame konjunktive Minimalform (")));
    QCOMPARE(answers.faults, QStringList());
    QCOMPARE(w.errors, QStringList());
}

void MultiOutputPageTest::savedTableReadsBackTheSame()
{
    ShownWindow w;
    TForm1& form = *w.form;
    SavePrompter& answers = Prompter(form);
    MultiOutputPage& page = *form.MultiPage;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("decoder.pla"));
    // The test works on a copy because it saves over the file. QFile::copy takes over the
    // permissions, so a read-only example would give a read-only copy; the next step makes it
    // writable.
    QVERIFY(QFile::copy(kExamples + QStringLiteral("/bcd-7-segment.pla"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const pla::Pla original = ReadBack(path);

    // Unchanged, Strg+S writes the file as it was read.
    QVERIFY(OpenAsArgument(form, path));
    QVERIFY(!page.Changed());
    PressKey(Qt::Key_S, Qt::ControlModifier);
    // Compares the parsed tables, so differences in layout or comments of the text do not matter.
    QVERIFY(ReadBack(path) == original);

    // Row 15 of g set to 1, g renamed; saved as another file with .pla added.
    page.Grid->setFocus();
    // Column 10 is g, the seventh output after four inputs. The cell has to be current because the
    // typed character goes there.
    page.Grid->setCurrentIndex(page.Grid->model()->index(15, 4 + 6));
    PressChar('1');
    QVERIFY(page.Changed());
    // The name field shows the output of the current column, so what is typed into it next renames
    // g.
    QCOMPARE(page.NameEdit->text(), QStringLiteral("g"));
    page.NameEdit->setFocus();
    page.NameEdit->selectAll();
    QTest::keyClicks(page.NameEdit, QStringLiteral("mitte"));
    answers.names = {dir.filePath(QStringLiteral("kopie"))};
    // Sent to the name field while it still has the focus: the shortcut must work from there, and
    // the new name must be in the table without leaving the field first.
    QTest::keyClick(page.NameEdit, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copy = dir.filePath(QStringLiteral("kopie.pla"));
    QVERIFY(QFile::exists(copy));
    QVERIFY(!page.Changed());

    // Expected result built by hand from the original. Row 15 was free, so its bit moves from free
    // to ones; setting ones alone would leave it in both sets.
    pla::Pla expected = original;
    expected.output_names[6] = "mitte";
    expected.outputs[6].free.Reset(15);
    expected.outputs[6].ones.Set(15);
    QVERIFY(ReadBack(copy) == expected);
    QVERIFY(ReadBack(path) == original);  // the first file stays as it was

    // Opened again: the same table.
    const termwerk::pages::MultiTable saved = page.Values();
    // Loads a different table first. Otherwise the comparison after OpenPath would hold even if
    // nothing had been read.
    QTest::mouseClick(page.ExamplesButton, Qt::LeftButton);
    QVERIFY(!(page.Values() == saved));
    QVERIFY(form.OpenPath(copy));
    QVERIFY(page.Values() == saved);
    QCOMPARE(answers.faults, QStringList());
    QCOMPARE(w.errors, QStringList());
}

void MultiOutputPageTest::oneOutputGoesToTheTablePage()
{
    ShownWindow w;
    TForm1& form = *w.form;
    const SavePrompter& answers = Prompter(form);
    MultiOutputPage& page = *form.MultiPage;
    QVERIFY(OpenAsArgument(form, kExamples + QStringLiteral("/volladdierer.pla")));

    // Index 1 is the second output, Co; the button sends the selected output.
    QTest::mouseClick(page.Maps, Qt::LeftButton, {}, page.Maps->MapRect(1).center());
    QTest::mouseClick(page.ToTableButton, Qt::LeftButton);
    QCOMPARE(form.TabbedNotebook1->currentIndex(), 0);
    // The carry is 1 when at least two of the three inputs are 1: rows 3, 5, 6 and 7.
    QCOMPARE(OutputColumn(*form.StringGrid_DCBA).join(QString()), QStringLiteral("00010111"));
    // windowTitle returns the text with Qt's [*] placeholder, whether or not the modified mark is
    // shown.
    QVERIFY(form.windowTitle().startsWith(QStringLiteral("volladdierer.pla[*], Ausgang Co")));
    QCOMPARE(answers.faults, QStringList());
    QCOMPARE(w.errors, QStringList());
}

void MultiOutputPageTest::fileWithOneOutputStaysOnTheTablePage()
{
    ShownWindow w;
    TForm1& form = *w.form;
    const SavePrompter& answers = Prompter(form);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("eins.pla"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The single cube 11 sets row 3 of four, hence "0001" in the table.
    file.write(".i 2\n.o 1\n.ob y\n11 1\n.e\n");
    // Closing writes out the buffer; the window reads the same path next.
    file.close();
    const termwerk::pages::MultiTable before = form.MultiPage->Values();

    QVERIFY(OpenAsArgument(form, path));
    QCOMPARE(form.TabbedNotebook1->currentIndex(), 0);
    QCOMPARE(OutputColumn(*form.StringGrid_DCBA).join(QString()), QStringLiteral("0001"));
    // A file with one output must leave the table of the other page as it was.
    QVERIFY(form.MultiPage->Values() == before);
    QCOMPARE(answers.faults, QStringList());
}

void MultiOutputPageTest::keysEnterTheTableAndAChangeStopsTheRun()
{
    ShownWindow w;
    TForm1& form = *w.form;
    MultiOutputPage& page = *form.MultiPage;
    form.TabbedNotebook1->setCurrentIndex(TabOf(*form.TabbedNotebook1, &page));
    page.OutputsSpin->setValue(3);
    QCOMPARE(page.Values().Outputs(), 3);
    // The page starts with three inputs, so the third output is column 3 + 2 = 5.
    QCOMPARE(page.Grid->model()->headerData(3 + 2, Qt::Horizontal).toString(), QStringLiteral("Q3"));

    // Keys go down the column; an input column takes none.
    page.Grid->setFocus();
    page.Grid->setCurrentIndex(page.Grid->model()->index(0, 3));
    for (const char key : {'1', '-', '0', '1'})
        PressChar(key);
    // The four keys filled rows 0 to 3 with 1, -, 0, 1, moving down after each; rows 4 to 7 keep
    // their 0.
    QCOMPARE(QString::fromStdString(exact::ColumnText(page.Values().outputs[0])), QStringLiteral("1-010000"));
    page.Grid->setCurrentIndex(page.Grid->model()->index(0, 0));
    PressChar('1');
    // The typed 1 is ignored: the inputs of row 0 are fixed by its number.
    QCOMPARE(page.Grid->model()->index(0, 0).data().toString(), QStringLiteral("0"));
    // A click steps a cell 0 -> 1 -> free.
    const QModelIndex cell = page.Grid->model()->index(7, 4);
    QTest::mouseClick(page.Grid->viewport(), Qt::LeftButton, {}, page.Grid->visualRect(cell).center());
    QCOMPARE(cell.data().toString(), QStringLiteral("1"));

    // A change while a run works stops it: no result of the old table shows.
    QSignalSpy finished(&page, &MultiOutputPage::MinimiseFinished);
    QTest::mouseClick(page.MinimiseButton, Qt::LeftButton);
    // Checked directly after the click, before the event loop runs again, so the stop below really
    // hits a run in progress.
    QVERIFY(page.Running());
    page.Grid->setFocus();
    page.Grid->setCurrentIndex(page.Grid->model()->index(5, 5));
    PressChar('1');
    QVERIFY(!page.Running());
    // Lets the event loop deliver a signal from the stopped run that might still be queued.
    // Without the wait a count of 0 would prove little.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(page.ExpressionList->count(), 0);
    // A stopped run must not block the next one, which gives one expression for each of the three
    // outputs.
    QVERIFY(Minimise(page));
    QCOMPARE(page.ExpressionList->count(), 3);
    QCOMPARE(w.errors, QStringList());
}

void MultiOutputPageTest::aChangedTableIsAskedAbout()
{
    ShownWindow w;
    TForm1& form = *w.form;
    SavePrompter& answers = Prompter(form);
    MultiOutputPage& page = *form.MultiPage;
    QVERIFY(OpenAsArgument(form, kExamples + QStringLiteral("/volladdierer.pla")));
    // The form object stays alive after closing, which is why it can be shown and used again
    // below.
    QVERIFY(form.close());  // unchanged: nothing to ask
    QCOMPARE(answers.unsavedAsked, QStringList());

    // Closing hid the window, and keys need an active one, so it is shown and waited for again
    // before the table is changed.
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(OpenAsArgument(form, kExamples + QStringLiteral("/volladdierer.pla")));
    page.Grid->setFocus();
    // Column 3 is the first output after the three inputs. Its row 0 was not 1, so typing 1 is a
    // real change.
    page.Grid->setCurrentIndex(page.Grid->model()->index(0, 3));
    PressChar('1');
    const QStringList question{QStringLiteral("„volladdierer.pla“")};
    answers.unsaved = FilePrompter::Unsaved::Cancel;
    // close() returns false when the window refuses, so Cancel has to keep it open.
    QVERIFY(!form.close());
    QCOMPARE(answers.unsavedAsked, question);
    // Cancelled, another file leaves the table as it is.
    QVERIFY(!form.OpenPath(kExamples + QStringLiteral("/bcd-7-segment.pla")));
    QCOMPARE(page.Values().Outputs(), 2);
    // The list holds both questions so far, one from closing and one from opening, with the same
    // text.
    QCOMPARE(answers.unsavedAsked, question + question);

    answers.unsaved = FilePrompter::Unsaved::Discard;
    // Discard lets the open go ahead although the table is still changed, and the seven outputs
    // show that the new file replaced it.
    QVERIFY(form.OpenPath(kExamples + QStringLiteral("/bcd-7-segment.pla")));
    QCOMPARE(page.Values().Outputs(), 7);
    QCOMPARE(answers.faults, QStringList());
    QCOMPARE(w.errors, QStringList());
}

void MultiOutputPageTest::examplesComeInTurn()
{
    ShownWindow w;
    MultiOutputPage& page = *w.form->MultiPage;
    w.form->TabbedNotebook1->setCurrentIndex(TabOf(*w.form->TabbedNotebook1, &page));
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(page.ExamplesButton, Qt::LeftButton);
        seen << QString::number(page.Values().Inputs()) + QLatin1Char('/') + QString::number(page.Values().Outputs());
        QCOMPARE(page.InputsSpin->value(), page.Values().Inputs());
        QCOMPARE(page.OutputsSpin->value(), page.Values().Outputs());
    }
    // Inputs and outputs of each example. The fourth click is back at the first, which shows that
    // the series wraps round after three.
    QCOMPARE(seen, (QStringList{"4/7", "3/2", "4/3", "4/7"}));
    // A loaded example counts as unchanged, so moving on to the next one loses no work of the
    // user's.
    QVERIFY(!page.Changed());
}

void MultiOutputPageTest::circuitButtonShowsOnceConnected()
{
    // Alone, the page has no circuit to send its outputs to.
    QWidget holder;
    // Declared after its parent, so it is destroyed first and removes itself from the holder; in
    // the opposite order the holder would delete an object on the stack.
    MultiOutputPage alone(&holder);
    // A child of a window that is not shown is never visible, so without this the next check would
    // pass for any button.
    holder.show();
    QVERIFY(!alone.CircuitButton->isVisible());

    // In the window the page "Schaltung" receives them.
    ShownWindow w;
    MultiOutputPage& page = *w.form->MultiPage;
    QTabWidget& tabs = *w.form->TabbedNotebook1;
    // Widgets on a tab in the background are not visible either, so the page has to be the current
    // one before the button is checked and clicked.
    tabs.setCurrentIndex(TabOf(tabs, &page));
    QVERIFY(page.CircuitButton->isVisible());
    QTest::mouseClick(page.ExamplesButton, Qt::LeftButton);
    QTest::mouseClick(page.CircuitButton, Qt::LeftButton);
    auto* circuit = w.form->findChild<CircuitPage*>();
    QVERIFY(circuit);
    QCOMPARE(tabs.currentWidget(), static_cast<QWidget*>(circuit));
    // The first example, four inputs and seven outputs, has to arrive with its names and
    // functions.
    QCOMPARE(circuit->Source().input_names, (std::vector<std::string>{"A", "B", "C", "D"}));
    QCOMPARE(circuit->Source().output_names.size(), std::size_t{7});
    QVERIFY(circuit->Source().shared);
    QVERIFY(circuit->Source().functions == page.Values().outputs);
}

// A screen reader names every control a user reaches by Tab, and the
// captions' mnemonics lead to their fields.
void MultiOutputPageTest::everyControlHasAName()
{
    ShownWindow w;
    MultiOutputPage& page = *w.form->MultiPage;
    // The loop skips controls that are not visible. With another tab in front it would skip them
    // all and check nothing.
    w.form->TabbedNotebook1->setCurrentIndex(TabOf(*w.form->TabbedNotebook1, &page));
    for (QWidget* control : page.findChildren<QWidget*>()) {
        // A spin box's line edit is read as the spin box.
        if (control->focusPolicy() & Qt::TabFocus && control->isVisible() &&
            !qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
            QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
    }
    // Alt+U and Alt+D are the mnemonics in the captions. The second key goes to the widget that
    // the first one focused, as it would for a user.
    QTest::keyClick(&page, Qt::Key_U, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), page.OutputsSpin);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), page.Maps);
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN(MultiOutputPageTest)
#include "multi_output_page_test.moc"
