#include "app/platform.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSignalBlocker>

#include "aero/error.h"
#include "app/texts.h"
#include "calc/scrollbar.h"
#include "model/text_file.h"

namespace app {

QString ApplicationTitle(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    if (name.size() <= 1) return name;
    return name.left(1) + QLocale().toLower(name.mid(1));
}

int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return (keypad ? 96 : 48) + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    if (keypad) {
        switch (qtKey) {
            case Qt::Key_Asterisk:
                return 106;
            case Qt::Key_Plus:
                return 107;
            case Qt::Key_Minus:
                return 109;
            case Qt::Key_Period:
            case Qt::Key_Comma:
                return 110;
            case Qt::Key_Slash:
                return 111;
            default:
                break;  // the keypad's navigation keys are the ordinary ones below
        }
    }
    switch (qtKey) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Clear:
            return 12;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Meta:
            return 91;
        case Qt::Key_Menu:
            return 93;
        case Qt::Key_NumLock:
            return 144;
        case Qt::Key_ScrollLock:
            return 145;
        // The main keyboard's punctuation, shifted or not, by the key that carries it on a US layout.
        case Qt::Key_Semicolon:
        case Qt::Key_Colon:
            return 186;
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return 187;
        case Qt::Key_Comma:
        case Qt::Key_Less:
            return 188;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            return 189;
        case Qt::Key_Period:
        case Qt::Key_Greater:
            return 190;
        case Qt::Key_Slash:
        case Qt::Key_Question:
            return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde:
            return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft:
            return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar:
            return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight:
            return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl:
            return 222;
        default:
            return 0;
    }
}

void ShowSlider(QScrollBar& bar, const calc::ScrollBar& slider) {
    if (bar.minimum() == slider.Min && bar.maximum() == slider.Max && bar.value() == slider.Position) return;
    const QSignalBlocker blocker(bar);
    bar.setRange(slider.Min, slider.Max);
    bar.setValue(slider.Position);
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + extension : path;
}

void SaveFileBytes(const QString& path, std::string_view bytes, const WriteFunction& write) {
    QSaveFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    // Unbuffered, so a full disk fails the write itself: Qt 6.4's commit() does not look at whether
    // the last flush of its buffer failed, and would put a cut (often empty) file in the old one's
    // place. flush() is checked all the same, for a device that buffers anyway.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         (write ? write(file, bytes.data(), size) : file.write(bytes.data(), size)) == size &&
                         file.flush() && file.error() == QFileDevice::NoError && file.commit();
    if (!written) {
        file.cancelWriting();
        throw aero::Error(words::Id::FileUnwritable, {path.toStdString()});
    }
}

GiveKeyboardBack::GiveKeyboardBack(QWidget* parent) : window_(parent ? parent->window() : nullptr) {}

GiveKeyboardBack::~GiveKeyboardBack() {
    if (window_ && window_->isVisible()) window_->activateWindow();
}

namespace {

class KeyboardBackOnHide final : public QObject {
public:
    explicit KeyboardBackOnHide(QWidget* tool) : QObject(tool), tool_(tool) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only a hide the program makes (Escape, Fermer, a close): one from the window system, such as
        // minimising the main window with its tool windows, must not bring the main window back.
        if (watched != tool_ || event->type() != QEvent::Hide || event->spontaneous()) return false;
        // Qt has let go of the window by then; no other window of the program has taken over.
        const QWidget* active = QApplication::activeWindow();
        QWidget* owner = tool_->parentWidget() ? tool_->parentWidget()->window() : nullptr;
        if ((!active || active == tool_) && owner && owner->isVisible() && !owner->isMinimized())
            owner->activateWindow();
        return false;
    }

private:
    QWidget* tool_;
};

}  // namespace

void GiveKeyboardBackOnHide(QWidget* tool) { tool->installEventFilter(new KeyboardBackOnHide(tool)); }

void StandardDialogs::message(QWidget* parent, const QString& title, const QString& text) {
    GiveKeyboardBack back(parent);
    QMessageBox::information(parent, title, text);
}

void StandardDialogs::error(QWidget* parent, const QString& title, const QString& text) {
    GiveKeyboardBack back(parent);
    QMessageBox::critical(parent, title, text);
}

QString ExistingFolder(const QString& folder) {
    if (folder.isEmpty()) return folder;  // the dialog's own default
    QFileInfo place(folder);
    while (!place.isDir()) {
        const QString above = place.absolutePath();
        if (above == place.absoluteFilePath()) return QDir::currentPath();  // nothing exists up to the root
        place = QFileInfo(above);
    }
    return place.absoluteFilePath();
}

// Qt's own dialogs, not the desktop's: their filter matches ".ail" in any case, and the save dialog
// adds the default extension before it asks about replacing a file.
QString StandardDialogs::openFileName(QWidget* parent, const QString& folder, const QString& filter) {
    GiveKeyboardBack back(parent);
    return QFileDialog::getOpenFileName(parent, QString(), ExistingFolder(folder), filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QString StandardDialogs::saveFileName(QWidget* parent, const QString& folder, const QString& filter,
                                      const QString& defaultSuffix, const QString& name) {
    GiveKeyboardBack back(parent);
    QFileDialog dialog(parent, QString(), ExistingFolder(folder), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added here before the overwrite question.
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setSizeGripEnabled(true);
    if (!name.isEmpty()) dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

SaveChanges StandardDialogs::askSaveChanges(QWidget* parent, const QString& title, const QString& text) {
    GiveKeyboardBack back(parent);
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(msg::shown(msg::SaveButton), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(msg::shown(msg::DiscardButton), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(msg::shown(msg::CancelButton), QMessageBox::RejectRole);
    // Enter saves, Escape changes nothing: neither loses the work.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveChanges::Save;
    if (box.clickedButton() == discard) return SaveChanges::Discard;
    return SaveChanges::Cancel;
}

}  // namespace app
