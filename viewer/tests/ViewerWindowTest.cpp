// Tests of the viewer window on Qt's offscreen platform: the chooser's items,
// the candles, the indicator line, zooming and scrolling with the mouse, a
// missing quote file, the texts in both languages, quote files named on the
// command line, the time axis, resizing and the screenshot option.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>
#include <QtCharts/QCandlestickSeries>
#include <QtCharts/QCandlestickSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "ChartView.h"
#include "IndicatorList.h"
#include "Language.h"
#include "ViewerWindow.h"
#include "zentrik/zentrik.h"

namespace {

// The library's own answer for catalogue number `number` over the sample.
std::vector<double> LibraryResult(int number, const Bar* bars) {
    // Prefilled with -1.0, so any slot the call leaves unwritten stays -1 and cannot pass for a
    // computed value; the call's return value is ignored here, and the vector holds kComputeCount
    // values whatever it returns.
    std::vector<double> result(ViewerWindow::kComputeCount, -1.0);
    Indikator(number, result.data(), ViewerWindow::kComputeCount, bars);
    return result;
}

// Viewport position of a point given as a fraction of the chart's plot area.
QPoint PlotPoint(const ViewerWindow& form, double fx, double fy) {
    // fx and fy run from 0 to 1 across the plot area, so (0, 0) is its top-left corner; e.g. a
    // plot area at left 50 with width 700 puts fx 0.2 at chart x 190, which is then mapped through
    // the scene into viewport pixels, the coordinates the viewport's mouse events expect.
    const QRectF plot = form.chart()->plotArea();
    const QPointF inChart(plot.left() + fx * plot.width(), plot.top() + fy * plot.height());
    return form.chartView()->mapFromScene(form.chart()->mapToScene(inChart));
}

// Sends a full press, move, move, release sequence straight to the chart view's viewport, so the
// view's own mouse handling runs synchronously before the next assertion.
void Drag(ViewerWindow& form, Qt::MouseButton button, QPoint from, QPoint to) {
    QWidget* viewport = form.chartView()->viewport();
    // Each event carries viewport-local and global positions; `held` is the set of buttons down
    // while the event happens.
    const auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(pos), QPointF(viewport->mapToGlobal(pos)), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    // The midpoint move puts a move event between press and end, so a handler that reads positions
    // from move events sees a drag rather than a jump.
    send(QEvent::MouseButtonPress, from, button);
    send(QEvent::MouseMove, (from + to) / 2, button);
    send(QEvent::MouseMove, to, button);
    // On release the button has just gone up, so no button is held any longer.
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

}  // namespace

// Each test slot gets a fresh window from Open() or its own make_unique call; init() and cleanup()
// run around every slot.
class ViewerWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chooserHoldsTheCaptionsInOrder();
    void historyLoadsOnStart();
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
    void russianTextsAreTheSystemsOwn();
    void englishTextsAndTitles();
    void screenshotsInBothLanguagesShowTheChart();
    void quoteFileGivenAsArgument();
    void fileMenuOpensAQuoteFile();
    void timeAxisShowsDatesAndTimes();
    void windowResizesWithTheChart();

private:
    // Creates the window, shows it and waits until it is exposed, so geometry-based helpers such
    // as PlotPoint work on real sizes.
    void Open();
    // Changing the combo box's current index is what the tests treat as the user choosing an item.
    void Choose(int index);

    // Owns the window under test; replacing or resetting it destroys the previous window.
    std::unique_ptr<ViewerWindow> form_;
    // The test's own copy of the sample history, loaded by init() and used to check what the
    // window shows and computes.
    Bar bars_[ViewerWindow::kCapacity] = {};
};

void ViewerWindowTest::init() {
    // The system's own (Russian) texts unless a test asks for English.
    QVERIFY(zentrik::viewer::UseLanguage(zentrik::viewer::Language::Russian));
    // Every test starts in the sample folder, so the window's default quote file is found by its
    // relative name; tests that need a missing file change the current folder afterwards.
    QVERIFY(QDir::setCurrent(CHARTDEMO_SAMPLE_DIR));
    // Zeroing first means bars past the end of the loaded history read as zero rather than keeping
    // values from an earlier test.
    std::fill(std::begin(bars_), std::end(bars_), Bar{});
    // The test requires a nonzero return from the library's CSV reader before any slot runs.
    QVERIFY(HistoryKotCSV(ViewerWindow::kQuoteFile, ViewerWindow::kDigits, bars_) != 0);
}

void ViewerWindowTest::cleanup() {
    // Destroys the window before the next slot, and the folder is reset because several tests
    // point the current folder at a temporary one.
    form_.reset();
    QDir::setCurrent(CHARTDEMO_SAMPLE_DIR);
}

