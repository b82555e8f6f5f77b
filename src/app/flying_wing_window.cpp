/*
 * Computes and draws a flying wing from two airfoils, a margin and a lift coefficient. refresh()
 * is the single path: it takes the current context, updates the inputs the user has not set, runs
 * the calculation, then rewrites the message, the result rows and the picture. The airfoil list
 * and the rows of both combo boxes run in parallel, so an index in one is an index in the others.
 * User choices are remembered by two flags and by the lift field's own modified state.
 */
#include "app/flying_wing_window.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "app/language.h"
#include "app/paint.h"
#include "app/texts.h"
#include "app/translated.h"
#include "calc/flying_wing.h"
#include "view/flying_wing_view.h"
#include "session/tool_texts.h"
#include "words/flying_wing_text.h"

namespace app {

namespace {

namespace fw = words::flying_wing;

// Has to be the class's full name, under which lupdate files its QT_TR_NOOP texts. Inside the
// member functions, Context means the class's own type, which hides this array.
constexpr char Context[] = "app::FlyingWingWindow";
// The result lines' object names, in the order session::FlyingWingLines gives them.
constexpr const char* Lines[] = {"LEnvergure", "LSurface", "LAllongement", "LEffilement", "LFleche", "LCma",
                                 "LFoyer",     "LCdG",     "LK",           "LVrillageTotal", "LVrillage",
                                 "LCm0Requis"};

void keep(QObject* object, Shown kind, const char* source) { Translate(object, kind, Context, source); }

}  // namespace

// Qt::Window makes this a top-level window even with a parent. The context function is called
// before the constructor returns, by the refresh() at its end.
FlyingWingWindow::FlyingWingWindow(std::vector<model::ProfileRecord> catalogue,
                                   std::function<Context()> context, QWidget* parent)
    : QWidget(parent, Qt::Window), airfoils_(std::move(catalogue)), context_(std::move(context)) {
    setObjectName(QStringLiteral("FAileVolante"));
    keep(this, Shown::Title, QT_TR_NOOP("Aile volante"));
    // Escape closes it, as it does a dialog: without a window manager there is no other way out.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);

    root_ = new QComboBox(this);
    root_->setObjectName(QStringLiteral("CBProfilEmplanture"));
    tip_ = new QComboBox(this);
    tip_->setObjectName(QStringLiteral("CBProfilSaumon"));
    margin_ = new QLineEdit(QStringLiteral("0.05"), this);
    margin_->setObjectName(QStringLiteral("E_Marge"));
    keep(margin_, Shown::ToolTip,
         QT_TR_NOOP("Fraction de la corde moyenne aérodynamique, de 0.02 à 0.10 d'habitude"));
    lift_ = new QLineEdit(this);
    lift_->setObjectName(QStringLiteral("E_Cz"));
    keep(lift_, Shown::ToolTip,
         QT_TR_NOOP("Le Cz de vol étudié ; suit le curseur de Cz tant qu'il n'est pas tapé ici"));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("LMessage"));
    message_->setWordWrap(true);
    QPalette red = message_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    message_->setPalette(red);
    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("I_AileVolante"));
    image_->setFixedSize(view::FlyingWingWidth, view::FlyingWingHeight);

    auto* form = new QFormLayout;
    // The casts give the four pairs one common type, which the braced list needs to be iterated.
    for (auto [label, field] : {std::pair{&fw::RootAirfoil, static_cast<QWidget*>(root_)},
                                std::pair{&fw::TipAirfoil, static_cast<QWidget*>(tip_)},
                                std::pair{&fw::Margin, static_cast<QWidget*>(margin_)},
                                std::pair{&fw::Lift, static_cast<QWidget*>(lift_)}}) {
        auto* title = new QLabel(this);
        inputTitles_.push_back({title, label});
        form->addRow(title, field);
    }
    // refresh() fills these rows by position, so a result line added to the session's list needs a
    // name in Lines too, or it is not shown.
    for (const char* name : Lines) {
        auto* title = new QLabel(this);
        auto* value = new QLabel(this);
        value->setObjectName(QString::fromLatin1(name));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);  // the plank's verdict is a sentence
        form->addRow(title, value);
        lines_.push_back({title, value});
    }
    auto* columns = new QHBoxLayout;
    columns->addLayout(form, 1);
    columns->addWidget(image_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(message_);

    showInputTitles();

    // activated fires for a choice by the user, not for setCurrentIndex(), so the selection
    // choose() makes never sets the flag.
    connect(root_, &QComboBox::activated, this, [this] {
        rootChosen_ = true;
        refresh();
    });
    connect(tip_, &QComboBox::activated, this, [this] {
        tipChosen_ = true;
        refresh();
    });
    // textEdited, unlike textChanged, stays silent on setText(), so refresh() does not trigger
    // itself when it writes the lift field.
    for (QLineEdit* field : {margin_, lift_})
        connect(field, &QLineEdit::textEdited, this, &FlyingWingWindow::refresh);
    refresh();
}

