/*
 * Keeps the panel grids, controls and results in step without any window. Setters store what a
 * model file or a slider gives; fullUpdate turns the grid texts into panel tables, and recompute
 * runs the computation on those tables and then redraws the plan.
 */
#include "cli/headless.h"

#include "calc/run.h"

namespace cli {

HeadlessWindow::HeadlessWindow(catalogue::Loaded loaded) : catalogue(std::move(loaded.catalogue)) {
    model::LabelPanelGrid(wingGrid);
    model::LabelPanelGrid(stabGrid);
    controls.profile = std::move(loaded.current);
}

void HeadlessWindow::setProfile(const catalogue::Choice& choice) {
    profileComboText = choice.comboText;
    controls.profile = choice.current;
}

// Storing a row computes nothing; the tables follow at the next fullUpdate.
void HeadlessWindow::setPanelRow(files::Surface surface, int row, const files::PanelRow& cells) {
    model::PanelGrid& grid = surface == files::Surface::Wing ? wingGrid : stabGrid;
    for (int c = 1; c <= 4; ++c) grid.setCell(c, row, cells[c - 1]);
}

void HeadlessWindow::setTailType(calc::TailType type, const std::string& vAngleText) {
    if (type == calc::TailType::V) controls.vAngle = vAngleText;
    vAngleEnabled = type == calc::TailType::V;
    // With the type unchanged no update runs, so a new V angle stored above waits for the next
    // computation.
    if (controls.tail == type) return;
    // A radio button checked from code runs its click handling, as a user's click does.
    controls.tail = type;
    fullUpdate();
}

void HeadlessWindow::fullUpdate() {
    model::ReadPanelGrid(wingGrid, wingPanels);
    model::ReadPanelGrid(stabGrid, stabPanels);
    recompute();
}

void HeadlessWindow::setCgSliderPosition(int position) {
    // A slider move skips the grids and computes from the tables of the last fullUpdate.
    if (controls.cgSlider.setPosition(position)) recompute();
}

void HeadlessWindow::setLiftSliderPosition(int position) {
    if (controls.liftSlider.setPosition(position)) recompute();
}

void HeadlessWindow::recompute() {
    computing_ = true;
    calc::RunComputation(wingPanels, stabPanels, controls, results, values);
    computing_ = false;
    // The plan is drawn from results, so it must come after the computation that fills them.
    plan.BTraceClick(wingPanels, stabPanels, results, controls.distance);
}

}  // namespace cli
