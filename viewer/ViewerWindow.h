// The viewer's one window: a chart of hourly candles from a quote file with
// the indicator chosen in the combo box drawn as a line on a second scale at
// the right, a short hint text, and a File menu to open another quote file.
// The history loads when the window is built. The window reaches the library
// through its public header: the quote import, Indikator and the metadata.
#pragma once

#include <QString>
#include <QWidget>

#include "zentrik/zentrik.h"

class ChartView;
class QAction;
class QCategoryAxis;
class QChart;
class QCandlestickSeries;
class QComboBox;
class QLabel;
class QLineSeries;
class QMenuBar;
class QTextEdit;
class QValueAxis;

class ViewerWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCapacity = 1101;      // bars the window holds
    static constexpr int kComputeCount = 1001;  // bars handed to Indikator at most
    static constexpr int kFirstShown = 300;     // first bar drawn of a long history
    static constexpr int kLastShown = 900;      // last bar drawn of a long history
    static constexpr int kShownCount = kLastShown - kFirstShown + 1;
    static constexpr int kDigits = 2;     // decimals of the default yen pair
    static const char* const kQuoteFile;  // "USDJPY60.csv", current directory

    // Builds the window in the current language (Language.h) and loads
    // `quoteFile` (CSV, or PRN when its name ends in .prn).
    explicit ViewerWindow(const QString& quoteFile = QString::fromLatin1(kQuoteFile), QWidget* parent = nullptr);
    ~ViewerWindow() override;

    // Loads a quote file and draws it, replacing the history shown; the line
    // of the chosen indicator is computed afresh. A long history shows its
    // bars 300 to 900 and hands 1001 bars to Indikator, a shorter one shows
    // and hands all its bars. When the file is missing or holds no bars the
    // window says so over the chart and on standard error, and shows 601
    // flat bars at 0. The default file is rounded to 2 decimals, any other
    // is taken as written.
    void OpenQuoteFile(const QString& path);

    // Asks for a quote file (File > Open) and loads it.
    void ChooseQuoteFile();

    // Runs when the chooser's text changes: computes the catalogue number of
    // the chosen item (-1 for text that is no item), replaces the line and
    // shows the full range again.
    void ShowChosenIndicator();

    // Shows the whole range: every shown bar, both value scales fitted.
    void ResetZoom();

    // Access for tests and for the screenshot option.
    QChart* chart() const { return chart_; }
    ChartView* chartView() const { return chartView_; }
    QCandlestickSeries* candleSeries() const { return candles_; }
    QLineSeries* lineSeries() const { return indicatorLine_; }
    QComboBox* chooser() const { return indicatorChooser_; }
    QTextEdit* hintText() const { return hintText_; }
    QCategoryAxis* timeAxis() const { return timeAxis_; }
    QValueAxis* priceAxis() const { return priceAxis_; }
    QValueAxis* indicatorAxis() const { return indicatorAxis_; }
    QMenuBar* menuBar() const { return menuBar_; }
    QAction* openAction() const { return openAction_; }
    const Bar* bars() const { return bars_; }
    int barCount() const { return barCount_; }          // bars the file gave (0 when none)
    int firstShown() const { return firstShown_; }      // bar drawn at x = 0
    int shownCount() const { return shownCount_; }      // bars drawn
    int computeCount() const { return computeCount_; }  // bars handed to Indikator
    const QString& quoteFile() const { return quoteFile_; }
    // Why the quote file gave no bars ("" when it gave some), and the label
    // over the chart that shows it.
    const QString& quoteProblem() const { return quoteProblem_; }
    QLabel* notice() const { return quoteNotice_; }
    int lastNumber() const { return lastNumber_; }  // catalogue number of the latest choice
    int lastStatus() const { return lastStatus_; }  // status Indikator returned for it

    // The text of the time axis at a bar time (days since 1899-12-30), "" for
    // a bar without time.
    static QString BarTimeText(double time);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Range {
        double min;
        double max;
    };

    // The parts of the window, built in this order by the constructor.
    void SetUpWindow();
    void BuildMenu();
    void BuildChart();
    void BuildHintText();
    void BuildChooser();
    void BuildQuoteNotice();
    void LayOut();

    void ShowQuoteProblem(const QString& shown, const QString& logged);
    void DrawCandles();
    void PlaceNotice();
    void SetTimeRange(Range range);
    void ZoomInto(const QRectF& area);
    void ScrollBy(const QPointF& pixels);
    static void SetRange(QValueAxis* axis, Range range);
    static Range Fitted(double low, double high);

    Bar bars_[kCapacity] = {};
    int barCount_ = 0;
    int firstShown_ = kFirstShown;
    int shownCount_ = kShownCount;
    int computeCount_ = kComputeCount;
    int lastNumber_ = -1;
    int lastStatus_ = 0;
    QString quoteFile_;

    // The widgets, each owned by the window as its Qt parent.
    QMenuBar* menuBar_{};
    QAction* openAction_{};
    QChart* chart_{};
    ChartView* chartView_{};
    QCandlestickSeries* candles_{};
    QLineSeries* indicatorLine_{};
    QCategoryAxis* timeAxis_{};  // the dates and times shown
    QValueAxis* barAxis_{};      // the bar positions the series are drawn on (hidden)
    QValueAxis* priceAxis_{};
    QValueAxis* indicatorAxis_{};
    QComboBox* indicatorChooser_{};
    QTextEdit* hintText_{};
    QLabel* quoteNotice_{};
    QString quoteProblem_;

    Range fullPrice_{-1.0, 1.0};
    Range fullIndicator_{-1.0, 1.0};
};
