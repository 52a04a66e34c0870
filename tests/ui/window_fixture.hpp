#pragma once
// Shared pieces of the window tests: an offscreen main, a shown and active
// window whose escaped exceptions are recorded, and user actions made of
// real mouse and key events sent where a user's would go.

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ui/Main_unit.hpp"
#include "ui/exception_display.hpp"

namespace termwerk::ui {

// The offscreen platform's one screen is 800 x 600 unless a file describes
// another; the window fits itself to the screen. Unless another platform
// is chosen, the tests run offscreen on a screen of the given size; it must
// be set before the application object exists. The file lives in `dir`.
inline void UseOffscreenScreen(const QTemporaryDir& dir, int width, int height)
{
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty() && chosen != "offscreen")
        return;
    QFile file(dir.filePath(QStringLiteral("screen.json")));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the offscreen screen's description");
    file.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file.fileName()));
}

// Qt Test's main on a screen with room for the window.
#define TERMWERK_UI_TEST_MAIN(TestClass) TERMWERK_UI_TEST_MAIN_ON_SCREEN(TestClass, 1280, 1024)

#define TERMWERK_UI_TEST_MAIN_ON_SCREEN(TestClass, width, height)     \
    int main(int argc, char** argv)                                   \
    {                                                                 \
        const QTemporaryDir screenDir;                                \
        ::termwerk::ui::UseOffscreenScreen(screenDir, width, height); \
        QApplication app(argc, argv);                                 \
        ::termwerk::ui::TestClass test;                               \
        return QTest::qExec(&test, argc, argv);                       \
    }

// A fresh window, shown and active, so that it has the keyboard focus.
struct ShownWindow {
    ShownWindow()
    {
        SetExceptionReporter([this](const QString& message) { errors << message; });
        form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        active = QTest::qWaitForWindowActive(form.get());
    }
    ~ShownWindow() { SetExceptionReporter({}); }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    std::unique_ptr<TForm1> form;
    QStringList errors;  // messages of exceptions that escaped a handler
    bool active = false;
};

// The notebook page that is or holds the control, -1 for none: pages hold
// their panels in scroll areas.
inline int TabOf(const QTabWidget& tabs, const QWidget* control)
{
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.widget(i) == control || tabs.widget(i)->isAncestorOf(control))
            return i;
    return -1;
}

inline QStringList GridRow(const StringGrid& grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid.ColCount(); ++c)
        cells << grid.Cell(c, row);
    return cells;
}

inline QStringList OutputColumn(const StringGrid& grid)
{
    QStringList cells;
    for (int r = 1; r < grid.RowCount(); ++r)
        cells << grid.Cell(grid.ColCount() - 1, r);
    return cells;
}

inline QStringList ListLines(const QListWidget& list)
{
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines << list.item(i)->text();
    return lines;
}

inline QStringList ReportLines(const QPlainTextEdit& memo)
{
    const QString text = memo.toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// A click lands on whatever is at the cell: the editor on the current cell,
// the grid's viewport elsewhere.
inline void ClickCell(StringGrid& grid, int col, int row)
{
    const QPoint at = grid.ShowCell(col, row).center();
    if (QWidget* child = grid.viewport()->childAt(at))
        QTest::mouseClick(child, Qt::LeftButton, {}, child->mapFrom(grid.viewport(), at));
    else
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
}

// Radio items and check boxes react to clicks on their indicator or text
// only; the indicator is always there.
inline void ClickIndicator(QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle::SubElement indicator =
        qobject_cast<QRadioButton*>(&button) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    const QRect rect = button.style()->subElementRect(indicator, &option, &button);
    QTest::mouseClick(&button, Qt::LeftButton, {}, rect.center());
}

inline void ChooseItem(RadioGroup& group, int index) { ClickIndicator(*group.Item(index)); }

// Press and release each go to the widget that has the focus at that moment,
// as they do from a keyboard.
// Chooses the count as a user would and writes the column ('1' or '0' per
// row, top to bottom) into the output cells.
inline void SetColumn(TForm1& form, const QString& column)
{
    int n = 0;
    while ((1 << n) < column.size())
        ++n;
    ChooseItem(*form.AnzahlVar_RadioGroup, n - 1);
    StringGrid& grid = *form.StringGrid_DCBA;
    for (int v = 0; v < column.size(); ++v)
        grid.SetCell(grid.ColCount() - 1, v + 1, QString(column[v]));
}

inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyPress(QApplication::focusWidget(), key, modifiers);
    QTest::keyRelease(QApplication::focusWidget(), key, modifiers);
}

inline void PressChar(char c)
{
    QTest::keyPress(QApplication::focusWidget(), c);
    QTest::keyRelease(QApplication::focusWidget(), c);
}

// A user's steps in the table: "@r" clicks the output cell of row r,
// "Enter", "Backspace", "Delete", "Left", "Down", "KP0" and "KP1" (keypad
// digits) press those keys,
// anything else types its one character.
inline void Enter(StringGrid& grid, const QStringList& steps)
{
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1Char('@')))
            ClickCell(grid, grid.ColCount() - 1, step.mid(1).toInt());
        else if (step == QLatin1String("Enter"))
            PressKey(Qt::Key_Return);
        else if (step == QLatin1String("Backspace"))
            PressKey(Qt::Key_Backspace);
        else if (step == QLatin1String("Delete"))
            PressKey(Qt::Key_Delete);
        else if (step == QLatin1String("Left"))
            PressKey(Qt::Key_Left);
        else if (step == QLatin1String("Down"))
            PressKey(Qt::Key_Down);
        else if (step == QLatin1String("KP0"))
            PressKey(Qt::Key_0, Qt::KeypadModifier);
        else if (step == QLatin1String("KP1"))
            PressKey(Qt::Key_1, Qt::KeypadModifier);
        else
            PressChar(step.at(0).toLatin1());
    }
}

}  // namespace termwerk::ui
