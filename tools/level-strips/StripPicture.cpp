/*
 * Builds a scene graph from a level table and its lint report, renders it off screen and saves it
 * as a PNG. writeLevelStrip loads the sprite frames, parses the table into rows and hands them to
 * Strip, whose constructor fixes the height and whose draw() fills the scene. Vertical placement
 * of rows goes through yOf and lane placement through laneX, so the layers line up. The sprite
 * frame cache is shared between calls and has to be refilled before a strip is drawn.
 */
#include "tools/level-strips/StripPicture.h"

#include "content/EntityProperties.h"
#include "content/LevelConfig.h"
#include "engine/base/NumberText.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/entities/BarrierItem.h"
#include "game/entities/Enemy.h"
#include "game/run/RunRules.h"
#include "tools/level-lint/RunSimulation.h"
#include "tools/level-strips/PaletteImage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace {

// Strip geometry in pixels: one metre of distance is kPixelsPerMetre, lanes keep the run's
// spacing scaled by kLaneScale, icons fit a square box.
constexpr float kPixelsPerMetre = 1.5f;
constexpr float kLaneScale = 0.3f;
constexpr float kMarkMargin = 40; // distance marks on the left
constexpr float kSpeedMargin = 30; // role speed changes on the right
constexpr float kHeader = 70;
constexpr float kFooter = 10;
constexpr float kIcon = 22;
constexpr float kBossIcon = 48;
constexpr float kLanesWidth = 640 * kLaneScale;
// 40 + 640 x 0.3 + 30 = 262 pixels, the same for every level; the height alone depends on the
// table.
constexpr float kWidth = kMarkMargin + kLanesWidth + kSpeedMargin;
constexpr float kTextScale = 0.28f;
const char* const kFont = "font/white_48.fnt";

constexpr sk::Color4B kBackground { 28, 34, 48, 255 };
constexpr sk::Color4F kLaneLine { 0.22f, 0.27f, 0.36f, 1 };
constexpr sk::Color4F kMarkLine { 0.45f, 0.5f, 0.6f, 1 };
constexpr sk::Color4F kRushBand { 1, 0.55f, 0.1f, 0.3f };
constexpr sk::Color4F kBossBand { 0.9f, 0.2f, 0.6f, 0.35f };
constexpr sk::Color4F kFindingLine { 1, 0.1f, 0.1f, 1 };
constexpr sk::Color3B kSpeedColour { 120, 220, 255 };
constexpr sk::Color3B kFindingColour { 255, 90, 90 };

// `line` is the row's line in the table file, by which drawFindings ties a lint finding to its
// row.
struct Row {
    unsigned line = 0;
    int distance = 0;
    int roleSpeed = 0;
    std::array<int, LEVEL_LANE_COUNT> lanes {};
};

std::vector<Row> readRows(const CSVParse& table)
{
    std::vector<Row> rows;
    for (unsigned r = 0; r < table.getRowCount(); ++r) {
        Row row;
        row.line = table.getRowLine(r);
        // Column 0 holds the distance, column 1 the role speed, and the lanes follow from column
        // 2.
        row.distance = sk::leadingInt(table.getData(r, 0));
        row.roleSpeed = sk::leadingInt(table.getData(r, 1));
        for (unsigned lane = 0; lane < LEVEL_LANE_COUNT; ++lane)
            row.lanes[lane] = sk::leadingInt(table.getData(r, 2 + lane));
        rows.push_back(row);
    }
    return rows;
}

// An empty name means the code has no picture, and drawObjects skips it.
std::string frameOf(int code)
{
    return isEnemyCode(code) ? enemyFirstFrame(code) : barrierItemFirstFrame(code);
}

// Keeps references to the rows and the report, so both must outlive the strip. The constructor
// prepares the root with its background and the line node; draw() is meant to be called once,
// since each call adds its nodes and lines again.
class Strip {
public:
    Strip(const std::vector<Row>& rows, const TableReport& report)
        : rows_(rows)
        , report_(report)
    {
        // The largest distance is taken rather than the last row's, so rows out of order still
        // fit. An empty table leaves 0 and gives a strip of 60 m.
        int last = 0;
        for (const Row& row : rows)
            last = std::max(last, row.distance);
        endDistance_ = last + LEVEL_END_MARGIN;
        // With the last row at 1000 the end is at 1060, and the height is 70 + 1060 x 1.5 + 10 =
        // 1670 pixels.
        height_ = std::ceil(kHeader + endDistance_ * kPixelsPerMetre + kFooter);
        root_ = sk::Node::create();
        root_->addChild(sk::LayerColor::create(kBackground, kWidth, height_).get());
        lines_ = sk::DrawNode::create();
        root_->addChild(lines_.get());
    }

