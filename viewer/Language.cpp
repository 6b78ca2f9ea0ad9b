/*
 * Keeps the viewer's language in one file-level variable and swaps a single shared Russian
 * translator in and out of the application. UseLanguage records the request before loading, so
 * CurrentLanguage reports it even when loading fails.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace zentrik::viewer {
namespace {

Language g_language = Language::English;

QTranslator& Russian() {
    static QTranslator translator;
    return translator;
}

}  // namespace

Language LanguageOf(const QLocale& locale) {
    return locale.language() == QLocale::Russian ? Language::Russian : Language::English;
}

bool ParseLanguage(const QString& text, Language& language) {
    if (text == "en") {
        language = Language::English;
        return true;
    }
    if (text == "ru") {
        language = Language::Russian;
        return true;
    }
    return false;
}

bool UseLanguage(Language language) {
    QTranslator& russian = Russian();
    // Removed first, so switching to English drops it and repeated calls never install it twice.
    QCoreApplication::removeTranslator(&russian);
    g_language = language;
    if (language == Language::English) return true;
    // The translation is compiled into the program as a resource.
    if (russian.isEmpty() && !russian.load(":/i18n/chartdemo_ru.qm")) return false;
    return QCoreApplication::installTranslator(&russian);
}

Language CurrentLanguage() { return g_language; }

}  // namespace zentrik::viewer
