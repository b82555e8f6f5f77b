/*
 * Turns a model's texts into the bytes of a line-oriented file and back, where a line's meaning
 * comes from its position. Writing gathers the whole list of lines, checks it and encodes it last,
 * so a refusal yields no bytes. Reading takes the lines in the same order through one forward
 * cursor and hands each on to the target before the next is read.
 */
#include "files/model_file.h"

#include <algorithm>

#include "aero/error.h"
#include "model/numbers.h"
#include "model/text_file.h"

namespace files {

namespace {

void refuseLineBreak(const std::string& text) {
    if (text.find_first_of("\r\n") != std::string::npos)
        throw aero::Quoting(words::Id::LineBreakInText, text);
}

// Ends each cell with ";", the last one too: cells 12, 3, 2 and 0 give "12;3;2;0;". A ";" inside a
// cell would shift the cells after it on reading.
std::string rowLine(const PanelRow& row) {
    std::string line;
    for (const std::string& cell : row) {
        refuseLineBreak(cell);
        if (cell.find(';') != std::string::npos)
            throw aero::Quoting(words::Id::SeparatorInCell, cell);
        line += cell + ';';
    }
    return line;
}

// Indexes without checking, so it relies on SplitFields giving at least the four fields asked for.
PanelRow rowOf(std::string_view line) {
    const auto fields = catalogue::SplitFields(line, 4);
    return {fields[0], fields[1], fields[2], fields[3]};
}

// The file's lines, handed out one at a time; running out is an error naming the line expected.
class Lines {
public:
    Lines(std::string_view bytes, std::string_view fileName)
        : lines_(model::SplitLines(model::DecodeCp1252(bytes))), fileName_(fileName) {}

    bool atEnd() const { return next_ == lines_.size(); }
    const std::string& take(words::Id messageAtEnd) {
        if (atEnd()) throw aero::Error(messageAtEnd, {fileName_});
        // The reference outlives later calls, since lines_ does not change after construction.
        return lines_[next_++];
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::string fileName_;
};

}  // namespace

std::vector<PanelRow> RowsToSave(const model::PanelGrid& grid) {
    int rows = 1;
    // A later filled row overrides an earlier one, so blank rows in between are kept: text in rows
    // 1 and 3 alone gives three rows.
    for (int r = 2; r <= model::MaxPanels; ++r)
        for (int c = 1; c <= 4; ++c)
            if (!grid.cell(c, r).empty()) rows = r;
    std::vector<PanelRow> out(rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 4; ++c) out[r - 1][c - 1] = grid.cell(c, r);
    return out;
}

std::string TailAngleLine(calc::TailType type, const std::string& vAngleText) {
    return type == calc::TailType::V ? vAngleText : std::string(FlatTailAngle);
}

std::string WriteModelFile(const ModelTexts& model) {
    std::vector<std::string> lines = {model.gliderName, model.profileName, model.mass};
    for (const PanelRow& row : model.wingRows) lines.push_back(rowLine(row));
    lines.emplace_back(StabLine);
    lines.push_back(model.tailAngle);
    lines.push_back(model.distance);
    for (const PanelRow& row : model.stabRows) lines.push_back(rowLine(row));
    // The row cells have passed this already; here it covers the name, profile, mass, angle and
    // distance, where a line break would shift every later line.
    for (const std::string& line : lines) refuseLineBreak(line);
    return model::EncodeTextLines(lines);
}

void OpenModel(std::string_view bytes, std::string_view fileName,
               const catalogue::ProfileCatalogue& catalogue, OpenTarget& target) {
    Lines lines(bytes, fileName);

    target.setGliderName(lines.take(words::Id::EndsBeforeStab));
    target.setProfile(catalogue::ChoisirProfil(catalogue, lines.take(words::Id::EndsBeforeStab)));
    target.setMassText(lines.take(words::Id::EndsBeforeStab));

    for (int row = 1;; ++row) {
        const std::string& line = lines.take(words::Id::EndsBeforeStab);
        // A saved row holds four ";", so it can't be taken for this marker.
        if (line == StabLine) break;
        // The grid has five rows; a longer section (never written by Save) is cut there.
        if (row <= model::MaxPanels) target.setPanelRow(Surface::Wing, row, rowOf(line));
    }

    // Read with the number grammar rather than as a whole number, so that a V angle saved with
    // decimals opens again.
    const std::string& angle = lines.take(words::Id::EndsBeforeTailAngle);
    // Compares the value, not the text: "180.0" is a cross tail too.
    if (model::TextToReal(angle) == 180)
        target.setTailType(calc::TailType::Cross, {});
    else
        target.setTailType(calc::TailType::V, angle);

    target.setDistanceText(lines.take(words::Id::EndsBeforeDistance));

    for (int row = 1; !lines.atEnd();) {
        // The loop condition guarantees a line, so the empty message id is not used.
        const std::string& line = lines.take({});
        if (line == StabLine) continue;
        if (row <= model::MaxPanels) target.setPanelRow(Surface::Stab, row, rowOf(line));
        ++row;
    }

    // Has to follow the last tail row: an update set off by setTailType ran before the distance
    // and tail rows were read.
    target.fullUpdate();
    target.setCgSliderPosition(OpenCgPosition);
}

void OpenModelFile(const std::filesystem::path& path, const catalogue::ProfileCatalogue& catalogue,
                   OpenTarget& target) {
    OpenModel(model::ReadFileBytes(path, MaxModelBytes), path.string(), catalogue, target);
}

std::vector<std::string> ReadShownLines(const std::filesystem::path& path) {
    std::vector<std::string> lines = model::ReadTextLines(path, MaxShownBytes);
    if (lines.size() > MaxShownLines) throw aero::Error(words::Id::TooManyLines, {path.string()});
    return lines;
}

std::string OpenedCaption(std::string_view title, std::string_view path) {
    // The slash is kept: "/a/b.ail" shows as "/b.ail", while a path without one is shown whole.
    const std::size_t slash = path.rfind('/');
    return std::string(title) + "      ...." +
           std::string(slash == std::string_view::npos ? path : path.substr(slash));
}

}  // namespace files
