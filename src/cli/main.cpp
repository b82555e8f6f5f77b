#include <QGuiApplication>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/report.h"
#include "print/template_pdf.h"

namespace {

// Qt's notes about the headless platform (no runtime folder, ...) are no business of the report's user.
void onlySeriousMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Only a template needs Qt, for the fonts of its texts: started then, without any display.
    std::optional<QGuiApplication> app;
    const auto writeTemplate = [&](const std::string& path, const view::Template& t) {
        if (!app) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qInstallMessageHandler(onlySeriousMessages);
            app.emplace(argc, argv);
        }
        print::WriteTemplatePdf(path, t);
    };
    return cli::RunReport(arguments, std::cout, std::cerr, writeTemplate);
}
