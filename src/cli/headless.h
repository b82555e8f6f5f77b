#pragma once
// The window without a window: the two panel grids and their tables, the inputs and result fields as
// plain values, the catalogue and the current airfoil. It opens a model through the same path as the
// window's Open command, and its full update is the window's: both grids read, the one computation
// run, then the planform drawing.

#include <string>

#include "calc/plain_controls.h"
#include "calc/values.h"
#include "catalogue/catalogue.h"
#include "files/model_file.h"
#include "model/panels.h"
#include "view/plan.h"

namespace cli {

class HeadlessWindow final : public files::OpenTarget {
public:
    // The state after start-up with this catalogue: labelled empty grids, the catalogue's current airfoil.
    explicit HeadlessWindow(catalogue::Loaded loaded);

    void setGliderName(const std::string& text) override { controls.gliderNameText = text; }
    void setProfile(const catalogue::Choice& choice) override;
    void setMassText(const std::string& text) override { controls.mass = text; }
    void setPanelRow(files::Surface surface, int row, const files::PanelRow& cells) override;
    void setTailType(calc::TailType type, const std::string& vAngleText) override;
    void setDistanceText(const std::string& text) override { controls.distance = text; }
    void fullUpdate() override;
    void setCgSliderPosition(int position) override;

    // Moves the lift slider as a user would: a position that changes recomputes.
    void setLiftSliderPosition(int position);

    // True from the start of a computation run until it returns: still true after a run that threw,
    // which tells a computation error from an error in reading the file.
    bool inComputation() const { return computing_; }

    model::PanelGrid wingGrid;  // GAile
    model::PanelGrid stabGrid;  // GStab
    model::PanelTable wingPanels;
    model::PanelTable stabPanels;
    calc::PlainControls controls;
    calc::Results results;
    calc::RunValues values;
    view::Plan plan;  // I_Plan and its legends
    catalogue::ProfileCatalogue catalogue;
    std::string profileComboText = "Choix du Profil";  // CBProfils
    bool vAngleEnabled = false;                        // E_AngleStab

private:
    void recompute();
    bool computing_ = false;
};

}  // namespace cli
