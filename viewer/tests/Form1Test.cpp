// Tests of the viewer window on Qt's offscreen platform: the chooser's items,
// the candles, the indicator line, zooming and scrolling with the mouse, a
// missing quote file and the screenshot option.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QCandlestickSeries>
#include <QtCharts/QCandlestickSet>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "ChartView.h"
#include "Form1.h"
#include "IndicatorList.h"
#include "zentrik/zentrik.h"

namespace {

// The library's own answer for catalogue number `number` over the sample.
std::vector<double> LibraryResult(int number, const Bar* bars) {
    // Entries the library leaves unwritten keep -1.0, so they show up in a comparison rather than
    // matching by chance. The tests compare entry 300 + k with line point k, because the window
    // draws from bar 300 of a long history.
    std::vector<double> result(TForm1::kComputeCount, -1.0);
    // The status Indikator returns is ignored here; only the filled buffer is compared.
    Indikator(number, result.data(), TForm1::kComputeCount, bars);
    return result;
}

// Viewport position of a point given as a fraction of the chart's plot area.
QPoint PlotPoint(const TForm1& form, double fx, double fy) {
    // The plot area is in chart coordinates, so the point is taken to the scene and then to the
    // view's viewport, where the mouse events are sent. For example, fx = fy = 0.5 gives the
    // viewport pixel under the middle of the plot.
    const QRectF plot = form.chart()->plotArea();
    const QPointF inChart(plot.left() + fx * plot.width(), plot.top() + fy * plot.height());
    return form.chartView()->mapFromScene(form.chart()->mapToScene(inChart));
}

// Simulates a mouse drag with one button: press at `from`, a move to the midpoint, a move to `to`,
// then release with no button held. When `from` equals `to` this is a plain click.
void Drag(TForm1& form, Qt::MouseButton button, QPoint from, QPoint to) {
    QWidget* viewport = form.chartView()->viewport();
    const auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButtons held) {
        // Each event carries both the local position and its global equivalent, mapped through the
        // viewport.
        QMouseEvent event(type, QPointF(pos), QPointF(viewport->mapToGlobal(pos)), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, from, button);
    send(QEvent::MouseMove, (from + to) / 2, button);
    send(QEvent::MouseMove, to, button);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

}  // namespace

// Each slot builds a fresh window through Open(), and cleanup() destroys it. init() reloads the
// reference history, so every test compares against the same bars.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chooserHoldsTheCaptionsInOrder();
    void activationDrawsTheCandlesOnce();
    void firstItemDrawsTheLibraryResult();
    void itemPassesItsIndexAsNumber();
    void secondChoiceReplacesTheLineAndKeepsTheCandles();
    void typedTextIsNumberMinusOneAndAFlatLine();
    void zoomThenChoiceShowsTheFullRange();
    void dragUpwardsOrLeftwardsRestoresTheFullView();
    void rightDragMovesAlongTheChart();
    void missingQuoteFileGivesFlatCandles();
    void quoteFileWithoutBarsIsNamed();
    void chosenCaptionShowsItsNumber();
    void screenshotOptionWritesThePng();
    void screenshotWithoutQuotesExitsThree();

private:
    void Open();
    void Choose(int index);

    // Recreated by each Open() and reset in cleanup(), so no window outlives its test or its
    // working directory.
    std::unique_ptr<TForm1> form_;
    // The history read directly through the library, with the same file and decimals as the
    // window, against which candles and lines are checked.
    Bar bars_[TForm1::kCapacity] = {};
};

// Each test starts in the sample directory. A test that moved to a temporary directory must not
// leave the next test reading from there.
void Form1Test::init() {
    QVERIFY(QDir::setCurrent(CHARTDEMO_SAMPLE_DIR));
    // Clears what the previous test loaded, so bars beyond the file's end are zero again.
    std::fill(std::begin(bars_), std::end(bars_), Bar{});
    // Fails early when the sample itself gives no bars, because every comparison below would then
    // mean nothing.
    QVERIFY(HistoryKotCSV(TForm1::kQuoteFile, TForm1::kDigits, bars_) != 0);
}

void Form1Test::cleanup() {
    // The window goes before the directory changes back. Any temporary directory is removed when
    // its QTemporaryDir goes out of scope at the end of the test body.
    form_.reset();
    QDir::setCurrent(CHARTDEMO_SAMPLE_DIR);
}

// Shows the window, waits until it is exposed, then sends one WindowActivate. The test requires
// historyLoaded() to be true after that.
void Form1Test::Open() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form_.get(), &activate);
    QVERIFY(form_->historyLoaded());
}

