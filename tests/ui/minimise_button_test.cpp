// "Erstellen und Minimieren" on a function typed into the window: the list,
// the report and the output column afterwards.

#include <QLabel>
#include <stdexcept>

#include "window_fixture.hpp"

namespace {

// Records the texts a label showed when it was painted.
class PaintedTexts : public QObject {
public:
    explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == label_ && event->type() == QEvent::Paint)
            texts << label_->text();
        return false;
    }

private:
    QLabel* label_;
};

const QString kSeparator(161, QLatin1Char('-'));

// A window whose report fails in the middle of a run.
class FailingReportWindow : public TForm1 {
public:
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
};

void MinimiseButtonTest::reportOfTheTypedFunction_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("knf");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("report");

    // Ones in the rows of value 0, 1, 2 and 6.
    const QStringList ones0126{"@1", "1", "1", "1", "0", "0", "0", "1", "0"};
    const QStringList output0126{"1", "1", "1", "0", "0", "0", "1", "0"};
    const QStringList list0126{"  0 = hex 00: abc", "  1 = hex 01: abC", "  2 = hex 02: aBc", "  6 = hex 06: ABc"};
    const QStringList dnfBlock{"Disjuktive Normalform (ODER-Normalform):",
                               "Q =  (a*b*c) + (a*b*C) + (a*B*c) + (A*B*c)", "Mnimierte disjuktive Normalform:",
                               "Q = (a*b)+(B*c)", kSeparator};
    const QStringList knfBlock{"Kojuktive Normalform (UND-Normalform):", "Q = (A+b+c) * (a+B+C) * (a+B+c) * (a+b+c)",
                               "Mnimierte konjutive Normalform:", "Q = (b+c)*(a+B)", kSeparator};

    QTest::newRow("rows 0, 1, 2, 6") << ones0126 << false << output0126 << list0126 << dnfBlock;
    QTest::newRow("rows 0, 1, 2, 6 with + KNF") << ones0126 << true << output0126 << list0126 << dnfBlock + knfBlock;
    QTest::newRow("only ones typed, the rest becomes 0")
        << QStringList{"@1", "1", "1", "1"} << false << QStringList{"1", "1", "1", "0", "0", "0", "0", "0"}
        << QStringList{"  0 = hex 00: abc", "  1 = hex 01: abC", "  2 = hex 02: aBc"}
        << QStringList{"Disjuktive Normalform (ODER-Normalform):", "Q =  (a*b*c) + (a*b*C) + (a*B*c)",
                       "Mnimierte disjuktive Normalform:", "Q = (a*b)+(a*c)", kSeparator};
    QTest::newRow("nothing typed") << QStringList() << true << QStringList(8, QStringLiteral("0")) << QStringList()
                                   << QStringList();
}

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

    QCOMPARE(OutputColumn(*form.StringGrid_DCBA), output);
    QCOMPARE(ListLines(*form.ListBox1), list);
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
    QCOMPARE(painted.texts.last(), QStringLiteral("Warte auf Arbeit!"));
}

void MinimiseButtonTest::statusLineIsIdleAgainAfterAFailedRun()
{
    QStringList errors;
    SetExceptionReporter([&errors](const QString& message) { errors << message; });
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

    QCOMPARE(errors, QStringList{"Bericht voll"});
    QVERIFY2(painted.texts.contains(QStringLiteral("Bitte warten!")), qPrintable(painted.texts.join(", ")));
    QCOMPARE(form.StatusBar1->SimpleText(), QStringLiteral("Warte auf Arbeit!"));
    QCOMPARE(painted.texts.last(), QStringLiteral("Warte auf Arbeit!"));
}

TERMWERK_UI_TEST_MAIN(MinimiseButtonTest)
#include "minimise_button_test.moc"
