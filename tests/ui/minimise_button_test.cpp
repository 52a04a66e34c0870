// "Erstellen und Minimieren" on a function typed into the window: the list,
// the report and the output column afterwards.

#include <QTextDocument>
#include <QClipboard>
#include <QLabel>
#include <QTextBlock>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>
#include <stdexcept>

#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

// Records the texts a label showed when it was painted.
class PaintedTexts : public QObject {
public:
    // Installing the filter here means recording starts with construction, so a test creates this
    // object after its preparations and just before the click it wants to watch. Qt drops the
    // filter by itself when this object is destroyed.
    explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
    QStringList texts;

protected:
    // The filter runs before the label handles the event, so the text read here is the one about
    // to be drawn. Returning false passes the event on; returning true would keep the label from
    // painting at all.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == label_ && event->type() == QEvent::Paint)
            texts << label_->text();
        return false;
    }

private:
    QLabel* label_;
};

// The line that closes each normal form's block in the report. The comparison is exact, so its
// length counts too.
const QString kSeparator(161, QLatin1Char('-'));

// Counts the changes a model or a text document announces to its views.
struct ChangeCounter {
    // The connected lambdas capture this, so the counter has to stay at its address; the QObject
    // member already rules out copying. Counting starts at construction, and whatever the model
    // did before is not included.
    explicit ChangeCounter(QAbstractItemModel* model)
    {
        const auto count = [this] { ++changes; };
        // One signal counts once however many cells its range covers: a table refreshed as one
        // range adds 1, while 256 single cells add 256.
        QObject::connect(model, &QAbstractItemModel::dataChanged, &context, count);
        QObject::connect(model, &QAbstractItemModel::headerDataChanged, &context, count);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &context, count);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &context, count);
        QObject::connect(model, &QAbstractItemModel::modelReset, &context, count);
    }
    explicit ChangeCounter(QTextDocument* document)
    {
        // Qt emits contentsChange for an edit as a whole, with the numbers of characters removed
        // and added, so a report inserted in one piece counts once regardless of its lines.
        QObject::connect(document, &QTextDocument::contentsChange, &context, [this] { ++changes; });
    }

    // Receiver of the connections: they end when it is destroyed, so a model that outlives the
    // counter no longer calls into it.
    QObject context;
    int changes = 0;
};

// A window whose report fails in the middle of a run.
class FailingReportWindow : public TForm1 {
public:
    // The first line the run appends already throws, so the run is left through the exception and
    // not through its normal end.
    void AppendReportLine(const std::string&) override { throw std::runtime_error("Bericht voll"); }
};

}  // namespace

class MinimiseButtonTest : public QObject {
    Q_OBJECT
private slots:
    void reportOfTheTypedFunction_data();
    void reportOfTheTypedFunction();
    void statusLineShowsTheRunWhileItWorks();
    void statusLineIsIdleAgainAfterAFailedRun();
    void eightVariablesAreAFewAccessibilityUpdates_data();
    void eightVariablesAreAFewAccessibilityUpdates();
    void longExpressionsWrapBetweenGroups();
};

// In these texts a capital letter is a 1 and a small one a 0, with the last letter as the lowest
// bit: row 6 is 110, hence ABc. The expected strings keep the program's own spelling and spacing,
// since they are compared literally.
void MinimiseButtonTest::reportOfTheTypedFunction_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("knf");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("report");

    // Ones in the rows of value 0, 1, 2 and 6.
    const QStringList ones0126{"@1", "1", "1", "1", "0", "0", "0", "1", "0"};
    // The same eight values that follow "@1" in the steps, from row 0 down to row 7.
    const QStringList output0126{"1", "1", "1", "0", "0", "0", "1", "0"};
    const QStringList list0126{"  0 = hex 00: abc", "  1 = hex 01: abC", "  2 = hex 02: aBc", "  6 = hex 06: ABc"};
    // Rows 0 and 1 differ only in c and merge to a*b; rows 2 and 6 differ only in a and merge to
    // B*c.
    const QStringList dnfBlock{"Disjuktive Normalform (ODER-Normalform):", "Q =  (a*b*c) + (a*b*C) + (a*B*c) + (A*B*c)",
                               "Mnimierte disjuktive Normalform:", "Q = (a*b)+(B*c)", kSeparator};
    // Built from the zeros, rows 3, 4, 5 and 7, with each letter inverted: row 3 is aBC and gives
    // (A+b+c). Rows 3 and 7 merge to (b+c), rows 4 and 5 to (a+B).
    const QStringList knfBlock{"Kojuktive Normalform (UND-Normalform):", "Q = (A+b+c) * (a+B+C) * (a+B+c) * (a+b+c)",
                               "Mnimierte konjutive Normalform:", "Q = (b+c)*(a+B)", kSeparator};

    QTest::newRow("rows 0, 1, 2, 6") << ones0126 << false << output0126 << list0126 << dnfBlock;
    QTest::newRow("rows 0, 1, 2, 6 with + KNF") << ones0126 << true << output0126 << list0126 << dnfBlock + knfBlock;
    // Row 0 serves both minimal terms: with row 1 it gives a*b, with row 2 it gives a*c.
    QTest::newRow("only ones typed, the rest becomes 0")
        << QStringList{"@1", "1", "1", "1"} << false << QStringList{"1", "1", "1", "0", "0", "0", "0", "0"}
        << QStringList{"  0 = hex 00: abc", "  1 = hex 01: abC", "  2 = hex 02: aBc"}
        << QStringList{"Disjuktive Normalform (ODER-Normalform):", "Q =  (a*b*c) + (a*b*C) + (a*B*c)",
                       "Mnimierte disjuktive Normalform:", "Q = (a*b)+(a*c)", kSeparator};
    // A function without ones leaves list and report empty, even with the KNF ticked, but the
    // output column is still filled with zeros.
    QTest::newRow("nothing typed") << QStringList() << true << QStringList(8, QStringLiteral("0")) << QStringList()
                                   << QStringList();
}

