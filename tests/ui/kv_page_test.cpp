// The page "KV-Diagramm" in the real window: it follows the table's output
// column, edits it from the map, shows the minimum or the table's cover as
// DNF or KNF, steps through minimal solutions, copies and saves.

#include <QAccessible>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "pages/kv_cover.hpp"
#include "ui/kv/kv_model.hpp"
#include "ui/kv/kv_page.hpp"
#include "ui/kv/kv_view.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

KvPage& PageOf(TForm1& form)
{
    // A missing page ends the run through qFatal, so callers can use the reference without a
    // check. The form keeps ownership.
    auto* page = form.findChild<KvPage*>();
    if (!page)
        qFatal("no KV page");
    return *page;
}

void ShowPage(TForm1& form) { form.TabbedNotebook1->setCurrentWidget(&PageOf(form)); }

// The map's values by row value, as a column string ('-' for a free cell).
QString MapColumn(const KvModel& model)
{
    // Each cell writes at the index of its own row value. If two cells claimed the same one, a '?'
    // would be left over elsewhere and the comparison with the expected column would fail.
    QString column(model.rowCount() * model.columnCount(), QLatin1Char('?'));
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            column[model.RowValue(r, c)] = model.Free(r, c)    ? QLatin1Char('-')
                                           : model.Value(r, c) ? QLatin1Char('1')
                                                               : QLatin1Char('0');
    return column;
}

QStringList LegendLines(const KvPage& page) { return ListLines(*page.Legend); }

// How many pixels of a term's swatch its outline covers: a dashed outline
// leaves gaps.
int SwatchPixels(const QListWidgetItem& item)
{
    const QImage image = item.icon().pixmap(16, 16).toImage();
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    return covered;
}

// What a screen reader says for a line of the terms list.
QString SpokenLegendLine(KvPage& page, int row)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(page.Legend);
    // A list without a table interface yields an empty string, so the caller's text comparison
    // fails rather than the test crashing on a null pointer.
    if (!list || !list->tableInterface())
        return {};
    QAccessibleInterface* cell = list->tableInterface()->cellAt(row, 0);
    return cell ? cell->text(QAccessible::Name) : QString();
}

void ClickMapCell(KvView& map, int rowValue)
{
    const auto* model = static_cast<const KvModel*>(map.model());
    // The layout turns the row value into a cell, so tests can name cells by row value and needn't
    // know the map's order. The click goes to the viewport because visualRect is in viewport
    // coordinates.
    const pages::KvCell cell = pages::CellOfRowValue(model->Layout(), rowValue);
    QTest::mouseClick(map.viewport(), Qt::LeftButton, {}, map.visualRect(model->index(cell.row, cell.column)).center());
}

}  // namespace

// The tests set a function through the table's output column, show the page and compare its model,
// expression, legend and labels, since the page recomputes when it is shown. Edits made on the map
// are checked the other way, in the table. Tests that depend on later work, such as the search for
// further solutions or the hazard-free cover of seven variables, wait with a timeout, and two
// tests call plain functions without a window.
class KvPageTest : public QObject {
    Q_OBJECT
private slots:
    void pageSitsBetweenTableAndHelp();
    void followsTypingAndComputesOnlyWhenShown();
    void clickingACellTogglesTheTableCell();
    void switches_data();
    void switches();
    void steppingThroughMinimalSolutions();
    void hazardFreeSwitch();
    void hazardFreeOfSevenVariablesInTheBackground();
    void copyPutsTheExpressionLineOnTheClipboard();
    void savesPngAndSvg();
    void legendIconsAreMadeOncePerColour();
    void comparisonWithHandMadeResults_data();
    void comparisonWithHandMadeResults();
    void savedNamesGetTheChosenSuffix_data();
    void savedNamesGetTheChosenSuffix();
    void assistiveTechnologiesReadTheMap();
};

