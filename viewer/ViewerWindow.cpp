/*
 * Builds and drives the viewer window: a quote history is imported into the fixed bars_ array, a
 * slice of it is drawn as candles on bar positions, and the catalogue indicator named by the
 * chooser's text is drawn as a line on a right-hand scale. OpenQuoteFile sets barCount_,
 * firstShown_, shownCount_ and computeCount_, which DrawCandles, ShowChosenIndicator and
 * SetTimeRange read. The full ranges kept by DrawCandles and ShowChosenIndicator are what
 * ResetZoom restores; ZoomInto and ScrollBy derive new ranges from the axes' current ones. The
 * hidden bar axis and the labelled time axis always get the same range, so positions and date
 * labels line up.
 */
#include "ViewerWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointF>
#include <QResizeEvent>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtCharts/QCandlestickSeries>
#include <QtCharts/QCandlestickSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "ChartView.h"
#include "IndicatorList.h"
#include "Language.h"

// A bare name, so it resolves against the working directory; paths are compared to it as text, so
// only this exact string gets two decimals and the USD/JPY title.
const char* const ViewerWindow::kQuoteFile = "USDJPY60.csv";

// The import is handed bars_ with kCapacity as its limit, so the array must be at least as large
// as anything the import can store.
static_assert(ViewerWindow::kCapacity >= ZENTRIK_HISTORY_CAPACITY, "the window must hold every bar the import stores");
// These keep reads in range: the default view reads result[300..900], and computeCount_ is at
// least 901 whenever more than 900 bars were loaded.
static_assert(ViewerWindow::kComputeCount <= ViewerWindow::kCapacity &&
              ViewerWindow::kLastShown < ViewerWindow::kComputeCount);

