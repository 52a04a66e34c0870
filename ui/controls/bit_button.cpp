/*
 * A user's click and a call of Click() both end in OnClick, run through the guard; a disabled
 * button ignores either.
 */
#include "bit_button.hpp"

namespace termwerk::ui {

BitButton::BitButton(const QString& caption, QStyle::StandardPixmap glyph, QWidget* parent)
    : QPushButton(caption, parent)
{
    QIcon icon = style()->standardIcon(glyph, nullptr, this);
    // A style may lack the retry glyph; the reload icon replaces it.
    if (icon.isNull() && glyph == QStyle::SP_DialogRetryButton)
        icon = style()->standardIcon(QStyle::SP_BrowserReload, nullptr, this);
    setIcon(icon);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void BitButton::Click()
{
    if (!isEnabled())
        return;
    guard_([this] {
        if (OnClick)
            OnClick(this);
    });
}

}  // namespace termwerk::ui
