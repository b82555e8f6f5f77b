/*
 * Builds a grid of labels and line edits at fixed positions and makes the keyboard move through it
 * like a spreadsheet. Row 0 and column 0 are labels, the rest editors, and text access picks
 * between the two by position. The grid filters the events of its editors: focus and key release
 * set the current cell, arrow keys move the focus, and releases go to the callback.
 */
#include "app/panel_grid.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "app/platform.h"

namespace app {

namespace {

constexpr int CellWidth = 52;
constexpr int CellHeight = 24;
constexpr int Line = 1;

// Each cell is preceded by a one-pixel line. Column 1 starts at 1 + 53 = 54 and covers 54 to 105;
// pixel 106 is the line, and column 2 starts at 107.
QRect cellRect(int column, int row) {
    return {Line + column * (CellWidth + Line), Line + row * (CellHeight + Line), CellWidth, CellHeight};
}

}  // namespace

PanelGridWidget::PanelGridWidget(const QString& name, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // The grid lines are not drawn: they are the widget's background, in the Mid colour, showing
    // between the cells.
    QPalette lines = palette();
    lines.setColor(QPalette::Window, palette().color(QPalette::Mid));
    setPalette(lines);
    for (int r = 0; r < model::PanelGrid::Rows; ++r) {
        for (int c = 0; c < model::PanelGrid::Columns; ++c) {
            // Each position fills just one of the two arrays and stays null in the other, so every
            // access must test for row 0 or column 0 first.
            if (r == 0 || c == 0) {
                auto* label = new QLabel(this);
                label->setAlignment(Qt::AlignCenter);
                label->setAutoFillBackground(true);
                label->setBackgroundRole(QPalette::Button);
                label->setGeometry(cellRect(c, r));
                fixed_[r][c] = label;
                continue;
            }
            auto* cell = new QLineEdit(this);
            cell->setObjectName(QStringLiteral("%1_%2_%3").arg(objectName()).arg(c).arg(r));
            cell->setFrame(false);
            cell->setGeometry(cellRect(c, r));
            cell->installEventFilter(this);
            cells_[r][c] = cell;
        }
    }
    for (int r = 1; r < model::PanelGrid::Rows; ++r)
        for (int c = 1; c < model::PanelGrid::Columns; ++c) {
            // Row by row: the last editable column leads to column 1 of the next row, and the last
            // cell has no successor here.
            QLineEdit* next = c + 1 < model::PanelGrid::Columns ? cells_[r][c + 1]
                              : r + 1 < model::PanelGrid::Rows  ? cells_[r + 1][1]
                                                                : nullptr;
            if (next) setTabOrder(cells_[r][c], next);
        }
    // Giving the focus to the grid itself lands in its first editable cell.
    setFocusProxy(cells_[1][1]);
    setCursor(Qt::PointingHandCursor);
}

QString PanelGridWidget::text(int column, int row) const {
    if (row == 0 || column == 0) return fixed_[row][column]->text();
    return cells_[row][column]->text();
}

void PanelGridWidget::setText(int column, int row, const QString& text) {
    if (row == 0 || column == 0)
        fixed_[row][column]->setText(text);
    else
        cells_[row][column]->setText(text);
}

model::PanelGrid PanelGridWidget::texts() const {
    model::PanelGrid grid;
    for (int r = 0; r < model::PanelGrid::Rows; ++r)
        for (int c = 0; c < model::PanelGrid::Columns; ++c) grid.setCell(c, r, text(c, r).toStdString());
    return grid;
}

// Writes the titles as well as the cells. A cell whose text differs emits textChanged, but
// onKeyReleased is not called.
void PanelGridWidget::setTexts(const model::PanelGrid& grid) {
    for (int r = 0; r < model::PanelGrid::Rows; ++r)
        for (int c = 0; c < model::PanelGrid::Columns; ++c)
            setText(c, r, QString::fromStdString(grid.cell(c, r)));
}

// Null for a title position; setText() and text() are the way to reach those.
QLineEdit* PanelGridWidget::editor(int column, int row) const { return cells_[row][column]; }

// Stays put at the grid's edges.
void PanelGridWidget::moveTo(int column, int row) {
    if (column >= 1 && column < model::PanelGrid::Columns && row >= 1 && row < model::PanelGrid::Rows)
        cells_[row][column]->setFocus(Qt::OtherFocusReason);
}

bool PanelGridWidget::eventFilter(QObject* watched, QEvent* event) {
    auto* cell = qobject_cast<QLineEdit*>(watched);
    if (!cell) return QFrame::eventFilter(watched, event);
    int column = 0;
    int row = 0;
    // Finds the cell's position by pointer, as the editor does not carry it.
    for (int r = 1; r < model::PanelGrid::Rows; ++r)
        for (int c = 1; c < model::PanelGrid::Columns; ++c)
            if (cells_[r][c] == cell) column = c, row = r;

    switch (event->type()) {
        case QEvent::FocusIn:
            currentColumn_ = column;
            currentRow_ = row;
            // Typing then replaces the old text. It also means that Right in a filled cell just
            // reached first drops the selection, and only the next Right leaves the cell.
            cell->selectAll();
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // With Shift or Ctrl, Left and Right stay with the editor for selecting and moving by
            // words. Up and Down ignore these modifiers.
            const bool plain = !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
            const bool atStart = plain && cell->cursorPosition() == 0 && !cell->hasSelectedText();
            const bool atEnd =
                plain && cell->cursorPosition() == cell->text().size() && !cell->hasSelectedText();
            // Up and Down always move; Left and Right only leave a cell at its ends.
            int toColumn = column;
            int toRow = row;
            if (key->key() == Qt::Key_Up)
                toRow = row - 1;
            else if (key->key() == Qt::Key_Down)
                toRow = row + 1;
            else if (key->key() == Qt::Key_Left && atStart)
                toColumn = column - 1;
            else if (key->key() == Qt::Key_Right && atEnd)
                toColumn = column + 1;
            else
                break;  // the editor's own key
            // The key is consumed even if moveTo() finds no cell there, so Up in row 1 has no
            // effect at all.
            moveTo(toColumn, toRow);
            return true;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // One release per key stroke, as the key-up event of a held key comes once.
            if (key->isAutoRepeat()) break;
            // The cell that receives the release holds the focus: after a Tab, the next cell.
            currentColumn_ = column;
            currentRow_ = row;
            // The position is set first, so the callback can read the current cell. The release is
            // consumed even when no callback is set.
            if (onKeyReleased) onKeyReleased(*key);
            return true;
        }
        default:
            break;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace app
