/*
 * Writes a spreadsheet with a single sheet (an Office Open XML workbook) straight into a zip file.
 * Open starts the worksheet member, and Cell, Text, Number and EndRow add row XML to a pending
 * buffer that is deflated into the zip whenever it reaches 64 KiB. Close ends the sheet, then adds
 * the workbook, relationship, style and content-type parts and the zip's central directory.
 * Workbook::Zip keeps one member open at a time, in the order Begin, Write any number of times,
 * End, and Finish runs once at the end. Failures are sticky: after the first one later steps do
 * nothing, and Finish returns false with the first message.
 */
#include "Workbook.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include <zlib.h>

namespace zentrik::cli {

namespace {

constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kPackageRelationships = "http://schemas.openxmlformats.org/package/2006/relationships";

// Text for XML element content and attribute values.
std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // Control characters other than tab and line ends are not
                // allowed in XML 1.0.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                    out += '?';
                } else {
                    out += c;
                }
        }
    }
    return out;
}

// "A", "B", ... "Z", "AA", ... for a column counted from 0.
std::string ColumnName(std::uint32_t column) {
    std::string name;
    // This is bijective base 26, counted from n = column + 1. Column 25 gives n = 26, hence 'Z'
    // and then n = 0: "Z". Column 26 gives n = 27, hence 'A', then n = 1, hence 'A' again: "AA".
    for (std::uint32_t n = column + 1; n > 0; n = (n - 1) / 26) name.insert(name.begin(), char('A' + (n - 1) % 26));
    return name;
}

// Zip fields are little-endian. Put32 writes the low half first, so 0x04034b50 goes out as the
// bytes 50 4B 03 04.
void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

// A zip archive written member by member, each deflated as it streams,
// its sizes and checksum in a data descriptor after it. Without the zip64
// extensions: an archive or member beyond 4 GiB is a failure.
class Workbook::Zip {
public:
    // Frees a compression stream that End never closed, and closes the file if Finish did not.
    ~Zip() {
        if (open_) deflateEnd(&stream_);
        if (file_ != nullptr) std::fclose(file_);
    }

    bool Create(const std::string& path) {
        file_ = std::fopen(path.c_str(), "wb");
        return file_ != nullptr;
    }

