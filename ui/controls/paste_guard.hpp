#pragma once
// Text edits that refuse a paste or drop with nothing in it.
//
// Qt 6.4 crashes in QWidgetTextControl::insertFromMimeData when an editable
// QTextEdit or QPlainTextEdit pastes from a clipboard nobody owns: the X11
// clipboard then hands over a source with no formats at all. Refusing such a
// source here keeps it away from Qt's own code; anything with content is
// inserted as before.

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

inline bool HasPasteContent(const QMimeData* source)
{
    return source && !source->formats().isEmpty();
}

template <class TextEdit>
class PasteGuarded : public TextEdit {
public:
    using TextEdit::TextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        return HasPasteContent(source) && TextEdit::canInsertFromMimeData(source);
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        if (HasPasteContent(source))
            TextEdit::insertFromMimeData(source);
    }
};

using GuardedTextEdit = PasteGuarded<QTextEdit>;
using GuardedPlainTextEdit = PasteGuarded<QPlainTextEdit>;
