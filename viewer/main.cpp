// chartdemo: the demo viewer of the zentrik library.
//
//   chartdemo [FILE]                  open the window on the quote file FILE
//                                     (CSV, or PRN when it ends in .prn;
//                                     default USDJPY60.csv in the current
//                                     directory)
//   chartdemo --lang en|ru            English or Russian texts (default: the
//                                     system locale's language, Russian for a
//                                     Russian locale, else English)
//   chartdemo --indicator N           ... with catalogue entry N chosen
//   chartdemo --screenshot PNG        draw the window without showing it and
//                                     save it as a PNG image, then exit
//                                     (3 when the quote file is missing or
//                                     holds no bars, 5 when PNG cannot be
//                                     written)
#include <cstdio>

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QPixmap>
#include <QString>

#include "IndicatorList.h"
#include "Language.h"
#include "ViewerWindow.h"

namespace {

// Prints the usage to `out`, after `message` when there is one, and returns
// the exit code of a bad command line.
int Usage(std::FILE* out, const QString& message) {
    if (!message.isEmpty()) std::fprintf(stderr, "chartdemo: %s\n", qPrintable(message));
    std::fprintf(out,
                 "usage: chartdemo [FILE] [--lang en|ru] [--indicator N] [--screenshot PNG]\n"
                 "  FILE              quote file to show: CSV, or PRN when its name ends in .prn\n"
                 "                    (default USDJPY60.csv in the current directory)\n"
                 "  --lang en|ru      English or Russian texts (default: the system locale's language)\n"
                 "  --indicator N     choose catalogue entry N (0 .. %d)\n"
                 "  --screenshot PNG  save the window as a PNG image instead of showing it\n"
                 "Where the quote file is missing or holds no bars, the window says so and\n"
                 "--screenshot exits 3.\n",
                 zentrik::viewer::kIndicatorCount - 1);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The command line is read before Qt starts, so that --help and mistakes
    // are answered without a display.
    QString screenshot;
    QString quoteFile = QString::fromLatin1(ViewerWindow::kQuoteFile);
    bool fileGiven = false;
    bool languageGiven = false;
    zentrik::viewer::Language language = zentrik::viewer::Language::English;
    int indicator = -1;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--help" || arg == "-h") {
            Usage(stdout, QString());
            return 0;
        } else if (arg == "--screenshot") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') return Usage(stderr, "--screenshot needs a file name");
            screenshot = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--lang") {
            if (i + 1 >= argc || !zentrik::viewer::ParseLanguage(QString::fromLocal8Bit(argv[i + 1]), language)) {
                return Usage(stderr, "--lang needs en or ru");
            }
            languageGiven = true;
            ++i;
        } else if (arg == "--indicator") {
            bool ok = false;
            indicator = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]).toInt(&ok) : -1;
            if (!ok || indicator < 0 || indicator >= zentrik::viewer::kIndicatorCount) {
                return Usage(
                    stderr,
                    QString("--indicator needs a number from 0 to %1").arg(zentrik::viewer::kIndicatorCount - 1));
            }
            ++i;
        } else if (!arg.startsWith("-") && !fileGiven) {
            quoteFile = arg;
            fileGiven = true;
        } else {
            return Usage(stderr, QString("unknown argument '%1'").arg(arg));
        }
    }

    // A screenshot needs no screen: without a display, draw offscreen.
    if (!screenshot.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("chartdemo");
    if (!languageGiven) language = zentrik::viewer::LanguageOf(QLocale::system());
    if (!zentrik::viewer::UseLanguage(language)) {
        std::fprintf(stderr, "chartdemo: the Russian translation is missing; showing English texts\n");
        zentrik::viewer::UseLanguage(zentrik::viewer::Language::English);
    }

    // The window loads the history as it is built.
    ViewerWindow window(quoteFile);
    if (indicator >= 0) window.chooser()->setCurrentIndex(indicator);
    if (!screenshot.isEmpty()) {
        // Lay the window out and draw it without putting it on a screen.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        QApplication::processEvents();
        const QPixmap image = window.grab();
        if (image.isNull() || !image.save(screenshot, "PNG")) {
            std::fprintf(stderr, "chartdemo: cannot write %s\n", qPrintable(screenshot));
            return 5;
        }
        std::printf("chartdemo: wrote %s (%dx%d)\n", qPrintable(screenshot), image.width(), image.height());
        // The window has said why it shows no history (on standard error too).
        return window.quoteProblem().isEmpty() ? 0 : 3;
    }
    window.show();
    return QApplication::exec();
}
