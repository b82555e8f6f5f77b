#pragma once
// A panel grid as a spreadsheet user expects it: a fixed title row and number column, and twenty
// cells that always show their editor. Tab moves from cell to cell (past the last cell to the next
// control), Up and Down move between rows, Left and Right leave a cell at its ends.
//
// The grid reports every key release of a cell, after the key has taken effect: for a Tab the current
// cell is already the next one. Texts set from code report nothing.

#include <QFrame>
#include <array>
#include <functional>

#include "model/panels.h"

class QKeyEvent;
class QLabel;
class QLineEdit;

namespace app {

class PanelGridWidget final : public QFrame {
    Q_OBJECT

public:
    // `name` is the grid's object name; its cells are named name_column_row.
    PanelGridWidget(const QString& name, QWidget* parent);

    // (column, row) as in model::PanelGrid; column 0 and row 0 are the fixed titles.
    QString text(int column, int row) const;
    void setText(int column, int row, const QString& text);
    int currentColumn() const { return currentColumn_; }
    int currentRow() const { return currentRow_; }

    model::PanelGrid texts() const;
    void setTexts(const model::PanelGrid& grid);

    // The editor of an editable cell (1..4, 1..5), for the tab order and for tests.
    QLineEdit* editor(int column, int row) const;

    std::function<void(const QKeyEvent& release)> onKeyReleased;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(int column, int row);

    std::array<std::array<QLabel*, model::PanelGrid::Columns>, model::PanelGrid::Rows> fixed_{};
    std::array<std::array<QLineEdit*, model::PanelGrid::Columns>, model::PanelGrid::Rows> cells_{};
    int currentColumn_ = 1;
    int currentRow_ = 1;
};

}  // namespace app