void ViewerWindowTest::Open() {
    form_ = std::make_unique<ViewerWindow>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void ViewerWindowTest::Choose(int index) { form_->chooser()->setCurrentIndex(index); }

void ViewerWindowTest::chooserHoldsTheCaptionsInOrder() {
    Open();
    QComboBox* chooser = form_->chooser();
    // Items 0 to 460; the loop below checks that each item is the library caption of its index and
    // begins with that index as text.
    QCOMPARE(chooser->count(), 461);
    QVERIFY(chooser->isEditable());
    QCOMPARE(chooser->itemText(0), QString::fromUtf8("0 - Простая средняя с периодом 3 "));
    QCOMPARE(chooser->itemText(460), QString::fromUtf8("460 - Разница взвешенных средних с периодами 8 и 46"));
    // Captions are compared byte for byte, so irregular spacing such as the missing blank before
    // the dash, the trailing blank or the double blank is part of what must match.
    QCOMPARE(chooser->itemText(19), QString::fromUtf8("19- Взвешенная средняя с периодом 5"));
    QCOMPARE(chooser->itemText(449), QString::fromUtf8("449- Разница экспоненциальных средних с периодами 8 и 39"));
    QCOMPARE(chooser->itemText(220), QString::fromUtf8("220 - Час "));
    QCOMPARE(chooser->itemText(27), QString::fromUtf8("27 - Среднее направленное движение с периодом  3"));
    for (int k = 0; k < 461; ++k) {
        QCOMPARE(chooser->itemText(k), QString::fromUtf8(zentrik::viewer::IndicatorCaption(k)));
        QVERIFY(chooser->itemText(k).startsWith(QString::number(k)));
    }
    QCOMPARE(chooser->lineEdit()->placeholderText(), QString::fromUtf8("Выберите индикатор для отображения"));
    // Nothing is chosen on start; only the placeholder text is shown.
    QCOMPARE(chooser->currentIndex(), -1);
    // Indices just outside 0..460 have no caption.
    QVERIFY(zentrik::viewer::IndicatorCaption(461) == nullptr);
    QVERIFY(zentrik::viewer::IndicatorCaption(-1) == nullptr);
    // Looking up a caption gives its index, and text that is not an exact caption gives -1.
    QCOMPARE(zentrik::viewer::IndicatorNumberOf("361 - no such caption"), -1);
    QCOMPARE(zentrik::viewer::IndicatorNumberOf(zentrik::viewer::IndicatorCaption(288)), 288);
}

void ViewerWindowTest::historyLoadsOnStart() {
    // Built, never shown nor activated: the candles are there.
    form_ = std::make_unique<ViewerWindow>();
    // The history is loaded in the constructor: the window holds 1101 bars and shows 601 of them
    // as candles before it is ever shown.
    QCOMPARE(form_->candleSeries()->count(), 601);
    QCOMPARE(form_->barCount(), 1101);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QEvent activate(QEvent::WindowActivate);
    // The window is sent an activation event to check that no second load happens on activation;
    // the count must stay 601.
    QApplication::sendEvent(form_.get(), &activate);  // activation adds nothing
    const QList<QCandlestickSet*> sets = form_->candleSeries()->sets();
    QCOMPARE(sets.size(), 601);
    for (int k = 0; k < 601; ++k) {
        const Bar& bar = bars_[300 + k];
        // Set k stands at x = k and carries bar 300 + k, so the candles cover bars 300 to 900.
        QCOMPARE(sets[k]->timestamp(), double(k));
        QCOMPARE(sets[k]->open(), bar.open);
        QCOMPARE(sets[k]->high(), bar.high);
        QCOMPARE(sets[k]->low(), bar.low);
        QCOMPARE(sets[k]->close(), bar.close);
    }
    // Guards the comparison above: if the sample were shorter, zero-filled bars would match
    // zero-filled candles and the test would prove nothing.
    QVERIFY(bars_[900].close > 50.0);  // the sample holds at least 901 real bars
    // The time axis spans exactly the 601 shown positions, 0 to 600.
    QCOMPARE(form_->timeAxis()->min(), 0.0);
    QCOMPARE(form_->timeAxis()->max(), 600.0);
}

void ViewerWindowTest::firstItemDrawsTheLibraryResult() {
    Open();
    Choose(0);
    // Choosing item 0 runs the calculation for number 0, and status 0 is what the window records
    // for it.
    QCOMPARE(form_->lastNumber(), 0);
    QCOMPARE(form_->lastStatus(), 0);
    const std::vector<double> expected = LibraryResult(0, bars_);
    const QList<QPointF> points = form_->lineSeries()->points();
    QCOMPARE(points.size(), 601);
    for (int k = 0; k < 601; ++k) {
        QCOMPARE(points[k].x(), double(k));
        // Point k is the library's value at bar 300 + k, the same bar its candle shows.
        QCOMPARE(points[k].y(), expected[static_cast<size_t>(300 + k)]);
    }
    // The 3-bar average of the closes, on the right-hand scale.
    QVERIFY(std::abs(points[0].y() - (bars_[298].close + bars_[299].close + bars_[300].close) / 3.0) < 1e-9);
    // The line is drawn against the indicator axis, not the price axis, so its scale is
    // independent of the candles'.
    const QList<QAbstractAxis*> axes = form_->lineSeries()->attachedAxes();
    QVERIFY(axes.contains(form_->indicatorAxis()));
    QVERIFY(!axes.contains(form_->priceAxis()));
}

void ViewerWindowTest::itemPassesItsIndexAsNumber() {
    Open();
    // The item's index is found from its caption text, which must equal 361; the item text also
    // starts with "361".
    const int index = form_->chooser()->findText(QString::fromUtf8(zentrik::viewer::IndicatorCaption(361)));
    QCOMPARE(index, 361);
    QVERIFY(form_->chooser()->itemText(index).startsWith("361"));
    Choose(index);
    QCOMPARE(form_->lastNumber(), 361);
    const std::vector<double> expected = LibraryResult(361, bars_);
    const QList<QPointF> points = form_->lineSeries()->points();
    QCOMPARE(points.size(), 601);
    // All 601 points must equal the library's values for number 361, offset by 300 like the
    // candles.
    for (int k = 0; k < 601; ++k) QCOMPARE(points[k].y(), expected[static_cast<size_t>(300 + k)]);
}

void ViewerWindowTest::secondChoiceReplacesTheLineAndKeepsTheCandles() {
    Open();
    Choose(0);
    Choose(5);
    QCOMPARE(form_->lastNumber(), 5);
    const std::vector<double> expected = LibraryResult(5, bars_);
    const std::vector<double> first = LibraryResult(0, bars_);
    const QList<QPointF> points = form_->lineSeries()->points();
    QCOMPARE(points.size(), 601);
    // Set when at least one value of number 5 differs from number 0, so matching points really
    // show the line was replaced and not left as it was.
    bool differs = false;
    for (int k = 0; k < 601; ++k) {
        QCOMPARE(points[k].y(), expected[static_cast<size_t>(300 + k)]);
        differs = differs || expected[static_cast<size_t>(300 + k)] != first[static_cast<size_t>(300 + k)];
    }
    QVERIFY(differs);
    // The candles are untouched by the second choice; the last one still carries bar 900.
    QCOMPARE(form_->candleSeries()->count(), 601);
    QCOMPARE(form_->candleSeries()->sets().at(600)->close(), bars_[900].close);
}

void ViewerWindowTest::typedTextIsNumberMinusOneAndAFlatLine() {
    Open();
    Choose(3);
    // Typing text that is no caption sets the number to -1 with status 0 and leaves 601 points,
    // all at zero.
    form_->chooser()->setEditText("Индикатор, которого нет");
    QCOMPARE(form_->lastNumber(), -1);
    QCOMPARE(form_->lastStatus(), 0);
    QList<QPointF> points = form_->lineSeries()->points();
    QCOMPARE(points.size(), 601);
    for (const QPointF& point : points) QCOMPARE(point.y(), 0.0);
    // A caption without its closing blank is not the item either.
    form_->chooser()->setEditText(QString::fromUtf8("0 - Простая средняя с периодом 3"));
    QCOMPARE(form_->lastNumber(), -1);
    // Typing an item's caption exactly chooses it.
    form_->chooser()->setEditText(QString::fromUtf8(zentrik::viewer::IndicatorCaption(7)));
    QCOMPARE(form_->lastNumber(), 7);
}

void ViewerWindowTest::zoomThenChoiceShowsTheFullRange() {
    Open();
    Choose(0);
    // The full price range is captured first, so the zoom can be checked to narrow it.
    const double fullLeftMin = form_->priceAxis()->min();
    const double fullLeftMax = form_->priceAxis()->max();
    // The selection runs from 20% to 60% of the plot width, about positions 120 to 360 of 0..600;
    // the bounds 100 and 400 leave a margin for pixel rounding.
    Drag(*form_, Qt::LeftButton, PlotPoint(*form_, 0.2, 0.2), PlotPoint(*form_, 0.6, 0.7));
    QVERIFY(form_->timeAxis()->min() > 100.0);
    QVERIFY(form_->timeAxis()->max() < 400.0);
    QVERIFY(form_->priceAxis()->max() - form_->priceAxis()->min() < fullLeftMax - fullLeftMin);

    // Any new choice resets every axis to the full view.
    Choose(9);
    QCOMPARE(form_->timeAxis()->min(), 0.0);
    QCOMPARE(form_->timeAxis()->max(), 600.0);
    double low = bars_[300].low;
    double high = bars_[300].high;
    // Bars 300 to 900 inclusive are exactly the 601 shown, so the price axis must run from their
    // lowest low to their highest high with no padding.
    for (int i = 300; i <= 900; ++i) {
        low = std::min(low, bars_[i].low);
        high = std::max(high, bars_[i].high);
    }
    QCOMPARE(form_->priceAxis()->min(), low);
    QCOMPARE(form_->priceAxis()->max(), high);
    // The indicator axis must enclose every point of the new line.
    for (const QPointF& point : form_->lineSeries()->points()) {
        QVERIFY(point.y() >= form_->indicatorAxis()->min());
        QVERIFY(point.y() <= form_->indicatorAxis()->max());
    }
}

void ViewerWindowTest::dragUpwardsOrLeftwardsRestoresTheFullView() {
    Open();
    Choose(0);
    const double leftMin = form_->priceAxis()->min();
    const double leftMax = form_->priceAxis()->max();
    const double rightMin = form_->indicatorAxis()->min();
    const double rightMax = form_->indicatorAxis()->max();
    // True only when all three axes equal exactly the values they had right after the first
    // choice.
    const auto full = [&] {
        return form_->timeAxis()->min() == 0.0 && form_->timeAxis()->max() == 600.0 &&
               form_->priceAxis()->min() == leftMin && form_->priceAxis()->max() == leftMax &&
               form_->indicatorAxis()->min() == rightMin && form_->indicatorAxis()->max() == rightMax;
    };

    Drag(*form_, Qt::LeftButton, PlotPoint(*form_, 0.1, 0.1), PlotPoint(*form_, 0.5, 0.5));
    QVERIFY(!full());
    // A drag whose end lies above its start resets the view, even though it also moves rightwards.
    Drag(*form_, Qt::LeftButton, PlotPoint(*form_, 0.6, 0.8), PlotPoint(*form_, 0.7, 0.2));  // bottom to top
    QVERIFY(full());

    Drag(*form_, Qt::LeftButton, PlotPoint(*form_, 0.1, 0.1), PlotPoint(*form_, 0.5, 0.5));
    QVERIFY(!full());
    // A drag whose end lies left of its start resets the view, even though it also moves
    // downwards.
    Drag(*form_, Qt::LeftButton, PlotPoint(*form_, 0.8, 0.3), PlotPoint(*form_, 0.2, 0.6));  // right to left
    QVERIFY(full());

    // A click is no selection.
    Drag(*form_, Qt::LeftButton, PlotPoint(*form_, 0.5, 0.5), PlotPoint(*form_, 0.5, 0.5));
    QVERIFY(full());
}

void ViewerWindowTest::rightDragMovesAlongTheChart() {
    Open();
    Choose(0);
    const double leftMin = form_->priceAxis()->min();
    const double leftSpan = form_->priceAxis()->max() - leftMin;
    // Dragging the contents half a plot width to the right shows earlier bars.
    Drag(*form_, Qt::RightButton, PlotPoint(*form_, 0.5, 0.5), PlotPoint(*form_, 1.0, 0.5));
    QVERIFY(std::abs(form_->timeAxis()->min() - -300.0) < 3.0);
    QVERIFY(std::abs(form_->timeAxis()->max() - 300.0) < 3.0);
    // A purely horizontal drag leaves the price axis where it was.
    QVERIFY(std::abs(form_->priceAxis()->min() - leftMin) < 1e-9);
    // Dragging down shows higher prices, the span stays.
    Drag(*form_, Qt::RightButton, PlotPoint(*form_, 0.5, 0.2), PlotPoint(*form_, 0.5, 0.45));
    QVERIFY(form_->priceAxis()->min() > leftMin + 0.2 * leftSpan);
    QVERIFY(std::abs(form_->priceAxis()->max() - form_->priceAxis()->min() - leftSpan) < 1e-9 * leftSpan + 1e-12);
    // Choosing an item brings the full view back.
    Choose(1);
    QCOMPARE(form_->timeAxis()->min(), 0.0);
    QCOMPARE(form_->priceAxis()->min(), leftMin);
}

void ViewerWindowTest::missingQuoteFileGivesFlatCandles() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // The current folder is an empty temporary one, so the window finds no quote file under its
    // default name.
    QVERIFY(QDir::setCurrent(empty.path()));
    Open();
    const QList<QCandlestickSet*> sets = form_->candleSeries()->sets();
    QCOMPARE(sets.size(), 601);
    // With no history every one of the 601 candles is flat at zero.
    for (const QCandlestickSet* set : sets) {
        QCOMPARE(set->open(), 0.0);
        QCOMPARE(set->high(), 0.0);
        QCOMPARE(set->low(), 0.0);
        QCOMPARE(set->close(), 0.0);
    }
    Choose(0);
    QCOMPARE(form_->lineSeries()->count(), 601);
    for (const QPointF& point : form_->lineSeries()->points()) QCOMPARE(point.y(), 0.0);
    // The last item also computes with zero history; the price axis must still have a positive
    // span, and grabbing the window must still give an image.
    Choose(460);
    QCOMPARE(form_->lastNumber(), 460);
    QVERIFY(form_->priceAxis()->max() > form_->priceAxis()->min());
    QVERIFY(!form_->grab().isNull());
    // The window says why it shows no history.
    QVERIFY(form_->notice()->isVisible());
    // The problem text names the quote file and contains the expected Russian wording.
    QVERIFY(form_->quoteProblem().contains("USDJPY60.csv"));
    QVERIFY(form_->quoteProblem().contains(QString::fromUtf8("не найден")));
}

