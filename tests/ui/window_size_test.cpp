// The window on a screen smaller than its opening size and in a window made
// larger: it opens fitted to the screen, the key buttons of every page stay
// in view, the table page scrolls and keeps its places, the other pages
// give the room to the map, the chart and the verdicts. Runs on a screen of
// 1024 x 600, offscreen or, under xvfb-run, on a real X server.

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "ui/controls/anchored_layout.hpp"
#include "ui/exercise/exercise_map.hpp"
#include "ui/exercise/exercise_page.hpp"
#include "ui/kv/kv_page.hpp"
#include "ui/kv/kv_view.hpp"
#include "ui/steps/steps_page.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

// Shows the page that holds the control.
void ShowPageOf(TForm1& form, const QWidget* control)
{
    form.TabbedNotebook1->setCurrentIndex(TabOf(*form.TabbedNotebook1, control));
    // Layouts and scroll areas settle on posted events.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

QWidget* Control(TForm1& form, const QString& name)
{
    auto* kv = form.findChild<KvPage*>();
    auto* steps = form.findChild<StepsPage*>();
    auto* exercise = form.findChild<ExercisePage*>();
    if (name == QStringLiteral("Lösung prüfen"))
        return steps->Pruefen_GroupBox->Pruefen_Button;
    if (name == QStringLiteral("Urteil"))
        return steps->Pruefen_GroupBox->Urteil_Area;
    if (name == QStringLiteral("Arbeitsblatt speichern …"))
        return exercise->SheetButton;
    if (name == QStringLiteral("Übung: Prüfen"))
        return exercise->CheckButton;
    if (name == QStringLiteral("Bewertung"))
        return exercise->VerdictList;
    if (name == QStringLiteral("Bild speichern …"))
        return kv->SaveButton;
    if (name == QStringLiteral("hasardfrei"))
        return kv->HazardFreeBox;
    return form.findChild<QWidget*>(name);
}

// The part of the control a user sees: not cut off by a scroll area or the
// window, and on the screen.
QRect SeenPart(const QWidget& control)
{
    const QRect visible = control.visibleRegion().boundingRect();
    const QRect onScreen(control.mapToGlobal(visible.topLeft()), visible.size());
    return onScreen.intersected(control.screen()->availableGeometry());
}

QRect OnScreen(const QWidget& control) { return {control.mapToGlobal(QPoint(0, 0)), control.size()}; }

}  // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT
private slots:
    void anchoredPlaces_data();
    void anchoredPlaces();
    void openingSize_data();
    void openingSize();
    void opensFittedToTheScreen();
    void keyControlsAreInView_data();
    void keyControlsAreInView();
    void tablePageScrollsAndKeepsItsPlaces();
    void pagesUseTheRoomTheyGet_data();
    void pagesUseTheRoomTheyGet();
};

void WindowSizeTest::anchoredPlaces_data()
{
    QTest::addColumn<int>("anchors");
    QTest::addColumn<QSize>("size");   // of the page designed at 900 x 600
    QTest::addColumn<QRect>("place");  // of a control designed at 100, 50, 200 x 80

    const QSize larger(1000, 660);
    const QSize smaller(850, 500);
    QTest::newRow("top left, larger") << int(kAnchorTopLeft) << larger << QRect(100, 50, 200, 80);
    QTest::newRow("top right, larger") << int(kAnchorTopRight) << larger << QRect(200, 50, 200, 80);
    QTest::newRow("bottom right, smaller") << int(kAnchorBottomRight) << smaller << QRect(50, -50, 200, 80);
    QTest::newRow("left and right, larger") << int(kAnchorTopLeft | kAnchorRight) << larger << QRect(100, 50, 300, 80);
    QTest::newRow("all four, smaller") << int(kAnchorAll) << smaller << QRect(100, 50, 150, -20);
    QTest::newRow("none: stays in the middle") << 0 << larger << QRect(150, 80, 200, 80);
    QTest::newRow("all four, as designed") << int(kAnchorAll) << QSize(900, 600) << QRect(100, 50, 200, 80);
}

void WindowSizeTest::anchoredPlaces()
{
    QFETCH(int, anchors);
    QFETCH(QSize, size);
    QFETCH(QRect, place);
    QCOMPARE(AnchoredPlace(QRect(100, 50, 200, 80), static_cast<Anchors>(anchors), QSize(900, 600), size), place);
}

void WindowSizeTest::openingSize_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("frame");  // what the window manager's frame adds
    QTest::addColumn<QSize>("size");

    QTest::newRow("room enough") << QSize(1920, 1080) << QSize(0, 0) << QSize(912, 674);
    QTest::newRow("exactly the size") << QSize(912, 674) << QSize(0, 0) << QSize(912, 674);
    QTest::newRow("too low") << QSize(1024, 600) << QSize(0, 0) << QSize(912, 600);
    QTest::newRow("too low with a title bar") << QSize(1024, 600) << QSize(2, 30) << QSize(912, 570);
    QTest::newRow("too narrow and too low") << QSize(800, 600) << QSize(4, 28) << QSize(796, 572);
}

void WindowSizeTest::openingSize()
{
    QFETCH(QSize, available);
    QFETCH(QSize, frame);
    QFETCH(QSize, size);
    QCOMPARE(OpeningSize(kOpeningSize, available, frame), size);
}

