// Level tables: a CSV file read through the resource search path, every cell looked at.
#include "content/CSVParse.h"
#include "engine/base/NumberText.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::writeReadableFile("table.csv", data, size);
    CSVParse table;
    if (!table.openFile("table.csv")) return 0;
    for (unsigned row = 0; row < table.getRowCount(); ++row)
        for (int column = 0; column <= table.getColumnCount(); ++column)
            (void)sk::leadingInt(table.getData(row, unsigned(column)));
    (void)table.getDataRow(0, "1");
    return 0;
}