void ViewerWindowTest::quoteFileWithoutBarsIsNamed() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("USDJPY60.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A header and one data row only; the window must report that the file holds no bars, in
    // Russian, rather than report it missing.
    file.write("Date,Time,Open,High,Low,Close,Volume\n2009.01.02,08:00,90.87,91.05,90.80,90.95,1234\n");
    file.close();
    QVERIFY(QDir::setCurrent(dir.path()));
    Open();
    QVERIFY(form_->notice()->isVisible());
    QVERIFY(form_->quoteProblem().contains(QString::fromUtf8("не содержит баров")));
    // The notice label shows exactly the problem text the window reports.
    QCOMPARE(form_->notice()->text(), form_->quoteProblem());
}

void ViewerWindowTest::chosenCaptionShowsItsNumber() {
    Open();
    // With the sample found there is no problem text and the notice stays hidden.
    QVERIFY(form_->quoteProblem().isEmpty());
    QVERIFY(!form_->notice()->isVisible());
    QLineEdit* field = form_->chooser()->lineEdit();
    const QFontMetrics metrics(field->font());
    int widest = 0;
    // The drop-down list must be at least as wide as the widest caption in the field's font, so no
    // item is cut off.
    for (int k = 0; k < form_->chooser()->count(); ++k) {
        widest = std::max(widest, metrics.horizontalAdvance(form_->chooser()->itemText(k)));
    }
    QVERIFY(form_->chooser()->view()->minimumWidth() >= widest);
    // Captions of different lengths in turn; returning to 150 checks the field is put back to its
    // start on a later choice as well.
    for (int k : {150, 43, 0, 460, 150}) {
        Choose(k);
        QCOMPARE(field->text(), form_->chooser()->itemText(k));
        // Shown from its start: the number and the first words are in view.
        QCOMPARE(field->cursorPosition(), 0);
        // The first four blank-separated pieces, e.g. the number, the dash and two words, must fit
        // inside the field's width.
        const QString firstWords = field->text().section(' ', 0, 3);
        QVERIFY2(metrics.horizontalAdvance(firstWords) < field->width(), qPrintable(firstWords));
        // The tooltip carries the whole caption for when the field cuts it off.
        QCOMPARE(form_->chooser()->toolTip(), form_->chooser()->itemText(k));
    }
}