namespace {

// The window's font: the classic 8-point dialog face, 11 pixels high, with
// metric-compatible stand-ins where it is not installed.
QFont DialogFont(bool bold) {
    QFont font;
    font.setFamilies(QStringList{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"});
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

// A round step (1, 2 or 5 times a power of ten) that puts about six labels
// on a scale of the given span.
double TickStep(double span) {
    // Zero, negative, NaN and infinite spans fall back to 1, so callers always get a positive
    // finite step.
    if (!(span > 0.0) || !std::isfinite(span)) return 1.0;
    const double raw = span / 6.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    // Example: span 3.4 gives raw 0.567, magnitude 0.1 and norm 5.67, so factor 5 and step 0.5;
    // span 600 gives raw 100, norm 1 and step 100.
    const double factor = norm < 1.5 ? 1.0 : norm < 3.0 ? 2.0 : norm < 7.0 ? 5.0 : 10.0;
    return factor * magnitude;
}

// The suffix after the last dot is compared without case, so "a.PRN" goes to the PRN import and
// every other name, including one with no suffix, to the CSV import.
bool IsPrnFile(const QString& path) { return QFileInfo(path).suffix().compare("prn", Qt::CaseInsensitive) == 0; }

}  // namespace

// The order matters: the notice label is a child of chartView_, LayOut places widgets built before
// it, and OpenQuoteFile draws into the series and reads the chooser, so it comes last.
ViewerWindow::ViewerWindow(const QString& quoteFile, QWidget* parent) : QWidget(parent) {
    SetUpWindow();
    BuildMenu();
    BuildChart();
    BuildHintText();
    BuildChooser();
    BuildQuoteNotice();
    LayOut();
    OpenQuoteFile(quoteFile);
}

ViewerWindow::~ViewerWindow() = default;

// ---- Building the window ---------------------------------------------------

void ViewerWindow::SetUpWindow() {
    setObjectName("ViewerWindow");
    setWindowTitle(tr("Example of using the ZENTRIK library"));
    resize(854, 519);
    setMinimumSize(480, 320);
    setFont(DialogFont(false));
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, windowPalette.color(QPalette::Button));  // button face
    setPalette(windowPalette);
    setAutoFillBackground(true);
}

void ViewerWindow::BuildMenu() {
    // The bar is handed to the layout as its menu bar in LayOut, which places it above the chart.
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName("MenuBar");
    QMenu* file = menuBar_->addMenu(tr("&File"));
    openAction_ = file->addAction(tr("&Open..."));
    openAction_->setObjectName("OpenAction");
    openAction_->setShortcut(QKeySequence::Open);
    connect(openAction_, &QAction::triggered, this, &ViewerWindow::ChooseQuoteFile);
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

void ViewerWindow::BuildChart() {
    // Candles on the left scale, the indicator on the right scale, the bars'
    // dates and times along the bottom.
    chart_ = new QChart();
    chart_->setObjectName("Chart");
    chart_->setTitleFont(DialogFont(false));
    chart_->legend()->hide();
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundRoundness(0);
    chart_->setDropShadowEnabled(false);
    // Taken from the palette SetUpWindow already set, so the chart's margins match the window
    // around it.
    chart_->setBackgroundBrush(palette().color(QPalette::Window));
    chart_->setPlotAreaBackgroundBrush(Qt::white);
    chart_->setPlotAreaBackgroundVisible(true);
    chart_->setMargins(QMargins(4, 4, 4, 4));

    // The series are drawn on bar positions (a candle series takes no
    // category axis); a second bottom axis with the same range labels those
    // positions with the bars' dates and times.
    barAxis_ = new QValueAxis();
    // The series are attached to this hidden axis; its range is set together with the time axis's
    // in SetTimeRange.
    barAxis_->setObjectName("BarAxis");
    barAxis_->setVisible(false);
    timeAxis_ = new QCategoryAxis();
    timeAxis_->setObjectName("TimeAxis");
    // Labels sit at their values rather than between category bounds, so each one names the bar
    // drawn at that position.
    timeAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    priceAxis_ = new QValueAxis();
    priceAxis_->setObjectName("PriceAxis");
    priceAxis_->setTitleText(tr("Price scale"));
    indicatorAxis_ = new QValueAxis();
    indicatorAxis_->setObjectName("IndicatorAxis");
    indicatorAxis_->setTitleText(tr("Indicator scale"));
    // The cast gives the braced list one element type; the category axis is a value axis, so the
    // same tick settings apply to it.
    for (QValueAxis* axis : {static_cast<QValueAxis*>(timeAxis_), priceAxis_, indicatorAxis_}) {
        axis->setLabelsFont(DialogFont(false));
        axis->setTitleFont(DialogFont(false));
        // Dynamic ticks anchored at 0 fall on multiples of the interval SetRange chooses through
        // TickStep, instead of a fixed tick count.
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0.0);
        axis->setMinorTickCount(0);
    }
    chart_->addAxis(barAxis_, Qt::AlignBottom);
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(priceAxis_, Qt::AlignLeft);
    chart_->addAxis(indicatorAxis_, Qt::AlignRight);

    candles_ = new QCandlestickSeries();
    candles_->setObjectName("Candles");
    candles_->setPen(QPen(Qt::red, 1));
    candles_->setIncreasingColor(Qt::white);  // rising candles hollow
    candles_->setDecreasingColor(Qt::red);    // falling candles filled
    candles_->setBodyOutlineVisible(true);
    candles_->setBodyWidth(0.8);
    candles_->setMinimumColumnWidth(1.0);
    chart_->addSeries(candles_);
    // Candle positions are the bar offsets DrawCandles gives them, measured on the hidden bar
    // axis.
    candles_->attachAxis(barAxis_);
    candles_->attachAxis(priceAxis_);

    indicatorLine_ = new QLineSeries();
    indicatorLine_->setObjectName("IndicatorLine");
    indicatorLine_->setPen(QPen(QColor(0, 0, 128), 1));  // navy
    indicatorLine_->setPointsVisible(false);
    indicatorLine_->setPointLabelsVisible(false);
    chart_->addSeries(indicatorLine_);
    indicatorLine_->attachAxis(barAxis_);
    indicatorLine_->attachAxis(indicatorAxis_);

    chartView_ = new ChartView(chart_, this);
    chartView_->setObjectName("ChartView");
    chartView_->setFrameShape(QFrame::NoFrame);
    chartView_->setRenderHint(QPainter::Antialiasing, false);
    chartView_->setMinimumHeight(200);
    // The view reports mouse gestures as signals; the window turns them into axis ranges.
    connect(chartView_, &ChartView::zoomRequested, this, &ViewerWindow::ZoomInto);
    connect(chartView_, &ChartView::zoomResetRequested, this, &ViewerWindow::ResetZoom);
    connect(chartView_, &ChartView::scrollRequested, this, &ViewerWindow::ScrollBy);
}

void ViewerWindow::BuildHintText() {
    // The disabled hint text, centred, in bold.
    hintText_ = new QTextEdit(this);
    hintText_->setObjectName("HintText");
    // The fixed size keeps the hint's height, so the chart gains all vertical growth.
    hintText_->setFixedSize(465, 129);
    hintText_->setFont(DialogFont(true));
    hintText_->setReadOnly(true);
    hintText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hintText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hintText_->setPlainText(
        tr("\nChoose an indicator to show it on the chart. With the mouse you can\n"
           "zoom into an area (select it with the left button) or\n"
           "move along the chart (right button). Selecting from\n"
           "bottom to top or from right to left brings back the\n"
           "original scale."));
    QTextCursor cursor(hintText_->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // The whole document is selected so every paragraph is centred; this must follow setPlainText,
    // which replaces the blocks.
    cursor.mergeBlockFormat(centred);
    QPalette hintPalette = hintText_->palette();
    // Every colour group gets the window colour because the widget is disabled below and would
    // otherwise paint the disabled base colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        hintPalette.setColor(group, QPalette::Base, palette().color(QPalette::Window));
    }
    hintText_->setPalette(hintPalette);
    hintText_->setEnabled(false);
}

void ViewerWindow::BuildChooser() {
    // Editable chooser of the catalogue numbers: the catalogue's captions in
    // Russian, "number – English title" in English.
    indicatorChooser_ = new QComboBox(this);
    indicatorChooser_->setObjectName("IndicatorChooser");
    indicatorChooser_->setMinimumWidth(200);
    indicatorChooser_->setEditable(true);
    // Typed text is never added as an item, so findText in ShowChosenIndicator only matches
    // catalogue entries.
    indicatorChooser_->setInsertPolicy(QComboBox::NoInsert);
    indicatorChooser_->setMaxVisibleItems(16);
    // The language is read once here, so UseLanguage must have run before the window is built for
    // the items to follow it.
    const bool russian = zentrik::viewer::CurrentLanguage() == zentrik::viewer::Language::Russian;
    QStringList items;
    items.reserve(zentrik::viewer::kIndicatorCount);
    for (int k = 0; k < zentrik::viewer::kIndicatorCount; ++k) {
        // Items go in catalogue order, so an item's index equals its catalogue number; in English
        // item 7 reads "7 – " followed by its title.
        items << (russian ? QString::fromUtf8(zentrik::viewer::IndicatorCaption(k))
                          : QString::number(k) + QString::fromUtf8(" \u2013 ") +
                                QString::fromUtf8(zentrik::viewer::IndicatorTitle(k)));
    }
    indicatorChooser_->addItems(items);
    indicatorChooser_->setCurrentIndex(-1);
    indicatorChooser_->lineEdit()->setPlaceholderText(tr("Choose an indicator to show"));
    // Clearing the text shows the placeholder; this happens before the signal is connected, so
    // building the chooser computes nothing.
    indicatorChooser_->lineEdit()->clear();
    // Every change of the text, typed or chosen, recomputes the line.
    connect(indicatorChooser_, &QComboBox::editTextChanged, this, [this] { ShowChosenIndicator(); });
    // A chosen item is shown from its start, so that its number is never
    // scrolled out of the field; the whole text is the tooltip. The list
    // that drops down is as wide as the longest item.
    connect(indicatorChooser_, &QComboBox::currentIndexChanged, this, [this](int index) {
        indicatorChooser_->lineEdit()->setCursorPosition(0);
        indicatorChooser_->setToolTip(index >= 0 ? indicatorChooser_->itemText(index) : QString());
    });
    const QFontMetrics metrics(indicatorChooser_->font());
    int widest = 0;
    for (int k = 0; k < indicatorChooser_->count(); ++k) {
        widest = std::max(widest, metrics.horizontalAdvance(indicatorChooser_->itemText(k)));
    }
    indicatorChooser_->view()->setMinimumWidth(widest + 40);  // frame, margins and the scroll bar
}

void ViewerWindow::BuildQuoteNotice() {
    // The notice over the chart when the quote file gives no bars.
    quoteNotice_ = new QLabel(chartView_);
    quoteNotice_->setObjectName("QuoteNotice");
    // The size is provisional; PlaceNotice resizes and centres the label over the chart view.
    quoteNotice_->resize(614, 90);
    quoteNotice_->setAlignment(Qt::AlignCenter);
    quoteNotice_->setWordWrap(true);
    quoteNotice_->setFont(DialogFont(true));
    quoteNotice_->setFrameShape(QFrame::Box);
    quoteNotice_->setAutoFillBackground(true);
    QPalette noticePalette = quoteNotice_->palette();
    noticePalette.setColor(QPalette::Window, QColor(255, 255, 225));
    noticePalette.setColor(QPalette::WindowText, QColor(160, 0, 0));
    quoteNotice_->setPalette(noticePalette);
    quoteNotice_->hide();
}

void ViewerWindow::LayOut() {
    // The chart takes every pixel the window gains; the hint and the chooser
    // keep their height below it.
    auto* chooserColumn = new QVBoxLayout();
    // Stretches above and below centre the chooser vertically beside the taller hint text.
    chooserColumn->addStretch(1);
    chooserColumn->addWidget(indicatorChooser_);
    chooserColumn->addStretch(1);
    auto* bottom = new QHBoxLayout();
    bottom->setContentsMargins(8, 0, 12, 6);
    bottom->setSpacing(7);
    bottom->addWidget(hintText_);
    // The chooser column takes the width the fixed-size hint leaves over.
    bottom->addLayout(chooserColumn, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setMenuBar(menuBar_);
    column->addWidget(chartView_, 1);
    column->addLayout(bottom);
}

void ViewerWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The notice is a child of the chart view and in no layout, so it is recentred by hand.
    PlaceNotice();
}

void ViewerWindow::PlaceNotice() {
    const QSize area = chartView_->size();
    // Width is the view's width less 40, capped at 614 and at least 100: a 300-pixel view gives
    // 260, a 120-pixel view gives 100.
    const int width = std::min(614, std::max(100, area.width() - 40));
    quoteNotice_->resize(width, 90);
    // The top edge is clamped at 0, so in a view lower than 90 pixels the notice starts at the
    // top.
    quoteNotice_->move((area.width() - width) / 2, std::max(0, (area.height() - 90) / 2));
}

// ---- The history ------------------------------------------------------------

void ViewerWindow::ChooseQuoteFile() {
    // The dialog starts in the folder of the file last opened, or in the working directory before
    // any.
    const QString start = quoteFile_.isEmpty() ? QDir::currentPath() : QFileInfo(quoteFile_).absolutePath();
    const QString path = QFileDialog::getOpenFileName(this, tr("Open a quote file"), start,
                                                      tr("Quote files (*.csv *.prn);;All files (*)"));
    // A cancelled dialog returns an empty path, which leaves the current file in place.
    if (!path.isEmpty()) OpenQuoteFile(path);
}

void ViewerWindow::OpenQuoteFile(const QString& path) {
    quoteFile_ = path;
    // Clearing first means bars from an earlier, longer file never survive past the new count, and
    // a failed import leaves the all-zero history.
    std::fill(std::begin(bars_), std::end(bars_), Bar{});
    // The default file is a yen pair rounded to 2 decimals; another file is
    // taken as written (a digit count outside 0 .. 5 leaves prices unrounded).
    const int digits = path == QString::fromLatin1(kQuoteFile) ? kDigits : -1;
    const QByteArray name = QFile::encodeName(path);
    // Both imports write at most kCapacity bars into bars_; below, a negative result is treated as
    // an unreadable file and 0 as a file with no bars.
    const int32_t loaded = IsPrnFile(path) ? HistoryKotPRNEx(name.constData(), digits, bars_, kCapacity)
                                           : HistoryKotCSVEx(name.constData(), digits, bars_, kCapacity);
    // A failed import counts as zero bars; loaded itself is kept to tell an unreadable file from
    // an empty one.
    barCount_ = std::max(loaded, 0);
    // Examples: 1101 bars show bars 300 to 900 and compute 1001; 901 bars show the same slice and
    // compute 901; 500 bars show and compute all 500, from bar 0.
    if (barCount_ > kLastShown) {
        firstShown_ = kFirstShown;
        shownCount_ = kShownCount;
        computeCount_ = std::min(barCount_, kComputeCount);
    } else if (barCount_ > 0) {
        firstShown_ = 0;
        shownCount_ = barCount_;
        computeCount_ = barCount_;
    } else {
        // No bars: the chart shows the all-zero history it was given.
        firstShown_ = kFirstShown;
        shownCount_ = kShownCount;
        computeCount_ = kComputeCount;
    }

    const QString where = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const QString file = QFileInfo(path).fileName();
    // Cleared on every open, so quoteProblem_ is empty exactly when no problem was reported for
    // this file.
    quoteProblem_.clear();
    if (loaded < 0) {
        ShowQuoteProblem(tr("The quote file %1 cannot be found or read in the folder %2.\n"
                            "Start the program in the folder that holds it (in the distribution: data/).")
                             .arg(file, where),
                         QString("cannot read the quote file %1 in %2 (start chartdemo in the folder that holds it, "
                                 "such as data/, or name a quote file)")
                             .arg(file, where));
    } else if (barCount_ == 0) {
        const QString example = IsPrnFile(path) ? "20090102,0800,o,h,l,c,v" : "2009.01.02,08:00,o,h,l,c,v";
        ShowQuoteProblem(
            tr("The quote file %1 in the folder %2 holds no bars\n"
               "(lines such as %3 are expected).")
                .arg(file, where, example),
            QString("the quote file %1 in %2 holds no bars (expected lines such as %3)").arg(file, where, example));
    } else {
        quoteNotice_->hide();
    }
    chart_->setTitle(path == QString::fromLatin1(kQuoteFile) ? tr("USD/JPY 60 min") : file);
    DrawCandles();
    // The line is recomputed for the new bars only once something has been chosen or typed; typed
    // text that is no item leaves lastNumber_ at -1 but the text non-empty.
    if (lastNumber_ >= 0 || !indicatorChooser_->currentText().isEmpty()) ShowChosenIndicator();
}

void ViewerWindow::ShowQuoteProblem(const QString& shown, const QString& logged) {
    quoteProblem_ = shown;
    quoteNotice_->setText(quoteProblem_);
    PlaceNotice();
    quoteNotice_->show();
    // Raising keeps the label above the view's other child widgets.
    quoteNotice_->raise();
    // The logged text stays English whatever the window's language, and is flushed so it appears
    // at once.
    std::fprintf(stderr, "chartdemo: %s\n", qPrintable(logged));
    std::fflush(stderr);
}

void ViewerWindow::DrawCandles() {
    candles_->clear();
    QList<QCandlestickSet*> sets;
    sets.reserve(shownCount_);
    // The range starts from the first shown bar's low and high rather than from infinities.
    double low = bars_[firstShown_].low;
    double high = bars_[firstShown_].high;
    for (int i = firstShown_; i < firstShown_ + shownCount_; ++i) {
        const Bar& bar = bars_[i];
        // The x value is the offset from firstShown_: bar 300 sits at 0 and bar 900 at 600 in the
        // default view.
        sets << new QCandlestickSet(bar.open, bar.high, bar.low, bar.close, i - firstShown_);
        for (double value : {bar.open, bar.high, bar.low, bar.close}) {
            // Non-finite prices are still handed to the set as given but do not stretch the price
            // scale.
            if (!std::isfinite(value)) continue;
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    candles_->append(sets);
    fullPrice_ = Fitted(low, high);
    // This also reapplies the indicator range, which is unchanged here.
    ResetZoom();
}

// ---- The indicator ------------------------------------------------------------

void ViewerWindow::ShowChosenIndicator() {
    // The item whose text is the chooser's text; typed text that is no item
    // names no catalogue number.
    const QString text = indicatorChooser_->currentText();
    // The matched index is the catalogue number; text that matches no item gives -1, which is
    // still passed to Indikator and its status kept.
    const int number = indicatorChooser_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);

    indicatorLine_->clear();
    // Indikator is given computeCount_ slots for bars_ from index 0; only the shown slice is read
    // back.
    std::vector<double> result(static_cast<std::size_t>(computeCount_), 0.0);
    lastNumber_ = number;
    lastStatus_ = Indikator(number, result.data(), computeCount_, bars_);

    // A failed computation may leave infinities or not-a-number values; those
    // bars are left out of the line rather than drawn at a made-up value.
    QList<QPointF> points;
    points.reserve(shownCount_);
    // low and high are taken from the first finite value onwards; with none, both stay 0 and
    // Fitted turns that into -1 to 1.
    double low = 0.0;
    double high = 0.0;
    bool any = false;
    for (int i = firstShown_; i < firstShown_ + shownCount_; ++i) {
        const double y = result[static_cast<std::size_t>(i)];
        if (!std::isfinite(y)) continue;
        // Same x as the candles, so each point lies over its bar.
        points << QPointF(i - firstShown_, y);
        low = any ? std::min(low, y) : y;
        high = any ? std::max(high, y) : y;
        any = true;
    }
    indicatorLine_->replace(points);
    fullIndicator_ = Fitted(low, high);
    ResetZoom();
}

// ---- Scales -------------------------------------------------------------------

QString ViewerWindow::BarTimeText(double time) {
    // Times are days from the epoch below; non-positive, non-finite and larger than 2958466 give
    // an empty text, so the caller labels by position. Example: 1.5 gives 31.12.99 12:00.
    if (!(time > 0.0) || !std::isfinite(time) || time > 2958466.0) return QString();
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return epoch.addMSecs(std::llround(time * 86400000.0)).toString("dd.MM.yy HH:mm");
}

ViewerWindow::Range ViewerWindow::Fitted(double low, double high) {
    // Non-finite or inverted bounds give the default -1 to 1.
    if (!std::isfinite(low) || !std::isfinite(high) || low > high) return {-1.0, 1.0};
    if (low == high) {
        // A flat series sits in the middle of the scale.
        const double pad = low == 0.0 ? 1.0 : std::abs(low) * 0.01;
        return {low - pad, high + pad};
    }
    return {low, high};
}

void ViewerWindow::SetRange(QValueAxis* axis, Range range) {
    // An empty, inverted or non-finite range leaves the axis as it was.
    if (!(range.max > range.min) || !std::isfinite(range.min) || !std::isfinite(range.max)) return;
    const double step = TickStep(range.max - range.min);
    // Enough decimals to tell steps apart: step 0.5 gives floor(-0.30) = -1, so one decimal; step
    // 0.02 gives two; step 100 gives -2, clamped to 0.
    const int decimals = std::clamp(static_cast<int>(-std::floor(std::log10(step))), 0, 10);
    axis->setTickInterval(step);
    axis->setLabelFormat(QString("%.%1f").arg(decimals));
    axis->setRange(range.min, range.max);
}

void ViewerWindow::SetTimeRange(Range range) {
    if (!(range.max > range.min) || !std::isfinite(range.min) || !std::isfinite(range.max)) return;
    // A label at round bar positions: the date and time of that bar, or the
    // bar's position where it has no time (outside the history, or a history
    // without times). Labels must differ, so a repeated text keeps its place
    // unlabelled.
    for (const QString& label : timeAxis_->categoriesLabels()) timeAxis_->remove(label);
    // Steps are whole bars, at least 1: the full range 0 to 600 gets step 100, and a zoom spanning
    // 3.7 gets 0.5, rounded up to 1.
    const double step = std::max(1.0, std::round(TickStep(range.max - range.min)));
    timeAxis_->setStartValue(range.min);
    std::set<QString> used;
    // The first label is the smallest multiple of the step not below range.min.
    for (double x = std::ceil(range.min / step) * step; x <= range.max; x += step) {
        // x is a whole multiple of the step, so this maps the position back to its index in bars_;
        // scrolling left of 0 gives negative indices, which are labelled by position.
        const long long bar = static_cast<long long>(x) + firstShown_;
        QString label;
        if (bar >= 0 && bar < kCapacity) label = BarTimeText(bars_[bar].time);
        if (label.isEmpty()) label = QString::number(x, 'f', 0);
        if (!used.insert(label).second) continue;
        timeAxis_->append(label, x);
    }
    timeAxis_->setRange(range.min, range.max);
    barAxis_->setRange(range.min, range.max);
}

void ViewerWindow::ResetZoom() {
    // At least 0 to 1, so a single bar still gives a range SetTimeRange accepts; 601 shown bars
    // give 0 to 600.
    SetTimeRange({0.0, static_cast<double>(std::max(shownCount_ - 1, 1))});
    SetRange(priceAxis_, fullPrice_);
    SetRange(indicatorAxis_, fullIndicator_);
}

void ViewerWindow::ZoomInto(const QRectF& area) {
    const QRectF plot = chart_->plotArea();
    const QRectF box = area.intersected(plot);
    // The selection is clipped to the plot area; one narrower or lower than a pixel changes
    // nothing.
    if (box.width() < 1.0 || box.height() < 1.0) return;
    const auto along = [](QValueAxis* axis, double from, double to) {
        const double span = axis->max() - axis->min();
        return Range{axis->min() + from * span, axis->min() + to * span};
    };
    // Fractions of the plot area; y counts upwards from the bottom edge.
    const double x0 = (box.left() - plot.left()) / plot.width();
    const double x1 = (box.right() - plot.left()) / plot.width();
    const double y0 = (plot.bottom() - box.bottom()) / plot.height();
    const double y1 = (plot.bottom() - box.top()) / plot.height();
    // The time axis's range equals the bar axis's, so it serves as the source for both.
    SetTimeRange(along(timeAxis_, x0, x1));
    SetRange(priceAxis_, along(priceAxis_, y0, y1));
    SetRange(indicatorAxis_, along(indicatorAxis_, y0, y1));
}

void ViewerWindow::ScrollBy(const QPointF& pixels) {
    const QRectF plot = chart_->plotArea();
    if (plot.width() < 1.0 || plot.height() < 1.0) return;
    // The contents follow the mouse: moving right shows earlier bars, moving
    // down shows higher values.
    const auto shifted = [](QValueAxis* axis, double fraction) {
        const double delta = fraction * (axis->max() - axis->min());
        return Range{axis->min() + delta, axis->max() + delta};
    };
    // Example: dragging 60 pixels right over a 600-pixel plot gives -0.1, so 0 to 600 becomes -60
    // to 540; dragging down moves both value scales up by the same fraction.
    const double fx = -pixels.x() / plot.width();
    const double fy = pixels.y() / plot.height();
    SetTimeRange(shifted(timeAxis_, fx));
    SetRange(priceAxis_, shifted(priceAxis_, fy));
    SetRange(indicatorAxis_, shifted(indicatorAxis_, fy));
}
