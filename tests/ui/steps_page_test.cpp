// The page "Lösungsweg" through the real window: the steps of the method for
// functions typed into the table, the prime chart after a chosen step, the
// answer check line, and how the page follows the table.

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "ui/kv/kv_page.hpp"
#include "ui/steps/steps_page.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

// Found by type anywhere below the form, so no name has to match. The result is dereferenced
// unchecked: the form must already hold a StepsPage.
StepsPage& Page(TForm1& form) { return *form.findChild<StepsPage*>(); }

// Switches with a real click on the middle of the tab, so the page is shown the way a user shows
// it. The argument must be a page that TabOf can find in TabbedNotebook1: for the steps that is
// the parent of StepsPage, for the KV page the page itself, for the table the parent of Panel1.
void OpenTab(TForm1& form, QWidget* page)
{
    QTabBar* bar = form.TabbedNotebook1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(TabOf(*form.TabbedNotebook1, page)).center());
}

// The reference stays good while the form lives. Opening the tab again gives the same page, so a
// test may keep references to its controls across tab changes.
StepsPage& OpenSteps(TForm1& form)
{
    StepsPage& page = Page(form);
    OpenTab(form, page.parentWidget());
    return page;
}

// Types the output column from row 1 down, one character a row.
void TypeColumn(StringGrid& grid, const QString& column)
{
    // The first entry places the input, the rest are the characters: "01" becomes "@1", "0", "1".
    QStringList steps{QStringLiteral("@1")};
    for (const QChar c : column)
        steps << QString(c);
    Enter(grid, steps);
}

// Each character as a key with its text, also where no ASCII key makes it.
void TypeText(QWidget* widget, const QString& text)
{
    // The key code is only nominal, taken from the upper-case character; a line edit inserts the
    // text of the event. So "∧", for which Qt has no key of its own, arrives just as "a" does.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), {});
}

// How many branches the search tries depends on its order, which the
// library may tune; that some were tried, and the bound, are the method's.
QStringList WithBranchesMasked(QStringList lines)
{
    // The count must start with a digit from 1 to 9, so "0 Zweige versucht" is left alone and then
    // fails the comparison with the expected "N Zweige versucht". Singular and plural are both
    // turned into the plural: "1 Zweig versucht" and "17 Zweige versucht" give the same text.
    static const QRegularExpression tried(QStringLiteral("\\b[1-9][0-9]* Zweige? versucht"));
    for (QString& line : lines)
        line.replace(tried, QStringLiteral("N Zweige versucht"));
    return lines;
}

