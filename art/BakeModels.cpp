/*
 * Builds the catalogue's models in parallel and writes them as .glb files below a chosen folder.
 * Worker threads share an atomic counter that hands out indexes and a flag that remembers any
 * failure; the catalogue is filtered before they start and not changed after that. Once the
 * threads are joined, the flag decides the exit code.
 */
#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "kit/Catalogue.h"
#include "kit/GlbWriter.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        fmt::print(stderr,
                   "Usage: marigold-bake-models OUT_DIR [PATH_PREFIX]\n"
                   "With a prefix, bakes only the models below it and lists their triangle counts.\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string_view prefix = argc == 3 ? argv[2] : "";

    Catalogue catalogue = FullCatalogue();
    std::erase_if(catalogue, [&](const Recipe& recipe) { return !recipe.path.starts_with(prefix); });
    if (catalogue.empty() && !prefix.empty()) {
        fmt::print(stderr, "No model's path starts with \"{}\".\n", prefix);
        return 1;
    }

    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        for (size_t i = next++; i < catalogue.size(); i = next++) {
            const std::string& path = catalogue[i].path;
            // Caught inside the loop because an exception that left a thread would end the whole
            // program; this way the worker reports the model and takes the next.
            try {
                Model model = catalogue[i].build();
                if (model.root.name.empty()) model.root.name = std::filesystem::path(path).filename().string();
                WriteGlb(model, folder / (path + ".glb"));
                if (argc == 3) fmt::print("{:6} {}\n", model.root.Flattened().triangles.size(), path);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: {}\n", path, error.what());
                failed = true;
            }
        }
    };
    // hardware_concurrency may return 0, hence the floor of one worker.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    return failed ? 1 : 0;
}