    void Begin(const std::string& name) {
        if (failed_) return;
        Member member;
        member.name = name;
        // The local header's position is recorded here because the central directory entry must
        // point back to it.
        member.offset = offset_;
        std::string header;
        Put32(header, 0x04034b50);
        Put16(header, 20);      // version needed: deflate
        // Bit 3 (0x0008) says the checksum and sizes follow the data in a descriptor; bit 11
        // (0x0800) marks the name as UTF-8.
        Put16(header, 0x0808);  // sizes in a data descriptor; UTF-8 names
        Put16(header, 8);       // deflate
        Put16(header, 0);       // time 00:00
        // A DOS date is (year-1980)<<9 | month<<5 | day, so 1980-01-01 gives 0<<9 | 1<<5 | 1 =
        // 0x21.
        Put16(header, 0x21);    // date 1980-01-01
        Put32(header, 0);       // checksum and sizes follow the data
        Put32(header, 0);
        Put32(header, 0);
        Put16(header, static_cast<std::uint32_t>(name.size()));
        Put16(header, 0);
        header += name;
        Emit(header.data(), header.size());
        members_.push_back(member);
        // Each member gets a fresh stream; End closed the previous one.
        std::memset(&stream_, 0, sizeof stream_);
        // Window bits of -15 give raw deflate with no zlib header or trailer, which is the form a
        // zip member holds. The level is 6 and the memLevel 8.
        if (deflateInit2(&stream_, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            Fail("cannot start the compression");
            return;
        }
        open_ = true;
        // crc32 with a null buffer returns the starting value of the checksum.
        crc_ = crc32(0L, Z_NULL, 0);
        size_ = 0;
        compressed_ = 0;
    }

    void Write(const char* data, std::size_t size) {
        // A Write without a successful Begin, or after End, does nothing.
        if (failed_ || !open_) return;
        // The checksum and the uncompressed size cover the raw input; Deflate counts the
        // compressed bytes.
        crc_ = crc32_z(crc_, reinterpret_cast<const Bytef*>(data), size);
        size_ += size;
        Deflate(data, size, Z_NO_FLUSH);
    }

    void End() {
        if (failed_ || !open_) return;
        // Z_FINISH drains everything deflate still holds for this member.
        Deflate(nullptr, 0, Z_FINISH);
        deflateEnd(&stream_);
        open_ = false;
        // The 4 GiB test can only come after compressing, because the sizes are known only then
        // and the descriptor fields are 32-bit.
        if (size_ > 0xFFFFFFFFull || compressed_ > 0xFFFFFFFFull) Fail("a part of the workbook exceeds 4 GiB");
        if (failed_) return;
        Member& member = members_.back();
        member.crc = static_cast<std::uint32_t>(crc_);
        member.size = static_cast<std::uint32_t>(size_);
        member.compressed = static_cast<std::uint32_t>(compressed_);
        std::string descriptor;
        // The descriptor holds its signature, then the checksum, the compressed size and the
        // uncompressed size, in that order.
        Put32(descriptor, 0x08074b50);
        Put32(descriptor, member.crc);
        Put32(descriptor, member.compressed);
        Put32(descriptor, member.size);
        Emit(descriptor.data(), descriptor.size());
    }

    // Writes the central directory and closes the file.
    bool Finish() {
        if (!failed_) {
            // The central directory starts at the byte after the last member's descriptor.
            const std::uint64_t directoryOffset = offset_;
            std::string directory;
            for (const Member& member : members_) {
                Put32(directory, 0x02014b50);
                // The first two fields are "version made by" and "version needed", both 20.
                Put16(directory, 20);
                Put16(directory, 20);
                Put16(directory, 0x0808);
                Put16(directory, 8);
                Put16(directory, 0);
                Put16(directory, 0x21);
                Put32(directory, member.crc);
                Put32(directory, member.compressed);
                Put32(directory, member.size);
                Put16(directory, static_cast<std::uint32_t>(member.name.size()));
                Put16(directory, 0);  // extra field
                Put16(directory, 0);  // comment
                Put16(directory, 0);  // disk
                Put16(directory, 0);  // internal attributes
                Put32(directory, 0);  // external attributes
                // This is the local header offset recorded by Begin, cut to the 32-bit field.
                Put32(directory, static_cast<std::uint32_t>(member.offset));
                directory += member.name;
            }
            Emit(directory.data(), directory.size());
            std::string end;
            Put32(end, 0x06054b50);
            Put16(end, 0);
            Put16(end, 0);
            // The two counts are the entries on this disk and the entries in total; with a single
            // disk they are equal.
            Put16(end, static_cast<std::uint32_t>(members_.size()));
            Put16(end, static_cast<std::uint32_t>(members_.size()));
            Put32(end, static_cast<std::uint32_t>(directory.size()));
            Put32(end, static_cast<std::uint32_t>(directoryOffset));
            Put16(end, 0);
            Emit(end.data(), end.size());
            // This is checked after the bytes are written, so the file exists on disk, but Finish
            // still reports failure.
            if (offset_ > 0xFFFFFFFFull) Fail("the workbook exceeds 4 GiB");
        }
        if (file_ != nullptr) {
            // fclose flushes buffered data, so a late write error shows up here; it is recorded
            // only if nothing failed earlier.
            if (std::fclose(file_) != 0 && !failed_) Fail("cannot write the file");
            file_ = nullptr;
        }
        return !failed_;
    }

    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }

private:
    struct Member {
        std::string name;
        std::uint64_t offset = 0;
        std::uint32_t crc = 0;
        std::uint32_t size = 0;
        std::uint32_t compressed = 0;
    };