    float height() const { return height_; }
    sk::Node& root() { return *root_; }

    void draw()
    {
        drawLanesAndMarks();
        drawBands();
        drawObjects();
        drawSpeedChanges();
        drawFindings();
        drawHeader();
    }

private:
    // Node space has y up: distance 0 sits at the footer, the end distance under the header.
    float yOf(int distance) const { return kFooter + distance * kPixelsPerMetre; }
    // The run's lane positions are scaled and then moved past the mark margin: x 320 becomes 40 +
    // 96 = 136.
    static float laneX(size_t lane) { return kMarkMargin + run::kLaneX[lane] * kLaneScale; }

    // `anchor` is the point of the text that lands on `at`: { 1, 0.5 } ends the text there,
    // centred vertically, and { 0, 1 } hangs it from its top left corner. Without a label the text
    // is left out and the strip is still drawn.
    void text(const std::string& string, sk::Vec2 at, sk::Vec2 anchor, sk::Color3B colour = { 255, 255, 255 })
    {
        auto label = sk::LabelBMFont::create(string, kFont);
        if (!label) return;
        label->setScale(kTextScale);
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        label->setColor(colour);
        root_->addChild(label.get());
    }

    void band(int distance, sk::Color4F colour)
    {
        // The band is one icon box high, 22 pixels, centred on the row's distance; it does not
        // show a length of the level.
        const float y = yOf(distance);
        const sk::Vec2 box[] { { kMarkMargin, y - kIcon / 2 }, { kMarkMargin + kLanesWidth, y - kIcon / 2 },
            { kMarkMargin + kLanesWidth, y + kIcon / 2 }, { kMarkMargin, y + kIcon / 2 } };
        lines_->drawPolygon(box, colour, 0, colour);
    }

    void drawLanesAndMarks()
    {
        for (size_t lane = 0; lane < run::kLaneX.size(); ++lane)
            lines_->drawSegment({ laneX(lane), yOf(0) }, { laneX(lane), yOf(endDistance_) }, 0.5f, kLaneLine);
        // Marks start at 100 and stop at the end distance: an end at 1060 gives ten of them, the
        // last at 1000.
        for (int metre = 100; metre <= endDistance_; metre += 100) {
            lines_->drawSegment(
                { kMarkMargin - 4, yOf(metre) }, { kMarkMargin + kLanesWidth, yOf(metre) }, 0.5f, kMarkLine);
            text(std::to_string(metre), { kMarkMargin - 6, yOf(metre) }, { 1, 0.5f });
        }
        lines_->drawSegment({ kMarkMargin, yOf(endDistance_) },
            { kMarkMargin + kLanesWidth, yOf(endDistance_) }, 1, { 1, 1, 1, 1 });
        text("end", { kMarkMargin - 6, yOf(endDistance_) }, { 1, 0.5f });
    }

    void drawBands()
    {
        for (const Row& row : rows_) {
            // A row gets at most one band, and a boss wins over a rush enemy in the same row.
            const auto& l = row.lanes;
            if (std::any_of(l.begin(), l.end(), isBossEnemyCode))
                band(row.distance, kBossBand);
            else if (std::find(l.begin(), l.end(), ENEMY_RUSH) != l.end())
                band(row.distance, kRushBand);
        }
    }

