// A small .xlsx writer for `zentrik export`: one worksheet whose numbers are
// stored as the shortest text that reads back as the same double, so that
// a spreadsheet program or a reader of the file gets the library's values
// bit for bit. The rows are streamed into a deflated zip member as they are
// written; nothing of the sheet is held in memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace zentrik::cli {

class Workbook {
public:
    // Cell styles.
    enum Style { kPlain = 0, kBold = 1, kDateTime = 2 };

    Workbook();
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Creates the file and starts the worksheet `sheetName` (UTF-8), whose
    // first column is `firstColumnWidth` characters wide. False, with
    // Error() set, when the file cannot be created.
    bool Open(const std::string& path, const std::string& sheetName, double firstColumnWidth);

    // Cells of the current row, left to right; a row ends with EndRow.
    void Text(const std::string& text, Style style = kPlain);
    // A finite number; not-a-number and the infinities become the texts
    // NAN, INF and -INF.
    void Number(double value, Style style = kPlain);
    void EndRow();

    // Ends the worksheet, writes the other parts and closes the file.
    // False, with Error() set, when anything failed since Open.
    bool Close();

    const std::string& Error() const { return error_; }

private:
    class Zip;
    void Cell(const char* attributes, const std::string& content);

    std::unique_ptr<Zip> zip_;
    std::string sheetName_;
    std::string pending_;  // sheet text not yet handed to the zip member
    std::uint32_t row_ = 0;
    std::uint32_t column_ = 0;
    std::string error_;
};

}  // namespace zentrik::cli
