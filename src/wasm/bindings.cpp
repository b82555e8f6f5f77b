// The web page's module: a session per page, its events forwarded from JavaScript, its state handed
// back as plain objects. Nothing here decides anything the session does not.
//
// Texts cross as UTF-8; file bytes (models in Windows-1252, catalogues, ".dat" files) cross as
// Uint8Array both ways, so no byte is re-encoded on the way.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/airfoil_entry.h"
#include "catalogue/catalogue.h"
#include "cli/json.h"
#include "model/format.h"
#include "session/session.h"
#include "session/tool_texts.h"
#include "session/units.h"
#include "view/flying_wing_view.h"
#include "view/svg.h"

namespace {

using emscripten::val;

// The memory view aliases the module's own heap and goes stale once `bytes` dies or the heap
// grows, so what is returned is a copy that JavaScript owns. The cast to unsigned char keeps bytes
// from 0x80 up as 128 to 255, where plain char could give negative numbers.
val bytesArray(const std::string& bytes) {
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())))
        .call<val>("slice");
}

// Works for a vector or a fixed array alike, as long as its elements are std::string. Order is
// kept, and an empty container gives an empty array, not null.
template <class Container>
val textArray(const Container& texts) {
    val out = val::array();
    for (const std::string& text : texts) out.call<void>("push", text);
    return out;
}

// 0 is the wing; every other number, negative ones included, is taken as the stab.
files::Surface surfaceOf(int surface) { return surface == 0 ? files::Surface::Wing : files::Surface::Stab; }

// The range test comes before the cast, so a number that names no unit falls back to millimetres:
// 3 is cast, 4 and -1 are not.
session::Unit unitOf(int unit) {
    return unit >= 0 && unit <= 3 ? static_cast<session::Unit>(unit) : session::Unit::Millimetre;
}

// A fresh object is made on each turn, since pushing one shared object would leave every entry
// showing the last line.
val linesArray(const std::vector<session::ToolLine>& lines) {
    val out = val::array();
    for (const session::ToolLine& line : lines) {
        val item = val::object();
        item.set("label", line.label);
        item.set("value", line.value);
        out.call<void>("push", item);
    }
    return out;
}

// Owns the session and a cache of the last picture handed out. Events go in through the type,
// press, click, pick and move methods, which return nothing; the page then reads their effect
// through state() and drawing(). Numbers that stand for an enumerator are mapped or checked on the
// way in, while other numbers and texts are forwarded as they come.
class WebSession {
public:
    // The catalogue is parsed before the session is built from it, so an exception from the parse
    // leaves no session at all. `drawn_` starts empty, which makes the first drawing() report a
    // change.
    explicit WebSession(const std::string& catalogueBytes) : s_(catalogue::ParseCatalogue(catalogueBytes)) {}

    // "fr" or "en": every text the module hands out from then on, and those on show, in it.
    void setLanguage(const std::string& code) {
        // A code that names no language is ignored and the current one stays.
        if (const std::optional<words::Language> language = words::LanguageFromCode(code)) s_.setLanguage(*language);
    }

    void typeCell(int surface, int column, int row, const std::string& text) {
        s_.typeCell(surfaceOf(surface), column, row, text);
    }
    void pressOk(int surface) { s_.pressOk(surfaceOf(surface)); }
    void typeGliderName(const std::string& text) { s_.typeGliderName(text); }
    void typeMass(const std::string& text) { s_.typeMass(text); }
    void typeDistance(const std::string& text) { s_.typeDistance(text); }
    void typeVAngle(const std::string& text) { s_.typeVAngle(text); }
    // Numbers outside 0 to 2 are dropped without an event, so the cast always yields one of the
    // values tested for. state() sends the same numbering back as "tail".
    void clickTailType(int type) {
        if (type >= 0 && type <= 2) s_.clickTailType(static_cast<calc::TailType>(type));
    }
    void pickProfile(int index) { s_.pickProfile(index); }
    void moveCgSlider(int position) { s_.moveCgSlider(position); }
    void moveLiftSlider(int position) { s_.moveLiftSlider(position); }
    void firstFlight() { s_.firstFlight(); }
    void newModel() { s_.newModel(); }
    bool openModel(const std::string& bytes, const std::string& fileName) { return s_.openModel(bytes, fileName); }