    void Fail(const std::string& error) {
        // Only the first message is kept; later failures just keep failed_ set.
        if (!failed_) error_ = error;
        failed_ = true;
    }

    void Emit(const char* data, std::size_t size) {
        if (failed_) return;
        // offset_ advances only after a complete fwrite, so it always equals the bytes in the
        // file.
        if (size > 0 && std::fwrite(data, 1, size, file_) != size) {
            Fail("cannot write the file");
            return;
        }
        offset_ += size;
    }

    void Deflate(const char* data, std::size_t size, int flush) {
        // deflate output goes through this 64 KiB buffer on the stack and is emitted chunk by
        // chunk.
        char out[65536];
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        stream_.avail_in = static_cast<uInt>(size);
        while (!failed_) {
            stream_.next_out = reinterpret_cast<Bytef*>(out);
            stream_.avail_out = sizeof out;
            // deflate may take all the input and still hold output, so the loop runs until the
            // rule below is met.
            const int status = deflate(&stream_, flush);
            if (status == Z_STREAM_ERROR) {
                Fail("compression failed");
                return;
            }
            const std::size_t produced = sizeof out - stream_.avail_out;
            compressed_ += produced;
            Emit(out, produced);
            // All input taken and, when finishing, the stream ended.
            if (flush == Z_FINISH ? status == Z_STREAM_END : stream_.avail_out != 0) break;
        }
    }

    std::FILE* file_ = nullptr;
    z_stream stream_{};
    bool open_ = false;
    bool failed_ = false;
    std::string error_;
    // Bytes written so far: the position of the next member and of the central directory.
    std::uint64_t offset_ = 0;
    // The running CRC-32 of the member that is open.
    uLong crc_ = 0;
    std::uint64_t size_ = 0;
    std::uint64_t compressed_ = 0;
    std::vector<Member> members_;
};

Workbook::Workbook() = default;
Workbook::~Workbook() = default;

// Open must come before any cell. The worksheet member starts at once so rows can stream into it,
// and the <cols> width is written here because it must come before sheetData.
bool Workbook::Open(const std::string& path, const std::string& sheetName, double firstColumnWidth) {
    zip_ = std::make_unique<Zip>();
    sheetName_ = sheetName;
    if (!zip_->Create(path)) {
        error_ = "cannot create the file";
        return false;
    }
    zip_->Begin("xl/worksheets/sheet1.xml");
    // std::to_string on a double gives six decimals: a width of 12.5 is written as "12.500000".
    pending_ = std::string(kXmlDeclaration) + "<worksheet xmlns=\"" + kMainNamespace +
               "\"><cols><col min=\"1\" max=\"1\" width=\"" + std::to_string(firstColumnWidth) +
               "\" customWidth=\"1\"/></cols><sheetData>";
    return true;
}

void Workbook::Cell(const char* attributes, const std::string& content) {
    // A row's opening tag is written with its first cell. Rows and columns count from 0 inside,
    // cell references from 1: row_ 0 and column_ 2 give "C1".
    if (column_ == 0) pending_ += "<row r=\"" + std::to_string(row_ + 1) + "\">";
    pending_ += "<c r=\"" + ColumnName(column_) + std::to_string(row_ + 1) + "\"" + attributes + ">" + content + "</c>";
    ++column_;
    // The buffer is flushed once it reaches 64 KiB, so memory stays bounded however many rows are
    // written.
    if (pending_.size() >= 65536) {
        zip_->Write(pending_.data(), pending_.size());
        pending_.clear();
    }
}

void Workbook::Text(const std::string& text, Style style) {
    // The text goes inline in the cell (t="inlineStr"). kPlain leaves out the s attribute, so the
    // cell takes style 0.
    const std::string attributes =
        (style == kPlain ? std::string() : " s=\"" + std::to_string(style) + "\"") + " t=\"inlineStr\"";
    // xml:space="preserve" keeps leading and trailing blanks in the text.
    Cell(attributes.c_str(), "<is><t xml:space=\"preserve\">" + Escaped(text) + "</t></is>");
}

