// Free rows in the window, one table for every page: each function is
// entered as a user would (0/1 typed into the table, free rows made by
// clicking their KV cells round 0 → 1 → –), and the KV page, the page
// Lösungsweg, "Lösung prüfen" and `termwerk-cli --exact --knf` with the
// same column must give the same counts and expressions. The table page's
// report says how it reads free rows, and its DNF and KNF describe one
// function.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "exact/expression.hpp"
#include "minimise/free_row.hpp"
#include "support/cli_run.hpp"
#include "ui/kv/kv_model.hpp"
#include "ui/kv/kv_page.hpp"
#include "ui/kv/kv_view.hpp"
#include "ui/steps/steps_page.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

void OpenTab(TForm1& form, QWidget* page)
{
    QTabBar* bar = form.TabbedNotebook1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(TabOf(*form.TabbedNotebook1, page)).center());
}

void ClickMapCell(KvView& map, int rowValue)
{
    const auto* model = static_cast<const KvModel*>(map.model());
    const pages::KvCell cell = pages::CellOfRowValue(model->Layout(), rowValue);
    QTest::mouseClick(map.viewport(), Qt::LeftButton, {}, map.visualRect(model->index(cell.row, cell.column)).center());
}

// The column as the table shows it: "–" for '-'.
QStringList Cells(const QString& column)
{
    QStringList cells;
    for (const QChar c : column)
        cells << (c == QLatin1Char('-') ? QString::fromUtf8(minimise::kFreeCellText) : QString(c));
    return cells;
}

// What `termwerk-cli --exact --knf` says of one form: "2 Terme, 3 Literale"
// and the "Q = ..." line.
struct CliForm {
    QString counts;
    QString expression;
};

CliForm CliResult(const QString& column, exact::Form form)
{
    const Outcome outcome = Invoke({"--column", column.toStdString(), "--exact", "--knf"});
    if (outcome.status != 0)
        qFatal("termwerk-cli failed: %s", outcome.err.c_str());
    const QStringList lines = QString::fromStdString(outcome.out).split(QLatin1Char('\n'));
    const QString heading =
        form == exact::Form::Dnf ? QStringLiteral("Minimale disjunktive") : QStringLiteral("Minimale konjunktive");
    for (int i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].startsWith(heading)) {
            static const QRegularExpression counts(QStringLiteral("\\((\\d+ Terme?, \\d+ Literale?),"));
            return {counts.match(lines[i]).captured(1), lines[i + 1]};
        }
    qFatal("no such form in: %s", outcome.out.c_str());
}

// The function of a report's "Q = ..." line, on every row.
exact::RowSet ValueOf(const QString& line, int n)
{
    const auto parsed = exact::ParseExpression(line.mid(line.indexOf(QLatin1Char('=')) + 1).toStdString(), n);
    if (const auto* error = std::get_if<exact::ParseError>(&parsed))
        qFatal("unreadable: %s", error->message.c_str());
    return std::get<exact::ParsedExpression>(parsed).value;
}

}  // namespace

class FreeRowsTest : public QObject {
    Q_OBJECT
private slots:
    void everyPageAgreesWithTheCommandLine_data();
    void everyPageAgreesWithTheCommandLine();
    void keysOnTheMapAndTypingOverAFreeCell();
    void theSavedPictureShowsFreeCells();
};

void FreeRowsTest::everyPageAgreesWithTheCommandLine_data()
{
    QTest::addColumn<QString>("column");  // '-' for a free row
    QTest::addColumn<int>("dnfTerms");    // a fact of the function, so a shared fault cannot hide

    QTest::newRow("three variables") << "1-0-01-1" << 2;
    QTest::newRow("BCD seven-segment a, codes 10 to 15 free") << "1011011111------" << 4;
    QTest::newRow("a free row that no term needs") << "0-001100" << 1;
    QTest::newRow("every row free") << "----" << 0;
    QTest::newRow("five variables, ones and free rows apart")
        << QStringLiteral("1-") + QString(28, QLatin1Char('0')) + QStringLiteral("-1") << 2;
}