// The row must exist, as item() gives null past the end. Scrolling comes first because
// visualItemRect is in viewport coordinates: for a row scrolled out of view its centre would lie
// outside the viewport and the click would miss. The viewport, not the list, is what takes mouse
// events in an item view.
void ClickStep(QListWidget& list, int row)
{
    QListWidgetItem* item = list.item(row);
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

// The chart as a screen reader tells it: each column (a row of the truth
// table) with its state, then each term with its state and the columns it marks.
QStringList ChartLines(const PrimeChartModel& chart)
{
    // Columns are joined by "; " after "Spalten: ". A chart without columns therefore gives
    // "Spalten: " with its trailing space, which the expectation for the constant 0 in DNF relies
    // on.
    QStringList columns;
    for (int c = 0; c < chart.columnCount(); ++c)
        columns << chart.headerData(c, Qt::Horizontal).toString() + QStringLiteral(" ") +
                       chart.headerData(c, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString();
    QStringList lines{QStringLiteral("Spalten: ") + columns.join(QStringLiteral("; "))};
    // One line for each term, in the model's order, such as "B*C (offen): 3 7". The numbers are
    // column headers, that is rows of the truth table, not column indexes: in that example row 7
    // is column 4.
    for (int t = 0; t < chart.rowCount(); ++t) {
        QStringList marked;
        for (int c = 0; c < chart.columnCount(); ++c)
            if (chart.data(chart.index(t, c), Qt::AccessibleTextRole) == QStringLiteral("überdeckt"))
                marked << chart.headerData(c, Qt::Horizontal).toString();
        lines << chart.headerData(t, Qt::Vertical).toString() + QStringLiteral(" (") +
                     chart.headerData(t, Qt::Vertical, Qt::AccessibleDescriptionRole).toString() +
                     QStringLiteral("): ") + marked.join(QLatin1Char(' '));
    }
    return lines;
}

}  // namespace

// Each test builds its own ShownWindow, so no test depends on what another typed or chose. Qt Test
// runs a slot once for each row of the slot with the same name and "_data"; the column names there
// must match the QFETCH names exactly.
class StepsPageTest : public QObject {
    Q_OBJECT
private slots:
    void walkThroughTheMethod_data();
    void walkThroughTheMethod();
    void highlightsAreDrawn();
    void checkingAnAnswer_data();
    void checkingAnAnswer();
    void aLongVerdictIsNeverCutOff();
    void theNotationsAreExplainedBeforeTheFirstCheck();
    void oneMinimumForTheWholeWindow();
    void chartColumnsAreNamedAsTerms_data();
    void chartColumnsAreNamedAsTerms();
    void followsTheTable();
    void everyControlIsNamed();
};

// Each row chooses a function, a form and a step to click, and gives what the page must then show.
// The step list and the chart are compared whole, the explanation only for the lines named. The
// values of a row must follow in the order of the columns added here.
void StepsPageTest::walkThroughTheMethod_data()
{
    QTest::addColumn<QString>("column");      // the output column; its length gives the variables
    QTest::addColumn<int>("form");            // item of the form group: 0 DNF, 1 KNF
    QTest::addColumn<QStringList>("steps");   // the list of steps
    QTest::addColumn<int>("selected");        // the step clicked
    QTest::addColumn<QStringList>("chart");   // ChartLines after it
    QTest::addColumn<QStringList>("detail");  // lines the explanation of that step holds

    // A lower-case letter is the negated variable, so a holds in rows 0 to 3 and B*C in rows 3 and
    // 7. Row 3 lies in both terms; row 0 has only a and row 7 only B*C, which makes both
    // essential.
    const QString bothEssential = QStringLiteral("11110001");  // rows 0, 1, 2, 3 and 7: a + B*C
    // The second essential term settles row 7 alone, though it also covers row 3: a has settled
    // that one before. Literals add up to 1 + 2 = 3.
    const QStringList bothEssentialSteps{
        "1. 2 Primimplikanten für 5 Minterme",
        "2. Kernprimimplikant a: einziger Term für Minterm 0 (abc); erledigt die Minterme 0, 1, 2, 3",
        "3. Kernprimimplikant B*C: einziger Term für Minterm 7 (ABC); erledigt Minterm 7",
        "4. Ergebnis: Q = a+(B*C); 2 Terme, 3 Literale, bewiesen minimal, 1 minimale Lösung"};
    // Step 0 only lists the prime terms, so every column and every term must still be open.
    QTest::newRow("essential terms only, before any step")
        << bothEssential << 0 << bothEssentialSteps << 0
        << QStringList{"Spalten: 0 offen; 1 offen; 2 offen; 3 offen; 7 offen", "a (offen): 0 1 2 3", "B*C (offen): 3 7"}
        << QStringList{"Primimplikanten:", "a (1 Literal)", "B*C (2 Literale)"};
    // The step's mark belongs to what this step settled: columns 0 to 3 and the term a. Row 7
    // stays open until the next step.
    QTest::newRow("essential terms only, after the first")
        << bothEssential << 0 << bothEssentialSteps << 1
        << QStringList{"Spalten: 0 erledigt, dieser Schritt; 1 erledigt, dieser Schritt; 2 erledigt, dieser Schritt; "
                       "3 erledigt, dieser Schritt; 7 offen",
                       "a (Kernprimimplikant, dieser Schritt): 0 1 2 3", "B*C (offen): 3 7"}
        << QStringList{"Minterm 0 (abc) wird nur von a überdeckt: a gehört zu jeder Lösung.", "Gewählt: a (1 Literal).", "Erledigt: Minterm 0 (abc), Minterm 1 (abC), Minterm 2 (aBc), Minterm 3 (aBC)."};
    // The result settles nothing itself, so no column or term carries "dieser Schritt" here, while
    // the essential terms keep their state from the earlier steps.
    QTest::newRow("essential terms only, the result")
        << bothEssential << 0 << bothEssentialSteps << 3
        << QStringList{"Spalten: 0 erledigt; 1 erledigt; 2 erledigt; 3 erledigt; 7 erledigt",
                       "a (Kernprimimplikant): 0 1 2 3", "B*C (Kernprimimplikant): 3 7"}
        << QStringList{"Q = a+(B*C)", "2 Terme, 3 Literale."};

    // Rows 0, 1, 2, 5, 6, 7: every row lies in two of the six prime terms,
    // which form one cycle; two covers of three terms each.
    const QString cyclic = QStringLiteral("11100111");
    // No row has a single term and each term has two literals, so neither an essential term nor a
    // dominance step comes before the search. The bound of 3 equals the cost in terms of the cover
    // found.
    const QStringList cyclicSteps{
        "1. 6 Primimplikanten für 6 Minterme",
        "2. Zyklischer Rest: 6 Minterme, 6 Terme; N Zweige versucht, untere Schranke 3 Terme",
        "3. Ergebnis: Q = (a*b)+(B*c)+(A*C); 3 Terme, 6 Literale, bewiesen minimal, 2 minimale Lösungen"};
    // Reading the marks shows the cycle: a*b shares row 0 with a*c, which shares row 2 with B*c,
    // then row 6 with A*B, row 7 with A*C, row 5 with b*C, and row 1 with a*b again.
    QTest::newRow("cyclic rest, the prime terms")
        << cyclic << 0 << cyclicSteps << 0
        << QStringList{"Spalten: 0 offen; 1 offen; 2 offen; 5 offen; 6 offen; 7 offen",
                       "a*b (offen): 0 1",
                       "a*c (offen): 0 2",
                       "b*C (offen): 1 5",
                       "B*c (offen): 2 6",
                       "A*C (offen): 5 7",
                       "A*B (offen): 6 7"}
        << QStringList{"a*b (2 Literale)", "A*B (2 Literale)"};
    // Only column 0, the row branched on, carries the step's mark. Branch 1 takes a*b (0, 1), then
    // B*c (2, 6), then A*C (5, 7): 3 terms, 6 literals. Branch 2 starts the other cover but is
    // closed, as it can only equal that cost; the result still lists both. Terms not chosen are
    // still "offen" here.
    QTest::newRow("cyclic rest, the search")
        << cyclic << 0 << cyclicSteps << 1
        << QStringList{"Spalten: 0 erledigt, dieser Schritt; 1 erledigt; 2 erledigt; 5 erledigt; 6 erledigt; 7 erledigt",
                       "a*b (gewählt): 0 1", "a*c (offen): 0 2", "b*C (offen): 1 5", "B*c (gewählt): 2 6",
                       "A*C (gewählt): 5 7", "A*B (offen): 6 7"}
        << QStringList{"Untere Schranke: die Minterme 0, 5, 6 haben paarweise keinen gemeinsamen Term, jeder braucht "
                       "also einen eigenen: mindestens 3 Terme.",
                       "Verzweigt wird an Minterm 0 (abc), der die wenigsten Terme hat; jeder spätere Zweig lässt die "
                       "Terme der früheren weg, und unter einem Zweig wird ebenso weiter verzweigt:",
                       "Zweig 1: a*b gewählt, erledigt die Minterme 0, 1 – verzweigt an Minterm 2 (aBc):",
                       "    Zweig 1.1.1: A*C gewählt, erledigt die Minterme 5, 7 – führt zu einer Lösung mit 3 Termen "
                       "(6 Literalen) für den Rest: die beste bisher.",
                       "Zweig 2: a*c gewählt, erledigt die Minterme 0, 2 – geschlossen durch die Schranke: so braucht "
                       "der Rest mindestens 3 Terme und 6 Literale, nicht weniger als die beste Lösung bisher mit 3 "
                       "Termen (6 Literalen)."};
    // The same choice as after the search, but terms left out now read "gestrichen" instead of
    // "offen". Both minimal covers are listed, while the chart marks only the first.
    QTest::newRow("cyclic rest, the result")
        << cyclic << 0 << cyclicSteps << 2
        << QStringList{"Spalten: 0 erledigt; 1 erledigt; 2 erledigt; 5 erledigt; 6 erledigt; 7 erledigt",
                       "a*b (gewählt): 0 1",
                       "a*c (gestrichen): 0 2",
                       "b*C (gestrichen): 1 5",
                       "B*c (gewählt): 2 6",
                       "A*C (gewählt): 5 7",
                       "A*B (gestrichen): 6 7"}
        << QStringList{"Es gibt 2 minimale Lösungen. Alle:", "Q = (a*b)+(B*c)+(A*C)", "Q = (a*c)+(b*C)+(A*B)"};
    // Its 0-rows 3 and 4 have no neighbour: two clauses of three literals.
    QTest::newRow("cyclic rest's KNF, after the first essential clause")
        << cyclic << 1
        << QStringList{"1. 2 Primimplikate für 2 Maxterme",
                       "2. Kernprimimplikat (A+b+c): einziger Term für Maxterm 3 (aBC); erledigt Maxterm 3",
                       "3. Kernprimimplikat (a+B+C): einziger Term für Maxterm 4 (Abc); erledigt Maxterm 4",
                       "4. Ergebnis: Q = (A+b+c)*(a+B+C); 2 Terme, 6 Literale, bewiesen minimal, 1 minimale Lösung"}
        << 1
        << QStringList{"Spalten: 3 erledigt, dieser Schritt; 4 offen", "(A+b+c) (Kernprimimplikat, dieser Schritt): 3",
                       "(a+B+C) (offen): 4"}
        << QStringList{"Gewählt: (A+b+c) (3 Literale)."};

    // Four variables, rows 0, 1, 4 .. 11: after the two essential terms rows 0
    // and 1 lie in the same two terms, so row 1 goes; then a*c and b*c cover
    // the same open row at the same cost, and the later one goes.
    QTest::newRow("dominance after the essential terms")
        << QStringLiteral("1100111111110000") << 0
        << QStringList{"1. 4 Primimplikanten für 10 Minterme",
                       "2. Kernprimimplikant a*B: einziger Term für Minterm 6 (aBCd); erledigt die Minterme 4, 5, 6, 7",
                       "3. Kernprimimplikant A*b: einziger Term für Minterm 10 (AbCd); erledigt die Minterme 8, 9, 10, 11",
                       "4. Minterm 1 (abcD) gestrichen: jeder Term für Minterm 0 (abcd) überdeckt auch ihn",
                       "5. b*c gestrichen: a*c überdeckt alle offenen Minterme von b*c, mit nicht mehr Literalen",
                       "6. a*c gewählt: nach dem Streichen einziger Term für Minterm 0 (abcd); erledigt Minterm 0",
                       "7. Ergebnis: Q = (a*c)+(a*B)+(A*b); 3 Terme, 6 Literale, bewiesen minimal, 2 minimale Lösungen"}
        << 4
        << QStringList{"Spalten: 0 offen; 1 gestrichen; 4 erledigt; 5 erledigt; 6 erledigt; 7 erledigt; 8 erledigt; "
                       "9 erledigt; 10 erledigt; 11 erledigt",
                       "a*c (offen, dieser Schritt): 0 1 4 5", "b*c (gestrichen, dieser Schritt): 0 1 8 9",
                       "a*B (Kernprimimplikant): 4 5 6 7", "A*b (Kernprimimplikant): 8 9 10 11"}
        << QStringList{"Noch offen in b*c: Minterm 0 (abcd).", "a*c überdeckt ihn und hat nicht mehr Literale (2 gegen 2)."};

    // One function in both forms, as they meet opposite extremes: the DNF has no row to cover, the
    // KNF has all eight.
    const QString zero = QStringLiteral("00000000");
    // With no minterm the chart has neither columns nor terms, and the method goes from its first
    // step straight to the result: 0 terms, 0 literals.
    QTest::newRow("constant 0, DNF: nothing to cover")
        << zero << 0
        << QStringList{"1. Keine Primimplikanten: die Funktion hat keine 1-Zeile",
                       "2. Ergebnis: Q = 0; 0 Terme, 0 Literale, bewiesen minimal, 1 minimale Lösung"}
        << 1 << QStringList{"Spalten: "} << QStringList{"Q = 0"};
    // The clause without literals is written 0 and is false in every row, so it covers all eight
    // maxterms alone. It counts as one term with 0 literals, unlike the DNF's 0 terms.
    QTest::newRow("constant 0, KNF: one empty clause")
        << zero << 1
        << QStringList{"1. 1 Primimplikat für 8 Maxterme",
                       "2. Kernprimimplikat 0: einziger Term für Maxterm 0 (abc); erledigt die Maxterme 0, 1, 2, 3, 4, 5, 6, 7",
                       "3. Ergebnis: Q = 0; 1 Term, 0 Literale, bewiesen minimal, 1 minimale Lösung"}
        << 1
        << QStringList{"Spalten: 0 erledigt, dieser Schritt; 1 erledigt, dieser Schritt; 2 erledigt, dieser Schritt; "
                       "3 erledigt, dieser Schritt; 4 erledigt, dieser Schritt; 5 erledigt, dieser Schritt; "
                       "6 erledigt, dieser Schritt; 7 erledigt, dieser Schritt",
                       "0 (Kernprimimplikat, dieser Schritt): 0 1 2 3 4 5 6 7"}
        << QStringList{"Erledigt: Maxterm 0 (abc), Maxterm 1 (abC), Maxterm 2 (aBc), Maxterm 3 (aBC), Maxterm 4 (Abc), Maxterm 5 (AbC), Maxterm 6 (ABc), Maxterm 7 (ABC)."};
}

// Goes the user's way: number of variables, output column, tab, form, step. The number of
// variables is set before typing so that the table fits the column, and the form is chosen on the
// page after it is open.
void StepsPageTest::walkThroughTheMethod()
{
    QFETCH(QString, column);
    QFETCH(int, form);
    QFETCH(QStringList, steps);
    QFETCH(int, selected);
    QFETCH(QStringList, chart);
    QFETCH(QStringList, detail);

    ShownWindow w;
    QVERIFY(w.active);
    // Finds the smallest number of variables whose table holds the column: for 8 characters 2 and
    // 4 are too few and 1 << 3 fits, giving 3; for 16 it gives 4. A column should have a power of
    // two as its length, or the table has more rows than are typed.
    int variables = 1;
    while ((1 << variables) < column.size())
        ++variables;
    // The group starts at one variable, so three variables are item 2.
    ChooseItem(*w.form->AnzahlVar_RadioGroup, variables - 1);
    TypeColumn(*w.form->StringGrid_DCBA, column);
    StepsPage& page = OpenSteps(*w.form);
    ChooseItem(*page.Form_RadioGroup, form);

    // The expected lists hold the masked text, so the real list has to be masked before it is
    // compared. All other words and numbers must match exactly.
    QCOMPARE(WithBranchesMasked(ListLines(*page.Schritte_ListBox)), steps);
    ClickStep(*page.Schritte_ListBox, selected);
    // Makes sure the click reached the intended step; otherwise a wrong chart below could be the
    // fault of the click.
    QCOMPARE(page.Schritte_ListBox->currentRow(), selected);
    QCOMPARE(ChartLines(*page.Chart), chart);
    const QStringList explanation = page.Erlaeuterung_Memo->toPlainText().split(QLatin1Char('\n'));
    // contains() on a string list compares whole lines, so the leading blanks that show the depth
    // of a branch count too. The order of the lines and further lines are not checked.
    for (const QString& line : detail)
        QVERIFY2(explanation.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + explanation.join('\n')));
    // Compared last, so it takes in everything the test did, from typing to the click on the step.
    QCOMPARE(w.errors, QStringList());
}

