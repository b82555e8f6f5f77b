// tarvik-template: the PDF writer of tarvik-report --template, a program of its own so that only a
// template pays for Qt (template_process.h). Reads the template on standard input, writes the PDF to
// the file named by its argument or, for "-", to standard output.

#include <unistd.h>

#include <QGuiApplication>
#include <csignal>
#include <iostream>
#include <string>

#include "aero/error.h"
#include "cli/output.h"
#include "cli/template_data.h"
#include "model/text_file.h"
#include "print/template_pdf.h"

namespace {

// Qt's notes about the headless platform (no runtime folder, ...) are no business of the user.
void onlySeriousMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage : tarvik-template FILE.pdf|- < données (lancé par tarvik-report --template)\n";
        return 2;
    }
    const std::string path = argv[1];
    // Past a file-size limit a write fails, and is reported, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        const std::string data = model::ReadStreamBytes(std::cin, cli::MaxTemplateDataBytes, "entrée standard");
        const view::Template t = cli::DecodeTemplate(data);
        // The texts need fonts, and so a QGuiApplication; no display is needed, nor looked for.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(onlySeriousMessages);
        QGuiApplication app(argc, argv);
        // The whole document first: then, as tarvik-report's own files, the file is replaced only once
        // written whole, and a device or a pipe is written to directly.
        const std::string pdf = print::TemplatePdf(t);
        if (path == "-") {
            if (!cli::WriteAll(STDOUT_FILENO, pdf))
                throw aero::Error(aero::withText(model::msg::FileUnwritable, "sortie standard"));
        } else {
            cli::WriteFileWhole(path, pdf);
        }
    } catch (const aero::Error& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    return 0;
}