void ViewerWindowTest::screenshotOptionWritesThePng() {
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString file = out.filePath("chartdemo.png");
    QProcess program;
    program.setWorkingDirectory(CHARTDEMO_SAMPLE_DIR);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program render and save without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(CHARTDEMO_PROGRAM, {"--screenshot", file, "--indicator", "361", "--lang", "ru"});
    // Waits up to 60 seconds; a timeout fails the test instead of hanging it.
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The program prints the path it wrote to standard output.
    QVERIFY(QString::fromLocal8Bit(program.readAllStandardOutput()).contains(file));
    QVERIFY(QFileInfo(file).size() > 0);
    QImage image;
    QVERIFY(image.load(file, "PNG"));
    // The saved image has the window's fixed screenshot size.
    QCOMPARE(image.size(), QSize(854, 519));

    // A bad option is refused without writing anything.
    const QString other = out.filePath("other.png");
    // The same QProcess is reused, so the sample folder and offscreen environment still apply; 461
    // is one past the last item, which the program refuses with exit code 2 and no file.
    program.start(CHARTDEMO_PROGRAM, {"--screenshot", other, "--indicator", "461"});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 2);
    QVERIFY(!QFileInfo::exists(other));
}

void ViewerWindowTest::screenshotWithoutQuotesExitsThree() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("chartdemo.png");
    QProcess program;
    program.setWorkingDirectory(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    // Run in an empty temporary folder, so the default quote file is missing.
    program.start(CHARTDEMO_PROGRAM, {"--screenshot", file});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // A missing quote file gives exit code 3 and an error line on standard error naming the file.
    QCOMPARE(program.exitCode(), 3);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(errors.contains("chartdemo: cannot read the quote file USDJPY60.csv"), qPrintable(errors));
    QVERIFY(QFileInfo(file).size() > 0);  // the window, notice included, is still saved
}

