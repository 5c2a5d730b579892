/*
 * Turns the command line into engine options. Parse fills in defaults, lets the flags overwrite
 * them, then derives the window's shape, title and size from the editor flag, with an explicit
 * size applied last. Wrong input ends the process there.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "platform/core/Strings.h"
#include "platform/device/Application.h"

namespace {

constexpr int SmallestSide = 240;
constexpr int LargestSide = 8192;
constexpr int EditorWidth = 1440;
constexpr int EditorHeight = 810;
constexpr const char* GameTitle = "Marigold run";
constexpr const char* EditorTitle = "Marigold run track editor";

std::filesystem::path DefaultDataFolder() {
    const auto variable = [](const char* name) {
        // Building a path from a null pointer is undefined, so an unset variable becomes an empty
        // path.
        return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
    };
    const auto dataHome = variable("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME falls back to .local/share under HOME.
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "marigold-run";
}

void ReadSize(const std::string& text, EngineOptions& options) {
    const auto sides = Strings::Split(text, 'x');
    const auto side = [&](size_t index) {
        // A wrong number of sides and text that is no number both become 0, which the range check
        // below rejects along with real sizes out of range.
        const int pixels = sides.size() == 2 ? Strings::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= SmallestSide && pixels <= LargestSide) return pixels;
        throw CLI::ValidationError(
            "--size", fmt::format("\"{}\" is not WxH with both sides from {} to {}", text, SmallestSide, LargestSide));
    };
    options.width = side(0);
    options.height = side(1);
}

}  // namespace

CommandLine CommandLine::Parse(int argc, char** argv, const std::string& description,
                               const std::function<void(CLI::App&)>& addFlags) {
    CommandLine line;
    // Set before parsing, so that it stays when --data-dir is not given.
    line.engine.dataFolder = DefaultDataFolder();
    std::string size;

    CLI::App app(description);
    app.add_flag("--editor", line.editor, "Open the track editor");
    app.add_option("--data-dir", line.engine.dataFolder, "Where the save and the settings are kept")->type_name("DIR");
    app.add_option("--tracks", line.tracks, "Where the two track documents are read and saved")->type_name("DIR");
    app.add_option("--size", size, "The window's size in pixels")->type_name("WxH");
    app.add_option("--seed", line.engine.seed, "Makes chance repeatable")->type_name("N");
    app.set_version_flag("--version", fmt::format("{} {}", GameTitle, Application::Version()));
    if (addFlags) addFlags(app);
    try {
        app.parse(argc, argv);
        // The game keeps its portrait shape on a smaller display; the editor uses what room there is.
        line.engine.fit = line.editor ? WindowFit::EachSide : WindowFit::KeepShape;
        line.engine.title = line.editor ? EditorTitle : GameTitle;
        if (line.editor) {
            line.engine.width = EditorWidth;
            line.engine.height = EditorHeight;
        }
        if (app.count("--size") > 0) {
            // This must stay inside the try block, since ReadSize reports a bad size with a
            // ValidationError, which is a ParseError. It comes after the editor's size so that
            // --size wins.
            ReadSize(size, line.engine);
            line.engine.fit = WindowFit::Exact;
        }
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version. Its exit prints the fitting text and returns
        // the status, which is 0 for those two.
        std::exit(app.exit(error));
    }
    return line;
}