void Workbook::Number(double value, Style style) {
    if (!std::isfinite(value)) {
        // NaN and the infinities cannot be written as numbers, so they become the text NAN, INF or
        // -INF with the same style.
        Text(std::isnan(value) ? "NAN" : value > 0 ? "INF" : "-INF", style);
        return;
    }
    // The shortest text that reads back as the same double; a negative
    // zero keeps its sign as "-0.0" (a reader may take "-0" for the
    // integer 0).
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    std::string number(text, result.ptr);
    if (value == 0.0 && std::signbit(value)) number = "-0.0";
    const std::string attributes = style == kPlain ? std::string() : " s=\"" + std::to_string(style) + "\"";
    Cell(attributes.c_str(), "<v>" + number + "</v>");
}

// An EndRow with no cells still writes an empty row element, so the next row gets the next number.
void Workbook::EndRow() {
    if (column_ == 0) pending_ += "<row r=\"" + std::to_string(row_ + 1) + "\">";
    pending_ += "</row>";
    ++row_;
    column_ = 0;
}

// Without a successful Open it returns false, and because zip_ is reset at the end, a second Close
// also returns false. The worksheet member is ended first, because the zip holds only one open
// member at a time.
bool Workbook::Close() {
    if (!zip_) return false;
    pending_ += "</sheetData></worksheet>";
    zip_->Write(pending_.data(), pending_.size());
    pending_.clear();
    zip_->End();

    // The sheet name is escaped because it sits in an attribute value.
    const std::string workbookPart = std::string(kXmlDeclaration) + "<workbook xmlns=\"" + kMainNamespace +
                                     "\" xmlns:r=\"" + kRelationships + "\"><sheets><sheet name=\"" +
                                     Escaped(sheetName_) + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const std::string workbookRelations = std::string(kXmlDeclaration) + "<Relationships xmlns=\"" +
                                          kPackageRelationships + "\"><Relationship Id=\"rId1\" Type=\"" +
                                          kRelationships +
                                          "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                                          "<Relationship Id=\"rId2\" Type=\"" +
                                          kRelationships + "/styles\" Target=\"styles.xml\"/></Relationships>";
    // Styles: 0 plain, 1 bold, 2 date and time.
    const std::string styles =
        std::string(kXmlDeclaration) + "<styleSheet xmlns=\"" + kMainNamespace +
        "\"><numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd hh:mm\"/></numFmts>"
        "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
        "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
        "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
        "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles></styleSheet>";
    const std::string contentTypes =
        std::string(kXmlDeclaration) +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/></Types>";
    const std::string packageRelations = std::string(kXmlDeclaration) + "<Relationships xmlns=\"" +
                                         kPackageRelationships + "\"><Relationship Id=\"rId1\" Type=\"" +
                                         kRelationships +
                                         "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                                         "</Relationships>";
    // Each remaining part is written as a complete member in a single Write.
    const std::pair<const char*, const std::string*> parts[] = {
        {"xl/workbook.xml", &workbookPart}, {"xl/_rels/workbook.xml.rels", &workbookRelations},
        {"xl/styles.xml", &styles},         {"[Content_Types].xml", &contentTypes},
        {"_rels/.rels", &packageRelations},
    };
    for (const auto& [name, content] : parts) {
        zip_->Begin(name);
        zip_->Write(content->data(), content->size());
        zip_->End();
    }
    // Finish reports the first failure from any step, the worksheet's included, and error_ takes
    // that message.
    const bool done = zip_->Finish();
    if (!done) error_ = zip_->Error();
    // Finish has already closed the file; the reset releases the zip.
    zip_.reset();
    return done;
}

}  // namespace zentrik::cli