void KvPageTest::pageSitsBetweenTableAndHelp()
{
    ShownWindow w;
    QTabWidget& tabs = *w.form->TabbedNotebook1;
    QStringList titles;
    for (int i = 0; i < tabs.count(); ++i)
        titles << tabs.tabText(i);
    const int table = titles.indexOf(QStringLiteral("Tabelle"));
    // indexOf gives -1 for a missing title, which can't equal table + 1, so this also fails when
    // the KV page isn't there.
    QCOMPARE(titles.indexOf(QStringLiteral("KV-Diagramm")), table + 1);
    QVERIFY(titles.indexOf(QStringLiteral("Help")) > table + 1);
    QCOMPARE(tabs.indexOf(&PageOf(*w.form)), table + 1);
    QCOMPARE(tabs.currentIndex(), table);
    QCOMPARE(w.form->size(), QSize(912, 674));
    ShowPage(*w.form);
    // Showing the page must not enlarge the window, as a page with too large a minimum size would.
    QCOMPARE(w.form->size(), QSize(912, 674));
    QCOMPARE(w.errors, QStringList());
}

void KvPageTest::followsTypingAndComputesOnlyWhenShown()
{
    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    KvPage& page = PageOf(form);
    StringGrid& grid = *form.StringGrid_DCBA;

    // "@1" goes to grid row 1 and the values then run downwards. Only seven are typed; row value 7
    // stays blank, and the map below reads it as 0.
    Enter(grid, {"@1", "1", "1", "1", "0", "0", "0", "1"});
    QVERIFY(page.OutOfDate());
    ShowPage(form);
    QVERIFY(!page.OutOfDate());
    QCOMPARE(MapColumn(page.Model()), QStringLiteral("11100010"));
    // (a*b) covers row values 0 and 1, (B*c) covers 2 and 6.
    QCOMPARE(page.Expression(), QStringLiteral("Q = (a*b)+(B*c)"));
    QCOMPARE(LegendLines(page), QStringList({"(a*b)", "(B*c)"}));
    QTest::mouseClick(page.Legend->viewport(), Qt::LeftButton, {},
                      page.Legend->visualItemRect(page.Legend->item(1)).center());
    QCOMPARE(page.Model().HighlightedTerm(), 1);

    // Back on the table: typing marks the page out of date and computes nothing.
    form.TabbedNotebook1->setCurrentIndex(0);
    // Grid row 4 is row value 3. Once it is 1, rows 0 to 3 are all ones and a alone covers them,
    // so (a*b) gives way to a below.
    Enter(grid, {"@4", "1"});
    QVERIFY(page.OutOfDate());
    // The model still holds the old function while the page is hidden; the flag alone records the
    // change until ShowPage.
    QCOMPARE(MapColumn(page.Model()), QStringLiteral("11100010"));
    ShowPage(form);
    QCOMPARE(MapColumn(page.Model()), QStringLiteral("11110010"));
    QCOMPARE(page.Expression(), QStringLiteral("Q = a+(B*c)"));

    // So do the buttons of the table page: "Alles löschen" empties the map.
    form.TabbedNotebook1->setCurrentIndex(0);
    QTest::mouseClick(form.AusgabeClear_BitBtn, Qt::LeftButton);
    ShowPage(form);
    QCOMPARE(MapColumn(page.Model()), QStringLiteral("00000000"));
    QCOMPARE(page.Expression(), QStringLiteral("Q = 0"));
    QCOMPARE(w.errors, QStringList());
}