    // null means there are no bytes to write; a file that is merely empty would come as an array
    // of length 0. Not const, unlike keptBytes(): saving goes through the session as an event of
    // its own.
    val saveModel() {
        const std::optional<std::string> bytes = s_.saveModel();
        return bytes ? bytesArray(*bytes) : val::null();
    }

    // What the page keeps between visits: the same bytes, the last event's message left alone.
    val keptBytes() const {
        // A model that cannot be written out is an ordinary case here: aero::Error becomes null,
        // so the page has no C++ exception to handle. Exceptions of other types still pass
        // through.
        try {
            return bytesArray(s_.modelFileBytes());
        } catch (const aero::Error&) {
            return val::null();
        }
    }

    // Everything the page shows of the main window, as one JSON text.
    std::string state() const {
        using cli::JsonString;
        const calc::PlainControls& c = s_.controls;
        const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
        const auto slider = [](const calc::ScrollBar& bar) {
            return "{\"min\":" + std::to_string(bar.Min) + ",\"max\":" + std::to_string(bar.Max) +
                   ",\"position\":" + std::to_string(bar.Position) + "}";
        };
        // The opening bracket alone has size 1, so a size above 1 means an element is already in
        // and a comma is due. This holds after an empty text too, because it is written as two
        // quotes: "a" and "" give ["a",""].
        const auto texts = [&](const auto& list) {
            std::string out = "[";
            for (const std::string& t : list) out += (out.size() > 1 ? "," : "") + JsonString(t);
            return out + "]";
        };
        // The grid counts rows and columns from 1 but JSON arrays from 0, so cell(3, 2) lands at
        // [1][2]. All MaxPanels rows are sent, blank ones included, and the page can rely on a
        // fixed shape.
        const auto grid = [&](const model::PanelGrid& g) {
            std::string out = "[";
            for (int r = 1; r <= model::MaxPanels; ++r) {
                const std::array<std::string, 4> row = {g.cell(1, r), g.cell(2, r), g.cell(3, r), g.cell(4, r)};
                out += (r > 1 ? "," : "") + texts(row);
            }
            return out + "]";
        };
        // Names go out in catalogue order, with none skipped, so a place in this list is the same
        // place in the catalogue.
        std::vector<std::string> names;
        for (const model::ProfileRecord& p : s_.catalogue.profiles) names.push_back(p[model::ProfileRecord::Name]);
        std::string fields = "{";
        // One key per result text, named by controlName; the comma rule is that of `texts`, with
        // the opening brace as the size-1 start.
        for (const calc::ResultText field : calc::AllResultTexts)
            fields += (fields.size() > 1 ? "," : "") + JsonString(calc::controlName(field)) + ":" + JsonString(c.text(field));
        fields += "}";
        // The keys are what the page's script reads, so renaming one here breaks it without a
        // build error. Texts must pass through JsonString, which quotes and escapes them; a glider
        // name with a quote in it would otherwise break the whole object. Flags and numbers are
        // written bare.
        return "{\"gliderName\":" + JsonString(c.gliderNameText) + ",\"mass\":" + JsonString(c.mass) +
               ",\"distance\":" + JsonString(c.distance) + ",\"vAngle\":" + JsonString(c.vAngle) +
               ",\"vAngleEnabled\":" + flag(s_.vAngleEnabled) + ",\"tail\":" + std::to_string(static_cast<int>(c.tail)) +
               ",\"wing\":" + grid(s_.wingGrid) + ",\"stab\":" + grid(s_.stabGrid) +
               ",\"wingOkEnabled\":" + flag(s_.wingOkEnabled) + ",\"stabOkEnabled\":" + flag(s_.stabOkEnabled) +
               ",\"cg\":" + slider(c.cgSlider) + ",\"lift\":" + slider(c.liftSlider) + ",\"texts\":" + fields +
               ",\"gauge\":" + std::to_string(c.gauge) + ",\"report\":" + texts(c.report) +
               ",\"runControlsEnabled\":" + flag(c.runControlsEnabled) + ",\"computed\":" + flag(s_.computed) +
               ",\"drawingShown\":" + flag(s_.drawingShown) + ",\"profileComboText\":" + JsonString(s_.profileComboText) +
               ",\"profile\":" + texts(c.profile.text) + ",\"profiles\":" + texts(names) +
               ",\"message\":" + JsonString(s_.message) + ",\"messageIsError\":" + flag(s_.messageIsError) + "}";
    }

