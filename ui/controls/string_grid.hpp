#pragma once
// A grid of texts with one fixed header row and column and an in-place
// editor that is always shown on the current cell.
//
// The handlers rely on this order of events:
//   - OnKeyPress sees each typed character before the editor does and may
//     replace it or cancel it (set it to NUL); it may also move the current
//     cell, and the character then goes to the editor of the new cell, where
//     it replaces the text wherever the text cursor stands;
//   - text that reaches the editor another way (Ctrl+V, Shift+Insert, the
//     menu's paste, a middle click, a drop) follows one rule: a single "0"
//     or "1" is typed as its key (press and release), anything else is
//     refused; any other change of the text (undo, redo) is taken back;
//   - Delete is no character: it empties the cell, as an edit;
//   - OnSetEditText runs after an edit has stored the editor's text in the
//     cell; what the handler writes into the cell shows in the editor;
//   - OnKeyUp gets the key code (see key_codes.hpp) and may clear it to 0;
//     it runs once per key press, and once for a key held down (not for
//     its repeats);
//   - OnClick runs after a mouse click has moved the current cell.
// Cells are addressed as (column, row) with the fixed ones included.

#include <QPersistentModelIndex>
#include <QTableView>
#include <map>

#include "grid_editor_delegate.hpp"
#include "handler_guard.hpp"
#include "notify_event.hpp"

class QKeyEvent;
class QLineEdit;

namespace termwerk::ui {

class GridModel;

class StringGrid : public QTableView, private GridEditorHost {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent);

    // How the handlers below are run (ui/controls/handler_guard.hpp).
    void SetHandlerGuard(HandlerGuard guard) { guard_ = std::move(guard); }

    int ColCount() const;
    int RowCount() const;
    // Texts of cells that remain are kept; the current cell is clamped.
    void SetColCount(int cols);
    void SetRowCount(int rows);
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // Cells written while an Update lives are shown (and announced to
    // assistive technologies) as one change when the outermost one ends.
    class Update {
    public:
        explicit Update(StringGrid& grid);
        ~Update();
        Update(const Update&) = delete;
        Update& operator=(const Update&) = delete;

    private:
        StringGrid& grid_;
    };

    // The current cell; never a fixed one.
    int Col() const { return col_; }
    int Row() const { return row_; }
    // Throw std::out_of_range for a fixed cell or one outside the grid.
    void SetCol(int col);
    void SetRow(int row);

    // Gives the keyboard focus to the grid, that is to its editor.
    void SetFocus();

    QLineEdit* Editor() const { return editor_; }
    // Where a data cell is in viewport coordinates; scrolls it into view.
    QRect ShowCell(int col, int row);

    std::function<void(QObject* Sender, QChar& Key)> OnKeyPress;
    std::function<void(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)> OnKeyUp;
    std::function<void(QObject* Sender, int ACol, int ARow, const QString& Value)> OnSetEditText;
    NotifyEvent OnClick;
    NotifyEvent OnMouseDown;
    NotifyEvent OnMouseEnter;
    NotifyEvent OnMouseActivate;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateEditorGeometries() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void AttachEditor(QLineEdit* editor, const QModelIndex& index) override;
    bool EditorKeyPress(QLineEdit* editor, QKeyEvent* event) override;
    bool EditorKeyRelease(QKeyEvent* event) override;
    void EditorClicked() override;
    void EditorTextEdited(QLineEdit* editor, const QString& text) override;
    void TextArrived(QLineEdit* editor, const QString& text) override;
    void TakeBackText(QLineEdit* editor);
    static quint32 KeyIdentity(const QKeyEvent& event);

    void Reshape(int cols, int rows);
    void ApplyCurrentCell();
    void MoveEditorTo(const QModelIndex& index);
    bool FocusInGrid() const;
    void ParkFocus();
    void FocusEditorIfVisible(bool focusWanted);

    GridModel* model_;
    GridEditorDelegate* delegate_;
    HandlerGuard guard_ = RunUnguarded;
    QWidget* corner_ = nullptr;
    QLineEdit* editor_ = nullptr;
    QPersistentModelIndex editorIndex_;
    int col_ = 1;
    int row_ = 1;
    bool replaying_ = false;
    bool pressOnCell_ = false;
    std::map<quint32, int> pressedCodes_;  // native scan code -> key code at press

    // Keyboards repeat a held key no faster than this.
    static constexpr quint64 kShortestRepeatIntervalMs = 5;
    std::map<quint32, quint64> lastPressAt_;  // KeyIdentity -> time stamp of its last press, ms
};

}  // namespace termwerk::ui
