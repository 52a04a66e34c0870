#include "solution_check.hpp"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "exact/checker.hpp"
#include "ui/colours.hpp"
#include "ui/exception_display.hpp"

namespace termwerk::ui {

SolutionCheck::SolutionCheck(pages::MinimumSource minimum, QWidget* parent)
    : QGroupBox(QStringLiteral("Lösung prüfen"), parent), minimum_(std::move(minimum))
{
    Ausdruck_Edit = new QLineEdit(this);
    Ausdruck_Edit->setObjectName(QStringLiteral("Ausdruck_Edit"));
    Ausdruck_Edit->setAccessibleName(QStringLiteral("Ihr Ausdruck"));
    Ausdruck_Edit->setPlaceholderText(QStringLiteral("z. B. (a*b)+(B*C) oder (A+b)*(a+C)"));
    Ausdruck_Edit->setClearButtonEnabled(true);
    Ausdruck_Edit->setToolTip(NotationText());

    Pruefen_Button = new QPushButton(QStringLiteral("Prüfen"), this);
    Pruefen_Button->setObjectName(QStringLiteral("Pruefen_Button"));
    Pruefen_Button->setAccessibleName(QStringLiteral("Lösung prüfen"));

    Urteil_Label = new QLabel(this);
    Urteil_Label->setObjectName(QStringLiteral("Urteil_Label"));
    Urteil_Label->setAccessibleName(QStringLiteral("Urteil"));
    Urteil_Label->setTextFormat(Qt::PlainText);
    Urteil_Label->setWordWrap(true);
    Urteil_Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Urteil_Label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A verdict for eight variables can have more lines than the box shows.
    Urteil_Area = new QScrollArea(this);
    Urteil_Area->setObjectName(QStringLiteral("Urteil_Area"));
    Urteil_Area->setWidget(Urteil_Label);
    Urteil_Area->setWidgetResizable(true);
    Urteil_Area->setFrameShape(QFrame::NoFrame);
    Urteil_Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Urteil_Area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Urteil_Area->viewport()->setAutoFillBackground(false);
    Urteil_Label->setAutoFillBackground(false);

    auto* line = new QHBoxLayout;
    line->addWidget(Ausdruck_Edit, 1);
    line->addWidget(Pruefen_Button);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 6, 10, 6);
    column->addLayout(line);
    column->addWidget(Urteil_Area, 1);

    connect(Pruefen_Button, &QPushButton::clicked, this, [this] { RunGuarded([this] { Check(); }); });
    connect(Ausdruck_Edit, &QLineEdit::returnPressed, this, [this] { RunGuarded([this] { Check(); }); });
    // A marked error stays red until the text changes.
    connect(Ausdruck_Edit, &QLineEdit::textEdited, this, [this] { Ausdruck_Edit->setPalette(palette()); });
}

void SolutionCheck::SetFunction(const exact::TruthFunction& f, exact::Form form)
{
    function_ = f;
    form_ = form;
    // Until there is a verdict, its place says how an answer may be written.
    ShowVerdict(NotationText(), false);
    Urteil_Label->setPalette(Muted());
}

void SolutionCheck::Check()
{
    const QByteArray text = Ausdruck_Edit->text().toUtf8();
    // Graded against the window's one minimum, the one its pages show.
    const exact::CheckVerdict verdict =
        exact::CheckExpression(function_, std::string_view(text.constData(), text.size()), form_,
                               [this](exact::Form form) { return minimum_(function_, form); });
    QStringList lines;
    for (const std::string& line : exact::VerdictLines(verdict, function_))
        lines << QString::fromStdString(line);
    ShowVerdict(lines.join(QLatin1Char('\n')), verdict.error.has_value());
    if (verdict.error)
        MarkError(verdict.error->position);
}

void SolutionCheck::MarkError(std::size_t bytePosition)
{
    // The reader counts bytes of UTF-8; the line counts characters.
    const QByteArray text = Ausdruck_Edit->text().toUtf8();
    const qsizetype bytes = std::min<qsizetype>(static_cast<qsizetype>(bytePosition), text.size());
    const int at = static_cast<int>(QString::fromUtf8(text.constData(), bytes).size());

    QPalette marked = palette();
    marked.setColor(QPalette::Highlight, Colour::kCheckErrorMark);
    marked.setColor(QPalette::HighlightedText, Qt::white);
    Ausdruck_Edit->setPalette(marked);
    // Focus first: a line edit drops its selection when it loses the focus.
    Ausdruck_Edit->setFocus(Qt::OtherFocusReason);
    if (at < Ausdruck_Edit->text().size())
        Ausdruck_Edit->setSelection(at, 1);
    else
        Ausdruck_Edit->setCursorPosition(at);
}

QString SolutionCheck::NotationText()
{
    QStringList lines;
    for (const char* line : exact::kNotationLines)
        lines << QString::fromUtf8(line);
    return lines.join(QLatin1Char('\n'));
}

QPalette SolutionCheck::Muted() const
{
    QPalette muted = palette();
    muted.setColor(QPalette::WindowText, muted.color(QPalette::Disabled, QPalette::WindowText));
    return muted;
}

void SolutionCheck::ShowVerdict(const QString& text, bool error)
{
    QPalette colours = palette();
    if (error)
        colours.setColor(QPalette::WindowText, Colour::kCheckErrorText);
    Urteil_Label->setPalette(colours);
    Urteil_Label->setText(text);
    // The name says what the label is; the verdict itself is read as its description.
    Urteil_Label->setAccessibleDescription(text);
    Ausdruck_Edit->setAccessibleDescription(text);
    // The first line, whether the answer is right, is the one to see first.
    Urteil_Area->verticalScrollBar()->setValue(0);
    Ausdruck_Edit->setPalette(palette());
}

}  // namespace termwerk::ui
