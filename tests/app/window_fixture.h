#pragma once
// A main window on the offscreen platform, started in a temporary folder with a small catalogue,
// with dialogs that answer from a script and record what they were asked.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "app/platform.h"

namespace testing_app {

struct FakeDialogs final : app::Dialogs {
    struct Box {
        QString title;
        QString text;
    };
    QList<Box> messages;
    QList<Box> errors;
    // Answers of the file dialogs, taken in order; an empty text cancels. A dialog asked with no
    // answer left cancels and is counted, so a test never blocks.
    QStringList openAnswers;
    QStringList saveAnswers;
    int unexpectedDialogs = 0;
    QStringList folders;
    QStringList suffixes;  // the save dialogs' default extensions
    QStringList names;     // the file names the save dialogs proposed
    // The questions about unsaved changes, and their answers, taken in order. With no answer left the
    // answer is Ne pas enregistrer: what the window did before it asked, so tests about other things
    // go on as they were.
    QStringList questions;
    QList<app::SaveChanges> saveChangesAnswers;
    // Runs while a message or error box is up, as the nested event loop of a real box would.
    std::function<void()> whileBoxShown;
    // Runs after the user chose, before the window gets the answer (a file vanishing meanwhile).
    std::function<void()> afterChoice;

    void message(QWidget*, const QString& title, const QString& text) override {
        messages.append({title, text});
        if (whileBoxShown) whileBoxShown();
    }
    void error(QWidget*, const QString& title, const QString& text) override {
        errors.append({title, text});
        if (whileBoxShown) whileBoxShown();
    }
    QString openFileName(QWidget*, const QString& folder, const QString&) override {
        folders << folder;
        if (openAnswers.isEmpty()) return ++unexpectedDialogs, QString();
        if (afterChoice) afterChoice();
        return openAnswers.takeFirst();
    }
    QString saveFileName(QWidget*, const QString& folder, const QString&, const QString& suffix,
                         const QString& name) override {
        folders << folder;
        suffixes << suffix;
        names << name;
        if (saveAnswers.isEmpty()) return ++unexpectedDialogs, QString();
        return saveAnswers.takeFirst();
    }
    app::SaveChanges askSaveChanges(QWidget*, const QString&, const QString& text) override {
        questions << text;
        return saveChangesAnswers.isEmpty() ? app::SaveChanges::Discard : saveChangesAnswers.takeFirst();
    }
};

// Airfoils with maximum lift coefficients 1, 1.2 and 1.35; the first is the built-in airfoil's values.
inline const char* const TestCatalogue =
    "PassePartout;-3;-0.07;1;\r\n"
    "Clark Y;-3.5;-0.08;1.2;\r\n"
    "HQ 2.5;-2;-0.05;1.35;\r\n";

class Window {
public:
    // `settings` keeps the recent models; without it, they last as long as the window.
    explicit Window(const QByteArray& catalogue = TestCatalogue, QSettings* settings = nullptr);

    app::MainWindow& window() { return *window_; }
    FakeDialogs& dialogs() { return dialogs_; }
    QString dir() const { return dir_.path(); }

    template <class T>
    T* find(const char* name) {
        T* widget = window_->findChild<T*>(QString::fromLatin1(name));
        if (!widget) qFatal("no control named %s", name);
        return widget;
    }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }

    // Replaces a field's text by typing, key by key, as a user does after selecting it.
    void type(const char* name, const QString& text);
    // Clicks a grid cell and types into it (the cell's old text selected, so replaced).
    void typeCell(const char* grid, int column, int row, const QString& text);
    void click(const char* name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    void trigger(const char* action);

    // Enters the documented example as a user would: two wing panels, one tail panel, 900 mm, 1000 g.
    void enterWorkedExample();

    // Drawings made so far: each adds two lines to the CG legend.
    int drawings() const { return static_cast<int>(window_->plan().LegendLinesAdded() / 2); }

private:
    QTemporaryDir dir_;
    FakeDialogs dialogs_;
    std::unique_ptr<app::MainWindow> window_;
};

}  // namespace testing_app
