// An exception that escapes a handler is shown and the program goes on.

#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "ui/steps/steps_page.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

// Checks the way an exception takes from a handler to the user. The tests swap a control's OnClick
// for one that throws, fire it by mouse or in code, and compare the texts collected in w.errors,
// where an exact match of the list also proves that nothing was shown twice. One test works
// without the window: it clears the reporter, calls RunGuarded directly and reads the real message
// box.
enum class Thrown { StdException, SomethingElse };

}  // namespace

}  // namespace termwerk::ui

// The macro specialises a Qt template and has to stand at global scope, which is why the namespace
// is closed and opened again around it. Without it QFETCH could not carry the enum through the
// test table.
Q_DECLARE_METATYPE(termwerk::ui::Thrown)

namespace termwerk::ui {

class ErrorDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void escapedExceptionIsShownAndTheWindowGoesOn_data();
    void escapedExceptionIsShownAndTheWindowGoesOn();
    void handlerClickedInCodeAbandonsTheOuterOne();
    void standardDisplayIsACriticalMessageBox();
    void everyControlRunsItsHandlerInTheWindowsGuard();
};

void ErrorDisplayTest::escapedExceptionIsShownAndTheWindowGoesOn_data()
{
    QTest::addColumn<Thrown>("thrown");
    QTest::addColumn<QString>("message");
    QTest::newRow("std::exception shows its text") << Thrown::StdException << "Kein Speicher mehr";
    // An empty text still has to make one entry in w.errors: a list holding "" is not equal to an
    // empty list, so this row fails if nothing is shown at all.
    QTest::newRow("anything else shows an empty message") << Thrown::SomethingElse << "";
}

void ErrorDisplayTest::escapedExceptionIsShownAndTheWindowGoesOn()
{
    QFETCH(Thrown, thrown);
    QFETCH(QString, message);

    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    form.Beispiele_BitBtn->OnClick = [thrown](QObject*) {
        if (thrown == Thrown::StdException)
            throw std::runtime_error("Kein Speicher mehr");
        // An int has no std::exception base, so only a catch-all handler can stop it, and there is
        // no text to read from it.
        throw 42;
    };

    QTest::mouseClick(form.Beispiele_BitBtn, Qt::LeftButton);
    QCOMPARE(w.errors, QStringList{message});

    // Still answering: keys, the minimise run, and the failing button again.
    Enter(*form.StringGrid_DCBA, {"@1", "1"});
    QCOMPARE(form.StringGrid_DCBA->Cell(4, 1), QStringLiteral("1"));
    QTest::mouseClick(form.Minimieren_BitBtn, Qt::LeftButton);
    QCOMPARE(form.ListBox1->count(), 1);
    QTest::mouseClick(form.Beispiele_BitBtn, Qt::LeftButton);
    // The list is not cleared in between, so two entries mean that both failing clicks were shown
    // and that the typing and the minimise run added none.
    QCOMPARE(w.errors, QStringList({message, message}));
}

void ErrorDisplayTest::handlerClickedInCodeAbandonsTheOuterOne()
{
    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    bool outerFinished = false;
    form.Minimieren_BitBtn->OnClick = [](QObject*) { throw std::runtime_error("innen"); };
    form.BitBtn1->OnClick = [&form, &outerFinished](QObject*) {
        form.SelectVariableCount(4);
        // This click runs the throwing handler inside the outer one. If the exception were
        // swallowed at the inner level, the call would return normally and outerFinished would
        // become true.
        form.ClickMinimise();
        outerFinished = true;
    };

    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);

    // Shown once, by the handler the user started; its first step stays done.
    QCOMPARE(w.errors, QStringList{"innen"});
    QVERIFY(!outerFinished);
    QCOMPARE(form.StringGrid_DCBA->ColCount(), 6);
}

void ErrorDisplayTest::standardDisplayIsACriticalMessageBox()
{
    // An empty reporter brings back the standard display, so the message opens a real box instead
    // of landing in a list.
    SetExceptionReporter({});
    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    // The box is modal; read and close it from inside its own event loop.
    QTimer closer;
    // The timer repeats, so a tick that comes before the box is up finds no QMessageBox and the
    // next one tries again. Without accept() the modal loop would not end and RunGuarded would not
    // return.
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownText = box->text();
            shownIcon = box->icon();
            box->accept();
        }
    });
    closer.start();

    // The call returns once the box is closed, so shownText and shownIcon are already filled when
    // they are compared. A false result tells the caller that the body did not run to its end.
    const bool completed = RunGuarded([] { throw std::invalid_argument("Ungültige Eingabe"); });

    QVERIFY(!completed);
    QCOMPARE(shownText, QStringLiteral("Ungültige Eingabe"));
    QCOMPARE(shownIcon, QMessageBox::Critical);
}

// The controls know nothing of the window's guard: the window passes it to
// each control it makes, and one it forgot would let the exception unwind
// through Qt's event dispatch.
void ErrorDisplayTest::everyControlRunsItsHandlerInTheWindowsGuard()
{
    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    auto* steps = form.findChild<StepsPage*>();
    QVERIFY(steps);
    const auto fail = [](QObject*) { throw std::runtime_error("Handler"); };
    // Picks the next item and wraps at the end: of three items, index 2 leads to 0. With at least
    // two items the new index differs from the old one.
    const auto pickAnother = [](RadioGroup& group) { group.SetItemIndex((group.ItemIndex() + 1) % group.ItemCount()); };
    struct Row {
        const char* control;
        std::function<void()> fire;
    };
    const Row rows[] = {
        {"Minimieren_BitBtn",
         [&] {
             form.Minimieren_BitBtn->OnClick = fail;
             form.Minimieren_BitBtn->Click();
         }},
        {"Beispiele_BitBtn",
         [&] {
             form.Beispiele_BitBtn->OnClick = fail;
             form.Beispiele_BitBtn->Click();
         }},
        {"BitBtn1",
         [&] {
             form.BitBtn1->OnClick = fail;
             form.BitBtn1->Click();
         }},
        {"AusgabeClear_BitBtn",
         [&] {
             form.AusgabeClear_BitBtn->OnClick = fail;
             form.AusgabeClear_BitBtn->Click();
         }},
        {"AnzahlVar_RadioGroup",
         [&] {
             form.AnzahlVar_RadioGroup->OnClick = fail;
             pickAnother(*form.AnzahlVar_RadioGroup);
         }},
        {"RadioGroup2",
         [&] {
             form.RadioGroup2->OnClick = fail;
             pickAnother(*form.RadioGroup2);
         }},
        {"Form_RadioGroup",
         [&] {
             steps->Form_RadioGroup->OnClick = fail;
             pickAnother(*steps->Form_RadioGroup);
         }},
        {"StringGrid_DCBA",
         [&] {
             form.StringGrid_DCBA->OnClick = fail;
             ClickCell(*form.StringGrid_DCBA, 1, 2);
         }},
    };
    // Clearing the list first ties the single expected entry to this row's control. The first
    // failing row ends the test with the control's name, and the rows after it are not run.
    for (const Row& row : rows) {
        w.errors.clear();
        row.fire();
        QVERIFY2(w.errors == QStringList{QStringLiteral("Handler")}, row.control);
    }
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN(ErrorDisplayTest)
#include "error_display_test.moc"