void KvPageTest::clickingACellTogglesTheTableCell()
{
    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    KvPage& page = PageOf(form);
    StringGrid& grid = *form.StringGrid_DCBA;
    Enter(grid, {"@3", "1"});  // row value 2 is 1; entry goes on in grid row 4
    ShowPage(form);
    // Entry position and report are noted before the first click, so the end of the test can show
    // that the clicks changed neither.
    const int entryRow = form.EntryRow;
    const QStringList reportBefore = ReportLines(*form.AusgabeMemo);

    ClickMapCell(*page.Map, 5);
    // A blank cell becomes 1 on the first click. Row values 2 (010) and 5 (101) differ in all
    // three variables, so neither term can be shortened.
    QCOMPARE(OutputColumn(grid), QStringList({"", "", "1", "", "", "1", "", ""}));
    QCOMPARE(MapColumn(page.Model()), QStringLiteral("00100100"));
    QCOMPARE(page.Expression(), QStringLiteral("Q = (a*B*c)+(A*b*C)"));

    ClickMapCell(*page.Map, 2);  // a 1 becomes free
    QCOMPARE(OutputColumn(grid), QStringList({"", "", "\u2013", "", "", "1", "", ""}));
    QCOMPARE(MapColumn(page.Model()), QStringLiteral("00-00100"));
    ClickMapCell(*page.Map, 2);  // and a free row "0", as typed
    QCOMPARE(OutputColumn(grid), QStringList({"", "", "0", "", "", "1", "", ""}));
    QCOMPARE(page.Expression(), QStringLiteral("Q = (A*b*C)"));

    // The keyboard reaches every cell: Right, then Space on row value 2.
    page.Map->setFocus();
    // With AB along the columns, one step right of the first cell is AB = 01, C = 0, which is row
    // value 2. Its 0 turns back into 1, closing the cycle of 1, free, 0 that the clicks went
    // through.
    page.Map->setCurrentIndex(page.Model().index(0, 0));
    QTest::keyClick(page.Map, Qt::Key_Right);
    QTest::keyClick(page.Map, Qt::Key_Space);
    QCOMPARE(OutputColumn(grid), QStringList({"", "", "1", "", "", "1", "", ""}));

    // The map edits cells and nothing else.
    QCOMPARE(form.EntryRow, entryRow);
    QCOMPARE(grid.Row(), entryRow);
    // With three variables the output column is column 4, and the table's cursor has to stay
    // there.
    QCOMPARE(grid.Col(), 4);
    QCOMPARE(ReportLines(*form.AusgabeMemo), reportBefore);
    QCOMPARE(w.errors, QStringList());
}

void KvPageTest::switches_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("knf");
    QTest::addColumn<bool>("table");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("comparison");

    const QString abc = QStringLiteral("11100010");  // ones at 0, 1, 2, 6
    QTest::newRow("DNF minimum") << abc << false << false << "Q = (a*b)+(B*c)"
                                 << "Die Tabelle liefert wie das Minimum 2 Terme mit 4 Literalen.";
    // In the KNF, (b+c) is 0 at row values 3 and 7 and (a+B) at 4 and 5, which together are the
    // four 0-rows.
    QTest::newRow("KNF minimum") << abc << true << false << "Q = (b+c)*(a+B)"
                                 << "Die Tabelle liefert wie das Minimum 2 Terme mit 4 Literalen.";
    QTest::newRow("KNF of the table") << abc << true << true << "Q = (b+c)*(a+B)"
                                      << "Die Tabelle liefert wie das Minimum 2 Terme mit 4 Literalen.";
    // Ones at 1, 2, 3, 6, 8, 9: the table's four terms are irredundant, yet
    // three prime terms suffice.
    const QString detour = QStringLiteral("0111001011000000");
    // The terms cover 1 and 9, 2 and 3, 2 and 6, 8 and 9. Rows 1, 3, 6 and 8 each lie in one term
    // alone, so none can be dropped.
    QTest::newRow("more terms, table") << detour << false << true << "Q = (b*c*D)+(a*b*C)+(a*C*d)+(A*b*c)"
                                       << "Die Tabelle liefert 4 Terme, das Minimum hat 3.";
    // Pairing 1 with 3 frees the other two terms to take 2 and 6, 8 and 9, so three terms are
    // enough.
    QTest::newRow("more terms, minimum") << detour << false << false << "Q = (a*b*D)+(a*C*d)+(A*b*c)"
                                         << "Die Tabelle liefert 4 Terme, das Minimum hat 3.";
    QTest::newRow("one variable") << "01" << false << false << "Q = A"
                                  << "Die Tabelle liefert wie das Minimum 1 Term mit 1 Literal.";
    QTest::newRow("one variable, KNF") << "01" << true << false << "Q = A"
                                       << "Die Tabelle liefert wie das Minimum 1 Term mit 1 Literal.";
    QTest::newRow("one variable, KNF of the table") << "01" << true << true << "Q = A"
                                                    << "Die Tabelle liefert wie das Minimum 1 Term mit 1 Literal.";
    // When the table writes no form, its expression is empty, while the minimum of the same
    // function still shows the constant. The rows below pair these two cases for each form.
    QTest::newRow("no 1-row, table") << "0000" << false << true << ""
                                     << "Die Tabelle schreibt keine DNF: keine Zeile ist 1.";
    QTest::newRow("no 1-row, minimum") << "0000" << false << false << "Q = 0"
                                       << "Die Tabelle schreibt keine DNF: keine Zeile ist 1.";
    QTest::newRow("no 0-row, KNF") << "1111" << true << false << "Q = 1"
                                   << "Die Tabelle schreibt keine KNF: keine Zeile ist 0.";
    QTest::newRow("no 0-row, KNF of the table") << "1111" << true << true << ""
                                                << "Die Tabelle schreibt keine KNF: keine Zeile ist 0.";
    // Without a 1-row the table's run ends before its report: every row is 0.
    QTest::newRow("no 1-row, KNF")
        << "0000" << true << false << "Q = 0"
        << "Die Tabelle schreibt keine KNF: ohne eine Zeile mit 1 schreibt sie keinen Bericht.";
    QTest::newRow("no 1-row, KNF of the table")
        << "0000" << true << true << ""
        << "Die Tabelle schreibt keine KNF: ohne eine Zeile mit 1 schreibt sie keinen Bericht.";
}