// Looks at roles the text of ChartLines leaves out: background, the cross and the font. The chart
// has term a in row 0 and B*C in row 1; its columns 0 to 4 are the truth table's rows 0, 1, 2, 3
// and 7.
void StepsPageTest::highlightsAreDrawn()
{
    ShownWindow w;
    TypeColumn(*w.form->StringGrid_DCBA, QStringLiteral("11110001"));
    StepsPage& page = OpenSteps(*w.form);
    ClickStep(*page.Schritte_ListBox, 1);  // the essential term a settles rows 0 .. 3

    const PrimeChartModel& chart = *page.Chart;
    // An invalid variant means the model asks for no background, which is how a plain cell is told
    // from a filled one.
    const auto fill = [&chart](int term, int column) {
        return chart.data(chart.index(term, column), Qt::BackgroundRole);
    };
    // The step's term crossing its settled rows stands out from the rest of
    // those rows; open cells stay plain.
    QVERIFY(fill(0, 0).isValid() && fill(1, 0).isValid());
    // Both cells lie in the settled column for row 0, but only the first belongs to the term a
    // that this step chose.
    QVERIFY(fill(0, 0) != fill(1, 0));
    // Column 4 is row 7, which B*C settles only in the next step.
    QVERIFY(!fill(1, 4).isValid());
    // The cross depends on coverage alone: a covers row 0 but not row 7, so the second cell is
    // empty.
    QCOMPARE(chart.data(chart.index(0, 0)).toString(), QStringLiteral("×"));
    QCOMPARE(chart.data(chart.index(0, 4)).toString(), QString());

    ClickStep(*page.Schritte_ListBox, 3);  // the result: the essential terms' rows stay marked
    // The term a does not cover row 7, yet its cell there is filled: the fill marks the settled
    // column, not the cross.
    QVERIFY(fill(0, 4).isValid());
    QVERIFY(chart.headerData(0, Qt::Vertical, Qt::FontRole).value<QFont>().bold());
}