    // The planform as the window draws it, and its two legends' last lines in the session's language.
    // `changed` false when the picture is the one last handed out, which the page then keeps.
    val drawing() {
        val out = val::object();
        // The empty test comes first: it makes the first call count as a change and keeps
        // `*drawn_` from being read before it holds anything. Pictures are compared by value, so
        // an event that redraws the same planform costs no new SVG.
        const bool changed = !drawn_ || s_.plan.picture() != *drawn_;
        if (changed) {
            // A copy is stored, so the next comparison is against what was handed out even after
            // the plan has moved on. Each call advances this cache: a second reader of the same
            // session would get `changed` false and no picture.
            drawn_ = s_.plan.picture();
            drawnSvg_ = view::PlanSvg(*drawn_);
        }
        out.set("changed", changed);
        // Empty when nothing changed, so `changed` must be tested before the page replaces its
        // picture. The legends below are sent on each call, since their texts can change, with the
        // language for one, while the picture does not.
        out.set("svg", changed ? drawnSvg_ : std::string());
        out.set("cgLegend", s_.cgLegend());
        out.set("foyerLegend", s_.neutralPointLegend());
        return out;
    }

    // Every value of the last run, named as the report command's JSON names them.
    val values() const {
        val out = val::object();
        // The returned callback holds a reference to `object`, which must outlive it; here each
        // callback is used up within its own statement. The name is copied into a std::string to
        // serve as the property key.
        const auto addTo = [](val& object) {
            return [&object](std::string_view name, double value) { object.set(std::string(name), value); };
        };
        calc::forEachValue(s_.results, addTo(out));
        calc::forEachValue(s_.values.geometry, addTo(out));
        calc::forEachValue(s_.values.trim, addTo(out));
        calc::forEachValue(s_.values.performance, addTo(out));
        // The groups above share one flat object, where a repeated name would overwrite the
        // earlier value. The second trim gets an object of its own, so its names cannot replace
        // those of the first.
        val second = val::object();
        calc::forEachValue(s_.values.secondTrim, addTo(second));
        out.set("secondTrim", second);
        return out;
    }

    // The polar, or its refusal in `message`.
    val polar() const {
        const session::Session::PolarOutcome outcome = s_.shownPolar();
        val out = val::object();
        out.set("message", outcome.message);
        // After a refusal the object holds `message` and nothing else, so the page must not read
        // `points` before knowing that there is a polar.
        if (!outcome.polar) return out;
        // Points into `outcome`, which lives to the end of the method.
        const calc::Polar* polar = &*outcome.polar;
        val points = val::array();
        for (const calc::PolarPoint& p : polar->points) {
            val point = val::object();
            point.set("position", p.position);
            point.set("cz", p.cz);
            point.set("speedKmh", p.speedKmh);
            point.set("sinkMs", p.sinkMs);
            point.set("glideRatio", p.glideRatio);
            point.set("dihedralDeg", p.dihedralDeg);
            points.call<void>("push", point);
        }
        out.set("points", points);
        out.set("skipped", polar->skipped);
        out.set("skipReasons", textArray(polar->reasonsIn(s_.language())));
        // Index 0 is a real place, so "none" has to be null and not 0 or -1. The cast to int makes
        // it cross as a plain JavaScript number.
        const auto index = [](const std::optional<std::size_t>& i) { return i ? val(static_cast<int>(*i)) : val::null(); };
        out.set("current", index(polar->current));
        out.set("bestGlide", index(polar->bestGlide));
        out.set("minSink", index(polar->minSink));
        return out;
    }

