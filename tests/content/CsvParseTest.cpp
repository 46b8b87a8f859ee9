/*
 * Pins down how CSVParse cuts text into rows and cells and how its lookups answer. A test writes a
 * small table through ContentEnvironment, opens it by name through the resource search path and
 * reads it back by row and column. The splitting rules run as one parameterised test over a case
 * table, while separate tests cover lookups outside the table, file line numbers and a failed
 * open. Rows and columns count from 0, file lines from 1.
 */
#include "content/CSVParse.h"
#include "tests/content/ContentEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The name ends up in the test's name through testName(), so two cases must not share one.
struct SplitCase {
    const char* name;
    std::string text;
    Rows rows;
};

const SplitCase splitCases[] = {
    { "quoted comma stays in its cell", "1,2,\"a,b\",4\n", { { "1", "2", "a,b", "4" } } },
    { "doubled quote is one quote", "\"say \"\"hi\"\"\",x\n", { { "say \"hi\"", "x" } } },
    { "trailing separator adds an empty cell", "100,\n", { { "100", "" } } },
    { "two separators enclose an empty cell", "1,,3\n", { { "1", "", "3" } } },
    { "carriage return stays in the last cell", "1,2\r\n3,4\r\n", { { "1", "2\r" }, { "3", "4\r" } } },
    { "runs of newlines make no empty rows", "\n\n1\n\n\n2\n\n", { { "1" }, { "2" } } },
    { "last line without newline is read", "1,2\n3", { { "1", "2" }, { "3" } } },
    { "text after the closing quote is kept", "\"ab\"cd,e\n", { { "abcd", "e" } } },
    { "quote inside a plain field is ordinary", "a\"b,c\n", { { "a\"b", "c" } } },
    { "unterminated quote runs to the line end", "\"open,still\n2\n", { { "open,still" }, { "2" } } },
    { "quoted field at the line end", "1,\"\"\n", { { "1", "" } } },
    { "lone separator gives two empty cells", ",\n", { { "", "" } } },
    { "empty file has no rows", "", {} },
};

using CsvFile = ContentEnvironment;

class CsvSplit : public ContentEnvironment, public testing::WithParamInterface<SplitCase> { };

TEST_P(CsvSplit, RowsAndCells)
{
    const SplitCase& c = GetParam();
    writeResource("table.csv", c.text);
    CSVParse csv;
    ASSERT_TRUE(csv.openFile("table.csv"));
    // Cells are compared over the widest row; a missing cell reads as "".
    size_t widest = 0;
    for (const auto& row : c.rows)
        widest = std::max(widest, row.size());
    EXPECT_EQ(csv.getColumnCount(), static_cast<int>(widest));
    ASSERT_EQ(csv.getRowCount(), c.rows.size());
    for (unsigned r = 0; r < c.rows.size(); ++r) {
        // Runs one column past the widest row, so short rows and the column beyond the table are
        // both read. For "1,2\n3" the widest row has 2 cells, and row 1 must give "3", "" and "".
        for (unsigned col = 0; col <= widest; ++col) {
            const std::string expected = col < c.rows[r].size() ? c.rows[r][col] : "";
            EXPECT_EQ(csv.getData(r, col), expected) << "row " << r << " column " << col;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, CsvSplit, testing::ValuesIn(splitCases),
    [](const testing::TestParamInfo<SplitCase>& info) { return testName(info.param.name); });

TEST_F(CsvFile, LookupsOutsideTheTableReadEmpty)
{
    writeResource("t.csv", "a,b,c\nx,b\ny\n");
    CSVParse csv;
    ASSERT_TRUE(csv.openFile("t.csv"));
    EXPECT_EQ(csv.getData(0, 99), "");
    EXPECT_EQ(csv.getData(1, 2), "");
    EXPECT_EQ(csv.getData(9, 0), "");
    // The first matching row wins; a missing cell matches "".
    EXPECT_EQ(csv.getDataRow(1, "b"), 0);
    // Column 1 holds b, b and nothing: row 2 is just "y", so its missing cell is the first to
    // match the empty text.
    EXPECT_EQ(csv.getDataRow(1, ""), 2);
    EXPECT_EQ(csv.getDataRow(0, "zz"), -1);
    // Column -1 is missing in every row, so row 0 already matches.
    EXPECT_EQ(csv.getDataRow(-1, ""), 0);
}

TEST_F(CsvFile, RowsKnowTheirFileLines)
{
    // Empty lines are no rows but still count as lines; a lone "\r" line is a row.
    writeResource("t.csv", "\n\n1\n\n\n2\n\r\n3");
    CSVParse csv;
    ASSERT_TRUE(csv.openFile("t.csv"));
    ASSERT_EQ(csv.getRowCount(), 4u);
    EXPECT_EQ(csv.getRowLine(0), 3u);
    EXPECT_EQ(csv.getRowLine(1), 6u);
    EXPECT_EQ(csv.getRowLine(2), 7u);
    EXPECT_EQ(csv.getRowLine(3), 8u);
    // Row 4 does not exist. The answer 0 cannot be taken for a real line, as those start at 1.
    EXPECT_EQ(csv.getRowLine(4), 0u);
}

TEST_F(CsvFile, MissingFileLeavesNoRows)
{
    writeResource("t.csv", "1,2\n");
    CSVParse csv;
    ASSERT_TRUE(csv.openFile("t.csv"));
    // The object still holds the first table here; a failed open must drop it instead of leaving
    // old rows readable.
    EXPECT_FALSE(csv.openFile("missing.csv"));
    EXPECT_EQ(csv.getRowCount(), 0u);
    EXPECT_EQ(csv.getColumnCount(), 0);
    EXPECT_EQ(csv.getData(0, 0), "");
}

} // namespace