void KvPageTest::switches()
{
    QFETCH(QString, column);
    QFETCH(bool, knf);
    QFETCH(bool, table);
    QFETCH(QString, expression);
    QFETCH(QString, comparison);

    ShownWindow w;
    TForm1& form = *w.form;
    KvPage& page = PageOf(form);
    SetColumn(form, column);
    ShowPage(form);
    // Both choices are clicked even when the page already opens with them, so each row goes the
    // same way and doesn't lean on the starting state.
    QTest::mouseClick(knf ? page.KnfButton : page.DnfButton, Qt::LeftButton);
    QTest::mouseClick(table ? page.TableButton : page.MinimumButton, Qt::LeftButton);

    QCOMPARE(page.Expression(), expression);
    QCOMPARE(page.ExpressionText->toPlainText(), expression);
    QCOMPARE(page.ComparisonLabel->text(), comparison);
    // The label claims a proved minimum for the exact cover and must not do so for the table's
    // cover.
    QCOMPARE(page.CountsLabel->text().contains(QStringLiteral("bewiesen minimal")), !table);
    // Every term of the cover is outlined and listed.
    QCOMPARE(page.Legend->count(), static_cast<int>(page.Model().Terms().size()));
    QCOMPARE(w.errors, QStringList());
}

// x1x3 + x2¬x3 (ones at 2, 5, 6, 7): "hasardfrei" adds the consensus term
// A*B, dashed, and lists the hazard of the minimum it closes.
void KvPageTest::hazardFreeSwitch()
{
    ShownWindow w;
    TForm1& form = *w.form;
    KvPage& page = PageOf(form);
    SetColumn(form, QStringLiteral("00100111"));
    ShowPage(form);
    QCOMPARE(page.Expression(), QStringLiteral("Q = (B*c)+(A*C)"));

    QTest::mouseClick(page.HazardFreeBox, Qt::LeftButton);
    QVERIFY(page.HazardFreeBox->isChecked());
    // (B*c) covers row values 2 and 6, (A*C) covers 5 and 7. Between 6 and 7 one term hands over
    // to the other with no term holding both; (A*B) covers exactly that pair.
    QCOMPARE(page.Expression(), QStringLiteral("Q = (B*c)+(A*C)+(A*B)"));
    QCOMPARE(LegendLines(page),
             QStringList({"(B*c)", "(A*C)", "(A*B)", "Hasard zwischen Zeile 6 (ABc) und 7 (ABC) bei Wechsel von C"}));
    QList<bool> dashed;
    for (const KvTerm& term : page.Model().Terms())
        dashed.append(term.dashed);
    // The added term alone is dashed, and it comes last here because it follows the terms of the
    // minimum.
    QCOMPARE(dashed, QList<bool>({false, false, true}));
    // The list marks the consensus term as the map does, in its swatch and
    // in words for a screen reader.
    QVERIFY2(SwatchPixels(*page.Legend->item(2)) < SwatchPixels(*page.Legend->item(0)) * 3 / 4,
             qPrintable(QStringLiteral("%1 of %2 pixels")
                            .arg(SwatchPixels(*page.Legend->item(2)))
                            .arg(SwatchPixels(*page.Legend->item(0)))));
    // The two solid outlines must cover equally many pixels, which shows that the smaller count of
    // the third comes from its dashes and not from its colour.
    QCOMPARE(SwatchPixels(*page.Legend->item(1)), SwatchPixels(*page.Legend->item(0)));
    QCOMPARE(SpokenLegendLine(page, 0), QStringLiteral("(B*c)"));
    QCOMPARE(SpokenLegendLine(page, 2), QStringLiteral("(A*B), Konsensterm, gestrichelt"));
    // The pair is marked in the map.
    QCOMPARE(page.Model().Hazards().size(), 1U);
    QCOMPARE(page.Model().Hazards()[0].row, 6);
    QCOMPARE(page.Model().Hazards()[0].other, 7);
    QCOMPARE(page.CountsLabel->text(), QStringLiteral("3 Terme, 6 Literale – bewiesen minimal"));
    QCOMPARE(page.ComparisonLabel->text(),
             QStringLiteral("Die hasardfreie Form hat 3 Terme, das Minimum 2 Terme mit 1 statischen Hasard."));
    // Stepping is disabled while the hazard-free form is shown.
    QVERIFY(!page.NextSolutionButton->isEnabled());

    QTest::mouseClick(page.KnfButton, Qt::LeftButton);
    // The 0-rows are 0, 1, 3 and 4. (B+C) covers 0 and 4, (A+c) covers 1 and 3, and the pair 0 and
    // 1 is joined by the extra (A+B), which is listed first this time.
    QCOMPARE(page.Expression(), QStringLiteral("Q = (A+B)*(B+C)*(A+c)"));
    QCOMPARE(LegendLines(page).last(), QStringLiteral("Hasard zwischen Zeile 0 (abc) und 1 (abC) bei Wechsel von C"));

    // Switched off, the page is the plain minimum again.
    QTest::mouseClick(page.HazardFreeBox, Qt::LeftButton);
    // Leaving the hazard-free form keeps the KNF chosen, so the expression is the plain KNF
    // without (A+B).
    QCOMPARE(page.Expression(), QStringLiteral("Q = (B+C)*(A+c)"));
    QCOMPARE(page.Legend->count(), 2);
    QVERIFY(page.Model().Hazards().empty());
    for (const KvTerm& term : page.Model().Terms())
        QVERIFY(!term.dashed);
    QCOMPARE(w.errors, QStringList());
}

