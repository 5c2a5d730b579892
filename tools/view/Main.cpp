// marigold-view: draws baked models and effects into a PNG file, without a display. See docs/content.md.

#include <CLI/CLI.hpp>

#include "Sheet.h"
#include "Stage.h"
#include "platform/core/Log.h"
#include "platform/device/Engine.h"
#include "platform/render/Renderer.h"

namespace {

constexpr int SheetWidth = 1800, LargestCell = 900;
// Width and height of a game view, a ratio of 2 to 3, used when a camera is given without a size.
constexpr std::pair GameSize{640, 960};

struct Request {
    Shot shot;
    std::string file = "view.png";
    std::string world;
    bool each = false;
    // The lists hold one default value each, because Multiply by an empty list would leave no
    // cells at all.
    std::vector<std::string> clips{""};
    std::vector<float> times{0};
    std::vector<float> yaws{25};
    std::pair<float, float> bend{0, 0.5f};
    // Zero means not given, and CellSize then works out the size. The same holds for `columns`.
    std::pair<int, int> size{0, 0};
    int columns = 0;
};

// The options keep references into `request` and fill it during the parse, so it must stay in
// place until then.
void DeclareOptions(CLI::App& app, Request& request) {
    const auto list = [&](const char* name, auto& values, const char* help) {
        // One argument for each use of the option, split at commas. Otherwise a list option would
        // also swallow the items that follow it, as in `--yaw 0,90 Path`.
        app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
    };
    app.add_option("items", request.shot.items, "Path, Prefix* or fx:Effect; add @x,y,z[,yaw] to place it")->required();
    app.add_option("-o,--output", request.file, "The PNG file");
    app.add_option("--world", request.world, "Use this world's sky, fog and light, such as Islands");
    app.add_flag("--each", request.each, "A cell for each item, instead of one scene of them all");
    list("--camera", request.shot.camera,
         "x,y,z[,pitch[,yaw[,fov]]], with fog and bend; otherwise the models are framed");
    list("--yaw", request.yaws, "A cell for each of these angles round the models; 0 faces their front");
    app.add_option("--pitch", request.shot.picture.pitch, "How steeply the framing camera looks down");
    list("--clip", request.clips, "A cell for each of these clips");
    list("--time", request.times, "A cell for each of these times, in seconds");
    app.add_option("--bend", request.bend, "right,down; the game stays within -1..1 and 0..1")->delimiter(',');
    app.add_option("--size", request.size, "WxH of a cell")->delimiter('x')->check(CLI::Range(1, 4096));
    app.add_option("--columns", request.columns, "Cells in a row")->check(CLI::PositiveNumber);
    app.add_flag("--colliders", request.shot.showColliders, "Outline the colliders' bounds");
}

struct Cell {
    Shot shot;
    std::string label;
};

/// Replaces every cell by one for each value. `apply` changes the shot and gives the value's label.
template <class Value, class Apply>
void Multiply(std::vector<Cell>& cells, const std::vector<Value>& values, Apply apply) {
    // The exchange empties `cells` and loops over the old list, so adding cells cannot disturb the
    // loop. Two clips and then three yaws make 1, 2 and 6 cells.
    for (const Cell& base : std::exchange(cells, {})) {
        for (const Value& value : values) {
            Cell& cell = cells.emplace_back(base);
            // Called even when the label is not used, because it also puts the value into the
            // shot.
            const std::string label = apply(cell.shot, value);
            if (values.size() > 1) cell.label += fmt::format("{}  ", label);
        }
    }
}

std::vector<Cell> ListCells(const Request& request) {
    std::vector<Cell> cells{{request.shot}};
    if (request.each) {
        Multiply(cells, request.shot.items, [](Shot& shot, const std::string& item) {
            shot.items = {item};
            // The part after the last slash. Without a slash, rfind gives npos, and adding 1 wraps
            // it to 0, which keeps the whole name.
            return item.substr(item.rfind('/') + 1);
        });
    }
    // The order sets the layout: the list multiplied last changes fastest, so neighbouring cells
    // differ in time first, then in yaw, then in clip.
    Multiply(cells, request.clips, [](Shot& shot, const std::string& clip) { return shot.picture.clip = clip; });
    Multiply(cells, request.yaws, [](Shot& shot, float yaw) { return fmt::format("yaw {}", shot.picture.yaw = yaw); });
    Multiply(cells, request.times,
             [](Shot& shot, float time) { return fmt::format("{} s", shot.picture.clipTime = time); });
    return cells;
}

std::pair<int, int> CellSize(const Request& request, int columns) {
    // A given size wins. Framed models get square cells, 900 wide for one column and 450 for four.
    // With a camera the cell keeps the game's shape, such as 450 by 675 for four columns.
    if (request.size.first > 0) return request.size;
    if (request.shot.camera.empty())
        return {std::min(SheetWidth / columns, LargestCell), std::min(SheetWidth / columns, LargestCell)};
    const int width = std::min(SheetWidth / columns, GameSize.first);
    return {width, width * GameSize.second / GameSize.first};
}

void Draw(Request request) {
    Engine::OpenGraphics();
    if (!request.world.empty())
        Renderer::atmosphere = Atmosphere::Load(fmt::format("data/worlds/{}.json", request.world));
    Renderer::SetGlobal("_xVal", request.bend.first);
    Renderer::SetGlobal("_yVal", request.bend.second);
    // Must come before ListCells, so that `--each` makes a cell for every model that a prefix
    // matches and not one for the prefix.
    request.shot.items = ExpandItems(request.shot.items);
    // A given camera shows what the game would; a framed model is there to be studied.
    request.shot.oversampling = request.shot.camera.empty() ? 2 : 1;

    std::vector<Cell> cells = ListCells(request);
    const int count = static_cast<int>(cells.size());
    // The 1.6 makes the grid wider than high: 10 cells give 4 columns. A single cell would give 2,
    // so the count is the limit.
    const int columns = request.columns > 0 ? request.columns : std::min(count, CeilToInt(std::sqrt(count * 1.6f)));
    const auto [width, height] = CellSize(request, columns);
    Sheet sheet(count, columns, width, height);
    for (auto& [shot, label] : cells) {
        shot.picture.width = width;
        shot.picture.height = height;
        Picture picture = TakeShot(shot);
        // Read straight after the shot, before the next one can change the figures. They are shown
        // only when the sheet has a single cell, which has no label to tell it from others.
        const auto [draws, triangles] = Renderer::statistics;
        sheet.Add(std::move(picture), count > 1 ? label : fmt::format("{} triangles, {} draws", triangles, draws));
    }
    sheet.Save(request.file);
}

}  // namespace

int main(int argumentCount, char** arguments) {
    CLI::App app("Draws baked models and effects into a PNG file.");
    Request request;
    DeclareOptions(app, request);
    // On a bad option or a request for help this macro prints the text and returns from main.
    CLI11_PARSE(app, argumentCount, arguments);
    try {
        Draw(std::move(request));
    } catch (const std::exception& error) {
        // A failure anywhere in the drawing ends here as one logged line and exit code 1.
        Log::Error("{}", error.what());
        return 1;
    }
}
