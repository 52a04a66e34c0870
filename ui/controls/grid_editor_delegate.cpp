#include "grid_editor_delegate.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "string_grid.hpp"

GridEditorDelegate::GridEditorDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* GridEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    StringGrid* grid = grid_;
    connect(editor, &QLineEdit::textEdited, grid, [grid, editor](const QString& text) {
        grid->EditorTextEdited(editor, text);
    });
    grid->AttachEditor(editor, index);
    return editor;
}

void GridEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // Equal while the user types; rewriting it would move the cursor.
    if (line->text() == text)
        return;
    line->setText(text);
    line->selectAll();
}

void GridEditorDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

void GridEditorDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool GridEditorDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (!editor)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return grid_->EditorKeyPress(editor, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        // The line edit accepts releases, so the grid would never see them.
        return grid_->EditorKeyRelease(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            grid_->EditorClicked();
        return false;
    default:
        // Focus loss included: the base delegate would commit once more.
        return false;
    }
}