// Setting the index is enough to change the window's line; no click on the list is needed.
void Form1Test::Choose(int index) { form_->chooser()->setCurrentIndex(index); }

void Form1Test::chooserHoldsTheCaptionsInOrder() {
    Open();
    QComboBox* chooser = form_->chooser();
    // One item per catalogue entry, 0 to 460.
    QCOMPARE(chooser->count(), 461);
    QVERIFY(chooser->isEditable());
    // The captions keep their irregular blanks and hyphens exactly as the catalogue holds them.
    QCOMPARE(chooser->itemText(0), QString::fromUtf8("0 - Простая средняя с периодом 3 "));
    QCOMPARE(chooser->itemText(460), QString::fromUtf8("460 - Разница взвешенных средних с периодами 8 и 46"));
    QCOMPARE(chooser->itemText(19), QString::fromUtf8("19- Взвешенная средняя с периодом 5"));
    QCOMPARE(chooser->itemText(449), QString::fromUtf8("449- Разница экспоненциальных средних с периодами 8 и 39"));
    QCOMPARE(chooser->itemText(220), QString::fromUtf8("220 - Час "));
    QCOMPARE(chooser->itemText(27), QString::fromUtf8("27 - Среднее направленное движение с периодом  3"));
    for (int k = 0; k < 461; ++k) {
        QCOMPARE(chooser->itemText(k), QString::fromUtf8(zentrik::viewer::IndicatorCaption(k)));
        QVERIFY(chooser->itemText(k).startsWith(QString::number(k)));
    }
    QCOMPARE(chooser->lineEdit()->placeholderText(), QString::fromUtf8("Выберите индикатор для отображения"));
    // At the start no item is chosen and the placeholder shows.
    QCOMPARE(chooser->currentIndex(), -1);
    QVERIFY(zentrik::viewer::IndicatorCaption(461) == nullptr);
    QVERIFY(zentrik::viewer::IndicatorCaption(-1) == nullptr);
    QCOMPARE(zentrik::viewer::IndicatorNumberOf("361 - no such caption"), -1);
    QCOMPARE(zentrik::viewer::IndicatorNumberOf(zentrik::viewer::IndicatorCaption(288)), 288);
}

// A second activation and a direct FormActivate() call must not add candles: the count stays 601.
void Form1Test::activationDrawsTheCandlesOnce() {
    Open();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form_.get(), &activate);  // a second activation
    form_->FormActivate();
    const QList<QCandlestickSet*> sets = form_->candleSeries()->sets();
    QCOMPARE(sets.size(), 601);
    for (int k = 0; k < 601; ++k) {
        const Bar& bar = bars_[300 + k];
        // Candle k sits at x = k and carries bar 300 + k. For example, set 0 is bar 300 and set
        // 600 is bar 900.
        QCOMPARE(sets[k]->timestamp(), double(k));
        QCOMPARE(sets[k]->open(), bar.open);
        QCOMPARE(sets[k]->high(), bar.high);
        QCOMPARE(sets[k]->low(), bar.low);
        QCOMPARE(sets[k]->close(), bar.close);
    }
    // Guards that bar 900 is real data, not a zeroed slot past the file's end.
    QVERIFY(bars_[900].close > 50.0);  // the sample holds at least 901 real bars
    QCOMPARE(form_->axisX()->min(), 0.0);
    QCOMPARE(form_->axisX()->max(), 600.0);
}

void Form1Test::firstItemDrawsTheLibraryResult() {
    Open();
    Choose(0);
    QCOMPARE(form_->lastNumber(), 0);
    QCOMPARE(form_->lastStatus(), 0);
    // The line is the library's own result, shifted by the first shown bar.
    const std::vector<double> expected = LibraryResult(0, bars_);
    const QList<QPointF> points = form_->lineSeries()->points();
    QCOMPARE(points.size(), 601);
    for (int k = 0; k < 601; ++k) {
        QCOMPARE(points[k].x(), double(k));
        QCOMPARE(points[k].y(), expected[static_cast<size_t>(300 + k)]);
    }
    // The 3-bar average of the closes, on the right-hand scale.
    QVERIFY(std::abs(points[0].y() - (bars_[298].close + bars_[299].close + bars_[300].close) / 3.0) < 1e-9);
    // The line belongs to the right-hand indicator scale and not to the price scale.
    const QList<QAbstractAxis*> axes = form_->lineSeries()->attachedAxes();
    QVERIFY(axes.contains(form_->axisRight()));
    QVERIFY(!axes.contains(form_->axisLeft()));
}