namespace {

// Distinct colours of an image, counted up to `enough`: a rendered chart has
// many (candles, line, text, grid), a blank or one-colour image one or two.
int Colours(const QImage& image, int enough = 64) {
    // Only every second pixel in each direction is read, a quarter of the image, which is enough
    // to tell a rendered chart from a blank one.
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            seen.insert(image.pixel(x, y));
            // Stops early once `enough` colours are seen, so a busy image is not scanned to the
            // end.
            if (static_cast<int>(seen.size()) >= enough) return enough;
        }
    }
    return static_cast<int>(seen.size());
}

// Runs chartdemo offscreen with `arguments` in `folder`; its exit code.
int RunProgram(const QString& folder, const QStringList& arguments, QString* output = nullptr) {
    QProcess program;
    program.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(CHARTDEMO_PROGRAM, arguments);
    // -1 stands for a timeout or crash, distinct from any exit code the program chooses.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit) return -1;
    if (output != nullptr)
        *output = QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError());
    return program.exitCode();
}

// The first `count` bars of the sample as a PRN quote file.
void WritePrn(const QString& path, const Bar* bars, int count) {
    // QVERIFY returns from this void helper on failure, and the calling test then goes on with a
    // missing or partial file.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QTextStream out(&file);
    // The header names the columns; each row below is ticker-less and gives date, time, four
    // prices and volume.
    out << "<TICKER>,<DTYYYYMMDD>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n";
    for (int i = 0; i < count; ++i) {
        const QString when = ViewerWindow::BarTimeText(bars[i].time);  // dd.MM.yy HH:mm
        // Qt reads a two-digit "yy" year as 19yy, so 100 years are added; e.g. bars_[0]'s
        // "05.03.18 00:00" becomes 1918-03-05, then 2018-03-05, written as 20180305,0000.
        const QDateTime t = QDateTime::fromString(when, "dd.MM.yy HH:mm").addYears(100);
        // Prices are written with two decimals.
        out << t.toString("yyyyMMdd") << ',' << t.toString("HHmm") << ',' << QString::number(bars[i].open, 'f', 2)
            << ',' << QString::number(bars[i].high, 'f', 2) << ',' << QString::number(bars[i].low, 'f', 2) << ','
            << QString::number(bars[i].close, 'f', 2) << ',' << bars[i].volume << '\n';
    }
}

}  // namespace