    // The tools take lengths and masses in the units shown; their texts come in those units.
    val ballast(const std::string& measured, const std::string& place, int lengthUnit, int massUnit) const {
        // Both typed lengths are converted before the session sees them, and the same units are
        // then used to word the lines and the result. `grams` and `totalMass` cross as the
        // calculation gives them, whatever mass unit is shown.
        const session::ShownUnits units{unitOf(lengthUnit), unitOf(massUnit)};
        const calc::Ballast b = s_.ballast(session::ToolFromDisplay(measured, units.length),
                                           session::ToolFromDisplay(place, units.length));
        val out = val::object();
        // null when there is no figure, which keeps it apart from a ballast of 0.
        out.set("grams", b.grams ? val(*b.grams) : val::null());
        out.set("totalMass", b.totalMass ? val(*b.totalMass) : val::null());
        out.set("lines", linesArray(session::BallastInputLines(
                             s_.controls.mass, s_.targetCgMm(), s_.language(), units)));
        out.set("result", session::BallastResultText(b, s_.language(), units));
        out.set("warning", b.warning);
        return out;
    }

    val flyingWing(const std::string& margin, const std::string& lift, int root, int tip, int lengthUnit) const {
        const calc::FlyingWingOutcome outcome = s_.flyingWing(margin, lift, root, tip);
        // The shape is optional: without one, the lines and the picture are still made, from what
        // is known. `message`, `lines` and `svg` are therefore set whatever the outcome.
        const std::optional<calc::FlyingWingShape> shape = calc::ShapeOf(outcome, s_.wingPanels);
        val out = val::object();
        out.set("message", outcome.messageIn(s_.language()));
        out.set("lines", linesArray(session::FlyingWingLines(outcome, shape, s_.language(), {unitOf(lengthUnit)})));
        // The CG is passed only when there is a result; otherwise the picture is asked for without
        // one.
        const view::Picture picture = view::FlyingWingPicture(
            s_.wingPanels, shape, outcome.result ? std::optional(outcome.result->cgMm) : std::nullopt);
        out.set("svg", view::PictureSvg(picture, view::FlyingWingWidth, view::FlyingWingHeight));
        return out;
    }

    // A file that names no airfoil takes its file's name.
    val readAirfoil(const std::string& datBytes, const std::string& fileName) {
        const auto imported = s_.readAirfoil(datBytes, fileName);
        // null when nothing could be read from the file, in which case none of the fields below
        // exist.
        if (!imported) return val::null();
        namespace airfoil = catalogue::airfoil;
        const model::ProfileRecord proposal = session::ProposedAirfoilEntry(*imported);
        val out = val::object();
        out.set("name", proposal[model::ProfileRecord::Name]);
        // What the import window shows of the airfoil, then what the user should know of it.
        out.set("lines", linesArray(session::ImportedAirfoilLines(imported->values, s_.language())));
        // The chord message is put in first whatever the file holds, so the notes are never an
        // empty list; the import's remarks follow in their own order.
        std::vector<std::string> notes = {airfoil::ChordMessage(imported->values).text(s_.language())};
        for (const words::Message& remark : imported->remarkMessages) notes.push_back(remark.text(s_.language()));
        out.set("notes", textArray(notes));
        // Texts and not numbers, the form in which addAirfoil takes them.
        out.set("alpha0Text", proposal[model::ProfileRecord::Alpha0]);
        out.set("cm0Text", proposal[model::ProfileRecord::Cm0]);
        return out;
    }