// At seven or eight variables the hazard-free cover is computed on a worker
// thread; meanwhile the page shows the plain minimum with its hazards, and a
// function typed meanwhile ends with its own cover.
void KvPageTest::hazardFreeOfSevenVariablesInTheBackground()
{
    ShownWindow w;
    TForm1& form = *w.form;
    KvPage& page = PageOf(form);
    // The two literals join into one column of 128 values, which makes seven variables.
    SetColumn(form, QStringLiteral("1101111111111011001101011110110111110111110011100101101110010101"
                                   "1100101000011011111011101110001110011111111111001001000011101111"));
    ShowPage(form);
    QCOMPARE(page.CountsLabel->text(), QStringLiteral("26 Terme, 127 Literale – bewiesen minimal"));

    QTest::mouseClick(page.HazardFreeBox, Qt::LeftButton);
    // Checked straight after the click, before the test waits on the event loop, so that the
    // interim display is what the next lines see.
    QVERIFY(page.ComputingHazardFree());
    QCOMPARE(page.CountsLabel->text(), QStringLiteral("Hasardfreie Form wird berechnet …"));
    // The number of hazards is read from the model, since the later lines depend on legend and
    // label agreeing with it and not on one fixed number.
    const std::size_t hazards = page.Model().Hazards().size();
    QVERIFY(hazards > 0);
    QCOMPARE(page.Legend->count(), static_cast<int>(26 + hazards));
    QCOMPARE(page.ComparisonLabel->text(),
             QStringLiteral("Bis dahin das Minimum: 26 Terme mit %1 statischen Hasards.").arg(hazards));
    for (const KvTerm& term : page.Model().Terms())
        QVERIFY(!term.dashed);

    // Another function while the first is computed: only its cover counts.
    SetColumn(form, QStringLiteral("1010110101111011111011101010101000110110000110101000001100100011"
                                   "1111100111001011011111110111101000011110010101010000101101111011"));
    // The page is still shown, so the new column starts its own computation at once, while the
    // first may be unfinished.
    QVERIFY(page.ComputingHazardFree());
    // The waiting macro keeps the event loop running, which the page needs to take over the
    // worker's result. A late result of the first function must not end up here: the expected
    // counts belong to the second.
    QTRY_COMPARE_WITH_TIMEOUT(page.CountsLabel->text(), QStringLiteral("50 Terme, 256 Literale – bewiesen minimal"),
                              60000);
    QVERIFY(!page.ComputingHazardFree());
    QVERIFY(page.ComparisonLabel->text().startsWith(
        QStringLiteral("Die hasardfreie Form hat 50 Terme, das Minimum 22 Terme mit ")));
    // The hazards listed are still those of the minimum, so the legend is longer than the 50 terms
    // of the cover.
    QCOMPARE(page.Legend->count(), static_cast<int>(50 + page.Model().Hazards().size()));
    QCOMPARE(w.errors, QStringList());
}