void Form1Test::itemPassesItsIndexAsNumber() {
    Open();
    // The item index and the catalogue number coincide, so looking up a caption finds the item
    // with its number.
    const int index = form_->chooser()->findText(QString::fromUtf8(zentrik::viewer::IndicatorCaption(361)));
    QCOMPARE(index, 361);
    QVERIFY(form_->chooser()->itemText(index).startsWith("361"));
    Choose(index);
    QCOMPARE(form_->lastNumber(), 361);
    const std::vector<double> expected = LibraryResult(361, bars_);
    const QList<QPointF> points = form_->lineSeries()->points();
    QCOMPARE(points.size(), 601);
    for (int k = 0; k < 601; ++k) QCOMPARE(points[k].y(), expected[static_cast<size_t>(300 + k)]);
}

void Form1Test::secondChoiceReplacesTheLineAndKeepsTheCandles() {
    Open();
    Choose(0);
    Choose(5);
    QCOMPARE(form_->lastNumber(), 5);
    const std::vector<double> expected = LibraryResult(5, bars_);
    const std::vector<double> first = LibraryResult(0, bars_);
    const QList<QPointF> points = form_->lineSeries()->points();
    QCOMPARE(points.size(), 601);
    bool differs = false;
    for (int k = 0; k < 601; ++k) {
        QCOMPARE(points[k].y(), expected[static_cast<size_t>(300 + k)]);
        // Makes sure the two indicators really differ, so that matching item 5 proves the line was
        // replaced.
        differs = differs || expected[static_cast<size_t>(300 + k)] != first[static_cast<size_t>(300 + k)];
    }
    QVERIFY(differs);
    QCOMPARE(form_->candleSeries()->count(), 601);
    // The last candle is still bar 900 after the second choice.
    QCOMPARE(form_->candleSeries()->sets().at(600)->close(), bars_[900].close);
}

void Form1Test::typedTextIsNumberMinusOneAndAFlatLine() {
    Open();
    Choose(3);
    // Free text that matches no caption gives number -1, status 0 and 601 points at 0.
    form_->chooser()->setEditText("Индикатор, которого нет");
    QCOMPARE(form_->lastNumber(), -1);
    QCOMPARE(form_->lastStatus(), 0);
    QList<QPointF> points = form_->lineSeries()->points();
    QCOMPARE(points.size(), 601);
    for (const QPointF& point : points) QCOMPARE(point.y(), 0.0);
    // A caption without its closing blank is not the item either.
    form_->chooser()->setEditText(QString::fromUtf8("0 - Простая средняя с периодом 3"));
    // The lookup is by exact text, so a missing trailing blank fails it.
    QCOMPARE(form_->lastNumber(), -1);
    // Typing an item's caption exactly chooses it.
    form_->chooser()->setEditText(QString::fromUtf8(zentrik::viewer::IndicatorCaption(7)));
    // An exact caption chooses that item, even when it is typed.
    QCOMPARE(form_->lastNumber(), 7);
}

void Form1Test::zoomThenChoiceShowsTheFullRange() {
    Open();
    Choose(0);
    const double fullLeftMin = form_->axisLeft()->min();
    const double fullLeftMax = form_->axisLeft()->max();
    // A left drag spans the fractions 0.2 to 0.6 of the width. Of 0..600 that is about 120..360,
    // hence the bounds 100 and 400.
    Drag(*form_, Qt::LeftButton, PlotPoint(*form_, 0.2, 0.2), PlotPoint(*form_, 0.6, 0.7));
    QVERIFY(form_->axisX()->min() > 100.0);
    QVERIFY(form_->axisX()->max() < 400.0);
    QVERIFY(form_->axisLeft()->max() - form_->axisLeft()->min() < fullLeftMax - fullLeftMin);

    // A new choice resets every scale to the full view.
    Choose(9);
    QCOMPARE(form_->axisX()->min(), 0.0);
    QCOMPARE(form_->axisX()->max(), 600.0);
    double low = bars_[300].low;
    double high = bars_[300].high;
    // The price scale is fitted exactly to the lowest low and highest high of bars 300 to 900.
    for (int i = 300; i <= 900; ++i) {
        low = std::min(low, bars_[i].low);
        high = std::max(high, bars_[i].high);
    }
    QCOMPARE(form_->axisLeft()->min(), low);
    QCOMPARE(form_->axisLeft()->max(), high);
    // The right-hand scale holds every point of the new line.
    for (const QPointF& point : form_->lineSeries()->points()) {
        QVERIFY(point.y() >= form_->axisRight()->min());
        QVERIFY(point.y() <= form_->axisRight()->max());
    }
}