// Rows mix Enter and the button, so that both ways to start the check are used for good and for
// bad text. The verdict is given line by line as the label shows it.
void StepsPageTest::checkingAnAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");  // Enter in the line, else the button
    QTest::addColumn<QStringList>("verdict");
    QTest::addColumn<int>("selectionStart");  // -1: nothing selected
    QTest::addColumn<QString>("selected");

    // The function: rows 0, 1, 2, 5, 6, 7 of three variables, DNF.
    QTest::newRow("equal and minimal")
        << "a*b + B*c + A*C" << true
        << QStringList{"Ihr Ausdruck ist gleich der Funktion und minimal.", "Gelesen als: Q = (a*b)+(B*c)+(A*C)",
                       "Als disjunktive Normalform hat er 3 Terme und 6 Literale, das Minimum 3 Terme und 6 Literale.",
                       "Er ist minimal."}
        << -1 << "";
    // A marked lower-case letter is negated once, not twice: a'b' reads as a*b and B¬c as B*c.
    // Letters side by side are joined by "and". The verdict must be the same as for the plain
    // spelling above.
    QTest::newRow("a learner's notation, read as the report writes it")
        << "a'b' + B¬c + A∧C" << true
        << QStringList{"Ihr Ausdruck ist gleich der Funktion und minimal.", "Gelesen als: Q = (a*b)+(B*c)+(A*C)",
                       "Als disjunktive Normalform hat er 3 Terme und 6 Literale, das Minimum 3 Terme und 6 Literale.",
                       "Er ist minimal."}
        << -1 << "";
    // a*b*c and a*b*C are the two halves of the prime term a*b, so each could drop a literal and
    // neither is prime. The literals are 3 + 3 + 2 + 2 = 10 against 6.
    QTest::newRow("equal, not minimal, terms not prime")
        << "a*b*c + a*b*C + B*c + A*C" << false
        << QStringList{"Ihr Ausdruck ist gleich der Funktion, aber nicht minimal: 4 Terme statt 3.",
                       "Gelesen als: Q = (a*b*c)+(a*b*C)+(B*c)+(A*C)",
                       "Als disjunktive Normalform hat er 4 Terme und 10 Literale, das Minimum 3 Terme und 6 Literale.",
                       "Er ist nicht minimal.",
                       "Der Term a*b*c ist kein Primterm.",
                       "Der Term a*b*C ist kein Primterm."}
        << -1 << "";
    // a*b gives rows 0 and 1, B*c rows 2 and 6. Of the two rows left out, only the lower one is
    // reported.
    QTest::newRow("not equal: rows 5 and 7 missing, 5 named")
        << "a*b + B*c" << true
        << QStringList{"Ihr Ausdruck ist nicht gleich der Funktion.", "Gelesen als: Q = (a*b)+(B*c)",
                       "Zeile 5 (AbC): Ihr Ausdruck ergibt 0, die Funktion 1."}
        << -1 << "";
    // The message counts places from 1, the selection from 0: "*" is at place 2, and the selected
    // "+" after it, at place 3, starts at index 2.
    QTest::newRow("bad text: an operator without its operand")
        << "a*+b" << false << QStringList{"Nach „*“ an Stelle 2 fehlt ein Operand vor „+“."} << 2 << "+";
    // Place 3 in the message is again index 2 of the selection. Places count characters, not UTF-8
    // bytes.
    QTest::newRow("bad text: a letter outside the notation, two bytes, one character")
        << "a+ä" << true << QStringList{"Unerwartetes Zeichen „ä“ an Stelle 3."} << 2 << "ä";
}

