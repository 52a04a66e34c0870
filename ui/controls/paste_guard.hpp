#pragma once
// Text edits that refuse a paste or drop with nothing in it, and, where a
// limit is set, one longer than the limit.
//
// Qt 6.4 crashes in QWidgetTextControl::insertFromMimeData when an editable
// QTextEdit or QPlainTextEdit pastes from a clipboard nobody owns: the X11
// clipboard then hands over a source with no formats at all. Refusing such a
// source here keeps it away from Qt's own code; anything with content is
// inserted as before.
//
// Laying out pasted text costs Qt far more than linear time in its length
// (docs/benchmarks.md has the figures); a control whose text is the program's own sets a limit so that a stray paste
// cannot hang the window.

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace termwerk::ui {

inline bool HasPasteContent(const QMimeData* source) { return source && !source->formats().isEmpty(); }

template <class TextEdit>
class PasteGuarded : public TextEdit {
public:
    using TextEdit::TextEdit;

    // Pastes and drops of more characters than this are refused; 0 for no limit.
    void SetPasteLimit(qsizetype characters) { pasteLimit_ = characters; }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        return Acceptable(source) && TextEdit::canInsertFromMimeData(source);
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        if (Acceptable(source))
            TextEdit::insertFromMimeData(source);
    }

private:
    bool Acceptable(const QMimeData* source) const
    {
        if (!HasPasteContent(source))
            return false;
        return pasteLimit_ == 0 || (source->text().size() <= pasteLimit_ && source->html().size() <= pasteLimit_);
    }

    qsizetype pasteLimit_ = 0;
};

using GuardedTextEdit = PasteGuarded<QTextEdit>;
using GuardedPlainTextEdit = PasteGuarded<QPlainTextEdit>;

}  // namespace termwerk::ui
