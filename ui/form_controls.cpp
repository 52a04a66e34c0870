// Building the window: its controls with their places, captions, fonts and
// colours. Positions are relative to the parent control, in pixels.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "Main_unit.hpp"
#include "controls/anchored_layout.hpp"
#include "controls/check_box.hpp"
#include "controls/paste_guard.hpp"
#include "controls/report_layout.hpp"
#include "colours.hpp"
#include "exception_display.hpp"
#include "fonts.hpp"
#include "help_text.hpp"

namespace termwerk::ui {

namespace {

// The rightmost and lowest control's edges with the margin the left and
// top ones have.
const QSize kTablePanelMinimum(881 + 12, 633 + 12);

// List lines all get the same height, whatever the font would ask for.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width stays the style's own, so long lines are still measured by their text; only
        // the height is replaced.
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

// Changes one role in a copy of the widget's palette and leaves the others as they are. A child
// widget does not fill its own background by default, so the Window role would stay unseen without
// autoFillBackground.
void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

// A page filled by one panel, as the help page is.
QFrame* FillPage(QWidget* page)
{
    // The page owns both the panel and the layout, so neither is deleted by hand. With no margins
    // the silver panel covers the page to its edges.
    auto* panel = new QFrame(page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    Paint(panel, QPalette::Window, Colour::kSilver);
    return panel;
}

// The help text centred as it always was, the sections below it flush left
// with their headings in bold. The layout is the program's, not an edit:
// undo starts after it.
void FillHelp(QTextEdit& memo)
{
    // `centred` is the number of lines before the first section and so also the index of the first
    // line after them. With 10 help lines, blocks 0 to 9 are centred, block 10 is the blank line
    // and block 11 the first heading.
    QStringList lines = HelpTextLines();
    const int centred = static_cast<int>(lines.size());
    std::vector<int> headings;
    for (const HelpSection& section : HelpSections()) {
        lines << QString();
        // Taken after the blank line and before the heading is added, so the count equals the
        // heading's own line number.
        headings.push_back(static_cast<int>(lines.size()));
        lines << section.heading;
        lines += section.lines;
    }
    QTextDocument& document = *memo.document();
    // Each line becomes one text block, so line numbers and block numbers agree. This holds only
    // while no help line contains a line break of its own; one would shift every heading after it.
    memo.setPlainText(lines.join(QLatin1Char('\n')));
    // Switching undo off also empties its history, and it stays off until the formatting is done.
    // Otherwise the user's first undo could take back an alignment or a bold heading.
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Moving the cursor without KeepAnchor drops the selection left by the last heading, so
        // the format below applies to this one block.
        cursor.setPosition(block.position());
        QTextBlockFormat paragraph = block.blockFormat();
        paragraph.setAlignment(block.blockNumber() < centred ? Qt::AlignHCenter : Qt::AlignLeft);
        cursor.setBlockFormat(paragraph);
        if (std::find(headings.begin(), headings.end(), block.blockNumber()) != headings.end()) {
            // Selects from the block's start to its end. The bold weight is merged, which leaves
            // the other properties of the characters alone.
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat bold;
            bold.setFontWeight(QFont::Bold);
            cursor.mergeCharFormat(bold);
        }
    }
    document.setUndoRedoEnabled(true);
}

}  // namespace

// Creates the tab widget to which CreateTablePage and CreateHelpPage add their pages, so it has to
// run before them. The tabs then appear in the order of those calls.
void TForm1::SetupForm()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Termwerk:   Gleichungen minimieren"));
    // It opens at the size its pages are designed for and can be resized:
    // the table page keeps its places, the other pages use the room.
    resize(kOpeningSize);
    setFont(NamedFont(FontFamily::Tahoma, 11));
    Paint(this, QPalette::Window, palette().color(QPalette::Button));

    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    TabbedNotebook1->tabBar()->setFont(NamedFont(FontFamily::Tahoma, 11));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The pages scroll when the window is small; the layout puts no
    // minimum on the window (which the window system would be told of at
    // every change).
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(TabbedNotebook1);
}

QSize OpeningSize(const QSize& designed, const QSize& available, const QSize& frame)
{
    // Width and height are limited separately. With 800 by 600 available and a frame of 2 by 30, a
    // design of 900 by 500 opens at 798 by 500.
    return designed.boundedTo(available - frame);
}

void TForm1::CentreOnScreen()
{
    const QScreen* desktop = screen();
    if (!desktop)
        return;
    // On a screen smaller than the window, the window takes the screen.
    const QRect available = desktop->availableGeometry();
    // What the title bar and borders add to the window. Qt learns this from the window system, so
    // before the window has been shown the difference can be zero.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(OpeningSize(kOpeningSize, available.size(), frame));
    // move places the outer frame, so the frame is part of the size that is centred. On a screen
    // 1920 wide starting at 0, a total width of 900 gives 959 - 449 = 510 as the left edge.
    move(available.center() - QRect(QPoint(), size() + frame).center());
}