void StepsPageTest::checkingAnAnswer()
{
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(QStringList, verdict);
    QFETCH(int, selectionStart);
    QFETCH(QString, selected);

    ShownWindow w;
    StringGrid& grid = *w.form->StringGrid_DCBA;
    TypeColumn(grid, QStringLiteral("11100111"));
    // Kept to show at the end that checking an answer leaves the table as it was typed.
    const QStringList column = OutputColumn(grid);
    StepsPage& page = OpenSteps(*w.form);
    SolutionCheck& check = *page.Pruefen_GroupBox;

    QTest::mouseClick(check.Ausdruck_Edit, Qt::LeftButton);
    TypeText(check.Ausdruck_Edit, typed);
    // Enter must do the same as the button, so the checks that follow make no difference between
    // them.
    if (byEnter)
        QTest::keyClick(check.Ausdruck_Edit, Qt::Key_Return);
    else
        QTest::mouseClick(check.Pruefen_Button, Qt::LeftButton);

    // Split into lines so that a failure names the first line that differs.
    QCOMPARE(check.Urteil_Label->text().split(QLatin1Char('\n')), verdict);
    // At the window's opening size the verdict shows whole, without scrolling.
    QApplication::processEvents();
    // Without this, a window that had grown to fit the verdict would also pass the scroll check
    // that follows.
    QCOMPARE(w.form->size(), kOpeningSize);
    QCOMPARE(check.Urteil_Area->verticalScrollBar()->maximum(), 0);
    // The focus stays in the line (or is put there); a screen reader speaks
    // the focused control's new description.
    QCOMPARE(check.Ausdruck_Edit->accessibleDescription(), verdict.join(QLatin1Char('\n')));
    // QLineEdit reports -1 when nothing is selected, which is the expected value for text that
    // could be read.
    QCOMPARE(check.Ausdruck_Edit->selectionStart(), selectionStart);
    QCOMPARE(check.Ausdruck_Edit->selectedText(), selected);
    // Only bad text must leave the focus in the line, where the selected place can be typed over
    // at once. In the row that uses the button, the click may have taken the focus away before.
    if (selectionStart >= 0)
        QCOMPARE(QApplication::focusWidget(), check.Ausdruck_Edit);
    // The reading in the report's notation appears only in the verdict; what the learner typed is
    // not rewritten.
    QCOMPARE(check.Ausdruck_Edit->text(), typed);
    // Back to the table's own tab, to read the column there after the check.
    OpenTab(*w.form, w.form->Panel1->parentWidget());
    QCOMPARE(OutputColumn(grid), column);
    QCOMPARE(w.errors, QStringList());
}

