// Writes a picture of the window after a function has been typed in and
// minimised: three variables, ones in the rows 0, 1, 2 and 6, with "+ KNF".
// With a second file name, also the page "KV-Diagramm" showing the sixth
// example (the second one of four variables); with a third, the page
// "Lösungsweg"; with a fourth, the KV page with free rows; with a fifth, the
// KV page with "hasardfrei"; with a sixth, the page "Übung", and with a
// seventh, the worksheet of its series as a PDF; with an eighth, the page
// "Mehrere Ausgänge"; with a ninth, the page "Schaltung". Runs without a display.

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <cstdio>

#include "Main_unit.hpp"
#include "kv/kv_free_screenshot.hpp"
#include "kv/kv_hazard_screenshot.hpp"
#include "circuit/circuit_screenshot.hpp"
#include "kv/kv_page.hpp"
#include "multi/multi_screenshot.hpp"
#include "screenshot_keys.hpp"
#include "exercise/exercise_screenshot.hpp"
#include "steps/steps_screenshot.hpp"

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 10) {
        std::fprintf(
            stderr,
            "usage: termwerk-screenshot FILE.png [KV-FILE.png [STEPS-FILE.png [FREE-FILE.png "
            "[HAZARD-FILE.png [EXERCISE-FILE.png [WORKSHEET.pdf [OUTPUTS-FILE.png [CIRCUIT-FILE.png]]]]]]]]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    termwerk::ui::TForm1 window;
    window.show();
    // The offscreen screen is smaller than the window, which fits itself to
    // it when shown: the pictures show the window at its opening size.
    window.resize(termwerk::ui::kOpeningSize);
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "termwerk-screenshot: the window did not become active\n");
        return 1;
    }

    termwerk::ui::StringGrid* grid = window.StringGrid_DCBA;
    const QRect firstOutput = grid->ShowCell(grid->ColCount() - 1, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, firstOutput.center());
    termwerk::ui::TypeKeys(QStringLiteral("11100010"));
    QTest::mouseClick(window.KNF_CheckBox, Qt::LeftButton);
    QTest::mouseClick(window.Minimieren_BitBtn, Qt::LeftButton);

    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!window.grab().save(path, "PNG")) {
        std::fprintf(stderr, "termwerk-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc >= 3) {
        for (int example = 1; example <= 6; ++example)
            QTest::mouseClick(window.Beispiele_BitBtn, Qt::LeftButton);
        auto* page = window.findChild<termwerk::ui::KvPage*>();
        window.TabbedNotebook1->setCurrentWidget(page);
        while (page->SearchingSolutions())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
            std::fprintf(stderr, "termwerk-screenshot: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    if (argc >= 4 && !termwerk::ui::SaveStepsScreenshot(window, QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "termwerk-screenshot: cannot write %s\n", argv[3]);
        return 1;
    }
    if (argc >= 5 && !termwerk::ui::SaveFreeRowsScreenshot(window, QString::fromLocal8Bit(argv[4]))) {
        std::fprintf(stderr, "termwerk-screenshot: cannot write %s\n", argv[4]);
        return 1;
    }
    if (argc >= 6 && !termwerk::ui::SaveHazardFreeScreenshot(window, QString::fromLocal8Bit(argv[5]))) {
        std::fprintf(stderr, "termwerk-screenshot: cannot write %s\n", argv[5]);
        return 1;
    }
    if (argc >= 7 && !termwerk::ui::SaveExerciseScreenshot(window, QString::fromLocal8Bit(argv[6]))) {
        std::fprintf(stderr, "termwerk-screenshot: cannot write %s\n", argv[6]);
        return 1;
    }
    if (argc >= 8 && !termwerk::ui::SaveExerciseWorksheet(window, QString::fromLocal8Bit(argv[7]))) {
        std::fprintf(stderr, "termwerk-screenshot: cannot write %s\n", argv[7]);
        return 1;
    }
    if (argc >= 9 && !termwerk::ui::SaveMultiOutputScreenshot(window, QString::fromLocal8Bit(argv[8]))) {
        std::fprintf(stderr, "termwerk-screenshot: cannot write %s\n", argv[8]);
        return 1;
    }
    if (argc >= 10 && !termwerk::ui::SaveCircuitScreenshot(window, QString::fromLocal8Bit(argv[9]))) {
        std::fprintf(stderr, "termwerk-screenshot: cannot write %s\n", argv[9]);
        return 1;
    }
    return 0;
}
