/*
 * Turns a template into text and back. Writer appends each item followed by a space, and Reader
 * takes items off the front of its input. No field carries a name, so EncodeTemplate and
 * DecodeTemplate must go through the fields in the same order and change together. Input that does
 * not fit ends in bad(), which throws.
 */
#include "cli/template_data.h"

#include <charconv>
#include <cmath>

#include "aero/error.h"
#include "cli/json.h"

namespace cli {

namespace {

constexpr std::string_view Header = "tarvik-template 1";

class Writer {
public:
    // Infinities are written as "nan" too, so they come back as not-a-number and not as
    // infinities.
    void number(double value) { out_ += (std::isfinite(value) ? JsonNumber(value) : "nan") + ' '; }
    // The length counts bytes, so a text may hold spaces, colons or line breaks without escaping:
    // "a b" becomes "3:a b" and a space.
    void text(std::string_view s) { ((out_ += std::to_string(s.size())) += ':') += s, out_ += ' '; }
    void point(view::MmPoint p) { number(p.x), number(p.y); }
    void box(const view::MmBox& b) { number(b.left), number(b.top), number(b.right), number(b.bottom); }
    // Each line is its stroke as a number, its point count, then its points; Reader::lines expects
    // just that.
    void lines(const std::vector<view::MmLine>& lines) {
        number(static_cast<double>(lines.size()));
        for (const view::MmLine& line : lines) {
            number(static_cast<int>(line.stroke));
            number(static_cast<double>(line.points.size()));
            for (const view::MmPoint& p : line.points) point(p);
        }
    }
    void texts(const std::vector<view::MmText>& texts) {
        number(static_cast<double>(texts.size()));
        for (const view::MmText& t : texts) point(t.at), number(t.heightMm), text(t.text);
    }
    std::string out_{std::string(Header) + '\n'};
};

class Reader {
public:
    // Keeps a view, not a copy: the bytes must outlive the Reader.
    explicit Reader(std::string_view in) : in_(in) {
        if (!in_.starts_with(Header)) bad();
        in_.remove_prefix(Header.size());
    }
    double number() {
        skipSpace();
        double value = 0;
        if (in_.starts_with("nan")) {
            in_.remove_prefix(3);
            return std::nan("");
        }
        // from_chars ignores the locale and stops at the first character that is not part of the
        // number, such as the colon after a text's length.
        const auto [end, ec] = std::from_chars(in_.data(), in_.data() + in_.size(), value);
        if (ec != std::errc{}) bad();
        in_.remove_prefix(static_cast<std::size_t>(end - in_.data()));
        return value;
    }
    std::size_t count() {
        const double n = number();
        // The upper bound keeps a damaged count from asking for a huge list. Not-a-number passes
        // the first two tests but differs from its own floor, so it is refused as well.
        if (n < 0 || n > 1e7 || n != std::floor(n)) bad();
        return static_cast<std::size_t>(n);
    }
    std::string text() {
        const std::size_t size = count();
        // The extra one is the colon: for "3:abc", count leaves ":abc", and 4 characters must be
        // there.
        if (in_.empty() || in_.front() != ':' || in_.size() < size + 1) bad();
        std::string s(in_.substr(1, size));
        in_.remove_prefix(size + 1);
        return s;
    }
    view::MmPoint point() {
        const double x = number();
        return {x, number()};
    }
    view::MmBox box() {
        view::MmBox b;
        b.left = number(), b.top = number(), b.right = number(), b.bottom = number();
        return b;
    }
    std::vector<view::MmLine> lines() {
        std::vector<view::MmLine> lines(count());
        for (view::MmLine& line : lines) {
            const std::size_t stroke = count();
            // Checked before the cast, so no value beyond the enumeration's ScaleBar gets in. A
            // stroke numbered above it would need this bound raised.
            if (stroke > static_cast<std::size_t>(view::Stroke::ScaleBar)) bad();
            line.stroke = static_cast<view::Stroke>(stroke);
            line.points.resize(count());
            for (view::MmPoint& p : line.points) p = point();
        }
        return lines;
    }
    std::vector<view::MmText> texts() {
        std::vector<view::MmText> texts(count());
        for (view::MmText& t : texts) {
            t.at = point();
            t.heightMm = number();
            t.text = text();
        }
        return texts;
    }
    void end() {
        skipSpace();
        if (!in_.empty()) bad();
    }

private:
    [[noreturn]] static void bad() { throw aero::Error("tarvik-template : données du gabarit illisibles"); }
    void skipSpace() {
        while (!in_.empty() && (in_.front() == ' ' || in_.front() == '\n')) in_.remove_prefix(1);
    }
    std::string_view in_;
};

}  // namespace

std::string EncodeTemplate(const view::Template& t) {
    Writer w;
    w.lines(t.lines);
    w.texts(t.texts);
    w.box(t.drawing);
    w.number(t.columns), w.number(t.rows);
    w.number(static_cast<double>(t.pages.size()));
    for (const view::TemplatePage& page : t.pages) {
        w.number(page.number), w.number(page.column), w.number(page.row);
        w.box(page.window);
        w.lines(page.lines);
        w.texts(page.texts);
    }
    // A member is not moved by a plain return, so the move is spelled out to spare a copy of the
    // whole text.
    return std::move(w.out_);
}

view::Template DecodeTemplate(std::string_view bytes) {
    Reader r(bytes);
    view::Template t;
    t.lines = r.lines();
    t.texts = r.texts();
    t.drawing = r.box();
    // Read with count, not number: negative or fractional values are refused, and the limit of 1e7
    // fits an int.
    t.columns = static_cast<int>(r.count());
    t.rows = static_cast<int>(r.count());
    t.pages.resize(r.count());
    for (view::TemplatePage& page : t.pages) {
        page.number = static_cast<int>(r.count());
        page.column = static_cast<int>(r.count());
        page.row = static_cast<int>(r.count());
        page.window = r.box();
        page.lines = r.lines();
        page.texts = r.texts();
    }
    r.end();
    return t;
}

}  // namespace cli