// The counterpart to the verdicts that fit: here the text must overflow, and then every line must
// still be reachable.
void StepsPageTest::aLongVerdictIsNeverCutOff()
{
    ShownWindow w;
    TypeColumn(*w.form->StringGrid_DCBA, QStringLiteral("11100111"));
    SolutionCheck& check = *OpenSteps(*w.form).Pruefen_GroupBox;
    QTest::mouseClick(check.Ausdruck_Edit, Qt::LeftButton);
    // Eight lines: more than the box has room for.
    TypeText(check.Ausdruck_Edit, QStringLiteral("a*b*c + a*b*C + a*B*c + A*B*c + A*C"));
    QTest::keyClick(check.Ausdruck_Edit, Qt::Key_Return);
    QApplication::processEvents();

    QLabel& verdict = *check.Urteil_Label;
    // Four lines on equality, reading, counts and minimality, then one for each of the four terms
    // that are not prime; A*C is prime and gets none. Eight lines have seven line breaks.
    QVERIFY(verdict.text().count(QLatin1Char('\n')) >= 7);
    // Guards the test itself: if the verdict fitted, the checks on scrolling below would prove
    // nothing.
    QVERIFY(check.Urteil_Area->verticalScrollBar()->maximum() > 0);
    // The label has the height all its lines need, and what does not fit
    // is reached by scrolling; the first line shows.
    QVERIFY2(verdict.height() >= verdict.heightForWidth(verdict.width()),
             qPrintable(QStringLiteral("%1 < %2").arg(verdict.height()).arg(verdict.heightForWidth(verdict.width()))));
    QScrollBar& scroll = *check.Urteil_Area->verticalScrollBar();
    // The range must be exactly the part of the label beyond the viewport: a smaller one would
    // hide the last lines, a larger one would scroll into empty space.
    QCOMPARE(scroll.maximum(), std::max(0, verdict.height() - check.Urteil_Area->viewport()->height()));
    QCOMPARE(scroll.value(), 0);
    // Scroll position 0 alone does not prove that the text is seen. This asks whether a point at
    // the label's top left corner is really visible.
    QVERIFY(verdict.visibleRegion().boundingRect().contains(QPoint(1, 1)));
}