void KvPageTest::steppingThroughMinimalSolutions()
{
    ShownWindow w;
    TForm1& form = *w.form;
    KvPage& page = PageOf(form);
    // The ones at 0, 1, 5, 7, 6, 2 form a ring in which neighbours differ in one variable. Three
    // pairs cover it, and there are two ways to choose every other pair.
    SetColumn(form, QStringLiteral("11100111"));  // the ring: two minimal covers
    ShowPage(form);

    QCOMPARE(page.CountsLabel->text(), QStringLiteral("3 Terme, 6 Literale – bewiesen minimal"));
    // The solutions are searched after the page is shown.
    QTRY_COMPARE_WITH_TIMEOUT(page.SolutionLabel->text(), QStringLiteral("Lösung 1 von 2"), 5000);
    QVERIFY(page.NextSolutionButton->isEnabled());
    // Which cover comes first is left open. The two expressions are compared as a set below, and
    // the first is kept to recognise it after the wrap.
    const QString first = page.Expression();
    QTest::mouseClick(page.NextSolutionButton, Qt::LeftButton);
    QCOMPARE(page.SolutionLabel->text(), QStringLiteral("Lösung 2 von 2"));
    const QString second = page.Expression();
    QCOMPARE(QSet<QString>({first, second}), QSet<QString>({"Q = (a*b)+(B*c)+(A*C)", "Q = (a*c)+(b*C)+(A*B)"}));
    // From the last solution the button goes round to the first again.
    QTest::mouseClick(page.NextSolutionButton, Qt::LeftButton);
    QCOMPARE(page.SolutionLabel->text(), QStringLiteral("Lösung 1 von 2"));
    QCOMPARE(page.Expression(), first);

    // A function with one minimal cover has nothing to step through.
    form.TabbedNotebook1->setCurrentIndex(0);
    SetColumn(form, QStringLiteral("11100010"));
    ShowPage(form);
    // Waiting for the finished label matters: before the search ends, a disabled button would say
    // nothing about the number of solutions.
    QTRY_COMPARE_WITH_TIMEOUT(page.SolutionLabel->text(), QStringLiteral("Lösung 1 von 1"), 5000);
    QVERIFY(!page.NextSolutionButton->isEnabled());
    QCOMPARE(w.errors, QStringList());
}