// The list holds the catalogue, and the main window's current airfoil first when it is not in it
// (the built-in airfoil, without a catalogue).
void FlyingWingWindow::choose(QComboBox* box, bool& chosen, const model::ProfileRecord& current) {
    // Whole records are compared, so one with a known name but another coefficient counts as new.
    // With A and B listed and X current, the list becomes X, A, B and both boxes gain X at row 0;
    // a box the user had set to B keeps it, now at row 2 instead of 1.
    auto it = std::find(airfoils_.begin(), airfoils_.end(), current);
    if (it == airfoils_.end()) {
        airfoils_.insert(airfoils_.begin(), current);
        for (QComboBox* b : {root_, tip_}) b->insertItem(0, qt(current[model::ProfileRecord::Name]));
        it = airfoils_.begin();
    }
    if (!chosen) box->setCurrentIndex(static_cast<int>(it - airfoils_.begin()));
}

// A box without a selection has index -1 and yields an empty record.
model::ProfileRecord FlyingWingWindow::airfoilOf(const QComboBox* box) const {
    const int i = box->currentIndex();
    return i >= 0 && i < static_cast<int>(airfoils_.size()) ? airfoils_[i] : model::ProfileRecord{};
}

void FlyingWingWindow::refresh() {
    // Fills the boxes on the first call. This has to precede choose(): an airfoil inserted there
    // first would make the count nonzero, and the catalogue would never be added.
    if (root_->count() == 0)
        for (const model::ProfileRecord& p : airfoils_)
            for (QComboBox* b : {root_, tip_}) b->addItem(qt(p[model::ProfileRecord::Name]));
    const Context c = context_();
    choose(root_, rootChosen_, c.currentAirfoil);
    choose(tip_, tipChosen_, c.currentAirfoil);
    // Typing sets the modified flag and setText() clears it, so the field follows the slider until
    // the first keystroke and not after, even if it is emptied again. The slider counts
    // hundredths: position 45 gives 0.45.
    if (!lift_->isModified()) lift_->setText(number(c.liftSliderPosition / 100.0, 3));

    const calc::FlyingWingOutcome out = calc::ComputeFlyingWing(
        c.wing, {str(margin_->text()), str(lift_->text()), airfoilOf(root_), airfoilOf(tip_)});
    message_->setText(qt(out.messageIn(InstalledLanguage())));
    const std::optional<calc::FlyingWingShape> shape = calc::ShapeOf(out, c.wing);
    // Worded once, for the page as for this window.
    const std::vector<session::ToolLine> lines = session::FlyingWingLines(out, shape, InstalledLanguage(), {});
    // Bounded by both lists: a row for which no line is returned keeps its previous text.
    for (std::size_t i = 0; i < lines.size() && i < lines_.size(); ++i) {
        lines_[i].first->setText(qt(lines[i].label));
        lines_[i].second->setText(qt(lines[i].value));
    }

    QImage image(view::FlyingWingWidth, view::FlyingWingHeight, QImage::Format_RGB32);
    // The CG is passed only when the calculation gave a result; otherwise the picture is still
    // redrawn, with an empty optional in its place.
    PaintPicture(
        view::FlyingWingPicture(c.wing, shape, out.result ? std::optional(out.result->cgMm) : std::nullopt),
        image);
    image_->setPixmap(QPixmap::fromImage(image));
}

void FlyingWingWindow::showInputTitles() {
    for (const auto& [title, label] : inputTitles_) title->setText(qt(session::ToolLabel(*label, InstalledLanguage())));
}

// The input titles are not registered with keep(), so they are set again here; refresh() rewords
// the results, and GrowToTexts() follows once the texts are final.
void FlyingWingWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate(this);
        showInputTitles();
        refresh();
        GrowToTexts(this);
    }
    QWidget::changeEvent(event);
}

// Refreshes before showing, so that context changes made while the window was closed are taken in.
void FlyingWingWindow::present() {
    refresh();
    show();
    raise();
    activateWindow();
}

}  // namespace app