// Before a verdict, and again for a new function, the verdict's place holds
// the three lines on the notations; the line's tool tip keeps them.
void StepsPageTest::theNotationsAreExplainedBeforeTheFirstCheck()
{
    ShownWindow w;
    TypeColumn(*w.form->StringGrid_DCBA, QStringLiteral("11100111"));
    SolutionCheck& check = *OpenSteps(*w.form).Pruefen_GroupBox;
    QStringList notation;
    // The expected text comes from the same constant the program has, so a change of its wording
    // needs no change here. The lines are UTF-8 and must be decoded as such.
    for (const char* line : exact::kNotationLines)
        notation << QString::fromUtf8(line);
    QCOMPARE(check.Urteil_Label->text().split(QLatin1Char('\n')), notation);
    QCOMPARE(check.Ausdruck_Edit->toolTip().split(QLatin1Char('\n')), notation);

    QTest::mouseClick(check.Ausdruck_Edit, Qt::LeftButton);
    TypeText(check.Ausdruck_Edit, QStringLiteral("a*b + B*c + A*C"));
    QTest::keyClick(check.Ausdruck_Edit, Qt::Key_Return);
    // First the notations must give way to a verdict, or finding them again after the change would
    // show nothing.
    QVERIFY(check.Urteil_Label->text().startsWith(QStringLiteral("Ihr Ausdruck ist gleich")));

    OpenTab(*w.form, w.form->Panel1->parentWidget());
    // Typed while the steps page is hidden; the old verdict spoke of the former function and must
    // be gone when the page is shown again.
    TypeColumn(*w.form->StringGrid_DCBA, QStringLiteral("11110001"));
    OpenSteps(*w.form);
    QCOMPARE(check.Urteil_Label->text().split(QLatin1Char('\n')), notation);
    QCOMPARE(w.errors, QStringList());
}

// The KV page, the step list and the answer check need the same minimum. The counter in
// form.Minimum shows that it is worked out once for a function, however many of them ask.
void StepsPageTest::oneMinimumForTheWholeWindow()
{
    ShownWindow w;
    TForm1& form = *w.form;
    TypeColumn(*form.StringGrid_DCBA, QStringLiteral("11100111"));
    auto* kv = form.findChild<KvPage*>();
    OpenTab(form, kv);
    StepsPage& page = OpenSteps(form);
    SolutionCheck& check = *page.Pruefen_GroupBox;
    QTest::mouseClick(check.Ausdruck_Edit, Qt::LeftButton);
    TypeText(check.Ausdruck_Edit, QStringLiteral("a*b + B*c + A*C"));
    QTest::keyClick(check.Ausdruck_Edit, Qt::Key_Return);

    // The KV page, the steps and the check all used the one minimum.
    QCOMPARE(form.Minimum.Computed(), 1);
    // The counter alone would not show that each place has the result, so each one's text is
    // checked for the same 3 terms.
    QVERIFY(kv->CountsLabel->text().startsWith(QStringLiteral("3 Terme, 6 Literale – bewiesen minimal")));
    // The result is always the last step, whatever number of steps comes before it.
    QCOMPARE(
        page.Schritte_ListBox->item(page.Schritte_ListBox->count() - 1)->text().contains(QStringLiteral("3 Terme")),
        true);
    QVERIFY(check.Urteil_Label->text().contains(QStringLiteral("das Minimum 3 Terme und 6 Literale")));

    // Another function: computed once more, not once per page.
    OpenTab(form, form.Panel1->parentWidget());
    // Eight keys change the function step by step, but both pages are hidden meanwhile. The count
    // of 2 below thus also shows that nothing is computed for the states in between.
    TypeColumn(*form.StringGrid_DCBA, QStringLiteral("11110001"));
    OpenTab(form, kv);
    OpenSteps(form);
    QCOMPARE(form.Minimum.Computed(), 2);
    QCOMPARE(w.errors, QStringList());
}

// The same function in both forms: the first column is the lowest 1-row in DNF and the lowest
// 0-row in KNF, and the word changes between Minterm and Maxterm with it.
void StepsPageTest::chartColumnsAreNamedAsTerms_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("header");  // the first column's tool tip
    QTest::addColumn<QString>("cell");    // the first cell's description
    // Rows 0, 1, 2, 5, 6, 7 are 1; rows 3 and 4 are 0.
    QTest::newRow("DNF") << 0 << "Minterm 0 (abc): "
                         << " überdeckt Minterm 0 (abc)";
    QTest::newRow("KNF") << 1 << "Maxterm 3 (aBC): "
                         << " überdeckt Maxterm 3 (aBC)";
}

