// The text controls of the window against what a desktop sends them: pastes
// from a clipboard nobody owns, pastes into the output column, and Qt's own
// context menus.

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTextEdit>

#include "ui/help_text.hpp"
#include "ui/qt_translations.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

// What the X11 clipboard hands over when nobody owns it: a source without a
// single format. (The offscreen clipboard would give none at all.)
void EmptyTheClipboard() { QApplication::clipboard()->setMimeData(new QMimeData); }

// Looks a control up by the name used in the data rows. Only "Memo1" and "AusgabeMemo" are
// compared; every other name, "grid editor" included, ends at the grid's editor, so a misspelled
// row would silently test that one.
QWidget* TextControl(TForm1& form, const QString& name)
{
    if (name == QLatin1String("Memo1")) {
        // A widget on a hidden notebook page cannot take the keyboard focus, so the page has to be
        // switched before the caller's setFocus().
        form.TabbedNotebook1->setCurrentIndex(1);
        return form.Memo1;
    }
    if (name == QLatin1String("AusgabeMemo"))
        return form.AusgabeMemo;
    return form.StringGrid_DCBA->Editor();
}

// Takes the same names as TextControl and has to branch in step with it, or a test would type into
// one control and compare another.
QString TextOf(const TForm1& form, const QString& name)
{
    if (name == QLatin1String("Memo1"))
        return form.Memo1->toPlainText();
    if (name == QLatin1String("AusgabeMemo"))
        return form.AusgabeMemo->toPlainText();
    // Column 4 of row 1 is the first output cell of a three-variable table (number column, three
    // variables, output). The cell is read rather than the editor, so what counts is what reached
    // the table.
    return form.StringGrid_DCBA->Cell(4, 1);
}

}  // namespace

// Every test run builds its own window, but the clipboard belongs to the whole process and
// outlives it. Each paste test therefore fills or empties it itself before pressing the key.
class TextControlsTest : public QObject {
    Q_OBJECT
private slots:
    void pasteFromAnEmptyClipboardChangesNothing_data();
    void pasteFromAnEmptyClipboardChangesNothing();
    void contextMenusAreGerman_data();
    void contextMenusAreGerman();
    void helpPageRefusesLongPastes_data();
    void helpPageRefusesLongPastes();
};

void TextControlsTest::pasteFromAnEmptyClipboardChangesNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    for (const char* control : {"Memo1", "AusgabeMemo", "grid editor"}) {
        QTest::addRow("%s, Ctrl+V", control) << control << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::addRow("%s, Shift+Insert", control) << control << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    }
}

void TextControlsTest::pasteFromAnEmptyClipboardChangesNothing()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    ShownWindow w;
    QVERIFY(w.active);
    QWidget* widget = TextControl(*w.form, control);
    widget->setFocus();
    // PressKey sends to whichever widget has the focus. Without this check a key that went
    // elsewhere would leave the text unchanged and the test would pass for nothing.
    QVERIFY(widget->hasFocus());
    const QString before = TextOf(*w.form, control);
    // The clipboard takes ownership of the new QMimeData, so nothing is deleted here.
    EmptyTheClipboard();

    PressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(TextOf(*w.form, control), before);
    // The window's reporter collects exceptions that escape a handler, so a paste that threw but
    // left the text alone shows up only here.
    QCOMPARE(w.errors, QStringList());
}

void TextControlsTest::contextMenusAreGerman_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("grid editor") << "grid editor";
    QTest::newRow("report") << "AusgabeMemo";
    QTest::newRow("help") << "Memo1";
}

void TextControlsTest::contextMenusAreGerman()
{
    QFETCH(QString, control);

    // The texts are translated when a menu is built, so the translations must be in place before
    // createStandardContextMenu() runs.
    QVERIFY2(InstallQtGermanTranslations(*QApplication::instance()), "qtbase_de.qm is not installed");
    ShownWindow w;
    QWidget* widget = TextControl(*w.form, control);
    QMenu* menu = nullptr;
    // The three Qt classes share no base that declares createStandardContextMenu(), hence one cast
    // for each.
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        menu = line->createStandardContextMenu();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        menu = plain->createStandardContextMenu();
    else
        menu = qobject_cast<QTextEdit*>(widget)->createStandardContextMenu();
    QVERIFY(menu);

    // Mnemonic marks and the shortcut after the tab are cut off: "&Kopieren\tStrg+C" would become
    // "Kopieren".
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    // The caller owns the menu. It goes before the checks because a failing QVERIFY2 returns at
    // once and would leak it; the texts are copies.
    delete menu;

    QVERIFY2(texts.contains(QStringLiteral("Kopieren")), qPrintable(texts.join(", ")));
    QVERIFY2(texts.contains(QStringLiteral("Alles auswählen")), qPrintable(texts.join(", ")));
    if (control != QLatin1String("AusgabeMemo")) {
        for (const char* german : {"Rückgängig", "Ausschneiden", "Einfügen"})
            QVERIFY2(texts.contains(QString::fromUtf8(german)), qPrintable(texts.join(", ")));
    }
}

void TextControlsTest::helpPageRefusesLongPastes_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("accepted");

    const QString line = QStringLiteral("Notiz zur Hilfe\n");
    QTest::newRow("a short note") << QStringLiteral("Notiz") << true;
    QTest::newRow("exactly the limit") << QString(kHelpPasteLimit, QLatin1Char('x')) << true;
    QTest::newRow("one character more") << QString(kHelpPasteLimit + 1, QLatin1Char('x')) << false;
    // The line has 16 characters, so 204800 / 16 = 12800 repeats give exactly the length of the
    // single-line row below.
    QTest::newRow("200 kB of lines") << line.repeated(200 * 1024 / line.size()) << false;
    QTest::newRow("one 200 kB line") << QString(200 * 1024, QLatin1Char('y')) << false;
}

void TextControlsTest::helpPageRefusesLongPastes()
{
    QFETCH(QString, pasted);
    QFETCH(bool, accepted);

    ShownWindow w;
    QVERIFY(w.active);
    w.form->TabbedNotebook1->setCurrentIndex(w.form->TabbedNotebook1->indexOf(w.form->Panel2->parentWidget()));
    w.form->Memo1->setFocus();
    // With the cursor at the end, an accepted paste must give exactly the old text followed by the
    // pasted one.
    w.form->Memo1->moveCursor(QTextCursor::End);
    const QString before = w.form->Memo1->toPlainText();
    QApplication::clipboard()->setText(pasted);

    PressKey(Qt::Key_V, Qt::ControlModifier);

    // A refused paste leaves the text as it was; a shortened paste would fail too.
    QCOMPARE(w.form->Memo1->toPlainText(), accepted ? before + pasted : before);
    // The menu's "Einfügen" asks the same question.
    QCOMPARE(w.form->Memo1->canPaste(), accepted);
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN(TextControlsTest)
#include "text_controls_test.moc"