    void drawObjects()
    {
        for (const Row& row : rows_) {
            for (size_t lane = 0; lane < row.lanes.size(); ++lane) {
                const int code = row.lanes[lane];
                const std::string frame = frameOf(code);
                if (frame.empty()) continue;
                auto sprite = sk::Sprite::createWithSpriteFrameName(frame);
                if (!sprite) continue;
                const sk::Size size = sprite->getContentSize();
                const float box = isBossEnemyCode(code) ? kBossIcon : kIcon;
                // Sprites are shrunk to fit their box but not enlarged: a 44 x 88 frame in the 22
                // pixel box gets 22 / 88 = 0.25. The 1.0f among the sizes keeps an empty frame
                // from dividing by zero.
                sprite->setScale(std::min(1.0f, box / std::max({ size.width, size.height, 1.0f })));
                sprite->setPosition({ laneX(lane), yOf(row.distance) });
                // Enemies get the higher order, so they lie over barriers and items where icons
                // overlap.
                root_->addChild(sprite.get(), isEnemyCode(code) ? 2 : 1);
            }
        }
    }

    void drawSpeedChanges()
    {
        // Starting at -1 makes the first row show its speed, 0 included. After that a text appears
        // where the value changes: 10, 10, 12 gives "v10" and "v12".
        int speed = -1;
        for (const Row& row : rows_) {
            if (row.roleSpeed == speed) continue;
            speed = row.roleSpeed;
            text("v" + std::to_string(speed), { kWidth - 3, yOf(row.distance) }, { 1, 0.5f }, kSpeedColour);
        }
    }

    void drawFindings()
    {
        for (const Finding& finding : report_.findings) {
            const auto row = std::find_if(
                rows_.begin(), rows_.end(), [&](const Row& r) { return r.line == finding.line; });
            // A finding whose line belongs to no row has no place on the strip, but drawHeader
            // still counts it.
            if (row == rows_.end()) continue;
            lines_->drawSegment({ 0, yOf(row->distance) }, { kWidth, yOf(row->distance) }, 1, kFindingLine);
            text("!", { 2, yOf(row->distance) }, { 0, 0.5f }, kFindingColour);
        }
    }

    void drawHeader()
    {
        // Three lines of text hang 18 pixels apart from 4 pixels below the top edge, inside the
        // kHeader space that the height reserves above the end line.
        const float top = height_ - 4;
        char line[96];
        std::snprintf(line, sizeof line, "Level %d  %d rows", report_.level, report_.rowCount);
        text(line, { 4, top }, { 0, 1 });
        if (report_.ends)
            std::snprintf(line, sizeof line, "%.0f s%s  %d enemies", report_.playSeconds,
                report_.bossBattle ? " + boss" : "", report_.countedEnemies);
        else
            std::snprintf(line, sizeof line, "never ends  %d enemies", report_.countedEnemies);
        text(line, { 4, top - 18 }, { 0, 1 });
        const size_t findings = report_.findings.size();
        // Without findings the format has no conversion; the extra argument is then ignored, as
        // the C standard allows.
        std::snprintf(line, sizeof line, findings ? "%zu finding(s)" : "no findings", findings);
        text(line, { 4, top - 36 }, { 0, 1 }, findings ? kFindingColour : kSpeedColour);
    }

    const std::vector<Row>& rows_;
    const TableReport& report_;
    int endDistance_ = 0;
    float height_ = 0;
    sk::RefPtr<sk::Node> root_;
    // Lane lines, marks, bands and finding lines all go into this one node, which the constructor
    // adds before any text or sprite.
    sk::RefPtr<sk::DrawNode> lines_;
};

} // namespace

bool writeLevelStrip(
    const CSVParse& table, const TableReport& report, const StripArt& art, const std::string& path)
{
    sk::SpriteFrameCache& frames = sk::SpriteFrameCache::shared();
    // Drops the frames of the previous level's sheets, so that names resolve against the two
    // sheets loaded next.
    frames.removeSpriteFrames();
    frames.addSpriteFramesWithFile("item_barrier/item_barrier.plist");
    frames.addSpriteFramesWithFile(art.enemySheet);
    // This must stay alive until the frame is drawn, because Strip refers to it.
    const std::vector<Row> rows = readRows(table);
    Strip strip(rows, report);
    strip.draw();
    sk::OffscreenRenderer renderer({ kWidth, strip.height() });
    // The matrix turns y around for the surface, whose rows run downwards: a node at y lands at
    // height - y, so distance 0 comes out 10 pixels above the bottom.
    renderer.drawFrame(strip.root(), { 1, 0, 0, -1, 0, strip.height() });
    return savePalettePng(renderer.getSurface(), path);
}