void StepsPageTest::chartColumnsAreNamedAsTerms()
{
    QFETCH(int, form);
    QFETCH(QString, header);
    QFETCH(QString, cell);

    ShownWindow w;
    TypeColumn(*w.form->StringGrid_DCBA, QStringLiteral("11100111"));
    StepsPage& page = OpenSteps(*w.form);
    ChooseItem(*page.Form_RadioGroup, form);
    const PrimeChartModel& chart = *page.Chart;

    // Only the beginning is compared, because the tool tip goes on after the colon.
    QVERIFY2(chart.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString().startsWith(header),
             qPrintable(chart.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString()));
    // Looks for the first term that covers the first column. The loop ends only at such a term, so
    // the function must have one: here a*b for row 0 in DNF and (A+b+c) for row 3 in KNF.
    int covering = 0;
    while (chart.data(chart.index(covering, 0), Qt::AccessibleTextRole) != QStringLiteral("überdeckt"))
        ++covering;
    // The description begins with the term's name, so only its end is fixed here; the leading
    // blank in the expected text separates the two.
    QVERIFY2(chart.data(chart.index(covering, 0), Qt::AccessibleDescriptionRole).toString().endsWith(cell),
             qPrintable(chart.data(chart.index(covering, 0), Qt::AccessibleDescriptionRole).toString()));
}

// Covers the three ways the page's content can change: the table while the page is shown, the
// table while it is hidden, and the choice of form.
void StepsPageTest::followsTheTable()
{
    ShownWindow w;
    StringGrid& grid = *w.form->StringGrid_DCBA;
    TypeColumn(grid, QStringLiteral("11110001"));
    StepsPage& page = OpenSteps(*w.form);
    QCOMPARE(page.Schritte_ListBox->item(0)->text(), QStringLiteral("1. 2 Primimplikanten für 5 Minterme"));
    // Leaves the first step on purpose, so that the return to row 0 after the change can be seen.
    ClickStep(*page.Schritte_ListBox, 2);

    // A change while the page is shown (an example fills the table in code)
    // is worked out at once, from the first step on.
    grid.SetCell(4, 5, QStringLiteral("1"));  // row 4 joins, and with it the prime term b*c
    // The new 1 was set in grid row 5, which is row 4 of the truth table, as the outputs start at
    // grid row 1. Rows 0 and 4 then join to b*c beside a and B*C.
    QCOMPARE(page.Schritte_ListBox->item(0)->text(), QStringLiteral("1. 3 Primimplikanten für 6 Minterme"));
    QCOMPARE(page.Schritte_ListBox->currentRow(), 0);
    QCOMPARE(page.Chart->columnCount(), 6);

    // Hidden, the page waits until it is shown again.
    OpenTab(*w.form, w.form->Panel1->parentWidget());
    TypeColumn(grid, QStringLiteral("00000000"));
    // Still the chart of the six minterms from before: typing on another tab has not touched the
    // page.
    QCOMPARE(page.Chart->columnCount(), 6);
    OpenSteps(*w.form);
    QCOMPARE(page.Schritte_ListBox->item(0)->text(),
             QStringLiteral("1. Keine Primimplikanten: die Funktion hat keine 1-Zeile"));
    // The constant 0 has no minterm, so the DNF chart is empty. In KNF the same table gives eight
    // columns, one for each 0-row.
    QCOMPARE(page.Chart->columnCount(), 0);

    // The form follows the choice on the page, and so do the chart's words.
    ChooseItem(*page.Form_RadioGroup, 1);
    QCOMPARE(page.Tafel_GroupBox->title(), QStringLiteral("Primimplikatentafel"));
    QCOMPARE(page.Chart->columnCount(), 8);
    QCOMPARE(w.errors, QStringList());
}

// Checks what assistive technology is told about the page: a name for each control listed, and the
// step list and the chart with their structure.
void StepsPageTest::everyControlIsNamed()
{
    ShownWindow w;
    TypeColumn(*w.form->StringGrid_DCBA, QStringLiteral("11100111"));
    StepsPage& page = OpenSteps(*w.form);

    const QList<QWidget*> controls{page.Form_RadioGroup->Item(0),
                                   page.Form_RadioGroup->Item(1),
                                   page.Schritte_ListBox,
                                   page.Erlaeuterung_Memo,
                                   page.Tafel_Grid,
                                   page.Pruefen_GroupBox->Ausdruck_Edit,
                                   page.Pruefen_GroupBox->Pruefen_Button,
                                   page.Pruefen_GroupBox->Urteil_Label,
                                   page.Legende_Label,
                                   page.Funktion_Label};
    for (QWidget* control : controls) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
        // The interface is tested for null before its name is read, and a failure prints the
        // object name to tell which control it was.
        QVERIFY2(node && !node->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(page.Schritte_ListBox);
    QCOMPARE(list->role(), QAccessible::List);
    // Tools read the chart cell by cell through the table interface, which a plain widget would
    // not offer.
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(page.Tafel_Grid)->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), 6);
    QCOMPARE(table->rowDescription(0), QStringLiteral("a*b"));
    // The headers are rows of the truth table: columns 0 to 5 stand for rows 0, 1, 2, 5, 6, 7, so
    // index 3 is row 5.
    QCOMPARE(table->columnDescription(3), QStringLiteral("5"));
    // a*b covers row 1. The cell's name must be the word, not the cross that is drawn there.
    QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("überdeckt"));
}

}  // namespace termwerk::ui

// The class with Q_OBJECT is defined in a .cpp file, so the output of moc has to be included after
// it, or the test's meta-object code would be missing at link time.
TERMWERK_UI_TEST_MAIN(StepsPageTest)
#include "steps_page_test.moc"