void FreeRowsTest::everyPageAgreesWithTheCommandLine()
{
    QFETCH(QString, column);
    QFETCH(int, dnfTerms);
    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    StringGrid& grid = *form.StringGrid_DCBA;

    // Ones and zeros into the table; every free row from 0 by two clicks.
    QString typed = column;
    typed.replace(QLatin1Char('-'), QLatin1Char('0'));
    SetColumn(form, typed);
    auto& kv = *form.findChild<KvPage*>();
    OpenTab(form, &kv);
    for (int v = 0; v < column.size(); ++v)
        if (column[v] == QLatin1Char('-')) {
            ClickMapCell(*kv.Map, v);
            ClickMapCell(*kv.Map, v);
        }
    QCOMPARE(OutputColumn(grid), Cells(column));
    const int n = form.VariableCount();

    auto& steps = *form.findChild<StepsPage*>();
    for (const exact::Form shownForm : {exact::Form::Dnf, exact::Form::Knf}) {
        const CliForm cli = CliResult(column, shownForm);
        if (shownForm == exact::Form::Dnf)
            QVERIFY2(cli.counts.startsWith(QString::number(dnfTerms) + QStringLiteral(" Term")),
                     qPrintable(cli.counts));

        OpenTab(form, &kv);
        ClickIndicator(shownForm == exact::Form::Dnf ? *kv.DnfButton : *kv.KnfButton);
        QCOMPARE(kv.Expression(), cli.expression);
        QCOMPARE(kv.CountsLabel->text(), cli.counts + QStringLiteral(" – bewiesen minimal"));

        OpenTab(form, steps.parentWidget());
        ChooseItem(*steps.Form_RadioGroup, shownForm == exact::Form::Dnf ? 0 : 1);
        const QString result = steps.Schritte_ListBox->item(steps.Schritte_ListBox->count() - 1)->text();
        QVERIFY2(result.contains(cli.counts + QStringLiteral(", bewiesen minimal")), qPrintable(result));
        steps.Schritte_ListBox->setCurrentRow(steps.Schritte_ListBox->count() - 1);
        QCOMPARE(steps.Erlaeuterung_Memo->toPlainText().section(QLatin1Char('\n'), 0, 0), cli.expression);
        QVERIFY(steps.Legende_Label->text().contains(QStringLiteral("Freie Zeilen (–) sind keine Spalten")));
        QVERIFY(steps.Funktion_Label->text().contains(QStringLiteral(" frei")));

        // The minimum is accepted as equal and minimal; its value on the
        // free rows is whatever it is.
        SolutionCheck& check = *steps.Pruefen_GroupBox;
        check.Ausdruck_Edit->setText(cli.expression);
        QTest::keyClick(check.Ausdruck_Edit, Qt::Key_Return);
        const QString verdict = check.Urteil_Label->text();
        QVERIFY2(verdict.startsWith(QStringLiteral("Ihr Ausdruck ist gleich der Funktion")), qPrintable(verdict));
        QVERIFY2(verdict.contains(QStringLiteral("Er ist minimal.")), qPrintable(verdict));
    }

    // The table's report: its first line says how it reads free rows, and
    // its DNF and KNF agree on every row.
    OpenTab(form, form.Panel1->parentWidget());
    if (!form.KNF_CheckBox->isChecked())
        ClickIndicator(*form.KNF_CheckBox);
    QTest::mouseClick(form.Minimieren_BitBtn, Qt::LeftButton);
    const QStringList report = ReportLines(*form.AusgabeMemo);
    QCOMPARE(report.value(0), QString::fromUtf8(minimise::kFreeRowsReportLine));
    QStringList results;
    for (int i = 0; i + 1 < report.size(); ++i)
        if (report[i].startsWith(QStringLiteral("Mnimierte")))
            results << report[i + 1];
    if (column.contains(QLatin1Char('1'))) {
        QCOMPARE(results.size(), 2);
        QCOMPARE(ValueOf(results[0], n), ValueOf(results[1], n));
    } else {
        QCOMPARE(results.size(), 0);  // no 1-row: the run writes no block
    }
    QCOMPARE(w.errors, QStringList());
}

void FreeRowsTest::keysOnTheMapAndTypingOverAFreeCell()
{
    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    StringGrid& grid = *form.StringGrid_DCBA;
    auto& kv = *form.findChild<KvPage*>();
    OpenTab(form, &kv);
    QVERIFY(kv.EntryHint->text().contains(QStringLiteral("0 → 1 → – → 0")));

    // On the map's current cell (row value 0, then the one to its right)
    // the keys set the value; the keypad's minus counts as well.
    SetColumn(form, QStringLiteral("00000000"));
    const int right = kv.Model().RowValue(0, 1);
    const auto column = [right](QChar first, QChar second) {
        QString c(8, QLatin1Char('0'));
        c[0] = first;
        c[right] = second;
        return Cells(c);
    };
    kv.Map->setFocus();
    kv.Map->setCurrentIndex(kv.Model().index(0, 0));
    QTest::keyClick(kv.Map, Qt::Key_Minus);
    QTest::keyClick(kv.Map, Qt::Key_Right);
    QTest::keyClick(kv.Map, Qt::Key_1);
    QCOMPARE(OutputColumn(grid), column('-', '1'));
    QTest::keyClick(kv.Map, Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(OutputColumn(grid), column('-', '-'));
    QTest::keyClick(kv.Map, Qt::Key_0);
    QCOMPARE(OutputColumn(grid), column('-', '0'));
    QCOMPARE(kv.Model().data(kv.Model().index(0, 0), Qt::AccessibleTextRole).toString().section(QLatin1Char(','), 0, 0),
             QStringLiteral("frei"));

    // The table page takes 0 and 1 over a free cell as over any other, and
    // nothing else.
    OpenTab(form, form.Panel1->parentWidget());
    Enter(grid, {"@1", "-", "x"});
    QCOMPARE(OutputColumn(grid), Cells(QStringLiteral("-0000000")));
    Enter(grid, {"@1", "1"});
    QCOMPARE(OutputColumn(grid), Cells(QStringLiteral("10000000")));
    QCOMPARE(w.errors, QStringList());
}

void FreeRowsTest::theSavedPictureShowsFreeCells()
{
    ShownWindow w;
    TForm1& form = *w.form;
    auto& kv = *form.findChild<KvPage*>();
    QTemporaryDir dir;
    // The dashes in the SVG: the free cells' marks, and any the captions hold.
    const auto dashes = [&](const QString& column) {
        SetColumn(form, column);
        OpenTab(form, &kv);
        const QString path = dir.filePath(QStringLiteral("karte.svg"));
        if (!kv.SaveImage(path))
            return -1;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        return static_cast<int>(QString::fromUtf8(file.readAll()).count(QString::fromUtf8(minimise::kFreeCellText)));
    };
    const QString free = QString::fromUtf8(minimise::kFreeCellText);
    QString column = QStringLiteral("1011011111000000");
    const int without = dashes(column);
    QVERIFY(without >= 0);
    column.replace(10, 6, QString(6, free.at(0)));
    QCOMPARE(dashes(column), without + 6);
    QCOMPARE(w.errors, QStringList());
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN(FreeRowsTest)
#include "free_rows_test.moc"