void TForm1::CreateTablePage()
{
    auto* page = new QWidget;
    TabbedNotebook1->addTab(page, QStringLiteral("Tabelle"));
    Panel1 = new QFrame;
    Paint(Panel1, QPalette::Window, Colour::kSilver);
    // The controls keep their places at any size; a smaller page scrolls.
    Panel1->setMinimumSize(kTablePanelMinimum);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    // Controls inside the panel inherit this font unless they set one of their own, as the group
    // boxes with bold titles do.
    Panel1->setFont(NamedFont(FontFamily::Tahoma, 11));

    // The three builders place their controls straight on the panel by fixed geometry, without a
    // layout, so nothing moves a control aside when another one grows.
    CreateTableControls(Panel1);
    CreateActionControls(Panel1);
    CreateOutputControls(Panel1);
    AddScrollArea(*page, Panel1);
}

void TForm1::CreateTableControls(QWidget* panel)
{
    StringGrid_DCBA = new StringGrid(panel);
    StringGrid_DCBA->setObjectName(QStringLiteral("StringGrid_DCBA"));
    // Every control that BindEvents gives a handler gets RunGuarded in this way. A new control
    // with a handler needs the same line, or its handler runs without the guard.
    StringGrid_DCBA->SetHandlerGuard(RunGuarded);
    StringGrid_DCBA->setGeometry(12, 12, 345, 373);
    StringGrid_DCBA->setAccessibleName(QStringLiteral("Wahrheitstabelle"));
    // Base is the ground behind the cells; with the button colour the grid blends into its
    // headers.
    Paint(StringGrid_DCBA, QPalette::Base, palette().color(QPalette::Button));
    // Also behind the headers, past the last row and column.
    Paint(StringGrid_DCBA->horizontalHeader(), QPalette::Window, palette().color(QPalette::Button));
    Paint(StringGrid_DCBA->verticalHeader(), QPalette::Window, palette().color(QPalette::Button));
    StringGrid_DCBA->SetDefaultColWidth(25);
    StringGrid_DCBA->SetDefaultRowHeight(20);
    StringGrid_DCBA->SetColCount(3);
    StringGrid_DCBA->SetRowCount(3);

    // The entries run from one variable to eight, so index 0 stands for one variable and index 7
    // for eight. None is chosen here, unlike in RadioGroup2.
    AnzahlVar_RadioGroup =
        new RadioGroup(QStringLiteral("Anzahl Variablen"),
                       {QStringLiteral("1 - A"), QStringLiteral("2 - AB"), QStringLiteral("3 - ABC"),
                        QStringLiteral("4 - ABCD"), QStringLiteral("5 - ABCDE"), QStringLiteral("6 - ABCDEF"),
                        QStringLiteral("7 - ABCDEFG"), QStringLiteral("8 - ABCDEFGH")},
                       panel);
    AnzahlVar_RadioGroup->setObjectName(QStringLiteral("AnzahlVar_RadioGroup"));
    AnzahlVar_RadioGroup->SetHandlerGuard(RunGuarded);
    AnzahlVar_RadioGroup->setGeometry(363, 12, 162, 174);
    AnzahlVar_RadioGroup->setFont(NamedFont(FontFamily::Times, 16, true));

    RadioGroup2 =
        new RadioGroup(QStringLiteral("Darstellung"), {QStringLiteral("1  und 0"), QStringLiteral("Variablen")}, panel);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->SetHandlerGuard(RunGuarded);
    RadioGroup2->setGeometry(531, 12, 110, 174);
    RadioGroup2->setFont(NamedFont(FontFamily::Tahoma, 13, true));
    RadioGroup2->SetItemIndex(0);  // before the handlers are bound: the description's state

    StatusBar1 = new StatusLine(panel);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(412, 192, 173, 25);
    StatusBar1->setFont(NamedFont(FontFamily::Tahoma, 16, true));
    Paint(StatusBar1, QPalette::Window, Colour::kSilver);
    // WindowText changes only the colour of the text; the line before has already made the widget
    // fill its background.
    Paint(StatusBar1, QPalette::WindowText, Qt::black);
    StatusBar1->SetSimpleText(QStringLiteral("Warte auf Arbeit!"));
}

