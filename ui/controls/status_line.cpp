#include "status_line.hpp"

#include <QLabel>

namespace termwerk::ui {

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent), text_(new QLabel(this))
{
    setSizeGripEnabled(false);
    // A label rather than showMessage(): assistive technologies read a
    // label's text as its name, and a label can be repainted on its own.
    addWidget(text_, 1);
}

QString StatusLine::SimpleText() const { return text_->text(); }

void StatusLine::SetSimpleText(const QString& text)
{
    text_->setText(text);
    repaint();
    text_->repaint();
}

}  // namespace termwerk::ui
