#pragma once
// Reader of comma-separated tables (the level tables).
//
// Fields end at any character of the separator set; a field that starts with a
// double quote runs to its closing quote, and "" inside it stands for one quote.
// Empty lines are skipped and a carriage return before a newline is kept.

#include <string>
#include <vector>

class CSVParse {
public:
    explicit CSVParse(std::string fieldSeparator = ",");

    // Replaces the table by the file found through the resource search path.
    // False (and no rows) when the file cannot be found or read.
    bool openFile(const std::string& fileName);

    // The cell text, or "" when the row or the column does not exist.
    const std::string& getData(unsigned row, unsigned column) const;
    // First row whose cell in `column` equals `value` (a missing cell is ""); -1 if none.
    int getDataRow(int column, const std::string& value) const;

    size_t getRowCount() const { return rows.size(); }
    // 1-based line of the file that `row` was read from (empty lines are not rows); 0 if no such row.
    unsigned getRowLine(unsigned row) const;
    int getColumnCount() const { return columnCount; }

private:
    void splitLine(const std::string& line, std::vector<std::string>& fields) const;
    size_t quotedField(const std::string& line, size_t i, std::string& fld) const;
    size_t plainField(const std::string& line, size_t i, std::string& fld) const;

    std::vector<std::vector<std::string>> rows;
    std::vector<unsigned> rowLines;
    std::string fieldSeparator;
    int columnCount = 0;
};
