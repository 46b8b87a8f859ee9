/*
 * Turns the numbers of a run into indented JSON text and writes that text to a file, replacing
 * what the file held.
 */
#include "desktop/RunReport.h"

#include <json/value.h>
#include <json/writer.h>

#include <cstdio>
#include <fstream>

namespace desktop {

std::string runReportJson(const RunReport& report)
{
    Json::Value root(Json::objectValue);
    root["level"] = report.level;
    root["endless"] = report.endless;
    root["result"] = report.result;
    root["stars"] = report.stars;
    root["score"] = report.score;
    root["coins"] = report.coins;
    root["distance"] = report.distance;
    root["kills"] = report.kills;
    root["frames"] = Json::UInt64(report.frames);
    root["saved"] = report.saved;
    root["boss"] = report.boss;
    // These test whether a value is set, not what it is: an unset one leaves its key out, while an
    // error code of 0 would still be written.
    if (report.pack) root["pack"] = *report.pack;
    if (report.packError) root["pack_error"] = *report.packError;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    return Json::writeString(builder, root) + "\n";
}

bool writeRunReport(const std::string& path, const RunReport& report)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << runReportJson(report);
    // Closed before the test so that a failed flush is reported as well.
    out.close();
    if (out) return true;
    std::fprintf(stderr, "skylark2: cannot write the report %s\n", path.c_str());
    return false;
}

} // namespace desktop