void WindowSizeTest::opensFittedToTheScreen()
{
    ShownWindow w;
    const QRect available = w.form->screen()->availableGeometry();
    QCOMPARE(available.size(), QSize(1024, 600));
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Termwerk:   Gleichungen minimieren"));
    QCOMPARE(w.form->width(), 912);
    QVERIFY2(available.contains(w.form->frameGeometry()), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                                         .arg(w.form->frameGeometry().width())
                                                                         .arg(w.form->frameGeometry().height())
                                                                         .arg(w.form->frameGeometry().x())
                                                                         .arg(w.form->frameGeometry().y())));
    // The tab bar is on the screen.
    QVERIFY(available.contains(OnScreen(*w.form->TabbedNotebook1->tabBar())));
    QCOMPARE(w.errors, QStringList());
}

void WindowSizeTest::keyControlsAreInView_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("Lösungsweg: Lösung prüfen") << "Lösung prüfen";
    QTest::newRow("Lösungsweg: the verdict") << "Urteil";
    QTest::newRow("Übung: Arbeitsblatt speichern") << "Arbeitsblatt speichern …";
    QTest::newRow("Übung: Prüfen") << "Übung: Prüfen";
    QTest::newRow("Übung: the verdicts") << "Bewertung";
    QTest::newRow("KV-Diagramm: Bild speichern") << "Bild speichern …";
    QTest::newRow("KV-Diagramm: hasardfrei") << "hasardfrei";
}

// On a 1024 x 600 screen, each of these is whole in view without scrolling.
void WindowSizeTest::keyControlsAreInView()
{
    QFETCH(QString, control);
    ShownWindow w;
    QWidget* widget = Control(*w.form, control);
    QVERIFY2(widget, qPrintable(control));
    ShowPageOf(*w.form, widget);
    QVERIFY(widget->isVisible());
    QCOMPARE(SeenPart(*widget), OnScreen(*widget));
    for (QScrollArea* area : w.form->findChildren<QScrollArea*>())
        if (area->isAncestorOf(widget))
            QCOMPARE(area->verticalScrollBar()->value(), 0);
    QCOMPARE(w.errors, QStringList());
}

// The table page keeps every control where it is at the opening size and
// scrolls to the ones below the screen's edge.
void WindowSizeTest::tablePageScrollsAndKeepsItsPlaces()
{
    ShownWindow w;
    TForm1& form = *w.form;
    ShowPageOf(form, form.Panel1);
    QCOMPARE(form.GroupBox1->geometry(), QRect(12, 391, 869, 242));
    QCOMPARE(form.StringGrid_DCBA->geometry(), QRect(12, 12, 345, 373));
    QScrollArea* area = nullptr;
    for (QScrollArea* candidate : form.findChildren<QScrollArea*>())
        if (candidate->widget() == form.Panel1)
            area = candidate;
    QVERIFY(area);
    QVERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(SeenPart(*form.AusgabeMemo) != OnScreen(*form.AusgabeMemo));
    area->ensureWidgetVisible(form.GroupBox1, 0, 0);
    QApplication::processEvents();
    QCOMPARE(SeenPart(*form.GroupBox1), OnScreen(*form.GroupBox1));
    QCOMPARE(form.GroupBox1->geometry(), QRect(12, 391, 869, 242));
    QCOMPARE(w.errors, QStringList());
}

void WindowSizeTest::pagesUseTheRoomTheyGet_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("wider");
    QTest::addColumn<bool>("higher");

    QTest::newRow("KV map") << "KvMap" << true << true;
    QTest::newRow("KV terms list") << "KvLegend" << false << true;
    QTest::newRow("prime chart") << "Tafel_GroupBox" << true << true;
    QTest::newRow("Lösungsweg: explanation") << "Erlaeuterung_GroupBox" << false << true;
    QTest::newRow("Lösungsweg: the check") << "Pruefen_GroupBox" << true << false;
    QTest::newRow("Übung map") << "Uebung_Map" << true << true;
    QTest::newRow("Übung verdicts") << "Uebung_Verdicts" << false << true;
    QTest::newRow("table grid") << "StringGrid_DCBA" << false << false;
    QTest::newRow("table report") << "GroupBox1" << false << false;
}

// Made 300 pixels wider and higher than its opening size, the window gives
// the room to the pictures and lists of its pages; the table stays as it is.
void WindowSizeTest::pagesUseTheRoomTheyGet()
{
    QFETCH(QString, control);
    QFETCH(bool, wider);
    QFETCH(bool, higher);
    ShownWindow w;
    QWidget* widget = w.form->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    w.form->resize(kOpeningSize);
    ShowPageOf(*w.form, widget);
    const QSize before = widget->size();
    w.form->resize(kOpeningSize + QSize(300, 300));
    ShowPageOf(*w.form, widget);
    const QSize after = widget->size();
    QCOMPARE(after.width() - before.width(), wider ? 300 : 0);
    QCOMPARE(after.height() - before.height(), higher ? 300 : 0);
    QCOMPARE(w.errors, QStringList());
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN_ON_SCREEN(WindowSizeTest, 1024, 600)
#include "window_size_test.moc"
