// "Beispiele" and "Zulalll" drive the window as a user would: choose the
// count, fill the output column and press "Erstellen und Minimieren".

#include "generators/examples.hpp"
#include "generators/random_source.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

// The slots press the generator buttons in a freshly shown window, then compare caption, variable
// count, output column and report with what the press must leave behind. The table-driven slot
// gets its rows from the matching _data slot, while the random one checks properties that hold for
// whatever function is drawn.
class GeneratorButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void examples_data();
    void examples();
    void randomFunction();
};

void GeneratorButtonsTest::examples_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("variables");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QString>("minimised");

    // Row values count with A as the highest bit and a small letter is the negated variable, so
    // ones in rows 0 and 1 of two variables reduce to a.
    QTest::newRow("first") << 1 << "Beispiel: 1" << 2 << QStringList{"1", "1", "0", "0"} << "Q = a";
    QTest::newRow("second, same count") << 2 << "Beispiel:2" << 2 << QStringList{"1", "1", "1", "1"} << "Q = 1";
    QTest::newRow("seventh is the first again")
        << 7 << "Beispiel: 1" << 2 << QStringList{"1", "1", "0", "0"} << "Q = a";
}

void GeneratorButtonsTest::examples()
{
    QFETCH(int, clicks);
    QFETCH(QString, caption);
    QFETCH(int, variables);
    QFETCH(QStringList, output);
    QFETCH(QString, minimised);

    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(form.Beispiele_BitBtn, Qt::LeftButton);

    QCOMPARE(form.Beispiele_BitBtn->text(), caption);
    // The group's index starts at 0, so two variables are item 1.
    QCOMPARE(form.AnzahlVar_RadioGroup->ItemIndex(), variables - 1);
    QCOMPARE(OutputColumn(*form.StringGrid_DCBA), output);
    const QStringList report = ReportLines(*form.AusgabeMemo);
    QCOMPARE(report.size(), 5);
    QCOMPARE(report.at(3), minimised);
    QCOMPARE(w.errors, QStringList());
}

void GeneratorButtonsTest::randomFunction()
{
    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    // A fixed seed makes the five draws the same on each run, so a failing attempt can be
    // repeated.
    form.Random.Reseed(7);
    for (int attempt = 0; attempt < 5; ++attempt) {
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);

        const int n = form.VariableCount();
        QVERIFY2(n >= 1 && n <= 6, qPrintable(QString::number(n)));
        const QStringList output = OutputColumn(*form.StringGrid_DCBA);
        QCOMPARE(output.size(), 1 << n);
        // Ones and zeros together must fill the column, which rules out blank and free cells.
        QCOMPARE(output.count(QStringLiteral("1")) + output.count(QStringLiteral("0")), output.size());
        QVERIFY(output.contains(QStringLiteral("1")));
        // The list box holds one entry per 1-row.
        QCOMPARE(form.ListBox1->count(), output.count(QStringLiteral("1")));
        QVERIFY(!ReportLines(*form.AusgabeMemo).isEmpty());
        QCOMPARE(form.StatusBar1->SimpleText(), QStringLiteral("Warte auf Arbeit!"));
    }
    QCOMPARE(w.errors, QStringList());
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN(GeneratorButtonsTest)
#include "generator_buttons_test.moc"