void ViewerWindowTest::russianTextsAreTheSystemsOwn() {
    Open();
    QCOMPARE(form_->windowTitle(), QString::fromUtf8("Пример использования библиотеки ZENTRIK"));
    QCOMPARE(form_->chart()->title(), QString::fromUtf8("USD/JPY 60 мин"));
    QCOMPARE(form_->priceAxis()->titleText(), QString::fromUtf8("Шкала котировок"));
    QCOMPARE(form_->indicatorAxis()->titleText(), QString::fromUtf8("Шкала индикатора"));
    // The hint text is compared whole, including its leading line break, the blanks before each
    // line break and the trailing blanks.
    QCOMPARE(form_->hintText()->toPlainText(),
             QString::fromUtf8("\nВыберите индикатор для отображения на графике. Мышкой можно\n"
                               "укрупнять выделенные области (выделение левой клавишей) или\n"
                               "перемещаться по графику (правая клавиша). Выделение мышкой \n"
                               "снизу-вверх и справо-налево возвращает первоначальный масштаб \n"
                               "графика.   "));
    // Under the Russian setting each item is the library's own caption.
    for (int k = 0; k < 461; ++k) {
        QCOMPARE(form_->chooser()->itemText(k), QString::fromUtf8(zentrik::viewer::IndicatorCaption(k)));
    }
}