// QtTest runs this once for each row of the _data slot, and each row gets a new window, so no text
// or tick carries over from the row before.
void MinimiseButtonTest::reportOfTheTypedFunction()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, knf);
    QFETCH(QStringList, output);
    QFETCH(QStringList, list);
    QFETCH(QStringList, report);

    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    Enter(*form.StringGrid_DCBA, steps);
    if (knf)
        ClickIndicator(*form.KNF_CheckBox);
    QCOMPARE(form.KNF_CheckBox->isChecked(), knf);

    QTest::mouseClick(form.Minimieren_BitBtn, Qt::LeftButton);

    // Read after the click, so cells left blank while typing have to show their 0 by now.
    QCOMPARE(OutputColumn(*form.StringGrid_DCBA), output);
    QCOMPARE(ListLines(*form.ListBox1), list);
    // Whole lists are compared: a surplus, missing or reordered line fails as well as a wrong one.
    QCOMPARE(ReportLines(*form.AusgabeMemo), report);
    QCOMPARE(form.StatusBar1->SimpleText(), QStringLiteral("Warte auf Arbeit!"));
    QCOMPARE(w.errors, QStringList());
}

void MinimiseButtonTest::statusLineShowsTheRunWhileItWorks()
{
    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    Enter(*form.StringGrid_DCBA, {"@1", "1"});
    auto* label = form.StatusBar1->findChild<QLabel*>();
    QVERIFY(label);
    PaintedTexts painted(label);

    QTest::mouseClick(form.Minimieren_BitBtn, Qt::LeftButton);

    // Painted during the click, before the event loop could run again.
    QVERIFY2(painted.texts.contains(QStringLiteral("Bitte warten!")), qPrintable(painted.texts.join(", ")));
    // The idle text has to be painted too, not merely set, or the user would go on seeing the
    // waiting text.
    QCOMPARE(painted.texts.last(), QStringLiteral("Warte auf Arbeit!"));
}

void MinimiseButtonTest::statusLineIsIdleAgainAfterAFailedRun()
{
    QStringList errors;
    // The handler writes into the local list by reference, so it must not stay installed once this
    // function has ended.
    SetExceptionReporter([&errors](const QString& message) { errors << message; });
    // The subclass is created directly in place of the fixture's window, so showing, activating
    // and waiting for focus are done here by hand.
    FailingReportWindow form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Enter(*form.StringGrid_DCBA, {"@1", "1"});
    auto* label = form.StatusBar1->findChild<QLabel*>();
    QVERIFY(label);
    PaintedTexts painted(label);

    QTest::mouseClick(form.Minimieren_BitBtn, Qt::LeftButton);
    SetExceptionReporter({});

    // Exactly one report, carrying the text of the exception thrown by AppendReportLine.
    QCOMPARE(errors, QStringList{"Bericht voll"});
    QVERIFY2(painted.texts.contains(QStringLiteral("Bitte warten!")), qPrintable(painted.texts.join(", ")));
    QCOMPARE(form.StatusBar1->SimpleText(), QStringLiteral("Warte auf Arbeit!"));
    QCOMPARE(painted.texts.last(), QStringLiteral("Warte auf Arbeit!"));
}

void MinimiseButtonTest::eightVariablesAreAFewAccessibilityUpdates_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("choosing eight variables") << "count";
    QTest::newRow("minimising eight variables with + KNF") << "minimise";
    QTest::newRow("the random function of eight variables") << "random";
}

