#pragma once
// The model file ".ail": the texts of the window's inputs, one a line, in Windows-1252 with CR LF.
//
//   glider name / airfoil name / mass / wing rows "a;b;c;d;" / "Stab" / tail angle ("180" unless
//   V-tail) / distance / tail rows
//
// Saving: the session gathers ModelTexts (RowsToSave, TailAngleLine) and WriteModelFile turns them into
// bytes, or refuses before anything is written. Opening: OpenModel walks the file's lines and applies
// them to an OpenTarget (session::Session, behind the window, the page and the report command) in the
// order of the Open command, then runs the full update and sets the CG slider.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "words/words.h"
#include <vector>

#include "calc/run.h"
#include "catalogue/catalogue.h"
#include "model/panels.h"

namespace files {

namespace msg {
// %s is replaced by the file's name.
inline constexpr std::string_view EndsBeforeStab = words::French(words::Id::EndsBeforeStab);
inline constexpr std::string_view EndsBeforeTailAngle = words::French(words::Id::EndsBeforeTailAngle);
inline constexpr std::string_view EndsBeforeDistance = words::French(words::Id::EndsBeforeDistance);
// %s is replaced by the text.
inline constexpr std::string_view LineBreakInText = words::French(words::Id::LineBreakInText);
inline constexpr std::string_view SeparatorInCell = words::French(words::Id::SeparatorInCell);
// %s is replaced by the file's path.
inline constexpr std::string_view TooManyLines = words::French(words::Id::TooManyLines);
}  // namespace msg

// Larger files are refused unread: a model is a few hundred bytes, and the window must never stall
// on a file chosen by mistake (a name of a million characters takes it seconds to show).
inline constexpr std::size_t MaxModelBytes = 64 * 1024;
// "Afficher" shows any file, a whole catalogue included; what costs the window is its lines.
inline constexpr std::size_t MaxShownBytes = 1024 * 1024;
inline constexpr std::size_t MaxShownLines = 10000;

inline constexpr std::string_view StabLine = "Stab";
// The tail-angle line of a T-tail or a cross tail; read back as a cross tail.
inline constexpr std::string_view FlatTailAngle = "180";
// Where Open leaves the CG slider.
inline constexpr int OpenCgPosition = 13;
// The model folder below the start directory, and the extension Save adds to a bare name: lower case,
// as the example files, on file systems where "Pente.AIL" and "Pente.ail" are two files.
inline constexpr std::string_view ModelFolder = "Voilures";
inline constexpr std::string_view DefaultExtension = "ail";
inline constexpr std::string_view DialogFilter = words::French(words::Id::ModelFileFilter);

enum class Surface { Wing, Stab };

// Columns 1 to 4 of a grid row: span, root chord, tip chord, sweep, as typed.
using PanelRow = std::array<std::string, 4>;

struct ModelTexts {
    std::string gliderName;   // ENomPlaneur
    std::string profileName;  // the text CBProfils shows
    std::string mass;         // E_Masse
    std::vector<PanelRow> wingRows;
    std::string tailAngle;  // TailAngleLine
    std::string distance;   // E_BaBa
    std::vector<PanelRow> stabRows;
    friend bool operator==(const ModelTexts&, const ModelTexts&) = default;
};

// Rows 1 to the last row holding any text, at least one: every row the user typed and sees, whether or
// not a full update has read it since.
std::vector<PanelRow> RowsToSave(const model::PanelGrid& grid);

// The V-angle text for a V-tail, FlatTailAngle for the others.
std::string TailAngleLine(calc::TailType type, const std::string& vAngleText);

// The file's bytes: Windows-1252, every line ended by CR LF. Throws aero::Error, and so writes nothing,
// for a character outside the code page (model::msg::NotInCodePage), a text with a line break
// (LineBreakInText) or a cell holding ";" (SeparatorInCell): those would not read back as saved.
std::string WriteModelFile(const ModelTexts& model);

// What Open fills in, implemented by session::Session. Each call sets the control's text as code
// does, which runs no handler; setTailType is the exception.
class OpenTarget {
public:
    virtual ~OpenTarget() = default;

    virtual void setGliderName(const std::string& text) = 0;       // ENomPlaneur
    virtual void setProfile(const catalogue::Choice& choice) = 0;  // CBProfils text, SGProfils row 1
    virtual void setMassText(const std::string& text) = 0;         // E_Masse
    // Columns 1 to 4 of `row` (1 to 5) of GAile or GStab.
    virtual void setPanelRow(Surface surface, int row, const PanelRow& cells) = 0;
    // Cross: E_AngleStab disabled (its text kept), RBStabV unchecked, RBStabCroix checked.
    // V: vAngleText into E_AngleStab, enabled, RBStabV checked. When that changes which button is
    // checked, the button's click handling runs at once, full update included, on the model as
    // read so far.
    virtual void setTailType(calc::TailType type, const std::string& vAngleText) = 0;
    virtual void setDistanceText(const std::string& text) = 0;  // E_BaBa

    // Read both grids into the tables, compute, draw.
    virtual void fullUpdate() = 0;
    // SBCdG; a position that changes runs the slider's recompute.
    virtual void setCgSliderPosition(int position) = 0;
};

// Opens a model: the target's grids and tables are expected cleared (ClearPanelGrid, as Open does
// before its dialog). Applies the lines in the order of the Open command (name, airfoil looked up with
// ChoisirProfil, mass, wing rows, tail type, distance, tail rows), then runs the full update and puts
// the CG slider at OpenCgPosition. Rows past the fifth of a section are ignored, a "Stab" line in the
// tail section is skipped. Stops at the first problem with what was applied kept, throwing
// aero::Error: a file ending before its "Stab", tail-angle or distance line (messages naming
// `fileName`), a tail angle that is not a number (TextToReal's message), or whatever the target's
// full updates throw. The caption stays with the caller.
void OpenModel(std::string_view bytes, std::string_view fileName,
               const catalogue::ProfileCatalogue& catalogue, OpenTarget& target);

// The same, reading the file first (model::ReadFileBytes' errors, MaxModelBytes at most); messages
// name the path as given.
void OpenModelFile(const std::filesystem::path& path, const catalogue::ProfileCatalogue& catalogue,
                   OpenTarget& target);

// The lines "Afficher" shows, in UTF-8: at most MaxShownBytes (model::ReadFileBytes' errors) and
// MaxShownLines (TooManyLines).
std::vector<std::string> ReadShownLines(const std::filesystem::path& path);

// The window's caption after Open: the title, "      ....", then the path from its last "/" on.
std::string OpenedCaption(std::string_view title, std::string_view path);

}  // namespace files