void TForm1::CreateActionControls(QWidget* panel)
{
    GroupBox3 = new QGroupBox(QStringLiteral("Aktion"), panel);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(363, 223, 278, 162);

    // Its parent is GroupBox3, so its place counts from there: on the panel it lies at 363 + 14 =
    // 377 and 223 + 16 = 239. The controls inside it count from its own corner in turn, so moving
    // GroupBox3 moves them all.
    GroupBox4 = new QGroupBox(QStringLiteral("DNF"), GroupBox3);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    GroupBox4->setGeometry(14, 16, 251, 45);
    // Qt names a group box inside another one after the outer title.
    GroupBox4->setAccessibleName(GroupBox4->title());

    Minimieren_BitBtn = new BitButton(QStringLiteral("Erstellen und Minimieren"), QStyle::SP_DialogOkButton, GroupBox4);
    Minimieren_BitBtn->setObjectName(QStringLiteral("Minimieren_BitBtn"));
    Minimieren_BitBtn->SetHandlerGuard(RunGuarded);
    Minimieren_BitBtn->setGeometry(3, 17, 145, 25);

    // BindEvents gives it no handler, so it takes no guard.
    KNF_CheckBox = new CheckBox(QStringLiteral("+ KNF"), GroupBox4);
    KNF_CheckBox->setObjectName(QStringLiteral("KNF_CheckBox"));
    KNF_CheckBox->setGeometry(174, 20, 51, 17);

    Beispiele_BitBtn = new BitButton(QStringLiteral("Beispiele"), QStyle::SP_DialogRetryButton, GroupBox3);
    Beispiele_BitBtn->setObjectName(QStringLiteral("Beispiele_BitBtn"));
    Beispiele_BitBtn->SetHandlerGuard(RunGuarded);
    Beispiele_BitBtn->setGeometry(34, 67, 205, 25);

    BitBtn1 = new BitButton(QStringLiteral("Zulalll"), QStyle::SP_DialogYesButton, GroupBox3);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->SetHandlerGuard(RunGuarded);
    BitBtn1->setGeometry(32, 98, 209, 25);

    AusgabeClear_BitBtn = new BitButton(QStringLiteral(" Alles löschen"), QStyle::SP_DialogCancelButton, GroupBox3);
    AusgabeClear_BitBtn->setObjectName(QStringLiteral("AusgabeClear_BitBtn"));
    AusgabeClear_BitBtn->SetHandlerGuard(RunGuarded);
    AusgabeClear_BitBtn->setGeometry(34, 134, 209, 25);
}

void TForm1::CreateOutputControls(QWidget* panel)
{
    GroupBox2 = new QGroupBox(QStringLiteral("Ausgewählte Therme"), panel);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(660, 12, 221, 373);
    GroupBox2->setFont(NamedFont(FontFamily::Tahoma, 13, true));

    ListBox1 = new QListWidget(GroupBox2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(9, 24, 209, 346);
    ListBox1->setFont(NamedFont(FontFamily::Tahoma, 13));
    // Lets the list measure one line and use its size for all, which fits the delegate's single
    // height.
    ListBox1->setUniformItemSizes(true);
    // The list does not take ownership of a delegate; it is deleted with the list because the list
    // is its parent.
    ListBox1->setItemDelegate(new FixedHeightDelegate(16, ListBox1));
    ListBox1->setAccessibleName(GroupBox2->title());

    GroupBox1 = new QGroupBox(QStringLiteral("Logische Gleichungen"), panel);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // The right edge, 12 + 869 = 881, and the lower one, 391 + 242 = 633, are the figures in
    // kTablePanelMinimum. If this box grows or moves, the constant has to follow, or the page will
    // not scroll far enough to show it.
    GroupBox1->setGeometry(12, 391, 869, 242);
    GroupBox1->setFont(NamedFont(FontFamily::Tahoma, 13, true));

    AusgabeMemo = new GuardedPlainTextEdit(GroupBox1);
    AusgabeMemo->setObjectName(QStringLiteral("AusgabeMemo"));
    // QPlainTextEdit takes only a document whose layout is a QPlainTextDocumentLayout, so the
    // layout is installed before setDocument. The memo is the document's parent and deletes it.
    auto* report = new QTextDocument(AusgabeMemo);
    report->setDocumentLayout(new ReportLayout(report));
    AusgabeMemo->setDocument(report);
    AusgabeMemo->setGeometry(10, 19, 846, 217);
    AusgabeMemo->setFont(NamedFont(FontFamily::Tahoma, 13));
    AusgabeMemo->setReadOnly(true);
    // The bar keeps its room even while the text is short, so the width for the text does not
    // change as the report grows.
    AusgabeMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AusgabeMemo->setAccessibleName(GroupBox1->title());
}

void TForm1::CreateHelpPage()
{
    auto* page = new QWidget;
    TabbedNotebook1->addTab(page, QStringLiteral("Help"));
    Panel2 = FillPage(page);
    Panel2->setObjectName(QStringLiteral("Panel2"));

    auto* help = new GuardedTextEdit(Panel2);
    help->SetPasteLimit(kHelpPasteLimit);
    Memo1 = help;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    auto* layout = new QVBoxLayout(Panel2);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(Memo1);
    // Pasted text loses its formatting, so the bold headings and the alignment set by FillHelp are
    // not mixed with foreign styles.
    Memo1->setAcceptRichText(false);
    Memo1->setFont(NamedFont(FontFamily::Times, 21));
    FillHelp(*Memo1);
    // The page opens at the first line of the text, with the caret there.
    Memo1->moveCursor(QTextCursor::Start);
    // There is no group box here whose title could serve as the name, so the tab's caption is
    // repeated.
    Memo1->setAccessibleName(QStringLiteral("Help"));
}

}  // namespace termwerk::ui