void Form1Test::dragUpwardsOrLeftwardsRestoresTheFullView() {
    Open();
    Choose(0);
    const double leftMin = form_->axisLeft()->min();
    const double leftMax = form_->axisLeft()->max();
    const double rightMin = form_->axisRight()->min();
    const double rightMax = form_->axisRight()->max();
    // Exact equality: a restored view must give back the very limits recorded before any drag.
    const auto full = [&] {
        return form_->axisX()->min() == 0.0 && form_->axisX()->max() == 600.0 && form_->axisLeft()->min() == leftMin &&
               form_->axisLeft()->max() == leftMax && form_->axisRight()->min() == rightMin &&
               form_->axisRight()->max() == rightMax;
    };

    Drag(*form_, Qt::LeftButton, PlotPoint(*form_, 0.1, 0.1), PlotPoint(*form_, 0.5, 0.5));
    QVERIFY(!full());
    // The end lies above the start, so this drag restores the view instead of zooming.
    Drag(*form_, Qt::LeftButton, PlotPoint(*form_, 0.6, 0.8), PlotPoint(*form_, 0.7, 0.2));  // bottom to top
    QVERIFY(full());

    Drag(*form_, Qt::LeftButton, PlotPoint(*form_, 0.1, 0.1), PlotPoint(*form_, 0.5, 0.5));
    QVERIFY(!full());
    // The end lies left of the start, which also restores the view.
    Drag(*form_, Qt::LeftButton, PlotPoint(*form_, 0.8, 0.3), PlotPoint(*form_, 0.2, 0.6));  // right to left
    QVERIFY(full());

    // A click is no selection.
    Drag(*form_, Qt::LeftButton, PlotPoint(*form_, 0.5, 0.5), PlotPoint(*form_, 0.5, 0.5));
    // A press and release at one point changes nothing.
    QVERIFY(full());
}

void Form1Test::rightDragMovesAlongTheChart() {
    Open();
    Choose(0);
    const double leftMin = form_->axisLeft()->min();
    const double leftSpan = form_->axisLeft()->max() - leftMin;
    // Dragging the contents half a plot width to the right shows earlier bars.
    Drag(*form_, Qt::RightButton, PlotPoint(*form_, 0.5, 0.5), PlotPoint(*form_, 1.0, 0.5));
    QVERIFY(std::abs(form_->axisX()->min() - -300.0) < 3.0);
    QVERIFY(std::abs(form_->axisX()->max() - 300.0) < 3.0);
    // A horizontal drag leaves the price scale alone.
    QVERIFY(std::abs(form_->axisLeft()->min() - leftMin) < 1e-9);
    // Dragging down shows higher prices, the span stays.
    Drag(*form_, Qt::RightButton, PlotPoint(*form_, 0.5, 0.2), PlotPoint(*form_, 0.5, 0.45));
    // Dragging down by 0.25 of the plot height raises the range by about 0.25 of the span, so the
    // test asks for more than 0.2.
    QVERIFY(form_->axisLeft()->min() > leftMin + 0.2 * leftSpan);
    // Scrolling keeps the span; the tolerance is relative to the span, with a small absolute
    // floor.
    QVERIFY(std::abs(form_->axisLeft()->max() - form_->axisLeft()->min() - leftSpan) < 1e-9 * leftSpan + 1e-12);
    // Choosing an item brings the full view back.
    Choose(1);
    // Choosing an item undoes the scroll on both the time and price scales.
    QCOMPARE(form_->axisX()->min(), 0.0);
    QCOMPARE(form_->axisLeft()->min(), leftMin);
}

