#pragma once
// Makes the in-place editor of a grid and routes the editor's events to the
// grid before the editor sees them. The grid (StringGrid) is known to the
// delegate only as the host of its editors, so that neither includes the
// other.
//
// The base delegate's own event handling is never used: it commits and
// closes the editor on Enter, Tab, Escape and focus loss and moves to the
// next cell, none of which fits an editor that is always shown and whose
// text reaches the cell on every change.

#include <QStyledItemDelegate>

class QKeyEvent;
class QLineEdit;

namespace termwerk::ui {

// What the delegate asks of the grid whose editors it makes.
class GridEditorHost {
public:
    virtual void AttachEditor(QLineEdit* editor, const QModelIndex& index) = 0;
    // True when the grid has taken the event, so the editor never sees it.
    virtual bool EditorKeyPress(QLineEdit* editor, QKeyEvent* event) = 0;
    virtual bool EditorKeyRelease(QKeyEvent* event) = 0;
    virtual void EditorClicked() = 0;
    virtual void EditorTextEdited(QLineEdit* editor, const QString& text) = 0;
    // Text that arrived by a paste, a middle click or a drop.
    virtual void TextArrived(QLineEdit* editor, const QString& text) = 0;

protected:
    ~GridEditorHost() = default;
};

class GridEditorDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridEditorDelegate(GridEditorHost* grid, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // Edits are stored as they happen; nothing is left to commit.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    GridEditorHost* grid_;
};

}  // namespace termwerk::ui