void KvPageTest::copyPutsTheExpressionLineOnTheClipboard()
{
    ShownWindow w;
    TForm1& form = *w.form;
    KvPage& page = PageOf(form);
    SetColumn(form, QStringLiteral("11100010"));
    ShowPage(form);
    // An emptied clipboard makes sure that the text found later was put there by this click.
    QApplication::clipboard()->clear();
    // The KNF is chosen first, so the copied line has to follow the switch and can't be the DNF
    // the page opened with.
    QTest::mouseClick(page.KnfButton, Qt::LeftButton);
    QTest::mouseClick(page.CopyButton, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Q = (b+c)*(a+B)"));
    QCOMPARE(w.errors, QStringList());
}

void KvPageTest::comparisonWithHandMadeResults_data()
{
    QTest::addColumn<int>("tableTerms");
    QTest::addColumn<int>("tableLiterals");
    QTest::addColumn<int>("minTerms");
    QTest::addColumn<int>("minLiterals");
    QTest::addColumn<bool>("proved");
    QTest::addColumn<QString>("line");
    QTest::newRow("more terms") << 4 << 10 << 3 << 6 << true << "Die Tabelle liefert 4 Terme, das Minimum hat 3.";
    // With equal numbers of terms the literals decide, 8 against 6 here.
    QTest::newRow("more literals") << 3 << 8 << 3 << 6 << true
                                   << "Die Tabelle liefert 3 Terme wie das Minimum, aber 8 statt 6 Literale.";
    QTest::newRow("the same") << 1 << 1 << 1 << 1 << true
                              << "Die Tabelle liefert wie das Minimum 1 Term mit 1 Literal.";
    // Without a proof the wording changes and the word "Minimum" is avoided. The next row shows
    // that this holds even when both sides have the same counts.
    QTest::newRow("not proved, fewer found")
        << 41 << 200 << 39 << 190 << false
        << "Die Tabelle liefert 41 Terme; die beste gefundene Lösung hat 39, als minimal bewiesen ist sie nicht.";
    QTest::newRow("not proved, as many found")
        << 38 << 180 << 38 << 180 << false
        << "Die Tabelle liefert 38 Terme; die beste gefundene Lösung hat 38, als minimal bewiesen ist sie nicht.";
}

void KvPageTest::comparisonWithHandMadeResults()
{
    QFETCH(int, tableTerms);
    QFETCH(int, tableLiterals);
    QFETCH(int, minTerms);
    QFETCH(int, minLiterals);
    QFETCH(bool, proved);
    QFETCH(QString, line);

    exact::TruthFunction f;
    // Ones in two of eight rows keep the function from being constant, so the lines for a column
    // without ones or zeros don't come into play.
    f.n = 3;
    f.ones.Set(0);
    f.ones.Set(5);
    pages::KvTableCover table;
    table.written = true;
    // The cubes stay default-made; the expected lines depend on how many there are and on the
    // literal count set by hand.
    table.cubes.resize(static_cast<std::size_t>(tableTerms));
    table.literals = tableLiterals;
    exact::ExactResult minimum;
    minimum.terms = minTerms;
    minimum.literals = minLiterals;
    minimum.proved = proved;
    QCOMPARE(QString::fromStdString(pages::ComparisonLine(f, table, minimum, exact::Form::Dnf)), line);
}

// Qt keeps every icon it draws in its pixmap cache under the icon's key; a
// new icon for every shown cover made the window grow round after round.
void KvPageTest::legendIconsAreMadeOncePerColour()
{
    ShownWindow w;
    TForm1& form = *w.form;
    KvPage& page = PageOf(form);
    // Keys are gathered over all rounds, so an icon made anew in a later round shows up as an
    // additional key.
    QSet<qint64> keys;
    int longestLegend = 0;
    for (int round = 0; round < 40; ++round) {
        form.TabbedNotebook1->setCurrentIndex(0);
        // This button draws a new random function, so the covers differ in length from round to
        // round.
        form.BitBtn1->Click();
        ShowPage(form);
        // repaint draws at once instead of waiting for the event loop, so the icons really are
        // drawn in each round.
        page.Legend->viewport()->repaint();
        for (int i = 0; i < page.Legend->count(); ++i)
            keys.insert(page.Legend->item(i)->icon().cacheKey());
        longestLegend = std::max(longestLegend, page.Legend->count());
    }
    // Without this check, empty legends in all rounds would satisfy the comparison below with 0 =
    // 0.
    QVERIFY(longestLegend > 0);
    // If the rounds list 3, 5 and 4 terms, there may be 5 keys: the shorter legends reuse the
    // icons of the first positions.
    QCOMPARE(keys.size(), longestLegend);
    QCOMPARE(w.errors, QStringList());
}

void KvPageTest::savedNamesGetTheChosenSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    const QString png = QLatin1String(kPngFilter);
    const QString svg = QLatin1String(kSvgFilter);
    QTest::newRow("no suffix, PNG") << "/tmp/karte" << png << "/tmp/karte.png";
    QTest::newRow("no suffix, SVG") << "/tmp/karte" << svg << "/tmp/karte.svg";
    // A suffix already typed wins over the chosen filter, in both directions.
    QTest::newRow("own suffix kept, PNG chosen") << "/tmp/karte.svg" << png << "/tmp/karte.svg";
    QTest::newRow("own suffix kept, SVG chosen") << "/tmp/karte.png" << svg << "/tmp/karte.png";
    // The dot belongs to the folder name, so the file itself still counts as having no suffix.
    QTest::newRow("a dot in the folder only") << "/tmp/v1.2/karte" << svg << "/tmp/v1.2/karte.svg";
    // An empty filter falls back to PNG.
    QTest::newRow("no filter reported") << "/tmp/karte"
                                        << ""
                                        << "/tmp/karte.png";
}

void KvPageTest::savedNamesGetTheChosenSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    // This works on strings alone; no file is written under the names in the table.
    QCOMPARE(WithImageSuffix(typed, filter), written);
}

void KvPageTest::savesPngAndSvg()
{
    ShownWindow w;
    TForm1& form = *w.form;
    KvPage& page = PageOf(form);
    SetColumn(form, QStringLiteral("1110001011100010"));
    ShowPage(form);
    QTemporaryDir dir;
    // The directory is removed when dir goes out of scope, and both pictures with it.
    QVERIFY(dir.isValid());

    const QString png = dir.filePath(QStringLiteral("karte.png"));
    QVERIFY(page.SaveImage(png));
    const QImage image(png);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 600 && image.height() > 600);
    // Not a blank sheet: the outlines are in the picture in their colours.
    QVERIFY(image.pixelColor(image.width() / 4, image.height() / 3) != image.pixelColor(2, 2) ||
            image.convertToFormat(QImage::Format_Indexed8).colorCount() > 2);

    const QString svg = dir.filePath(QStringLiteral("karte.svg"));
    QVERIFY(page.SaveImage(svg));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int elements = 0;
    QString root;
    // elements goes up for start tags only, because && skips the right side for other tokens. The
    // name is therefore taken once, at the first start tag, which is the root.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && elements++ == 0)
            root = xml.name().toString();
    // atEnd also becomes true when the reader meets an error, so leaving the loop doesn't yet mean
    // that the file was well formed.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(root, QStringLiteral("svg"));
    QVERIFY(elements > 20);

    // A folder that doesn't exist must lead to a plain false, with nothing added to w.errors.
    QVERIFY(!page.SaveImage(dir.filePath(QStringLiteral("no/such/folder/karte.png"))));
    QCOMPARE(w.errors, QStringList());
}

void KvPageTest::assistiveTechnologiesReadTheMap()
{
    ShownWindow w;
    TForm1& form = *w.form;
    KvPage& page = PageOf(form);
    SetColumn(form, QStringLiteral("0000000000001000"));  // 1 only at row value 12: ABcd
    ShowPage(form);

    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(page.Map);
    QVERIFY(map && map->tableInterface());
    QCOMPARE(map->text(QAccessible::Name), QStringLiteral("KV-Diagramm"));
    QAccessibleTableInterface* table = map->tableInterface();
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->columnCount(), 4);
    // Columns stand for AB and rows for CD, both in the order 00, 01, 11, 10, so column 2 is 11
    // and row 3 is 10.
    QCOMPARE(table->columnDescription(2), QStringLiteral("AB = 11"));
    QCOMPARE(table->rowDescription(3), QStringLiteral("CD = 10"));
    // AB = 11 with CD = 00 is 1100, row value 12, the single 1. The cell in the next line is AB =
    // 01 with CD = 10, or 0110, row value 6.
    QCOMPARE(table->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("1, Zeile 12 (ABcd)"));
    QCOMPARE(table->cellAt(3, 1)->text(QAccessible::Name), QStringLiteral("0, Zeile 6 (aBCd)"));
    // The cell's place on screen is where the picture draws it.
    const QRect cell = table->cellAt(0, 2)->rect();
    // The interface reports rectangles in screen coordinates, hence the mapping back to the
    // viewport before indexAt looks for the cell.
    QCOMPARE(page.Map->indexAt(page.Map->viewport()->mapFromGlobal(cell.center())), page.Model().index(0, 2));

    for (QWidget* control : page.findChildren<QWidget*>()) {
        // Hidden controls, controls that can't take the focus and scroll bars are left out. The
        // rest must have a name to be read aloud, and a failure prints the class of the control
        // concerned.
        if (!control->isVisible() || !control->focusPolicy() || qobject_cast<QScrollBar*>(control))
            continue;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(node && !node->text(QAccessible::Name).isEmpty(), control->metaObject()->className());
    }
    QCOMPARE(w.errors, QStringList());
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN(KvPageTest)
#include "kv_page_test.moc"