void MinimiseButtonTest::eightVariablesAreAFewAccessibilityUpdates()
{
    QFETCH(QString, action);

    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    ClickIndicator(*form.KNF_CheckBox);
    // For "count" the change to eight variables is itself the measured action, so it must not
    // happen beforehand. The other two actions need the large table first, and that preparation
    // stays out of the counts.
    if (action != QLatin1String("count")) {
        // Index 7 is the eighth choice, eight variables. The table then has 2^8 = 256 rows below
        // its heading row, and column 9 is the output. Ones go to r = 1, 4, ... 256, which makes
        // 255 / 3 + 1 = 86.
        ChooseItem(*form.AnzahlVar_RadioGroup, 7);
        // Every third row a one: 86 list lines, long canonical expressions.
        for (int r = 1; r <= 256; ++r)
            form.StringGrid_DCBA->SetCell(9, r, r % 3 == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // Each change a view announces becomes accessibility events as soon as
    // a client listens; the offscreen platform has no bridge to count them,
    // so the announcements themselves are counted.
    ChangeCounter list(form.ListBox1->model());
    // Created after the table was filled; otherwise the 256 SetCell calls above would be counted
    // as well.
    ChangeCounter grid(form.StringGrid_DCBA->model());
    ChangeCounter report(form.AusgabeMemo->document());
    if (action == QLatin1String("count"))
        ChooseItem(*form.AnzahlVar_RadioGroup, 7);
    else if (action == QLatin1String("minimise"))
        QTest::mouseClick(form.Minimieren_BitBtn, Qt::LeftButton);
    else
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);

    // A handful each (the list emptied by the count change and by the run
    // and filled once; the grid's two dimensions, its two headers and its
    // cells); line by line it was one per list line, report line and cell.
    QVERIFY2(list.changes <= 3, qPrintable(QString::number(list.changes)));
    // An upper limit, so fewer announcements also pass. The report has ten lines here, and writing
    // them singly would exceed it.
    QVERIFY2(report.changes <= 2, qPrintable(QString::number(report.changes)));
    QVERIFY2(grid.changes <= 5, qPrintable(QString::number(grid.changes)));
    // 256 value rows and the heading row.
    if (action == QLatin1String("count"))
        QCOMPARE(form.StringGrid_DCBA->RowCount(), 257);
    if (action == QLatin1String("minimise")) {
        QCOMPARE(form.ListBox1->count(), 86);
        // Five lines for the DNF and five for the KNF: title, canonical form, title, minimal form,
        // separator.
        QCOMPARE(ReportLines(*form.AusgabeMemo).size(), 10);
    }
    QCOMPARE(w.errors, QStringList());
}

void MinimiseButtonTest::longExpressionsWrapBetweenGroups()
{
    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    ClickIndicator(*form.KNF_CheckBox);
    ChooseItem(*form.AnzahlVar_RadioGroup, 7);
    for (int r = 1; r <= 256; ++r)
        form.StringGrid_DCBA->SetCell(9, r, r % 3 == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    QTest::mouseClick(form.Minimieren_BitBtn, Qt::LeftButton);

    QTextDocument* document = form.AusgabeMemo->document();
    int wrapped = 0;
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        // A block may be laid out only on demand, and until then its lineCount can be 0. Asking
        // for the rectangle forces the layout before the lines are read.
        document->documentLayout()->blockBoundingRect(block);  // laid out as for painting
        const QString text = block.text();
        if (!text.startsWith(QLatin1String("Q =")))
            continue;
        const QTextLayout* layout = block.layout();
        QVERIFY(layout->lineCount() >= 1);
        const QTextLine first = layout->lineAt(0);
        // "Q =" has three characters, so the first line must hold part of the expression too; a
        // break straight after the equals sign fails.
        QVERIFY2(text.mid(first.textStart(), first.textLength()).trimmed().size() > 3, qPrintable(text));
        // Stops before the last line, which ends with the text and not at a wrap.
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int end = line.textStart() + line.textLength();
            // Taken from the start of the text and not from the start of the line, so that the
            // parentheses below are counted over everything before the break.
            const QString before = text.left(end).trimmed();
            // Ends after an operator that joins two groups: outside every parenthesis.
            QVERIFY2(before.endsWith(QLatin1Char('+')) || before.endsWith(QLatin1Char('*')),
                     qPrintable(QStringLiteral("line %1 of \"%2\"").arg(i).arg(text)));
            // "Q = (a*b)+" has one of each and passes. "Q = (a*" also ends in an operator, but its
            // parenthesis is still open, so it fails here.
            QCOMPARE(before.count(QLatin1Char('(')), before.count(QLatin1Char(')')));
            ++wrapped;
        }
        // The lines still cover the whole text, in order.
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        QCOMPARE(last.textStart() + last.textLength(), text.size());
    }
    // Without this the loop would pass when nothing wraps at all. The count is the sum of the
    // breaks in all "Q =" lines.
    QVERIFY2(wrapped >= 4, "the long expressions did not wrap");

    // The text itself is untouched: copying gives the plain report.
    form.AusgabeMemo->selectAll();
    form.AusgabeMemo->copy();
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, form.AusgabeMemo->toPlainText());
    // Printable ASCII and line feeds only: a zero-width space or a line separator put into the
    // text to allow wrapping would show up here.
    for (const QChar c : copied)
        QVERIFY2(c == QLatin1Char('\n') || (c.unicode() >= 0x20 && c.unicode() < 0x7f), qPrintable(QString(c)));
    QCOMPARE(ReportLines(*form.AusgabeMemo).size(), 10);
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN(MinimiseButtonTest)
#include "minimise_button_test.moc"
