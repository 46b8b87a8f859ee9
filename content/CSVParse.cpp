#include "content/CSVParse.h"

#include "engine/io/FileUtils.h"

#include <algorithm>

namespace {

const std::string emptyCell;

struct Line {
    std::string text;
    unsigned number; // 1-based line number in the file
};

// Lines at '\n'; runs of newlines yield no empty lines, a missing final newline still ends the last line.
std::vector<Line> splitLines(const std::string& text)
{
    std::vector<Line> lines;
    size_t start = text.find_first_not_of('\n');
    unsigned number = static_cast<unsigned>(start == std::string::npos ? 0 : start) + 1;
    while (start != std::string::npos) {
        const size_t end = text.find('\n', start);
        lines.push_back(
            { text.substr(start, end == std::string::npos ? std::string::npos : end - start), number });
        start = end == std::string::npos ? end : text.find_first_not_of('\n', end);
        if (start != std::string::npos) number += static_cast<unsigned>(start - end);
    }
    return lines;
}

} // namespace

CSVParse::CSVParse(std::string fieldSeparator)
    : fieldSeparator(std::move(fieldSeparator))
{
}

bool CSVParse::openFile(const std::string& fileName)
{
    rows.clear();
    rowLines.clear();
    columnCount = 0;
    const auto text = sk::FileUtils::shared().getStringFromFile(fileName);
    if (!text) return false;
    for (const Line& line : splitLines(*text)) {
        std::vector<std::string> fields;
        splitLine(line.text, fields);
        columnCount = std::max(columnCount, static_cast<int>(fields.size()));
        rows.push_back(std::move(fields));
        rowLines.push_back(line.number);
    }
    return true;
}

const std::string& CSVParse::getData(unsigned row, unsigned column) const
{
    if (row >= rows.size() || column >= rows[row].size()) return emptyCell;
    return rows[row][column];
}

unsigned CSVParse::getRowLine(unsigned row) const
{
    return row < rowLines.size() ? rowLines[row] : 0;
}

int CSVParse::getDataRow(int column, const std::string& value) const
{
    for (size_t r = 0; r < rows.size(); ++r) {
        // A negative column wraps to a huge index: a missing cell, read as "".
        if (getData(static_cast<unsigned>(r), static_cast<unsigned>(column)) == value)
            return static_cast<int>(r);
    }
    return -1;
}

void CSVParse::splitLine(const std::string& line, std::vector<std::string>& fields) const
{
    if (line.empty()) return;
    size_t i = 0;
    for (;;) {
        std::string fld;
        // After a separator at the end of the line, i == size: one more, empty field.
        const bool quoted = i < line.size() && line[i] == '"';
        const size_t j = quoted ? quotedField(line, i + 1, fld) : plainField(line, i, fld);
        fields.push_back(std::move(fld));
        if (j >= line.size()) return;
        i = j + 1;
    }
}

size_t CSVParse::quotedField(const std::string& line, size_t i, std::string& fld) const
{
    for (size_t j = i; j < line.size(); ++j) {
        if (line[j] != '"') {
            fld += line[j];
        } else if (j + 1 < line.size() && line[j + 1] == '"') {
            fld += '"';
            ++j;
        } else {
            // Text between the closing quote and the separator is kept as is.
            size_t k = line.find_first_of(fieldSeparator, j + 1);
            if (k == std::string::npos) k = line.size();
            fld.append(line, j + 1, k - (j + 1));
            return k;
        }
    }
    return line.size();
}

size_t CSVParse::plainField(const std::string& line, size_t i, std::string& fld) const
{
    size_t j = line.find_first_of(fieldSeparator, i);
    if (j == std::string::npos) j = line.size();
    fld.assign(line, i, j - i);
    return j;
}
