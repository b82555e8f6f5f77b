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
#include "words/flying_wing_text.h"

namespace app {

namespace {

namespace fw = words::flying_wing;

// The result lines, in the order shown: object name, label (the report command's, in the core).
struct Line {
    const char* name;
    words::Both label;
};
constexpr char Context[] = "app::FlyingWingWindow";
constexpr words::Both KPair{"K1 / K2", "K1 / K2"};
constexpr Line Lines[] = {
    {"LEnvergure", fw::Span},      {"LSurface", fw::Area},     {"LAllongement", fw::AspectRatio},
    {"LEffilement", fw::Taper},    {"LFleche", fw::Sweep},     {"LCma", fw::Mac},
    {"LFoyer", fw::NeutralPoint},  {"LCdG", fw::Cg},           {"LK", KPair},
    {"LVrillageTotal", fw::Twist}, {"LVrillage", fw::Washout}, {"LCm0Requis", fw::RequiredCm0},
};
enum { Span, Area, Aspect, Taper, Sweep, Mac, NeutralPoint, Cg, K, Twist, Washout, RequiredCm0 };

QString mm(double value) { return number(value, 4) + QStringLiteral(" mm"); }

void keep(QObject* object, Shown kind, const char* source) { Translate(object, kind, Context, source); }

}  // namespace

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
    const auto row = [this, form](const words::Both& label, QWidget* field) {
        auto* title = new QLabel(this);
        rowTitles_.push_back({title, label});
        form->addRow(title, field);
    };
    row(fw::RootAirfoil, root_);
    row(fw::TipAirfoil, tip_);
    row(fw::Margin, margin_);
    row(fw::Lift, lift_);
    for (const Line& line : Lines) {
        auto* value = new QLabel(this);
        value->setObjectName(QString::fromLatin1(line.name));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);  // the plank's verdict is a sentence
        row(line.label, value);
        values_.push_back(value);
    }
    auto* columns = new QHBoxLayout;
    columns->addLayout(form, 1);
    columns->addWidget(image_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(message_);

    showRowTitles();

    connect(root_, &QComboBox::activated, this, [this] {
        rootChosen_ = true;
        refresh();
    });
    connect(tip_, &QComboBox::activated, this, [this] {
        tipChosen_ = true;
        refresh();
    });
    for (QLineEdit* field : {margin_, lift_})
        connect(field, &QLineEdit::textEdited, this, &FlyingWingWindow::refresh);
    refresh();
}

// The list holds the catalogue, and the main window's current airfoil first when it is not in it
// (the built-in airfoil, without a catalogue).
void FlyingWingWindow::choose(QComboBox* box, bool& chosen, const model::ProfileRecord& current) {
    auto it = std::find(airfoils_.begin(), airfoils_.end(), current);
    if (it == airfoils_.end()) {
        airfoils_.insert(airfoils_.begin(), current);
        for (QComboBox* b : {root_, tip_}) b->insertItem(0, qt(current[model::ProfileRecord::Name]));
        it = airfoils_.begin();
    }
    if (!chosen) box->setCurrentIndex(static_cast<int>(it - airfoils_.begin()));
}

model::ProfileRecord FlyingWingWindow::airfoilOf(const QComboBox* box) const {
    const int i = box->currentIndex();
    return i >= 0 && i < static_cast<int>(airfoils_.size()) ? airfoils_[i] : model::ProfileRecord{};
}

void FlyingWingWindow::refresh() {
    if (root_->count() == 0)
        for (const model::ProfileRecord& p : airfoils_)
            for (QComboBox* b : {root_, tip_}) b->addItem(qt(p[model::ProfileRecord::Name]));
    const Context c = context_();
    choose(root_, rootChosen_, c.currentAirfoil);
    choose(tip_, tipChosen_, c.currentAirfoil);
    if (!lift_->isModified()) lift_->setText(number(c.liftSliderPosition / 100.0, 3));

    const calc::FlyingWingOutcome out = calc::ComputeFlyingWing(
        c.wing, {str(margin_->text()), str(lift_->text()), airfoilOf(root_), airfoilOf(tip_)});
    message_->setText(qt(out.messageIn(InstalledLanguage())));
    const std::optional<calc::FlyingWingShape> shape =
        out.result ? std::optional(out.result->shape) : calc::ComputeFlyingWingShape(c.wing);
    for (QLabel* value : values_) value->setText(QStringLiteral("-"));
    if (shape) {
        values_[Span]->setText(mm(shape->span));
        values_[Area]->setText(number(shape->area / 10000, 4) + QStringLiteral(" dm²"));
        values_[Aspect]->setText(number(shape->aspectRatio, 3));
        values_[Taper]->setText(number(shape->taper, 3));
        values_[Sweep]->setText(number(shape->sweepDeg, 3) + QStringLiteral(" °"));
        values_[Mac]->setText(mm(shape->mac) +
                              tr(", B.A. à %1, à %2 de l'axe").arg(mm(shape->macLeMm), mm(shape->macYMm)));
        values_[NeutralPoint]->setText(mm(shape->neutralPointMm) + tr(" derrière le B.A. (25 % de la CMA)"));
    }
    if (const auto& w = out.result) {
        values_[Cg]->setText(mm(w->cgMm) + tr(" derrière le B.A. (%1 % de la CMA)").arg(number(w->cgPct, 3)));
        values_[K]->setText(number(w->k1, 3) + QStringLiteral(" / ") + number(w->k2, 3));
        if (w->swept) {
            values_[Twist]->setText(number(w->twistDeg, 3) + QStringLiteral(" °"));
            values_[Washout]->setText(number(w->washoutDeg, 3) + qt(fw::TipDown.in(InstalledLanguage())));
        } else {
            // The plank: no washout to build; its airfoils must trim it.
            for (QLabel* label : {values_[Twist], values_[Washout]})
                label->setText(Said(words::Id::FlyingWingWashoutNotApplicable));
            values_[RequiredCm0]->setText(
                tr("%1 (profils : %2) : %3")
                    .arg(number(w->requiredCm0, 3), number(w->airfoilCm0, 3),
                         Said(w->airfoilTrims() ? words::Id::FlyingWingAirfoilTrims
                                                : words::Id::FlyingWingAirfoilCannotTrim)));
        }
    }

    QImage image(view::FlyingWingWidth, view::FlyingWingHeight, QImage::Format_RGB32);
    PaintPicture(
        view::FlyingWingPicture(c.wing, shape, out.result ? std::optional(out.result->cgMm) : std::nullopt),
        image);
    image_->setPixmap(QPixmap::fromImage(image));
}

void FlyingWingWindow::showRowTitles() {
    const words::Language language = InstalledLanguage();
    for (const auto& [title, label] : rowTitles_)
        // The report's "label : value" separator, without the space its value follows.
        title->setText(
            qt(std::string(label.in(language)) + std::string(fw::Separator.in(language))).trimmed());
}

void FlyingWingWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate(this);
        showRowTitles();
        refresh();
        GrowToTexts(this);
    }
    QWidget::changeEvent(event);
}

void FlyingWingWindow::present() {
    refresh();
    show();
    raise();
    activateWindow();
}

}  // namespace app