void ViewerWindowTest::englishTextsAndTitles() {
    // init() selects Russian, so English must be selected before the window is built for its texts
    // to apply.
    QVERIFY(zentrik::viewer::UseLanguage(zentrik::viewer::Language::English));
    Open();
    QCOMPARE(form_->windowTitle(), QString("Example of using the ZENTRIK library"));
    QCOMPARE(form_->chart()->title(), QString("USD/JPY 60 min"));
    QCOMPARE(form_->priceAxis()->titleText(), QString("Price scale"));
    QCOMPARE(form_->indicatorAxis()->titleText(), QString("Indicator scale"));
    QCOMPARE(form_->chooser()->lineEdit()->placeholderText(), QString("Choose an indicator to show"));
    QVERIFY(form_->hintText()->toPlainText().startsWith("\nChoose an indicator"));
    QCOMPARE(form_->chooser()->itemText(0), QString::fromUtf8("0 \u2013 Simple moving average of the close, 3 bars"));
    QCOMPARE(form_->chooser()->itemText(343),
             QString::fromUtf8("343 \u2013 Close minus the Jurik-style average, 3 bars"));
    for (int k = 0; k < 461; ++k) {
        const QString item = form_->chooser()->itemText(k);
        // English items are built as the index, an en dash with blanks, and the English title,
        // unlike the Russian captions.
        QCOMPARE(item, QString::number(k) + QString::fromUtf8(" \u2013 ") +
                           QString::fromUtf8(zentrik::viewer::IndicatorTitle(k)));
        // Nothing Cyrillic in the English list.
        for (const QChar c : item) QVERIFY2(c.unicode() < 0x400 || c.unicode() > 0x4FF, qPrintable(item));
    }
    // Choosing an English item computes its number.
    Choose(361);
    // Choosing by index still computes that number, whatever the language of the captions.
    QCOMPARE(form_->lastNumber(), 361);
    const std::vector<double> expected = LibraryResult(361, bars_);
    QCOMPARE(form_->lineSeries()->points().at(0).y(), expected[300]);
    // The first menu's title and the open action's text must stay below U+0400, so they hold no
    // Cyrillic.
    for (const QString& text : {form_->menuBar()->actions().at(0)->text(), form_->openAction()->text()}) {
        for (const QChar c : text) QVERIFY2(c.unicode() < 0x400, qPrintable(text));
    }
    // A missing file is explained in English.
    QTemporaryDir empty;
    QVERIFY(QDir::setCurrent(empty.path()));
    // Built in an empty folder while English is still selected, so the missing-file text is in
    // English; the earlier window is destroyed by this assignment.
    form_ = std::make_unique<ViewerWindow>();
    QVERIFY(form_->quoteProblem().startsWith("The quote file USDJPY60.csv cannot be found"));
}

void ViewerWindowTest::screenshotsInBothLanguagesShowTheChart() {
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QImage images[2];
    const char* const languages[2] = {"en", "ru"};
    for (int k = 0; k < 2; ++k) {
        const QString file = out.filePath(QString("chartdemo-%1.png").arg(languages[k]));
        // Both runs use the same indicator and sample, so only the language differs.
        QCOMPARE(RunProgram(CHARTDEMO_SAMPLE_DIR, {"--lang", languages[k], "--indicator", "343", "--screenshot", file}),
                 0);
        QVERIFY(images[k].load(file, "PNG"));
        QCOMPARE(images[k].size(), QSize(854, 519));
        // Not blank: the chart's many colours, and the plot area's white
        // holds dark candle and line pixels.
        QVERIFY2(Colours(images[k]) >= 16, languages[k]);
    }
    // The texts differ between the languages; the window is the same size.
    QVERIFY(images[0] != images[1]);
    QString output;
    // A language other than en or ru gives exit code 2 and a message naming the allowed values.
    QCOMPARE(RunProgram(CHARTDEMO_SAMPLE_DIR, {"--lang", "de"}, &output), 2);
    QVERIFY(output.contains("--lang needs en or ru"));
}

