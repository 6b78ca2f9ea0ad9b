// Tests of the chooser's texts, read from the library's metadata, and of
// `zentrik list`, which prints the same captions.
#include <cstring>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include "IndicatorList.h"

using zentrik::viewer::IndicatorCaption;
using zentrik::viewer::IndicatorNumberOf;
using zentrik::viewer::kIndicatorCount;

// Checks the captions against exact texts, their shared number prefix, the lookup from text back
// to number, and the list command's output.
class IndicatorListTest : public QObject {
    Q_OBJECT

private slots:
    void captionsAreExact_data();
    void captionsAreExact();
    void everyCaptionStartsWithItsNumber();
    void lookupIsByExactText();
    void listCommandPrintsEveryCaption();
};

// Rows with exact texts, chosen for their irregular blanks and hyphens and for repeated names
// under different numbers.
void IndicatorListTest::captionsAreExact_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    // Each row is named after its catalogue number.
    const auto row = [](int number, const char* caption) {
        QTest::addRow("%d", number) << number << QString::fromUtf8(caption);
    };
    row(0, "0 - Простая средняя с периодом 3 ");  // closing blank
    row(1, "1 - Простая средняя с периодом 5");
    row(19, "19- Взвешенная средняя с периодом 5");               // no blank before the hyphen
    row(27, "27 - Среднее направленное движение с периодом  3");  // two blanks
    row(36, "36 - Среднее направленное движение с периодом  343");
    row(100, "100 - Линия тренда за период 13 ");
    row(124, "124 -  CCI с периодами 3 и 8");  // two blanks after the hyphen
    row(136, "136 -  CCI с периодами 8 и 127");
    row(201, "201 - WILL");
    row(206, "206 - Разница линий тренда ");
    row(220, "220 - Час ");
    row(230, "230 - TSF");
    row(287, "287 - Разница TrendDin  и цены закрытия");
    row(288, "288 - WILL");
    row(395, "395 - TSF");
    row(449, "449- Разница экспоненциальных средних с периодами 8 и 39");
    row(460, "460 - Разница взвешенных средних с периодами 8 и 46");
}

void IndicatorListTest::captionsAreExact() {
    QFETCH(int, number);
    QFETCH(QString, caption);
    QCOMPARE(QString::fromUtf8(IndicatorCaption(number)), caption);
}

void IndicatorListTest::everyCaptionStartsWithItsNumber() {
    QCOMPARE(kIndicatorCount, 461);
    for (int k = 0; k < kIndicatorCount; ++k) {
        const QString caption = QString::fromUtf8(IndicatorCaption(k));
        const QString number = QString::number(k);
        // Both prefix forms occur: "19- " has no blank before the hyphen.
        QVERIFY2(caption.startsWith(number + " - ") || caption.startsWith(number + "- "), qPrintable(caption));
        // The caption has text beyond its number prefix.
        QVERIFY(caption.size() > number.size() + 3);
        // Decoding and re-encoding must give back the same bytes, which fails for invalid UTF-8.
        QVERIFY(QString::fromUtf8(IndicatorCaption(k)).toUtf8() == QByteArray(IndicatorCaption(k)));  // valid UTF-8
    }
    // Numbers outside 0..460 give a null pointer.
    QVERIFY(IndicatorCaption(-1) == nullptr);
    QVERIFY(IndicatorCaption(kIndicatorCount) == nullptr);
}

void IndicatorListTest::lookupIsByExactText() {
    for (int k = 0; k < kIndicatorCount; ++k) QCOMPARE(IndicatorNumberOf(IndicatorCaption(k)), k);
    // Only an exact caption is found: a missing trailing blank, a bare number, empty text and a
    // null pointer all give -1.
    QCOMPARE(IndicatorNumberOf("0 - Простая средняя с периодом 3"), -1);  // closing blank missing
    QCOMPARE(IndicatorNumberOf("361"), -1);
    QCOMPARE(IndicatorNumberOf(""), -1);
    QCOMPARE(IndicatorNumberOf(nullptr), -1);
}

void IndicatorListTest::listCommandPrintsEveryCaption() {
#ifndef ZENTRIK_CLI_PROGRAM
    // Without the tool the test is skipped, not failed.
    QSKIP("the command-line tool is not built");
#else
    QProcess program;
    program.start(ZENTRIK_CLI_PROGRAM, {"list"});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QByteArray output = program.readAllStandardOutput();
    QVERIFY(output.endsWith('\n'));
    // The final newline is dropped before splitting, so there is one line per caption and no empty
    // last line.
    const QList<QByteArray> lines = output.left(output.size() - 1).split('\n');
    QCOMPARE(lines.size(), kIndicatorCount);
    // "<number>\t<caption without its leading '<number> - '>": the number once.
    const QRegularExpression prefix("^[0-9]+ *- *");
    for (int k = 0; k < kIndicatorCount; ++k) {
        const QString caption = QString::fromUtf8(IndicatorCaption(k));
        QVERIFY(caption.startsWith(QString::number(k)));
        QString text = caption;
        text.remove(prefix);
        QCOMPARE(lines[k], QByteArray::number(k) + '\t' + text.toUtf8());
    }

    // An extra argument is refused with exit code 2.
    program.start(ZENTRIK_CLI_PROGRAM, {"list", "extra"});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 2);
#endif
}

// No widgets are built here, so a plain core application is enough.
QTEST_GUILESS_MAIN(IndicatorListTest)
#include "IndicatorListTest.moc"