    // The page supplies the catalogue's bytes and gets back the bytes to keep, or null when
    // nothing was added.
    val addAirfoil(const std::string& name, const std::string& alpha0, const std::string& cm0,
                   const std::string& czMax, const std::string& catalogueBytes) {
        // The four texts are matched by position, so their order must stay that of the record's
        // fields.
        const auto bytes = s_.addAirfoil(model::ProfileRecord{{name, alpha0, cm0, czMax}}, catalogueBytes);
        return bytes ? bytesArray(*bytes) : val::null();
    }

private:
    session::Session s_;
    // Empty until the first drawing(); `drawnSvg_` is the SVG of this picture, and the two must be
    // replaced together.
    std::optional<view::Picture> drawn_;
    std::string drawnSvg_;
};

// A number as every field of the program shows it: `digits` significant digits, "." as the point.
std::string formatNumber(double value, int digits) { return model::FormatGeneral(value, digits); }

// Needs no session, so the page can call it before one exists.
std::string forDisplay(const std::string& text, int unit) {
    return session::ForDisplay(text, static_cast<session::Unit>(unit));
}
// The page's language for the browser's first language, a tag such as "fr-CA" or "en".
std::string languageFor(const std::string& tag) {
    // With no hyphen, find gives npos and substr keeps the whole tag: "fr-CA" becomes "fr", "en"
    // stays "en".
    std::string language = tag.substr(0, tag.find('-'));
    // Lowers A to Z only, without the C locale's rules, so "FR" matches as "fr" does; other
    // characters are left alone.
    for (char& c : language) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return words::LanguageFromLocale(language) == words::Language::French ? "fr" : "en";
}

// The way back from forDisplay, with the same unit numbers. ballast() converts its own inputs, so
// texts meant for it must not go through here first.
std::string fromDisplay(const std::string& text, int unit) {
    return session::FromDisplay(text, static_cast<session::Unit>(unit));
}

}  // namespace

// The quoted names are what JavaScript calls, separate from the C++ ones, and a method left out of
// this list cannot be reached from the page. A Session made in JavaScript lives on the module's
// heap until its delete() is called.
EMSCRIPTEN_BINDINGS(tarvik) {
    emscripten::class_<WebSession>("Session")
        .constructor<const std::string&>()
        .function("setLanguage", &WebSession::setLanguage)
        .function("typeCell", &WebSession::typeCell)
        .function("pressOk", &WebSession::pressOk)
        .function("typeGliderName", &WebSession::typeGliderName)
        .function("typeMass", &WebSession::typeMass)
        .function("typeDistance", &WebSession::typeDistance)
        .function("typeVAngle", &WebSession::typeVAngle)
        .function("clickTailType", &WebSession::clickTailType)
        .function("pickProfile", &WebSession::pickProfile)
        .function("moveCgSlider", &WebSession::moveCgSlider)
        .function("moveLiftSlider", &WebSession::moveLiftSlider)
        .function("firstFlight", &WebSession::firstFlight)
        .function("newModel", &WebSession::newModel)
        .function("openModel", &WebSession::openModel)
        .function("saveModel", &WebSession::saveModel)
        .function("keptBytes", &WebSession::keptBytes)
        .function("state", &WebSession::state)
        .function("drawing", &WebSession::drawing)
        .function("values", &WebSession::values)
        .function("polar", &WebSession::polar)
        .function("ballast", &WebSession::ballast)
        .function("flyingWing", &WebSession::flyingWing)
        .function("readAirfoil", &WebSession::readAirfoil)
        .function("addAirfoil", &WebSession::addAirfoil);
    // Free functions, called on the module itself and not on a Session.
    emscripten::function("formatNumber", &formatNumber);
    emscripten::function("languageFor", &languageFor);
    emscripten::function("forDisplay", &forDisplay);
    emscripten::function("fromDisplay", &fromDisplay);
}