void ViewerWindowTest::quoteFileGivenAsArgument() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString prn = dir.filePath("sample.prn");
    // 120 bars, fewer than the 601 the window otherwise shows.
    WritePrn(prn, bars_, 120);
    // In the window: a short history is shown whole and computed on its own bars.
    form_ = std::make_unique<ViewerWindow>(prn);
    QVERIFY(form_->quoteProblem().isEmpty());
    QCOMPARE(form_->barCount(), 120);
    QCOMPARE(form_->shownCount(), 120);
    QCOMPARE(form_->firstShown(), 0);
    QCOMPARE(form_->computeCount(), 120);
    QCOMPARE(form_->candleSeries()->count(), 120);
    QCOMPARE(form_->candleSeries()->sets().at(7)->close(), bars_[7].close);
    // For a file given by path, the chart title is the file name.
    QCOMPARE(form_->chart()->title(), QString("sample.prn"));
    Choose(0);
    std::vector<double> expected(120, -1.0);
    // The library must return 0 for number 0 over the 120 bars.
    QCOMPARE(Indikator(0, expected.data(), 120, bars_), 0);
    QCOMPARE(form_->lineSeries()->count(), 120);
    // With the first shown bar at 0, point 119 lines up with value 119, with no 300 offset.
    QCOMPARE(form_->lineSeries()->points().at(119).y(), expected[119]);
    // The program: a CSV and a PRN named on the command line.
    QCOMPARE(RunProgram(dir.path(), {prn, "--screenshot", dir.filePath("prn.png")}), 0);
    QCOMPARE(RunProgram(dir.path(),
                        {QString(CHARTDEMO_SAMPLE_DIR) + "/USDJPY60.csv", "--screenshot", dir.filePath("csv.png")}),
             0);
    QString output;
    // A named file that cannot be read gives exit code 3 and a message naming it.
    QCOMPARE(RunProgram(dir.path(), {dir.filePath("missing.csv"), "--screenshot", dir.filePath("m.png")}, &output), 3);
    QVERIFY2(output.contains("cannot read the quote file missing.csv"), qPrintable(output));
}

void ViewerWindowTest::fileMenuOpensAQuoteFile() {
    Open();
    QAction* open = form_->openAction();
    QVERIFY(open != nullptr);
    // The open action uses the platform's standard Open shortcut and sits in the first menu of the
    // menu bar.
    QCOMPARE(open->shortcut(), QKeySequence(QKeySequence::Open));
    QVERIFY(form_->menuBar()->actions().size() >= 1);
    QVERIFY(form_->menuBar()->actions().at(0)->menu()->actions().contains(open));
    // What the dialog's choice runs: the line of the chosen number follows
    // the new history.
    Choose(5);
    QTemporaryDir dir;
    const QString prn = dir.filePath("short.prn");
    WritePrn(prn, bars_, 80);
    // Called directly, the way the file dialog's choice would be, so no dialog is shown.
    form_->OpenQuoteFile(prn);
    // The new 80-bar history replaces the candles, and the chosen number 5 is recomputed over it
    // rather than cleared.
    QCOMPARE(form_->candleSeries()->count(), 80);
    QCOMPARE(form_->lastNumber(), 5);
    QCOMPARE(form_->lineSeries()->count(), 80);
}

void ViewerWindowTest::timeAxisShowsDatesAndTimes() {
    Open();
    const QStringList labels = form_->timeAxis()->categoriesLabels();
    // The time axis carries at least four category labels, one of them the time of bar 300, the
    // first bar shown.
    QVERIFY(labels.size() >= 4);
    QVERIFY2(labels.contains(ViewerWindow::BarTimeText(bars_[300].time)), qPrintable(labels.join(" | ")));
    // Time labels read as day, month, two-digit year, hour and minute.
    QCOMPARE(ViewerWindow::BarTimeText(bars_[0].time), QString("05.03.18 00:00"));
    // Zooming relabels the visible part.
    Drag(*form_, Qt::LeftButton, PlotPoint(*form_, 0.5, 0.2), PlotPoint(*form_, 0.6, 0.7));
    const QStringList zoomed = form_->timeAxis()->categoriesLabels();
    QVERIFY(!zoomed.isEmpty());
    QVERIFY(zoomed != labels);
    // A time of zero gives an empty label.
    QCOMPARE(ViewerWindow::BarTimeText(0.0), QString());
}

void ViewerWindowTest::windowResizesWithTheChart() {
    Open();
    const QSize before = form_->chartView()->size();
    form_->resize(1200, 800);
    // Lets the layout apply the new size before the chart view is measured.
    QApplication::processEvents();
    const QSize after = form_->chartView()->size();
    // The chart view takes nearly all of the extra width and height; the chooser also widens past
    // 361 pixels.
    QVERIFY(after.width() >= before.width() + 300);
    QVERIFY(after.height() >= before.height() + 250);
    QVERIFY(form_->chooser()->width() > 361);
}

QTEST_MAIN(ViewerWindowTest)
#include "ViewerWindowTest.moc"
