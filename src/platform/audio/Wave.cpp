/*
 * Finds a sound file among the resources and has SDL decode it, turning every failure into an
 * exception that names the file.
 */
#include "platform/audio/Wave.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/storage/Resources.h"

Wave Wave::Read(const std::string& name) {
    const std::string path = fmt::format("sounds/{}.wav", name);
    const auto file = Resources::Locate(path);
    if (!file) throw std::runtime_error(fmt::format("\"{}\" is missing", path));

    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file->c_str(), &format, &bytes, &size)) {
        throw std::runtime_error(fmt::format("Cannot read \"{}\": {}", path, SDL_GetError()));
    }
    // The samples get their owner before the format is checked, so the throw below frees them too.
    Wave wave{std::shared_ptr<Uint8>(bytes, SDL_FreeWAV), size, format.channels, format.freq};
    if (format.format != AUDIO_S16SYS || format.channels > 2) {
        throw std::runtime_error(fmt::format("\"{}\" is not 16-bit mono or stereo", path));
    }
    return wave;
}
