# Everything comes from the system; tools/install-packages names the Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
# Pictures are decoded with these directly, so that their headers are read before anything is unpacked.
pkg_check_modules(PictureCodecs REQUIRED IMPORTED_TARGET libjpeg libpng)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(TinyGLTF REQUIRED IMPORTED_TARGET tinygltf)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(FluidSynth REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Md REQUIRED IMPORTED_TARGET libmd)

find_file(MARIGOLD_FONT LeagueSpartan-ExtraBold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
find_file(MARIGOLD_TOOL_FONT LeagueSpartan-Medium.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
find_file(MARIGOLD_SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)
