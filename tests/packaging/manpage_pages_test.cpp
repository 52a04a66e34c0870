// The manual page termwerk(1) describes the window the program builds: one
// subsection (.SS) per page, named and ordered as the tabs, their number in
// words, and the box "Lösung prüfen" of the page "Lösungsweg" named in
// German quotes; `termwerk --help` names the same pages in the same order.
// A new page without its description fails here, as does a description of
// a page that is gone.

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include "ui/Main_unit.hpp"
#include "ui/command_line.hpp"

namespace {

QString ManualSource()
{
    QFile file(QStringLiteral(TERMWERK_MANPAGE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The subsection titles, with roff's escaped hyphen read as a hyphen.
QStringList Subsections(const QString& manual)
{
    QStringList titles;
    static const QRegularExpression heading(QStringLiteral("^\\.SS (.+)$"), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : heading.globalMatch(manual))
        titles << match.captured(1).replace(QStringLiteral("\\-"), QStringLiteral("-")).trimmed();
    return titles;
}

QStringList Tabs(const termwerk::ui::TForm1& window)
{
    QStringList pages;
    for (int i = 0; i < window.TabbedNotebook1->count(); ++i)
        pages << window.TabbedNotebook1->tabText(i);
    return pages;
}

// The pages `termwerk --help` lists after "mit den Seiten", up to the full stop.
QStringList HelpPages()
{
    char program[] = "termwerk";
    char help[] = "--help";
    char* argv[] = {program, help, nullptr};
    const QString text =
        QString::fromStdString(termwerk::ui::CommandLineAnswer(2, argv, "termwerk").value_or("")).simplified();
    static const QRegularExpression list(QStringLiteral("mit den Seiten ([^.]+)\\."));
    const QString named = list.match(text).captured(1);
    QStringList pages;
    for (const QString& part : named.split(QStringLiteral(", ")))
        pages << part.split(QStringLiteral(" und "));
    return pages;
}

}  // namespace

class ManpagePagesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPageHasItsSubsection()
    {
        const QString manual = ManualSource();
        QVERIFY2(!manual.isEmpty(), TERMWERK_MANPAGE);
        termwerk::ui::TForm1 window;
        QCOMPARE(Subsections(manual), Tabs(window));
    }

    void theCountOfPagesIsTheTabs()
    {
        const QStringList words{QStringLiteral("eine"),  QStringLiteral("zwei"), QStringLiteral("drei"),
                                QStringLiteral("vier"),  QStringLiteral("fünf"), QStringLiteral("sechs"),
                                QStringLiteral("sieben")};
        static const QRegularExpression count(QStringLiteral("Das Fenster hat (\\S+) Seiten?\\."));
        const QString word = count.match(ManualSource()).captured(1);
        termwerk::ui::TForm1 window;
        QCOMPARE(word, words.value(static_cast<int>(Tabs(window).size()) - 1));
    }

    void theHelpNamesEveryPage()
    {
        termwerk::ui::TForm1 window;
        QCOMPARE(HelpPages(), Tabs(window));
    }

    void theAnswerCheckIsDescribed()
    {
        const QString manual = ManualSource();
        termwerk::ui::TForm1 window;
        QWidget* steps = nullptr;
        for (int i = 0; i < window.TabbedNotebook1->count(); ++i) {
            if (window.TabbedNotebook1->tabText(i) == QStringLiteral("Lösungsweg"))
                steps = window.TabbedNotebook1->widget(i);
        }
        QVERIFY(steps != nullptr);
        bool checked = false;
        for (const QGroupBox* box : steps->findChildren<QGroupBox*>()) {
            if (box->title() != QStringLiteral("Lösung prüfen"))
                continue;
            checked = true;
            const QString quoted = QStringLiteral("„%1“").arg(box->title());
            QVERIFY2(manual.contains(quoted), qPrintable(quoted));
        }
        QVERIFY2(checked, "the page Lösungsweg has no box \"Lösung prüfen\"");
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ManpagePagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "manpage_pages_test.moc"
