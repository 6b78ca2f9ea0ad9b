// The viewer's language: English (the texts in the sources) or Russian (the
// system's own texts, from the translation chartdemo_ru built with Qt's
// translation tools). The chooser follows it too: "number – English title"
// in English, the catalogue's captions in Russian.
#pragma once

#include <QLocale>
#include <QString>

namespace zentrik::viewer {

enum class Language { English, Russian };

// Russian for a Russian locale, English for any other.
Language LanguageOf(const QLocale& locale);

// "en" or "ru"; false for anything else.
bool ParseLanguage(const QString& text, Language& language);

// Installs the translation of `language` in the running application (Russian)
// or removes it (English). Widgets built afterwards speak it. False when the
// Russian translation cannot be loaded.
bool UseLanguage(Language language);

// The language last passed to UseLanguage (English before any call).
Language CurrentLanguage();

}  // namespace zentrik::viewer