void Form1Test::missingQuoteFileGivesFlatCandles() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // The window opens its quote file by name in the current directory, so in an empty directory
    // it finds none.
    QVERIFY(QDir::setCurrent(empty.path()));
    Open();
    const QList<QCandlestickSet*> sets = form_->candleSeries()->sets();
    QCOMPARE(sets.size(), 601);
    for (const QCandlestickSet* set : sets) {
        QCOMPARE(set->open(), 0.0);
        QCOMPARE(set->high(), 0.0);
        QCOMPARE(set->low(), 0.0);
        QCOMPARE(set->close(), 0.0);
    }
    Choose(0);
    // With no data the line is still 601 points, all at 0.
    QCOMPARE(form_->lineSeries()->count(), 601);
    for (const QPointF& point : form_->lineSeries()->points()) QCOMPARE(point.y(), 0.0);
    Choose(460);
    QCOMPARE(form_->lastNumber(), 460);
    // Even with flat data, the price scale must keep a positive span so the chart can be drawn.
    QVERIFY(form_->axisLeft()->max() > form_->axisLeft()->min());
    // Drawing the window with only flat data must still produce an image.
    QVERIFY(!form_->grab().isNull());
    // The window says why it shows no history.
    QVERIFY(form_->notice()->isVisible());
    // The texts are the Russian ones here: the problem names the file and says it was not found.
    QVERIFY(form_->quoteProblem().contains("USDJPY60.csv"));
    QVERIFY(form_->quoteProblem().contains(QString::fromUtf8("не найден")));
}

void Form1Test::quoteFileWithoutBarsIsNamed() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("USDJPY60.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A header and one data row; the test expects the window to report that this file gives no
    // bars.
    file.write("Date,Time,Open,High,Low,Close,Volume\n2009.01.02,08:00,90.87,91.05,90.80,90.95,1234\n");
    file.close();
    QVERIFY(QDir::setCurrent(dir.path()));
    Open();
    QVERIFY(form_->notice()->isVisible());
    QVERIFY(form_->quoteProblem().contains(QString::fromUtf8("не содержит баров")));
    // The label over the chart shows exactly the problem text.
    QCOMPARE(form_->notice()->text(), form_->quoteProblem());
}

void Form1Test::chosenCaptionShowsItsNumber() {
    Open();
    QVERIFY(form_->quoteProblem().isEmpty());
    QVERIFY(!form_->notice()->isVisible());
    QLineEdit* field = form_->chooser()->lineEdit();
    const QFontMetrics metrics(field->font());
    int widest = 0;
    for (int k = 0; k < form_->chooser()->count(); ++k) {
        widest = std::max(widest, metrics.horizontalAdvance(form_->chooser()->itemText(k)));
    }
    // The drop-down list is at least as wide as the widest caption, so no caption is cut in it.
    QVERIFY(form_->chooser()->view()->minimumWidth() >= widest);
    // Item 150 comes again at the end, after other choices, to check that repeating a choice also
    // shows the caption from its start.
    for (int k : {150, 43, 0, 460, 150}) {
        Choose(k);
        QCOMPARE(field->text(), form_->chooser()->itemText(k));
        // Shown from its start: the number and the first words are in view.
        QCOMPARE(field->cursorPosition(), 0);
        // The first four blank-separated words. For item 0 these are "0", "-" and the first two
        // words of its name.
        const QString firstWords = field->text().section(' ', 0, 3);
        QVERIFY2(metrics.horizontalAdvance(firstWords) < field->width(), qPrintable(firstWords));
        // The tooltip carries the full caption in case the field cuts it.
        QCOMPARE(form_->chooser()->toolTip(), form_->chooser()->itemText(k));
    }
}

void Form1Test::screenshotOptionWritesThePng() {
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString file = out.filePath("chartdemo.png");
    QProcess program;
    // Run in the sample directory, so the default quote file is found there.
    program.setWorkingDirectory(CHARTDEMO_SAMPLE_DIR);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(CHARTDEMO_PROGRAM, {"--screenshot", file, "--indicator", "361"});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QString::fromLocal8Bit(program.readAllStandardOutput()).contains(file));
    QVERIFY(QFileInfo(file).size() > 0);
    QImage image;
    QVERIFY(image.load(file, "PNG"));
    // The saved image has the window's fixed size.
    QCOMPARE(image.size(), QSize(854, 519));

    // A bad option is refused without writing anything.
    const QString other = out.filePath("other.png");
    // Number 461 is one past the catalogue. The command line is refused with exit code 2 before
    // any window is built, so no file appears.
    program.start(CHARTDEMO_PROGRAM, {"--screenshot", other, "--indicator", "461"});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 2);
    QVERIFY(!QFileInfo::exists(other));
}

void Form1Test::screenshotWithoutQuotesExitsThree() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("chartdemo.png");
    QProcess program;
    // An empty working directory, so the default quote file is absent.
    program.setWorkingDirectory(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(CHARTDEMO_PROGRAM, {"--screenshot", file});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 3);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(errors.contains("chartdemo: cannot read the quote file USDJPY60.csv"), qPrintable(errors));
    // Exit code 3 still comes with a written image.
    QVERIFY(QFileInfo(file).size() > 0);  // the window, notice included, is still saved
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
